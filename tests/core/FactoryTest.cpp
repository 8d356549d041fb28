// The factory table: which scanner each feature gets, and what the factory
// does with the speed-up type and with foreign pointers.
#include <gtest/gtest.h>

#include <platform/Alert.h>

#include <typeinfo>

#include "BrevoxCore/CleanOutcome.h"
#include "BrevoxMgr.h"
#include "EngineLogFile.h"
#include "RecordingCallback.h"
#include "TestEnv.h"
#include "scan/AppScanner.h"
#include "scan/DataFileScanner.h"
#include "scan/DuplicateFile.h"
#include "scan/LargeFileScan.h"
#include "scan/PluginScanner.h"
#include "scan/PrivacyScanner.h"

namespace {

// Registering at static initialisation runs EngineLogFile::SetUp before any test, so Size and Text
// read the one log path these tests share.
const auto* const kEngineLog = ::testing::AddGlobalTestEnvironment(new enginelog::EngineLogFile);

// Each row casts a type number to the enum and checks the class the factory builds; 7 and -1,
// numbers no other row uses, still get a CDataFileScanner.
TEST(FactoryTest, EachFeatureGetsItsScanner) {
  testenv::FixtureEnv env;
  IBrevoxMgr* mgr = nullptr;
  ASSERT_TRUE(InitFileCleanMgr(&mgr));
  RecordingCallback cb;
  struct Case {
    int type;
    const std::type_info& cls;
  } cases[] = {{0, typeid(CDataFileScanner)}, {1, typeid(CPrivacyScanner)}, {3, typeid(CAppScanner)},
               {4, typeid(CPluginScanner)},   {5, typeid(CDuplicateFile)},  {6, typeid(CLargeFileScan)},
               {7, typeid(CDataFileScanner)}, {-1, typeid(CDataFileScanner)}};
  for (const Case& c : cases) {
    IFileScanner* s = mgr->CreateScanner(static_cast<ENFirstLevelScanType>(c.type), &cb);
    ASSERT_NE(s, nullptr) << c.type;
    auto* fs = dynamic_cast<CFileScanner*>(s);
    ASSERT_NE(fs, nullptr);
    EXPECT_EQ(typeid(*fs), c.cls) << "type " << c.type;
    EXPECT_EQ(fs->GetCallback(), &cb);
    EXPECT_EQ(static_cast<int>(fs->GetScanFirstType()), c.type);
    // Only a data-file scanner carries data types, seven of them; each other class has an empty
    // list.
    EXPECT_EQ(fs->GetScanDataType().size(), typeid(*fs) == typeid(CDataFileScanner) ? 7u : 0u) << c.type;
    mgr->DestroyScanner(s);
  }
}

// A scan of an out-of-range type still ends, and its last event carries that number in b, so -1
// must survive the cast to long long.
TEST(FactoryTest, OutOfRangeTypeIsCarriedInTheEndEvent) {
  testenv::FixtureEnv env;
  IBrevoxMgr* mgr = nullptr;
  ASSERT_TRUE(InitFileCleanMgr(&mgr));
  for (int type : {7, -1}) {
    RecordingCallback cb;
    IFileScanner* s = mgr->CreateScanner(static_cast<ENFirstLevelScanType>(type), &cb);
    s->Scan(false, "");
    mgr->DestroyScanner(s);
    // Stops this case when the recorder saw calls out of their order, before events().back() is
    // read.
    ASSERT_EQ(cb.contractViolation(), "");
    EXPECT_EQ(static_cast<long long>(cb.events().back().b), type);
  }
}

TEST(FactoryTest, SpeedUpHasNoScannerAndRaisesAssertion) {
  testenv::FixtureEnv env;
  std::vector<std::string> alerts;
  // Alerts are collected here instead of shown, as "header|caption", so the test can count them.
  platform::SetAlertHook([&](const std::string& header, const std::string& caption) {
    alerts.push_back(header + "|" + caption);
  });
  IBrevoxMgr* mgr = nullptr;
  ASSERT_TRUE(InitFileCleanMgr(&mgr));
  RecordingCallback cb;
  // The failed assertion's text goes to stderr; it is captured only to keep it out of the output
  // and then dropped.
  testing::internal::CaptureStderr();
  EXPECT_EQ(mgr->CreateScanner(FIRST_SCAN_SPEEDUP, &cb), nullptr);
  testing::internal::GetCapturedStderr();
  // Cleared before the checks: a failing ASSERT returns at once and would leave the hook holding a
  // reference to this local vector.
  platform::SetAlertHook({});
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_NE(alerts[0].find("func:CreateScanner not implement!"), std::string::npos) << alerts[0];
  EXPECT_NE(alerts[0].find("AssertError!"), std::string::npos) << alerts[0];
  // No scanner was made, so nothing reaches the callback.
  EXPECT_EQ(cb.events().size(), 0u);
}

// An IFileScanner that is not one of the engine's: the factory must not
// delete it.
class ForeignScanner : public IFileScanner {
 public:
  void Scan(bool, std::string) override {}
  void Stop(bool) override {}
  CleanResult Clean(const ST_ItemInfo&, const CleanOptions&) override { return CleanResult(); }
  void SetScanUserDir(std::string) override { ++calls; }
  int calls = 0;
};

TEST(FactoryTest, DestroyIgnoresNullAndForeignObjects) {
  testenv::FixtureEnv env;
  IBrevoxMgr* mgr = nullptr;
  ASSERT_TRUE(InitFileCleanMgr(&mgr));
  mgr->DestroyScanner(nullptr);
  ForeignScanner foreign;
  mgr->DestroyScanner(&foreign);
  foreign.SetScanUserDir("x");  // still alive (ASan would report a use after free)
  EXPECT_EQ(foreign.calls, 1);
}

TEST(FactoryTest, InitHandsOutOneFactoryAndRefusesNull) {
  testenv::FixtureEnv env;
  // The log's length before the calls, so Text returns only what these calls wrote, even across a
  // rollover.
  const size_t logStart = enginelog::EngineLogFile::Size();
  EXPECT_FALSE(InitFileCleanMgr(nullptr));
  IBrevoxMgr* a = nullptr;
  IBrevoxMgr* b = nullptr;
  ASSERT_TRUE(InitFileCleanMgr(&a));
  ASSERT_TRUE(InitFileCleanMgr(&b));
  EXPECT_NE(a, nullptr);
  // Every successful call hands out the same factory object.
  EXPECT_EQ(a, b);
  std::string log = enginelog::EngineLogFile::Text(logStart);
  EXPECT_NE(log.find("InitFileCleanMgr..."), std::string::npos) << log;
}

TEST(FactoryTest, NoScannerReportsACleanThatDidNotHappen) {
  testenv::FixtureEnv env;
  IBrevoxMgr* mgr = nullptr;
  ASSERT_TRUE(InitFileCleanMgr(&mgr));
  for (int type : {0, 1, 3, 4, 5, 6}) {
    // Written again on each pass, since a clean that succeeds on an earlier type deletes it.
    testenv::WriteFile(env.home() + "/keep.txt", "data");
    // A null callback: Clean must work without anyone to report to.
    IFileScanner* s = mgr->CreateScanner(static_cast<ENFirstLevelScanType>(type), nullptr);
    ST_BaseData data;
    data.strPath = env.home() + "/keep.txt";
    ST_ItemInfo item;
    item.nFirstType = static_cast<ENFirstLevelScanType>(type);
    item.nSecondType = SECOND_SCAN_OTHER;
    item.pData = &data;
    int result = s->Clean(item, CleanOptions::AsUser()).Code();
    // A scanner may refuse this item, but a result of 0 claims a deletion, which the file's
    // absence must confirm.
    if (result == 0) {
      EXPECT_FALSE(testenv::Exists(data.strPath)) << "type " << type << " reported success";
    }
    // A default item has no data, which every scanner answers with CLEAN_RESULT_WRONG_ITEM.
    EXPECT_EQ(s->Clean(ST_ItemInfo(), CleanOptions::AsUser()), CLEAN_RESULT_WRONG_ITEM) << "type " << type;
    mgr->DestroyScanner(s);
  }
}

}  // namespace
