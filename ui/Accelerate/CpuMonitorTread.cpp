#include "CpuMonitorTread.h"

#include "CommonTools.h"

#include <QCoreApplication>

#include <chrono>
#include <exception>

CpuMonitorTread::CpuMonitorTread(CAccelarateManager* manager, int intervalMs)
    : QThread(nullptr),
      m_pManager(manager != nullptr ? manager : CAccelarateManager::GetInstance()),
      m_nIntervalMs(intervalMs)
{
    qRegisterMetaType<CpuProcessInfoList>("CpuProcessInfoList");
    // The thread must be gone before the program's objects are: quitting the
    // event loop stops and joins it.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        connect(app, &QCoreApplication::aboutToQuit, this, &CpuMonitorTread::Shutdown, Qt::DirectConnection);
    }
}

CpuMonitorTread::~CpuMonitorTread()
{
    Shutdown();
}

void CpuMonitorTread::closeThread()
{
    std::lock_guard<std::mutex> lock(m_waitLock);
    m_bStop = true;
    m_wake.notify_all();
}

void CpuMonitorTread::Shutdown()
{
    {
        std::lock_guard<std::mutex> lock(m_waitLock);
        m_bQuit = true;
        m_wake.notify_all();
    }
    wait();
    std::lock_guard<std::mutex> joined(m_runLock);
}

void CpuMonitorTread::run()
{
    std::lock_guard<std::mutex> running(m_runLock);
    m_bStop = false;
    while (!m_bQuit) {
        try {
            // The process-wide page in front: sampling costs a pass over
            // every process, so it runs only while the speed-up page shows.
            if (CommonTools::GetCurWorkModel() == FIRST_SCAN_SPEEDUP) {
                m_vecCpuInfo.clear();
                m_vecRamInfo.clear();
                m_pManager->getHighCpuRateApp(&m_vecCpuInfo, &m_vecRamInfo);
                emit signalCpuMonitorDataChanged(m_vecCpuInfo);
                emit signalRamMonitorDataChanged(m_vecRamInfo);
            }
        } catch (const std::exception& e) {
            // Out of memory while copying a list: this pass is lost, the next comes.
            CommonTools::PrintLogInfo(QStringLiteral("CPU monitor pass failed: ") + QString::fromUtf8(e.what()));
        }
        ++m_nPasses;
        std::unique_lock<std::mutex> lock(m_waitLock);
        if (m_wake.wait_for(lock, std::chrono::milliseconds(m_nIntervalMs), [this] { return m_bStop || m_bQuit; })) {
            break;
        }
    }
}
