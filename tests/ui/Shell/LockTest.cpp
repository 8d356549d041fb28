// The single-instance lock, within one process and between processes: a
// second copy is refused while the first runs, and a copy killed without
// cleaning up does not block the next start.
#include "LockSingtonRun.h"
#include "TestEnv.h"
#include "TestWait.h"

#include <QProcess>
#include <QStringList>

#include <csignal>

#include <gtest/gtest.h>

namespace {

// Each test keys its segments to a file in its own temporary folder.
class LockFixture : public ::testing::Test
{
protected:
    void SetUp() override { qputenv("TMPDIR", QByteArray::fromStdString(m_tmp.path())); }
    void TearDown() override { qunsetenv("TMPDIR"); }

    testenv::TempDir m_tmp;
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

// Starts the holder; waits until it reports the lock or exits.
bool StartHolder(QProcess& process)
{
    process.setProgram(QStringLiteral(OSTREL_LOCK_HOLDER));
    process.setArguments({QStringLiteral("Ostrel")});
    process.start();
    if (!process.waitForStarted(testwait::kHangMs)) {
        return false;
    }
    while (process.state() == QProcess::Running && !process.canReadLine()) {
        process.waitForReadyRead(100);
    }
    return process.readLine().trimmed() == "locked";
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
    third.kill();
    third.waitForFinished(testwait::kHangMs);
    EXPECT_TRUE(here.lock(QStringLiteral("Ostrel")));
}

}  // namespace
