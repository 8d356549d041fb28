#include "CAppManageMgr.h"
#include "ControllerInstance.h"

#include "CAppScanResultView.h"
#include "CBrevoxMgr.h"
#include "CCallBackMgr.h"
#include "CDataFactory.h"
#include "CleanOutcomeText.h"
#include "CItemData.h"
#include "CScanResult.h"
#include "CommonTools.h"
#include "log/LogHandler.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStackedWidget>
#include <QUuid>

namespace {

// The extension categories, in the order the results list them before the
// scan end sorts them.
const ENSecondLevelScanType kPluginCategories[] = {
    SECOND_SCAN_INTERNET_EXTENSIONS, SECOND_SCAN_QUICKLOOK_EXTENSIONS, SECOND_SCAN_SPOTLIGHT_EXTENSIONS,
    SECOND_SCAN_SAFARI_EXTENSIONS, SECOND_SCAN_DICTIONARY_EXTENSIONS};

bool IsChinese()
{
    return CommonTools::GetCurLanguage().contains(QStringLiteral("Chinese"));
}

// A result page leaves its stack at once (so the next one takes the first
// place) and is deleted once the event loop has finished with it.
void DropPage(QWidget* page)
{
    if (page == nullptr) {
        return;
    }
    if (auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget())) {
        stack->removeWidget(page);
    }
    page->hide();
    page->deleteLater();
}

}  // namespace

CAppManageMgr* CAppManageMgr::m_pAppManageMgr = nullptr;

CAppManageMgr* CAppManageMgr::GetInstance(QStackedWidget* stack)
{
    return ControllerInstance(m_pAppManageMgr, stack);
}

CAppManageMgr::CAppManageMgr(QStackedWidget* stack) : QObject(stack), m_pStackedWidget(stack)
{
    m_pPluginRun = new CCleanRun(FIRST_SCAN_PLUGINS, this);
    connect(m_pPluginRun, &CCleanRun::signalEnded, this, &CAppManageMgr::CleanPluginDataEnd);
    initMode();
}

CAppManageMgr::~CAppManageMgr()
{
    // Only when the page stack goes (the program's end): a later call makes
    // a new controller rather than reaching a freed one.
    if (m_pAppManageMgr == this) {
        m_pAppManageMgr = nullptr;
    }
    delete m_pDataFactory;
}

void CAppManageMgr::initMode()
{
    qRegisterMetaType<ST_ItemInfo*>("ST_ItemInfo*");
    CCallBackMgr* callback = CCallBackMgr::GetInstance();
    connect(callback, &CCallBackMgr::signalAppManagerCallback, this, &CAppManageMgr::SlotAppManageCallback);
    connect(callback, &CCallBackMgr::signalPluginManagerCallback, this, &CAppManageMgr::SlotPlguinManageCallback);
    connect(callback, &CCallBackMgr::signalScanEnd, this, &CAppManageMgr::slotScanOver);
    if (CBrevoxMgr* bridge = CBrevoxMgr::GetInstance()) {
        connect(bridge, &CBrevoxMgr::SignalItemsCleaned, this, &CAppManageMgr::SlotItemsCleaned);
        connect(bridge, &CBrevoxMgr::SignalCleanDataEnd, this, &CAppManageMgr::SlotCleanDataEnd);
    } else {
        OSTREL_LOG_ERROR("the application manager has no engine bridge");
    }
}

void CAppManageMgr::showWidget()
{
    if (!m_pStackedWidget) {
        return;
    }
    if (!m_pAppManageView) {
        m_pAppManageView = new CAppManageView(m_pStackedWidget);
        connect(m_pAppManageView, &CAppManageView::signalStartScanApp, this, &CAppManageMgr::slotStartScanApp);
        connect(m_pAppManageView, &CAppManageView::signalStartScanPlugin, this, &CAppManageMgr::slotStartScanPlugin);
        m_pStackedWidget->addWidget(m_pAppManageView);
    }
    m_enPageOperateStatus = kPageHome;
    m_pStackedWidget->setCurrentWidget(m_pAppManageView);
}

// --- navigation -----------------------------------------------------------------------

void CAppManageMgr::LockNavigation()
{
    m_bNavigationLocked = true;
    emit signalIsDisableButton(true);
}

void CAppManageMgr::UnlockNavigationWhenIdle()
{
    const bool busy = m_bAppScanning || m_bUninstalling || m_bPluginScanning || m_pPluginRun->IsRunning()
        || m_records.PendingLeft() > 0;
    if (busy || !m_bNavigationLocked) {
        return;  // still working, or already told
    }
    m_bNavigationLocked = false;
    emit signalIsDisableButton(false);
}

// --- applications ---------------------------------------------------------------------

CAppScanResultView* CAppManageMgr::EnsureAppScanResultView()
{
    if (!m_pAppScanResultView && m_pAppManageView) {
        QStackedWidget* results = m_pAppManageView->GetParentWidget();
        m_pAppScanResultView = new CAppScanResultView(results);
        connect(m_pAppScanResultView, &CAppScanResultView::signalUninstallApp, this, &CAppManageMgr::slotUninstallApp);
        connect(m_pAppScanResultView, &CAppScanResultView::signalBackHome, this, &CAppManageMgr::slotBackHome);
        results->addWidget(m_pAppScanResultView);
    }
    return m_pAppScanResultView;
}

void CAppManageMgr::slotStartScanApp()
{
    // The apps page is in front with its application list (the main window
    // leaves this page's value to the module); no list or tree reads it.
    CommonTools::SetCurWorkModel(FIRST_SCAN_APPS);
    m_bAppScanning = true;
    m_enPageOperateStatus = kPageScanning;
    LockNavigation();
    CBrevoxMgr* bridge = CBrevoxMgr::GetInstance();
    if (bridge == nullptr || !bridge->StartScan(FIRST_SCAN_APPS, QString())) {
        AppScanFailedToStart();
    }
}

void CAppManageMgr::AppScanFailedToStart()
{
    // No scan end will come: the list shows what there is (nothing) rather
    // than the loading page for ever.
    OSTREL_LOG_ERROR("the application scan could not be started");
    slotScanOver(FIRST_SCAN_APPS);
}

void CAppManageMgr::SlotAppManageCallback(ST_ItemInfo* param)
{
    if (param == nullptr) {
        return;
    }
    if (!m_bAppScanning || param->pData == nullptr) {
        CAppRecordKeeper::Free(param);  // no scan of ours, or nothing to show
        return;
    }
    // The row key: unique even when the scanner reports one application twice.
    param->pData->strId = QUuid::createUuid().toString().toStdString();
    m_records.Adopt(param);
    if (CAppScanResultView* page = EnsureAppScanResultView()) {
        page->AddData(param);
        page->UpdateScanNumbers();
    }
    if (m_pAppManageView) {
        m_pAppManageView->SetCurrentPage(ePageAppScanResult);
    }
}

void CAppManageMgr::slotUninstallApp(ST_ItemInfo* pItemData)
{
    // Only a record of the list in front (a page dropped meanwhile may still
    // deliver its request).
    if (!m_records.MarkQueued(pItemData)) {
        OSTREL_LOG_WARN("uninstall of a record that is not listed ignored");
        return;
    }
    m_bUninstalling = true;
    m_enPageOperateStatus = kPageCleaning;
    LockNavigation();
    if (m_pAppScanResultView) {
        m_pAppScanResultView->SetUninstalling(pItemData);
    }
    CBrevoxMgr* bridge = CBrevoxMgr::GetInstance();
    if (bridge == nullptr) {
        CleanOutcome notDone;
        notDone.why = CLEAN_OUTCOME_NOT_FINISHED;
        SlotCleanDataResult(pItemData, notDone);
        SlotCleanDataEnd(FIRST_SCAN_APPS);
        return;
    }
    // May wait for the task server's answer; the record stays alive until
    // its result whatever happens meanwhile.
    ItemCleanRequest request = ItemCleanRequest::Of(*pItemData);
    m_uninstalls.insert(request.key, pItemData);
    bridge->AddCleanData(std::move(request));
}

void CAppManageMgr::SlotItemsCleaned(const ItemCleanAnswers& answers)
{
    for (const ItemCleanAnswer& answer : answers) {
        ST_ItemInfo* record = m_uninstalls.take(answer.key);
        if (record == nullptr) {
            continue;  // another page's item
        }
        SlotCleanDataResult(record, answer.outcome.value_or(CleanOutcome(CLEAN_OUTCOME_NOT_FINISHED)));
    }
}

void CAppManageMgr::SlotCleanDataResult(ST_ItemInfo* pItemData, const CleanOutcome& outcome)
{
    const bool done = outcome.Succeeded();
    switch (m_records.OnResult(pItemData)) {
    case CAppRecordKeeper::Outcome::kListed:
        if (pItemData->nFirstType == FIRST_SCAN_APPS && m_pAppScanResultView) {
            const QString reason =
                done ? QString() : CleanOutcomeText::Text(outcome.why, outcome.systemError, QString());
            m_pAppScanResultView->UpdateUninstallStatus(pItemData, done, reason);
        }
        break;
    case CAppRecordKeeper::Outcome::kLeft:
        CommonTools::PrintLogInfo(QStringLiteral("[CAppManageMgr] uninstall result after leaving the list: %1")
                                      .arg(done ? QStringLiteral("success") : QStringLiteral("failure")));
        break;
    case CAppRecordKeeper::Outcome::kUnknown:
        break;  // another module's, or a result this controller never asked for
    }
}

// --- extensions -----------------------------------------------------------------------

void CAppManageMgr::slotStartScanPlugin()
{
    // The apps page is in front with its extension list; the extensions'
    // tree knows its page from the result page that shows it.
    CommonTools::SetCurWorkModel(FIRST_SCAN_PLUGINS);
    delete m_pDataFactory;
    m_pDataFactory = new CDataFactory();
    AddScanItem();
    m_nLastFailedNum = 0;
    m_bPluginScanning = true;
    m_enPageOperateStatus = kPageScanning;
    LockNavigation();
    CBrevoxMgr* bridge = CBrevoxMgr::GetInstance();
    if (bridge == nullptr || !bridge->StartScan(FIRST_SCAN_PLUGINS, QString())) {
        OSTREL_LOG_ERROR("the extension scan could not be started");
        slotScanOver(FIRST_SCAN_PLUGINS);
    }
}

void CAppManageMgr::AddScanItem()
{
    for (ENSecondLevelScanType category : kPluginCategories) {
        m_pDataFactory->AddItemInfo(category, true);
    }
}

void CAppManageMgr::SlotPlguinManageCallback(ST_ItemInfo* param)
{
    if (param == nullptr) {
        return;
    }
    // A record of a progress step names a folder, not an extension.
    if (!m_bPluginScanning || m_pDataFactory == nullptr || param->nSecondType == SECOND_SCAN_NONE) {
        CAppRecordKeeper::Free(param);
        return;
    }
    m_pDataFactory->Push_Back4App(param);
}

void CAppManageMgr::slotScanOver(int nType)
{
    if (nType == FIRST_SCAN_PLUGINS) {
        if (!m_bPluginScanning) {
            return;
        }
        m_bPluginScanning = false;
        m_enPageOperateStatus = kPagePreview;
        UnlockNavigationWhenIdle();
        ShowPluginScanResultView();
    } else if (nType == FIRST_SCAN_APPS) {
        if (!m_bAppScanning) {
            return;
        }
        m_bAppScanning = false;
        if (!m_bUninstalling) {
            m_enPageOperateStatus = kPagePreview;
            UnlockNavigationWhenIdle();
        } else {
            m_enPageOperateStatus = kPageCleaning;
        }
        CAppScanResultView* page = EnsureAppScanResultView();
        if (m_pAppManageView) {
            m_pAppManageView->SetCurrentPage(ePageAppScanResult);
        }
        if (page) {
            page->ScanOver();
        }
    }
}

void CAppManageMgr::ShowPluginScanResultView()
{
    if (!m_pAppManageView || m_pDataFactory == nullptr) {
        return;
    }
    if (!m_pPluginScanResult) {
        QStackedWidget* results = m_pAppManageView->GetParentWidget();
        m_pPluginScanResult = new CScanResult(results, FIRST_SCAN_PLUGINS);
        connect(m_pPluginScanResult, &CScanResult::signalReturnHome, this, &CAppManageMgr::slotBackHome);
        connect(m_pPluginScanResult, &CScanResult::signalClean, this, &CAppManageMgr::slotStartCleanPlugin);
        connect(m_pPluginScanResult, &CScanResult::signalCleanStop, this, &CAppManageMgr::slotCleanStop);
        connect(m_pPluginScanResult, &CScanResult::signalCleanHold, m_pPluginRun, &CCleanRun::Hold);
        results->addWidget(m_pPluginScanResult);
    }
    m_pDataFactory->SortByNumber();
    m_pPluginScanResult->SetItemData(m_pDataFactory->GetItemData());

    const int count = m_pDataFactory->GetNumber();
    QString sentence;
    if (IsChinese()) {
        sentence = tr("xx extensions in total.");
        sentence.replace(QStringLiteral("xx"), QString::number(count));
    } else {
        sentence = QString::number(count) + QLatin1Char(' ') + (count == 1 ? tr("extension") : tr("extensions"))
            + CommonTools::GetCurLanguageBlankSpace() + tr("in total.");
    }
    m_pPluginScanResult->SetLabelCleanResult(sentence);
    if (count == 0) {
        // Every kind of extension is one only macOS keeps (no row names one
        // that holds none): the page says that none was found, in place of
        // an empty list, and leads home.
        m_pPluginScanResult->SetLabelCleanedCondition(tr("No extensions found."));
        m_pPluginScanResult->SetCleanRemark(tr("None of the browser or system extensions this page removes is installed on this computer."));
        m_pPluginScanResult->ShowCleanSuccess(true);
    } else {
        m_pPluginScanResult->ShowScanResultView();
    }
    m_pAppManageView->SetCurrentPage(ePagePluginScanResult);
}

void CAppManageMgr::slotStartCleanPlugin()
{
    if (!m_pPluginScanResult || m_pPluginRun->IsRunning()) {
        return;
    }
    LockNavigation();
    m_enPageOperateStatus = kPageCleaning;
    m_pPluginScanResult->SetHeaderPage(HEADER_PAGE_CLEANING);
    // The categories with something checked; the worker removes the checked
    // leaves under each.
    QList<CItemData*> categories;
    CItemData* root = m_pDataFactory ? m_pDataFactory->GetItemData() : nullptr;
    for (int i = 0; root != nullptr && i < root->DataCount(); ++i) {
        CItemData* category = root->At(i);
        if (category != nullptr && category->DataCount() > 0
            && (category->m_nCheckState == Qt::PartiallyChecked || category->m_nCheckState == Qt::Checked)) {
            categories.append(category);
        }
    }
    m_pPluginRun->Start(categories);
}

void CAppManageMgr::CleanPluginDataEnd()
{
    UnlockNavigationWhenIdle();
    CItemData* root = m_pDataFactory ? m_pDataFactory->GetItemData() : nullptr;
    const int failed = root ? root->GetFailedCount() : 0;
    const int removed = root ? root->GetCleanedCount() : 0;
    const int failedNow = failed - m_nLastFailedNum;
    m_nLastFailedNum = failed;

    // What was removed and, in the same sentence, what could not be.
    const QString blank = CommonTools::GetCurLanguageBlankSpace();
    const auto counted = [this, &blank](int n) {
        return QStringLiteral("<font style='color: #F07B0C;'>%1 </font>").arg(n)
            + (n == 1 ? tr("extension") : tr("extensions")) + blank;
    };
    // Noun and verb are singular for exactly one extension (the same English
    // verbs for one, told apart for the translators).
    QString sentence = counted(removed) + (removed == 1 ? tr("removed.", "one item") : tr("removed."));
    if (failedNow > 0) {
        sentence += QLatin1Char(' ') + counted(failedNow) +
                    (failedNow == 1 ? tr("could not be removed.", "one item") : tr("could not be removed."));
    }
    m_enPageOperateStatus = kPagePreview;
    if (m_pPluginScanResult) {
        m_pPluginScanResult->UpdataCleanEnd();
        m_pPluginScanResult->SetLabelCleanResult(sentence);
        m_pPluginScanResult->SetFinishedMark(failedNow > 0);
        m_pPluginScanResult->SetHeaderPage(HEADER_PAGE_RESULT);
    }
}

void CAppManageMgr::slotCleanStop()
{
    m_pPluginRun->Stop();
}

// --- ends and going home ------------------------------------------------------------------

void CAppManageMgr::SlotCleanDataEnd(int type)
{
    if (type != FIRST_SCAN_APPS && type != FIRST_SCAN_PLUGINS) {
        return;  // another module's clean
    }
    // Requests made after this end was sent (an uninstall queued meanwhile,
    // a request that waits for the task server) are answered by a later
    // one; so is all of this module's work. (The extension removal's run
    // follows the same ends itself.)
    CBrevoxMgr* bridge = CBrevoxMgr::GetInstance();
    if (bridge != nullptr && bridge->IsCleaning()) {
        return;
    }
    if (m_bUninstalling && m_records.PendingListed() == 0) {
        m_bUninstalling = false;
        // While the application scan runs, the list is still being filled.
        m_enPageOperateStatus = m_bAppScanning ? kPageScanning : kPagePreview;
    }
    // Also after uninstalls of a list the user has left: the status stays
    // as it is (home), the navigation opens again.
    UnlockNavigationWhenIdle();
}

void CAppManageMgr::slotBackHome()
{
    m_bAppScanning = false;
    m_bUninstalling = false;
    // Records whose uninstall has not reported stay alive until it has.
    m_records.ReleaseListed();
    DropPage(m_pPluginScanResult);
    DropPage(m_pAppScanResultView);
    m_pPluginScanResult = nullptr;
    m_pAppScanResultView = nullptr;
    m_enPageOperateStatus = kPageHome;
    if (m_pAppManageView) {
        m_pAppManageView->SetCurrentPage(ePageMainView);
    }
    UnlockNavigationWhenIdle();  // stays locked while left uninstalls run
}
