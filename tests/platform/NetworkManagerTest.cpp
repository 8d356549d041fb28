// NetworkManager's remembered Wi-Fi networks through nmcli (a stand-in that
// answers from a fixture in nmcli's terse form and records its calls): what
// is listed and with which name and security, the escapes undone, and
// which connection a forget may delete.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>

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
  EXPECT_EQ(Vectors(), (std::vector<std::vector<std::string>>{
                           FakeNetworkManager::ListCall(), FakeNetworkManager::ShowCall(kCafeOpen),
                           FakeNetworkManager::ShowCall(kCafeSecure), FakeNetworkManager::ShowCall(kUpstairs)}));
  for (const FakeNetworkManager::Call& call : nm.Calls()) EXPECT_EQ(call.uid, geteuid());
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
  testenv::RemoveTree(env.root() + "/nm-state/show/" + kCafeSecure);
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
  EXPECT_EQ(Vectors(), (std::vector<std::vector<std::string>>{FakeNetworkManager::ListCall(),
                                                              FakeNetworkManager::ShowCall(kCafeSecure),
                                                              FakeNetworkManager::DeleteCall(kCafeSecure)}));
  std::vector<std::string> left = {kCafeOpen, kUpstairs, kWired, kVpn};
  std::sort(left.begin(), left.end());
  EXPECT_EQ(nm.Uuids(), left);
  EXPECT_EQ(platform::FindWifiConnection(kCafeSecure).outcome, platform::WifiLookup::Outcome::NotWifi);
}

}  // namespace
