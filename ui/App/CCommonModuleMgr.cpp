#include "CCommonModuleMgr.h"

#include "AutoUpdate.h"
#include "CMenuView.h"
#include "CommonTools.h"
#include "DesktopServices.h"
#include "LanguageSelectView.h"
#include "LockSingtonRun.h"
#include "MainView.h"
#include "ProductInfo.h"
#include "ZxAbout.h"
#include "libAutoUpdate.h"
#include "log/LogHandler.h"

#include <QApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

CCommonModuleMgr::RestartLauncher& Launcher()
{
    static CCommonModuleMgr::RestartLauncher launcher;
    return launcher;
}

bool StartDetached(const QString& program)
{
    return QProcess::startDetached(program, QStringList());
}

}  // namespace

void CCommonModuleMgr::SetRestartLauncher(RestartLauncher launcher)
{
    Launcher() = std::move(launcher);
}

CCommonModuleMgr::CCommonModuleMgr()
    : QObject(nullptr)
{
    CommonTools::InitLanguage();
    // "Reveal" asks the desktop's file manager before opening the folder.
    ShellDesktop::InstallDesktopServices();
    InitMainView();
    CommonTools::CreateFaultpost();
    CommonTools::LinkWebWelcome();
    InitCheckUpdate();
    CommonTools::SetUserName();
}

CCommonModuleMgr::~CCommonModuleMgr()
{
    // After a restart the helpers have been ended already, and the ones
    // running now are the new copy's: ending them by name would end those.
    if (!m_bRestarted) {
        CloseFaultpost();
        CommonTools::KillProcess(QString::fromLatin1(ProductInfo::kFeedbackName));
    }
    // The windows live until the process ends; this object goes last.
    delete m_pMainWindow;
    delete m_pMenuView;
}

QPoint CCommonModuleMgr::PlaceInAvailableArea(const QRect& available, const QSize& window)
{
    // Along an axis where the window is larger than the area, the area's
    // start: the title row (with the close button at its left) and the menu
    // bar stay on the screen, and what does not fit goes off at the right
    // and the bottom.
    const int x = available.x() + std::max(0, (available.width() - window.width()) / 2);
    const int y = available.y() + std::max(0, (available.height() - window.height()) / 2);
    return {x, y};
}

void CCommonModuleMgr::InitMainView()
{
    if (m_pMainWindow == nullptr) {
        m_pMainWindow = new MainView(nullptr);
        connect(m_pMainWindow, &MainView::signalQuitting, this, &CCommonModuleMgr::slotMainWindowQuitting);
        InitMenu();
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            m_pMainWindow->move(PlaceInAvailableArea(screen->availableGeometry(), m_pMainWindow->frameGeometry().size()));
        }
    }
    m_pMainWindow->show();
    CommonTools::PrintLogInfo(QStringLiteral("main window shown: %1 x %2 at (%3, %4), page %5 in front")
                                  .arg(m_pMainWindow->width())
                                  .arg(m_pMainWindow->height())
                                  .arg(m_pMainWindow->x())
                                  .arg(m_pMainWindow->y())
                                  .arg(m_pMainWindow->CurrentPage()));
}

void CCommonModuleMgr::InitMenu()
{
    if (m_pMainWindow == nullptr || m_pMenuView != nullptr) {
        return;
    }
    m_pMenuView = new CMenuView(m_pMainWindow, nullptr);
    connect(m_pMenuView, &CMenuView::signalShowAboutDlg, this, &CCommonModuleMgr::slotShowAboutDlg);
    connect(m_pMenuView, &CMenuView::signalShowUpdateDlg, this, &CCommonModuleMgr::slotShowUpdateDlg);
    connect(m_pMenuView, &CMenuView::signalShowLanguagePopDlg, this, &CCommonModuleMgr::slotShowLanguagePopDlgView);
}

void CCommonModuleMgr::InitWatchDog()
{
    CommonTools::CreateFaultpost();
}

void CCommonModuleMgr::InitFirstLaunch()
{
    CommonTools::LinkWebWelcome();
}

void CCommonModuleMgr::InitUserName()
{
    CommonTools::SetUserName();
}

void CCommonModuleMgr::InitCheckUpdate()
{
    // Without a link file, or without the entry, the check runs.
    int isShow = 1;
    QString address;
    CommonTools::ReadXMLGetUrl(QStringLiteral("CheckNewVersion"), isShow, address);
    if (isShow == 1) {
        QTimer::singleShot(kUpdateCheckDelayMs, this, qOverload<>(&CCommonModuleMgr::slotCheckUpdate));
    }
}

void CCommonModuleMgr::slotCheckUpdate()
{
    if (m_pLibAutoUpdate == nullptr) {
        m_pLibAutoUpdate = new libAutoUpdate(this);
        connect(m_pLibAutoUpdate, &libAutoUpdate::signalGetInfo, this,
                qOverload<int, QString>(&CCommonModuleMgr::slotCheckUpdate));
    }
    m_pLibAutoUpdate->getInfo(QString::fromLatin1(kUpdateProductId), UPDATE_INFO_VER);
}

void CCommonModuleMgr::slotCheckUpdate(int type, QString reply)
{
    if (type != UPDATE_INFO_VER || !libAutoUpdate::IsNewerVersion(reply)) {
        return;
    }
    CommonTools::PrintLogInfo(QStringLiteral("a newer version is available: ") + reply.trimmed());
    RunUpdateDialog();
}

void CCommonModuleMgr::slotBringMainWindowToFront()
{
    if (m_pMainWindow == nullptr) {
        return;
    }
    m_pMainWindow->setWindowState((m_pMainWindow->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    m_pMainWindow->show();
    m_pMainWindow->raise();
    m_pMainWindow->activateWindow();
    CommonTools::PrintLogInfo(QStringLiteral("main window brought to the front for a second start"));
}

void CCommonModuleMgr::RunUpdateDialog()
{
    auto* dialog = new AutoUpdate(m_pMainWindow);
    // exec() deletes a dialog that has this attribute once it has closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->exec();
}

void CCommonModuleMgr::slotShowAboutDlg()
{
    ZxAbout about(m_pMainWindow);
    about.exec();
}

void CCommonModuleMgr::slotShowUpdateDlg()
{
    RunUpdateDialog();
}

void CCommonModuleMgr::slotShowLanguagePopDlgView()
{
    LanguageSelectView view(m_pMainWindow);
    // While a module works, the quit question (with its warning) comes
    // before the choice is stored; otherwise the restart follows at once.
    view.SetRestartApproval([this] { return m_pMainWindow == nullptr || m_pMainWindow->AgreeToRestart(); });
    connect(&view, &LanguageSelectView::LanguageChangeCloseService, this, &CCommonModuleMgr::slotLanguageChangeClose);
    view.exec();
}

void CCommonModuleMgr::slotLanguageChangeClose()
{
    m_bRestartRequested = true;
    if (m_pMainWindow == nullptr) {
        slotMainWindowQuitting();
        return;
    }
    // The new copy starts once the window really closes: now, or after a
    // stopped clean has ended. The choice is made: the language window need
    // not wait for that.
    if (auto* view = qobject_cast<QWidget*>(sender())) {
        view->close();
    }
    m_pMainWindow->QuitForRestart();
}

void CCommonModuleMgr::slotMainWindowQuitting()
{
    if (!m_bRestartRequested) {
        return;
    }
    m_bRestartRequested = false;
    // The lock goes first so that the new copy can take it; the helpers go
    // before the new copy starts its own.
    gCheck.unlock();
    CloseFaultpost();
    CommonTools::KillProcess(QString::fromLatin1(ProductInfo::kFeedbackName));
    m_bRestarted = true;
    QApplication::closeAllWindows();
    StartNewCopy();
}

void CCommonModuleMgr::StartNewCopy()
{
    const QString program = QCoreApplication::applicationFilePath();
    const bool started = Launcher() ? Launcher()(program) : StartDetached(program);
    if (!started) {
        OSTREL_LOG_WARN("restart: %s did not start", qUtf8Printable(program));
    }
}

void CCommonModuleMgr::CloseFaultpost()
{
    CommonTools::KillProcess(QString::fromLatin1(ProductInfo::kFaultpostName));
}
