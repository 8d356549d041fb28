// Runs the widget-kit tests with a real QApplication. Without a display the
// offscreen platform is used: one 800 x 600 screen.
#include "CSkin.h"
#include "CommonTools.h"
#include "PlistSettings.h"
#include "TestEnv.h"
#include "TestWait.h"
#include "TestLanguage.h"
#include "UiTestUtil.h"

#include <platform/Settings.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

#include <gtest/gtest.h>

namespace uitest {

bool InstallBuildLanguage(const QString& language)
{
    // The key becomes the current language (word separator, Chinese
    // arrangements) and the build's translation <key>.qm is installed. The
    // start-up reads the choice from a per-user file, written here into a
    // home of its own.
    const QString bundle = QString::fromStdString(testenv::BuildBundle());
    QTemporaryDir home;
    platform::SetBundleDir(bundle.toStdString());
    platform::SetHomeDir(home.path().toStdString());
    const QString choice = CommonTools::GetLanguagePlistPath();
    QDir().mkpath(QFileInfo(choice).absolutePath());
    CPlistSettings settings(choice);
    settings.SetString(QStringLiteral("CurrentLanguage"), language);
    settings.Save();
    CommonTools::InitLanguageWith(QString());
    return CommonTools::GetCurLanguage() == language;
}

bool UseBuildLanguage(const QString& language)
{
    const std::string home = platform::HomeDir();
    const std::string bundle = platform::BundleDir();
    const bool taken = InstallBuildLanguage(language);
    platform::SetHomeDir(home);
    platform::SetBundleDir(bundle);
    return taken;
}

}  // namespace uitest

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
// appear in that language, as after the program's language start-up. The
// gallery (tools/gallery.sh) sets it; without it everything stays English.
// The settings read the environment again afterwards, so the tests'
// fixtures are not affected.
void UseTestLanguage()
{
    const QString language = qEnvironmentVariable("OSTREL_TEST_LANGUAGE");
    if (language.isEmpty()) {
        return;
    }
    if (!uitest::InstallBuildLanguage(language)) {
        fprintf(stderr, "OSTREL_TEST_LANGUAGE: %s not taken (the build's Ostrel.app has no catalogue of it)\n",
                qPrintable(language));
    }
    platform::ResetSettings();
}

// A modal window that no test answers would hold the test (and CI) until
// CTest kills the program. A test that expects a box answers it at once; one
// that is still open after the shared deadline fails the running test with
// its texts and is closed, so the test goes on to its end. Interface thread.
class UnansweredModalGuard : public QObject
{
public:
    UnansweredModalGuard()
    {
        m_timer.setInterval(1000);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { Check(); });
        m_timer.start();
    }

private:
    void Check()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != m_seen.data()) {
            m_seen = modal;
            m_since.start();
            return;
        }
        if (!modal || m_since.elapsed() < testwait::kHangMs) {
            return;
        }
        QStringList texts;
        for (const QLabel* label : modal->findChildren<QLabel*>()) {
            if (!label->text().isEmpty()) {
                texts << label->text();
            }
        }
        ADD_FAILURE() << "a modal window stayed open unanswered for " << testwait::kHangMs << " ms: "
                      << qPrintable(modal->metaObject()->className()) << " \""
                      << qPrintable(texts.join(QStringLiteral(" | "))) << "\"";
        m_seen = nullptr;
        if (QDialog* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
    }

    QTimer m_timer;
    QPointer<QWidget> m_seen;
    QElapsedTimer m_since;
};

// What a test left waiting on the test's scope object ends with the test.
class TestScopeEnds : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo&) override { uitest::EndTestScope(); }
};

}  // namespace

// Under LeakSanitizer: the offscreen platform plugin never frees its screen
// (the QScreen, its private object and guard pointers); those are Qt's, not
// leaks of the kit. Qt is built without frame pointers, so a report shows
// only the allocating Qt function: each is named here. The C library's
// newlocale, asked for a locale the machine does not have (the outcome
// texts try the interface language's), leaves the split search path
// behind (__argz_add_sep): the C library's, too.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n"
           "leak:QPlatformScreen::QPlatformScreen\n"
           "leak:QScreen::QScreen\n"
           "leak:QWindowSystemInterface::handleScreenAdded\n"
           "leak:QtSharedPointer::ExternalRefCountData::getAndRef\n"
           "leak:QObject::QObject\n"
           "leak:libfontconfig.so\n"
           "leak:__argz_add_sep\n";
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Destructor lines of the kit's widgets are debug chatter here.
    qputenv("QT_LOGGING_RULES", "default.debug=false");
    qInstallMessageHandler(QuietHandler);
    testenv::OnlyOwnProcessesRun();
    QApplication app(argc, argv);
    // The same skin set-up the shell performs at start-up.
    gSkin.SetFontName(QStringLiteral("Lucida Grande"));
    gSkin.SetImagePath(QStringLiteral(":/Ostrel/skin/"));
    gSkin.SetTempFilePath(QCoreApplication::applicationDirPath() + QStringLiteral("/temp/"));
    CommonTools::UpdataIsHDScreenSet();
    UseTestLanguage();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestScopeEnds);
    UnansweredModalGuard guard;
    return RUN_ALL_TESTS();
}
