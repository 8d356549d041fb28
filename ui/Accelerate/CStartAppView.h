#pragma once

// The login-items sub-page: the user's login items, one row per autostart
// entry (keyed by its file id, named by its Name), each with its "Disable"
// button, " Disable " for the ticked ones, and an empty-state page that says
// whether the list was emptied by the user ("All selected login items have
// been disabled.") or had nothing ("No items to disable."). Interface thread
// only.

#include "CAccelarateManager.h"

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class CStartAppItem;
namespace Ui {
class CStartAppView;
}

// Login items by their file ids.
using LoginItemIds = std::vector<std::string>;
using LoginItemInfos = std::vector<ST_StartAppInfo>;

class CStartAppView : public QWidget
{
    Q_OBJECT

public:
    explicit CStartAppView(QWidget* parent);
    ~CStartAppView() override;

    void InitView();
    // Appends a row unless one with this id exists (that one takes the
    // item's name and icon in place).
    void AddItem(const ST_StartAppInfo& info);
    // Removes the row of this id.
    void DeletaItem(const std::string& id);
    // Makes the rows match a fresh list: new items appended, rows of items
    // no longer listed removed.
    void UpdataData(const LoginItemInfos& items);
    void UpdateViewPage();
    int GetItemNumber() const;
    // The item of this id stays on: its row says why (err: the errno of the
    // failed write).
    void SetItemFailed(const std::string& id, int err);
    static bool JudgeIsContained(const std::string& id, const LoginItemInfos& items);

    // The row at an index; null when there is none.
    CStartAppItem* ItemAt(int index) const;

signals:
    // The ids of the items to switch off, in row order; the list lives only
    // during the emission.
    void SignalProhibitStarApp(const LoginItemIds& vec_path);

public slots:
    void SlotlProhibitStarApp(std::string str);
    void on_btn_OnekeyProhibit_clicked();
    void SlotClickItemCheckBox();
    void SlotClickViewCheckBox();
    void SlotCheckboxStateChanged(int state);
    void SlotitemSelectionChanged();

private:
    int IndexOf(const std::string& id) const;
    void RemoveRow(int index);
    // Rows of one name show their file ids in the name's tool tip.
    void MarkSharedNames();

    std::unique_ptr<Ui::CStartAppView> ui;
    // A row was removed since the last row was added or found: chooses the
    // empty page's text.
    bool m_bRemovalDone = false;
};
