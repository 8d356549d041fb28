// The real program on a private X server: it starts with the junk page in
// front, writes its log and username.plist, refuses a second copy, quits
// cleanly on SIGTERM, brings its window to the front for a second start, and a copy killed outright does not block the next.
#include "OtherUser.h"
#include "ProgramFixture.h"
#include "TestEnv.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <csignal>
#include <functional>
#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

using programtest::WaitFor;

// The program copied into the fixture bundle, so that everything it finds
// beside itself (language files, Log, username.plist) is the fixture's.
class ProgramRun
{
public:
    explicit ProgramRun(const testenv::FixtureEnv& env)
        : m_env(env)
        , m_program(QString::fromStdString(env.exeDir() + "/Ostrel"))
    {
        const QString built = QString::fromStdString(testenv::BuildBundle()) + QStringLiteral("/Contents/MacOS/Ostrel");
        testenv::MakeDirs(env.exeDir());
        if (!QFileInfo::exists(m_program)) {
            QFile::copy(built, m_program);
        }
        // The log set-up the bundle carries beside the program.
        const QString config = QString::fromStdString(env.exeDir() + "/log_config.ini");
        if (!QFileInfo::exists(config)) {
            QFile::copy(QString::fromStdString(testenv::BuildBundle()) + QStringLiteral("/Contents/MacOS/log_config.ini"),
                        config);
        }
        programtest::WriteLanguageFiles(env, programtest::AllMenuLinks());
    }

    QString Program() const { return m_program; }
    QString LogText() const
    {
        QFile log(QString::fromStdString(testenv::ProgramLogDir(m_env) + "/Ostrel.log"));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

    // Starts a copy with the fixture's home, system root and temporary folder
    // (`adjust` may change that environment).
    void Start(QProcess& process, const std::function<void(QProcessEnvironment&)>& adjust = nullptr,
               bool captureConsole = false) const
    {
        process.setProcessEnvironment(Environment(adjust));
        process.setProcessChannelMode(captureConsole ? QProcess::MergedChannels : QProcess::ForwardedErrorChannel);
        process.start(m_program, QStringList());
    }

    QProcessEnvironment Environment(const std::function<void(QProcessEnvironment&)>& adjust = nullptr) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), QString::fromStdString(m_env.home()));
        environment.insert(QStringLiteral("BREVOX_SYSROOT"), QString::fromStdString(m_env.sysroot()));
        environment.insert(QStringLiteral("TMPDIR"), QString::fromStdString(m_env.root()));
        environment.insert(QStringLiteral("XDG_STATE_HOME"), QString::fromStdString(m_env.home() + "/.local/state"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(m_env.root()));
        environment.remove(QStringLiteral("BREVOX_BUNDLE_DIR"));
        // No update service to reach: refused at once on the loopback.
        environment.insert(QStringLiteral("BREVOX_UPDATE_URL"), QStringLiteral("http://127.0.0.1:1/verinfo/"));
        if (adjust) {
            adjust(environment);
        }
        return environment;
    }

private:
    const testenv::FixtureEnv& m_env;
    QString m_program;
};

int Count(const QString& text, const QString& what)
{
    return text.count(what);
}

TEST(ProgramSmoke, StartsOnceQuitsCleanlyAndSurvivesAKill)
{
    testenv::FixtureEnv env;
    ProgramRun run(env);
    const QString banner = QStringLiteral("Log system started");
    const QString shown = QStringLiteral("main window shown: ");

    QProcess first;
    run.Start(first, nullptr, /*captureConsole=*/true);
    ASSERT_TRUE(first.waitForStarted(testwait::kHangMs));
    ASSERT_TRUE(WaitFor([&] { return run.LogText().contains(shown); })) << run.LogText().toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_TRUE(run.LogText().contains(QStringLiteral("page 0 in front")));
    ASSERT_TRUE(WaitFor([&] {
        return !CPlistSettings(QString::fromStdString(env.bundle() + "/Contents/Resources/username.plist"))
                    .String(QStringLiteral("UserName"))
                    .isEmpty();
    }));
    EXPECT_EQ(CPlistSettings(QString::fromStdString(env.bundle() + "/Contents/Resources/username.plist"))
                      .String(QStringLiteral("UserName"))
                      .toStdString() +
                  "\n",
              testenv::RunCommand("whoami"));

    // A second copy brings the first one's window to the front and ends at
    // once with -1, writing nothing of its own.
    const QString fronted = QStringLiteral("main window brought to the front for a second start");
    EXPECT_EQ(Count(run.LogText(), fronted), 0);
    QProcess second;
    run.Start(second);
    ASSERT_TRUE(second.waitForFinished(testwait::kHangMs));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 255);
    EXPECT_TRUE(WaitFor([&] { return Count(run.LogText(), fronted) == 1; })) << run.LogText().toStdString();
    EXPECT_EQ(Count(run.LogText(), banner), 1);

    // SIGTERM ends the event loop: the lock is released and the status is 0.
    first.terminate();
    ASSERT_TRUE(first.waitForFinished(testwait::kHangMs));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
    // The terminal gets no set-up complaint and no debug chatter: those lines
    // are the log's.
    const QString console = QString::fromUtf8(first.readAll());
    for (const char* chatter : {"configure problem", "~~~~~~~", "ZxStyleWidget", "Log system started", "DEBUG",
                                "INFO", "main window shown"}) {
        EXPECT_FALSE(console.contains(QString::fromUtf8(chatter))) << chatter << " on the console:\n"
                                                                   << console.toStdString();
    }

    QProcess third;
    run.Start(third);
    ASSERT_TRUE(WaitFor([&] { return Count(run.LogText(), shown) == 2; })) << run.LogText().toStdString();
    // Killed outright: nothing released, and still no obstacle.
    ::kill(static_cast<pid_t>(third.processId()), SIGKILL);
    ASSERT_TRUE(third.waitForFinished(testwait::kHangMs));
    QProcess fourth;
    run.Start(fourth);
    ASSERT_TRUE(WaitFor([&] { return Count(run.LogText(), shown) == 3; })) << run.LogText().toStdString();
    fourth.terminate();
    ASSERT_TRUE(fourth.waitForFinished(testwait::kHangMs));
    EXPECT_EQ(fourth.exitCode(), 0);
}

// Another user's copy runs, and both copies keep their locks in the same
// shared temporary folder (no runtime folder, as on a machine without a
// login session): this user's copy starts all the same, and a second copy of
// this user is still refused.
TEST(ProgramSmoke, AnotherUsersRunningCopyDoesNotStopThisOne)
{
    if (!testenv::OtherUser::Available()) {
        GTEST_SKIP() << "needs root and useradd to run a copy as another user";
    }
    testenv::FixtureEnv env;
    ProgramRun run(env);
    const QString shown = QStringLiteral("main window shown: ");
    chmod(env.root().c_str(), 0755);  // the other user reaches the bundle and a home
    const std::string shared = env.root() + "/tmp";
    testenv::MakeDirs(shared);
    chmod(shared.c_str(), 01777);
    testenv::OtherUser other;
    ASSERT_TRUE(other.Create("bxcopy", env.root() + "/other"));
    auto sharedTmp = [&](QProcessEnvironment& environment) {
        environment.insert(QStringLiteral("TMPDIR"), QString::fromStdString(shared));
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    };
    // The other user may not reach the build folder (a checkout inside a
    // private folder): their copy loads the engine from the fixture's own
    // bundle, which they can read.
    const std::string frameworks = env.bundle() + "/Contents/Frameworks";
    const QString builtEngine =
        QString::fromStdString(testenv::BuildBundle()) + QStringLiteral("/Contents/Frameworks/libBrevoxCore.so");
    ASSERT_TRUE(QFile::copy(builtEngine, QString::fromStdString(frameworks + "/libBrevoxCore.so")));
    chmod((frameworks + "/libBrevoxCore.so").c_str(), 0755);

    // Theirs: their home, their state folder (their log goes there: the
    // bundle is not theirs to write), the same display and temporary folder.
    QProcessEnvironment theirs = run.Environment(sharedTmp);
    theirs.insert(QStringLiteral("HOME"), QString::fromStdString(other.home()));
    theirs.insert(QStringLiteral("XDG_STATE_HOME"), QString::fromStdString(other.home() + "/.local/state"));
    theirs.insert(QStringLiteral("LD_LIBRARY_PATH"), QString::fromStdString(frameworks));
    std::vector<std::string> theirEnvironment;
    for (const QString& entry : theirs.toStringList()) {
        theirEnvironment.push_back(entry.toStdString());
    }
    ASSERT_TRUE(other.Start({run.Program().toStdString()}, theirEnvironment));
    const std::string theirLog = other.home() + "/.local/state/Ostrel/Log/Ostrel.log";
    ASSERT_TRUE(WaitFor([&] { return QString::fromStdString(testenv::ReadFile(theirLog)).contains(shown); }))
        << "their copy did not start: " << testenv::ReadFile(theirLog);
    EXPECT_TRUE(testenv::Exists(shared + "/Ostrel-" + std::to_string(other.uid()) + "/Ostrel.lock"));

    QProcess mine;
    run.Start(mine, sharedTmp);
    ASSERT_TRUE(WaitFor([&] { return run.LogText().contains(shown); }))
        << "this copy did not start; exit " << mine.exitCode() << ": " << run.LogText().toStdString();
    EXPECT_EQ(mine.state(), QProcess::Running);

    QProcess second;
    run.Start(second, sharedTmp);
    ASSERT_TRUE(second.waitForFinished(testwait::kHangMs));
    EXPECT_EQ(second.exitCode(), 255) << "a second copy of this user still ends at once";
    // Theirs still runs.
    EXPECT_EQ(kill(other.Started().front(), 0), 0);

    mine.terminate();
    ASSERT_TRUE(mine.waitForFinished(testwait::kHangMs));
    EXPECT_EQ(mine.exitCode(), 0);
}

}  // namespace
