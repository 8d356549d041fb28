#pragma once

// The launch-agents sub-page: the jobs of the launchd folders and the
// service units of the systemd unit folders in two lists, "Enabled Items"
// (loaded jobs; enabled or running units) and "Disabled Items" (the
// others), each with its "Select All" box and one-key button, and an
// empty-state page when there are none. Above the lists, a notice says why
// units are listed without their state when a service manager did not
// answer. A row always sits in the list of its record's loaded flag; rows
// are appended at the end of a list, so a list shows rows in the order they
// arrived. Interface thread only.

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

class CStartAgentView : public QWidget
{
    Q_OBJECT

public:
    explicit CStartAgentView(QWidget* parent);
    ~CStartAgentView() override;

    // Appends a row for the record to the named list (true: enabled) unless
    // that list shows it already; then visibility and that list's recount.
    void AddItem(bool isEnabledList, const ST_StartAgentInfo& info);
    // Removes the record's row from the named list; then visibility and
    // that list's recount.
    void DeletaItem(bool isEnabledList, const ST_StartAgentInfo& info);
    // Makes the rows match a fresh reading of the jobs, keeping each row by
    // its property-list path: a row whose job keeps its state is updated in
    // place (its tick stays), one whose state changed moves to the end of
    // the other list, new jobs are appended, rows of vanished jobs go.
    void UpdataData(const StartAgentList& agents);
    // Rows in both lists.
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
    CStartAgentItem* ItemAt(bool isEnabledList, int index) const;
    int RowCount(bool isEnabledList) const;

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
    QListWidget* ListOf(bool isEnabledList) const;
    ZxStyleCheckBox* SelectAllOf(bool isEnabledList) const;
    // The row in the named list showing this job in this state; -1 if none.
    int IndexOf(bool isEnabledList, const ST_StartAgentInfo& info) const;
    // The row of this property list in the named list, whatever its state.
    int IndexOfPlist(bool isEnabledList, const std::string& plistPath) const;
    void AppendRow(bool isEnabledList, const ST_StartAgentInfo& info);
    void RemoveRow(bool isEnabledList, int index);
    void AfterChange(bool isEnabledList);

    std::unique_ptr<Ui::StartAgentView> ui;
};
