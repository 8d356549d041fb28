#include "CFileModuleMgr.h"

#include "CAppleSystemFunction.h"
#include "CBrevoxMgr.h"
#include "CCallBackMgr.h"
#include "CDataFactory.h"
#include "FileModuleLook.h"
#include "ZxMessageBox.h"
#include "log/LogHandler.h"

#include <BrevoxCore/ScanFolderRefusal.h>

#include <QStackedWidget>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using filemodule::SizeFigure;

CFileModuleMgr::CFileModuleMgr(QStackedWidget* stack, ENFirstLevelScanType type)
    : QObject(nullptr), m_pStackedWidget(stack), m_enType(type)
{
    m_pCleanRun = new CCleanRun(type, this);
    connect(m_pCleanRun, &CCleanRun::signalEnded, this, &CFileModuleMgr::EndPass);
    m_scanningTimer.setSingleShot(true);
    m_scanningTimer.setInterval(70);
}

CFileModuleMgr::~CFileModuleMgr()
{
    DropResults();
}

void CFileModuleMgr::DropResults()
{
    // The page goes first (later, on the event loop) and forgets the tree
    // now, so it never reaches the tree deleted below.
    if (m_pScanResult) {
        m_pScanResult->hide();
        m_pScanResult->deleteLater();
        m_pScanResult = nullptr;
    }
    m_sorter.Cancel();
    delete m_pDataFactory;
    m_pDataFactory = nullptr;
}

void CFileModuleMgr::CleanResource()
{
    m_enPageOperateStatus = kPageHome;
    DropResults();
}

qint64 CFileModuleMgr::DeletableSize() const
{
    return m_pDataFactory ? m_pDataFactory->GetItemData()->GetSize() : 0;
}

QString CFileModuleMgr::DeletableFigure(bool) const
{
    return SizeFigure(DeletableSize());
}

void CFileModuleMgr::PresentModuleView()
{
    CFileModuleView* view = ModuleView();
    if (!view || !m_pStackedWidget) {
        return;
    }
    // The status and the sub-page stay: results or a finished deletion are
    // shown again when the user comes back.
    m_pStackedWidget->setCurrentWidget(view);
    view->SetUnreadableFolderTip(QString::fromStdString(CAppleSystemFunction::UnreadableFolder(ReadFolders())));
}

// --- scanning ------------------------------------------------------------------------

void CFileModuleMgr::BeginScan()
{
    delete m_pDataFactory;
    m_pDataFactory = nullptr;
    m_bScanStopped = false;
    m_pDataFactory = new CDataFactory();
    m_enPageOperateStatus = kPageScanning;
    // The page starts empty: the first record of this scan shows at once,
    // however shortly before the last scan's labels changed.
    m_scanningTimer.stop();
    emit signalIsDisableButton(true);
}

void CFileModuleMgr::StartEngineScan(const QString& folder)
{
    CBrevoxMgr* bridge = CBrevoxMgr::GetInstance();
    if (bridge && bridge->StartScan(m_enType, folder)) {
        return;
    }
    CommonTools::PrintLogInfo(QStringLiteral("the scan of type %1 could not be started").arg(m_enType));
    // After the page's own Scan handling, which shows the scanning page
    // once this returns.
    QTimer::singleShot(0, this, [this] {
        emit signalIsDisableButton(false);
        GoHome();
        ZxMessageBox box(tr("The scan could not be started. Please try again."), QString(), ZxMessageBox::MSGBOX_OK,
                         ModuleView(), true);
        box.ShowAsWarning();
        box.exec();
    });
}

QString CFileModuleMgr::TakeRecord(ST_ItemInfo* record, void (CDataFactory::*push)(ST_ItemInfo*))
{
    if (!record || !record->pData || record->nFirstType != m_enType) {
        ST_ItemInfoDeleter()(record);
        return QString();
    }
    // The scanning page shows a path at most once per tick of its timer:
    // only then is it made a text.
    const bool show = !m_scanningTimer.isActive();
    QString path;
    if (show) {
        const std::string& utf8 = record->pData->strPath;
        path = QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size()));
        m_scanningTimer.start();
    }
    if (record->nSecondType != SECOND_SCAN_NONE && m_pDataFactory) {
        (m_pDataFactory->*push)(record);  // the tree keeps it
    } else {
        ST_ItemInfoDeleter()(record);  // progress only, or no scan to file it in
    }
    return path;
}

bool CFileModuleMgr::IsStopOperate(const QString& text, QString details)
{
    ZxMessageBox box(text, QString(), ZxMessageBox::MSGBOX_YES | ZxMessageBox::MSGBOX_NO,
                     nullptr, true);
    box.setDetailsText(details);
    connect(this, &CFileModuleMgr::signalCloseMessageBox, &box, &ZxMessageBox::close);
    box.exec();
    return box.GetClickedBtn() == ZxMessageBox::MSGBOX_YES;
}

void CFileModuleMgr::StopEngineScan()
{
    m_bScanStopped = true;
    CBrevoxMgr::GetInstance()->StopScan();
}

QString CFileModuleMgr::FolderRefusalText(int result, const QString& folder)
{
    switch (result) {
    case SCAN_FOLDER_SYSTEM:
        return tr("%1 is one of the system's own folders, which are never searched.").arg(folder);
    case SCAN_FOLDER_MOUNTS:
        return tr("%1 holds the disks mounted on this computer. Choose a disk mounted for you instead, such as "
                  "a USB stick.")
            .arg(folder);
    case SCAN_FOLDER_KEPT_DATA:
        return tr("%1 holds backups, a photo library or an application, which are never searched.").arg(folder);
    case SCAN_FOLDER_OTHER_USERS:
        return tr("%1 is another user's home or disk, or holds one; it is never searched.").arg(folder);
    default:
        return QString();
    }
}

void CFileModuleMgr::ReportScanFailure(int result)
{
    OSTREL_LOG_ERROR("the scan of type %d ended with error %d", static_cast<int>(m_enType), result);
    emit signalIsDisableButton(false);
    emit signalCloseMessageBox();
    // The folder is named as the user chose it; the page goes home, where it
    // is still shown.
    const std::vector<std::string> folders = ReadFolders();
    const QString folder = folders.empty() ? QString() : QString::fromStdString(folders.front());
    GoHome();
    const bool refused = IsScanFolderRefusal(result);
    ZxMessageBox box(refused ? tr("This folder cannot be searched.") : tr("The scan could not be completed."),
                     QString(), ZxMessageBox::MSGBOX_OK, ModuleView(), true);
    box.ShowAsWarning();
    QString details = refused ? FolderRefusalText(result, folder) : tr("Error code: %1").arg(result);
    box.setDetailsText(details);
    box.exec();
}

void CFileModuleMgr::ShowScanEnd()
{
    if (m_pDataFactory && m_sorter.IsSorting(m_pDataFactory->GetItemData())) {
        return;  // this end is being shown already
    }
    const int result = CCallBackMgr::GetInstance()->GetLastScanResult(m_enType);
    if (result != 0 && !m_bScanStopped && m_enPageOperateStatus == kPageScanning) {
        ReportScanFailure(result);
        return;
    }
    if (!m_pDataFactory) {
        m_pDataFactory = new CDataFactory();  // an end without a start shows an empty result
    }
    m_sorter.Sort(m_pDataFactory->GetItemData(), true, SortsEveryLevel(), [this] { ShowSortedScanEnd(); });
}

void CFileModuleMgr::ShowSortedScanEnd()
{
    m_enPageOperateStatus = kPagePreview;
    emit signalIsDisableButton(false);
    if (!m_pScanResult) {
        m_pScanResult = new CDuplicateFileScanResult(m_pStackedWidget, m_enType);
        ConnectResultPage(m_pScanResult);
        if (QStackedWidget* host = ModuleView() ? ModuleView()->getStackedWidgetScanResult() : nullptr) {
            host->addWidget(m_pScanResult);
            host->setCurrentWidget(m_pScanResult);
        }
    }
    CItemData* root = m_pDataFactory->GetItemData();
    m_pScanResult->SetScanResultData(root);
    const Words words = SentenceWords();
    m_pScanResult->SetLabelCleanResult(DeletableFigure(true) + QLatin1Char(' ') + words.canBeDeleted);
    m_pScanResult->UpdataTotalDataSize(root->GetSize());
    if (root->DataCount() > 0) {
        m_pScanResult->ShowScanResultView();
    } else {
        m_pScanResult->ShowNoDataView();
    }
    emit signalCloseMessageBox();
    if (CFileModuleView* view = ModuleView()) {
        view->ShowScanResult();
    }
}

// --- deleting ------------------------------------------------------------------------

void CFileModuleMgr::StartDeletion()
{
    if (!m_pScanResult) {
        CommonTools::PrintLogInfo(NoResultPageLogLine());
        return;
    }
    if (m_pCleanRun->IsRunning()) {
        return;  // one pass at a time
    }
    emit signalIsDisableButton(true);
    m_enPageOperateStatus = kPageCleaning;
    CItemData* root = m_pDataFactory ? m_pDataFactory->GetItemData() : nullptr;
    m_nFailedCountAtPassStart = root ? root->GetFailedCount() : 0;
    m_pScanResult->SetHeaderPage(HEADER_PAGE_CLEANING);
    // One pass over the whole tree; deleted in this process (the run never
    // asks for the task server for these two features).
    QList<CItemData*> tree;
    if (root != nullptr) {
        tree.append(root);
    }
    m_pCleanRun->Start(tree);
}

void CFileModuleMgr::EndPass()
{
    if (m_enPageOperateStatus != kPageCleaning) {
        return;  // the results went home while the pass ran
    }
    emit signalIsDisableButton(false);
    CItemData* root = m_pDataFactory ? m_pDataFactory->GetItemData() : nullptr;
    if (root && m_pScanResult) {
        // The worker set the cleaned and failed sizes to 0 when the pass
        // started; the failed count covers every failure since the scan, so
        // the failed form is used only when this pass added to it.
        const Words words = SentenceWords();
        const bool failedNow = root->GetFailedCount() > m_nFailedCountAtPassStart;
        const QString blank(QLatin1Char(' '));
        QString sentence;
        if (failedNow) {
            sentence = SizeFigure(root->GetCleanedSize()) + blank + words.hasBeenDeletedComma + blank
                + SizeFigure(root->GetFailedSize()) + blank + words.failedToBeDeleted;
        } else if (root->DataCount() > 0) {
            sentence = SizeFigure(root->GetCleanedSize()) + blank + words.hasBeenDeletedComma + blank
                + DeletableFigure(false) + blank + words.canBeDeleted;
        } else {
            sentence = SizeFigure(root->GetCleanedSize()) + blank + words.hasBeenDeleted;
        }
        // The total of the size row: what is listed now.
        m_pScanResult->UpdataTotalDataSize(root->GetSize());
        m_pScanResult->SetLabelCleanResult(sentence);
        m_pScanResult->SetFinishedMark(failedNow);
    }
    m_enPageOperateStatus = kPageCleanFinished;
    if (m_pScanResult) {
        if (!root || root->DataCount() == 0) {
            m_pScanResult->ShowCleanSuccessView(root ? root->GetCleanedCount() : 0);
        }
        m_pScanResult->UpdateCleanEnd();
        m_pScanResult->SetHeaderPage(HEADER_PAGE_RESULT);
    }
}

void CFileModuleMgr::StopDeletion()
{
    m_pCleanRun->Stop();
}

void CFileModuleMgr::GoHome()
{
    CleanResource();
    // The engine's copy of the scan's report (for duplicates, every group
    // with its paths, made on the scan thread) goes with the results, not
    // at the next scan: it is as large as the tree was.
    if (CBrevoxMgr* bridge = CBrevoxMgr::GetInstance()) {
        bridge->ForgetScanResults(m_enType);
    }
    // The tree and the engine's report of a large scan are gone: hand the
    // freed pages back to the system (glibc keeps them on its free lists, and
    // the program's footprint would stay that of its largest scan). The
    // engine's workers allocate from the main arena too, whose free end this
    // returns as well (see the bridge's load-time set-up).
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    if (CFileModuleView* view = ModuleView()) {
        view->ShowHomeView();
        m_pStackedWidget->setCurrentWidget(view);
    }
}

// --- the slots both modules share --------------------------------------------

// A new result page's return, delete and stop buttons.
void CFileModuleMgr::ConnectResultPage(CDuplicateFileScanResult* page)
{
    connect(page, &CDuplicateFileScanResult::signalReturnHome, this, &CFileModuleMgr::slotShowHomeView);
    connect(page, &CDuplicateFileScanResult::signalClean, this, &CFileModuleMgr::slotCleanStart);
    connect(page, &CDuplicateFileScanResult::signalCleanStop, this, &CFileModuleMgr::slotCleanStop);
    connect(page, &CDuplicateFileScanResult::signalCleanHold, m_pCleanRun, &CCleanRun::Hold);
}

void CFileModuleMgr::slotScanEnd(int type)
{
    if (type == m_enType) {
        ShowScanEnd();
    }
}

void CFileModuleMgr::slotCleanStart()
{
    StartDeletion();
}

void CFileModuleMgr::slotCleanStop()
{
    StopDeletion();
}

void CFileModuleMgr::slotShowHomeView()
{
    GoHome();
}
