// The real program on a private X server: it starts with the junk page in
// front, writes its log and username.plist, refuses a second copy, quits
// cleanly on SIGTERM, brings its window to the front for a second start, and a copy killed outright does not block the next.
// On an X server of its own of a laptop's size, at a scale of 1.5, its
// window opens with its title row on the screen.
#include "OtherUser.h"
#include "PrivateMounts.h"
#include "ProgramFixture.h"
#include "TestEnv.h"
#include "XConnection.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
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

// Root's program copied into a fixture and a throw-away user whose home
// lies there too; the fixture's folder is opened (0755) so both reach it.
struct RootBesideAUser
{
    explicit RootBesideAUser(const char* prefix)
        : run(env)
    {
        chmod(env.root().c_str(), 0755);
        made = user.Create(prefix, env.root() + "/home/sudoer");
    }
    testenv::FixtureEnv env;
    ProgramRun run;
    testenv::OtherUser user;
    bool made = false;
};

// Why root's program cannot run here beside a throw-away user, in a mount
// namespace of its own; empty when it can.
std::string WhyRootCannotRunInPrivateMounts()
{
    if (!testenv::OtherUser::Available()) {
        return "needs root and useradd for a throw-away user";
    }
    return testenv::PrivateMountsAvailable() ? std::string() : "no mount namespace of the program's own";
}

// The arguments of unshare running script in a mount namespace of its own,
// with empty folders at `emptied` (testenv::InPrivateMountsArguments).
QStringList InPrivateMounts(const std::string& script, const std::vector<std::string>& emptied = {})
{
    QStringList arguments;
    for (const std::string& argument : testenv::InPrivateMountsArguments(emptied, script)) {
        arguments << QString::fromStdString(argument);
    }
    return arguments;
}

// What a program run in a /tmp of its own needs of the machine's /tmp when
// the checkout lies below it (a CI clone): the build's bundle, which holds
// the engine the program loads, and the sanitizers' suppression files;
// colon-separated, empty elsewhere.
std::string KeptBelowTmp()
{
    std::vector<std::string> kept;
    const auto keep = [&kept](const std::string& path) {
        if (path.rfind("/tmp/", 0) == 0 && std::find(kept.begin(), kept.end(), path) == kept.end()) {
            kept.push_back(path);
        }
    };
    keep(testenv::BuildBundle());
    for (const char* variable : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS"}) {
        const char* options = std::getenv(variable);
        const std::string text = options ? options : "";
        for (size_t at = text.find("suppressions="); at != std::string::npos; at = text.find("suppressions=", at + 1)) {
            const size_t from = at + std::strlen("suppressions=");
            const std::string file = text.substr(from, text.find(':', from) - from);
            keep(file.substr(0, file.rfind('/')));
        }
    }
    std::string joined;
    for (const std::string& path : kept) {
        joined += (joined.empty() ? "" : ":") + path;
    }
    return joined;
}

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

// An administrator runs the engine and the program as root with a user's
// HOME kept (`sudo -E`): a junk scan, a duplicate scan of ~/Documents and a
// duplicate clean (of the user's copy, which root refuses: another user's
// file is not root's to take for them), then the program's first start,
// which would open the welcome page. Root leaves nothing of its own in that
// home (no settings, state, records or logs: `find HOME -uid 0` finds
// nothing), starts no browser (the program shows the address instead) and
// keeps its files in its own home; the user's own next duplicate clean
// deletes the copy.
TEST(ProgramSmoke, RootOnAUsersHomeLeavesNothingOfItsOwnThere)
{
    if (!testenv::OtherUser::Available()) {
        GTEST_SKIP() << "needs root and useradd for a throw-away user";
    }
    testenv::FixtureEnv env;
    ProgramRun run(env);
    std::vector<shelltest::LinkEntry> links = programtest::AllMenuLinks();
    links.push_back({QStringLiteral("IsFirstRunning"), QStringLiteral("1"), QStringLiteral("https://links.test/welcome/")});
    programtest::WriteLanguageFiles(env, links);
    chmod(env.root().c_str(), 0755);  // the user reaches the bundle and their home
    testenv::OtherUser user;
    ASSERT_TRUE(user.Create("bxsudo", env.root() + "/home/sudoer"));
    const std::string home = user.home();
    const std::string documents = home + "/Documents";
    const std::string state = home + "/.local/state";
    ASSERT_EQ(user.Run({"/bin/sh", "-c",
                        "mkdir -p '" + documents + "' '" + state + "' && cd '" + documents +
                            "' && head -c 20000 /dev/urandom > a.bin && cp a.bin b.bin"},
                       {"PATH=/usr/bin:/bin"})
                  .status,
              0);

    // The user's environment; root's keeps the user's HOME and folders, as
    // `sudo -E` does.
    QProcessEnvironment environment = run.Environment();
    environment.insert(QStringLiteral("HOME"), QString::fromStdString(home));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), QString::fromStdString(state));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(home + "/.config"));
    environment.insert(QStringLiteral("BREVOX_TASK_SOCKET"), QString::fromStdString(env.root() + "/no-server.sock"));
    environment.insert(QStringLiteral("BREVOX_CLIENT_CONNECT_TRIES"), QStringLiteral("1"));
    environment.insert(QStringLiteral("BREVOX_CLIENT_CONNECT_PAUSE_MS"), QStringLiteral("0"));
    std::vector<std::string> userEnvironment;
    for (const QString& entry : environment.toStringList()) {
        userEnvironment.push_back(entry.toStdString());
    }
    const std::string probe = testenv::BuildBundle() + "/Contents/MacOS/brevox-probe";
    auto asRoot = [&](const QStringList& arguments, const QByteArray& input) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QString::fromStdString(probe), arguments);
        process.write(input);
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(testwait::kHangMs)) << arguments.join(QLatin1Char(' ')).toStdString();
        return QString::fromUtf8(process.readAllStandardOutput()).toStdString();
    };

    // The user's scan lists the pair; the line of its copy (flag 1).
    const testenv::OtherUser::Ran scan = user.Run({probe, "scan", "5", documents, "--no-progress"}, userEnvironment);
    std::string copyLine;
    for (const QString& line : QString::fromStdString(scan.out).split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() >= 12 && fields[0] == QLatin1String("ITEM") && fields[7] == QLatin1String("1")) {
            copyLine = line.toStdString();
        }
    }
    ASSERT_FALSE(copyLine.empty()) << scan.out;
    const std::string copy = copyLine.substr(copyLine.rfind('\t') + 1);
    const std::string lines = env.root() + "/scan.txt";
    testenv::WriteFile(lines, scan.out);
    ASSERT_EQ(chmod(lines.c_str(), 0644), 0);

    // Root's runs on the user's home.
    asRoot({QStringLiteral("scan"), QStringLiteral("0"), QStringLiteral("--no-progress")}, {});
    asRoot({QStringLiteral("scan"), QStringLiteral("5"), QString::fromStdString(documents), QStringLiteral("--no-progress")},
           {});
    const std::string rootClean =
        asRoot({QStringLiteral("clean"), QStringLiteral("5"), QStringLiteral("--scan"), QString::fromStdString(lines)},
               QByteArray::fromStdString(copyLine + "\n"));
    EXPECT_EQ(rootClean.rfind("CLEAN\t", 0), 0u) << rootClean;
    EXPECT_EQ(rootClean.rfind("CLEAN\t0\t", 0), std::string::npos) << "root took the user's copy: " << rootClean;

    // The program's first start as root, on the user's home.
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(run.Program(), QStringList());
    ASSERT_TRUE(program.waitForStarted(testwait::kHangMs));
    const QString notOpened = QStringLiteral("https://links.test/welcome/ shown, not opened: the program runs as root");
    ASSERT_TRUE(WaitFor([&] { return run.LogText().contains(notOpened); })) << run.LogText().toStdString();
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(testwait::kHangMs));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(program.readAll()).contains(QStringLiteral("its own files are kept in")));

    // Nothing of root's in the user's home; root's own files are in root's.
    EXPECT_EQ(testenv::RunCommand("find '" + home + "' -uid 0"), "") << "root left its own files in the user's home";
    EXPECT_TRUE(testenv::Exists(testenv::RootHomeIn(env) + "/.config/Ostrel/language.plist"));

    // The user's own duplicate clean deletes the copy.
    const testenv::OtherUser::Ran clean =
        user.Run({probe, "clean", "5", "--scan", lines}, userEnvironment, copyLine + "\n");
    EXPECT_EQ(clean.out, "CLEAN\t0\t" + copy + "\n");
    EXPECT_FALSE(testenv::Exists(copy)) << "the user's copy is still there";
}

// An X server of the test's own, of the size given (WIDTHxHEIGHTxDEPTH),
// for a program that needs another screen than this test program's. Xvfb
// picks a free display number itself and writes it on its output.
class PrivateXServer
{
public:
    explicit PrivateXServer(const QString& screen)
    {
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                                QStringLiteral("0"), screen, QStringLiteral("-nolisten"),
                                                QStringLiteral("tcp"), QStringLiteral("-extension"), QStringLiteral("GLX")});
        QByteArray number;
        while (!number.endsWith('\n') && m_server.waitForReadyRead(testwait::kHangMs)) {
            number += m_server.readAllStandardOutput();
        }
        if (number.endsWith('\n')) {
            m_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
        }
    }
    ~PrivateXServer()
    {
        m_server.terminate();
        m_server.waitForFinished(testwait::kHangMs);
    }
    // ":N"; empty when the server did not start.
    QString Display() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};

// At QT_SCALE_FACTOR=1.5 the window's least size (1120 x 690 and the menu
// bar, in the program's pixels) is larger than a 1280 x 800 screen (853 x
// 533 of them): the window opens at the screen's top left, its title row,
// menu bar and close button on the screen. On a screen that holds it, it
// opens centred. What the X server shows, in its pixels.
TEST(ProgramSmoke, TheWindowOpensOnTheScreenAtAScaleOfOneAndAHalf)
{
    const int width = 1120 * 3 / 2;  // the window's, in the server's pixels
    const struct {
        const char* screen;
        int x;  // of the window's left edge
    } cases[] = {
        {"1280x800x24", 0},
        {"1920x1200x24", (1920 - width) / 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        PrivateXServer server{QLatin1String(c.screen)};
        ASSERT_FALSE(server.Display().isEmpty()) << "Xvfb did not start";
        testenv::FixtureEnv env;
        ProgramRun run(env);
        QProcess program;
        run.Start(program, [&server](QProcessEnvironment& environment) {
            environment.insert(QStringLiteral("DISPLAY"), server.Display());
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1.5"));
        });
        ASSERT_TRUE(program.waitForStarted(testwait::kHangMs));
        XConnection x(server.Display().toUtf8().constData());
        ASSERT_TRUE(x.Ok());
        QRect window;
        // The program's shown window (Qt names its process on it).
        ASSERT_TRUE(WaitFor([&] {
            for (xcb_window_t shown : x.ShownTopLevels()) {
                if (x.CardinalProperty(shown, "_NET_WM_PID") == program.processId() &&
                    x.TextProperty(shown, "_NET_WM_NAME") == QLatin1String("Ostrel")) {
                    window = x.OnScreen(shown);
                    return true;
                }
            }
            return false;
        })) << run.LogText().toStdString();
        const QRect screen = x.ScreenRect();
        EXPECT_EQ(window.width(), width);
        EXPECT_EQ(window.x(), c.x);
        // Centred from top to bottom where it fits (give or take the
        // rounding of the scale), else at the top.
        const int centred = std::max(0, (screen.height() - window.height()) / 2);
        EXPECT_LE(std::abs(window.y() - centred), 1) << window.y() << " for " << centred;
        // The navigation's title row, with the close button at its left
        // (259 x 50 below the menu bar), and the menu bar above it lie on
        // the screen.
        const QRect titleRow(window.topLeft(), QSize(259 * 3 / 2, (window.height() - 690 * 3 / 2) + 50 * 3 / 2));
        EXPECT_TRUE(screen.contains(titleRow)) << "title row at " << titleRow.x() << "," << titleRow.y() << " "
                                               << titleRow.width() << "x" << titleRow.height();
        program.terminate();
        ASSERT_TRUE(program.waitForFinished(testwait::kHangMs));
        EXPECT_EQ(program.exitCode(), 0);
    }
}


// A bundle folder another user may change, with that user's stand-in
// helper (Faultpost, which the program starts at every start) and a log
// set-up whose file appender names a file in a folder only root may enter.
struct UsersBundle {
    std::string folder;
    std::string marker;    // what the stand-in writes when it runs
    std::string appended;  // the file the stand-in's log set-up names
};

UsersBundle MakeUsersBundle(const testenv::FixtureEnv& env, const testenv::OtherUser& user)
{
    UsersBundle bundle;
    bundle.folder = user.home() + "/Ostrel.app";
    const std::string rootOnly = env.root() + "/root-only";
    testenv::MakeDirs(rootOnly);
    chmod(rootOnly.c_str(), 0700);
    bundle.marker = rootOnly + "/helper-ran";
    bundle.appended = rootOnly + "/appended.log";
    const std::string macos = bundle.folder + "/Contents/MacOS";
    testenv::WriteFile(macos + "/Faultpost", "#!/bin/sh\nid > '" + bundle.marker + "'\n");
    testenv::WriteFile(macos + "/Scanvoy", "#!/bin/sh\nid > '" + bundle.marker + "'\n");
    for (const char* helper : {"/Faultpost", "/Scanvoy"}) {
        chmod((macos + helper).c_str(), 0755);
    }
    testenv::WriteFile(macos + "/log_config.ini",
                       "log4cpp.rootCategory=DEBUG, planted\n"
                       "log4cpp.appender.planted=FileAppender\n"
                       "log4cpp.appender.planted.fileName=" + bundle.appended + "\n"
                       "log4cpp.appender.planted.layout=BasicLayout\n");
    testenv::MakeDirs(bundle.folder + "/Contents/Resources");
    testenv::RunCommand("chown -R " + std::to_string(user.uid()) + ":" + std::to_string(user.gid()) + " '" +
                        bundle.folder + "'");
    return bundle;
}

// Run as root, the program starts nothing from a bundle folder another
// user may change and reads no log set-up from it: neither from one that
// BREVOX_BUNDLE_DIR names (its own bundle, root's, serves instead) nor
// from its own when that is the user's (`sudo build/Ostrel.app/...`, which
// says so once on its standard error and runs on the built-in log set-up).
// The stand-in helper never runs and the appender's file is never made;
// root writes no username.plist there.
TEST(ProgramSmoke, RootStartsNothingFromABundleAnotherUserMayChange)
{
    if (!testenv::OtherUser::Available()) {
        GTEST_SKIP() << "needs root and useradd for a throw-away user";
    }
    testenv::FixtureEnv env;
    ProgramRun run(env);
    chmod(env.root().c_str(), 0755);
    testenv::OtherUser user;
    ASSERT_TRUE(user.Create("bxbundle", env.root() + "/home/builder"));
    const UsersBundle theirs = MakeUsersBundle(env, user);
    const std::string theirProgram = theirs.folder + "/Contents/MacOS/Ostrel";
    ASSERT_TRUE(QFile::copy(run.Program(), QString::fromStdString(theirProgram)));
    ASSERT_EQ(chown(theirProgram.c_str(), user.uid(), user.gid()), 0);
    const QString shown = QStringLiteral("main window shown: ");
    const QString notice = QStringLiteral("must be installed where root alone may change it");

    const struct Case {
        const char* what;
        QString program;
        bool named;  // BREVOX_BUNDLE_DIR names the user's folder
    } cases[] = {
        {"named by BREVOX_BUNDLE_DIR", run.Program(), true},
        {"the program's own folder", QString::fromStdString(theirProgram), false},
    };
    int starts = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QProcess program;
        program.setProcessEnvironment(run.Environment([&](QProcessEnvironment& environment) {
            if (c.named) {
                environment.insert(QStringLiteral("BREVOX_BUNDLE_DIR"), QString::fromStdString(theirs.folder));
            }
        }));
        program.setProcessChannelMode(QProcess::SeparateChannels);
        program.start(c.program, QStringList());
        ASSERT_TRUE(program.waitForStarted(testwait::kHangMs));
        ++starts;
        ASSERT_TRUE(WaitFor([&] { return Count(run.LogText(), shown) == starts; })) << run.LogText().toStdString();
        program.terminate();
        ASSERT_TRUE(program.waitForFinished(testwait::kHangMs));
        EXPECT_EQ(program.exitCode(), 0);
        const QString errors = QString::fromUtf8(program.readAllStandardError());
        EXPECT_EQ(Count(errors, notice), c.named ? 0 : 1) << errors.toStdString();
        const QString console = QString::fromUtf8(program.readAllStandardOutput());
        EXPECT_FALSE(console.contains(QStringLiteral("DEBUG"))) << "the built-in log set-up writes to the log alone";
        EXPECT_FALSE(testenv::Exists(theirs.marker)) << testenv::ReadFile(theirs.marker);
        EXPECT_FALSE(testenv::Exists(theirs.appended)) << "the user's log set-up was read";
        EXPECT_FALSE(testenv::Exists(theirs.folder + "/Contents/Resources/username.plist"));
    }
}

// Run as root with a user's temporary and runtime folders (`sudo -E` keeps
// TMPDIR and XDG_RUNTIME_DIR): the program keeps its lock and show socket
// in /tmp/Ostrel-0 (root's, 0700) and the toolkit's runtime folder is
// root's own, so nothing of root's is left in the user's home, and a
// second copy started with `sudo` alone finds the first and ends. The
// copies run with a /tmp of their own (a private mount namespace), which
// no other program on the machine shares.
TEST(ProgramSmoke, RootKeepsItsLockOutOfTheUsersTemporaryFolders)
{
    if (const std::string why = WhyRootCannotRunInPrivateMounts(); !why.empty()) {
        GTEST_SKIP() << why;
    }
    RootBesideAUser setting("bxtmp");
    ASSERT_TRUE(setting.made);
    const testenv::FixtureEnv& env = setting.env;
    const ProgramRun& run = setting.run;
    testenv::OtherUser& user = setting.user;
    const std::string home = user.home();
    ASSERT_EQ(user.Run({"/bin/mkdir", "-m", "0700", home + "/tmp", home + "/runtime"}, {"PATH=/usr/bin:/bin"}).status, 0);

    // The fixture is seen at its place in the private /tmp; so is the X
    // server's socket folder.
    const std::string x11 = env.root() + "/x11";
    testenv::MakeDirs(x11);
    const std::string log = testenv::ProgramLogDir(env) + "/Ostrel.log";
    QProcessEnvironment environment = run.Environment();
    environment.insert(QStringLiteral("HOME"), QString::fromStdString(home));
    environment.insert(QStringLiteral("TMPDIR"), QString::fromStdString(home + "/tmp"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(home + "/runtime"));
    environment.insert(QStringLiteral("OSTREL_TEST_PROGRAM"), run.Program());
    environment.insert(QStringLiteral("OSTREL_TEST_LOG"), QString::fromStdString(log));
    environment.insert(QStringLiteral("OSTREL_TEST_X11"), QString::fromStdString(x11));
    environment.insert(QStringLiteral("OSTREL_TEST_KEEP"), QString::fromStdString(KeptBelowTmp()));
    // The first copy, then (once its window is up) a second without the
    // user's folders, then the first ends; what they left in /tmp is listed.
    const std::string script =
        "set -u\n"
        "mount --bind /tmp/.X11-unix \"$OSTREL_TEST_X11\" 2>/dev/null\n"
        "set -f; IFS=:; i=0\n"
        "for kept in $OSTREL_TEST_KEEP; do\n"
        "  mkdir -p kept$i && mount --bind \"$kept\" kept$i || exit 93; i=$((i + 1))\n"
        "done\n"
        "mount -t tmpfs -o mode=1777 ostrel-test /tmp || exit 90\n"
        "mkdir -p \"$PWD\" /tmp/.X11-unix && mount -c --rbind . \"$PWD\" || exit 91\n"
        "i=0\n"
        "for kept in $OSTREL_TEST_KEEP; do\n"
        "  mkdir -p \"$kept\" && mount --bind \"$PWD/kept$i\" \"$kept\" || exit 94; i=$((i + 1))\n"
        "done\n"
        "unset IFS; set +f\n"
        "mount -c --bind \"$OSTREL_TEST_X11\" /tmp/.X11-unix 2>/dev/null\n"
        "\"$OSTREL_TEST_PROGRAM\" & first=$!\n"
        "tries=0\n"
        "until grep -q 'main window shown' \"$OSTREL_TEST_LOG\" 2>/dev/null; do\n"
        "  tries=$((tries + 1)); [ $tries -gt 600 ] && { kill $first; exit 92; }; sleep 0.1\n"
        "done\n"
        "env -u TMPDIR -u XDG_RUNTIME_DIR timeout 60 \"$OSTREL_TEST_PROGRAM\"; echo \"second: $?\"\n"
        "kill -TERM $first; wait $first; echo \"first: $?\"\n"
        "for made in /tmp/Ostrel-0 /tmp/runtime-root; do\n"
        "  [ -e \"$made\" ] && stat -c '%n %U %a' \"$made\"\n"
        "done\n"
        "exit 0\n";
    QProcess copies;
    copies.setProcessEnvironment(environment);
    copies.setWorkingDirectory(QString::fromStdString(env.root()));
    copies.setProcessChannelMode(QProcess::SeparateChannels);
    copies.start(QStringLiteral("unshare"), InPrivateMounts(script));
    ASSERT_TRUE(copies.waitForFinished(3 * testwait::kHangMs));
    const std::string out = copies.readAllStandardOutput().toStdString();
    ASSERT_EQ(copies.exitCode(), 0) << out << copies.readAllStandardError().toStdString();
    EXPECT_NE(out.find("second: 255\n"), std::string::npos) << "a second copy started with sudo alone runs:\n" << out;
    EXPECT_NE(out.find("first: 0\n"), std::string::npos) << out;
    EXPECT_NE(out.find("/tmp/Ostrel-0 root 700\n"), std::string::npos) << out;
    EXPECT_NE(out.find("/tmp/runtime-root root 700\n"), std::string::npos) << "the toolkit's runtime folder\n" << out;
    EXPECT_EQ(testenv::RunCommand("find '" + home + "' -uid 0"), "") << "root left its own files in the user's home";
}

// Run as root with the user's environment (`sudo -E`), where the user's
// BREVOX_SYSROOT names a system tree in their home, BREVOX_TASK_SOCKET a
// socket there and BREVOX_TASK_SERVER_UID the user: the program says on
// its standard error that it obeys none of them, and keeps nothing of its
// own in that tree (root's home is the password database's, not one below
// the user's system root): nothing of root's is left in the user's home.
// The program runs with a /root and a /run of its own (a private mount
// namespace), so it changes neither of the machine's.
TEST(ProgramSmoke, RootObeysNoVariableNamingWhatTheUserMayChange)
{
    if (const std::string why = WhyRootCannotRunInPrivateMounts(); !why.empty()) {
        GTEST_SKIP() << why;
    }
    RootBesideAUser setting("bxvars");
    ASSERT_TRUE(setting.made);
    const testenv::FixtureEnv& env = setting.env;
    const ProgramRun& run = setting.run;
    testenv::OtherUser& user = setting.user;
    const std::string home = user.home();
    ASSERT_EQ(user.Run({"/bin/mkdir", "-p", home + "/sys/etc", home + "/.config", home + "/.local/state"},
                       {"PATH=/usr/bin:/bin"})
                  .status,
              0);
    const std::string errors = env.root() + "/errors.txt";
    QProcessEnvironment environment = run.Environment();
    environment.insert(QStringLiteral("HOME"), QString::fromStdString(home));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(home + "/.config"));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), QString::fromStdString(home + "/.local/state"));
    environment.insert(QStringLiteral("BREVOX_SYSROOT"), QString::fromStdString(home + "/sys"));
    environment.insert(QStringLiteral("BREVOX_TASK_SOCKET"), QString::fromStdString(home + "/task.sock"));
    environment.insert(QStringLiteral("BREVOX_TASK_SERVER_UID"), QString::number(user.uid()));
    environment.insert(QStringLiteral("OSTREL_TEST_PROGRAM"), run.Program());
    environment.insert(QStringLiteral("OSTREL_TEST_LOG"),
                       QString::fromStdString(testenv::ProgramLogDir(env) + "/Ostrel.log"));
    environment.insert(QStringLiteral("OSTREL_TEST_ERRORS"), QString::fromStdString(errors));
    const std::string script =
        "\"$OSTREL_TEST_PROGRAM\" 2>\"$OSTREL_TEST_ERRORS\" & program=$!\n"
        "tries=0\n"
        "until grep -q 'main window shown' \"$OSTREL_TEST_LOG\" 2>/dev/null; do\n"
        "  tries=$((tries + 1)); [ $tries -gt 600 ] && { kill $program; exit 92; }; sleep 0.1\n"
        "done\n"
        "kill -TERM $program; wait $program; echo \"program: $?\"\n";
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::SeparateChannels);
    program.start(QStringLiteral("unshare"), InPrivateMounts(script, {"/root", "/run"}));
    ASSERT_TRUE(program.waitForFinished(3 * testwait::kHangMs));
    const std::string out = program.readAllStandardOutput().toStdString();
    const std::string said = testenv::ReadFile(errors);
    EXPECT_NE(out.find("program: 0\n"), std::string::npos) << out << said;
    for (const char* name : {"BREVOX_SYSROOT", "BREVOX_TASK_SOCKET", "BREVOX_TASK_SERVER_UID"}) {
        EXPECT_NE(said.find(std::string("Ostrel: running as root: ") + name + " is not obeyed: "), std::string::npos)
            << said;
    }
    EXPECT_EQ(testenv::RunCommand("find '" + home + "' -uid 0"), "") << "root left its own files in the user's home";
}

}  // namespace
