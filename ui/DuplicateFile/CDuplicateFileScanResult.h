#pragma once

#include "CItemData.h"
#include "CScanResult.h"  // EPageHeaderPage, shared by the result pages
#include "CTreeModel.h"

#include <BrevoxCore/ScanTypes.h>

#include <QList>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QWidget>

#include <memory>

class CDuplicateFileDelegate;
class CCleanStopQuestion;
class CleanFailureNote;
class QLabel;
class QMovie;

namespace Ui {
class DuplicateFileScanResult;
}

// The result page of the duplicate-file (type 5) and large-file (type 6)
// modules: the found files in a tree with check boxes, a header with the
// result sentence or the total and selected sizes, "Select All", four sort
// arrows and "Delete"; a cleaning header with progress and "Cancel"; and a
// closing view for nothing found and everything deleted.
//
// The type given to the constructor is the only switch between the two
// modules: the tree's shape (groups of identical files, or files), the
// initial selection, the fourth column (item count or last use) and the back
// confirmation follow it.
//
// Ownership: the tree belongs to the controller's CDataFactory; the page
// only refers to it (m_pRootItem). The model and the delegate are children
// of the page. The controller deletes the page (deleteLater) when it goes
// home.
//
// Threads: interface thread only. The root's signalCleanFinish reaches
// slotUpdataProgressBar as the page's clean run shows the clean worker's
// answers on the rows.
class CDuplicateFileScanResult : public QWidget
{
    Q_OBJECT
public:
    CDuplicateFileScanResult(QWidget* parent, ENFirstLevelScanType type);
    ~CDuplicateFileScanResult() override;

    // --- driven by the controller ---------------------------------------------
    // Binds the page to a tree; false (with a log line) for a null root.
    bool SetScanResultData(CItemData* root);
    // The total size in the size row (bytes).
    void UpdataTotalDataSize(long long size);
    // The result sentence (rich text); shown in place of the size row unless
    // the page is hidden.
    void SetLabelCleanResult(const QString& text);
    void ShowScanResultView();
    void ShowNoDataView();
    // The closing view after a deletion that left nothing listed, saying
    // how many files it deleted.
    void ShowCleanSuccessView(int deletedFiles);
    // After a deletion: the success mark before the sentence when nothing
    // failed, else the warning mark (set after the sentence), with why the
    // kept files were kept under the sentence and as the mark's tip.
    void SetFinishedMark(bool anyFailed);
    void SetHeaderPage(EPageHeaderPage page);
    // The end of a deletion: closes a pending stop question and recomputes
    // "Select All".
    void UpdateCleanEnd();

    // --- selection ---------------------------------------------------------------
    // Sets every top-level row to `state` and spreads downwards.
    void SetRootNodeCheckState(Qt::CheckState state);
    // Spreads a tick (checked) or a clear to the descendants of `node`, whose
    // model index is `index`. In the duplicate module a tick spares originals.
    void SetCheckAllStateRecursion(const QModelIndex& index, CItemData* node, bool& checked);
    // Re-derives the check states of the ancestors of `node` (index `index`).
    void SetOriginalDataParentNodeState(const QModelIndex& index, CItemData* node);
    // The aggregate state of `node` and its siblings.
    int GetOriginalDataStateSibling(CItemData* node);
    // "Select All" from the top-level rows (and with it "Delete").
    void UpdataCheckboxAllCheckedState();
    // The selected size in the header.
    void UpdateCheckedDataSize();
    // Bytes and number of the ticked files (groups never count themselves).
    qint64 GetSelectedDatasize();
    int GetSelectedDataNum();

    // --- the list ----------------------------------------------------------------
    void UpdataModelColumnSet();
    void SortDataShow(ENTreeViewSortType order);
    void updateButtonOrderIcon(ENTreeViewSortType order);
    void updataProgressBarTotal();
    // Whether leaving needs no confirmation because nothing deletable is
    // left in a duplicate result (always false for large files).
    bool GetDuplicateFileReturnDirect();
    // The tip of a failed file's mark: why its deletion failed.
    static QString GetWarningToolTipsText(const CItemData* node);

    // Duplicate groups whose every file still listed is ticked: deleting
    // the selection would leave no copy of their content.
    int GetWholeGroupsSelected() const;
    // Before a deletion the user confirmed: marks every group as one whose
    // every file is ticked or not (CItemData::SetGroupAnswer).
    void MarkWholeGroupsConfirmed();

    ENFirstLevelScanType GetScanType() const { return m_enScanType; }

signals:
    void signalReturnHome();
    void signalClean();
    void signalCleanStop();
    // The deletion waits (true) while the stop question is open, or goes on
    // (false).
    void signalCleanHold(bool hold);
    void signalCloseMessageBox();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void slotClickedBackHome();
    void slotClickedClean();
    void slotClickedStopClean();
    void slotCheckBoxAllClicked();
    void slotCheckAllStateChanged(int state);
    void SlotTreeViewCheckBoxClicked(const QModelIndex& index);
    void SlotItemClicked(const QModelIndex& index);
    void SlotClickWarningIcon(ENItemCleanStatus cleanState, int Ypos);
    void on_pushButton_orderByName_clicked();
    void on_pushButton_orderBytems_clicked();
    void on_pushButton_orderBySize_clicked();
    void on_pushButton_orderByType_clicked();
    void slotUpdataProgressBar(CItemData* item);

private:
    void InitLook();
    void InitTree();
    void ShowClosingView(const QString& text);
    // A Yes/No question on the page, No the default; true only for Yes.
    // details: a second line (none when empty). With closedByCleanEnd,
    // signalCloseMessageBox closes it unanswered.
    bool Confirm(const QString& text, QString details, bool closedByCleanEnd = false);
    // Announces rows [first, last] under `parent`, columns 0 and 1, as one
    // range (the check box and icon cells).
    void AnnounceCheckCells(const QModelIndex& parent, int first, int last);
    // Sets the check states below `node` (no notices); returns the bytes of
    // the ticked files below it afterwards.
    qint64 SpreadCheckState(CItemData* node, bool checked);
    // The selected size in the header (bytes).
    void ShowSelectedSize(qint64 bytes);
    // Announces the files of every open group below `within`.
    void AnnounceOpenGroups(const CItemData* within);
    bool IsChineseLanguage() const;

    std::unique_ptr<Ui::DuplicateFileScanResult> ui;
    int m_nCleanTotal = 0;
    int m_nCleanDone = 0;
    int m_nFailedAtPassStart = 0;  // the root's failed count when "Delete" was pressed
    // The page receives a tree sorted by size, largest first, and its Size
    // arrow starts with the descending image.
    ENTreeViewSortType m_enSortType = TREE_SORT_SIZE_DESC;
    QMovie* m_pMovie = nullptr;               // child of label_gif_cancleing
    CCleanStopQuestion* m_pStopQuestion = nullptr;  // child
    QLabel* m_pCleanMark = nullptr;           // child of the result header; the mark of the last deletion
    CleanFailureNote* m_pFailureNote = nullptr;  // child of the mark: why the last deletion kept files
    CItemData* m_pRootItem = nullptr;         // not owned
    CTreeModel* m_pTreeModel = nullptr;       // child of the page
    CDuplicateFileDelegate* m_pDelegate = nullptr;  // child of the page
    ENFirstLevelScanType m_enScanType;
    bool m_bCheckAll = false;
    // The groups the list shows open (few); kept from its expanded and
    // collapsed signals, emptied whenever the list is given the model anew.
    QList<QPersistentModelIndex> m_openGroups;
};
