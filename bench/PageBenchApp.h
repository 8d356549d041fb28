// Set-up shared by the benches that run the program's pages offscreen.
#pragma once

#include "CSkin.h"
#include "CommonTools.h"

#include <QtGlobal>

namespace pagebench {

// Before the application object: the offscreen platform unless another is
// asked for, and no Qt debug chatter in the figures' output.
inline void QuietOffscreenQt()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("QT_LOGGING_RULES", "*.debug=false");
}

// After it: the program's skin and fonts, and the pages' work model.
inline void ProgramSkin(ENFirstLevelScanType model)
{
    gSkin.SetFontName(QStringLiteral("Lucida Grande"));
    gSkin.SetImagePath(QStringLiteral(":/Ostrel/skin/"));
    CommonTools::UpdataIsHDScreenSet();
    CommonTools::SetCurWorkModel(model);
}

}  // namespace pagebench
