#include "CWasteCleanMgr.h"

#include "CleanOutcomeText.h"
#include "ControllerInstance.h"

#include "CAppleSystemFunction.h"
#include "CBrevoxMgr.h"
#include "CCallBackMgr.h"
#include "CDataFactory.h"
#include "CItemData.h"
#include "CScanResult.h"
#include "CWasteCleanMainView.h"
#include "CommonTools.h"
#include "DeleteQuestion.h"
#include "UserDeletable.h"
#include "ZxMessageBox.h"
#include "log/LogHandler.h"

#include <platform/Settings.h>

#include <QApplication>
#include <QDate>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>

namespace {

// Masks of the sums over a tree: the bytes or items still listed (failed
// ones included), those cleaned since the scan, those that failed.
constexpr int kListed = CLEAN_STATUS_IDLE;
constexpr int kCleaned = CLEAN_STATUS_CLEANED;
constexpr int kFailed = CLEAN_STATUS_FAILED;

// The quick categories in the order they are made (the scan end sorts them
// by size), then the deep ones.
const ENSecondLevelScanType kQuickCategories[] = {SECOND_SCAN_SYSTEM_JUNK, SECOND_SCAN_APP_JUNK,
                                                  SECOND_SCAN_ITUNES_JUNK, SECOND_SCAN_TRASH_BIN};
const ENSecondLevelScanType kDeepCategories[] = {SECOND_SCAN_IOS_JUNK, SECOND_SCAN_DOWNLOADS,
                                                 SECOND_SCAN_UNUSED_DISK_IMAGES};

CItemData* RootOf(CDataFactory* factory)
{
    return factory ? factory->GetItemData() : nullptr;
}

// The tree's totals since its scan: its root holds the sums of every
// category, and its cleaned and failed counters are never reset by a pass
// (each pass resets only the categories it visits), so a second clean run
// of the same tree does not count the first one's bytes again.
qint64 SizeByMask(CDataFactory* factory, int mask)
{
    const CItemData* root = RootOf(factory);
    if (root == nullptr) {
        return 0;
    }
    qint64 total = 0;
    total += (mask & kListed) ? root->GetSize() : 0;
    total += (mask & kCleaned) ? root->GetCleanedSize() : 0;
    total += (mask & kFailed) ? root->GetFailedSize() : 0;
    return total;
}

// The category of that type in a tree; null when the tree has none.
CItemData* CategoryOf(CDataFactory* factory, ENSecondLevelScanType type)
{
    CItemData* root = RootOf(factory);
    const QString identify = QString::number(type);
    for (int i = 0; root != nullptr && i < root->DataCount(); ++i) {
        if (root->At(i)->GetIdentify() == identify) {
            return root->At(i);
        }
    }
    return nullptr;
}

// The ticked items of one category of a tree, at any depth: how many, their
// size, and whether a folder is among them.
struct TickedItems {
    int count = 0;
    qint64 bytes = 0;
    bool folders = false;
};

TickedItems TickedItemsOf(CDataFactory* factory, ENSecondLevelScanType type)
{
    TickedItems ticked;
    CItemData* category = CategoryOf(factory, type);
    std::vector<CItemData*> inner;
    if (category != nullptr) {
        inner.push_back(category);
    }
    while (!inner.empty()) {
        CItemData* node = inner.back();
        inner.pop_back();
        for (int c = 0; c < node->DataCount(); ++c) {
            const CItemRef child = node->ChildRef(c);
            if (child.DataCount() > 0) {
                inner.push_back(child.Object());
            } else if (child.CheckState() == Qt::Checked) {
                ++ticked.count;
                ticked.bytes += child.Size();
                ticked.folders = ticked.folders || child.IsFolder();
            }
        }
    }
    return ticked;
}

// Whether a clean run takes the category: it has items, some ticked, and
// not all of those that are left failed already.
bool IsCategoryToClean(CItemData* category)
{
    const int state = category->m_nCheckState;
    return category->DataCount() > 0 && state != Qt::Unchecked && state != CHECK_STATE_DISABLED &&
           category->GetItems() > category->GetFailedCount();
}

int NumByMask(CDataFactory* factory, int mask)
{
    const CItemData* root = RootOf(factory);
    if (root == nullptr) {
        return 0;
    }
    int total = 0;
    total += (mask & kListed) ? root->GetItems() : 0;
    total += (mask & kCleaned) ? root->GetCleanedCount() : 0;
    total += (mask & kFailed) ? root->GetFailedCount() : 0;
    return total;
}

}  // namespace

CWasteCleanMgr* CWasteCleanMgr::m_pCWasteCleanMgr = nullptr;

CWasteCleanMgr* CWasteCleanMgr::GetInstance(QStackedWidget* stack)
{
    return ControllerInstance(m_pCWasteCleanMgr, stack);
}

CWasteCleanMgr::CWasteCleanMgr(QStackedWidget* stack) : QObject(qApp), m_pStackedWidget(stack)
{
    m_pCleanRun = new CCleanRun(FIRST_SCAN_JUNK, this);
    InitConnection();
}

CWasteCleanMgr::~CWasteCleanMgr()
{
    // The result pages hold the trees weakly and may outlive them.
    delete m_pQuickDataFactory;
    delete m_pDeepDataFactory;
    if (m_pCWasteCleanMgr == this) {
        m_pCWasteCleanMgr = nullptr;
    }
}

void CWasteCleanMgr::InitConnection()
{
    qRegisterMetaType<ST_ItemInfo*>("ST_ItemInfo*");
    CCallBackMgr* callback = CCallBackMgr::GetInstance();
    connect(callback, &CCallBackMgr::signalTrashCleanCallback, this, &CWasteCleanMgr::SlotScanCallback);
    connect(callback, &CCallBackMgr::signalScanEnd, this, &CWasteCleanMgr::SlotScanEnd);
    connect(CBrevoxMgr::GetInstance(), &CBrevoxMgr::SignalScanStarted, this, &CWasteCleanMgr::ScanStarted);
    connect(m_pCleanRun, &CCleanRun::signalEnded, this, &CWasteCleanMgr::FinishCleanRun);
}

int CWasteCleanMgr::GetWasteCleanType(ENSecondLevelScanType type)
{
    switch (type) {
    case SECOND_SCAN_SYSTEM_JUNK:
    case SECOND_SCAN_TRASH_BIN:
    case SECOND_SCAN_APP_JUNK:
    case SECOND_SCAN_ITUNES_JUNK:
        return eWasteQuick;
    case SECOND_SCAN_IOS_JUNK:
    case SECOND_SCAN_DOWNLOADS:
    case SECOND_SCAN_UNUSED_DISK_IMAGES:
        return eWasteDeep;
    default:
        return eWasteNone;
    }
}

void CWasteCleanMgr::showWidget()
{
    if (m_pStackedWidget == nullptr) {
        return;
    }
    if (m_pWasteCleanMainView == nullptr) {
        m_pWasteCleanMainView = new CWasteCleanMainView(m_pStackedWidget);
        m_pStackedWidget->addWidget(m_pWasteCleanMainView);
        connect(m_pWasteCleanMainView, &CWasteCleanMainView::signalStartScan, this, [this] { SlotStartScan(); });
        connect(m_pWasteCleanMainView, &CWasteCleanMainView::signalStopScan, this, &CWasteCleanMgr::SlotStopScan);
        connect(m_pWasteCleanMainView, &CWasteCleanMainView::signalChangeView, this, &CWasteCleanMgr::SlotChangeView);
        connect(m_pWasteCleanMainView, &CWasteCleanMainView::signalReturnHome, this,
                &CWasteCleanMgr::SlotReturnMainview);
    }
    // Only a module at rest goes home: a running scan or clean keeps its
    // status, which the main window reads before it lets the program quit.
    if (m_enPageOperateStatus != kPageScanning && m_enPageOperateStatus != kPageCleaning) {
        m_enPageOperateStatus = kPageHome;
    }
    m_pStackedWidget->setCurrentWidget(m_pWasteCleanMainView);
    IsShowAppleSetting();
}

void CWasteCleanMgr::IsShowAppleSetting()
{
    if (m_pWasteCleanMainView != nullptr) {
        // The user's junk folders the scan reads.
        const std::string library = platform::HomeDir() + "/Library";
        const std::string unreadable =
            CAppleSystemFunction::UnreadableFolder({library, library + "/Caches", library + "/Logs"});
        m_pWasteCleanMainView->SetUnreadableFolderTip(QString::fromStdString(unreadable));
    }
}

void CWasteCleanMgr::AddQuickScanItem()
{
    if (m_pQuickDataFactory == nullptr) {
        m_pQuickDataFactory = new CDataFactory;
        for (ENSecondLevelScanType type : kQuickCategories) {
            m_pQuickDataFactory->AddItemInfo(type, false);
        }
    }
}

void CWasteCleanMgr::AddDeepScanItem()
{
    if (m_pDeepDataFactory == nullptr) {
        m_pDeepDataFactory = new CDataFactory;
        for (ENSecondLevelScanType type : kDeepCategories) {
            m_pDeepDataFactory->AddItemInfo(type, false);
        }
    }
}

QString CWasteCleanMgr::SystemFoldersNotScannedText(ERootStartFailure why)
{
    // The reason, then on a line of its own the way on, in words of its own:
    // an installed program has no guide beside it to point to.
    QString reason;
    QString way;
    switch (why) {
    case ERootStartFailure::NoPasswordProgram:
        reason = tr("The system folders were not scanned: no program could ask for the administrator password.");
        way = tr("Install pkexec and start a polkit authentication agent, then scan again.");
        break;
    case ERootStartFailure::PasswordRefused:
        reason = tr("The system folders were not scanned: the administrator password was not given.");
        way = tr("Scan again and give an administrator's password.");
        break;
    case ERootStartFailure::NotRootsFolder:
        reason = tr("The system folders were not scanned: the program must be installed where root alone may change it.");
        way = tr("Copy the program's folder to one only root may change, such as /opt, and start it from there.");
        break;
    default:
        reason = tr("The system folders were not scanned: the scan ran without administrator rights.");
        way = tr("Scan again to be asked for the administrator password.");
        break;
    }
    return reason + QLatin1Char('\n') + way;
}

void CWasteCleanMgr::SlotStartScan(ENFirstLevelScanType type)
{
    if (m_enPageOperateStatus == kPageScanning || m_pCleanRun->IsRunning()) {
        return;  // one operation at a time
    }
    AddQuickScanItem();
    AddDeepScanItem();
    m_bQuickHaveData = false;
    m_bDeepHaveData = false;
    m_isStartRootFlag = false;
    m_bScanCancelled = false;
    m_bScannedAsUser = false;
    m_bQuickCleanRan = false;
    m_bDeepCleanRan = false;
    m_enPageOperateStatus = kPageScanning;
    m_llCleanedSize = 0;
    emit signalIsDisableButton(true);
    // From the next turn of the event loop: the page shows "Scanning..."
    // first, also while the task server's start waits for the password
    // (Cancel works meanwhile).
    QTimer::singleShot(0, this, [this, type] {
        if (m_enPageOperateStatus != kPageScanning) {
            return;
        }
        if (m_bScanCancelled) {
            ReturnHomeFromScan();  // cancelled before it began
            return;
        }
        if (!RunScan(type, true)) {
            ScanCouldNotStart();
        }
    });
}

bool CWasteCleanMgr::RunScan(ENFirstLevelScanType type, bool mayUseRoot)
{
    m_bScanMayUseRoot = mayUseRoot;
    // Until the scan begins (ScanStarted) it counts as one without root.
    m_bScannedAsUser = true;
    m_eNoRootReason = ERootStartFailure::Other;
    return CBrevoxMgr::GetInstance()->StartScan(type, QString(), mayUseRoot);
}

void CWasteCleanMgr::ScanStarted(int type, bool asRoot)
{
    if (type != FIRST_SCAN_JUNK || m_enPageOperateStatus != kPageScanning) {
        return;  // another module's scan, or no scan of ours
    }
    m_bScannedAsUser = !asRoot;
    // A scan without root after one that lost the server says only that.
    const ERootStartFailure why = CBrevoxMgr::GetInstance()->RootStartFailure();
    m_eNoRootReason = m_bScanMayUseRoot && why != ERootStartFailure::None ? why : ERootStartFailure::Other;
}

void CWasteCleanMgr::ScanCouldNotStart()
{
    OSTREL_LOG_ERROR("junk scan could not be started");
    EndScanAtHome();
    ReportScanFailure(-1);
}

void CWasteCleanMgr::ReturnHomeFromScan()
{
    OSTREL_LOG_INFO("the junk scan was stopped before anything was found");
    EndScanAtHome();
}

void CWasteCleanMgr::EndScanAtHome()
{
    m_enPageOperateStatus = kPagePreview;
    emit signalIsDisableButton(false);
    SlotReturnMainview();
}

void CWasteCleanMgr::RescanAsUser()
{
    OSTREL_LOG_WARN("the root junk scan could not reach the task server: the scan runs as the user");
    // What the failed scan sent (if anything) is dropped with its trees.
    delete m_pQuickDataFactory;
    m_pQuickDataFactory = nullptr;
    delete m_pDeepDataFactory;
    m_pDeepDataFactory = nullptr;
    AddQuickScanItem();
    AddDeepScanItem();
    m_isStartRootFlag = false;
    if (m_pWasteCleanMainView != nullptr) {
        m_pWasteCleanMainView->ClearScanningData();
    }
    // From the scan-end slot: the bridge waits for the ending scan thread.
    if (!RunScan(FIRST_SCAN_JUNK, false)) {
        ScanCouldNotStart();
    }
}

void CWasteCleanMgr::ShowSystemFoldersNotice()
{
    const QString text = m_bScannedAsUser ? SystemFoldersNotScannedText(m_eNoRootReason) : QString();
    for (CScanResult* page : {m_pQuickScanResult, m_pDeepScanResult}) {
        if (page != nullptr) {
            page->SetNoticeText(text);
        }
    }
    if (m_pWasteCleanMainView != nullptr) {
        m_pWasteCleanMainView->SetSummaryNotice(text);
    }
}

void CWasteCleanMgr::SlotScanCallback(ST_ItemInfo* param)
{
    if (param == nullptr) {
        return;
    }
    if (m_enPageOperateStatus != kPageScanning || m_pQuickDataFactory == nullptr || m_pDeepDataFactory == nullptr) {
        ST_ItemInfoDeleter()(param);  // no scan of this module is waiting for it
        return;
    }
    if (!m_isStartRootFlag) {
        m_isStartRootFlag = true;
        if (m_pWasteCleanMainView != nullptr) {
            m_pWasteCleanMainView->SetPushButtonCancelEnable();
        }
    }
    const bool hasData = param->pData != nullptr;
    const QString path = hasData ? QString::fromStdString(param->pData->strPath) : QString();
    const long long size = hasData ? param->pData->llSize : 0;
    // Another user's entry of the home (root's among them: a folder `sudo
    // pip` left in ~/.cache), which the scan marked, with or without the
    // task server, is theirs: listed locked, its row says whose it is. A
    // scan without the task server lists what only an administrator may
    // delete locked too: a clean of it would only fail again. What the user
    // may not delete from a folder of their own (one they made read-only)
    // stays theirs to tick; its clean then says the system's reason.
    const bool othersEntry = hasData && (param->pData->nFlag & kJunkFlagNotUsersFile) != 0;
    const bool selectable = !othersEntry && (!m_bScannedAsUser || !hasData ||
                                             CUserDeletable::MayDelete(param->pData->strPath) ||
                                             !CUserDeletable::OnlyAnAdministratorMayLift(param->pData->strPath));
    switch (GetWasteCleanType(param->nSecondType)) {
    case eWasteQuick:
        m_pQuickDataFactory->Push_Back4Weste(param, selectable);  // the tree owns it now
        break;
    case eWasteDeep:
        m_pDeepDataFactory->Push_Back4Weste(param, selectable);
        break;
    default:
        ST_ItemInfoDeleter()(param);  // progress records only move the scanning page
        break;
    }
    if (hasData && m_pWasteCleanMainView != nullptr) {
        m_pWasteCleanMainView->UpdateScanningData(path, size);
    }
}

CScanResult* CWasteCleanMgr::CreatScanView(QStackedWidget* holder, bool quick)
{
    auto* page = new CScanResult(holder, FIRST_SCAN_JUNK);
    connect(page, &CScanResult::signalReturnHome, this, &CWasteCleanMgr::SlotReturnMainview);
    connect(page, &CScanResult::signalReturn, this,
            quick ? &CWasteCleanMgr::SlotQuickCleanReturn : &CWasteCleanMgr::SlotDeepCleanReturn);
    connect(page, &CScanResult::signalClean, this,
            quick ? &CWasteCleanMgr::SlotStartQuickClean : &CWasteCleanMgr::SlotStartDeepClean);
    connect(page, &CScanResult::signalCleanStop, this,
            quick ? &CWasteCleanMgr::SlotCancelQuickClean : &CWasteCleanMgr::SlotCancelDeepClean);
    connect(page, &CScanResult::signalCleanHold, m_pCleanRun, &CCleanRun::Hold);
    if (quick) {
        // The deep results are reachable without cleaning anything first: a
        // user who only wants files of the Downloads folder gone goes there
        // through the summary, whatever is ticked here.
        page->ShowReturnButton(tr("Deep Clean"));
    }
    holder->addWidget(page);
    return page;
}

void CWasteCleanMgr::CreatQuickScanView()
{
    if (m_pQuickScanResult == nullptr && m_pWasteCleanMainView != nullptr) {
        m_pQuickScanResult = CreatScanView(m_pWasteCleanMainView->getStackedWidgetQuickClean(), true);
    }
}

void CWasteCleanMgr::CreatDeepScanView()
{
    if (m_pDeepScanResult == nullptr && m_pWasteCleanMainView != nullptr) {
        m_pDeepScanResult = CreatScanView(m_pWasteCleanMainView->getStackedWidgetDeepClean(), false);
    }
}

bool CWasteCleanMgr::IsHaveData(CDataFactory* factory)
{
    CItemData* root = RootOf(factory);
    for (int i = 0; root != nullptr && i < root->DataCount(); ++i) {
        if (root->At(i)->DataCount() > 0) {
            return true;
        }
    }
    return false;
}

qint64 CWasteCleanMgr::GetQuickCLeanSizeByCleanStatus(int mask)
{
    return SizeByMask(m_pQuickDataFactory, mask);
}

qint64 CWasteCleanMgr::GetDeepCLeanSizeByCleanStatus(int mask)
{
    return SizeByMask(m_pDeepDataFactory, mask);
}

int CWasteCleanMgr::GetQuickCLeanNumByCleanStatus(int mask)
{
    return NumByMask(m_pQuickDataFactory, mask);
}

int CWasteCleanMgr::GetDeepCLeanNumByCleanStatus(int mask)
{
    return NumByMask(m_pDeepDataFactory, mask);
}

void CWasteCleanMgr::ReportScanFailure(int result)
{
    OSTREL_LOG_ERROR("the junk scan ended with error %d", result);
    QWidget* parent = m_pWasteCleanMainView;
    ZxMessageBox box(tr("The scan could not be completed."), QString(), ZxMessageBox::MSGBOX_OK, parent, true);
    box.ShowAsWarning();
    QString details = tr("Error code: %1").arg(result);
    box.setDetailsText(details);
    box.exec();
}

void CWasteCleanMgr::SlotScanEnd(int nType)
{
    if (nType != FIRST_SCAN_JUNK || m_enPageOperateStatus != kPageScanning) {
        return;  // another module's scan, or no scan of ours
    }
    const int result = CCallBackMgr::GetInstance()->GetLastScanResult(FIRST_SCAN_JUNK);
    if (result == CLIENT_ERR_NO_SERVER && !m_bScannedAsUser && !m_bScanCancelled) {
        RescanAsUser();
        return;
    }
    if (m_bScanCancelled &&
        (!m_isStartRootFlag || (!IsHaveData(m_pQuickDataFactory) && !IsHaveData(m_pDeepDataFactory)))) {
        // Stopped while the server was awaited, or before anything was
        // found: nothing to show, and a stop the user asked for is no failure.
        ReturnHomeFromScan();
        return;
    }
    emit signalIsDisableButton(false);
    m_enPageOperateStatus = kPagePreview;
    if (m_pWasteCleanMainView != nullptr) {
        m_pWasteCleanMainView->FlushScanningData();
    }
    CreatQuickScanView();
    CreatDeepScanView();
    for (CDataFactory* factory : {m_pQuickDataFactory, m_pDeepDataFactory}) {
        factory->UntickCategoriesThatFreeNothing();
        factory->SortBySize();
    }
    if (m_pQuickScanResult != nullptr) {
        m_pQuickScanResult->SetItemData(m_pQuickDataFactory->GetItemData());
    }
    if (m_pDeepScanResult != nullptr) {
        m_pDeepScanResult->SetItemData(m_pDeepDataFactory->GetItemData());
    }
    m_bQuickHaveData = IsHaveData(m_pQuickDataFactory);
    m_bDeepHaveData = IsHaveData(m_pDeepDataFactory);
    if (m_pWasteCleanMainView == nullptr) {
        return;
    }
    // The home page names macOS's kinds of junk only where they were found.
    QList<int> found;
    for (CDataFactory* factory : {m_pQuickDataFactory, m_pDeepDataFactory}) {
        const CItemData* root = RootOf(factory);
        for (int i = 0; i < root->DataCount(); ++i) {
            const int type = root->At(i)->GetIdentify().toInt();
            if (root->At(i)->DataCount() > 0 && CDataFactory::HoldsMacOSDataOnly(type)) {
                found.push_back(type);
            }
        }
    }
    m_pWasteCleanMainView->ShowTipsOfMacOSData(found);
    if (result != 0 && !m_bQuickHaveData && !m_bDeepHaveData) {
        // Nothing arrived from a scan that failed: that is no clean Mac.
        SlotReturnMainview();
        ReportScanFailure(result);
        return;
    }
    m_pWasteCleanMainView->UpdateQuickCleanResultState(m_bQuickHaveData, m_bDeepHaveData);
    ShowSystemFoldersNotice();
    // Nothing of a new scan's lists has been cleaned: both pages show what
    // is listed and what is selected, the deep one too while it waits
    // behind the summary.
    m_pQuickScanResult->ShowSizeSummary(GetQuickCLeanSizeByCleanStatus(kListed));
    m_pDeepScanResult->ShowSizeSummary(GetDeepCLeanSizeByCleanStatus(kListed));
    if (!m_bQuickHaveData) {
        ShowSummary(ePageQuickCleanResult);
    } else {
        m_pWasteCleanMainView->SetCurPage(ePageQuickClean);
    }
    if (result != 0 && !m_bScanCancelled) {
        ReportScanFailure(result);  // over what did arrive
    }
}

void CWasteCleanMgr::SlotStopScan()
{
    if (m_enPageOperateStatus != kPageScanning) {
        return;
    }
    m_bScanCancelled = true;
    CBrevoxMgr::GetInstance()->StopScan();
}

void CWasteCleanMgr::StartCleanRun(EWasteCleanType type)
{
    CScanResult* page = type == eWasteQuick ? m_pQuickScanResult : m_pDeepScanResult;
    if (page == nullptr || m_pCleanRun->IsRunning()) {
        return;
    }
    m_enPageOperateStatus = kPageCleaning;
    emit signalIsDisableButton(true);
    m_nCleanType = type;
    page->SetHeaderPage(HEADER_PAGE_CLEANING);
    // A category whose remaining items all failed has nothing to clean.
    QList<CItemData*> categories;
    if (CItemData* root = RootOf(CurrentCleanFactory())) {
        for (int i = 0; i < root->DataCount(); ++i) {
            if (IsCategoryToClean(root->At(i))) {
                categories.append(root->At(i));
            }
        }
    }
    m_pCleanRun->Start(categories);
}

void CWasteCleanMgr::SlotStartQuickClean()
{
    // Emptying the Trash cannot be undone (what is deleted goes for good):
    // a clean with entries of the Trash ticked asks first, as the deep clean
    // asks for the Downloads folder, No the default; No cleans nothing.
    TickedItems trashed;
    CItemData* trash = CategoryOf(m_pQuickDataFactory, SECOND_SCAN_TRASH_BIN);
    if (trash != nullptr && IsCategoryToClean(trash)) {
        trashed = TickedItemsOf(m_pQuickDataFactory, SECOND_SCAN_TRASH_BIN);
    }
    if (trashed.count > 0 && !m_pCleanRun->IsRunning() &&
        !DeleteQuestion::AskTrash(m_pQuickScanResult, trashed.count, trashed.bytes)) {
        return;
    }
    StartCleanRun(eWasteQuick);
}

void CWasteCleanMgr::SlotStartDeepClean()
{
    // The Downloads folder holds the user's own files (a document saved
    // minutes ago among them), deleted for good: they go only after the
    // question the large-file page asks, No the default ("items" where
    // folders of it are ticked too).
    const TickedItems downloads = TickedItemsOf(m_pDeepDataFactory, SECOND_SCAN_DOWNLOADS);
    const DeleteQuestion::Entries entries =
        downloads.folders ? DeleteQuestion::Entries::kFoldersAmong : DeleteQuestion::Entries::kFiles;
    if (downloads.count > 0 && !m_pCleanRun->IsRunning() &&
        !DeleteQuestion::Ask(m_pDeepScanResult, downloads.count, downloads.bytes, entries)) {
        return;
    }
    StartCleanRun(eWasteDeep);
}

CDataFactory* CWasteCleanMgr::CurrentCleanFactory() const
{
    return m_nCleanType == eWasteQuick ? m_pQuickDataFactory : m_pDeepDataFactory;
}

CScanResult* CWasteCleanMgr::CurrentCleanPage() const
{
    switch (m_nCleanType) {
    case eWasteQuick:
        return m_pQuickScanResult;
    case eWasteDeep:
        return m_pDeepScanResult;
    default:
        return nullptr;
    }
}

void CWasteCleanMgr::FinishCleanRun()
{
    emit signalIsDisableButton(false);
    CScanResult* page = CurrentCleanPage();
    const qint64 quickCleaned = GetQuickCLeanSizeByCleanStatus(kCleaned);
    const qint64 deepCleaned = GetDeepCLeanSizeByCleanStatus(kCleaned);
    if (m_nCleanType == eWasteQuick) {
        m_bQuickCleanRan = true;
        ShowSummary(ePageQuickCleanResult);
        if (page != nullptr) {
            page->UpdataWasteCleanEndTips(GetQuickCLeanNumByCleanStatus(kFailed), quickCleaned,
                                          GetQuickCLeanSizeByCleanStatus(kFailed),
                                          GetQuickCLeanSizeByCleanStatus(kListed));
        }
    } else if (m_nCleanType == eWasteDeep) {
        m_bDeepCleanRan = true;
        ShowSummary(ePageDeepCleanResult);
        if (page != nullptr) {
            page->UpdataWasteCleanEndTips(GetDeepCLeanNumByCleanStatus(kFailed), deepCleaned,
                                          GetDeepCLeanSizeByCleanStatus(kFailed),
                                          GetDeepCLeanSizeByCleanStatus(kListed));
        }
    }
    m_enPageOperateStatus = kPageCleanFinished;
    if (page != nullptr) {
        page->SetHeaderPage(HEADER_PAGE_RESULT);
        page->UpdataCleanEnd();
    }
    // Everything cleaned since the scan began, quick and deep together.
    m_llCleanedSize = quickCleaned + deepCleaned;
    CommonTools::SetLastCleanDateAndSize(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")),
                                         m_llCleanedSize);
}

void CWasteCleanMgr::ShowSummary(EPageWasteCleanView page)
{
    if (m_pWasteCleanMainView == nullptr) {
        return;
    }
    CWasteCleanMainView* view = m_pWasteCleanMainView;
    view->SetCurPage(page);
    view->UpdateQuickCleanResultData(GetQuickCLeanNumByCleanStatus(kListed), GetDeepCLeanNumByCleanStatus(kListed),
                                     GetQuickCLeanSizeByCleanStatus(kCleaned),
                                     GetQuickCLeanSizeByCleanStatus(kListed), GetDeepCLeanSizeByCleanStatus(kListed));
    if (m_bDeepCleanRan) {
        view->UpdateDeepCleanResultData(GetDeepCLeanNumByCleanStatus(kListed), GetDeepCLeanSizeByCleanStatus(kCleaned),
                                        GetDeepCLeanSizeByCleanStatus(kListed));
    }
    const bool quickShown = page == ePageQuickCleanResult && m_bQuickCleanRan;
    view->ShowQuickCleanedTips(quickShown);
    const bool quickFailed = quickShown && GetQuickCLeanNumByCleanStatus(kFailed) > 0;
    const bool deepFailed = m_bDeepCleanRan && GetDeepCLeanNumByCleanStatus(kFailed) > 0;
    if (quickFailed) {
        view->AppendCleanFailure(false, GetQuickCLeanSizeByCleanStatus(kFailed));
    }
    if (deepFailed) {
        view->AppendCleanFailure(true, GetDeepCLeanSizeByCleanStatus(kFailed));
    }
    view->ShowCleanMark(quickShown || m_bDeepCleanRan, quickFailed || deepFailed);
    view->SetCleanFailureReason(CleanOutcomeText::ForNodes(
        {quickFailed ? RootOf(m_pQuickDataFactory) : nullptr, deepFailed ? RootOf(m_pDeepDataFactory) : nullptr}));
}

void CWasteCleanMgr::CancelClean()
{
    m_pCleanRun->Stop();
}

void CWasteCleanMgr::SlotCancelQuickClean()
{
    CancelClean();
}

void CWasteCleanMgr::SlotCancelDeepClean()
{
    CancelClean();
}

void CWasteCleanMgr::SlotChangeView(EPageWasteCleanView page)
{
    if (m_enPageOperateStatus == kPageScanning || m_enPageOperateStatus == kPageCleaning) {
        return;  // the operation's end sets the status
    }
    switch (page) {
    case ePageQuickClean:
    case ePageDeepClean:
        m_enPageOperateStatus = kPagePreview;
        break;
    case ePageQuickCleanResult:
    case ePageDeepCleanResult:
        m_enPageOperateStatus = kPageCleanFinished;
        break;
    default:
        break;
    }
}

void CWasteCleanMgr::SlotQuickCleanReturn()
{
    if (m_pWasteCleanMainView == nullptr || m_pCleanRun->IsRunning()) {
        return;
    }
    // The summary with both cards, its figures as they are now; while
    // nothing was cleaned it tells only what the deep clean can take.
    ShowSummary(ePageQuickCleanResult);
}

void CWasteCleanMgr::SlotDeepCleanReturn()
{
    if (m_pCleanRun->IsRunning()) {
        return;
    }
    ShowSummary(ePageDeepCleanResult);
}

void CWasteCleanMgr::SlotReturnMainview()
{
    if (m_pCleanRun->IsRunning()) {
        OSTREL_LOG_WARN("return home refused while a clean runs");
        return;
    }
    if (m_pWasteCleanMainView != nullptr) {
        m_pWasteCleanMainView->SetCurPage(ePageMainView);
    }
    ClearAllData();
}

void CWasteCleanMgr::ClearAllData()
{
    m_enPageOperateStatus = kPageHome;
    if (m_pWasteCleanMainView != nullptr) {
        m_pWasteCleanMainView->Clear();
    }
    // The pages may be inside one of their own slots: deleted later. They
    // tolerate the trees going first. They leave their holders at once, so
    // the next scan's pages are the ones shown even before that deletion.
    for (CScanResult** page : {&m_pQuickScanResult, &m_pDeepScanResult}) {
        if (*page != nullptr) {
            if (auto* holder = qobject_cast<QStackedWidget*>((*page)->parentWidget())) {
                holder->removeWidget(*page);
            }
            (*page)->deleteLater();
            *page = nullptr;
        }
    }
    delete m_pQuickDataFactory;
    m_pQuickDataFactory = nullptr;
    delete m_pDeepDataFactory;
    m_pDeepDataFactory = nullptr;
    m_bQuickHaveData = false;
    m_bDeepHaveData = false;
}
