#include "CLargeFileMgr.h"

#include "CBrevoxMgr.h"
#include "CCallBackMgr.h"
#include "CDataFactory.h"
#include "CLargeFileView.h"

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
    if (CBrevoxMgr* bridge = CBrevoxMgr::GetInstance()) {
        connect(bridge, &CBrevoxMgr::SignalCleanDataEnd, this, &CLargeFileMgr::slotCleanDataEnd);
    }
}

void CLargeFileMgr::ShowWidget()
{
    if (!m_pStackedWidget) {
        return;
    }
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
    StartEngineScan(QString());
}

void CLargeFileMgr::slotAddScanData(ST_ItemInfo* item)
{
    const QString path = TakeRecord(item, &CDataFactory::Push_Back4LargeFile);
    if (!path.isEmpty() && m_pLargeFileView && m_pDataFactory) {
        m_pLargeFileView->UpdateScanningData(path, m_pDataFactory->GetSize());
    }
}

void CLargeFileMgr::slotScanStop()
{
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
