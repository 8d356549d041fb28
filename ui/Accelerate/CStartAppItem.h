#pragma once

// A row of the login-items page: check box, the item's icon, its name and
// the "Disable" button. A row is one login item, one autostart entry, known
// by its file id. Interface thread only.

#include "CAccelarateManager.h"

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

    // Keeps the item and shows its name (elided in the middle past 200
    // pixels, with the whole name as tool tip) and its icon: the entry's
    // Icon (an image file, or a theme icon the desktop has), else the system
    // icon of its program.
    void SetStartAppInfo(const ST_StartAppInfo& info);
    const ST_StartAppInfo& GetStartAppInfo() const { return m_stInfo; }
    const std::string& GetId() const { return m_stInfo.strId; }

    // Another row shows the same name: the name's tool tip then gives this
    // item's desktop file id (after the whole name when that is elided).
    void SetNameShared(bool shared);
    // Why the last Disable left this item on (the row's failure mark and
    // tool tip, AccelerateLook.h); an empty text clears it.
    void SetFailure(const QString& reason);

    Qt::CheckState CheckedState() const;
    void SetCheckedState(Qt::CheckState state);

    void SetItemSelected(bool selected);
    bool IsSelected() const { return m_bSelected; }

signals:
    // The row's "Disable": switch off the login item of this file id.
    void SignalProhibitStarApp(std::string id);
    void SignalClickCheckBox();

public slots:
    void on_btn_Prohibit_clicked();

private:
    std::unique_ptr<Ui::CStartAppItem> ui;
    ST_StartAppInfo m_stInfo;
    bool m_bSelected = false;
    bool m_bNameShared = false;
    // Sets the name label's tool tip from the name, its eliding and
    // m_bNameShared.
    void UpdateNameTip();
};
