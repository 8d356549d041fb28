#pragma once

// A row of the login-items page: check box, the icon of the item's program,
// its name and the "Disable" button. A login item is known here only by the
// path it resolves to. Interface thread only.

#include <QWidget>

#include <memory>
#include <string>

namespace Ui {
class CStartAppItem;
}

class CStartAppItem : public QWidget
{
    Q_OBJECT

public:
    explicit CStartAppItem(QWidget* parent);
    ~CStartAppItem() override;

    // Keeps the path and shows its last part as the name (elided in the
    // middle past 200 pixels, with the whole name as tool tip) and the
    // path's icon.
    void SetAddressPath(const std::string& path);
    std::string GetAddressPath() const { return m_strPath; }

    Qt::CheckState CheckedState() const;
    void SetCheckedState(Qt::CheckState state);

    void SetItemSelected(bool selected);
    bool IsSelected() const { return m_bSelected; }

signals:
    // The row's "Disable": remove the login items of this path.
    void SignalProhibitStarApp(std::string path);
    void SignalClickCheckBox();

public slots:
    void on_btn_Prohibit_clicked();

private:
    std::unique_ptr<Ui::CStartAppItem> ui;
    std::string m_strPath;
    bool m_bSelected = false;
};
