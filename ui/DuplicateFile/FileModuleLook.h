#pragma once

#include "CSkin.h"
#include "CommonTools.h"

#include <QString>

// Small look helpers shared by the duplicate-file and large-file pages.
namespace filemodule {

// The full path of a skin image: the skin's image root and a relative name,
// joined with exactly one "/".
inline QString SkinImage(const QString& relative)
{
    QString root = gSkin.GetImagePath();
    QString name = relative;
    while (name.startsWith(QLatin1Char('/'))) {
        name.remove(0, 1);
    }
    if (!root.isEmpty() && !root.endsWith(QLatin1Char('/'))) {
        root += QLatin1Char('/');
    }
    return root + name;
}

// Whether the interface speaks Chinese (also "ChineseTW"), which changes word
// order, blanks and punctuation.
inline bool IsChinese()
{
    return CommonTools::GetCurLanguage().contains(QStringLiteral("Chinese"));
}

// A size figure of a result sentence: the size text in orange.
inline QString SizeFigure(long long bytes)
{
    return QStringLiteral("<font style='color: #F07B0C;'>%1</font>")
        .arg(CommonTools::TrasnferSizeToQString(bytes), 0, QLatin1Char(' '));
}

}  // namespace filemodule
