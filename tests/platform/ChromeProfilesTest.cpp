// The profiles of a Chrome-family user-data folder: those its Local State
// lists (profile.info_cache), named as the user named them in the browser,
// with the browser's profile folders it forgot; else the folders holding
// Preferences; and the key that names one profile of one install.
#include <gtest/gtest.h>

#include <platform/ChromeProfiles.h>

#include <TestEnv.h>

#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using Profiles = std::vector<std::pair<std::string, std::string>>;  // folder, name

Profiles Read(const std::string& userData) {
  Profiles found;
  for (const platform::ChromeProfile& p : platform::ChromeProfiles(userData)) found.emplace_back(p.folder, p.name);
  return found;
}

// A Local State as Chromium 156 writes it, with the members the profile
// picker keeps for each profile.
std::string LocalState(const std::vector<std::pair<std::string, std::string>>& profiles) {
  std::string cache;
  for (const auto& p : profiles) {
    if (!cache.empty()) cache += ",";
    cache += "\"" + p.first + "\":{\"active_time\":1797396121.3,\"avatar_icon\":\"chrome://theme/IDR_PROFILE_AVATAR_26\","
             "\"is_using_default_name\":false,\"name\":\"" + p.second + "\",\"user_name\":\"\"}";
  }
  return "{\"browser\":{\"enabled_labs_experiments\":[]},\"profile\":{\"info_cache\":{" + cache +
         "},\"last_used\":\"Profile 1\",\"profiles_order\":[\"Default\",\"Profile 1\"]}}";
}

class ChromeProfilesTest : public ::testing::Test {
 protected:
  std::string UserData() const { return env.home() + "/.config/chromium"; }
  void Folder(const std::string& name, const std::string& preferencesName = std::string()) {
    testenv::MakeDirs(UserData() + "/" + name);
    if (!preferencesName.empty())
      testenv::WriteFile(UserData() + "/" + name + "/Preferences",
                         "{\"profile\":{\"avatar_index\":26,\"name\":\"" + preferencesName + "\"}}");
  }
  testenv::FixtureEnv env;
};

TEST_F(ChromeProfilesTest, LocalStateListsTheProfilesByTheNamesTheUserGave) {
  Folder("Default", "Your Chromium");
  Folder("Profile 1", "Person 1");
  Folder("Profile 10", "Person 10");
  Folder("Profile 2", "Person 2");
  Folder("Guest Profile", "Guest");  // holds Preferences, but is not listed
  testenv::WriteFile(UserData() + "/Local State",
                     LocalState({{"Profile 10", "Ten"},
                                 {"Profile 1", "Work \\u00e9t\\u00e9"},
                                 {"Default", "Work"},  // two profiles may share a name
                                 {"Profile 2", "Work"},
                                 {"Profile 3", "Deleted"},  // listed, its folder gone
                                 {"../escape", "Out"},
                                 {"a\\nb", "Line"}}));
  EXPECT_EQ(Read(UserData()), (Profiles{{"Default", "Work"},
                                        {"Profile 1", "Work \xC3\xA9t\xC3\xA9"},
                                        {"Profile 2", "Work"},
                                        {"Profile 10", "Ten"}}));

  // Default is a profile whenever its folder is there; one listed without
  // a name is named by its folder, and so is every folder named as the
  // browser names its profiles that holds Preferences though the list
  // forgot it. A folder of another name, one without Preferences, one
  // whose Preferences is a link, and a link to a folder are none.
  Folder("Profile 4");
  Folder("Profile 5");
  ASSERT_EQ(::symlink((UserData() + "/Profile 1/Preferences").c_str(), (UserData() + "/Profile 5/Preferences").c_str()),
            0);
  Folder("Profile 6x", "Six");
  ASSERT_EQ(::symlink((UserData() + "/Profile 2").c_str(), (UserData() + "/Profile 7").c_str()), 0);
  testenv::WriteFile(UserData() + "/Local State", "{\"profile\":{\"info_cache\":{\"Profile 1\":{}}}}");
  EXPECT_EQ(Read(UserData()), (Profiles{{"Default", "Your Chromium"},
                                        {"Profile 1", "Profile 1"},
                                        {"Profile 2", "Profile 2"},
                                        {"Profile 10", "Profile 10"}}));
}

// Where Local State cannot be read, every folder holding Preferences is a
// profile, named by its Preferences; a link is no profile's folder.
TEST_F(ChromeProfilesTest, WithoutLocalStateTheFoldersHoldingPreferences) {
  Folder("Default");
  Folder("Profile 1", "Person 1");
  Folder("Guest Profile", "Guest");
  Folder("Crash Reports");
  Folder("Elsewhere", "Linked");
  ASSERT_EQ(::symlink((UserData() + "/Elsewhere").c_str(), (UserData() + "/Profile 2").c_str()), 0);
  const Profiles expected{{"Default", "Default"}, {"Elsewhere", "Linked"}, {"Guest Profile", "Guest"},
                          {"Profile 1", "Person 1"}};
  for (const char* localState : {"", "{\"profile\":{\"info_cache\":", "{\"profile\":{\"last_used\":\"Default\"}}",
                                 "{\"profile\":{\"info_cache\":[]}}"}) {
    SCOPED_TRACE(localState);
    ::unlink((UserData() + "/Local State").c_str());
    if (*localState) testenv::WriteFile(UserData() + "/Local State", localState);
    EXPECT_EQ(Read(UserData()), expected);
  }
  // A link in Default's place is no profile either; a missing user-data
  // folder has none; one the user linked to another disk is read through
  // its link.
  testenv::RemoveTree(UserData() + "/Default");
  ASSERT_EQ(::symlink((UserData() + "/Elsewhere").c_str(), (UserData() + "/Default").c_str()), 0);
  EXPECT_EQ(Read(UserData()).size(), 3u);
  EXPECT_TRUE(Read(env.home() + "/.config/no-such-browser").empty());
  ASSERT_EQ(::symlink(UserData().c_str(), (env.home() + "/linked-user-data").c_str()), 0);
  EXPECT_EQ(Read(env.home() + "/linked-user-data"), Read(UserData()));
}

TEST_F(ChromeProfilesTest, AKeyNamesOneProfileOfOneInstall) {
  const std::string& h = env.home();
  const auto chromium = platform::ChromeBrowser::kChromium;
  for (const platform::ChromeBrowserPlace& install : platform::ChromeBrowserPlaces(chromium, h)) {
    SCOPED_TRACE(install.id);
    const std::string key = platform::ChromeProfileKey(install, "Profile 1");
    EXPECT_EQ(key, install.id + "/Profile 1");
    platform::ChromeBrowserPlace found;
    std::string folder;
    ASSERT_TRUE(platform::FindChromeProfile(chromium, h, key, &found, &folder));
    EXPECT_EQ(found.userData, install.userData);
    EXPECT_EQ(folder, "Profile 1");
    // Another browser's installs have other ids.
    EXPECT_FALSE(platform::FindChromeProfile(platform::ChromeBrowser::kGoogleChrome, h, key, nullptr, nullptr));
  }
  for (const char* key : {"", "chromium", "chromium/", "chromium/..", "chromium/a/b", "nowhere/Default",
                          "/Default", "chromium/a\nb"}) {
    EXPECT_FALSE(platform::FindChromeProfile(chromium, h, key, nullptr, nullptr)) << key;
  }
}

}  // namespace
