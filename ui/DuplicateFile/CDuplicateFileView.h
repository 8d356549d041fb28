#pragma once

#include "CFileModuleView.h"

#include <QString>

#include <memory>
#include <string>

namespace Ui {
class DuplicateFileView;
}

// The page of "Delete Duplicate Files": a home sub-page where the user picks
// the folder to scan (the Documents folder at first) and presses Scan, with a
// tip when the program may not read that folder; a scanning
// sub-page with an animation, the current path and Cancel; and a host whose
// inner stack receives the result page the controller makes.
//
// The page holds no scan logic: it reports Scan and Cancel as signals and shows what its controller (CDuplicateFileMgr) tells
// it. Interface thread only.
class CDuplicateFileView : public CFileModuleView
{
    Q_OBJECT
public:
    explicit CDuplicateFileView(QWidget* parent);
    ~CDuplicateFileView() override;

    // The path being hashed (UTF-8), shortened in the middle when too wide.
    void UpdateScanningData(const std::string& path);

    // The folder the next scan searches.
    QString ScanPath() const { return m_strScanPath; }
    // Makes `folder` the one the next scan searches, as Browse does once the
    // user picked it, and shows it in its label. Whether the program may
    // read it is for the caller to tell (SetUnreadableFolderTip).
    void ChooseFolder(const QString& folder);

signals:
    void signalScanStart(QString folder);

public slots:
    void slotSelectFile();
    void slotScan();

private:
    void InitModel();
    void InitHomeView();
    void InitScaningView();
    void InitConnect();
    // The scan folder in its label, shortened in the middle (with the whole
    // path as tool tip) when wider than the label.
    void ShowScanFolder();

    std::unique_ptr<Ui::DuplicateFileView> ui;
    QString m_strScanPath;
};
