// The single-instance lock, within one process and between processes: a
// second copy of the same user is refused while the first runs, a copy
// killed without cleaning up does not block the next start, a program
// started while the lock is held does not keep it, and nothing of another
// user (a copy of theirs, a folder they made under this user's name) ever
// blocks this user's copy.
#include "LockSingtonRun.h"
#include "TestEnv.h"
#include "TestWait.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStringList>

#include <csignal>
#include <functional>
#include <iostream>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Each test keeps its lock files in its own folders: the runtime folder and
// the temporary folder are the fixture's.
class LockFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        chmod(m_tmp.path().c_str(), 0700);
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(m_tmp.path()));
        testenv::MakeDirs(m_shared);
        chmod(m_shared.c_str(), 01777);  // as /tmp is
        qputenv("TMPDIR", QByteArray::fromStdString(m_shared));
        qputenv("XDG_STATE_HOME", QByteArray::fromStdString(m_tmp.path() + "/state"));
    }
    void TearDown() override
    {
        qunsetenv("TMPDIR");
        qunsetenv("XDG_RUNTIME_DIR");
        qunsetenv("XDG_STATE_HOME");
    }

    std::string OwnTmpFolder() const { return m_shared + "/Ostrel-" + std::to_string(geteuid()); }

    testenv::TempDir m_tmp;
    const std::string m_shared = m_tmp.path() + "/shared-tmp";
};

TEST_F(LockFixture, OneHolderAtATimeInAProcess)
{
    LockSingtonRun first;
    LockSingtonRun second;
    EXPECT_TRUE(first.lock(QStringLiteral("Ostrel")));
    // Locking twice keeps the first lock.
    EXPECT_FALSE(first.lock(QStringLiteral("Ostrel")));
    EXPECT_FALSE(first.lock(QStringLiteral("Other")));
    EXPECT_TRUE(first.IsLocked());
    EXPECT_FALSE(second.lock(QStringLiteral("Ostrel")));
    EXPECT_FALSE(second.IsLocked());
    // Another key is another lock.
    EXPECT_TRUE(second.lock(QStringLiteral("Other")));
    EXPECT_TRUE(second.unlock());

    EXPECT_TRUE(first.unlock());
    EXPECT_TRUE(first.unlock());
    EXPECT_TRUE(second.lock(QStringLiteral("Ostrel")));
    {
        LockSingtonRun scoped;
        EXPECT_FALSE(scoped.lock(QStringLiteral("Ostrel")));
    }
    // The destructor releases.
    {
        LockSingtonRun scoped;
        EXPECT_TRUE(scoped.lock(QStringLiteral("Scoped")));
    }
    LockSingtonRun after;
    EXPECT_TRUE(after.lock(QStringLiteral("Scoped")));
}

// Keys are exact: no two keys share a file, whatever their characters.
TEST_F(LockFixture, EveryKeyHasAFileOfItsOwn)
{
    EXPECT_EQ(LockSingtonRun::LockFileName(QStringLiteral("Ostrel")), "Ostrel.lock");
    EXPECT_EQ(LockSingtonRun::LockFileName(QStringLiteral("a/b")), "a%2Fb.lock");
    EXPECT_EQ(LockSingtonRun::LockFileName(QStringLiteral("a%2Fb")), "a%252Fb.lock");
    EXPECT_EQ(LockSingtonRun::LockFileName(QStringLiteral("..")), "...lock");
    LockSingtonRun slash;
    LockSingtonRun escaped;
    LockSingtonRun dots;
    EXPECT_TRUE(slash.lock(QStringLiteral("a/b")));
    EXPECT_TRUE(escaped.lock(QStringLiteral("a%2Fb")));
    EXPECT_TRUE(dots.lock(QStringLiteral("..")));
    EXPECT_TRUE(testenv::Exists(m_tmp.path() + "/a%2Fb.lock"));
    EXPECT_FALSE(testenv::Exists(m_tmp.path() + "/a")) << "a key never names a folder";
    LockSingtonRun empty;
    EXPECT_FALSE(empty.lock(QString()));
}

// Starts the holder (in `environment` when given, else this process's);
// waits until it reports the lock or exits.
bool StartHolder(QProcess& process, const QStringList& prefix = {})
{
    QStringList arguments = prefix;
    arguments << QStringLiteral(OSTREL_LOCK_HOLDER) << QStringLiteral("Ostrel");
    process.setProgram(arguments.takeFirst());
    process.setArguments(arguments);
    process.start();
    if (!process.waitForStarted(testwait::kHangMs)) {
        return false;
    }
    // Its line, or its end; a holder that does neither has hung.
    QDeadlineTimer deadline(testwait::kHangMs);
    while (process.state() == QProcess::Running && !process.canReadLine() && !deadline.hasExpired()) {
        process.waitForReadyRead(100);
    }
    return process.readLine().trimmed() == "locked";
}

void StopHolder(QProcess& process)
{
    process.kill();
    process.waitForFinished(testwait::kHangMs);
}

TEST_F(LockFixture, ASecondProcessIsRefusedUntilTheFirstIsGone)
{
    QProcess first;
    ASSERT_TRUE(StartHolder(first));

    QProcess second;
    EXPECT_FALSE(StartHolder(second));
    ASSERT_TRUE(second.state() == QProcess::NotRunning || second.waitForFinished(testwait::kHangMs));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 255);  // -1
    EXPECT_EQ(first.state(), QProcess::Running);

    // Killed without any chance to release: the next start still succeeds.
    ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
    ASSERT_TRUE(first.waitForFinished(testwait::kHangMs));
    QProcess third;
    EXPECT_TRUE(StartHolder(third));
    // And holds it in turn.
    LockSingtonRun here;
    EXPECT_FALSE(here.lock(QStringLiteral("Ostrel")));
    StopHolder(third);
    EXPECT_TRUE(here.lock(QStringLiteral("Ostrel")));
}

// The restarted copy and the helper programs are started while the lock is
// held: none of them may keep it once this copy lets go.
TEST_F(LockFixture, AProgramStartedWhileTheLockIsHeldDoesNotKeepIt)
{
    LockSingtonRun here;
    ASSERT_TRUE(here.lock(QStringLiteral("Ostrel")));
    QProcess child;
    child.start(QStringLiteral("sleep"), {QStringLiteral("120")});
    ASSERT_TRUE(child.waitForStarted(testwait::kHangMs));
    QProcess refused;
    EXPECT_FALSE(StartHolder(refused));
    here.unlock();
    QProcess next;
    EXPECT_TRUE(StartHolder(next)) << "a child of the first copy still holds the lock";
    StopHolder(next);
    child.kill();
    child.waitForFinished(testwait::kHangMs);
}

// Without a runtime folder the lock lives in a folder of this user's own in
// the temporary folder, made for it, reachable by nobody else.
TEST_F(LockFixture, WithoutARuntimeFolderAPrivateFolderInTheTemporaryFolderHoldsIt)
{
    qunsetenv("XDG_RUNTIME_DIR");
    LockSingtonRun here;
    ASSERT_TRUE(here.lock(QStringLiteral("Ostrel")));
    EXPECT_EQ(LockSingtonRun::LockFolder(), OwnTmpFolder());
    struct stat st {};
    ASSERT_EQ(lstat(OwnTmpFolder().c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_EQ(st.st_uid, geteuid());
    EXPECT_TRUE(testenv::Exists(OwnTmpFolder() + "/Ostrel.lock"));
    QProcess second;
    EXPECT_FALSE(StartHolder(second));
}

// What someone else may leave where this user's folders go is never used and
// never blocks: a link, a folder of another owner, a runtime folder others
// may enter. The lock is then kept in the next folder of the user's own.
TEST_F(LockFixture, FoldersThatAreNotTheUsersAloneAreNeverUsed)
{
    const std::string elsewhere = m_tmp.path() + "/elsewhere";
    testenv::MakeDirs(elsewhere);
    const std::string state = m_tmp.path() + "/state/Ostrel";
    struct Case {
        const char* what;
        std::function<bool()> plant;  // false: cannot be planted here (skipped)
        bool runtime;                  // keep the runtime folder
        std::string expected;
    };
    const std::string wideRuntime = m_tmp.path() + "/wide-runtime";
    const Case cases[] = {
        {"a link at the per-user folder's name", [&] { return symlink(elsewhere.c_str(), OwnTmpFolder().c_str()) == 0; },
         false, state},
        {"a folder of another user at its name",
         [&] {
             return geteuid() == 0 && mkdir(OwnTmpFolder().c_str(), 0700) == 0 &&
                    chown(OwnTmpFolder().c_str(), 4242, 4242) == 0;
         },
         false, state},
        {"a runtime folder others may enter",
         [&] {
             testenv::MakeDirs(wideRuntime);
             qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(wideRuntime));
             return chmod(wideRuntime.c_str(), 0755) == 0;
         },
         true, OwnTmpFolder()},
        {"a per-user folder of this user others may enter (kept as it is)",
         [&] { return mkdir(OwnTmpFolder().c_str(), 0777) == 0 && chmod(OwnTmpFolder().c_str(), 0777) == 0; }, false,
         state},
    };
    for (const Case& c : cases) {
        testenv::RemoveTree(OwnTmpFolder());
        unlink(OwnTmpFolder().c_str());
        testenv::RemoveTree(m_tmp.path() + "/state");
        if (!c.runtime) {
            qunsetenv("XDG_RUNTIME_DIR");
        }
        if (!c.plant()) {
            std::cout << "not planted without root: " << c.what << std::endl;
            continue;
        }
        LockSingtonRun here;
        EXPECT_TRUE(here.lock(QStringLiteral("Ostrel"))) << c.what;
        EXPECT_TRUE(here.IsLocked()) << c.what;
        EXPECT_EQ(LockSingtonRun::LockFolder(), c.expected) << c.what;
        EXPECT_TRUE(testenv::Exists(c.expected + "/Ostrel.lock")) << c.what;
        EXPECT_FALSE(testenv::Exists(elsewhere + "/Ostrel.lock")) << c.what << ": followed a link";
        struct stat st {};
        EXPECT_EQ(stat(c.expected.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 077, 0u) << c.what;
        // Exact all the same: a second copy is refused.
        QProcess second;
        EXPECT_FALSE(StartHolder(second)) << c.what;
        // A folder the program did not make keeps its mode.
        struct stat own {};
        if (lstat(OwnTmpFolder().c_str(), &own) == 0 && S_ISDIR(own.st_mode) && own.st_uid == geteuid() &&
            c.expected != OwnTmpFolder()) {
            EXPECT_EQ(own.st_mode & 07777, 0777u) << c.what;
        }
    }
}

// Another user's copy holds its lock in folders of its own, in the same
// shared temporary folder, and the two copies run side by side. As root
// only: the other user is a uid no account has.
TEST_F(LockFixture, AnotherUsersCopyNeverBlocksThisOne)
{
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to run a copy as another user";
    }
    if (access("/usr/bin/setpriv", X_OK) != 0) {
        GTEST_SKIP() << "setpriv is missing";
    }
    // The other user reaches the holder and the shared folder.
    chmod(m_tmp.path().c_str(), 0755);
    qunsetenv("XDG_RUNTIME_DIR");
    const QString otherState = QString::fromStdString(m_shared + "/other-state");
    QProcess other;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_STATE_HOME"), otherState);
    environment.insert(QStringLiteral("HOME"), QString::fromStdString(m_shared));
    other.setProcessEnvironment(environment);
    if (!StartHolder(other, {QStringLiteral("/usr/bin/setpriv"), QStringLiteral("--reuid=4243"),
                             QStringLiteral("--regid=4243"), QStringLiteral("--clear-groups")})) {
        other.waitForFinished(testwait::kHangMs);
        ASSERT_NE(other.exitCode(), 255) << "the other user's copy was refused the lock";
        GTEST_SKIP() << "the other user cannot run " << OSTREL_LOCK_HOLDER;
    }
    EXPECT_TRUE(testenv::Exists(m_shared + "/Ostrel-4243/Ostrel.lock"));

    LockSingtonRun here;
    EXPECT_TRUE(here.lock(QStringLiteral("Ostrel")));
    EXPECT_TRUE(here.IsLocked());
    EXPECT_EQ(LockSingtonRun::LockFolder(), OwnTmpFolder());
    StopHolder(other);
}

}  // namespace
