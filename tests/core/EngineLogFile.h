// The engine's log of a test program. The engine opens its file,
// ZxBasicsUsing.log in its log folder (testenv::ProgramLogDir), with the
// first line of the process and writes there until the process ends (made
// again when a fixture's renewal removed it). A program whose
// tests read the log registers this environment: before any test it writes
// that first line into the bundle of testenv::EngineFixture, which lasts as
// long as the program, so a test reads the same file whether it runs alone
// or after others.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "TestEnv.h"
#include "ZxLib.h"

namespace enginelog {

class EngineLogFile : public ::testing::Environment {
 public:
  void SetUp() override {
    Path() = testenv::ProgramLogDir(testenv::EngineFixture()) + "/ZxBasicsUsing.log";
    ZXLOG_INFO("test program started");
  }

  // The length of the log now: what Text(Size()) leaves out.
  static size_t Size() { return testenv::ReadFile(Path()).size(); }

  // What the engine wrote since the log was `from` long. The file rolls over
  // at 100 kB into "<file>.1": then the rest of that one comes first.
  static std::string Text(size_t from = 0) {
    const std::string now = testenv::ReadFile(Path());
    if (now.size() >= from) return now.substr(from);
    const std::string rolled = testenv::ReadFile(Path() + ".1");
    return (rolled.size() > from ? rolled.substr(from) : std::string()) + now;
  }

 private:
  static std::string& Path() {
    static std::string path;
    return path;
  }
};

}  // namespace enginelog
