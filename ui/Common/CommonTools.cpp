#include "CommonTools.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

bool CommonTools::s_bIsHDScreen = false;

bool CommonTools::IsHDScreenSize(int width, int height, int ratio)
{
    // 64-bit product: a huge virtual desktop times a ratio cannot overflow.
    return static_cast<long long>(std::max(width, height)) * ratio > 2500;
}

void CommonTools::UpdataIsHDScreenSet()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        s_bIsHDScreen = false;
        return;
    }
    // The default screen gives the ratio, cut to an integer as widgets report
    // it; the size is that of the whole virtual desktop.
    const int ratio = static_cast<int>(screen->devicePixelRatio());
    const QSize desktop = screen->virtualSize();
    s_bIsHDScreen = IsHDScreenSize(desktop.width(), desktop.height(), ratio);
}

bool CommonTools::IsHDScreen()
{
    return s_bIsHDScreen;
}
