#pragma once

#include "CFileModuleView.h"

#include <QString>

#include <memory>

namespace Ui {
class LargeFileView;
}

// The page of "Delete Large Files": a home sub-page that says what the
// module does, with a tip when the program may not read the home folder,
// and Scan; a scanning sub-page with an animation, the folder
// being walked, the total size found so far and Cancel; and a host whose
// inner stack receives the result page the controller makes. There is no
// folder choice: the scan covers what the engine's large-file scan covers.
//
// The page holds no scan logic; its controller is CLargeFileMgr. Interface
// thread only.
class CLargeFileView : public CFileModuleView
{
    Q_OBJECT
public:
    explicit CLargeFileView(QWidget* parent);
    ~CLargeFileView() override;

    // The folder being walked (shortened in the middle when too wide) and
    // the total size of the files found so far (bytes).
    void UpdateScanningData(const QString& path, long long size);

signals:
    void signalScanStart();

public slots:
    void slotScan();

private:
    void InitHomeView();
    void InitScaningView();
    void InitConnect();

    std::unique_ptr<Ui::LargeFileView> ui;
};
