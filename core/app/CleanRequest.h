// Shared steps of the application and plug-in cleans: the check on a path
// that arrives with a clean request (from the interface or the task
// server's socket) before anything is deleted, and the retries.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "BrevoxCore/CleanOutcome.h"
#include "ZxLib.h"

// A failed clean is tried again at once while it fails, this many times in all.
inline constexpr int kCleanAttempts = 3;

// True when path is absolute and has no empty, "." or ".." step; *last then
// receives its last step. A clean never acts on any other path.
inline bool GetPlainPathName(const std::string& path, std::string* last) {
  if (path.empty() || path[0] != '/') return false;
  std::vector<std::string> steps;
  ZxLib::StrSplitA(path.substr(1), "/", steps);
  for (const std::string& step : steps)
    if (step.empty() || step == "." || step == "..") return false;
  *last = steps.back();
  return true;
}

// Runs attempt until it succeeds (CleanResult::Succeeded), kCleanAttempts
// times at most: that success, or the first attempt's result. A retry finds what the first attempt left (an
// uninstall stopped half-way has no bundle left to read): the first failure
// says why.
inline CleanResult CleanWithRetries(const std::function<CleanResult()>& attempt) {
  CleanResult first;
  for (int i = 0; i < kCleanAttempts; ++i) {
    CleanResult result = attempt();
    if (result.Succeeded()) return result;
    if (i == 0) first = std::move(result);
  }
  return first;
}
