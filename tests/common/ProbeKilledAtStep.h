// An engine clean cut short at a chosen step, as a kill, a crash or a power
// loss would cut it: the build's brevox-probe cleans the given ITEM lines in
// a child process with BREVOX_TEST_STOP_AT naming the step, so that it stops
// itself there (platform::StopHereIfAsked); once it has stopped it is killed
// with SIGKILL, or, where the test changes the world under it (a disk made
// read-only), let go on. No timing: the child's stop is the event waited
// for.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "TestEnv.h"

extern char** environ;

namespace testenv {

// The build's probe and engine (the bundle the build lays out).
inline std::string BuildBundleFile(const std::string& relative) {
  return BuildBundle() + "/" + relative;
}

// What becomes of the probe held at its step: killed there, as a crash
// would end it, or let go on to its end.
enum class AtStep { kKill, kGoOn };

// Runs "brevox-probe clean <type> [args]" on input in a child whose
// environment is this process's with the NAME=VALUE settings of env put
// over it, held at the step; whileStopped, when given, runs while the child
// is held there (its locks and open files still its own). Then the child is
// killed (kKill) or continued to its end (kGoOn: *out, when given, receives
// its standard output). True when the child got to the step; false when it
// ended before it or did not start.
inline bool RunProbeCleanToStep(const std::string& step, AtStep then, int type, const std::string& input,
                                const std::vector<std::string>& env, const std::vector<std::string>& args = {},
                                const std::function<void()>& whileStopped = nullptr, std::string* out = nullptr) {
  std::vector<std::string> envStore;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    bool replaced = name == "BREVOX_TEST_STOP_AT";
    for (const std::string& given : env) replaced = replaced || given.substr(0, given.find('=')) == name;
    if (!replaced) envStore.push_back(entry);
  }
  envStore.insert(envStore.end(), env.begin(), env.end());
  envStore.push_back("BREVOX_TEST_STOP_AT=" + step);
  std::vector<std::string> argStore = {BuildBundleFile("Contents/MacOS/brevox-probe"), "clean", std::to_string(type),
                                       "--lib", BuildBundleFile("Contents/Frameworks/libBrevoxCore.so")};
  argStore.insert(argStore.end(), args.begin(), args.end());
  std::vector<char*> argv, envp;
  for (std::string& a : argStore) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : envStore) envp.push_back(e.data());
  envp.push_back(nullptr);

  int in[2], output[2];
  if (pipe2(in, O_CLOEXEC) != 0) return false;
  if (pipe2(output, O_CLOEXEC) != 0) {
    close(in[0]);
    close(in[1]);
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, output[1], 1);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  close(output[1]);
  if (spawned != 0) {
    close(in[1]);
    close(output[0]);
    return false;
  }
  for (size_t done = 0; done < input.size();) {
    const ssize_t n = write(in[1], input.data() + done, input.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  close(in[1]);
  int status = 0;
  while (waitpid(pid, &status, WUNTRACED) < 0 && errno == EINTR) {
  }
  const bool stopped = WIFSTOPPED(status);
  if (stopped) {
    if (whileStopped) whileStopped();
    kill(pid, then == AtStep::kKill ? SIGKILL : SIGCONT);
  }
  // Its output until it ends (a line per item: far below what the pipe
  // holds, so the child never waits on it).
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(output[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  close(output[0]);
  if (stopped) {
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  if (out) *out = text;
  return stopped;
}

// RunProbeCleanToStep killing the child at the step.
inline bool KillProbeCleanAtStep(const std::string& step, int type, const std::string& input,
                                 const std::vector<std::string>& env, const std::vector<std::string>& args = {},
                                 const std::function<void()>& whileStopped = nullptr) {
  return RunProbeCleanToStep(step, AtStep::kKill, type, input, env, args, whileStopped);
}

// The probe's ITEM line of an item without a record's texts.
// id: the record's strId (a Chrome-family kind's profile), plain text
// without tabs, line breaks or backslashes.
inline std::string ProbeItemLine(int first, int second, int third, int fourth, const std::string& id = std::string()) {
  return "ITEM\t" + std::to_string(first) + "\t" + std::to_string(second) + "\t" + std::to_string(third) + "\t" +
         std::to_string(fourth) + "\t0\t0\t0\t0\t" + id + "\t\t\n";
}

}  // namespace testenv
