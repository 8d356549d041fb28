// The build's real Scanvoy, run as the test's user on a socket of the
// fixture, for a fixture home and system root. Killed and reaped when the
// object goes.
#pragma once

#include "TestEnv.h"
#include "TestWait.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace enginetest {

// The engine library's settings for a test that runs it in this process
// with a real Scanvoy on the fixture's socket: the fixture's home, system
// root and bundle, this user as the server's, and how long the client keeps
// trying and reading. The library reads them on its first scan, for the
// whole process: the fixture is the process's (EngineFixture), emptied for
// each test.
struct ClientWaits {
    int connectTries = 3;
    int connectPauseMs = 20;
    int readPauseMs = 5;
    int emptyReads = 2000;
};

inline void UseEngineFixture(const testenv::FixtureEnv& env, const ClientWaits& waits = ClientWaits())
{
    setenv("HOME", env.home().c_str(), 1);
    setenv("BREVOX_SYSROOT", env.sysroot().c_str(), 1);
    setenv("BREVOX_BUNDLE_DIR", env.bundle().c_str(), 1);
    setenv("BREVOX_TASK_SERVER_UID", std::to_string(geteuid()).c_str(), 1);
    setenv("BREVOX_CLIENT_CONNECT_TRIES", std::to_string(waits.connectTries).c_str(), 1);
    setenv("BREVOX_CLIENT_CONNECT_PAUSE_MS", std::to_string(waits.connectPauseMs).c_str(), 1);
    setenv("BREVOX_CLIENT_READ_PAUSE_MS", std::to_string(waits.readPauseMs).c_str(), 1);
    setenv("BREVOX_CLIENT_EMPTY_READS", std::to_string(waits.emptyReads).c_str(), 1);
}

class ScanvoyProcess
{
public:
    // `socket`: the fixture's socket path (BREVOX_TASK_SOCKET of the server).
    ScanvoyProcess(const testenv::FixtureEnv& env, std::string socket) : m_env(env), m_socket(std::move(socket))
    {
        m_buildBundle = testenv::BuildBundle();
        // The desktop user the server serves besides root: this test's.
        const struct passwd* pw = getpwuid(geteuid());
        testenv::WriteFile(env.bundle() + "/Contents/Resources/username.plist",
                           std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                                       "<key>UserName</key><string>")
                               + (pw ? pw->pw_name : "") + "</string></dict></plist>\n");
    }
    ~ScanvoyProcess() { Kill(); }
    ScanvoyProcess(const ScanvoyProcess&) = delete;
    ScanvoyProcess& operator=(const ScanvoyProcess&) = delete;

    // Starts the server unless it runs; true once its socket accepts.
    bool Start()
    {
        if (m_pid > 0) {
            return true;
        }
        std::vector<std::string> vars = {
            "BREVOX_TASK_SOCKET=" + m_socket,
            "BREVOX_ENGINE_LIB=" + m_buildBundle + "/Contents/Frameworks/libBrevoxCore.so",
            "BREVOX_BUNDLE_DIR=" + m_env.bundle(),
            "BREVOX_USERNAME_PLIST=" + m_env.bundle() + "/Contents/Resources/username.plist",
            "BREVOX_SYSROOT=" + m_env.sysroot(),
            "HOME=" + m_env.home(),
            "BREVOX_TASK_SERVER_UID=" + std::to_string(geteuid()),
            // Its running checks see only what the test started.
            "BREVOX_TEST_PROCESS_PARENT=" + std::to_string(getpid()),
            "PATH=/usr/bin:/bin",
        };
        // The tools the test put first (FixtureEnv's, a stand-in's) are the
        // server's too.
        if (const char* tools = std::getenv("BREVOX_TOOL_DIR")) {
            vars.push_back(std::string("BREVOX_TOOL_DIR=") + tools);
        }
        std::vector<char*> envp;
        for (std::string& var : vars) {
            envp.push_back(var.data());
        }
        envp.push_back(nullptr);
        std::string program = m_buildBundle + "/Contents/MacOS/Scanvoy";
        char* argv[] = {program.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string err = m_env.root() + "/scanvoy.err";
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        // Never the test's own output: a server outliving a test that
        // aborted would keep CTest waiting for the end of that pipe.
        posix_spawn_file_actions_adddup2(&actions, 2, 1);
        const int spawned = posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            m_pid = -1;
            return false;
        }
        // Ready once it listens; a server that ended instead never will.
        bool ended = false;
        int status = 0;
        testwait::PollUntil([this, &ended, &status] {
            ended = waitpid(m_pid, &status, WNOHANG) == m_pid;
            return ended || testwait::SocketAccepts(m_socket);
        });
        if (ended) {
            m_pid = -1;
            m_exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return false;
        }
        return testwait::SocketAccepts(m_socket);
    }
    // Ends the server at once (as a crash would) and reaps it.
    void Kill()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            int status = 0;
            waitpid(m_pid, &status, 0);
            m_pid = -1;
        }
    }
    bool Running() const { return m_pid > 0; }
    // The exit status of a server that ended at its start (it refused to
    // run, say); -1 while none did.
    int ExitStatus() const { return m_exitStatus; }
    std::string ErrorText() const { return testenv::ReadFile(m_env.root() + "/scanvoy.err"); }

private:
    const testenv::FixtureEnv& m_env;
    std::string m_socket;
    std::string m_buildBundle;
    pid_t m_pid = -1;
    int m_exitStatus = -1;
};

}  // namespace enginetest
