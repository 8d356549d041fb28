// NetworkManager's remembered Wi-Fi networks through nmcli (a stand-in that
// answers from a fixture as NetworkManager's nmcli answers, recorded in
// tests/platform/nm-recorded/, and records its calls): what is listed and
// with which name, security and permissions, and which connection a forget
// may delete.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <iterator>

#include <platform/NetworkManager.h>
#include <platform/ToolRunner.h>

#include "FakeNetworkManager.h"
#include "TestEnv.h"

using testenv::FakeNetworkManager;
using testenv::NmConnection;

namespace {

constexpr const char* kCafeOpen = "0b1e6c0e-3f6a-4c53-9d0b-8f6b7a1c2d01";
constexpr const char* kCafeSecure = "0b1e6c0e-3f6a-4c53-9d0b-8f6b7a1c2d02";
constexpr const char* kUpstairs = "0B1E6C0E-3F6A-4C53-9D0B-8F6B7A1C2D03";
constexpr const char* kWired = "0b1e6c0e-3f6a-4c53-9d0b-8f6b7a1c2d04";
constexpr const char* kVpn = "0b1e6c0e-3f6a-4c53-9d0b-8f6b7a1c2d05";

class NetworkManagerTest : public ::testing::Test {
 protected:
  NetworkManagerTest() {
    setenv(platform::kEnvToolDir, nm.toolDir().c_str(), 1);
    nm.Hold({
        {"Cafe", kCafeOpen, "802-11-wireless", "Cafe", ""},
        {"Cafe 1", kCafeSecure, "802-11-wireless", "Cafe", "wpa-psk"},
        {"Wired connection 1", kWired, "802-3-ethernet", "", ""},
        {"Bar: Upstairs", kUpstairs, "802-11-wireless", "Bar: Upstairs\\Back", "sae"},
        {"Office VPN", kVpn, "vpn", "", ""},
    });
  }

  static platform::WifiConnection Network(const char* uuid, const char* ssid) {
    platform::WifiConnection network;
    network.uuid = uuid;
    network.ssid = ssid;
    return network;
  }
  std::vector<std::vector<std::string>> Vectors() const {
    std::vector<std::vector<std::string>> vectors;
    for (const FakeNetworkManager::Call& call : nm.Calls()) vectors.push_back(call.argv);
    return vectors;
  }

  testenv::FixtureEnv env;
  FakeNetworkManager nm{env.root() + "/nm-tools", env.root() + "/nm-state"};
};

TEST(TerseOutputTest, FieldsAreSplitAtUnescapedColonsWithTheEscapesUndone) {
  const struct {
    const char* line;
    std::vector<std::string> fields;
  } cases[] = {
      {"Cafe:0b1e:802-11-wireless", {"Cafe", "0b1e", "802-11-wireless"}},
      {"Bar\\: Upstairs:u:t", {"Bar: Upstairs", "u", "t"}},
      {"back\\\\slash:u", {"back\\slash", "u"}},
      {"ends in\\\\:u", {"ends in\\", "u"}},  // an escaped backslash, then the separator
      {"\\\\\\::u", {"\\:", "u"}},
      {"other\\escape", {"other\\escape"}},  // only ":" and "\" are escaped
      {"trailing\\", {"trailing\\"}},
      {"::", {"", "", ""}},
      {"", {""}},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::SplitTerseFields(c.line), c.fields) << c.line;
}

TEST(TerseOutputTest, ConnectionUuids) {
  const struct {
    const char* text;
    bool uuid;
  } cases[] = {
      {kCafeOpen, true},
      {kUpstairs, true},  // upper case
      {"0b1e6c0e-3f6a-4c53-9d0b-8f6b7a1c2d0", false},
      {"0b1e6c0e-3f6a-4c53-9d0b-8f6b7a1c2d011", false},
      {"0b1e6c0e3f6a-4c53-9d0b-8f6b7a1c2d011-", false},
      {"0b1e6c0g-3f6a-4c53-9d0b-8f6b7a1c2d01", false},
      {"../../../../etc/passwd-0000-00000000", false},
      {"wifi.ssid.Cafe", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::IsConnectionUuid(c.text), c.uuid) << c.text;
}

// Every Wi-Fi connection, in nmcli's order, with its network's name (which
// two connections may share, and which may hold ":" and "\") and whether it
// has key management; wired and VPN connections are never asked about.
TEST_F(NetworkManagerTest, EveryWifiConnectionIsListedWithItsNameAndSecurity) {
  const platform::WifiListing listing = platform::ListWifiConnections();
  ASSERT_TRUE(listing.answered) << listing.problem;
  EXPECT_TRUE(listing.passedOver.empty());
  ASSERT_EQ(listing.networks.size(), 3u);
  const struct {
    const char* uuid;
    const char* ssid;
    bool open;
  } expected[] = {
      {kCafeOpen, "Cafe", true},
      {kCafeSecure, "Cafe", false},
      {kUpstairs, "Bar: Upstairs\\Back", false},
  };
  for (size_t i = 0; i < listing.networks.size(); ++i) {
    EXPECT_EQ(listing.networks[i].uuid, expected[i].uuid) << i;
    EXPECT_EQ(listing.networks[i].ssid, expected[i].ssid) << i;
    EXPECT_EQ(listing.networks[i].open, expected[i].open) << i;
  }
  std::vector<std::vector<std::string>> calls = {FakeNetworkManager::ListCall()};
  for (const char* uuid : {kCafeOpen, kCafeSecure, kUpstairs})
    for (const std::vector<std::string>& call : FakeNetworkManager::ShowCalls(uuid)) calls.push_back(call);
  EXPECT_EQ(Vectors(), calls);
  for (const FakeNetworkManager::Call& call : nm.Calls()) EXPECT_EQ(call.uid, geteuid());
}

// Names as NetworkManager 1.42's nmcli gives them (recorded.txt beside
// record.sh in tests/platform/nm-recorded/): each value is asked for alone
// and read whole, so a name holding "\\", "\:", or a line break and what
// looks like another field is listed exactly, never as another network's
// name and never hidden; a name that is not UTF-8 is listed as nmcli
// converts it. The stand-in answers these names with the very bytes the
// recording holds.
TEST_F(NetworkManagerTest, NamesAreReadExactlyFromRecordedAnswers) {
  const struct {
    const char* uuid;
    const char* ssid;        // the connection's SSID bytes
    const char* recorded;    // nmcli -g 802-11-wireless.ssid, recorded
    const char* keyMgmt;     // recorded: "" for none
    const char* listed;      // the name listed
  } cases[] = {
      {"7d5c2a10-1111-4222-8333-000000000001", "dbl\\\\slash", "dbl\\\\\\\\slash\n", "", "dbl\\\\slash"},
      {"7d5c2a10-1111-4222-8333-000000000002", "esc\\:colon", "esc\\\\\\:colon\n", "wpa-psk\n", "esc\\:colon"},
      {"7d5c2a10-1111-4222-8333-000000000003", "Evil\n802-11-wireless.ssid:Home", "Evil\n802-11-wireless.ssid\\:Home\n",
       "wpa-psk\n", "Evil\n802-11-wireless.ssid:Home"},
      {"7d5c2a10-1111-4222-8333-000000000004", "Cafe\n802-11-wireless.ssid:", "Cafe\n802-11-wireless.ssid\\:\n", "",
       "Cafe\n802-11-wireless.ssid:"},
      {"7d5c2a10-1111-4222-8333-000000000005", "Caf\xe9", "Caf\xc3\xa9\n", "", "Caf\xc3\xa9"},
  };
  std::vector<NmConnection> held;
  for (const auto& c : cases) held.push_back({"any", c.uuid, "802-11-wireless", c.ssid, ""});
  nm.Hold(held);
  for (const auto& c : cases) {
    // The stand-in's own answer is the recorded one, but for the name that
    // nmcli converts.
    if (std::string(c.ssid) == c.listed) {
      EXPECT_EQ(testenv::NmGetAnswer(c.ssid), c.recorded) << c.uuid;
    }
    nm.Answer(c.uuid, "802-11-wireless.ssid", c.recorded);
    nm.Answer(c.uuid, "802-11-wireless-security.key-mgmt", c.keyMgmt);
  }
  const platform::WifiListing listing = platform::ListWifiConnections();
  ASSERT_TRUE(listing.answered) << listing.problem;
  EXPECT_TRUE(listing.passedOver.empty());
  ASSERT_EQ(listing.networks.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(listing.networks[i].uuid, cases[i].uuid);
    EXPECT_EQ(listing.networks[i].ssid, cases[i].listed) << cases[i].uuid;
    EXPECT_EQ(listing.networks[i].open, std::string(cases[i].keyMgmt).empty()) << cases[i].uuid;
    EXPECT_TRUE(listing.networks[i].users.empty());
  }
  // A forget compares the name read the same way: the one that looked like
  // "Home" is no network called "Home".
  EXPECT_EQ(platform::ForgetWifiConnection(Network(cases[2].uuid, "Home")).outcome,
            platform::WifiForget::Outcome::NotThatNetwork);
  EXPECT_EQ(platform::ForgetWifiConnection(Network(cases[2].uuid, cases[2].listed)).outcome,
            platform::WifiForget::Outcome::Forgotten);
}

TEST(GetValueTest, TheWholeAnswerButItsLastLineBreakIsTheValue) {
  const struct {
    const char* answer;
    bool read;
    const char* value;
  } cases[] = {
      {"Cafe\n", true, "Cafe"},
      {"\n", true, ""},
      {"a\\:b\\\\c\n", true, "a:b\\c"},
      {"two\nlines\n", true, "two\nlines"},
      {"trailing\\\n", true, "trailing\\"},
      {"other\\escape\n", true, "other\\escape"},
      {"cut short", false, ""},
      {"", false, ""},
  };
  for (const auto& c : cases) {
    std::string value = "left over";
    EXPECT_EQ(platform::ReadGetValue(c.answer, &value), c.read) << c.answer;
    if (c.read) {
      EXPECT_EQ(value, c.value) << c.answer;
    }
  }
}

// A connection may name the users who see it (connection.permissions, as
// nmcli prints it: "user\\:NAME" entries joined by ","): listed with those
// names, visible to them and to root, to no one else; none named: everyone's.
TEST_F(NetworkManagerTest, PermissionsNameWhoMaySeeAConnection) {
  nm.Permit(kCafeSecure, {"nobody", "daemon"});
  nm.Permit(kUpstairs, {"nobody"});
  const platform::WifiListing listing = platform::ListWifiConnections();
  ASSERT_EQ(listing.networks.size(), 3u) << "root lists every connection";
  EXPECT_TRUE(listing.networks[0].users.empty());
  EXPECT_EQ(listing.networks[1].users, (std::vector<std::string>{"nobody", "daemon"}));
  EXPECT_EQ(listing.networks[2].users, (std::vector<std::string>{"nobody"}));
  const uid_t nobody = 65534, daemonUid = 1, rootUid = 0, unknown = 4000000000u;
  EXPECT_TRUE(platform::VisibleToUser(listing.networks[0], unknown)) << "everyone's";
  EXPECT_TRUE(platform::VisibleToUser(listing.networks[1], daemonUid));
  EXPECT_TRUE(platform::VisibleToUser(listing.networks[2], nobody));
  EXPECT_TRUE(platform::VisibleToUser(listing.networks[2], rootUid));
  EXPECT_FALSE(platform::VisibleToUser(listing.networks[2], daemonUid));
  EXPECT_FALSE(platform::VisibleToUser(listing.networks[2], unknown));
}

// The permissions as NetworkManager 1.42's nmcli prints them (recorded.txt:
// a keyfile's "permissions=user:bxnmother,bxnmdesk:;" gives
// "user\:bxnmother,bxnmdesk", and NetworkManager lists that connection to
// neither user): a name holds everything up to the next ",user:", so a
// connection of the one user "nobody,daemon" is hidden from daemon, as
// NetworkManager hides it; one of "nobody" and "daemon" is seen by both.
TEST_F(NetworkManagerTest, APermittedNameThatHoldsACommaIsOneName) {
  const uid_t nobody = 65534, daemonUid = 1;
  const struct {
    const char* what;
    std::string answer;  // nmcli -g connection.permissions, as recorded with these names
    std::vector<std::string> users;
    bool nobodySees, daemonSees;
  } cases[] = {
      {"one name holding a comma", "user\\:nobody,daemon\n", {"nobody,daemon"}, false, false},
      {"two names", "user\\:nobody,user\\:daemon\n", {"nobody", "daemon"}, true, true},
      {"a name ending in a comma, then another", "user\\:nobody,,user\\:daemon\n", {"nobody,", "daemon"}, false,
       true},
      {"a comma before the first name", "user\\:,daemon\n", {",daemon"}, false, false},
      {"none", "\n", {}, true, true},
      {"an entry of another kind", "group\\:daemon\n", {"group:daemon"}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    nm.Answer(kUpstairs, "connection.permissions", c.answer);
    const platform::WifiLookup found = platform::FindWifiConnection(kUpstairs);
    ASSERT_EQ(found.outcome, platform::WifiLookup::Outcome::Found) << found.problem;
    EXPECT_EQ(found.connection.users, c.users);
    EXPECT_EQ(platform::VisibleToUser(found.connection, nobody), c.nobodySees);
    EXPECT_EQ(platform::VisibleToUser(found.connection, daemonUid), c.daemonSees);
    EXPECT_TRUE(platform::VisibleToUser(found.connection, 0)) << "root sees every connection";
  }
}

// A network name that holds a line break continues on the next line.
TEST_F(NetworkManagerTest, ANameOverTwoLinesIsReadWhole) {
  nm.Hold({{"Two lines", kCafeOpen, "802-11-wireless", "First\nSecond: part", "wpa-psk"}});
  const platform::WifiListing listing = platform::ListWifiConnections();
  ASSERT_EQ(listing.networks.size(), 1u);
  EXPECT_EQ(listing.networks[0].ssid, "First\nSecond: part");
  EXPECT_FALSE(listing.networks[0].open);
}

// A Wi-Fi connection whose details cannot be read is passed over, the
// others are listed; nmcli failing or missing lists nothing.
TEST_F(NetworkManagerTest, WhatCannotBeReadIsLeftOut) {
  // Listed, but its name cannot be read.
  nm.Answer(kCafeSecure, "802-11-wireless.ssid", "");
  platform::WifiListing listing = platform::ListWifiConnections();
  ASSERT_TRUE(listing.answered);
  ASSERT_EQ(listing.networks.size(), 2u);
  EXPECT_EQ(listing.networks[0].uuid, kCafeOpen);
  EXPECT_EQ(listing.networks[1].uuid, kUpstairs);
  ASSERT_EQ(listing.passedOver.size(), 1u);
  EXPECT_NE(listing.passedOver[0].find(kCafeSecure), std::string::npos);

  nm.SetDown(true);
  listing = platform::ListWifiConnections();
  EXPECT_FALSE(listing.answered);
  EXPECT_TRUE(listing.networks.empty());
  EXPECT_NE(listing.problem.find("NetworkManager is not running"), std::string::npos) << listing.problem;

  setenv(platform::kEnvToolDir, (env.root() + "/no-tools").c_str(), 1);
  if (!platform::ResolveTool(platform::kNmcliTool).empty()) GTEST_SKIP() << "this machine has an nmcli of its own";
  listing = platform::ListWifiConnections();
  EXPECT_FALSE(listing.answered);
  EXPECT_TRUE(listing.networks.empty());
  EXPECT_FALSE(listing.problem.empty());
}

// A forget deletes the one connection of that UUID, and only while it is a
// Wi-Fi connection of that name: never a wired or VPN connection, another
// of the same name, or anything when NetworkManager cannot be asked.
TEST_F(NetworkManagerTest, AForgetDeletesExactlyThatWifiConnection) {
  using Outcome = platform::WifiForget::Outcome;
  const struct {
    const char* what;
    const char* uuid;
    const char* ssid;
    bool down;
    Outcome outcome;
  } refused[] = {
      {"wired", kWired, "Wired connection 1", false, Outcome::NotThatNetwork},
      {"VPN", kVpn, "Office VPN", false, Outcome::NotThatNetwork},
      {"another name", kCafeOpen, "Cafe 1", false, Outcome::NotThatNetwork},
      {"name in another case", kCafeOpen, "cafe", false, Outcome::NotThatNetwork},
      {"unknown", "0b1e6c0e-3f6a-4c53-9d0b-8f6b7a1c2d99", "Cafe", false, Outcome::NotThatNetwork},
      {"not a UUID", "../show/x", "Cafe", false, Outcome::NotThatNetwork},
      {"NetworkManager down", kCafeOpen, "Cafe", true, Outcome::Unavailable},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.what);
    nm.ClearCalls();
    nm.SetDown(c.down);
    const std::vector<std::string> before = nm.Uuids();
    EXPECT_EQ(platform::ForgetWifiConnection(Network(c.uuid, c.ssid)).outcome, c.outcome);
    EXPECT_EQ(nm.Uuids(), before);
    EXPECT_TRUE(nm.DeleteCalls().empty());
  }
  nm.SetDown(false);

  // The secure "Cafe": its own connection goes, the open one of that name stays.
  nm.ClearCalls();
  const platform::WifiForget forget = platform::ForgetWifiConnection(Network(kCafeSecure, "Cafe"));
  EXPECT_EQ(forget.outcome, Outcome::Forgotten) << forget.problem;
  std::vector<std::vector<std::string>> calls = {FakeNetworkManager::ListCall()};
  for (const std::vector<std::string>& call : FakeNetworkManager::ShowCalls(kCafeSecure)) calls.push_back(call);
  calls.push_back(FakeNetworkManager::DeleteCall(kCafeSecure));
  EXPECT_EQ(Vectors(), calls);
  std::vector<std::string> left = {kCafeOpen, kUpstairs, kWired, kVpn};
  std::sort(left.begin(), left.end());
  EXPECT_EQ(nm.Uuids(), left);
  EXPECT_EQ(platform::FindWifiConnection(kCafeSecure).outcome, platform::WifiLookup::Outcome::NotWifi);
}

}  // namespace
