#include "CPrivacyEraseMgr.h"
#include "ControllerInstance.h"
#include "UserDeletable.h"

#include "CAppleSystemFunction.h"
#include "CBrevoxMgr.h"
#include "CCallBackMgr.h"
#include "CDataFactory.h"
#include "CItemData.h"
#include "CScanResult.h"
#include "CloseProcessTip.h"
#include "CommonTools.h"
#include "ZxMessageBox.h"
#include "log/LogHandler.h"

#include <platform/ChromeFamily.h>
#include <platform/LinuxPlaces.h>
#include <platform/Settings.h>

#include <QMutex>
#include <QMutexLocker>
#include <QStackedWidget>
#include <QStringList>

namespace {

constexpr int kRefreshMs = 70;  // the scanning page changes at most this often

// The categories of the tree, in the order they are made.
const ENSecondLevelScanType kCategories[] = {SECOND_SCAN_CHAT_DATA, SECOND_SCAN_MAIL_ATTACHMENTS,
                                             SECOND_SCAN_PHOTO_JUNK, SECOND_SCAN_ONLINE_TRACES,
                                             SECOND_SCAN_USAGE_TRACES};

// A number in orange, without and with a blank after it.
const char* const kOrangeNumber = "<font style='color: #F07B0C;'>%1</font>";
const char* const kOrangeNumberBlank = "<font style='color: #F07B0C;'>%1 </font>";

QString Identify(int type)
{
    return QString::number(type);
}

// The browsers of Chrome's family, in the order of their rows.
const int kChromeBrowsers[] = {THIRD_SCAN_CHROME, THIRD_SCAN_CHROMIUM};

// The browsers of Chrome's family that either list holds, in the order of
// their rows.
QList<int> ChromeBrowsersOf(const QList<int>& first, const QList<int>& second)
{
    QList<int> browsers;
    for (int browser : kChromeBrowsers) {
        if (first.contains(browser) || second.contains(browser)) {
            browsers << browser;
        }
    }
    return browsers;
}

// The kinds of the data of a browser of Chrome's family that the engine
// neither reads nor erases while the browser runs (it keeps them in use and
// writes them back), in the order of the scan. Of the HTML5 storage only
// the cache folders are read and erased then: its local storage is held
// like the others, so it is named with them wherever it stayed, but not in
// what went unread (its caches were read).
const int kHeldWhileChromeRuns[] = {FOURTH_SCAN_LAST_SESSION,   FOURTH_SCAN_BROWSING_HISTORY,
                                    FOURTH_SCAN_DOWNLOAD_HISTORY, FOURTH_SCAN_HTML5_STORAGE,
                                    FOURTH_SCAN_AUTOFILL_VALUES,  FOURTH_SCAN_COOKIES};

// The child of a node with that type number as its identify, or null.
CItemData* ChildByType(const CItemData* node, int type)
{
    for (int i = 0; node != nullptr && i < node->DataCount(); ++i) {
        if (node->At(i)->GetIdentify() == QString::number(type)) {
            return node->At(i);
        }
    }
    return nullptr;
}

// A node that takes part in an erase: it holds entries and the user left it
// selectable and not unticked.
bool IsSelected(const CItemData* node)
{
    return node != nullptr && node->DataCount() > 0 && node->m_nCheckState != Qt::Unchecked &&
           node->m_nCheckState != CHECK_STATE_DISABLED;
}

}  // namespace

CPrivacyEraseMgr* CPrivacyEraseMgr::m_pPrivacyEraseMgr = nullptr;

CPrivacyEraseMgr* CPrivacyEraseMgr::GetInstance(QStackedWidget* stack)
{
    return ControllerInstance(m_pPrivacyEraseMgr, stack);
}

CPrivacyEraseMgr::CPrivacyEraseMgr(QStackedWidget* stack) : QObject(nullptr), m_pStackedWidget(stack)
{
    m_pCleanRun = new CCleanRun(FIRST_SCAN_PRIVACY, this);
    connect(m_pCleanRun, &CCleanRun::signalEnded, this, &CPrivacyEraseMgr::FinishCleanRun);
    connect(m_pCleanRun, &CCleanRun::signalCleanedWithSettingsKept, this,
            &CPrivacyEraseMgr::slotCleanedWithSettingsKept);
    InitData();
    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(kRefreshMs);
    InitConnect();
}

CPrivacyEraseMgr::~CPrivacyEraseMgr() = default;

void CPrivacyEraseMgr::InitData()
{
    const QString version = QString::fromStdString(CAppleSystemFunction::GetInstance()->GetMacVersion());
    const QString messagesFolder = CommonTools::CompareVersion(version, QStringLiteral("10.15")) >= 0
                                       ? QStringLiteral("/System/Applications/")
                                       : QStringLiteral("/Applications/");
    m_mapAppPath.clear();
    m_mapAppPath.insert(SECOND_SCAN_CHAT_DATA, (messagesFolder + QStringLiteral("Messages.app")).toStdString());
    m_mapAppPath.insert(THIRD_SCAN_SAFARI, "/Applications/Safari.app");
    m_mapAppPath.insert(THIRD_SCAN_CHROME, "/Applications/Google Chrome.app");
    m_mapAppPath.insert(THIRD_SCAN_CHROMIUM, "/Applications/Chromium.app");
    m_bIsMacOS1014OrLater = true;
    if (CommonTools::CompareVersion(version, QStringLiteral("10.15")) < 0 &&
        CommonTools::CompareVersion(version, QStringLiteral("10.14")) < 0) {
        m_bIsMacOS1014OrLater = false;
    }
}

void CPrivacyEraseMgr::InitConnect()
{
    qRegisterMetaType<ST_ItemInfo*>("ST_ItemInfo*");
    CCallBackMgr* callback = CCallBackMgr::GetInstance();
    connect(callback, &CCallBackMgr::signalPrivacyEraseCallback, this, &CPrivacyEraseMgr::slotAddScanData);
    connect(callback, &CCallBackMgr::signalScanEnd, this, &CPrivacyEraseMgr::slotScanEnd);
}

QString CPrivacyEraseMgr::GetAppPath(int type) const
{
    return m_mapAppPath.contains(type) ? QString::fromStdString(m_mapAppPath.value(type)) : QString();
}

CItemData* CPrivacyEraseMgr::Root() const
{
    return m_pDataFactory ? m_pDataFactory->GetItemData() : nullptr;
}

// --- showing the module ---------------------------------------------------------

void CPrivacyEraseMgr::ShowWidget()
{
    if (m_pStackedWidget == nullptr) {
        return;
    }
    if (m_pPrivacyEraseView == nullptr) {
        m_pPrivacyEraseView = new CPrivacyEraseView(m_pStackedWidget);
        connect(m_pPrivacyEraseView, &CPrivacyEraseView::signalScanStart, this, &CPrivacyEraseMgr::slotScanStart);
        connect(m_pPrivacyEraseView, &CPrivacyEraseView::signalScanStop, this, &CPrivacyEraseMgr::slotScanStop);
        m_pStackedWidget->addWidget(m_pPrivacyEraseView);
        m_pPrivacyEraseView->ShowHomeView();
    }
    m_pStackedWidget->setCurrentWidget(m_pPrivacyEraseView);
    IsShowAppleSetting();
}

void CPrivacyEraseMgr::IsShowAppleSetting()
{
    if (m_pPrivacyEraseView != nullptr) {
        // Where the browsers, Messages and Mail keep what the scan reads.
        const std::string library = platform::HomeDir() + "/Library";
        const std::string unreadable = CAppleSystemFunction::UnreadableFolder(
            {library, library + "/Safari", library + "/Application Support/Google/Chrome", library + "/Messages",
             library + "/Mail"});
        m_pPrivacyEraseView->SetUnreadableFolderTip(QString::fromStdString(unreadable));
    }
}

// --- applications that must not run ---------------------------------------------

bool CPrivacyEraseMgr::IsRunningAppByType(const int& type)
{
    if (!m_mapAppPath.contains(type)) {
        return false;
    }
    const std::string name =
        CommonTools::GetAppName(QString::fromStdString(m_mapAppPath.value(type))).toUtf8().toStdString();
    // A browser of Chrome's family runs while its profile's lock is held, or
    // while a process of the user runs one of its builds' executables (by
    // its path: a program that only bears the browser's name is not it).
    platform::ChromeBrowser browser;
    if (platform::ChromeBrowserOfName(name, &browser)) {
        return platform::ChromeBrowserRuns(browser, platform::HomeDir());
    }
    return CAppleSystemFunction::GetInstance()->CheckProcessRunning(name, PROCESS_TYPE_APP_EXECUTABLE);
}

QList<int> CPrivacyEraseMgr::StaleLockBrowsers()
{
    QList<int> stale;
    for (int type : kChromeBrowsers) {
        platform::ChromeBrowser browser;
        if (m_mapAppPath.contains(type) &&
            platform::ChromeBrowserOfName(BrowserName(type).toUtf8().toStdString(), &browser) &&
            platform::ChromeBrowserHasStaleLock(browser, platform::HomeDir()) && !IsRunningAppByType(type)) {
            stale << type;
        }
    }
    return stale;
}

QList<int> CPrivacyEraseMgr::RunningChromeBrowsers()
{
    QList<int> running;
    for (int browser : kChromeBrowsers) {
        if (IsRunningAppByType(browser)) {
            running << browser;
        }
    }
    return running;
}

void CPrivacyEraseMgr::ExitApp()
{
    m_pCloseProcessTip = std::make_unique<CloseProcessTip>(nullptr);
    bool any = false;
    auto addWhenRunning = [this, &any](int type) {
        if (IsRunningAppByType(type)) {
            m_pCloseProcessTip->AddApp(GetAppPath(type));
            any = true;
        }
    };
    addWhenRunning(THIRD_SCAN_CHROME);
    addWhenRunning(THIRD_SCAN_CHROMIUM);
    if (m_bIsMacOS1014OrLater) {
        addWhenRunning(SECOND_SCAN_CHAT_DATA);
        addWhenRunning(THIRD_SCAN_SAFARI);
    }
    if (any) {
        m_pCloseProcessTip->ShowDialog();  // the scan starts whatever the answer
    }
}

void CPrivacyEraseMgr::JudgeAppIsRunning()
{
    m_pCloseProcessTip = std::make_unique<CloseProcessTip>(nullptr);
    CItemData* root = Root();
    if (root == nullptr || root->DataCount() == 0) {
        return;
    }
    bool any = false;
    auto addWhenRunning = [this, &any](int type) {
        if (IsRunningAppByType(type)) {
            m_pCloseProcessTip->AddApp(GetAppPath(type));
            any = true;
        }
    };
    for (int i = 0; i < root->DataCount(); ++i) {
        CItemData* category = root->At(i);
        if (!IsSelected(category)) {
            continue;
        }
        if (category->GetIdentify() == Identify(SECOND_SCAN_CHAT_DATA)) {
            addWhenRunning(SECOND_SCAN_CHAT_DATA);
        } else if (category->GetIdentify() == Identify(SECOND_SCAN_ONLINE_TRACES)) {
            for (int j = 0; j < category->DataCount(); ++j) {
                CItemData* sub = category->At(j);
                if (!IsSelected(sub)) {
                    continue;
                }
                const QString id = sub->GetIdentify();
                if (id == Identify(THIRD_SCAN_CHROME)) {
                    addWhenRunning(THIRD_SCAN_CHROME);
                } else if (id == Identify(THIRD_SCAN_CHROMIUM)) {
                    addWhenRunning(THIRD_SCAN_CHROMIUM);
                } else if (id == Identify(THIRD_SCAN_SAFARI)) {
                    addWhenRunning(THIRD_SCAN_SAFARI);
                }
            }
        }
    }
    if (any) {
        m_pCloseProcessTip->ShowDialog();  // the erase starts whatever the answer
    }
}

// --- scanning ----------------------------------------------------------------------

void CPrivacyEraseMgr::AddScanItem()
{
    for (ENSecondLevelScanType type : kCategories) {
        m_pDataFactory->AddItemInfo(type, true);
    }
}

void CPrivacyEraseMgr::slotScanStart()
{
    if (m_enPageOperateStatus == kPageScanning || m_pCleanRun->IsRunning() || m_bReturnHomePending) {
        OSTREL_LOG_WARN("privacy scan refused: the module is busy (status %d)", m_enPageOperateStatus);
        return;
    }
    const QList<int> runningBefore = RunningChromeBrowsers();
    ExitApp();
    // Whatever was answered: while a browser of Chrome's family runs, some
    // of its kinds go unread.
    m_skippedBrowsers = RunningChromeBrowsers();
    // A browser the prompt quit may leave its lock behind, as a crash does:
    // the notes say it was quit, not that it was not running.
    m_quitBrowsers.clear();
    const QStringList quit = m_pCloseProcessTip ? m_pCloseProcessTip->QuitPaths() : QStringList();
    for (int browser : runningBefore) {
        if (!m_skippedBrowsers.contains(browser) && quit.contains(GetAppPath(browser))) {
            m_quitBrowsers << browser;
        }
    }
    RunScan(false);
}

void CPrivacyEraseMgr::RunScan(bool followUp)
{
    m_bFollowUpScan = followUp;
    // A lock left by a browser that no longer runs does not keep the scan
    // from its profile: the notes say so.
    m_staleLockBrowsers = StaleLockBrowsers();
    // The engine's record of the user's unfinished erases, as it is now.
    m_pUnfinished = std::make_unique<CUnfinishedErases>(platform::HomeDir());
    m_seenKinds.clear();
    m_pDataFactory = std::make_unique<CDataFactory>();
    AddScanItem();
    m_nLastFailedNum = 0;
    // The page starts empty: the first record of this scan shows at once,
    // whenever the last scan's labels changed.
    m_refreshTimer.stop();
    if (m_pPrivacyEraseView != nullptr) {
        m_pPrivacyEraseView->ShowScaningPage();
    }
    m_enPageOperateStatus = kPageScanning;
    emit signalIsDisableButton(true);
    // The privacy scan runs without the task server; a clean that needs it
    // starts it unless it runs already.
    m_bTaskServerAtScan = CAppleSystemFunction::GetInstance()->TaskServerRuns();
    if (!CBrevoxMgr::GetInstance() || !CBrevoxMgr::GetInstance()->StartScan(FIRST_SCAN_PRIVACY, QString())) {
        OSTREL_LOG_ERROR("privacy scan could not be started");
        m_enPageOperateStatus = kPagePreview;
        emit signalIsDisableButton(false);
        slotShowHomeView();
        ReportScanFailure(-1);
    }
}

void CPrivacyEraseMgr::StartFollowUpScan(int erased, const QList<int>& quit)
{
    OSTREL_LOG_INFO("%s no longer runs: scanning again for what it held open", qUtf8Printable(BrowserNames(quit)));
    m_nFollowUpErased = erased;
    m_quitBrowsers = quit;
    m_skippedBrowsers.clear();
    // The erased results give way to what the new scan finds: the page goes
    // first (later, on the event loop), then its tree.
    if (m_pScanResult != nullptr) {
        m_pScanResult->hide();
        m_pScanResult->deleteLater();
        m_pScanResult = nullptr;
    }
    RunScan(true);
}

QString CPrivacyEraseMgr::ChromeKindNames(const QList<int>& kinds) const
{
    QStringList names;
    for (int kind : kinds) {
        names << CDataFactory::GetDisplayNameByType(kind);
    }
    //: Joins the names of data kinds in a list.
    return names.join(tr(", "));
}

QString CPrivacyEraseMgr::BrowserName(int browser) const
{
    return CommonTools::GetAppName(GetAppPath(browser));
}

QString CPrivacyEraseMgr::BrowserNames(const QList<int>& browsers) const
{
    QStringList names;
    for (int browser : browsers) {
        names << BrowserName(browser);
    }
    return names.join(QStringLiteral(", "));
}

QString CPrivacyEraseMgr::NameBrowsers(const QList<int>& browsers, const QString& one, const QString& two) const
{
    // Each text's other arguments follow the names (%2, or %3 after two).
    if (browsers.size() >= 2) {
        return two.arg(BrowserName(browsers.at(0)), BrowserName(browsers.at(1)));
    }
    return one.arg(browsers.isEmpty() ? QString() : BrowserName(browsers.first()));
}

QString CPrivacyEraseMgr::WhyBrowsersHoldNote(const QList<int>& browsers) const
{
    // After two browsers were named, the sentence needs their names no more.
    if (browsers.size() >= 2) {
        return tr("Both keep these and their local storage in use and write them back: while they run, only their "
                  "cache folders can be erased.");
    }
    return NameBrowsers(browsers,
                        tr("%1 keeps these and its local storage in use and writes them back: while it runs, only "
                           "its cache folders can be erased."),
                        QString());
}

QString CPrivacyEraseMgr::SkippedNote(const QList<int>& browsers) const
{
    QList<int> kinds;
    for (int kind : kHeldWhileChromeRuns) {
        if (kind != FOURTH_SCAN_HTML5_STORAGE) {
            kinds << kind;
        }
    }
    return NameBrowsers(browsers, tr("Not read while %1 was running: %2."),
                        tr("Not read while %1 and %2 were running: %3."))
               .arg(ChromeKindNames(kinds)) +
           QStringLiteral(" ") + WhyBrowsersHoldNote(browsers);
}

QString CPrivacyEraseMgr::StaleLockNote(const QList<int>& browsers) const
{
    return NameBrowsers(browsers,
                        tr("%1 was not running: the lock it left on its profile when it last ended was passed over."),
                        tr("%1 and %2 were not running: the locks they left on their profiles when they last ended "
                           "were passed over."));
}

QList<int> CPrivacyEraseMgr::HeldKindsLeft(int browser) const
{
    // The entries the erase left because the browser ran (the engine
    // refuses them then).
    const CItemData* rows = ChildByType(ChildByType(Root(), SECOND_SCAN_ONLINE_TRACES), browser);
    QList<int> kinds;
    for (int kind : kHeldWhileChromeRuns) {
        for (int i = 0; rows != nullptr && i < rows->DataCount(); ++i) {
            const ST_ItemInfo* record = rows->At(i)->GetItemInfo();
            if (record != nullptr && record->nFourthType == kind &&
                rows->At(i)->m_eCleanStatus == CLEAN_STATUS_FAILED && !kinds.contains(kind)) {
                kinds << kind;
            }
        }
    }
    return kinds;
}

QString CPrivacyEraseMgr::NotErasedNote(const QList<int>& browsers) const
{
    // The kinds of every browser named, each once, in the order of the scan.
    QList<int> left;
    for (int browser : browsers) {
        left += HeldKindsLeft(browser);
    }
    QList<int> kinds;
    for (int kind : kHeldWhileChromeRuns) {
        if (left.contains(kind)) {
            kinds << kind;
        }
    }
    if (kinds.isEmpty()) {
        return QString();
    }
    return NameBrowsers(browsers, tr("Not erased while %1 was running: %2."),
                        tr("Not erased while %1 and %2 were running: %3."))
               .arg(ChromeKindNames(kinds)) +
           QStringLiteral(" ") + WhyBrowsersHoldNote(browsers);
}

QString CPrivacyEraseMgr::FoundAfterQuitNote(const QList<int>& browsers) const
{
    // Each kind once, with the entries of every browser quit.
    QStringList found;
    for (int kind : kHeldWhileChromeRuns) {
        int entries = 0;
        bool listed = false;
        for (int browser : browsers) {
            const CItemData* rows = ChildByType(ChildByType(Root(), SECOND_SCAN_ONLINE_TRACES), browser);
            for (int i = 0; rows != nullptr && i < rows->DataCount(); ++i) {
                const ST_ItemInfo* record = rows->At(i)->GetItemInfo();
                if (record != nullptr && record->nFourthType == kind) {
                    entries += rows->At(i)->GetItems();
                    listed = true;
                }
            }
        }
        if (listed) {
            found << QStringLiteral("%1 (%2)").arg(CDataFactory::GetDisplayNameByType(kind)).arg(entries);
        }
    }
    if (found.isEmpty()) {
        return NameBrowsers(browsers, tr("Nothing more was found after %1 was quit."),
                            tr("Nothing more was found after %1 and %2 were quit."));
    }
    const QString separator = tr(", ");
    return NameBrowsers(browsers, tr("Read after %1 was quit: %2."), tr("Read after %1 and %2 were quit: %3."))
        .arg(found.join(separator));
}

void CPrivacyEraseMgr::slotAddScanData(ST_ItemInfo* param)
{
    if (param == nullptr) {
        return;
    }
    if (param->pData == nullptr || param->nFirstType != FIRST_SCAN_PRIVACY) {
        ST_ItemInfoDeleter()(param);
        return;
    }
    if (m_enPageOperateStatus != kPageScanning || !m_pDataFactory) {
        ST_ItemInfoDeleter()(param);  // no scan of this module is waiting for it
        return;
    }
    const QString kind = CUnfinishedErases::KindOf(*param);
    if (!kind.isEmpty()) {
        m_seenKinds.insert(kind);
        if (m_pUnfinished && m_pUnfinished->Contains(kind)) {
            param->pData->nFlag |= kPrivacyFlagEraseUnfinished;
        }
    }
    // Safari's data kinds without entries are not shown, but for a history
    // the scan could not read or whose erase did not finish.
    if (param->nSecondType == SECOND_SCAN_ONLINE_TRACES && param->nThirdType == THIRD_SCAN_SAFARI &&
        param->pData->nCount == 0 &&
        (kind.isEmpty() || (param->pData->nFlag & (kPrivacyFlagUnreadable | kPrivacyFlagEraseUnfinished)) == 0)) {
        ST_ItemInfoDeleter()(param);
        return;
    }
    const std::string path = param->pData->strPath;
    if (param->nSecondType == SECOND_SCAN_NONE) {
        ST_ItemInfoDeleter()(param);  // progress records only move the scanning page
    } else {
        // Forgetting a network rewrites the system's preferences, or deletes
        // a NetworkManager connection, which the task server alone does:
        // without the task server at the scan, and (for the preferences)
        // with a file that is not the desktop user's to write, it would only
        // fail, so the row is locked.
        const bool network =
            param->nThirdType == THIRD_SCAN_OPEN_NETWORKS || param->nThirdType == THIRD_SCAN_SECURE_NETWORKS;
        const bool connection = (param->pData->nFlag & kPrivacyFlagNetworkManager) != 0;
        const bool selectable = !network || m_bTaskServerAtScan ||
                                (!connection && CUserDeletable::MayRewrite(platform::WifiPreferencesPath()));
        m_pDataFactory->Push_Back4Privacy(param, selectable);  // the tree owns it now
    }
    if (!m_refreshTimer.isActive()) {
        m_refreshTimer.start();
        if (!path.empty() && m_pPrivacyEraseView != nullptr) {
            const int count = m_pDataFactory->GetNumber();
            // The path is a recent item's address, a site's cookie or a
            // message store: private, never logged. Its count is not.
            OSTREL_LOG_DEBUG("privacy scan: %d entries so far", count);
            m_pPrivacyEraseView->UpdateScanningData(path, count);
        }
    }
}

bool CPrivacyEraseMgr::IsStopOperate(const QString& text, QString details)
{
    ZxMessageBox box(text, QStringLiteral("Ostrel"), ZxMessageBox::MSGBOX_YES | ZxMessageBox::MSGBOX_NO, nullptr,
                     true);
    box.setDetailsText(details);
    connect(this, &CPrivacyEraseMgr::signalCloseMessageBox, &box, &ZxMessageBox::slotCloseView);
    box.exec();
    return box.GetClickedBtn() == ZxMessageBox::MSGBOX_YES;
}

void CPrivacyEraseMgr::slotScanStop()
{
    if (m_enPageOperateStatus != kPageScanning) {
        return;
    }
    if (IsStopOperate(tr("Are you sure you want to stop the process?"),
                      tr("The program will only display the currently scanned data after you stop.")) &&
        m_enPageOperateStatus == kPageScanning) {
        OSTREL_LOG_DEBUG("CPrivacyEraseMgr stop scan");
        CBrevoxMgr::GetInstance()->StopScan();  // a scan ran, so the bridge exists
    }
}

void CPrivacyEraseMgr::CreateScanResult()
{
    if (m_pScanResult != nullptr || m_pPrivacyEraseView == nullptr) {
        return;
    }
    QStackedWidget* host = m_pPrivacyEraseView->getStackedWidgetScanResult();
    m_pScanResult = new CScanResult(host, FIRST_SCAN_PRIVACY);
    connect(m_pScanResult, &CScanResult::signalReturnHome, this, &CPrivacyEraseMgr::slotShowHomeView);
    connect(m_pScanResult, &CScanResult::signalBackScanResultView, this, [this] {
        if (m_pScanResult != nullptr) {
            m_pScanResult->ShowScanResultView();
            m_enPageOperateStatus = kPagePreview;
        }
    });
    connect(m_pScanResult, &CScanResult::signalClean, this, &CPrivacyEraseMgr::slotCleanStart);
    connect(m_pScanResult, &CScanResult::signalCleanStop, this, &CPrivacyEraseMgr::slotCleanStop);
    connect(m_pScanResult, &CScanResult::signalCleanHold, m_pCleanRun, &CCleanRun::Hold);
    host->addWidget(m_pScanResult);
}

void CPrivacyEraseMgr::ReportScanFailure(int result)
{
    OSTREL_LOG_ERROR("the privacy scan ended with error %d", result);
    ZxMessageBox box(tr("The scan could not be completed."), QString(), ZxMessageBox::MSGBOX_OK,
                     m_pPrivacyEraseView, true);
    box.ShowAsWarning();
    QString details = tr("Error code: %1").arg(result);
    box.setDetailsText(details);
    box.exec();
}

void CPrivacyEraseMgr::slotScanEnd(int nType)
{
    if (nType != FIRST_SCAN_PRIVACY || m_enPageOperateStatus != kPageScanning || !m_pDataFactory) {
        return;  // another module's scan, or no scan of ours
    }
    const int result = CCallBackMgr::GetInstance()->GetLastScanResult(FIRST_SCAN_PRIVACY);
    m_enPageOperateStatus = kPagePreview;
    emit signalIsDisableButton(false);
    // A browser may have started while the scan ran.
    m_skippedBrowsers = ChromeBrowsersOf(m_skippedBrowsers, RunningChromeBrowsers());
    AddUnfinishedKinds();
    m_pDataFactory->NameBrowserRows();
    CreateScanResult();
    m_pDataFactory->SortByNumber();
    if (m_pScanResult != nullptr) {
        m_pScanResult->SetItemData(m_pDataFactory->GetItemData());
    }
    if (m_pPrivacyEraseView != nullptr) {
        // The home page names macOS's kinds of data only where they were found.
        QList<int> found;
        const CItemData* root = m_pDataFactory->GetItemData();
        for (int i = 0; i < root->DataCount(); ++i) {
            const int type = root->At(i)->GetIdentify().toInt();
            if (root->At(i)->DataCount() > 0 && CDataFactory::HoldsMacOSDataOnly(type)) {
                found.push_back(type);
            }
        }
        m_pPrivacyEraseView->ShowCardsOfMacOSData(found);
    }
    const int number = m_pDataFactory->GetNumber();
    const QString orange = QString::fromLatin1(kOrangeNumber).arg(number);
    QString sentence;
    QString note = m_skippedBrowsers.isEmpty() ? QString() : SkippedNote(m_skippedBrowsers);
    // Quit at this scan's prompt, or at the erase's before this follow-up.
    const QList<int> justQuit = m_quitBrowsers;
    m_quitBrowsers.clear();
    if (m_bFollowUpScan) {
        // After an erase: what it took, what can still be erased (all of it
        // unticked), and what quitting the browsers brought to light.
        sentence = ErasedSentence(m_nFollowUpErased, number);
        if (m_skippedBrowsers.isEmpty()) {
            note = FoundAfterQuitNote(justQuit);
        }
        const QString settingsKept = SettingsKeptNote();
        if (!settingsKept.isEmpty()) {
            note = note.isEmpty() ? settingsKept : settingsKept + QStringLiteral(" ") + note;
        }
        m_bFollowUpScan = false;
    } else {
        if (CommonTools::GetCurLanguage().contains(QStringLiteral("Chinese"))) {
            sentence = tr("xx items scanned.").replace(QStringLiteral("xx"), orange);
        } else {
            // The blank after the figure stays in every language; between
            // the words only where the language writes one ("9 件をスキャンしました。").
            sentence = orange + QStringLiteral(" ") + (number == 1 ? tr("item") : tr("items")) +
                       CommonTools::GetCurLanguageBlankSpace() +
                       (number == 1 ? tr("scanned.", "one item") : tr("scanned."));
        }
        // The browsers quit at the scan's prompt: what they held was read.
        if (!justQuit.isEmpty() && m_skippedBrowsers.isEmpty()) {
            note = FoundAfterQuitNote(justQuit);
        }
    }
    // A browser that started during the scan, or was just quit, is named by
    // the notes above: its lock is no longer one left behind.
    QList<int> passedOver;
    for (int browser : m_staleLockBrowsers) {
        if (!m_skippedBrowsers.contains(browser) && !justQuit.contains(browser)) {
            passedOver << browser;
        }
    }
    if (!passedOver.isEmpty()) {
        note += (note.isEmpty() ? QString() : QStringLiteral(" ")) + StaleLockNote(passedOver);
    }
    if (m_pScanResult != nullptr) {
        m_pScanResult->SetLabelCleanResult(sentence);
        m_pScanResult->SetLabelCleanNote(note);
    }
    emit signalCloseMessageBox();
    if (m_pPrivacyEraseView != nullptr) {
        m_pPrivacyEraseView->ShowScanResult();
    }
    if (result != 0) {
        if (number == 0) {
            // Nothing arrived from a scan that failed: that is no clean Mac.
            slotShowHomeView();
        }
        ReportScanFailure(result);  // over what did arrive
    }
}

void CPrivacyEraseMgr::AddUnfinishedKinds()
{
    if (!m_pUnfinished || !m_pDataFactory) {
        return;
    }
    for (const QString& kind : m_pUnfinished->Kinds()) {
        if (m_seenKinds.contains(kind)) {
            continue;
        }
        // The scan found nothing left of it (a count of 0 is not reported),
        // yet the file may still hold what the erase took.
        if (ST_ItemInfo* item = m_pUnfinished->MakeItem(kind)) {
            m_pDataFactory->Push_Back4Privacy(item);  // the tree owns it now
        }
    }
}

// --- erasing -------------------------------------------------------------------------

void CPrivacyEraseMgr::slotCleanStart()
{
    if (m_pScanResult == nullptr) {
        CommonTools::PrintLogInfo(QStringLiteral("CPrivacyEraseMgr data is not normal."));
        return;
    }
    if (m_pCleanRun->IsRunning() || m_enPageOperateStatus == kPageScanning) {
        return;  // one operation at a time
    }
    if (CBrevoxMgr::GetInstance() == nullptr) {
        OSTREL_LOG_ERROR("erase refused: the program has no engine bridge");
        return;
    }
    CItemData* root = Root();
    if (root != nullptr) {
        root->ResetCleanCache();
    }
    m_settingsKeptRows.clear();
    JudgeAppIsRunning();
    emit signalIsDisableButton(true);
    m_enPageOperateStatus = kPageCleaning;
    m_pScanResult->SetHeaderPage(HEADER_PAGE_CLEANING);
    // A category whose remaining entries all failed has nothing to erase.
    QList<CItemData*> categories;
    for (int i = 0; root != nullptr && i < root->DataCount(); ++i) {
        CItemData* category = root->At(i);
        if (IsSelected(category) && category->HasItemsLeft()) {
            categories.append(category);
        }
    }
    m_pCleanRun->Start(categories);
}

void CPrivacyEraseMgr::FinishCleanRun()
{
    OSTREL_LOG_DEBUG("clean finish");
    emit signalIsDisableButton(false);
    if (m_bReturnHomePending) {
        // The pass the results were waiting for has ended: now they may go.
        const bool showPage = m_bShowHomeWhenDone;
        m_bReturnHomePending = false;
        m_bShowHomeWhenDone = false;
        ReturnHome(showPage);
        return;
    }
    CItemData* root = Root();
    if (root == nullptr || m_pScanResult == nullptr) {
        CommonTools::PrintLogInfo(QStringLiteral("clean data is not normal."));
        m_enPageOperateStatus = kPageCleanFinished;
        return;
    }
    const int remaining = root->GetItems();
    const int failed = root->GetFailedCount();
    const int cleaned = root->GetCleanedCount();
    m_pScanResult->UpdataCleanEnd();
    const int failedBefore = m_nLastFailedNum;
    m_nLastFailedNum = failed;
    const int failedNow = failed - failedBefore;

    const QList<int> running = RunningChromeBrowsers();
    QList<int> quit;
    for (int browser : m_skippedBrowsers) {
        if (!running.contains(browser)) {
            quit << browser;
        }
    }
    if (!quit.isEmpty() && !m_pCleanRun->WasStopped()) {
        // A browser that ran at the scan was quit (at the erase prompt):
        // what it held open can be read now. It is scanned and shown, not
        // erased.
        StartFollowUpScan(cleaned, quit);
        return;
    }
    const QString blank = CommonTools::GetCurLanguageBlankSpace();
    const QString erased = QString::fromLatin1(kOrangeNumberBlank).arg(cleaned) + ItemWord(cleaned) + blank;
    // The page's main sentence says what failed, not only what was erased.
    QString condition = erased + (cleaned == 1 ? tr("has been erased.") : tr("have been erased."));
    if (failedNow > 0) {
        condition += QStringLiteral("<br/>") + QString::fromLatin1(kOrangeNumberBlank).arg(failedNow) +
                     ItemWord(failedNow) + blank +
                     (failedNow == 1 ? tr("could not be erased.", "one item") : tr("could not be erased."));
    }
    m_pScanResult->SetLabelCleanedCondition(condition);
    if (failedNow == 0) {
        m_pScanResult->SetLabelCleanResult(ErasedSentence(cleaned, remaining));
    } else {
        m_pScanResult->SetLabelCleanResult(erased + blank +
                                           (cleaned == 1 ? tr("erased, and", "one item") : tr("erased, and")) +
                                           QStringLiteral(" ") +
                                           QString::fromLatin1(kOrangeNumberBlank).arg(failedNow) +
                                           ItemWord(failedNow) + blank +
                                           (failedNow == 1 ? tr("failed.", "one item") : tr("failed.")));
    }
    // A browser still runs: what it held in use was neither read nor
    // erased (the scan ran while it did), or was read but not erased (it
    // started after the scan). The note names the browsers that held it.
    QList<int> holding = m_skippedBrowsers;
    QString note;
    if (!holding.isEmpty()) {
        note = SkippedNote(holding);
    } else {
        for (int browser : running) {
            if (!HeldKindsLeft(browser).isEmpty()) {
                holding << browser;
            }
        }
        note = holding.isEmpty() ? QString() : NotErasedNote(holding);
    }
    if (!note.isEmpty()) {
        note += QStringLiteral(" ") + NameBrowsers(holding, tr("Quit %1 and scan again to erase them."),
                                                   tr("Quit %1 and %2, then scan again to erase them."));
    }
    const QString settingsKept = SettingsKeptNote();
    if (!settingsKept.isEmpty()) {
        note = note.isEmpty() ? settingsKept : settingsKept + QStringLiteral(" ") + note;
    }
    m_pScanResult->SetLabelCleanNote(note);
    m_pScanResult->SetCleanRemark(note);
    m_enPageOperateStatus = kPageCleanFinished;
    m_pScanResult->SetFinishedMark(failedNow > 0);
    // Nothing left to show: no entry, and no row listed without entries.
    m_pScanResult->ShowCleanSuccess(remaining == 0 && root->GetRowsWithoutEntries() == 0 && failedNow == 0);
    m_pScanResult->SetHeaderPage(HEADER_PAGE_RESULT);
}

// The noun after a count, and the verbs after it, are singular for exactly
// one (0 items, 1 item, 2 items); where English has the same words for one,
// the translators get them apart as "one item".
QString CPrivacyEraseMgr::ItemWord(int n) const
{
    return n == 1 ? tr("item") : tr("items");
}

QString CPrivacyEraseMgr::ErasedSentence(int erased, int remaining) const
{
    // A blank after the comma, as after "erased, and": without it the count
    // stuck to the comma ("erased,5 items").
    const QString blank = CommonTools::GetCurLanguageBlankSpace();
    return QString::fromLatin1(kOrangeNumberBlank).arg(erased) + ItemWord(erased) + blank + blank +
           (erased == 1 ? tr("erased,", "one item") : tr("erased,")) + blank +
           QString::fromLatin1(kOrangeNumber).arg(remaining) + blank + ItemWord(remaining) + blank +
           (remaining == 1 ? tr("can still be erased.", "one item") : tr("can still be erased."));
}

void CPrivacyEraseMgr::slotCleanStop()
{
    m_pCleanRun->Stop();
}

void CPrivacyEraseMgr::slotCleanedWithSettingsKept(CItemData* row)
{
    if (row != nullptr && m_pCleanRun->IsRunning()) {
        m_settingsKeptRows << row->GetDisplayName();
    }
}

QString CPrivacyEraseMgr::SettingsKeptNote() const
{
    if (m_settingsKeptRows.isEmpty()) {
        return QString();
    }
    return tr("%1: erased, but the browser's own settings still score the sites visited: they could not be "
              "rewritten.")
        .arg(m_settingsKeptRows.join(tr(", ")));
}

// --- going home ------------------------------------------------------------------------

void CPrivacyEraseMgr::slotShowHomeView()
{
    ReturnHome(true);
}

void CPrivacyEraseMgr::CleanResource()
{
    ReturnHome(false);
}

void CPrivacyEraseMgr::ReturnHome(bool showPage)
{
    if (m_pCleanRun->IsRunning()) {
        // The worker's results still name nodes of this tree: the tree goes
        // once the pass has ended (FinishCleanRun), and the pass ends soon.
        OSTREL_LOG_WARN("return home while an erase runs: stopping it first");
        m_bReturnHomePending = true;
        m_bShowHomeWhenDone = m_bShowHomeWhenDone || showPage;
        slotCleanStop();
        return;
    }
    if (m_enPageOperateStatus == kPageScanning) {
        // The scan's records and end find no scan of ours from here on.
        if (CBrevoxMgr* bridge = CBrevoxMgr::GetInstance()) {
            bridge->StopScan();
        }
        emit signalIsDisableButton(false);
    }
    m_skippedBrowsers.clear();
    m_quitBrowsers.clear();
    m_bFollowUpScan = false;
    m_enPageOperateStatus = kPageHome;
    m_pDataFactory.reset();
    if (m_pScanResult != nullptr) {
        // It may be inside one of its own slots; it tolerates the tree going
        // first.
        m_pScanResult->deleteLater();
        m_pScanResult = nullptr;
    }
    m_pCloseProcessTip.reset();
    if (showPage && m_pPrivacyEraseView != nullptr) {
        m_pPrivacyEraseView->ShowHomeView();
        if (m_pStackedWidget != nullptr) {
            m_pStackedWidget->setCurrentWidget(m_pPrivacyEraseView);
        }
    }
}
