#pragma once

#include "CFileModuleMgr.h"

#include <QString>

class CDuplicateFileView;
class QStackedWidget;

// The controller of "Delete Duplicate Files": owns the module page
// (CDuplicateFileView), runs a duplicate scan of the chosen folder through the
// engine bridge, files the groups it reports into an item tree, shows the
// tree on the file result page (type 5), deletes the ticked files in one pass
// of the clean worker and writes the sentences after the scan and the pass.
//
// A singleton made by the main window (GetInstance) and never deleted.
// Interface thread only; the engine's reports arrive as queued signals.
class CDuplicateFileMgr : public CFileModuleMgr
{
    Q_OBJECT
public:
    // The controller, made on the first call with the main window's page
    // stack; later calls ignore the argument.
    static CDuplicateFileMgr* GetInstance(QStackedWidget* stack);

    // Makes the page once, brings it to the front and refreshes the tip of a
    // folder the scan cannot read.
    void ShowWidget();

    // The module page; null before the first ShowWidget.
    CDuplicateFileView* View() const { return m_pDuplicateFileView; }

public slots:
    void slotScanStart(QString folder);
    void slotScanStop();
    void slotAddScanData(ST_ItemInfo* item);

protected:
    Words SentenceWords() const override;
    CFileModuleView* ModuleView() const override;
    bool SortsEveryLevel() const override;
    QString NoResultPageLogLine() const override;
    // The folder chosen for the scan.
    std::vector<std::string> ReadFolders() const override;
    // Every file but one of each group: the one that stays is the group's
    // original while it is listed, else its first listed file. Files that
    // can no longer be selected (failed) take no part; each file counts what
    // deleting it frees (0 for a file with other hard links).
    qint64 DeletableSize() const override;

private:
    explicit CDuplicateFileMgr(QStackedWidget* stack);
    template <class C, class... A>
    friend C* ControllerInstance(C*& instance, A&&... args);

    CDuplicateFileView* m_pDuplicateFileView = nullptr;  // child of the page stack
    static CDuplicateFileMgr* m_pDuplicateFileMgr;
};
