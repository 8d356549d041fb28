// The built libBrevoxCore.so as the programs see it: loaded with dlopen, one
// exported entry plus the two logging functions and the rule of who may
// delete what, every scanner creatable.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "BrevoxCore/ScanInterfaces.h"
#include "RecordingCallback.h"
#include "TestEnv.h"

namespace {

std::string LibraryPath() {
  return testenv::BuildBundle() + "/Contents/Frameworks/libBrevoxCore.so";
}

class SharedLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The library keeps its own copy of the settings, read from the
    // environment on first use, for the whole process: the fixture is the
    // process's (EngineFixture). Point the library at it before loading.
    setenv("BREVOX_BUNDLE_DIR", m_env.bundle().c_str(), 1);
    setenv("HOME", m_env.home().c_str(), 1);
    setenv("BREVOX_SYSROOT", m_env.sysroot().c_str(), 1);
    m_handle = dlopen(LibraryPath().c_str(), RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
    ASSERT_NE(m_handle, nullptr) << dlerror();
    auto init = reinterpret_cast<PFN_InitFileCleanMgr>(dlsym(m_handle, "InitFileCleanMgr"));
    ASSERT_NE(init, nullptr);
    ASSERT_FALSE(init(nullptr));
    ASSERT_TRUE(init(&m_mgr));
    ASSERT_NE(m_mgr, nullptr);
  }
  void TearDown() override {
    if (m_handle) dlclose(m_handle);
  }
  std::string EngineLog() { return testenv::ReadFile(testenv::ProgramLogDir(m_env) + "/ZxBasicsUsing.log"); }

  testenv::FixtureEnv& m_env = testenv::EngineFixture();
  void* m_handle = nullptr;
  IBrevoxMgr* m_mgr = nullptr;
};

TEST_F(SharedLibraryTest, ExportsExactlyTheEntryAndLoggingFunctions) {
  int status = -1;
  std::string out = testenv::RunCommand("nm -D -C --defined-only '" + LibraryPath() + "'", &status);
  ASSERT_EQ(status, 0) << out;
  std::vector<std::string> names;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    // "<address> <type> <name>"
    auto first = line.find(' ');
    if (first == std::string::npos) continue;
    auto second = line.find(' ', first + 1);
    if (second == std::string::npos) continue;
    names.push_back(line.substr(second + 1));
  }
  std::sort(names.begin(), names.end());
  const std::vector<std::string> expected = {
      "InitFileCleanMgr",
      "ZxLib::log_handler(char const*, char const*, int, int, char const*, ...)",
      "ZxLib::setCategoryAppender(char const*)",
      "brevox::ActingUser::Now()",
      "brevox::DeleteRefusal(std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> > const&, "
      "stat const&, brevox::DeleteOwners)",
  };
  EXPECT_EQ(names, expected) << out;
}

TEST_F(SharedLibraryTest, EveryFeatureIsCreatableAndSpeedUpIsNot) {
  RecordingCallback cb;
  for (int type : {0, 1, 3, 4, 5, 6, 7}) {
    IFileScanner* s = m_mgr->CreateScanner(static_cast<ENFirstLevelScanType>(type), &cb);
    EXPECT_NE(s, nullptr) << type;
    m_mgr->DestroyScanner(s);
  }
  testing::internal::CaptureStderr();
  EXPECT_EQ(m_mgr->CreateScanner(FIRST_SCAN_SPEEDUP, &cb), nullptr);
  std::string err = testing::internal::GetCapturedStderr();
  // The assertion is reported without blocking: on standard error and in the
  // engine's log at error level.
  EXPECT_NE(err.find("func:CreateScanner not implement!"), std::string::npos) << err;
  std::string log = EngineLog();
  EXPECT_NE(log.find("func:CreateScanner not implement!"), std::string::npos) << log;
  EXPECT_NE(log.find("InitFileCleanMgr..."), std::string::npos) << log;
  EXPECT_TRUE(cb.events().empty());
}

TEST_F(SharedLibraryTest, ScanThroughTheLibraryKeepsTheContract) {
  RecordingCallback cb;
  IFileScanner* s = m_mgr->CreateScanner(FIRST_SCAN_LARGE_FILES, &cb);
  ASSERT_NE(s, nullptr);
  s->Scan(false, "");
  m_mgr->DestroyScanner(s);
  EXPECT_EQ(cb.contractViolation(), "");
  EXPECT_EQ(cb.events().back().b, static_cast<unsigned long long>(FIRST_SCAN_LARGE_FILES));
}

}  // namespace
