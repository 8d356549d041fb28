// CAppleSystemFunction: process checks, the task server's privileged start
// (with a fake launcher: no test starts pkexec), the Full Disk Access probe,
// the settings page, the system version and the Documents folder.
#include "CAppleSystemFunction.h"

#include "LogCapture.h"
#include "NamedProcess.h"
#include "PlainUser.h"
#include "ShellFixture.h"
#include "Unreadable.h"
#include "QtTestWait.h"

#include <platform/Settings.h>

#include <QCoreApplication>
#include <QTimer>

#include <cstring>
#include <memory>
#include <optional>
#include <sstream>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

CAppleSystemFunction* System()
{
    return CAppleSystemFunction::GetInstance();
}

// Asks for the task server and runs the event loop until it answers.
bool StartAndWait(const std::string& path)
{
    auto answer = std::make_shared<std::optional<bool>>();
    System()->StartProcess(path, [answer](bool running) { *answer = running; });
    EXPECT_TRUE(testwait::WaitUntil([answer] { return answer->has_value(); })) << "no answer";
    return answer->value_or(false);
}

TEST(ProcessMatch, Table)
{
    const struct {
        const char* path;
        const char* name;
        ENProcessType type;
        bool match;
    } cases[] = {
        {"/Applications/Safari.app/Contents/MacOS/Safari", "Safari", PROCESS_TYPE_APP_BUNDLE, true},
        {"/Applications/Safari.app/Contents/XPCServices/Helper", "Safari", PROCESS_TYPE_APP_BUNDLE, true},
        {"/Applications/Safari.app/Contents/MacOS/Safari", "safari", PROCESS_TYPE_APP_BUNDLE, false},
        {"/Applications/Safari.app/Contents/MacOS/Safari", "Safari", PROCESS_TYPE_APP_EXECUTABLE, true},
        {"/Applications/Safari.app/Contents/XPCServices/Helper", "Safari", PROCESS_TYPE_APP_EXECUTABLE, false},
        {"/Applications/Safari.app/Contents/MacOS/Safari", "safari", PROCESS_TYPE_APP_EXECUTABLE, false},
        {"/usr/bin/Safari", "Safari", PROCESS_TYPE_APP_BUNDLE, false},
        {"/usr/bin/Safari", "Safari", PROCESS_TYPE_APP_EXECUTABLE, false},
        {"/usr/libexec/com.apple.foo", "com", PROCESS_TYPE_APP_BUNDLE, true},  // ".app" inside a word
        {"/A.app/Contents/B.app/Contents/MacOS/B", "A", PROCESS_TYPE_APP_BUNDLE, true},  // outer bundle
        {"/A.app/Contents/B.app/Contents/MacOS/B", "B", PROCESS_TYPE_APP_BUNDLE, false},
        {"/x/.app/y", "x/", PROCESS_TYPE_APP_BUNDLE, true},  // a "/" right before ".app" is passed over
        {"Safari.app/x", "Safari", PROCESS_TYPE_APP_BUNDLE, false},  // no "/" before the name
        {"/opt/Ostrel.app/Contents/MacOS/Scanvoy", "Scanvoy", PROCESS_TYPE_OWN_BUNDLE, true},
        {"/opt/Other.app/Contents/MacOS/Scanvoy", "Scanvoy", PROCESS_TYPE_OWN_BUNDLE, false},
        {"/usr/sbin/Scanvoy", "Scanvoy", PROCESS_TYPE_OWN_BUNDLE, false},
        {"/opt/Ostrel.app/Contents/MacOS/ScanvoyOld", "Scanvoy", PROCESS_TYPE_OWN_BUNDLE, false},
        {"/opt/Ostrel.app/Contents/MacOS/Scanvoy", "Scanvoy", static_cast<ENProcessType>(3), false},  // as kind 1
        {"", "", PROCESS_TYPE_APP_EXECUTABLE, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CAppleSystemFunction::MatchProcessPath(c.path, c.name, c.type), c.match)
            << c.path << " / " << c.name << " / " << c.type;
    }
}

class RunningPrograms : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (testenv::SleepBinary().empty()) {
            GTEST_SKIP() << "no sleep program to copy";
        }
    }
    std::string Unique(const std::string& prefix) const { return prefix + std::to_string(getpid()); }
    testenv::TempDir m_tmp;
};

TEST_F(RunningPrograms, CopiesAtBundlePathsAreFoundByKind)
{
    const std::string server = Unique("ShellServer");
    const std::string app = Unique("Viewer");
    testenv::NamedProcess own(m_tmp.path() + "/Ostrel.app/Contents/MacOS", server);
    testenv::NamedProcess other(m_tmp.path() + "/" + app + ".app/Contents/MacOS", app);
    testenv::NamedProcess bare(m_tmp.path() + "/bin", Unique("Bare"));
    ASSERT_TRUE(own.running() && other.running() && bare.running());

    EXPECT_TRUE(System()->CheckProcessRunning(server, PROCESS_TYPE_OWN_BUNDLE));
    EXPECT_FALSE(System()->CheckProcessRunning(app, PROCESS_TYPE_OWN_BUNDLE)) << "another bundle";
    EXPECT_TRUE(System()->CheckProcessRunning(app, PROCESS_TYPE_APP_BUNDLE));
    EXPECT_TRUE(System()->CheckProcessRunning(app, PROCESS_TYPE_APP_EXECUTABLE));
    EXPECT_FALSE(System()->CheckProcessRunning(Unique("Bare"), PROCESS_TYPE_APP_EXECUTABLE)) << "no bundle";
    EXPECT_FALSE(System()->CheckProcessRunning(Unique("Bare"), PROCESS_TYPE_APP_BUNDLE));
    EXPECT_FALSE(System()->CheckProcessRunning(Unique("viewer"), PROCESS_TYPE_APP_BUNDLE)) << "lower case";

    // A program replaced while it runs (an update) still counts.
    ASSERT_EQ(unlink(own.path().c_str()), 0);
    EXPECT_TRUE(System()->CheckProcessRunning(server, PROCESS_TYPE_OWN_BUNDLE));
    own.Stop();
    EXPECT_FALSE(System()->CheckProcessRunning(server, PROCESS_TYPE_OWN_BUNDLE));
}

// Another user's programs are none of this user's business: neither their
// files nor their requests are this user's, and any name can be chosen.
TEST(ProcessCheck, OnlyTheUsersOwnProcessesAreLookedAt)
{
    const long me = static_cast<long>(getuid());
    const struct {
        const char* what;
        long uid;
        const char* exePath;
        const char* cmdlinePath;
        bool counts;
    } cases[] = {
        {"own process", me, "/Applications/Safari.app/Contents/MacOS/Safari", "", true},
        {"another user's process", me + 1, "/Applications/Safari.app/Contents/MacOS/Safari", "", false},
        {"a process of unknown owner", -1, "/Applications/Safari.app/Contents/MacOS/Safari", "", false},
        {"known by its command line only", me + 1, "", "/Applications/Safari.app/Contents/MacOS/Safari", false},
        {"own process, command line only", me, "", "/Applications/Safari.app/Contents/MacOS/Safari", false},
    };
    for (const auto& c : cases) {
        platform::ProcessInfo process;
        process.pid = 4242;
        process.uid = c.uid;
        process.exePath = c.exePath;
        process.cmdlinePath = c.cmdlinePath;
        System()->SetProcessSource([&] { return std::vector<platform::ProcessInfo>{process}; });
        EXPECT_EQ(System()->CheckProcessRunning("Safari", PROCESS_TYPE_APP_EXECUTABLE), c.counts) << c.what;
        EXPECT_EQ(System()->CheckProcessRunning("Safari", PROCESS_TYPE_APP_BUNDLE), c.counts) << c.what;
    }
    System()->SetProcessSource(nullptr);
}

// A task server stand-in: a Unix socket listening at a path while alive.
class ListeningSocket
{
public:
    // asAnotherUser: listening as a throw-away user where this test runs as
    // root (any server of this test's user would be root's, which a root
    // client rightly believes); as this test's user otherwise.
    explicit ListeningSocket(const std::string& path, bool asAnotherUser = false)
        : m_path(path)
    {
        // The accepting end stays unread: a connection that is only made
        // and closed is all a check asks of it.
        m_fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        struct sockaddr_un address {};
        address.sun_family = AF_UNIX;
        strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        unlink(path.c_str());
        uid_t uid = 65534;  // without a throw-away account: nobody's
        gid_t gid = 65534;
        const bool another = asAnotherUser && geteuid() == 0;
        if (another) {
            testenv::AsPlainUser::Ids(&uid, &gid);
        }
        if (bind(m_fd, reinterpret_cast<struct sockaddr*>(&address), sizeof address) != 0 ||
            !(another ? testenv::ListenAsUser(m_fd, uid, gid, 4) : listen(m_fd, 4) == 0)) {
            close(m_fd);
            m_fd = -1;
        }
    }
    ~ListeningSocket()
    {
        if (m_fd >= 0) {
            close(m_fd);
        }
        unlink(m_path.c_str());
    }
    bool ok() const { return m_fd >= 0; }

private:
    std::string m_path;
    int m_fd = -1;
};

// Records what would be started; the "server" comes up after a number of
// looks, or the launch ends with an exit code, or nothing ever happens.
class FakeLauncher : public IPrivilegedLauncher
{
public:
    struct Script {
        bool startFails = false;
        int readyAfterLooks = -1;  // the socket listens from this look on; -1 never
        int endsAfterLooks = -1;   // the process ends at this look; -1 never
        int exitCode = 0;
    };
    FakeLauncher(Script script, std::vector<std::vector<std::string>>* started)
        : m_script(script)
        , m_started(started)
    {
    }
    long Start(const std::vector<std::string>& argv) override
    {
        m_started->push_back(argv);
        return m_script.startFails ? -1 : 77;
    }
    bool HasEnded(long id, int* exitCode) override
    {
        EXPECT_EQ(id, 77);
        ++m_looks;
        if (m_looks == m_script.readyAfterLooks) {
            m_server = std::make_unique<ListeningSocket>(platform::TaskSocketPath());
            EXPECT_TRUE(m_server->ok());
        }
        if (m_script.endsAfterLooks >= 0 && m_looks >= m_script.endsAfterLooks) {
            *exitCode = m_script.exitCode;
            return true;
        }
        return false;
    }

private:
    Script m_script;
    std::vector<std::vector<std::string>>* m_started;
    int m_looks = 0;
    std::unique_ptr<ListeningSocket> m_server;
};

class PrivilegedStart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Whatever runs on this machine, the check sees only what a test puts.
        System()->SetProcessSource([this] { return m_processes; });
        // A server that comes up, or a launch that ends, is never outwaited.
        System()->SetStartWait(testwait::kHangMs, 5);
        // The stand-in servers listen as this test's user.
        setenv("BREVOX_TASK_SERVER_UID", std::to_string(geteuid()).c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("BREVOX_TASK_SERVER_UID");
        System()->SetProcessSource(nullptr);
        System()->SetRunsAsRoot(nullptr);
        System()->SetLauncher(nullptr);
    }
    void Use(FakeLauncher::Script script, bool asRoot)
    {
        System()->SetLauncher(std::make_unique<FakeLauncher>(script, &m_started));
        System()->SetRunsAsRoot([asRoot] { return asRoot; });
    }
    const std::string m_path = "/opt/Ostrel.app/Contents/MacOS/Scanvoy";
    testenv::FixtureEnv m_env;
    std::vector<platform::ProcessInfo> m_processes;
    std::vector<std::vector<std::string>> m_started;
};

TEST_F(PrivilegedStart, AServerAnsweringOnTheSocketAsTheRequiredUserIsTakenAsIs)
{
    ListeningSocket server(platform::TaskSocketPath());
    ASSERT_TRUE(server.ok());
    Use({}, false);
    EXPECT_TRUE(System()->TaskServerRuns());
    EXPECT_TRUE(StartAndWait(m_path));
    EXPECT_TRUE(m_started.empty());
}

// What another user can put in the way (a program under the server's name,
// a server of its own) proves nothing: the program starts its own.
TEST_F(PrivilegedStart, ANameOrAServerOfAnotherUserProvesNothing)
{
    const long me = static_cast<long>(geteuid());
    platform::ProcessInfo named;
    named.pid = 4242;
    named.uid = me + 1;
    named.exePath = "/home/other/Ostrel.app/Contents/MacOS/Scanvoy";
    named.exeName = "Scanvoy";
    named.shortName = "Scanvoy";
    platform::ProcessInfo mine = named;
    mine.uid = me;
    const struct {
        const char* what;
        std::vector<platform::ProcessInfo> processes;
        std::string listenAt;    // empty: nothing listens
        long requiredUid;        // the user the server must run as (root's client: root)
        bool anotherListens;     // as root, a throw-away user listens
    } cases[] = {
        {"a program of another user under the server's name", {named}, "", me, false},
        {"a program of this user under the server's name", {mine}, "", me, false},
        {"a server listening as another user than the one required", {}, platform::TaskSocketPath(), me + 1, true},
        {"a server serving another socket", {named}, m_env.root() + "/other.sock", me, false},
    };
    for (const auto& c : cases) {
        m_processes = c.processes;
        m_started.clear();
        setenv("BREVOX_TASK_SERVER_UID", std::to_string(c.requiredUid).c_str(), 1);
        std::unique_ptr<ListeningSocket> server;
        if (!c.listenAt.empty()) {
            server = std::make_unique<ListeningSocket>(c.listenAt, c.anotherListens);
            ASSERT_TRUE(server->ok()) << c.what;
        }
        EXPECT_FALSE(System()->TaskServerRuns()) << c.what;
        Use({false, -1, 2, 126}, false);  // the password dialog is dismissed
        EXPECT_FALSE(StartAndWait(m_path)) << c.what;
        EXPECT_EQ(m_started, (std::vector<std::vector<std::string>>{{"pkexec", m_path}})) << c.what;
    }
}

TEST_F(PrivilegedStart, UserStartsThroughPkexecAndWaitsForTheSocket)
{
    Use({false, 4, -1, 0}, false);
    bool eventLoopRan = false;
    QTimer::singleShot(0, [&eventLoopRan] { eventLoopRan = true; });
    EXPECT_TRUE(StartAndWait(m_path));
    EXPECT_EQ(m_started, (std::vector<std::vector<std::string>>{{"pkexec", m_path}}));
    EXPECT_TRUE(eventLoopRan) << "the interface keeps running while it waits";
}

TEST_F(PrivilegedStart, RootStartsTheServerDirectly)
{
    Use({false, 1, -1, 0}, true);
    EXPECT_TRUE(StartAndWait(m_path));
    EXPECT_EQ(m_started, (std::vector<std::vector<std::string>>{{m_path}}));
}

TEST_F(PrivilegedStart, FailuresAreReportedAsFailures)
{
    const struct {
        const char* what;
        FakeLauncher::Script script;
        bool timesOut;  // neither a socket nor an end ever comes
    } cases[] = {
        {"password dialog dismissed", {false, -1, 2, 126}, false},
        {"not authorized", {false, -1, 1, 127}, false},
        {"server ended at start", {false, -1, 3, 1}, false},
        {"launcher missing", {true, -1, -1, 0}, false},
        {"no socket in time", {false, -1, -1, 0}, true},
    };
    for (const auto& c : cases) {
        // Only the start that never comes up waits out a (short) time.
        System()->SetStartWait(c.timesOut ? 150 : testwait::kHangMs, 5);
        Use(c.script, false);
        EXPECT_FALSE(StartAndWait(m_path)) << c.what;
    }
    EXPECT_EQ(m_started.size(), 5u);
}

// Cancel on a page ends the wait at once; the password dialog, another
// program's, is left to the user. A cancel while nothing waits changes
// nothing for the next start.
TEST_F(PrivilegedStart, CancelEndsTheWaitForTheServer)
{
    System()->SetStartWait(600000, 5);  // only a hang reaches this
    class CancellingLauncher : public IPrivilegedLauncher
    {
    public:
        long Start(const std::vector<std::string>&) override { return 5; }
        bool HasEnded(long, int*) override
        {
            if (++looks == 3) {
                System()->CancelStart();
            }
            return false;
        }
        int looks = 0;
    };
    auto* launcher = new CancellingLauncher;
    System()->SetLauncher(std::unique_ptr<IPrivilegedLauncher>(launcher));
    System()->SetRunsAsRoot([] { return false; });
    EXPECT_FALSE(StartAndWait(m_path));
    EXPECT_EQ(launcher->looks, 3) << "no look after the cancel";

    System()->CancelStart();
    System()->SetStartWait(testwait::kHangMs, 5);
    Use({false, 2, -1, 0}, false);
    EXPECT_TRUE(StartAndWait(m_path)) << "an earlier cancel does not end a later wait";
}

// The start blocks nothing: StartProcess returns before the server is up
// and the answer comes from a later turn of the event loop; a second start
// asked for meanwhile launches nothing more (one password) and gets the
// same answer.
TEST_F(PrivilegedStart, TheStartReturnsAtOnceAndEveryoneWaitingGetsTheAnswer)
{
    Use({false, 4, -1, 0}, false);
    // Shared with the answers: a start still waiting when the test ends is
    // answered by the next launcher's arrival.
    const auto answers = std::make_shared<std::vector<bool>>();
    System()->StartProcess(m_path, [answers](bool running) { answers->push_back(running); });
    EXPECT_TRUE(answers->empty()) << "answered before the server was up";
    EXPECT_TRUE(System()->IsStarting());
    System()->StartProcess(m_path, [answers](bool running) { answers->push_back(running); });
    ASSERT_TRUE(testwait::WaitUntil([answers] { return answers->size() == 2; }));
    EXPECT_EQ(*answers, (std::vector<bool>{true, true}));
    EXPECT_EQ(m_started, (std::vector<std::vector<std::string>>{{"pkexec", m_path}}));
    EXPECT_FALSE(System()->IsStarting());
    EXPECT_EQ(System()->LastStartFailure(), ERootStartFailure::None);
}

// A cancel answers the waiting start there and then, so a stop or the quit
// needs no further turn of the event loop; why: no other reason is known.
TEST_F(PrivilegedStart, CancelAnswersTheWaitingStartAtOnce)
{
    Use({false, -1, -1, 0}, false);  // neither a socket nor an end ever comes
    const auto answer = std::make_shared<std::optional<bool>>();
    System()->StartProcess(m_path, [answer](bool running) { *answer = running; });
    EXPECT_FALSE(answer->has_value());
    System()->CancelStart();
    ASSERT_TRUE(answer->has_value());
    EXPECT_FALSE(**answer);
    EXPECT_FALSE(System()->IsStarting());
    EXPECT_EQ(System()->LastStartFailure(), ERootStartFailure::Other);
}

TEST_F(PrivilegedStart, ServerThatEndsRightAfterMakingItsSocketCounts)
{
    Use({false, 3, 3, 0}, false);
    EXPECT_TRUE(StartAndWait(m_path));
}

TEST(SpawnLauncher, ReportsHowTheStartedProgramEnded)
{
    CSpawnLauncher launcher;
    const long exits = launcher.Start({"sh", "-c", "exit 7"});
    const long killed = launcher.Start({"sh", "-c", "kill -9 $$"});
    ASSERT_GT(exits, 0);
    ASSERT_GT(killed, 0);
    EXPECT_EQ(launcher.Start({"/no/such/program"}), -1);
    EXPECT_EQ(launcher.Start({}), -1);
    int exitCode = -1;
    int killCode = -1;
    EXPECT_TRUE(testwait::PollUntil(
        [&] { return launcher.HasEnded(exits, &exitCode) && launcher.HasEnded(killed, &killCode); }));
    EXPECT_EQ(exitCode, 7);
    EXPECT_EQ(killCode, 128 + 9);
}

// What the started program says (pkexec's reason for a start that failed,
// the task server's errors) is in the program's log, a line each, named
// after the program, not on a terminal.
TEST(SpawnLauncher, WhatTheChildSaysGoesToTheLog)
{
    testenv::LogCapture log;
    {
        CSpawnLauncher launcher;
        const long id = launcher.Start(
            {"sh", "-c", "echo 'Error executing command as another user: Not authorized' >&2; echo 'on its output'; exit 127"});
        ASSERT_GT(id, 0);
        int code = -1;
        EXPECT_TRUE(testwait::PollUntil([&] { return launcher.HasEnded(id, &code); }));
        EXPECT_EQ(code, 127);
    }  // what it wrote is logged by the time the launcher has gone
    EXPECT_EQ(log.count("sh: Error executing command as another user: Not authorized"), 1) << log.text();
    EXPECT_EQ(log.count("sh: on its output"), 1) << log.text();
}

TEST(SpawnLauncher, ChildHasItsOwnSessionAndNoInheritedDescriptors)
{
    testenv::TempDir tmp;
    const std::string out = tmp.path() + "/facts";
    const int stray = dup(STDERR_FILENO);  // would leak into a careless child as fd >= 3
    ASSERT_GE(stray, 3);
    CSpawnLauncher launcher;
    const long id = launcher.Start(
        {"sh", "-c", "set -- $(cat /proc/$$/stat); echo $6 > '" + out + ".tmp'; ls /proc/$$/fd >> '" + out + ".tmp'; mv '" + out + ".tmp' '" + out + "'"});
    close(stray);
    ASSERT_GT(id, 0);
    int code = -1;
    EXPECT_TRUE(testwait::PollUntil([&] { return launcher.HasEnded(id, &code); }));
    ASSERT_EQ(code, 0);
    std::istringstream facts(testenv::ReadFile(out));
    long session = 0;
    facts >> session;
    EXPECT_EQ(session, id) << "leads a session of its own";
    std::vector<int> fds;
    for (int fd; facts >> fd;) {
        fds.push_back(fd);
    }
    // 0 to 2, plus the one ls opens to read the folder.
    EXPECT_LE(fds.size(), 4u);
    for (int fd : fds) {
        EXPECT_NE(fd, stray);
    }
}

class SystemFacts : public ::testing::Test
{
protected:
    testenv::FixtureEnv m_env;
};

TEST_F(SystemFacts, FullDiskAccessProbe)
{
    const std::string safari = m_env.home() + "/Library/Safari";
    EXPECT_TRUE(System()->CheckAppAuthority()) << "no Safari folder: nothing to grant";
    testenv::MakeDirs(safari);
    EXPECT_FALSE(System()->CheckAppAuthority()) << "folder without the probe file";
    testenv::WriteFile(safari + "/Bookmarks.plist", std::string(200000, 'b'));
    EXPECT_TRUE(System()->CheckAppAuthority());
    testenv::RemoveTree(safari + "/Bookmarks.plist");
    testenv::MakeDirs(safari + "/Bookmarks.plist");
    EXPECT_FALSE(System()->CheckAppAuthority()) << "a folder cannot be read as data";
}

// The tip of a page names the first folder its scan cannot read: one that
// exists, or lies behind a folder that may not be entered; an absent folder
// or one that can be read is no reason for a tip.
TEST_F(SystemFacts, UnreadableFolderIsTheFirstTheScanCannotRead)
{
    const std::string library = m_env.home() + "/Library";
    const std::string caches = library + "/Caches";
    const std::string logs = library + "/Logs";
    testenv::MakeDirs(caches + "/app");
    testenv::MakeDirs(logs);
    const std::vector<std::string> folders = {library, caches, logs, library + "/Absent"};
    auto probe = [&] { return CAppleSystemFunction::UnreadableFolder(folders); };
    testenv::UnreadableFolder::OpenToOthers(m_env.root());
    EXPECT_EQ(testenv::UnreadableFolder::AsOrdinaryUser(probe), "");
    {
        testenv::UnreadableFolder locked(m_env.root(), logs);
        EXPECT_EQ(testenv::UnreadableFolder::AsOrdinaryUser(probe), logs);
    }
    {
        // Behind it: the folder in it cannot even be looked at.
        testenv::UnreadableFolder locked(m_env.root(), library);
        EXPECT_EQ(testenv::UnreadableFolder::AsOrdinaryUser(probe), library);
        EXPECT_EQ(testenv::UnreadableFolder::AsOrdinaryUser(
                      [&] { return CAppleSystemFunction::UnreadableFolder({caches}); }),
                  caches);
    }
    EXPECT_EQ(testenv::UnreadableFolder::AsOrdinaryUser(probe), "");
    EXPECT_EQ(CAppleSystemFunction::UnreadableFolder({}), "");
}

TEST_F(SystemFacts, SettingsPageAddressIsOpenedAndLogged)
{
    shelltest::UrlCatcher urls;
    System()->ShowAppleSettingWindow();
    EXPECT_EQ(urls.Opened(),
              QStringList{QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles")});
}

TEST_F(SystemFacts, VersionIsTheOneTheEngineReads)
{
    // The file under the system root, as the engine's version tests read it.
    testenv::WriteFile(m_env.sysroot() + "/System/Library/CoreServices/SystemVersion.plist",
                       "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>ProductVersion</key>"
                       "<string>10.15.7</string></dict></plist>");
    setenv("BREVOX_OS_VERSION", "10.14.6", 1);
    platform::ResetSettings();
    platform::SetSysRoot(m_env.sysroot());
    EXPECT_EQ(System()->GetMacVersion(), "10.15.7");
    int major = 0, minor = 0;
    platform::OsVersionNumbers(&major, &minor);
    EXPECT_EQ(minor, 15);
    unsetenv("BREVOX_OS_VERSION");
}

TEST_F(SystemFacts, DocumentsFolderIsLookedUpOnce)
{
    const char* first = System()->ObjcGetDocumentDirectory();
    EXPECT_EQ(std::string(first), m_env.home() + "/Documents");
    platform::SetHomeDir(m_env.root() + "/other");
    EXPECT_EQ(System()->ObjcGetDocumentDirectory(), first);
    EXPECT_EQ(std::string(first), m_env.home() + "/Documents");
}

}  // namespace
