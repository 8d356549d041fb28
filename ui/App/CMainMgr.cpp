#include "CMainMgr.h"

#include "CCommonModuleMgr.h"
#include "CSkin.h"
#include "CommonTools.h"
#include "ProductInfo.h"
#include "ZxCompositing.h"
#include "log/LogHandler.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace {

// Qt's own messages and any qDebug left in the interface: debug and
// information lines go to the log file only; warnings and worse go to the
// log and, as Qt writes them, to the terminal.
QtMessageHandler g_qtDefaultHandler = nullptr;

void QtMessagesToLog(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QByteArray text = message.toUtf8();
    switch (type) {
    case QtDebugMsg:
        OSTREL_LOG_DEBUG("%s", text.constData());
        return;
    case QtInfoMsg:
        OSTREL_LOG_INFO("%s", text.constData());
        return;
    case QtWarningMsg:
        OSTREL_LOG_WARN("%s", text.constData());
        break;
    case QtCriticalMsg:
    case QtFatalMsg:
        OSTREL_LOG_ERROR("%s", text.constData());
        break;
    }
    if (g_qtDefaultHandler != nullptr) {
        g_qtDefaultHandler(type, context, message);
    }
}

}  // namespace

CMainMgr::CMainMgr()
    : QObject(nullptr)
{
    InitCSkin();
    InitLogFile();
    InitCommondule();
}

CMainMgr::~CMainMgr()
{
    delete m_pCommonModuleMgr;
}

void CMainMgr::InitCSkin()
{
    gSkin.SetFontName(QStringLiteral("Lucida Grande"));
    gSkin.SetImagePath(QStringLiteral(":/%1/skin/").arg(QLatin1String(ProductInfo::kProductName)));
    gSkin.SetTempFilePath(QCoreApplication::applicationDirPath() + QStringLiteral("/temp/"));
    CommonTools::UpdataIsHDScreenSet();
    ZxUseOpaqueToolTipsWithoutCompositor();
}

void CMainMgr::InitLogFile()
{
    InitLog(kLogFileName);
    // Once per process: a second CMainMgr (tests) keeps the first handler.
    static const bool routed = [] {
        g_qtDefaultHandler = qInstallMessageHandler(QtMessagesToLog);
        return true;
    }();
    (void)routed;
}

void CMainMgr::InitCommondule()
{
    if (m_pCommonModuleMgr == nullptr) {
        m_pCommonModuleMgr = new CCommonModuleMgr();
    }
}
