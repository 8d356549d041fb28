#include "PrivilegedLauncher.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

struct CSpawnLauncher::State {
    std::mutex lock;
    std::map<long, int> ended;  // pid -> exit status, once reaped
};

CSpawnLauncher::CSpawnLauncher()
    : m_state(std::make_shared<State>())
{
}

CSpawnLauncher::~CSpawnLauncher() = default;

long CSpawnLauncher::Start(const std::vector<std::string>& argv)
{
    if (argv.empty() || argv.front().empty()) {
        return -1;
    }
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    if (posix_spawn_file_actions_init(&actions) != 0) {
        return -1;
    }
    if (posix_spawnattr_init(&attributes) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return -1;
    }
    // Its own session: no terminal signal of ours reaches it, and it keeps
    // running after the program ends. Signals the program ignores or blocks
    // are back to normal in the child.
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);

    pid_t pid = -1;
    const int error = posix_spawnp(&pid, args.front(), &actions, &attributes, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        return -1;
    }
    // The reaper holds the state, not this object: the launcher may go first.
    std::shared_ptr<State> state = m_state;
    std::thread([state, pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::lock_guard<std::mutex> guard(state->lock);
        state->ended[pid] = code;
    }).detach();
    return pid;
}

bool CSpawnLauncher::HasEnded(long id, int* exitCode)
{
    std::lock_guard<std::mutex> guard(m_state->lock);
    const auto it = m_state->ended.find(id);
    if (it == m_state->ended.end()) {
        return false;
    }
    if (exitCode != nullptr) {
        *exitCode = it->second;
    }
    return true;
}
