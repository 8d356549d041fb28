#include "CMainMgr.h"

#include "CCommonModuleMgr.h"
#include "CSkin.h"
#include "CommonTools.h"
#include "ProductInfo.h"
#include "ZxCompositing.h"
#include "log/LogHandler.h"

#include <QCoreApplication>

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
}

void CMainMgr::InitCommondule()
{
    if (m_pCommonModuleMgr == nullptr) {
        m_pCommonModuleMgr = new CCommonModuleMgr();
    }
}
