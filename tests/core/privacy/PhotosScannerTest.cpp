// Photos caches: files under a "master" folder of the library's media tree
// are photo cache, under a "face" folder face cache; nothing else of the
// library, and nothing outside it, is ever reported.
#include <gtest/gtest.h>

#include <TestEnv.h>

#include "PrivacyTestSupport.h"
#include "scan/PhotosScanner.h"

using namespace privacytest;

namespace {

class PhotosTest : public ::testing::Test {
 protected:
  // A home whose own path holds "face" and "master" folders: only the part
  // below the media folder may decide.
  PhotosTest() : home(env.root() + "/face/master/home") {}

  std::string Media(const std::string& library) const { return home + "/Pictures/" + library + "/resources/media"; }

  void MakeLibrary(const std::string& library) {
    const std::string media = Media(library);
    for (const char* file : {"/master/2019/IMG_0001.jpg", "/master/IMG_0002.heic", "/face/f1.png",
                             "/derivatives/thumb.jpg", "/derivatives/masters/x.jpg", "/master/.DS_Store"})
      testenv::WriteFile(media + file, "image bytes");
  }

  std::set<std::pair<int, std::string>> Scan() {
    RecordingCallback callback;
    CPhotosScanner photos(home);
    std::set<std::pair<int, std::string>> found;
    for (const Found& f : RunScan(photos, callback)) {
      EXPECT_EQ(f.first, FIRST_SCAN_PRIVACY);
      EXPECT_EQ(f.second, SECOND_SCAN_PHOTO_JUNK);
      EXPECT_EQ(f.fourth, FOURTH_SCAN_NONE);
      EXPECT_EQ(f.b, static_cast<unsigned long long>(f.third));
      EXPECT_FALSE(f.data.bIsDir);
      found.emplace(f.third, f.data.strPath);
    }
    return found;
  }

  testenv::FixtureEnv env;
  std::string home;
};

TEST_F(PhotosTest, MasterAndFaceFilesAreCachesAndNothingElse) {
  MakeLibrary("Family.photoslibrary");
  testenv::WriteFile(home + "/Pictures/holiday.jpg", "not in a library");
  const Listing before = Snapshot(home);
  const std::string media = Media("Family.photoslibrary");
  EXPECT_EQ(Scan(), (std::set<std::pair<int, std::string>>{
                        {THIRD_SCAN_PHOTO_CACHE, media + "/master/2019/IMG_0001.jpg"},
                        {THIRD_SCAN_PHOTO_CACHE, media + "/master/IMG_0002.heic"},
                        {THIRD_SCAN_FACE_CACHE, media + "/face/f1.png"},
                    }));
  EXPECT_TRUE(Changed(before, Snapshot(home)).empty());
}

TEST_F(PhotosTest, WhichLibraryIsWalked) {
  const std::string chinese = "照片图库.photoslibrary";
  struct Case {
    const char* what;
    std::vector<std::string> libraries;
    std::string walked;  // "" when none
  } const cases[] = {
      {"the fixed Simplified Chinese library wins", {"Other.photoslibrary", chinese}, chinese},
      {"the last name part is compared with its case", {"Lib.PhotosLibrary", "photoslibrary"}, ""},
      {"a name with more parts", {"My.old.photoslibrary"}, "My.old.photoslibrary"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testenv::RemoveTree(home);
    for (const std::string& library : c.libraries) MakeLibrary(library);
    EXPECT_EQ(CPhotosScanner(home).getPhotoCacheDir(), c.walked.empty() ? "" : Media(c.walked));
    std::set<std::string> folders;
    for (const auto& item : Scan()) folders.insert(item.second.substr(0, item.second.find("/resources/media")));
    if (c.walked.empty())
      EXPECT_TRUE(folders.empty());
    else
      EXPECT_EQ(folders, std::set<std::string>{home + "/Pictures/" + c.walked});
  }
}

TEST_F(PhotosTest, NoPicturesFolderIsNothingToScan) {
  testenv::MakeDirs(home);
  EXPECT_EQ(CPhotosScanner(home).getPhotoCacheDir(), "");
  EXPECT_TRUE(Scan().empty());
}

TEST_F(PhotosTest, CleaningDeletesJustThatFile) {
  MakeLibrary("Family.photoslibrary");
  const std::string target = Media("Family.photoslibrary") + "/master/IMG_0002.heic";
  const Listing before = Snapshot(home);
  CleanItem item(FIRST_SCAN_PRIVACY, SECOND_SCAN_PHOTO_JUNK, THIRD_SCAN_PHOTO_CACHE, FOURTH_SCAN_NONE);
  item.data.strPath = target;
  EXPECT_EQ(CPhotosScanner(home).Clean(*item.get(), CleanOptions::AsUser()), 0);
  EXPECT_EQ(Changed(before, Snapshot(home)),
            std::set<std::string>{"Pictures/Family.photoslibrary/resources/media/master/IMG_0002.heic"});
  EXPECT_EQ(CPhotosScanner(home).Clean(*item.get(), CleanOptions::AsUser()), 0) << "already gone counts as done";
  EXPECT_EQ(CPhotosScanner(home).Clean(ST_ItemInfo(), CleanOptions::AsUser()), -1);
}

// A clean item's path is handed back by the front end; only a file the
// scan could have reported (below a "master" or "face" folder of the walked
// media folder) may be deleted.
TEST_F(PhotosTest, CleanRefusesPathsThatAreNoCacheOfTheLibrary) {
  MakeLibrary("Family.photoslibrary");
  const std::string media = Media("Family.photoslibrary");
  testenv::WriteFile(home + "/Documents/thesis.pdf", "the user's thesis");
  testenv::WriteFile(env.root() + "/face/master/photo.jpg", "outside the home");
  testenv::WriteFile(media + "x/master/a.jpg", "beside the media folder");
  testenv::WriteFile(home + "/Pictures/Other.photoslibrary/resources/media/master/b.jpg", "another library");
  const Listing before = Snapshot(home);
  const std::string refused[] = {
      "",
      home + "/Documents/thesis.pdf",
      env.root() + "/face/master/photo.jpg",                           // "master" above the home
      media + "x/master/a.jpg",                                         // a text prefix of the folder
      home + "/Pictures/Other.photoslibrary/resources/media/master/b.jpg",  // not the walked library
      media + "/derivatives/thumb.jpg",                                // no cache folder
      media + "/master",                                               // the cache folder itself
      media + "/master/../../../../../Documents/thesis.pdf",
      media + "/face/../derivatives/thumb.jpg",
      "resources/media/master/IMG_0002.heic",                          // relative
  };
  for (const std::string& path : refused) {
    CleanItem item(FIRST_SCAN_PRIVACY, SECOND_SCAN_PHOTO_JUNK, THIRD_SCAN_PHOTO_CACHE, FOURTH_SCAN_NONE);
    item.data.strPath = path;
    EXPECT_EQ(CPhotosScanner(home).Clean(*item.get(), CleanOptions::AsUser()), -1) << path;
    // Refused before it could reach the task server (which is not running).
    EXPECT_EQ(CPhotosScanner(home).Clean(*item.get(), CleanOptions::AsRoot()), -1) << path;
  }
  EXPECT_EQ(Changed(before, Snapshot(home)), std::set<std::string>{});
  EXPECT_TRUE(testenv::Exists(env.root() + "/face/master/photo.jpg"));

  // Without a library there is nothing a clean may delete.
  testenv::RemoveTree(home + "/Pictures");
  testenv::WriteFile(home + "/Pictures/master/p.jpg", "no library");
  CleanItem item(FIRST_SCAN_PRIVACY, SECOND_SCAN_PHOTO_JUNK, THIRD_SCAN_PHOTO_CACHE, FOURTH_SCAN_NONE);
  item.data.strPath = home + "/Pictures/master/p.jpg";
  EXPECT_EQ(CPhotosScanner(home).Clean(*item.get(), CleanOptions::AsUser()), -1);
  EXPECT_TRUE(testenv::Exists(item.data.strPath));
}

}  // namespace
