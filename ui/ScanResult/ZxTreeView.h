#pragma once

#include "CItemData.h"
#include "CTreeModel.h"

#include <BrevoxCore/ScanTypes.h>

#include <QTreeView>

class CTreeDelegate;

// The item tree of a category detail pane (CThirdItem): a CTreeModel bound
// at the category node, drawn through a CTreeDelegate. Its own work is the
// selection logic: a row's box checks or unchecks everything below it and
// recomputes every ancestor up to the top of the whole result tree; the
// pane's select-all is pushed down to every row; after each change it
// reports the aggregate state of its top-level rows and that the selected
// size may have changed.
//
// The page that makes the view names itself (its first-level type: junk,
// privacy or extensions); the view's model keeps it and shows the tree as
// that page does, whichever page is in front.
//
// Interface thread only. The model and the delegate are children of the
// view; the tree stays with its factory.
class ZxTreeView : public QTreeView
{
    Q_OBJECT
public:
    ZxTreeView(ENFirstLevelScanType page, QWidget* parent);
    ~ZxTreeView() override;

    // Makes the delegate if it does not exist yet and applies the view's
    // settings (the model is made with the view).
    void InitView();
    void SetTreeData(CItemData* root);
    // Sorts the top-level rows and attaches the model again (expanded rows
    // collapse, the selection is cleared).
    void SortDataShow(ENTreeViewSortType type);
    // The pane's select-all changed: every row takes the state (a partly
    // checked state does nothing; locked rows keep theirs).
    void SetRootNodeCheckState(Qt::CheckState state);
    // Emits the aggregate state of the top-level rows (3 without rows).
    void NoticeRootNodeCheckState();
    void UpdateCheckedDataSize();
    void UpdateCleanResult();
    int GetCheckedDataNumber();
    void SetTreeViewType(ENSecondLevelScanType type) { m_enType = type; }
    void UpdataModelColumnSet();
    void SynchronizeAllCheckboxState(QModelIndex index, bool checked, CTreeModel* model);
    // The tip of a failed row's mark: why its clean failed (its outcome),
    // or the state its record tells (CleanOutcomeText::ForNode).
    QString GetWarningToolTipsText(const QModelIndex& index) const;

    // While read-only (a clean runs) the rows' boxes ignore presses.
    void SetReadOnly(bool readOnly);

    CTreeModel* GetModel() const { return m_pModel; }
    CTreeDelegate* GetDelegate() const { return m_pDelegate; }

signals:
    void SignalRootNodeCheckStateChanged(ENSecondLevelScanType type, int state);
    void SignalCheckedDataSizeChanged();

public slots:
    void SlotTreeViewCheckBoxClicked(const QModelIndex& index);
    void SlotItemClicked(const QModelIndex& index);
    void SlotClickWarningIcon(ENItemCleanStatus status, int Ypos);

private:
    // Gives every child of `node` (shown under `index`) the state, and
    // their children below them.
    void SetCheckAllStateRecursion(const QModelIndex& index, CItemData* node, bool& checked);

    CTreeModel* m_pModel = nullptr;
    CTreeDelegate* m_pDelegate = nullptr;
    int m_nMode = 0;  // 1 would count second-level rows in GetCheckedDataNumber
    ENSecondLevelScanType m_enType = static_cast<ENSecondLevelScanType>(0);
};

Q_DECLARE_METATYPE(ENSecondLevelScanType)
