// username.plist as the shell writes it is what the task server reads to
// find the desktop user it serves besides root.
#include "ShellFixture.h"

#include "ScanvoyServer.h"

#include <platform/AppFolders.h>
#include <platform/TaskServer.h>

#include <QElapsedTimer>
#include <QThread>

#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

TEST(UserNameFile, TheTaskServerServesTheUserTheShellNamed)
{
    testenv::FixtureEnv env;
    unsetenv("PKEXEC_UID");
    unsetenv("SUDO_UID");
    CommonTools::SetUserName();

    ServerSettings settings = ServerSettings::FromEnvironment();
    settings.socketPath = env.root() + "/task.sock";
    settings.userNamePlist = platform::BundleResourcesDir() + "/username.plist";
    settings.launcherUid = -1;
    ASSERT_TRUE(testenv::Exists(settings.userNamePlist));
    CScanvoyServer server(settings, nullptr);
    std::thread loop([&server] { server.StartServerAgent(); });
    QElapsedTimer clock;
    clock.start();
    // Listening: the server has looked for its desktop user by then.
    while (!platform::TaskServerAnswers(settings.socketPath, -1) && clock.elapsed() < 10000) {
        QThread::msleep(10);
    }
    server.Shutdown();
    loop.join();
    uid_t served = 12345;
    const bool found = server.DesktopUser(&served);
    ASSERT_TRUE(found);
    EXPECT_EQ(served, getuid());
}

}  // namespace
