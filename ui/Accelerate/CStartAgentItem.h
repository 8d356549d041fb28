#pragma once

// A row of the launch-agents page: check box, the icon of the job's
// application or the unit's program, its name and the row's button
// ("Disable" for a loaded job or an enabled or running unit, "Enable" for
// the others). A record that cannot be switched (a property list that cannot
// be read or names no label; a unit file that cannot be read or names no
// program, a unit another unit starts, one whose state is unknown, one that
// needs an administrator, a masked one) has no button, a greyed name and a
// disabled, empty check box; its tool tip says why. Interface thread only.

#include "CAccelarateManager.h"

#include <QWidget>

#include <memory>

namespace Ui {
class CStartAgentItem;
}

class CStartAgentItem : public QWidget
{
    Q_OBJECT

public:
    explicit CStartAgentItem(QWidget* parent);
    ~CStartAgentItem() override;

    // Shows the record (name elided in the middle past 200 pixels, with the
    // whole name as tool tip; the button's text by its loaded state; the
    // icon of its application) and keeps a copy.
    void SetStartAgentInfo(const ST_StartAgentInfo& info);
    ST_StartAgentInfo GetStartAgentInfo() const { return m_stInfo; }
    // Whether the row takes part in "Select All" and the one-key requests.
    bool IsSwitchable() const { return m_stInfo.IsSwitchable(); }

    // What the row's tool tip says about a record of that kind that cannot
    // be switched; empty for one that can.
    static QString FaultText(EN_AgentFault fault, EN_AgentKind kind = EN_AgentKind::LaunchdJob);

    Qt::CheckState CheckedState() const;
    void SetCheckedState(Qt::CheckState state);

    void SetItemSelected(bool selected);
    bool IsSelected() const { return m_bSelected; }

signals:
    // The row's button: switch this job (a copy of the row's record).
    void SignalSetStarAgentIsEnable(ST_StartAgentInfo info);
    // The row's check box was clicked; the flag names the row's list (true:
    // the loaded jobs). Rows of unknown state take no click.
    void SignalClickCheckBox(bool isEnabledList);

public slots:
    void on_btn_Prohibit_clicked();
    void SlotlClickCheckBox();

private:
    std::unique_ptr<Ui::CStartAgentItem> ui;
    ST_StartAgentInfo m_stInfo;
    bool m_bSelected = false;
};
