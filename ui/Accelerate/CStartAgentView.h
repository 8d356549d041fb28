#pragma once

// The launch-agents sub-page: the jobs of the launchd folders and the
// service units of the systemd unit folders in up to three lists, "Enabled
// Items" (loaded jobs; enabled or running units) and "Disabled Items" (the
// others), each with its "Select All" box and one-key button, and "State
// unknown" (units whose service manager did not report a state the page
// understands; nothing there can be switched), and an empty-state page when
// there are none. Above the lists, a notice says why units are listed
// without their state when a service manager did not answer. A row always
// sits in the list of its record's state; rows are appended at the end of
// a list, so a list shows rows in the order they arrived. Interface thread
// only.

#include "CAccelarateManager.h"

#include <QWidget>

#include <memory>
#include <vector>

class CStartAgentItem;
class QListWidget;
class ZxStyleCheckBox;
namespace Ui {
class StartAgentView;
}

using StartAgentList = std::vector<ST_StartAgentInfo>;

// The lists of the page.
enum class EN_AgentSection
{
    Disabled,
    Enabled,
    Unknown,
};

class CStartAgentView : public QWidget
{
    Q_OBJECT

public:
    explicit CStartAgentView(QWidget* parent);
    ~CStartAgentView() override;

    // The list a record's row sits in.
    static EN_AgentSection SectionOf(const ST_StartAgentInfo& info);
    // Appends a row for the record to its list unless that list shows it
    // already; then visibility and that list's recount.
    void AddItem(const ST_StartAgentInfo& info);
    // Removes the record's row from its list; then visibility and that
    // list's recount.
    void DeletaItem(const ST_StartAgentInfo& info);
    // Makes the rows match a fresh reading of the jobs, keeping each row by
    // its property-list path: a row whose job keeps its state is updated in
    // place (its tick stays), one whose state changed moves to the end of
    // the list of its new state, new jobs are appended, rows of vanished
    // jobs go.
    void UpdataData(const StartAgentList& agents);
    // Rows in all lists.
    int GetItemNumber() const;
    // Shows (or, for None, hides) the notice of units listed without their
    // state.
    void SetUnitStateGap(EN_UnitStateGap gap);
    static QString UnitStateGapText(EN_UnitStateGap gap);
    void UpdateViewPage();
    void UpdateWidgetShowOrhide();
    // true: ask to enable the ticked rows of "Disabled Items"; false: ask to
    // disable the ticked rows of "Enabled Items".
    void OnekeySetup(bool enable);
    // Applies the named list's "Select All" box to its rows.
    void UpdataViewCheckBox(bool isEnabledList);
    // Shows the named list's selection on its rows.
    void UpdataItemSelectionIsStartView(bool isEnabledList);
    void InitView();

    // The row at an index of the named list; null when there is none.
    CStartAgentItem* ItemAt(EN_AgentSection section, int index) const;
    int RowCount(EN_AgentSection section) const;
    // The same for the enabled (true) or disabled list.
    CStartAgentItem* ItemAt(bool isEnabledList, int index) const { return ItemAt(SectionOfList(isEnabledList), index); }
    int RowCount(bool isEnabledList) const { return RowCount(SectionOfList(isEnabledList)); }

signals:
    // The jobs to switch, top to bottom of their list; the list lives only
    // during the emission.
    void SignalSetStarAgentItem(const StartAgentList& agents);

public slots:
    void slotSetStarAgentItem(ST_StartAgentInfo info);
    void on_btn_OnekeyProhibit_clicked();
    void on_btn_OnekeyStartup_clicked();
    void SlotClickItemCheckBox(bool isEnabledList);
    void SlotClickStartupViewCheckBox();
    void SlotClickProhibitViewCheckBox();
    void SlotCheckBoxStartupChanged(int state);
    void SlotCheckBoxProhibitChanged(int state);
    void SlotStartupItemSelectionChanged();
    void SlotProhibitItemSelectionChanged();

private:
    static EN_AgentSection SectionOfList(bool isEnabledList)
    {
        return isEnabledList ? EN_AgentSection::Enabled : EN_AgentSection::Disabled;
    }
    QListWidget* ListOf(EN_AgentSection section) const;
    QListWidget* ListOf(bool isEnabledList) const { return ListOf(SectionOfList(isEnabledList)); }
    ZxStyleCheckBox* SelectAllOf(bool isEnabledList) const;
    // The row in the named list showing this job in this state; -1 if none.
    int IndexOf(EN_AgentSection section, const ST_StartAgentInfo& info) const;
    // The row of this property list in the named list, whatever its state.
    int IndexOfPlist(EN_AgentSection section, const std::string& plistPath) const;
    void AppendRow(EN_AgentSection section, const ST_StartAgentInfo& info);
    void RemoveRow(EN_AgentSection section, int index);
    // Visibility, and the recount of the list's "Select All" (the unknown
    // list has none).
    void AfterChange(EN_AgentSection section);
    void RecountSelectAll(EN_AgentSection section);

    std::unique_ptr<Ui::StartAgentView> ui;
};
