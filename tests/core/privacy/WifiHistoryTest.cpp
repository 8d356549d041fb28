// Remembered Wi-Fi networks: each is reported open or secure, and forgetting
// one rewrites the system's preferences without exactly that network, in
// the form, mode and owner the file had; NetworkManager's Wi-Fi connections
// (a stand-in nmcli) are listed after them, and forgetting one deletes that
// connection alone.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>

#include <platform/PropertyList.h>
#include <platform/ToolRunner.h>

#include <FakeNetworkManager.h>
#include <TestEnv.h>

#include "PrivacyTestSupport.h"
#include "privacy/WifiHistory.h"

using namespace privacytest;

namespace {

std::string Network(const std::string& ssid, const char* type) {
  std::string body = "<dict><key>SSIDString</key><string>" + ssid + "</string>";
  if (type) body += std::string("<key>SecurityType</key><string>") + type + "</string>";
  return body + "<key>AutoLogin</key><true/></dict>";
}

std::string PreferencesXml() {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\"><dict>"
         "<key>Counter</key><integer>7</integer>"
         "<key>KnownNetworks</key><dict>"
         "<key>wifi.ssid.home</key>" +
         Network("HomeNet", "WPA2 Personal") + "<key>wifi.ssid.cafe</key>" + Network("Cafe", "Open") +
         "<key>wifi.ssid.CAFE</key>" + Network("CAFE", "OPEN") + "<key>wifi.ssid.cafe.secure</key>" +
         Network("Cafe", "WPA Personal") + "<key>wifi.ssid.lobby</key>" + Network("Lobby", nullptr) +
         "</dict></dict></plist>\n";
}

class WifiTest : public ::testing::TestWithParam<bool> {
 protected:
  std::string Prefs() const { return CWifiHistory::PreferencesPath(); }
  std::string Folder() const { return env.sysroot() + "/Library/Preferences/SystemConfiguration"; }
  bool Binary() const { return GetParam(); }

  void WritePrefs(mode_t mode = 0600) {
    testenv::WriteFile(Prefs(), PreferencesXml());
    if (Binary()) ConvertToBinary(Prefs());
    chmod(Prefs().c_str(), mode);
  }

  // The item of the network under key, as the scan reports it.
  static int Forget(const std::string& key, const std::string& ssid,
                    ENThirdLevelScanType kind = THIRD_SCAN_OPEN_NETWORKS) {
    CleanItem item(FIRST_SCAN_PRIVACY, SECOND_SCAN_ONLINE_TRACES, kind, FOURTH_SCAN_NONE);
    item.data.strPath = ssid;
    item.data.strId = key;
    return CWifiHistory().Clean(*item.get(), CleanOptions::AsUser()).Code();
  }

  testenv::FixtureEnv env;
};

TEST_P(WifiTest, EachNetworkIsReportedOpenOrSecure) {
  WritePrefs();
  ASSERT_EQ(Prefs(), Folder() + "/com.apple.airport.preferences.plist");
  const Listing before = Snapshot(env.sysroot());
  RecordingCallback callback;
  CWifiHistory wifi;
  const std::vector<Found> items = RunScan(wifi, callback);

  const std::vector<std::pair<std::string, int>> expected = {
      {"HomeNet", THIRD_SCAN_SECURE_NETWORKS},
      {"Cafe", THIRD_SCAN_OPEN_NETWORKS},
      {"CAFE", THIRD_SCAN_OPEN_NETWORKS},  // "open" in any case
      {"Cafe", THIRD_SCAN_SECURE_NETWORKS},
      {"Lobby", THIRD_SCAN_SECURE_NETWORKS},  // no type at all
  };
  const char* const keys[] = {"wifi.ssid.home", "wifi.ssid.cafe", "wifi.ssid.CAFE", "wifi.ssid.cafe.secure",
                              "wifi.ssid.lobby"};
  ASSERT_EQ(items.size(), expected.size());
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].first, FIRST_SCAN_PRIVACY);
    EXPECT_EQ(items[i].second, SECOND_SCAN_ONLINE_TRACES);
    EXPECT_EQ(items[i].fourth, FOURTH_SCAN_NONE);
    EXPECT_EQ(items[i].data.strPath, expected[i].first);
    EXPECT_EQ(items[i].third, expected[i].second) << expected[i].first;
    EXPECT_EQ(items[i].data.strId, keys[i]);  // what identifies the entry
    EXPECT_TRUE(items[i].data.strName.empty());
  }
  EXPECT_TRUE(Changed(before, Snapshot(env.sysroot())).empty());
}

TEST_P(WifiTest, ForgettingTakesExactlyThatNameAndKeepsTheFilesForm) {
  WritePrefs(0600);
  ASSERT_EQ(chown(Prefs().c_str(), 65534, 65534), 0);
  EXPECT_EQ(Forget("wifi.ssid.cafe", "Cafe"), 0);

  platform::PlistDocument doc;
  ASSERT_EQ(doc.Load(Prefs()), platform::PlistError::None);
  EXPECT_EQ(doc.IsBinary(), Binary());
  // The open "Cafe" went. The secure "Cafe" is a row of its own (under the
  // secure networks) that the user did not tick; "CAFE" is another network.
  EXPECT_EQ(doc.Keys({"KnownNetworks"}), (std::vector<std::string>{"wifi.ssid.home", "wifi.ssid.CAFE",
                                                                    "wifi.ssid.cafe.secure", "wifi.ssid.lobby"}));
  EXPECT_EQ(Forget("wifi.ssid.cafe.secure", "Cafe", THIRD_SCAN_SECURE_NETWORKS), 0);
  EXPECT_EQ(Forget("wifi.ssid.lobby", "Lobby", THIRD_SCAN_SECURE_NETWORKS), 0);  // no type reads as secure, as the scan shows it
  ASSERT_EQ(doc.Load(Prefs()), platform::PlistError::None);
  EXPECT_EQ(doc.Keys({"KnownNetworks"}), (std::vector<std::string>{"wifi.ssid.home", "wifi.ssid.CAFE"}));
  EXPECT_EQ(doc.GetInt({"Counter"}), 7);
  EXPECT_EQ(doc.GetBool({"KnownNetworks", "wifi.ssid.home", "AutoLogin"}), true);
  struct stat st;
  ASSERT_EQ(stat(Prefs().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_EQ(st.st_uid, 65534u);
  EXPECT_EQ(st.st_gid, 65534u);
  // No temporary file is left beside it.
  EXPECT_EQ(Snapshot(Folder()).size(), 1u);
}

TEST_P(WifiTest, ForgettingAnUnknownNetworkChangesNothing) {
  WritePrefs();
  const Listing before = Snapshot(env.sysroot());
  // Not remembered any more: forgotten already.
  EXPECT_EQ(Forget("wifi.ssid.nowhere", "Nowhere"), 0);
  // The key names another network now, or one of another kind: not what
  // the scan listed, kept.
  EXPECT_EQ(Forget("wifi.ssid.cafe", "cafe"), CLEAN_RESULT_CHANGED);
  EXPECT_EQ(Forget("wifi.ssid.cafe", "Cafe", THIRD_SCAN_SECURE_NETWORKS), CLEAN_RESULT_CHANGED);
  // An item that does not say which entry it is: refused.
  EXPECT_EQ(Forget("", "Cafe"), CLEAN_RESULT_WRONG_ITEM);
  EXPECT_TRUE(Changed(before, Snapshot(env.sysroot())).empty());
}

TEST_P(WifiTest, UnprivilegedRewriteFailsAndLeavesTheFile) {
  WritePrefs(0644);
  AllowOthersToEnter(env.root());
  const Listing before = Snapshot(env.sysroot());
  // The system's reason: the user may not write the folder.
  EXPECT_EQ(RunAsPlainUser([] { return Forget("wifi.ssid.cafe", "Cafe"); }), EACCES);
  EXPECT_TRUE(Changed(before, Snapshot(env.sysroot())).empty());
}

// A forget its preferences stand in the way of says why, as the row shows
// it: the system's reason (a read-only file system, a full disk, an
// immutable file, preferences the user may not rewrite), a folder in the
// file's place, text in its place; preferences that vanished remember
// nothing to forget. The network stays remembered in every failure.
TEST_P(WifiTest, AForgetItsPreferencesStandInTheWayOfSaysWhy) {
  AllowOthersToEnter(env.root());
  CheckEraseAgainstObstacles(
      PlistObstacleCases(), Prefs(),
      [&] {
        testenv::RemoveTree(Prefs());
        WritePrefs(0644);
      },
      [] { return Forget("wifi.ssid.cafe", "Cafe"); },
      [&] {
        platform::PlistDocument doc;
        ASSERT_EQ(doc.Load(Prefs()), platform::PlistError::None);
        EXPECT_EQ(doc.GetString({"KnownNetworks", "wifi.ssid.cafe", "SSIDString"}), "Cafe");
      });
}

INSTANTIATE_TEST_SUITE_P(Forms, WifiTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Binary" : "Xml"; });

// Preferences that remember no network list nothing; a forget finds the
// network forgotten already, unless the file cannot be read as the
// system's preferences (not finished: the file stays as it was).
TEST(WifiPreferencesTest, NoKnownNetworksIsNothingToScanNorToForget) {
  testenv::FixtureEnv env;
  const std::string prefs = CWifiHistory::PreferencesPath();
  struct Case {
    const char* what;
    const char* content;  // null: no file
    int forget;           // the forget's result
  } const cases[] = {
      {"no file", nullptr, 0},
      {"no KnownNetworks", "<plist version=\"1.0\"><dict><key>Counter</key><integer>1</integer></dict></plist>", 0},
      {"KnownNetworks not a dictionary", "<plist version=\"1.0\"><dict><key>KnownNetworks</key><array/></dict></plist>",
       CLEAN_RESULT_NOT_FINISHED},
      {"malformed", "<plist><dict><key>KnownNetworks", CLEAN_RESULT_NOT_FINISHED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testenv::RemoveTree(prefs);
    testenv::MakeDirs(env.sysroot() + "/Library/Preferences/SystemConfiguration");
    if (c.content) testenv::WriteFile(prefs, c.content);
    const Listing before = Snapshot(env.sysroot());

    RecordingCallback callback;
    CWifiHistory wifi;
    EXPECT_TRUE(RunScan(wifi, callback).empty());

    CleanItem item(FIRST_SCAN_PRIVACY, SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_SECURE_NETWORKS, FOURTH_SCAN_NONE);
    item.data.strPath = "Cafe";
    item.data.strId = "wifi.ssid.cafe";
    EXPECT_EQ(wifi.Clean(*item.get(), CleanOptions::AsUser()), c.forget);
    EXPECT_TRUE(Changed(before, Snapshot(env.sysroot())).empty());
  }
}

constexpr const char* kHomeUuid = "5f0c1a2b-0000-4000-8000-00000000000a";
constexpr const char* kCafeUuid = "5f0c1a2b-0000-4000-8000-00000000000b";
constexpr const char* kCafe2Uuid = "5f0c1a2b-0000-4000-8000-00000000000c";
constexpr const char* kWiredUuid = "5f0c1a2b-0000-4000-8000-00000000000d";

class NetworkManagerWifiTest : public ::testing::Test {
 protected:
  NetworkManagerWifiTest() {
    setenv(platform::kEnvToolDir, nm.toolDir().c_str(), 1);
    nm.Hold({
        {"Home", kHomeUuid, "802-11-wireless", "Home: 5 GHz", "wpa-psk"},
        {"Wired connection 1", kWiredUuid, "802-3-ethernet", "", ""},
        {"Cafe", kCafeUuid, "802-11-wireless", "Cafe/Bar", ""},
        {"Cafe 1", kCafe2Uuid, "802-11-wireless", "Cafe/Bar", ""},
    });
  }
  // The item of a connection as the scan reports it.
  static int Forget(const std::string& uuid, const std::string& ssid) {
    CleanItem item(FIRST_SCAN_PRIVACY, SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_OPEN_NETWORKS, FOURTH_SCAN_NONE);
    item.data.strPath = ssid;
    item.data.strName = ssid;
    item.data.strId = uuid;
    item.data.nFlag = kPrivacyFlagNetworkManager;
    return CWifiHistory().Clean(*item.get(), CleanOptions::AsUser()).Code();
  }

  testenv::FixtureEnv env;
  testenv::FakeNetworkManager nm{env.root() + "/nm-tools", env.root() + "/nm-state"};
};

// After the airport preferences' networks come NetworkManager's Wi-Fi
// connections: the name (whole, "/" and ":" kept) in strPath and strName,
// the UUID in strId, the NetworkManager bit; never the wired connection.
TEST_F(NetworkManagerWifiTest, WifiConnectionsFollowThePreferencesNetworks) {
  testenv::WriteFile(CWifiHistory::PreferencesPath(),
                     "<plist version=\"1.0\"><dict><key>KnownNetworks</key><dict><key>wifi.ssid.x</key><dict>"
                     "<key>SSIDString</key><string>Airport</string></dict></dict></dict></plist>");
  RecordingCallback callback;
  CWifiHistory wifi;
  const std::vector<Found> items = RunScan(wifi, callback);
  const struct {
    const char* ssid;
    const char* id;
    int third;
    int flag;
  } expected[] = {
      {"Airport", "wifi.ssid.x", THIRD_SCAN_SECURE_NETWORKS, 0},
      {"Home: 5 GHz", kHomeUuid, THIRD_SCAN_SECURE_NETWORKS, kPrivacyFlagNetworkManager},
      {"Cafe/Bar", kCafeUuid, THIRD_SCAN_OPEN_NETWORKS, kPrivacyFlagNetworkManager},
      {"Cafe/Bar", kCafe2Uuid, THIRD_SCAN_OPEN_NETWORKS, kPrivacyFlagNetworkManager},
  };
  ASSERT_EQ(items.size(), std::size(expected));
  for (size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(expected[i].id);
    EXPECT_EQ(items[i].first, FIRST_SCAN_PRIVACY);
    EXPECT_EQ(items[i].second, SECOND_SCAN_ONLINE_TRACES);
    EXPECT_EQ(items[i].third, expected[i].third);
    EXPECT_EQ(items[i].data.strPath, expected[i].ssid);
    EXPECT_EQ(items[i].data.strId, expected[i].id);
    EXPECT_EQ(items[i].data.nFlag, expected[i].flag);
    EXPECT_EQ(items[i].data.strName, expected[i].flag ? expected[i].ssid : "");
  }
  EXPECT_TRUE(nm.DeleteCalls().empty());

  // Without NetworkManager the preferences' network alone, and no failure.
  nm.SetDown(true);
  RecordingCallback again;
  CWifiHistory other;
  const std::vector<Found> alone = RunScan(other, again);
  ASSERT_EQ(alone.size(), 1u);
  EXPECT_EQ(alone[0].data.strPath, "Airport");
}

// A forget deletes the item's own connection, never the other of that name
// nor a wired one named by the item (not the Wi-Fi network the scan
// listed: kept); without NetworkManager, or without root rights where
// nmcli refuses, the clean is not finished (nmcli gives its reason in
// words only).
TEST_F(NetworkManagerWifiTest, ForgettingDeletesThatConnectionOnly) {
  std::vector<std::string> all = nm.Uuids();
  EXPECT_EQ(Forget(kWiredUuid, "Wired connection 1"), CLEAN_RESULT_CHANGED);
  EXPECT_EQ(Forget(kCafeUuid, "Cafe"), CLEAN_RESULT_CHANGED) << "another name than the connection's";
  nm.SetDown(true);
  EXPECT_EQ(Forget(kCafeUuid, "Cafe/Bar"), CLEAN_RESULT_NOT_FINISHED);
  nm.SetDown(false);
  EXPECT_TRUE(nm.DeleteCalls().empty());
  EXPECT_EQ(nm.Uuids(), all);

  AllowOthersToEnter(env.root());
  EXPECT_EQ(RunAsPlainUser([] { return Forget(kCafe2Uuid, "Cafe/Bar"); }), CLEAN_RESULT_NOT_FINISHED);
  EXPECT_EQ(nm.Uuids(), all);
  nm.ClearCalls();

  EXPECT_EQ(Forget(kCafe2Uuid, "Cafe/Bar"), 0);
  all.erase(std::find(all.begin(), all.end(), kCafe2Uuid));
  EXPECT_EQ(nm.Uuids(), all);
  EXPECT_EQ(nm.DeleteCalls(), std::vector<std::string>{kCafe2Uuid});
}

}  // namespace
