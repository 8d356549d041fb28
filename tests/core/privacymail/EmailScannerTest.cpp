// Mail attachments: every downloaded file at any depth, and the attachment
// files kept in the mailboxes of each account, named after the user of the
// account at the top of its parent chain in the accounts database.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include <TestEnv.h>

#include "../privacy/PrivacyTestSupport.h"
#include "Privacy2Fixture.h"
#include "scan/EmailScanner.h"

using namespace privacy2;
using namespace privacytest;

namespace {

// Account identifiers that StoredFile also uses as folder names. Files under A, B and Loop are
// expected in results, while Local and NoRow hold only files expected to be absent.
const std::string kGuidA = "0A1B2C3D-1111-2222-3333-444455556666";
const std::string kGuidB = "bbbbbbbb-0000-4000-8000-00000000000b";  // stored in lower case
const std::string kGuidLoop = "CCCCCCCC-0000-4000-8000-00000000000C";
const std::string kGuidLocal = "DDDDDDDD-0000-4000-8000-00000000000D";
const std::string kGuidNoRow = "EEEEEEEE-0000-4000-8000-00000000000E";

// What a test compares of a stored-attachment item.
using Stored = std::tuple<std::string, std::string, std::string, long long>;  // path, GUID, user, size

class MailTest : public ::testing::Test {
 protected:
  // env is declared before mail, so it is constructed first and env.home() is valid here.
  MailTest() : mail(env.home()) {}

  // A new scanner and callback on each call, so repeated scans in one test share no state. cancel
  // is passed through to RunScan.
  std::vector<Found> Scan(std::atomic<bool>* cancel = nullptr) {
    RecordingCallback callback;
    CEmailScanner scanner(env.home());
    return RunScan(scanner, callback, cancel);
  }

  // Accounts: A is a child of a child of the account with the user name;
  // B has no parent; the loop account's chain comes back to itself.
  void WriteAccounts() {
    // Besides the three accounts with reportable files, the order lists a local account, an entry
    // without a scheme and a GUID with no database row. None of these must yield items.
    mail.WritePreferences({"imap://" + kGuidA + "/INBOX", "local://" + kGuidLocal, "ews://" + kGuidB,
                           "no account here", "imap://" + kGuidLoop, "imap://" + kGuidNoRow});
    mail.WriteAccounts({{1, 2, "child@example.com", kGuidA},
                        {2, 3, "", "PARENT-1"},
                        {3, 0, "alice@example.com", "TOP-1"},
                        {4, 0, "bob", kGuidB},
                        {5, 6, "loop-child", kGuidLoop},
                        {6, 5, "loop-top", "LOOP-PARENT"},
                        {7, 0, "local-user", kGuidLocal}});
    // V10 is the current version with STORE-1. V9's OLD-STORE belongs to a version that is not
    // current.
    mail.WritePersistence("V10", {{"V10", "STORE-1"}, {"V9", "OLD-STORE"}});
  }

  testenv::FixtureEnv env;
  MailTree mail;
};

// Also checks that b equals the third-level type for each download item.
std::set<std::string> Downloads(const std::vector<Found>& items) {
  std::set<std::string> paths;
  for (const Found& f : items) {
    if (f.third != THIRD_SCAN_DOWNLOADED_MAIL_ATTACHMENTS) continue;
    EXPECT_EQ(f.b, static_cast<unsigned long long>(THIRD_SCAN_DOWNLOADED_MAIL_ATTACHMENTS));
    paths.insert(f.data.strPath);
  }
  return paths;
}

// Items whose third level is THIRD_SCAN_NONE are the stored-attachment items, compared on path,
// GUID, user and size.
std::set<Stored> StoredItems(const std::vector<Found>& items) {
  std::set<Stored> stored;
  for (const Found& f : items)
    if (f.third == THIRD_SCAN_NONE) stored.emplace(f.data.strPath, f.data.strId, f.data.strName, f.data.llSize);
  return stored;
}

TEST_F(MailTest, DownloadedFilesAtAnyDepthAreItemsAndFoldersAreNot) {
  const std::string top = mail.Downloads() + "/invoice.pdf";
  const std::string deep = mail.Downloads() + "/Mail 12/3/4/archive.zip";
  const std::string image = mail.Downloads() + "/disk.dmg";
  for (const std::string& path : {top, deep, image}) testenv::WriteFile(path, "content");
  testenv::MakeDirs(mail.Downloads() + "/empty folder");

  const std::vector<Found> items = Scan();
  EXPECT_EQ(Downloads(items), (std::set<std::string>{top, deep, image}));
  // A count of exactly 3 also shows that the empty folder produced no item.
  ASSERT_EQ(items.size(), 3u);
  for (const Found& f : items) {
    EXPECT_EQ(f.first, FIRST_SCAN_PRIVACY);
    EXPECT_EQ(f.second, SECOND_SCAN_MAIL_ATTACHMENTS);
    EXPECT_EQ(f.fourth, FOURTH_SCAN_NONE);
    EXPECT_FALSE(f.data.bIsDir);
    EXPECT_GT(f.data.llSize, 0);
  }
}

TEST_F(MailTest, StoredAttachmentsAreNamedAfterTheTopAccountOfTheChain) {
  WriteAccounts();
  // Sizes are the byte lengths of the contents: "12345" is 5, "pdf" 3, "x" 1, "png!" 4 and "l" 1,
  // as listed in expected.
  const std::string photo = mail.StoredFile(kGuidA, "INBOX.mbox", "0/1/Attachments/12/2/photo.jpg", "12345");
  const std::string lower = mail.StoredFile(kGuidA, "Sent.mbox", "5/attachments/7/1/doc.pdf", "pdf");
  const std::string nested = mail.StoredFile(kGuidA, "Work.mbox", "9/ATTACHMENTS/inner/Messages/x.txt", "x");
  const std::string bobs = mail.StoredFile(kGuidB, "INBOX.mbox", "Attachments/1/b.png", "png!");
  const std::string loop = mail.StoredFile(kGuidLoop, "INBOX.mbox", "Attachments/2/l.txt", "l");
  // Never reported: Mail's message files, a "Messages" folder's attachments,
  // ".DS" files, other versions, mailboxes without the store folder, folders
  // that are no mailboxes, local accounts and accounts without a row.
  mail.StoredFile(kGuidA, "INBOX.mbox", "0/Messages/1.emlx", "mail");
  mail.StoredFile(kGuidA, "INBOX.mbox", "Messages/Attachments/1/in-messages.jpg", "x");
  // Both names start with ".DS", so both stay out, not only .DS_Store.
  mail.StoredFile(kGuidA, "INBOX.mbox", "0/1/Attachments/12/.DS_Store", "ds");
  mail.StoredFile(kGuidA, "INBOX.mbox", "0/1/Attachments/12/.DStrash", "ds");
  mail.StoredFile(kGuidA, "INBOX.mbox", "Attachments/old.jpg", "old", "V9", "OLD-STORE");
  mail.StoredFile(kGuidA, "Drafts.mbox", "Attachments/other-store.jpg", "x", "V10", "STORE-2");
  mail.StoredFile(kGuidA, "Notes", "Attachments/not-a-mailbox.jpg", "x");
  mail.StoredFile(kGuidLocal, "INBOX.mbox", "Attachments/local.jpg", "x");
  mail.StoredFile(kGuidNoRow, "INBOX.mbox", "Attachments/norow.jpg", "x");

  const std::vector<Found> items = Scan();
  const std::set<Stored> expected = {
      {photo, kGuidA, "alice@example.com", 5},
      {lower, kGuidA, "alice@example.com", 3},
      {nested, kGuidA, "alice@example.com", 1},
      {bobs, kGuidB, "bob", 4},
      {loop, kGuidLoop, "loop-top", 1},  // the chain stopped where it came back
  };
  EXPECT_EQ(StoredItems(items), expected);
  // The set would merge duplicates, so comparing counts also rules out the same file being
  // reported twice.
  EXPECT_EQ(items.size(), expected.size());
  for (const Found& f : items) EXPECT_EQ(f.b, 0u);
}

TEST_F(MailTest, MissingOrBrokenSourcesGiveOnlyWhatIsThere) {
  WriteAccounts();
  const std::string stored = mail.StoredFile(kGuidB, "INBOX.mbox", "Attachments/1/b.png", "png!");
  const std::string download = mail.Downloads() + "/a.txt";
  testenv::WriteFile(download, "a");
  const std::string prefs = env.home() + "/Library/Containers/com.apple.mail/Data/Library/Preferences/com.apple.mail.plist";
  const std::string persistence = mail.MailDir() + "/PersistenceInfo.plist";
  const std::string savedPrefs = testenv::ReadFile(prefs);
  const std::string savedPersistence = testenv::ReadFile(persistence);

  const struct {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"no preferences", [&] { testenv::RemoveTree(prefs); }},
      {"broken preferences", [&] { testenv::WriteFile(prefs, "<plist><dict><key>"); }},
      {"no accounts database", [&] { testenv::RemoveTree(mail.AccountsDb()); }},
      {"no persistence info", [&] { testenv::RemoveTree(persistence); }},
      {"version escapes the folder",
       [&] { mail.WritePersistence("..", {{"..", "STORE-1"}}); }},
      {"store escapes the folder", [&] { mail.WritePersistence("V10", {{"V10", "../../x"}}); }},
      {"no store for the version", [&] { mail.WritePersistence("V10", {{"V9", "STORE-1"}}); }},
  };
  // Each case breaks one source and scans, then restores the preferences, the persistence file
  // and, if removed, the accounts database, so only one source is broken at a time.
  for (const auto& c : cases) {
    c.change();
    const std::vector<Found> items = Scan();
    EXPECT_EQ(Downloads(items), std::set<std::string>{download}) << c.what;
    EXPECT_TRUE(StoredItems(items).empty()) << c.what;
    testenv::WriteFile(prefs, savedPrefs);
    testenv::WriteFile(persistence, savedPersistence);
    if (!testenv::Exists(mail.AccountsDb())) WriteAccounts();
  }
  // Restored, the account's file is found again; no database was made.
  EXPECT_EQ(StoredItems(Scan()).size(), 1u);
  testenv::RemoveTree(mail.AccountsDb());
  // The scan runs without an accounts database to show it does not create one.
  Scan();
  EXPECT_FALSE(testenv::Exists(mail.AccountsDb()));
}

TEST_F(MailTest, AStoppedScanReportsNothingMore) {
  WriteAccounts();
  mail.StoredFile(kGuidA, "INBOX.mbox", "Attachments/1/a.png", "a");
  testenv::WriteFile(mail.Downloads() + "/d.txt", "d");
  std::atomic<bool> cancel{true};
  // The flag is already set before the scan starts, so even existing downloads and stored files
  // are not reported.
  EXPECT_TRUE(Scan(&cancel).empty());
}

TEST_F(MailTest, CleanDeletesOnlyFilesInMailsFolders) {
  WriteAccounts();
  const std::string stored = mail.StoredFile(kGuidA, "INBOX.mbox", "Attachments/1/a.png", "a");
  const std::string download = mail.Downloads() + "/sub/d.txt";
  testenv::WriteFile(download, "d");
  const std::string outside = env.home() + "/Documents/keep.txt";
  testenv::WriteFile(outside, "keep");

  const std::vector<Found> items = Scan();
  ASSERT_EQ(items.size(), 2u);
  for (const Found& f : items) {
    CleanItem item(FIRST_SCAN_PRIVACY, SECOND_SCAN_MAIL_ATTACHMENTS, static_cast<ENThirdLevelScanType>(f.third),
                   FOURTH_SCAN_NONE);
    item.data = f.data;
    // A second Clean on the same path also returns 0, so a file that is already gone counts as
    // success.
    EXPECT_EQ(CEmailScanner(env.home()).Clean(*item.get(), CleanOptions::AsUser()), 0) << f.data.strPath;
    EXPECT_FALSE(testenv::Exists(f.data.strPath));
    EXPECT_EQ(CEmailScanner(env.home()).Clean(*item.get(), CleanOptions::AsUser()), 0) << "already gone";
  }
  // Cleaning a download removes only the file, and its parent folder stays.
  EXPECT_TRUE(testenv::Exists(mail.Downloads() + "/sub"));  // only the file went

  // Paths outside Mail's folders, a path that climbs out through .., and MailDir itself all return
  // -1 as the user. The root case returns -10000.
  const struct {
    std::string path;
    bool root;
    int result;
  } refused[] = {
      {outside, false, -1},
      {mail.Downloads() + "/../../../../../../Documents/keep.txt", false, -1},
      {mail.MailDir(), false, -1},
      {outside, true, -10000},  // to the task server, and there is none
  };
  for (const auto& c : refused) {
    CleanItem item(FIRST_SCAN_PRIVACY, SECOND_SCAN_MAIL_ATTACHMENTS, THIRD_SCAN_NONE, FOURTH_SCAN_NONE);
    item.data.strPath = c.path;
    EXPECT_EQ(CEmailScanner(env.home()).Clean(*item.get(), CleanOptions::As(c.root ? CleanAs::kRoot : CleanAs::kUser)),
              c.result)
        << c.path;
  }
  // An item with no path is refused with -1.
  EXPECT_EQ(CEmailScanner(env.home()).Clean(ST_ItemInfo(), CleanOptions::AsUser()), -1);
  EXPECT_EQ(testenv::ReadFile(outside), "keep");
  EXPECT_TRUE(testenv::Exists(mail.MailDir()));
}

}  // namespace
