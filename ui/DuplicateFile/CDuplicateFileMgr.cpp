/*
 * Drives the duplicate-file module on top of the shared file-module controller. The page's start
 * and stop buttons lead to slots that begin or end an engine scan. Each record the engine reports
 * is filed into the data factory and its path echoed on the scanning page. The page is made on the
 * first ShowWidget and then stays in the page stack. Base-class hooks supply this module's
 * sentence words, page, folder list and deletable size.
 */
#include "CDuplicateFileMgr.h"

#include "CBrevoxMgr.h"
#include "CCallBackMgr.h"
#include "CDataFactory.h"
#include "CItemData.h"
#include "CDuplicateFileView.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStackedWidget>

CDuplicateFileMgr* CDuplicateFileMgr::m_pDuplicateFileMgr = nullptr;

CDuplicateFileMgr* CDuplicateFileMgr::GetInstance(QStackedWidget* stack)
{
    return ControllerInstance(m_pDuplicateFileMgr, stack);
}

CDuplicateFileMgr::CDuplicateFileMgr(QStackedWidget* stack) : CFileModuleMgr(stack, FIRST_SCAN_DUPLICATES)
{
    // Connected once here, so reports can arrive before the page exists; slotAddScanData then
    // skips the page update while the page is null.
    connect(CCallBackMgr::GetInstance(), &CCallBackMgr::signalDuplicateFileCallback, this,
            &CDuplicateFileMgr::slotAddScanData);
    connect(CCallBackMgr::GetInstance(), &CCallBackMgr::signalScanEnd, this, &CDuplicateFileMgr::slotScanEnd);
}

void CDuplicateFileMgr::ShowWidget()
{
    if (!m_pStackedWidget) {
        return;
    }
    // The connections and ShowHomeView happen only when the page is first made; later calls only
    // bring it forward through PresentModuleView.
    if (!m_pDuplicateFileView) {
        m_pDuplicateFileView = new CDuplicateFileView(m_pStackedWidget);
        connect(m_pDuplicateFileView, &CDuplicateFileView::signalScanStart, this, &CDuplicateFileMgr::slotScanStart);
        connect(m_pDuplicateFileView, &CDuplicateFileView::signalScanStop, this, &CDuplicateFileMgr::slotScanStop);
        m_pStackedWidget->addWidget(m_pDuplicateFileView);
        m_pDuplicateFileView->ShowHomeView();
    }
    PresentModuleView();
}

// --- scanning ------------------------------------------------------------------------

void CDuplicateFileMgr::slotScanStart(QString folder)
{
    BeginScan();
    if (m_pDuplicateFileView) {
        m_pDuplicateFileView->ShowScaningPage();
    }
    StartEngineScan(folder);
}

void CDuplicateFileMgr::slotAddScanData(ST_ItemInfo* item)
{
    // An empty path from TakeRecord leaves the scanning page unchanged.
    const QString path = TakeRecord(item, &CDataFactory::Push_Back4DuplicateFile);
    if (!path.isEmpty() && m_pDuplicateFileView) {
        m_pDuplicateFileView->UpdateScanningData(path.toStdString());
    }
}

void CDuplicateFileMgr::slotScanStop()
{
    // Only a Yes to the question stops the engine; any other answer lets the scan go on.
    if (IsStopOperate(tr("Are you sure you want to stop the process?"),
                      tr("The duplicate files on your computer won't be scanned after you stop."))) {
        StopEngineScan();
    }
}

bool CDuplicateFileMgr::SortsEveryLevel() const
{
    // One level: the groups by size; the files of a group keep their order.
    return false;
}

// --- the module's page and words ---------------------------------------------------------

CFileModuleMgr::Words CDuplicateFileMgr::SentenceWords() const
{
    return {tr("can be deleted."), tr("has been deleted,"), tr("has been deleted."), tr("failed to be deleted.")};
}

CFileModuleView* CDuplicateFileMgr::ModuleView() const
{
    return m_pDuplicateFileView;
}

qint64 CDuplicateFileMgr::DeletableSize() const
{
    CItemData* root = m_pDataFactory ? m_pDataFactory->GetItemData() : nullptr;
    if (!root) {
        return 0;
    }
    qint64 total = 0;
    for (int g = 0; g < root->DataCount(); ++g) {
        const CItemRef groupRef = root->ChildRef(g);
        // A group with no children is skipped before its object is taken.
        if (groupRef.DataCount() == 0) {
            continue;
        }
        const CItemData* group = groupRef.Object();
        // Stays at 0, the first listed file, when no original is listed. For example, three 10 MB
        // files with the original at index 1 add 20 MB (indices 0 and 2); with no original,
        // indices 1 and 2 count.
        int stays = 0;
        for (int f = 0; f < group->DataCount(); ++f) {
            if (group->ChildRef(f).IsOriginalFile()) {
                stays = f;
                break;
            }
        }
        for (int f = 0; f < group->DataCount(); ++f) {
            const CItemRef file = group->ChildRef(f);
            // A disabled check state marks a file that can no longer be selected, so its size is
            // left out.
            if (f != stays && file.CheckState() != CHECK_STATE_DISABLED) {
                total += file.Size();
            }
        }
    }
    return total;
}

QString CDuplicateFileMgr::NoResultPageLogLine() const
{
    return QStringLiteral("CDuplicateFileMgr data is not normal.");
}

std::vector<std::string> CDuplicateFileMgr::ReadFolders() const
{
    // Before the page exists there is no chosen folder, so the list is empty.
    if (m_pDuplicateFileView == nullptr) {
        return {};
    }
    return {m_pDuplicateFileView->ScanPath().toStdString()};
}
