#pragma once

#include <memory>
#include <string>
#include <vector>

// How the program starts the task server with administrator rights: a
// detached child in a session of its own (so it outlives the program), with
// an argument vector (never a shell). Tests put a fake in its place; no test
// starts pkexec.
class IPrivilegedLauncher
{
public:
    virtual ~IPrivilegedLauncher() = default;
    // Starts argv[0] (looked up in PATH when it has no "/") with argv.
    // Returns an id > 0, or -1 when nothing was started.
    virtual long Start(const std::vector<std::string>& argv) = 0;
    // True once the process started under id has ended; *exitCode then holds
    // its exit status (128 + signal number when a signal ended it).
    virtual bool HasEnded(long id, int* exitCode) = 0;
};

// The real launcher: posix_spawn with a new session, standard input from
// /dev/null and no descriptor but 0 to 2 inherited. What the child writes
// on its standard output and error (pkexec's own messages, the task
// server's) goes to the program's log, a line each, named after the
// program, while the launcher lives: a start that failed is explained
// there, not on a terminal the user may not have. Each child is reaped by a
// thread of its own, so no zombie stays behind whenever it ends.
// Thread-safe.
class CSpawnLauncher : public IPrivilegedLauncher
{
public:
    CSpawnLauncher();
    // Stops reading the children's output (they keep running) and waits for
    // the threads that read it.
    ~CSpawnLauncher() override;
    long Start(const std::vector<std::string>& argv) override;
    bool HasEnded(long id, int* exitCode) override;

private:
    struct State;
    std::shared_ptr<State> m_state;  // shared with the reaper and reader threads
};
