#pragma once

// The memory sub-page's controller: a singleton that owns nothing
// but its page in the hub's sub-page stack. It merges every memory sample of
// the monitor into the page and stops the processes the user chooses.
// Interface thread only.

#include "CProcessPageMgr.h"
#include "ControllerInstance.h"

class QStackedWidget;

class CRamAccelerateMgr : public CProcessPageMgr
{
    Q_OBJECT

public:
    // The controller, made (with its page, when a stack is given) on the
    // first call; later calls ignore the argument.
    static CRamAccelerateMgr* GetInstance(QStackedWidget* stack);

    // Merges one memory sample of the monitor into the page.
    void UpataRamMonitorData(const CpuProcessInfoList& inforParam) { MergeSample(inforParam); }

protected:
    CProcessListView* CreateView(QWidget* parent) override;

private:
    explicit CRamAccelerateMgr(QStackedWidget* stack);
    template <class C, class... A>
    friend C* ControllerInstance(C*& instance, A&&... args);

    static CRamAccelerateMgr* m_pCRamAccelerateMgr;
};
