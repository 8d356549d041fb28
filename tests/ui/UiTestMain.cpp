// Runs the widget-kit tests with a real QApplication. Without a display the
// offscreen platform is used: one 800 x 600 screen.
#include "CSkin.h"
#include "CommonTools.h"
#include "PlistSettings.h"
#include "UiTestUtil.h"

#include <platform/Settings.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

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

// OSTREL_TEST_LANGUAGE=<language key> ("German", "Chinese", ...): the pages
// appear in that language, as after the program's language start-up: the
// key becomes the current language (word separator, Chinese arrangements)
// and the build's translation <key>.qm is installed. The gallery
// (tools/gallery.sh) sets it; without it everything stays English. The
// start-up reads the choice from a per-user file, written here into a home
// of its own; the settings read the environment again afterwards, so the
// tests' fixtures are not affected.
void UseTestLanguage()
{
    const QString language = qEnvironmentVariable("OSTREL_TEST_LANGUAGE");
    if (language.isEmpty()) {
        return;
    }
    const QString bundle = qEnvironmentVariable("BREVOX_BUNDLE_BUILD_DIR");
    if (bundle.isEmpty()) {
        fprintf(stderr, "OSTREL_TEST_LANGUAGE needs BREVOX_BUNDLE_BUILD_DIR (the build's Ostrel.app)\n");
        return;
    }
    QTemporaryDir home;
    platform::SetBundleDir(bundle.toStdString());
    platform::SetHomeDir(home.path().toStdString());
    const QString choice = CommonTools::GetLanguagePlistPath();
    QDir().mkpath(QFileInfo(choice).absolutePath());
    CPlistSettings settings(choice);
    settings.SetString(QStringLiteral("CurrentLanguage"), language);
    settings.Save();
    CommonTools::InitLanguageWith(QString());
    platform::ResetSettings();
    if (CommonTools::GetCurLanguage() != language) {
        fprintf(stderr, "OSTREL_TEST_LANGUAGE: %s not taken\n", qPrintable(language));
    }
}

// What a test left waiting on the test's scope object ends with the test.
class TestScopeEnds : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo&) override { uitest::EndTestScope(); }
};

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
    UseTestLanguage();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestScopeEnds);
    return RUN_ALL_TESTS();
}
