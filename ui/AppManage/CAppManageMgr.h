#pragma once

#include "AppRecordKeeper.h"
#include "CAppManageView.h"
#include "CAppScanResultView.h"
#include "CScanResult.h"
#include "CleanRun.h"
#include "ItemCleanRequest.h"
#include "PageOperateStatus.h"

#include <BrevoxCore/CleanOutcome.h>
#include <BrevoxCore/ScanRecords.h>

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVector>

class CDataFactory;
class QStackedWidget;

// The "Manage Apps & Extensions" module end to end. It owns the module's
// pages (the home page, the application list and the extension results),
// starts the application scan and the extension scan through the engine
// bridge (CBrevoxMgr), hands uninstalls one application at a time to the
// bridge's clean worker (through Scanvoy when it runs) and passes each result
// to the list, removes the checked extensions category by category through
// its clean run (CCleanRun) and writes the result sentences. It keeps the
// module's page status and tells the main window when its navigation must be
// locked.
//
// Ownership: the application records are kept by m_records, alive while a
// queued or running uninstall refers to them (also after the user has gone
// home); the extension records belong to the tree of m_pDataFactory.
//
// Interface thread only. Items and scan ends arrive queued from the scan
// thread, uninstall results and clean ends from the clean worker, the end of
// an extension removal from its run. One instance for the process
// (GetInstance); a child of the main window's page stack.
class CAppManageMgr : public QObject
{
    Q_OBJECT
public:
    // The controller, made on the first call with `stack` as its page stack;
    // later arguments are ignored.
    static CAppManageMgr* GetInstance(QStackedWidget* stack);

    // Makes the home page on the first call, sets kPageHome and brings the
    // module to the front (the page the user left stays as it was).
    void showWidget();
    void showAppManageView() { showWidget(); }
    int GetPageOperateStatus() const { return m_enPageOperateStatus; }
    void CleanResource() { slotBackHome(); }

    // --- read by tests -------------------------------------------------------
    CAppManageView* GetAppManageView() const { return m_pAppManageView; }
    CAppScanResultView* GetAppScanResultView() const { return m_pAppScanResultView; }
    CScanResult* GetPluginScanResult() const { return m_pPluginScanResult; }
    CDataFactory* GetDataFactory() const { return m_pDataFactory; }
    const QVector<ST_ItemInfo*>& GetAppInfos() const { return m_records.Listed(); }
    bool IsNavigationLocked() const { return m_bNavigationLocked; }

signals:
    void signalIsDisableButton(bool);

public slots:
    void SlotAppManageCallback(ST_ItemInfo* param);
    void SlotPlguinManageCallback(ST_ItemInfo* param);
    void slotUninstallApp(ST_ItemInfo* pItemData);
    // An uninstall's result: done, or why not (CleanOutcome.h).
    void SlotCleanDataResult(ST_ItemInfo* pItemData, const CleanOutcome& outcome);
    // The bridge's answers: those of this controller's uninstalls go to
    // SlotCleanDataResult with their records.
    void SlotItemsCleaned(const ItemCleanAnswers& answers);
    void slotStartScanApp();
    void slotStartScanPlugin();
    void slotScanOver(int nType);
    void slotBackHome();
    void slotCleanStop();
    void slotStartCleanPlugin();
    void SlotCleanDataEnd(int type);

private:
    explicit CAppManageMgr(QStackedWidget* stack);
    template <class C, class... A>
    friend C* ControllerInstance(C*& instance, A&&... args);
    ~CAppManageMgr() override;

    void initMode();
    CAppScanResultView* EnsureAppScanResultView();
    void ShowPluginScanResultView();
    void AddScanItem();
    // The extension removal has ended: the sentence and the page.
    void CleanPluginDataEnd();
    void AppScanFailedToStart();
    // Locks the main window's navigation, or unlocks it (once) when nothing
    // of this module runs any more (scans, uninstalls, uninstalls of a list
    // the user has left, extension removal).
    void LockNavigation();
    void UnlockNavigationWhenIdle();

    QPointer<CAppManageView> m_pAppManageView;          // child of the page stack
    QPointer<CAppScanResultView> m_pAppScanResultView;  // child of the result stack
    QPointer<CScanResult> m_pPluginScanResult;          // child of the result stack
    QPointer<QStackedWidget> m_pStackedWidget;
    CAppRecordKeeper m_records;                         // the application records (m_vecAppInfo)
    QHash<CleanItemKey, ST_ItemInfo*> m_uninstalls;     // uninstalls asked for and not answered yet
    CDataFactory* m_pDataFactory = nullptr;             // owned; the last extension scan's tree
    CCleanRun* m_pPluginRun = nullptr;                  // child: the extension removal
    int m_nLastFailedNum = 0;
    bool m_bAppScanning = false;
    bool m_bUninstalling = false;
    int m_enPageOperateStatus = kPageHome;
    bool m_bPluginScanning = false;
    bool m_bNavigationLocked = false; // what the main window was last told

    static CAppManageMgr* m_pAppManageMgr;
};
