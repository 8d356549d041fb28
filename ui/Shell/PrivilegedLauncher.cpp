#include "PrivilegedLauncher.h"

#include "log/LogHandler.h"

#include <platform/PosixHandles.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <poll.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

struct CSpawnLauncher::State {
    std::mutex lock;
    std::map<long, int> ended;  // pid -> exit status, once reaped
    std::vector<std::thread> readers;  // joined by the launcher's destructor
    UniqueFd stop{::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)};  // readable once the launcher goes
};

namespace {

// The names of the programs argv runs, for the log: "pkexec Scanvoy".
std::string ProgramNames(const std::vector<std::string>& argv)
{
    std::string names;
    for (const std::string& arg : argv) {
        if (!names.empty() && arg.find('/') == std::string::npos) {
            break;  // an argument, not a program
        }
        const size_t slash = arg.rfind('/');
        names += (names.empty() ? "" : " ") + (slash == std::string::npos ? arg : arg.substr(slash + 1));
    }
    return names;
}

void LogChildLine(const std::string& names, std::string line)
{
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) {
        line.pop_back();
    }
    if (!line.empty()) {
        OSTREL_LOG_WARN("%s: %s", names.c_str(), line.c_str());
    }
}

// Logs what the child writes, a line each, until its last writer closes
// the pipe or the launcher goes (stop becomes readable: what has been
// written by then is still logged). Owns fd.
void LogChildOutput(int fd, int stop, const std::string& names)
{
    constexpr size_t kLongestLine = 4096;  // a longer one is logged in parts
    std::string pending;
    char buffer[4096];
    bool stopping = false;
    for (;;) {
        struct pollfd watched[2] = {{fd, POLLIN, 0}, {stop, POLLIN, 0}};
        if (::poll(watched, stopping ? 1 : 2, stopping ? 0 : -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        if (!stopping && watched[1].revents != 0) {
            stopping = true;
            continue;
        }
        if (watched[0].revents == 0) {
            break;  // stopping, and nothing more has been written
        }
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        pending.append(buffer, static_cast<size_t>(n));
        for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
            LogChildLine(names, pending.substr(0, end));
            pending.erase(0, end + 1);
        }
        if (pending.size() >= kLongestLine) {
            LogChildLine(names, pending);
            pending.clear();
        }
    }
    LogChildLine(names, pending);
    ::close(fd);
}

}  // namespace

CSpawnLauncher::CSpawnLauncher()
    : m_state(std::make_shared<State>())
{
}

CSpawnLauncher::~CSpawnLauncher()
{
    std::vector<std::thread> readers;
    {
        std::lock_guard<std::mutex> guard(m_state->lock);
        readers.swap(m_state->readers);
    }
    const uint64_t one = 1;
    if (m_state->stop.valid()) {
        (void)!::write(m_state->stop.get(), &one, sizeof one);
    }
    for (std::thread& reader : readers) {
        reader.join();
    }
}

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
    // Its output to the log, through a pipe (without one: where ours goes).
    int output[2] = {-1, -1};
    const bool piped = m_state->stop.valid() && ::pipe2(output, O_CLOEXEC) == 0;
    if (piped) {
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    }
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);

    pid_t pid = -1;
    const int error = posix_spawnp(&pid, args.front(), &actions, &attributes, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (piped) {
        ::close(output[1]);
    }
    if (error != 0) {
        if (piped) {
            ::close(output[0]);
        }
        return -1;
    }
    if (piped) {
        std::lock_guard<std::mutex> guard(m_state->lock);
        m_state->readers.emplace_back(LogChildOutput, output[0], m_state->stop.get(), ProgramNames(argv));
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
