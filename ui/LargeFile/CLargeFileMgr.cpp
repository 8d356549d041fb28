/*
 * Runs the large-file module: builds its page on the first show, starts the engine's scan when the
 * page asks, files each reported file into the data factory and passes the latest path and running
 * total to the page, and stops the scan only after the user confirms. The other overrides give the
 * shared controller this module's page, sentence words, log line, folders to read and deletable
 * figure. The engine's reports come through CCallBackMgr signals, connected once in the
 * constructor of this singleton.
 */
#include "CLargeFileMgr.h"

#include "CBrevoxMgr.h"
#include "CCallBackMgr.h"
#include "CDataFactory.h"
#include "CLargeFileView.h"
#include "FileModuleLook.h"

#include <platform/Settings.h>

#include <QMutex>
#include <QMutexLocker>
#include <QStackedWidget>

CLargeFileMgr* CLargeFileMgr::m_pLargeFileMgr = nullptr;

CLargeFileMgr* CLargeFileMgr::GetInstance(QStackedWidget* stack)
{
    return ControllerInstance(m_pLargeFileMgr, stack);
}

CLargeFileMgr::CLargeFileMgr(QStackedWidget* stack) : CFileModuleMgr(stack, FIRST_SCAN_LARGE_FILES)
{
    connect(CCallBackMgr::GetInstance(), &CCallBackMgr::signalLargeFilesCallback, this,
            &CLargeFileMgr::slotAddScanData);
    connect(CCallBackMgr::GetInstance(), &CCallBackMgr::signalScanEnd, this, &CLargeFileMgr::slotScanEnd);
}

void CLargeFileMgr::ShowWidget()
{
    if (!m_pStackedWidget) {
        return;
    }
    // The page is made and set to its home sub-page only once; later calls leave whichever
    // sub-page is showing.
    if (!m_pLargeFileView) {
        m_pLargeFileView = new CLargeFileView(m_pStackedWidget);
        connect(m_pLargeFileView, &CLargeFileView::signalScanStart, this, &CLargeFileMgr::slotScanStart);
        connect(m_pLargeFileView, &CLargeFileView::signalScanStop, this, &CLargeFileMgr::slotScanStop);
        m_pStackedWidget->addWidget(m_pLargeFileView);
        m_pLargeFileView->ShowHomeView();
    }
    PresentModuleView();
}

// --- scanning ------------------------------------------------------------------------

void CLargeFileMgr::slotScanStart()
{
    BeginScan();
    if (m_pLargeFileView) {
        m_pLargeFileView->ShowScaningPage();
    }
    // An empty path: there is no folder choice, so the engine's large-file scan decides what it
    // covers.
    StartEngineScan(QString());
}

void CLargeFileMgr::slotAddScanData(ST_ItemInfo* item)
{
    // An empty path from TakeRecord leaves the page untouched; otherwise the page shows that path
    // and the factory's total size so far.
    const QString path = TakeRecord(item, &CDataFactory::Push_Back4LargeFile);
    if (!path.isEmpty() && m_pLargeFileView && m_pDataFactory) {
        m_pLargeFileView->UpdateScanningData(path, m_pDataFactory->GetSize());
    }
}

void CLargeFileMgr::slotScanStop()
{
    // StopEngineScan runs only when the user confirms; declining lets the scan go on.
    if (IsStopOperate(tr("Are you sure you want to stop the process?"),
                      tr("The program will only display the currently scanned data after you stop."))) {
        StopEngineScan();
    }
}

bool CLargeFileMgr::SortsEveryLevel() const
{
    return true;
}

// --- the module's page and words ---------------------------------------------------------

CFileModuleMgr::Words CLargeFileMgr::SentenceWords() const
{
    return {tr("can be deleted."), tr("has been deleted,"), tr("has been deleted."), tr("failed to be deleted.")};
}

CFileModuleView* CLargeFileMgr::ModuleView() const
{
    return m_pLargeFileView;
}

QString CLargeFileMgr::NoResultPageLogLine() const
{
    return QStringLiteral("CLargeFileMgr data is not normal.");
}

std::vector<std::string> CLargeFileMgr::ReadFolders() const
{
    return {platform::HomeDir()};
}

QString CLargeFileMgr::DeletableFigure(bool startsSentence) const
{
    const QString figure = filemodule::SizeFigure(DeletableSize());
    // With no data factory or tree the loop does not run, so the plain figure is returned.
    const CItemData* root = m_pDataFactory ? m_pDataFactory->GetItemData() : nullptr;
    bool atMost = false;
    // The files the figure counts: those still listed that may be ticked.
    for (int i = 0; root && !atMost && i < root->DataCount(); ++i) {
        const CItemRef file = root->ChildRef(i);
        atMost = file.CheckState() != CHECK_STATE_DISABLED && (file.RecordFlag() & kFreedAtMostCompressed) != 0;
    }
    if (!atMost) {
        return figure;
    }
    // The capitalised form is for a figure that opens the sentence.
    return (startsSentence ? tr("Up to %1") : tr("up to %1")).arg(figure);
}
