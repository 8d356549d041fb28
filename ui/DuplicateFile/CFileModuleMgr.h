#pragma once

#include "CDuplicateFileScanResult.h"
#include "CleanRun.h"
#include "ControllerInstance.h"
#include "CFileModuleView.h"
#include "ChildSorter.h"
#include "PageOperateStatus.h"

#include <BrevoxCore/ScanRecords.h>

#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <string>
#include <vector>

class CDataFactory;
class QStackedWidget;

// What the duplicate-file and large-file controllers share: the item tree of
// the last scan, the page status the main window asks for, the result page
// (CDuplicateFileScanResult) and the clean run of one deletion pass over the
// whole tree (CCleanRun), with the sentences shown after a scan and after a
// pass.
//
// A module derives from it, connects the engine's signals to its own slots
// and calls the steps below from them; it supplies its page and its words.
//
// Threads: interface thread only. Records and scan ends come from the
// bridge's scan thread as queued signals, the end of a pass from the run.
class CFileModuleMgr : public QObject
{
    Q_OBJECT
public:
    int GetPageOperateStatus() const { return m_enPageOperateStatus; }
    // Drops the scan results and sets kPageHome, without changing the page
    // shown.
    void CleanResource();

    // The result page of the last scan; null before the first scan end
    // after going home.
    CDuplicateFileScanResult* ResultPage() const { return m_pScanResult; }
    // The tree of the last scan (owned here); null before a scan.
    CDataFactory* DataFactory() const { return m_pDataFactory; }

public slots:
    // The steps every file module takes the same way.
    // A scan's end (of any feature: only this module's type is taken).
    void slotScanEnd(int type);
    // "Delete": the pass starts on the clean worker.
    void slotCleanStart();
    void slotCleanStop();
    void slotShowHomeView();

signals:
    // True when a scan or a deletion starts, false when it ends (the main
    // window locks its other module buttons meanwhile).
    void signalIsDisableButton(bool flag);
    // Closes an open stop confirmation, unanswered.
    void signalCloseMessageBox();

protected:
    // The words of a module's sentences, translated in its own context.
    struct Words {
        QString canBeDeleted;         // "can be deleted."
        QString hasBeenDeletedComma;  // "has been deleted,"
        QString hasBeenDeleted;       // "has been deleted."
        QString failedToBeDeleted;    // "failed to be deleted."
    };

    CFileModuleMgr(QStackedWidget* stack, ENFirstLevelScanType type);
    ~CFileModuleMgr() override;

    virtual Words SentenceWords() const = 0;
    // The module page; null before the first ShowWidget.
    virtual CFileModuleView* ModuleView() const = 0;
    // Whether the scan's end orders every level of the tree by size, or the
    // root's children alone (largest first either way).
    virtual bool SortsEveryLevel() const = 0;
    // The log line of a delete request without a result page.
    virtual QString NoResultPageLogLine() const = 0;
    // The folders the scan reads whose permissions the home page's tip is
    // about.
    virtual std::vector<std::string> ReadFolders() const = 0;
    // The bytes the sentences say "can be deleted": by default every file
    // still listed.
    virtual qint64 DeletableSize() const;
    // That figure as the sentence shows it (at its start, or after "has been
    // deleted,"): by default the size alone.
    virtual QString DeletableFigure(bool startsSentence) const;

    // --- the steps the modules' slots take --------------------------------------
    // The module page (made by the module) in front of the page stack, with
    // the tip naming the first of ReadFolders the scan cannot read.
    void PresentModuleView();
    // A fresh tree, the scanning status and the navigation locked.
    void BeginScan();
    // Asks the bridge for the scan; when it cannot start one (no engine, or
    // a scan still running) no end would ever come: the page goes home, the
    // navigation is unlocked and the user is told.
    void StartEngineScan(const QString& folder);
    // Takes a record the bridge handed over (owned from here): a found file
    // goes into the tree through `push`, anything else is freed. Returns the
    // path the scanning page should show now, or an empty text while the
    // 70 ms throttle holds the label.
    QString TakeRecord(ST_ItemInfo* record, void (CDataFactory::*push)(ST_ItemInfo*));
    // The stop confirmation of a scan: true only for Yes; an open box is
    // closed by signalCloseMessageBox (the scan ended), answering no.
    bool IsStopOperate(const QString& text, QString details);
    // Asks the engine to stop the scan the user stopped (after Yes).
    void StopEngineScan();
    // The scan's end: the result page (made on the first end after going
    // home), the sorted tree, the sentence and the list or the empty view.
    // A scan that failed (a result other than 0, unless the user stopped
    // it) shows no result: the page goes home and the user is told.
    void ShowScanEnd();
    // "Delete": the cleaning status and header, and the pass over the whole
    // tree on the clean run; nothing (a log line) without a result page.
    void StartDeletion();
    // The end of a pass (or of a stopped one): the sentence and the views.
    void EndPass();
    void StopDeletion();
    // Back to the home sub-page: the tree and the result page go.
    void GoHome();

    CDataFactory* m_pDataFactory = nullptr;  // owned
    int m_enPageOperateStatus = kPageHome;
    QStackedWidget* m_pStackedWidget;         // the main window's page stack; not owned
    QPointer<CDuplicateFileScanResult> m_pScanResult;  // in the page's result stack
    CCleanRun* m_pCleanRun = nullptr;                  // child: the deletion pass
    bool m_bScanStopped = false;  // the user stopped the running scan
    // Single-shot, 70 ms: while it runs the scanning page's labels stay.
    QTimer m_scanningTimer;

private:
    void ConnectResultPage(CDuplicateFileScanResult* page);
    void DropResults();
    // The end of a failed scan: a log line, the home page and the message;
    // a folder the scans never search is named with the reason.
    void ReportScanFailure(int result);
    // Why the scan's folder was not searched, for an ENScanFolderRefusal
    // result; empty for any other.
    static QString FolderRefusalText(int result, const QString& folder);
    // The rest of ShowScanEnd, once the tree is in order.
    void ShowSortedScanEnd();

    // Orders the tree at the scan's end; a large one in steps, the scanning
    // page staying in front meanwhile.
    CChildSorter m_sorter;

    const ENFirstLevelScanType m_enType;
    // The root's failed count when the pass started: the pass added
    // failures when it grew.
    int m_nFailedCountAtPassStart = 0;
};

