#pragma once

// The login-items sub-page: the user's login items by the path each one
// resolves to, each with its "Disable" button, " Disable " for the ticked
// ones, and an empty-state page that says whether the list was emptied by
// the user ("All selected login items have been disabled.") or had nothing
// ("No items to disable."). Interface thread only.

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class CStartAppItem;
namespace Ui {
class CStartAppView;
}

using LoginItemPaths = std::vector<std::string>;

class CStartAppView : public QWidget
{
    Q_OBJECT

public:
    explicit CStartAppView(QWidget* parent);
    ~CStartAppView() override;

    void InitView();
    // Appends a row unless one with this path exists.
    void AddItem(const std::string& path);
    // Removes the row of this path.
    void DeletaItem(const std::string& path);
    // Makes the rows match a fresh list: new paths appended, rows of paths
    // no longer listed removed.
    void UpdataData(LoginItemPaths paths);
    void UpdateViewPage();
    int GetItemNumber() const;
    static bool JudgeIsContained(const std::string& path, const LoginItemPaths& paths);

    // The row at an index; null when there is none.
    CStartAppItem* ItemAt(int index) const;

signals:
    // The paths to remove, in row order; the list lives only during the
    // emission.
    void SignalProhibitStarApp(const LoginItemPaths& vec_path);

public slots:
    void SlotlProhibitStarApp(std::string str);
    void on_btn_OnekeyProhibit_clicked();
    void SlotClickItemCheckBox();
    void SlotClickViewCheckBox();
    void SlotCheckboxStateChanged(int state);
    void SlotitemSelectionChanged();

private:
    int IndexOf(const std::string& path) const;
    void RemoveRow(int index);

    std::unique_ptr<Ui::CStartAppView> ui;
    // A row was removed since the last row was added or found: chooses the
    // empty page's text.
    bool m_bRemovalDone = false;
};
