// Helpers of the speed-up pages' tests: scripted process records, clicks on
// the kit's buttons and check boxes as a user makes them, and waiting on a
// real event loop.
#pragma once

#include "CAccelarateManager.h"
#include "QtTestWait.h"
#include "UiTestUtil.h"
#include "ZxStyleCheckBox.h"
#include "ZxStyleCheckBoxSubImageWidget.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QStackedWidget>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace pagetest {

// A sampled process; its start time follows from the pid unless given.
inline ST_CpuProcessInfo Rec(int pid, double cpu, int memoryKb = 0, std::string name = {},
                             unsigned long long start = 0)
{
    ST_CpuProcessInfo info;
    info.nPid = pid;
    info.dCpuRate = cpu;
    info.nMemorySize = memoryKb;
    info.strProcessName = name.empty() ? "proc" + std::to_string(pid) : name;
    info.strAppPath = "/usr/bin/" + info.strProcessName;
    info.ullStartTime = start == 0 ? static_cast<unsigned long long>(pid) * 10 : start;
    return info;
}

// Shows the widget and lets the layouts and the list place their rows.
inline void Show(QWidget* widget)
{
    widget->show();
    QCoreApplication::processEvents();
}

inline void Click(QAbstractButton* button)
{
    ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
    uitest::Click(button, button->rect().center());
}

// A click on the box itself (not on its text), as the user makes it.
inline void Click(ZxStyleCheckBox* box)
{
    auto* image = box->findChild<ZxStyleCheckBoxSubImageWidget*>(QStringLiteral("widgetCheckBoxButton"));
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(image->isVisible());
    uitest::Click(image, image->rect().center());
}

template <class T>
T* Child(QObject* parent, const char* name)
{
    T* child = parent->findChild<T*>(QLatin1String(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Runs the event loop until a condition holds (at most testwait::kHangMs
// unless told); whether it held.
using testwait::WaitUntil;

// The monitor the hub starts stops and joins itself when the application
// quits; a test program's application never runs its loop to the end, so a
// program that shows the hub registers this to quit it after the last test.
class QuitApplication : public ::testing::Environment {
public:
    void TearDown() override
    {
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
    }
};

// The sub-page stack the speed-up controllers of one test program share:
// like the hub's, it lives as long as the program.
inline QStackedWidget* SharedStack()
{
    static auto* stack = new QStackedWidget();
    return stack;
}

}  // namespace pagetest
