// The close-applications prompt: rows, "Close", "Quit All", "Ignore" and
// Escape, the names it ends, and with real processes: only the
// application's own processes end (not one whose name extends it), and the
// prompt returns once they have exited.
#include "CloseProcessTip.h"
#include "../IconTheme.h"
#include "NamedProcess.h"
#include "TestEnv.h"
#include "ViewFixture.h"
#include "ZxDrawLabel.h"
#include "ZxStyleButton.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include <platform/ProcessTable.h>

#include <unistd.h>

#include <gtest/gtest.h>

using namespace viewtest;

namespace {

using Step = std::function<void(CloseProcessTip&)>;

// Runs the steps one after the other, each from a zero-delay timer, while
// the prompt's own event loop runs.
void RunSteps(CloseProcessTip& tip, std::vector<Step> steps, size_t next = 0)
{
    if (next >= steps.size()) {
        return;
    }
    QTimer::singleShot(0, &tip, [&tip, steps, next] {
        steps[next](tip);
        RunSteps(tip, steps, next + 1);
    });
}

QTableWidget* Table(CloseProcessTip& tip)
{
    return tip.findChild<QTableWidget*>(QStringLiteral("tableWidget_appinfo"));
}

// "Close" on the row showing `name`.
Step CloseRow(const QString& name)
{
    return [name](CloseProcessTip& tip) {
        QTableWidget* table = Table(tip);
        for (int row = 0; row < table->rowCount(); ++row) {
            QWidget* item = table->cellWidget(row, 0);
            if (item && item->findChild<QLabel*>(QStringLiteral("label_name"))->text() == name) {
                item->findChild<ZxStyleButton*>(QStringLiteral("pushButton_close"))->click();
                return;
            }
        }
        ADD_FAILURE() << "no row " << name.toStdString();
    };
}

Step Press(const char* button)
{
    return [button](CloseProcessTip& tip) { tip.findChild<ZxStyleButton*>(QLatin1String(button))->click(); };
}

class CloseProcessTipTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CommonTools::SetProcessKiller([this](const QString& name) { killed.append(name); });
    }
    void TearDown() override { CommonTools::SetProcessKiller(nullptr); }

    testenv::FixtureEnv env;
    QStringList killed;
};

TEST_F(CloseProcessTipTest, CloseQuitsOneApplicationAndTheLastOneClosesThePrompt)
{
    CloseProcessTip tip;
    tip.AddApp(QStringLiteral("/Applications/Safari.app"));
    tip.AddApp(QStringLiteral("/Applications/Google Chrome.app"));
    int rowsAfterFirst = -1;
    bool openAfterFirst = false;
    RunSteps(tip, {[&](CloseProcessTip& t) {
                       EXPECT_EQ(Table(t)->rowCount(), 2);
                       CloseRow(QStringLiteral("Safari"))(t);
                   },
                   [&](CloseProcessTip& t) {
                       rowsAfterFirst = Table(t)->rowCount();
                       openAfterFirst = t.isVisible();
                   },
                   CloseRow(QStringLiteral("Google Chrome"))});
    EXPECT_TRUE(tip.ShowDialog());
    EXPECT_EQ(rowsAfterFirst, 1);
    EXPECT_TRUE(openAfterFirst);
    EXPECT_EQ(killed, QStringList({QStringLiteral("Safari"), QStringLiteral("Google Chrome")}));
    EXPECT_TRUE(tip.GetUnCloseList()->isEmpty());
}

TEST_F(CloseProcessTipTest, QuitAllQuitsEveryApplicationAndKeepsTheList)
{
    CloseProcessTip tip;
    for (const char* app : {"/Applications/Messages.app", "/Applications/Safari.app", "/Applications/Mail.app"}) {
        tip.AddApp(QLatin1String(app));
    }
    RunSteps(tip, {Press("pushButton_exitall")});
    EXPECT_TRUE(tip.ShowDialog());
    EXPECT_EQ(killed, QStringList({QStringLiteral("Messages"), QStringLiteral("Safari"), QStringLiteral("Mail")}));
    EXPECT_EQ(tip.GetUnCloseList()->size(), 3);
}

TEST_F(CloseProcessTipTest, IgnoreReturnsFalseEvenAfterARowWasClosed)
{
    CloseProcessTip tip;
    tip.AddApp(QStringLiteral("/Applications/Safari.app"));
    tip.AddApp(QStringLiteral("/Applications/Messages.app"));
    RunSteps(tip, {CloseRow(QStringLiteral("Safari")), Press("pushButton_ignore")});
    EXPECT_FALSE(tip.ShowDialog());
    EXPECT_EQ(killed, QStringList({QStringLiteral("Safari")}));
    EXPECT_EQ(*tip.GetUnCloseList(), QList<QString>({QStringLiteral("/Applications/Messages.app")}));
}

TEST_F(CloseProcessTipTest, ASecondShowListsOnlyWhatWasNotClosed)
{
    CloseProcessTip tip;
    tip.AddApp(QStringLiteral("/Applications/Safari.app"));
    tip.AddApp(QStringLiteral("/Applications/Safari.app"));
    tip.AddApp(QStringLiteral("/Applications/Messages.app"));
    int rows = -1;
    RunSteps(tip, {CloseRow(QStringLiteral("Safari")), [&](CloseProcessTip& t) { rows = Table(t)->rowCount(); },
                   Press("pushButton_ignore")});
    EXPECT_FALSE(tip.ShowDialog());
    EXPECT_EQ(rows, 2);  // the same path twice gave two rows; one went
    int rowsAgain = -1;
    RunSteps(tip, {[&](CloseProcessTip& t) { rowsAgain = Table(t)->rowCount(); }, Press("pushButton_ignore")});
    EXPECT_FALSE(tip.ShowDialog());
    EXPECT_EQ(rowsAgain, 2);
}

TEST_F(CloseProcessTipTest, EmptyListAndEscape)
{
    CloseProcessTip empty;
    int rows = -1;
    RunSteps(empty, {[&](CloseProcessTip& t) { rows = Table(t)->rowCount(); }, Press("pushButton_exitall")});
    EXPECT_TRUE(empty.ShowDialog());
    EXPECT_EQ(rows, 0);

    CloseProcessTip tip;
    tip.AddApp(QStringLiteral("/Applications/Safari.app"));
    RunSteps(tip, {[](CloseProcessTip& t) { QTest::keyClick(&t, Qt::Key_Escape); }});
    EXPECT_TRUE(tip.ShowDialog());
    EXPECT_TRUE(killed.isEmpty());
}

// A browser listed by its macOS bundle, which this desktop does not have,
// shows the icon the desktop shows for its Linux build: the Icon of the
// desktop entry that starts it (Chromium's), else the theme's icon of its
// name (google-chrome); an application the desktop knows no icon for shows
// the skin's application picture. Each row paints an icon.
TEST_F(CloseProcessTipTest, ARowShowsTheDesktopsIconOfTheApplication)
{
    const uitest::ScopedIconTheme theme(QString::fromStdString(env.root() + "/icons"), QStringLiteral("brevox-test"), 48,
                                        {{QStringLiteral("brevox-test-chromium"), uitest::ScopedIconTheme::Square(QColor(0, 119, 196))},
                                         {QStringLiteral("google-chrome"), uitest::ScopedIconTheme::Square(QColor(0, 119, 196))}});
    ASSERT_TRUE(theme.ok());
    testenv::WriteFile(env.home() + "/.local/share/applications/chromium.desktop",
                       "[Desktop Entry]\nType=Application\nName=Chromium\nExec=/usr/bin/chromium %U\n"
                       "Icon=brevox-test-chromium\n");
    const struct {
        const char* bundle;
        const char* icon;  // the theme icon's name; empty: the skin's picture
    } cases[] = {
        {"/Applications/Chromium.app", "brevox-test-chromium"},
        {"/Applications/Google Chrome.app", "google-chrome"},
        {"/Applications/Brevox Unknown.app", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bundle);
        CloseAppItem row;
        row.SetAppInfo(QString::fromUtf8(c.bundle));
        row.show();
        QCoreApplication::processEvents();
        auto* picture = row.findChild<ZxDrawLabel*>(QStringLiteral("label_icon"));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->icon().name().toStdString(), c.icon);
        const QImage shot = uitest::Shot(picture);
        int painted = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QRgb pixel = shot.pixel(x, y);
                painted += qAlpha(pixel) > 128 && pixel != QColor(QStringLiteral("#efefef")).rgb() ? 1 : 0;
            }
        }
        EXPECT_GT(painted, shot.width() * shot.height() / 4) << "the row shows an icon";
    }
}

// The wait for a quit application blocks nothing: the prompt's own event
// loop goes on (the next step runs while the application still runs), the
// prompt takes no answer meanwhile (its buttons are disabled, Escape waits)
// and goes on once the application has exited; one that does not exit ends
// the wait at its deadline (a short one here), the prompt closing all the
// same. The processes are asked to quit by a stand-in that only records
// their names: the test ends them.
TEST_F(CloseProcessTipTest, TheWaitForAQuitApplicationBlocksNothingAndEndsAtItsDeadline)
{
    const std::string app = "Notes" + std::to_string(getpid());
    const QString bundle = QString::fromStdString(env.root() + "/Applications/" + app + ".app");
    for (const bool exits : {true, false}) {
        SCOPED_TRACE(exits ? "the application exits" : "the application does not exit");
        killed.clear();
        testenv::NamedProcess process(bundle.toStdString() + "/Contents/MacOS", app);
        ASSERT_TRUE(process.running());
        ASSERT_TRUE(WaitUntil([&] { return platform::IsExecutableRunning(app); }));
        CloseProcessTip::SetQuitWaitTimeout(exits ? testwait::kHangMs : 100);
        CloseProcessTip tip;
        tip.AddApp(bundle);
        bool openWhileWaiting = false;
        bool ignoreEnabled = true;
        RunSteps(tip, {Press("pushButton_exitall"), [&](CloseProcessTip& t) {
                           openWhileWaiting = t.isVisible();
                           ignoreEnabled = t.findChild<ZxStyleButton*>(QStringLiteral("pushButton_ignore"))->isEnabled();
                           QTest::keyClick(&t, Qt::Key_Escape);
                           if (exits) {
                               process.Stop();
                           }
                       }});
        EXPECT_TRUE(tip.ShowDialog());
        CloseProcessTip::SetQuitWaitTimeout(CloseProcessTip::kDefaultQuitWaitMs);
        EXPECT_TRUE(openWhileWaiting);
        EXPECT_FALSE(ignoreEnabled);
        EXPECT_EQ(killed, QStringList{QString::fromStdString(app)});
        EXPECT_EQ(platform::IsExecutableRunning(app), !exits);
    }
}

// Real processes: the application's executable and a decoy whose name
// begins with the application's name.
TEST(CloseProcessTipProcesses, QuitAllEndsOnlyTheApplicationAndReturnsOnceItHasExited)
{
    testenv::FixtureEnv env;
    const std::string tag = std::to_string(getpid());
    const std::string app = "Notes" + tag;
    const std::string other = "Mail" + tag;
    const std::string bundle = env.root() + "/Applications/" + app + ".app";
    testenv::NamedProcess appProcess(bundle + "/Contents/MacOS", app);
    testenv::NamedProcess otherProcess(env.root() + "/Applications/" + other + ".app/Contents/MacOS", other);
    testenv::NamedProcess decoy(env.root() + "/bin", app + "Helper");
    ASSERT_TRUE(appProcess.running() && otherProcess.running() && decoy.running());
    ASSERT_TRUE(WaitUntil([&] { return platform::IsExecutableRunning(app) && platform::IsExecutableRunning(other); }));
    const viewtest::PatientQuit patient;

    CloseProcessTip tip;
    tip.AddApp(QString::fromStdString(bundle));
    tip.AddApp(QString::fromStdString(env.root() + "/Applications/" + other + ".app"));
    RunSteps(tip, {Press("pushButton_exitall")});
    EXPECT_TRUE(tip.ShowDialog());
    // Both run no more by the time the prompt returns: their executables are
    // released. The kernel may still be finishing their exit, so their
    // reaping is waited for; the decoy runs on.
    EXPECT_FALSE(platform::IsExecutableRunning(app));
    EXPECT_FALSE(platform::IsExecutableRunning(other));
    EXPECT_TRUE(WaitUntil([&] { return appProcess.Ended(); }));
    EXPECT_TRUE(WaitUntil([&] { return otherProcess.Ended(); }));
    EXPECT_FALSE(decoy.Ended());
    EXPECT_TRUE(platform::IsExecutableRunning(app + "Helper"));
}

}  // namespace
