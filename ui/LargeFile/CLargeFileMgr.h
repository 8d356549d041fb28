#pragma once

#include "CFileModuleMgr.h"

#include <QString>

class CLargeFileView;
class QStackedWidget;

// The controller of "Delete Large Files": owns the module page
// (CLargeFileView), runs the engine's large-file scan (files that hold 50 MB
// and more of the disk, wherever the engine looks) through the bridge, files
// the files it reports into a flat item tree, each listed by what deleting
// it frees (CItemData::GetFreedSize), shows the tree on the file result page
// (type 6), deletes the ticked files in one pass of the clean worker and
// writes the sentences after the scan and the pass.
//
// A singleton made by the main window (GetInstance) and never deleted.
// Interface thread only; the engine's reports arrive as queued signals.
class CLargeFileMgr : public CFileModuleMgr
{
    Q_OBJECT
public:
    // The controller, made on the first call with the main window's page
    // stack; later calls ignore the argument.
    static CLargeFileMgr* GetInstance(QStackedWidget* stack);

    // Makes the page once, brings it to the front and refreshes the Full
    // Disk Access tip.
    void ShowWidget();

    // The module page; null before the first ShowWidget.
    CLargeFileView* View() const { return m_pLargeFileView; }

public slots:
    void slotScanStart();
    void slotScanStop();
    void slotAddScanData(ST_ItemInfo* item);

protected:
    Words SentenceWords() const override;
    CFileModuleView* ModuleView() const override;
    bool SortsEveryLevel() const override;
    QString NoResultPageLogLine() const override;
    // The home folder: the user's own files are what the scan is for.
    std::vector<std::string> ReadFolders() const override;
    // "Up to" the size when a file it counts is stored compressed
    // (kFreedAtMostCompressed): deleting it frees less than it counts.
    QString DeletableFigure(bool startsSentence) const override;

private:
    explicit CLargeFileMgr(QStackedWidget* stack);
    template <class C, class... A>
    friend C* ControllerInstance(C*& instance, A&&... args);

    CLargeFileView* m_pLargeFileView = nullptr;  // child of the page stack
    static CLargeFileMgr* m_pLargeFileMgr;
};
