#pragma once

#include "CPrivacyEraseView.h"
#include "CleanRun.h"
#include "PageOperateStatus.h"
#include "UnfinishedErases.h"

#include <BrevoxCore/ScanRecords.h>

#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

class CDataFactory;
class CItemData;
class CScanResult;
class CloseProcessTip;
class QStackedWidget;

// The "Erase Private Data" module end to end: owns its page, asks the user
// to quit the applications whose data it reads or erases (Messages, Safari,
// Google Chrome, Chromium) before a scan and before an erase, runs the privacy scan in
// this process through the engine bridge (CBrevoxMgr), files every record
// into one tree of five categories (Chat Data, Mail Attachments, Photo Junk,
// Online Traces, Usage Traces), shows the tree on a result page whose action
// is "Erase", and hands the selected categories to its clean run (CCleanRun:
// one after another on the clean worker). Remembered Wi-Fi networks belong
// to the system: a run that erases them asks for the task server Scanvoy
// (once, at its first category; the run decides), which forgets them as
// root; every other kind is erased as the user. Privacy categories are
// counted, not sized.
//
// While a browser of Chrome's family (Google Chrome, Chromium) runs, the
// engine neither reads nor erases what it holds in use and writes back (its
// last session, browsing and download history, autofill values, cookies
// and local storage; of its HTML5 storage only the cache folders go): the
// result page says so, naming the browsers that ran, and why. When an erase
// ends with such a browser no longer running (quit at the erase prompt),
// the module scans again and shows what it now finds, nothing ticked, for
// the user to choose; when the browsers still run, the result page names
// them, what was left and why, also when one started only after the scan.
// Nothing the user did not see is erased.
//
// A database's kind whose erase did not finish (CUnfinishedErases: the
// engine records each such erase before it starts, per user) is listed by
// every scan, also without entries, marked for the page's tool tip, until
// an erase of it succeeds; so is a kind whose database the scan found locked or damaged
// (the engine marks its record). Both marks travel in the record's nFlag
// (kPrivacyFlag* bits), which the tree keeps with the leaf.
//
// Tells the main window what it is doing through its page status and
// signalIsDisableButton.
//
// Interface thread only: records and the scan end arrive as queued signals
// from the scan thread, the end of each category from the clean worker. One
// instance for the process (GetInstance), without parent, never destroyed.
class CPrivacyEraseMgr : public QObject
{
    Q_OBJECT
public:
    // The controller, made on the first call with `stack` as the place of its
    // page; later arguments are ignored.
    static CPrivacyEraseMgr* GetInstance(QStackedWidget* stack);
    ~CPrivacyEraseMgr() override;

    // Makes the page on the first call and puts it in front, with the Full
    // Disk Access tip when that access is missing. The status is kept: the
    // module shows whatever it was doing.
    void ShowWidget();
    int GetPageOperateStatus() const { return m_enPageOperateStatus; }
    // Drops the results and goes back to kPageHome without switching pages.
    void CleanResource();
    // The step of ShowWidget that tells, on the home page, which folder of
    // private data the scan cannot read (none: no tip).
    void IsShowAppleSetting();
    // Reads the system version: which bundle path Messages has and whether
    // Messages and Safari are looked for before a scan (10.14 and later).
    // The constructor calls it; tests call it again after changing the
    // version setting.
    void InitData();

    // --- read by tests ------------------------------------------------------
    CPrivacyEraseView* GetView() const { return m_pPrivacyEraseView; }
    CScanResult* GetScanResult() const { return m_pScanResult; }
    CDataFactory* GetDataFactory() const { return m_pDataFactory.get(); }
    bool IsMacOS1014OrLater() const { return m_bIsMacOS1014OrLater; }
    // The bundle path looked for under a type number (1008, 2018, 2019, 2029).
    QString GetAppPath(int type) const;
    // The current or last erase run included a Wi-Fi sub-category: it asked
    // for the task server.
    bool IsNeedRoot() const { return m_pCleanRun->AskedForTaskServer(); }
    bool IsCleanRunning() const { return m_pCleanRun->IsRunning(); }
    // The results shown were scanned while a browser of Chrome's family
    // ran, so some of its data kinds were not read.
    bool IsChromeDataSkipped() const { return !m_skippedBrowsers.isEmpty(); }
    // The database kinds whose last erase did not finish, as recorded when
    // the last scan started (null before the first scan).
    const CUnfinishedErases* GetUnfinishedErases() const { return m_pUnfinished.get(); }

signals:
    void signalIsDisableButton(bool isFlag);
    // The scan ended: an open stop confirmation closes without stopping.
    void signalCloseMessageBox();

public slots:
    void slotShowHomeView();
    void slotScanStart();
    void slotScanStop();
    void slotScanEnd(int nType);
    void slotAddScanData(ST_ItemInfo* param);
    void slotCleanStart();
    void slotCleanStop();
    // A row was erased but for the sites' scores its browser's settings
    // keep (they could not be rewritten): the page says so after the run.
    void slotCleanedWithSettingsKept(CItemData* row);

private:
    explicit CPrivacyEraseMgr(QStackedWidget* stack);
    template <class C, class... A>
    friend C* ControllerInstance(C*& instance, A&&... args);

    void InitConnect();
    void AddScanItem();
    // The prompt before a scan: Chrome and Chromium, and from 10.14 on
    // Messages and Safari, each when it runs.
    void ExitApp();
    // The prompt before an erase, by the selected categories.
    void JudgeAppIsRunning();
    bool IsRunningAppByType(const int& type);
    // The browsers of Chrome's family that run (THIRD_SCAN_CHROME,
    // THIRD_SCAN_CHROMIUM), in the order of their rows.
    QList<int> RunningChromeBrowsers();
    // The browsers of Chrome's family that do not run but left a stale lock
    // on a profile (a crash, a machine switched off), which the scan passes
    // over; in the order of their rows.
    QList<int> StaleLockBrowsers();
    bool IsStopOperate(const QString& text, QString details);
    // The run has ended: the sentences, or the page goes home when that was
    // asked for meanwhile, or a follow-up scan.
    void FinishCleanRun();
    // After an erase that found the browsers quit (quit: those that ran at
    // the scan and no longer do): the results give way to a new scan, whose
    // end shows what it found with the erase's count (erased).
    void StartFollowUpScan(int erased, const QList<int>& quit);
    // A fresh tree, the scanning page and the engine's privacy scan (on
    // failure the page goes home and says so); followUp: the scan after an
    // erase that found a browser quit.
    void RunScan(bool followUp);
    // The notes below take browsers of Chrome's family (one or two, in the
    // order of their rows) and name them.
    // The display names of the kinds, joined as a list.
    QString ChromeKindNames(const QList<int>& kinds) const;
    // "Google Chrome", "Chromium": as the prompt names the browser.
    QString BrowserName(int browser) const;
    // The names, joined for the log.
    QString BrowserNames(const QList<int>& browsers) const;
    // The text for one browser with its name as %1, or for two with theirs
    // as %1 and %2; the text's other arguments are left to fill.
    QString NameBrowsers(const QList<int>& browsers, const QString& one, const QString& two) const;
    // Why the browsers' kinds wait while they run, and that their caches
    // do not.
    QString WhyBrowsersHoldNote(const QList<int>& browsers) const;
    // "Not read while Chromium was running: ..." for the kinds the engine
    // skips, and why.
    QString SkippedNote(const QList<int>& browsers) const;
    // The kinds the browser holds that the erase left failed, in the order
    // of the scan.
    QList<int> HeldKindsLeft(int browser) const;
    // "Not erased while Chromium was running: ..." for the kinds of the
    // browsers that the erase left failed, and why; "" when none.
    QString NotErasedNote(const QList<int>& browsers) const;
    // "Chromium was not running: the lock it left ... was passed over."
    QString StaleLockNote(const QList<int>& browsers) const;
    // The skipped kinds the follow-up scan found of the browsers quit,
    // with their counts.
    QString FoundAfterQuitNote(const QList<int>& browsers) const;
    // "Browsing History (Work): erased, but ..." for the rows erased whose
    // browser's settings kept the sites' scores; "" when none.
    QString SettingsKeptNote() const;
    // "item" below 2, else "items".
    QString ItemWord(int n) const;
    // "N items erased, M items can still be erased."
    QString ErasedSentence(int erased, int remaining) const;
    // The scan could not start or ended with an error: tells the user over
    // what did arrive.
    void ReportScanFailure(int result);
    // Drops the results; with showPage the page goes home and in front.
    void ReturnHome(bool showPage);
    // At scan end: an unfinished kind the scan did not report is listed
    // without entries.
    void AddUnfinishedKinds();
    void CreateScanResult();
    CItemData* Root() const;

    CPrivacyEraseView* m_pPrivacyEraseView = nullptr;   // owned by the content stack
    QStackedWidget* m_pStackedWidget;                   // the main window's content stack
    CScanResult* m_pScanResult = nullptr;               // owned by the page's result host
    std::unique_ptr<CloseProcessTip> m_pCloseProcessTip;  // the last prompt
    std::unique_ptr<CDataFactory> m_pDataFactory;       // the tree of the last scan
    int m_nLastFailedNum = 0;      // the tree's failed count after the previous run
    // The task server answered when the current scan began (a clean of the
    // system's Wi-Fi preferences can go through it).
    bool m_bTaskServerAtScan = false;
    bool m_bIsMacOS1014OrLater = true;
    QTimer m_refreshTimer;         // single shot, 70 ms: the scanning page waits while it runs
    QMap<int, std::string> m_mapAppPath;  // bundle path by type number
    int m_enPageOperateStatus = kPageHome;
    CCleanRun* m_pCleanRun = nullptr;   // child: the erase run
    bool m_bReturnHomePending = false;  // return home once the running pass has ended
    bool m_bShowHomeWhenDone = false;   // ... and show the home page then
    // The browsers of Chrome's family that ran during the scan of the
    // results shown, in the order of their rows.
    QList<int> m_skippedBrowsers;
    QList<int> m_quitBrowsers;          // those quit at the running scan's prompt, or before the follow-up scan
    QList<int> m_staleLockBrowsers;     // those whose stale lock the running scan passed over
    bool m_bFollowUpScan = false;       // the running scan follows an erase
    int m_nFollowUpErased = 0;          // the entries that erase took
    std::unique_ptr<CUnfinishedErases> m_pUnfinished;  // read again at each scan start
    QSet<QString> m_seenKinds;          // the database kinds the running scan reported
    QStringList m_settingsKeptRows;     // the rows the last erase left traces of in their settings

    static CPrivacyEraseMgr* m_pPrivacyEraseMgr;
};
