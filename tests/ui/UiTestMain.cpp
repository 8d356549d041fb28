// Runs the widget-kit tests with a real QApplication. Without a display the
// offscreen platform is used: one 800 x 600 screen.
#include "CSkin.h"
#include "CommonTools.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>

#include <gtest/gtest.h>

namespace {

// The offscreen platform reports each window operation it cannot perform
// (raise, size hints); those lines say nothing about the kit.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QStringLiteral("This plugin does not support"))) {
        return;
    }
    fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

// Under LeakSanitizer: the offscreen platform plugin never frees its screen
// (the QScreen, its private object and guard pointers); those are Qt's, not
// leaks of the kit. Qt is built without frame pointers, so a report shows
// only the allocating Qt function: each is named here.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n"
           "leak:QPlatformScreen::QPlatformScreen\n"
           "leak:QScreen::QScreen\n"
           "leak:QWindowSystemInterface::handleScreenAdded\n"
           "leak:QtSharedPointer::ExternalRefCountData::getAndRef\n"
           "leak:QObject::QObject\n"
           "leak:libfontconfig.so\n";
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Destructor lines of the kit's widgets are debug chatter here.
    qputenv("QT_LOGGING_RULES", "default.debug=false");
    qInstallMessageHandler(QuietHandler);
    QApplication app(argc, argv);
    // The same skin set-up the shell performs at start-up.
    gSkin.SetFontName(QStringLiteral("Lucida Grande"));
    gSkin.SetImagePath(QStringLiteral(":/Ostrel/skin/"));
    gSkin.SetTempFilePath(QCoreApplication::applicationDirPath() + QStringLiteral("/temp/"));
    CommonTools::UpdataIsHDScreenSet();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
