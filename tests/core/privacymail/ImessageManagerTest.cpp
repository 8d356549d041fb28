// Messages conversations, on a store with Messages' own schema, foreign keys
// and triggers: what a scan counts, what a clean erases (exactly the counted
// conversations, with their messages, attachment rows and files, and
// nothing of them left readable in the files) and what it leaves: other
// services' conversations, files another conversation still shows, and the
// store's schema.
#include <gtest/gtest.h>

#include <ImmutableFile.h>
#include <TestEnv.h>

#include "../privacy/PrivacyTestSupport.h"
#include "JunkFixture.h"
#include "Privacy2Fixture.h"
#include "privacy/ImessageManager.h"

using namespace privacy2;
using namespace privacytest;

namespace {

class MessagesTest : public ::testing::Test {
 protected:
  std::string Home(const std::string& relative) const { return env.home() + "/" + relative; }
  std::string Attachment(const std::string& name) const {
    return Home("Library/Messages/Attachments/" + name);
  }
  // A file and the name Messages stores for it ("~/Library/...").
  std::string AttachmentFile(const std::string& name) const {
    testenv::WriteFile(Attachment(name), "data of " + name);
    return "~/Library/Messages/Attachments/" + name;
  }

  std::vector<Found> Scan() {
    RecordingCallback callback;
    ImessageManager messages(env.home());
    return RunScan(messages, callback);
  }
  // Scans, then cleans the item the scan reported, as the front end does.
  int ScanAndClean() {
    const std::vector<Found> items = Scan();
    EXPECT_EQ(items.size(), 1u);
    if (items.size() != 1) return INT32_MIN;
    return Clean(items[0].data);
  }
  int Clean(const ST_BaseData& record) {
    CleanItem item(FIRST_SCAN_PRIVACY, SECOND_SCAN_CHAT_DATA, THIRD_SCAN_IMESSAGE, FOURTH_SCAN_NONE);
    item.data = record;
    return ImessageManager(env.home()).Clean(*item.get(), CleanOptions::AsUser()).Code();
  }

  testenv::FixtureEnv env;
};

TEST_F(MessagesTest, ScanReportsTheNumberOfIMessageConversations) {
  MessagesStore store(env.home());
  for (int chat : {1, 2, 5}) store.AddChat(chat, "iMessage");
  for (int chat : {3, 4}) store.AddChat(chat, "SMS");
  store.AddMessage(1, {AttachmentFile("a.jpg")});
  const Listing before = Snapshot(env.root());

  const std::vector<Found> items = Scan();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].first, FIRST_SCAN_PRIVACY);
  EXPECT_EQ(items[0].second, SECOND_SCAN_CHAT_DATA);
  EXPECT_EQ(items[0].third, THIRD_SCAN_IMESSAGE);
  EXPECT_EQ(items[0].fourth, FOURTH_SCAN_NONE);
  EXPECT_EQ(items[0].b, 1u);
  EXPECT_EQ(items[0].data.nCount, 3);
  EXPECT_EQ(items[0].data.strId, "5");  // the highest conversation counted
  EXPECT_EQ(items[0].data.llSize, 0);
  EXPECT_TRUE(items[0].data.strPath.empty());
  // Reading left the store and its folder exactly as they were.
  EXPECT_EQ(Changed(before, Snapshot(env.root())), std::set<std::string>{});
}

TEST_F(MessagesTest, NothingIsReportedWithoutIMessageConversationsButADamagedStoreIs) {
  const std::string db = Home("Library/Messages/chat.db");
  struct Case {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"no store", [] {}},
      {"only SMS", [&] { MessagesStore(env.home()).AddChat(1, "SMS"); }},
      {"no chat table", [&] { MakeDatabase(db, "CREATE TABLE other (x);"); }},
  };
  for (const Case& c : cases) {
    testenv::RemoveTree(Home("Library"));
    c.make();
    EXPECT_TRUE(Scan().empty()) << c.what;
  }
  // A store that is no database is listed, with nothing counted, as unreadable.
  testenv::RemoveTree(Home("Library"));
  testenv::WriteFile(db, "not a database at all, just text");
  const auto damaged = Scan();
  ASSERT_EQ(damaged.size(), 1u);
  EXPECT_EQ(damaged[0].data.nFlag, kPrivacyFlagUnreadable);
  EXPECT_EQ(damaged[0].data.nCount, 0);
  testenv::RemoveTree(Home("Library"));
  EXPECT_EQ(Clean(ST_BaseData()), 0);  // nothing to erase
  EXPECT_FALSE(testenv::Exists(db)) << "a scan or clean made a Messages store";
}

TEST_F(MessagesTest, CleanErasesTheCountedConversationsAndTheirFilesOnly) {
  MessagesStore store(env.home());
  for (int chat : {1, 2, 3}) store.AddChat(chat, "iMessage");
  for (int chat : {4, 5}) store.AddChat(chat, "SMS");
  store.AddMessage(1, {AttachmentFile("1/photo.jpg"), AttachmentFile("1/a~b.mov")});
  store.AddMessage(1);
  // Stored by absolute path inside the home folder.
  testenv::WriteFile(Attachment("2/abs.pdf"), "pdf");
  store.AddMessage(2, {Attachment("2/abs.pdf")});
  const int shownTwice = store.AddMessage(3, {AttachmentFile("3/shared.gif")});
  store.AddMessage(3, {AttachmentFile("3/gone-already.png")});
  testenv::RemoveTree(Attachment("3/gone-already.png"));
  store.AddMessage(4, {AttachmentFile("4/sms.jpg")});
  // The SMS conversation shows chat 3's picture too: its file stays.
  const int smsMessage = store.AddMessage(5);
  store.LinkAttachment(smsMessage, store.AttachmentOf(shownTwice));
  // A file with the same name outside the home folder is not the stored one.
  testenv::WriteFile(env.root() + "/Library/Messages/Attachments/1/photo.jpg", "decoy");
  const std::map<std::string, std::string> triggers = store.Triggers();
  ASSERT_EQ(triggers.count("before_delete_on_attachment"), 1u);

  const std::vector<Found> items = Scan();
  ASSERT_EQ(items.size(), 1u);
  // A conversation that arrives after the scan was never shown: it stays.
  store.AddChat(6, "iMessage");
  store.AddMessage(6, {AttachmentFile("6/new.jpg")});

  ASSERT_EQ(Clean(items[0].data), 0);
  EXPECT_EQ(store.Chats(), (std::vector<int>{4, 5, 6}));
  for (const char* gone : {"1/photo.jpg", "1/a~b.mov", "2/abs.pdf"})
    EXPECT_FALSE(testenv::Exists(Attachment(gone))) << gone;
  for (const char* kept : {"3/shared.gif", "4/sms.jpg", "6/new.jpg"})
    EXPECT_TRUE(testenv::Exists(Attachment(kept))) << kept;
  EXPECT_EQ(testenv::ReadFile(env.root() + "/Library/Messages/Attachments/1/photo.jpg"), "decoy");
  // The rows went with the conversations.
  EXPECT_EQ(store.Rows("message"), 3);  // chats 4, 5 and 6
  EXPECT_EQ(store.Rows("chat_message_join"), 3);
  EXPECT_EQ(store.Rows("attachment"), 3);  // sms.jpg, shared.gif, new.jpg
  // sms.jpg, new.jpg and the SMS message's showing of shared.gif.
  EXPECT_EQ(store.Rows("message_attachment_join"), 3);
  // The schema is untouched.
  EXPECT_EQ(store.Triggers(), triggers);
  EXPECT_TRUE(store.IntegrityOk());

  // A second scan and clean erase the conversation that came later.
  ASSERT_EQ(ScanAndClean(), 0);
  EXPECT_EQ(store.Chats(), (std::vector<int>{4, 5}));
  EXPECT_FALSE(testenv::Exists(Attachment("6/new.jpg")));
  EXPECT_EQ(store.Triggers(), triggers);
}

TEST_F(MessagesTest, AConversationLargerThanTheParameterLimitIsErased) {
  MessagesStore store(env.home());
  store.AddChat(1, "iMessage");
  store.AddChat(2, "SMS");
  store.AddMessages(1, 40000);  // above SQLite's 32766 bound parameters
  store.AddMessage(1, {AttachmentFile("big/first.jpg")});
  store.AddMessages(2, 3);
  ASSERT_EQ(store.Rows("message"), 40004);

  ASSERT_EQ(ScanAndClean(), 0);
  EXPECT_EQ(store.Chats(), std::vector<int>{2});
  EXPECT_EQ(store.Rows("message"), 3);
  EXPECT_FALSE(testenv::Exists(Attachment("big/first.jpg")));
}

// A file that cannot be deleted fails its conversation's erase before it
// commits: the conversation stays whole, with every file, so every attempt
// of the clean meets it again and the user is never told it went; the
// other conversations are erased all the same.
TEST_F(MessagesTest, AnAttachmentThatCannotBeDeletedKeepsItsConversation) {
  MessagesStore store(env.home());
  for (int chat : {1, 2, 3}) store.AddChat(chat, "iMessage");
  store.AddMessage(1, {AttachmentFile("1/a.jpg")});
  // A folder with content where chat 2's file should be: not removable as a file.
  testenv::WriteFile(Attachment("2/stuck.jpg/inside"), "x");
  store.AddMessage(2, {"~/Library/Messages/Attachments/2/stuck.jpg", AttachmentFile("2/after.jpg")});
  store.AddMessage(3, {AttachmentFile("3/c.jpg")});
  const auto triggers = store.Triggers();

  const std::vector<Found> items = Scan();
  ASSERT_EQ(items.size(), 1u);
  // The privacy scanner's three attempts: each one the same failure.
  for (int attempt = 1; attempt <= 3; ++attempt) {
    EXPECT_EQ(Clean(items[0].data), ENOTEMPTY) << "attempt " << attempt;
    EXPECT_EQ(store.Chats(), std::vector<int>{2}) << "attempt " << attempt;
  }
  EXPECT_FALSE(testenv::Exists(Attachment("1/a.jpg")));
  EXPECT_TRUE(testenv::Exists(Attachment("2/stuck.jpg/inside")));
  EXPECT_EQ(testenv::ReadFile(Attachment("2/after.jpg")), "data of 2/after.jpg");  // never touched
  EXPECT_FALSE(testenv::Exists(Attachment("3/c.jpg")));
  EXPECT_EQ(store.Rows("attachment"), 2);  // chat 2's two
  EXPECT_EQ(store.Rows("message"), 1);
  EXPECT_EQ(store.Triggers(), triggers);
  EXPECT_TRUE(store.IntegrityOk());

  // Once the obstacle is gone, the same item erases the rest.
  testenv::RemoveTree(Attachment("2/stuck.jpg"));
  EXPECT_EQ(Clean(items[0].data), 0);
  EXPECT_TRUE(store.Chats().empty());
  EXPECT_FALSE(testenv::Exists(Attachment("2/after.jpg")));
  EXPECT_EQ(store.Rows("attachment"), 0);
}

// A conversation with two attachments whose second cannot be deleted (its
// folder or the file locked by the immutable flag, which stops root too):
// nothing of it goes, neither its rows nor its first file; the
// conversations before and after it are erased, and the clean fails with
// the obstacle named in the log.
TEST_F(MessagesTest, ALockedAttachmentKeepsItsConversationAndEveryFile) {
  struct Case {
    const char* what;
    const char* locked;  // below the attachments folder
    bool lockedFirst;    // the failing conversation comes before the others
  } cases[] = {
      {"the second file's folder is immutable", "2/locked", true},
      {"the second file's folder is immutable, conversation in the middle", "2/locked", false},
      {"the second file is immutable", "2/locked/second.jpg", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testenv::RemoveTree(Home("Library"));
    MessagesStore store(env.home());
    const int failing = c.lockedFirst ? 1 : 2;
    for (int chat : {1, 2, 3}) store.AddChat(chat, "iMessage");
    int kept = 0;
    for (int chat : {1, 2, 3}) {
      if (chat == failing) {
        kept = store.AddMessage(chat, {AttachmentFile("1/first-deletable.jpg"), AttachmentFile("2/locked/second.jpg")});
      } else {
        store.AddMessage(chat, {AttachmentFile("other/" + std::to_string(chat) + ".jpg")});
      }
    }
    const std::string secret =
        Query(store.path(), "SELECT text FROM message WHERE ROWID = " + std::to_string(kept)).at(0).at(0);
    ASSERT_TRUE(store.FilesHold(secret));
    const std::vector<Found> items = Scan();
    ASSERT_EQ(items.size(), 1u);

    junkfixture::LogCapture log;
    int result = 0;
    {
      testenv::ImmutableFile locked(Attachment(c.locked));
      if (!locked.ok()) GTEST_SKIP() << "the file system cannot make a file immutable";
      result = Clean(items[0].data);
    }
    EXPECT_EQ(result, EPERM);
    EXPECT_EQ(log.count("kept: an attachment cannot be deleted"), 1) << log.text();
    EXPECT_EQ(log.count("second.jpg"), 0) << "an attachment's name is never logged: " << log.text();
    // The failing conversation is whole: its row, message, both attachment
    // rows and both files, byte for byte.
    EXPECT_EQ(store.Chats(), std::vector<int>{failing});
    EXPECT_EQ(store.Rows("message"), 1);
    EXPECT_EQ(store.Rows("attachment"), 2);
    EXPECT_EQ(store.Rows("message_attachment_join"), 2);
    EXPECT_TRUE(store.FilesHold(secret));
    EXPECT_EQ(testenv::ReadFile(Attachment("1/first-deletable.jpg")), "data of 1/first-deletable.jpg");
    EXPECT_EQ(testenv::ReadFile(Attachment("2/locked/second.jpg")), "data of 2/locked/second.jpg");
    // The others went, with their files.
    for (int chat : {1, 2, 3}) {
      if (chat != failing) {
        EXPECT_FALSE(testenv::Exists(Attachment("other/" + std::to_string(chat) + ".jpg"))) << chat;
      }
    }
    EXPECT_TRUE(store.IntegrityOk());

    // Unlocked, the same item erases it.
    EXPECT_EQ(Clean(items[0].data), 0);
    EXPECT_TRUE(store.Chats().empty());
    EXPECT_FALSE(testenv::Exists(Attachment("1/first-deletable.jpg")));
    EXPECT_FALSE(testenv::Exists(Attachment("2/locked/second.jpg")));
  }
}

// Everything that names or shows an erased conversation goes with it and
// cannot be read in the files afterwards: its messages' text (also a
// recently deleted part kept for recovery), its correspondent, its
// attachment rows and their file names. Messages' own triggers run, with
// stand-ins for the functions only Messages registers (one of them called
// for a message from an app plug-in).
TEST_F(MessagesTest, AnErasedConversationLeavesNothingReadable) {
  MessagesStore store(env.home());
  for (int chat : {1, 2}) store.AddChat(chat, "iMessage");
  store.AddChat(3, "SMS");
  const int first = store.AddMessage(1, {AttachmentFile("1/holiday-photo-secret.jpg")});
  const int plugin = store.AddMessage(1);
  store.Exec("UPDATE message SET balloon_bundle_id = 'com.apple.messages.URLBalloonProvider' WHERE ROWID = " +
             std::to_string(plugin) + ";"
             "INSERT INTO chat_recoverable_message_join (chat_id, message_id, delete_date) VALUES (1, " +
             std::to_string(first) + ", 1);"
             "INSERT INTO recoverable_message_part (chat_id, message_id, part_index, delete_date, part_text)"
             " VALUES (1, " + std::to_string(first) + ", 0, 1, 'recoverable-secret-part');");
  store.AddMessage(2, {AttachmentFile("2/kept.jpg")});
  const int sms = store.AddMessage(3);
  const std::string smsText = Query(store.path(), "SELECT text FROM message WHERE ROWID = " + std::to_string(sms)).at(0).at(0);
  const auto triggers = store.Triggers();
  const std::string gone[] = {MessagesStore::TextOf("msg-1"), MessagesStore::TextOf("msg-3"),
                              MessagesStore::Correspondent(1), "holiday-photo-secret", "recoverable-secret-part"};
  for (const std::string& text : gone) ASSERT_TRUE(store.FilesHold(text)) << text;

  const std::vector<Found> items = Scan();
  ASSERT_EQ(items.size(), 1u);
  CleanItem item(FIRST_SCAN_PRIVACY, SECOND_SCAN_CHAT_DATA, THIRD_SCAN_IMESSAGE, FOURTH_SCAN_NONE);
  item.data = items[0].data;
  ImessageManager messages(env.home());
  ASSERT_EQ(messages.Clean(*item.get(), CleanOptions::AsUser()), 0);

  EXPECT_EQ(store.Chats(), std::vector<int>{3});
  for (const std::string& text : gone) EXPECT_FALSE(store.FilesHold(text)) << text << " is still readable";
  for (const char* table : {"chat_message_join", "message", "chat_handle_join", "handle"})
    EXPECT_EQ(store.Rows(table), 1) << table;  // the SMS conversation's
  for (const char* table : {"message_attachment_join", "attachment", "recoverable_message_part",
                            "chat_recoverable_message_join"})
    EXPECT_EQ(store.Rows(table), 0) << table;
  EXPECT_EQ(Query(store.path(), "SELECT text FROM message").at(0).at(0), smsText);
  EXPECT_FALSE(testenv::Exists(Attachment("1/holiday-photo-secret.jpg")));
  EXPECT_FALSE(testenv::Exists(Attachment("2/kept.jpg")));  // chat 2 was counted too
  EXPECT_EQ(store.Triggers(), triggers);
  EXPECT_TRUE(store.IntegrityOk());
}

// A later release's trigger calling a function not known here gets a
// stand-in as well, instead of failing every attempt.
TEST_F(MessagesTest, TriggerFunctionsOfALaterReleaseGetStandInsToo) {
  MessagesStore store(env.home());
  store.AddChat(1, "iMessage");
  store.AddMessage(1, {AttachmentFile("1/a.jpg")});
  store.Exec("CREATE TRIGGER later_release_chat_hook BEFORE DELETE ON chat BEGIN"
             " SELECT later_release_hook(OLD.guid); END;");
  const auto triggers = store.Triggers();
  EXPECT_EQ(ScanAndClean(), 0);
  EXPECT_TRUE(store.Chats().empty());
  EXPECT_EQ(store.Rows("message"), 0);
  EXPECT_EQ(store.Triggers(), triggers);
}

// Messages' agents keep the store open. While one only has it open the
// erase completes; while one is inside a read, the erased rows stay in the
// log and the clean says so on every attempt, until a later clean can
// empty the log.
TEST_F(MessagesTest, AStoreHeldOpenByAnotherProgram) {
  for (bool reading : {false, true}) {
    testenv::RemoveTree(Home("Library"));
    MessagesStore store(env.home());
    for (int chat : {1, 2}) store.AddChat(chat, "iMessage");
    for (int i = 0; i < 20; ++i) store.AddMessage(1);
    store.AddMessage(2, {AttachmentFile("2/b.jpg")});
    const std::vector<Found> items = Scan();
    ASSERT_EQ(items.size(), 1u);
    const std::string secret = MessagesStore::TextOf("msg-1");
    ASSERT_TRUE(store.FilesHold(secret));

    privacytest::ShortBusyWait shortWait;
    privacytest::OtherProcessConnection agent(store.path(), reading);
    ASSERT_TRUE(agent.Ready());
    if (!reading) {
      EXPECT_EQ(Clean(items[0].data), 0);
      EXPECT_FALSE(store.FilesHold(secret));
      continue;
    }
    for (int attempt = 1; attempt <= 3; ++attempt)
      EXPECT_EQ(Clean(items[0].data), CLEAN_RESULT_NOT_FINISHED) << "attempt " << attempt;
    EXPECT_TRUE(store.Chats().empty());  // the rows are gone, but still in the log
    agent.Release();
    EXPECT_EQ(Clean(items[0].data), 0);
    EXPECT_FALSE(store.FilesHold(secret));
    EXPECT_FALSE(testenv::Exists(Attachment("2/b.jpg")));
  }
}

TEST_F(MessagesTest, AttachmentNamesOutsideTheAttachmentsFolderAreRefused) {
  const std::string outside = env.root() + "/outside.txt";
  testenv::WriteFile(outside, "not the user's attachment");
  testenv::WriteFile(Home("Documents/thesis.pdf"), "the user's thesis");
  testenv::WriteFile(Home("Library/Messages/AttachmentsOld/a.jpg"), "x");
  testenv::WriteFile(Attachment("ok.jpg"), "x");
  ImessageManager messages(env.home());
  const struct {
    std::string name;
    int result;
  } cases[] = {
      {"", CLEAN_RESULT_WRONG_ITEM},
      {"~", CLEAN_RESULT_WRONG_ITEM},
      {"~/", CLEAN_RESULT_WRONG_ITEM},
      {"~tester2/Library/Messages/Attachments/ok.jpg", CLEAN_RESULT_WRONG_ITEM},  // another user's "~"
      {"Library/Messages/Attachments/ok.jpg", CLEAN_RESULT_WRONG_ITEM},  // relative: no base to read it from
      {outside, CLEAN_RESULT_WRONG_ITEM},
      {"~/Documents/thesis.pdf", CLEAN_RESULT_WRONG_ITEM},  // in the home, but no attachment
      {Home("Documents/thesis.pdf"), CLEAN_RESULT_WRONG_ITEM},
      {"~/Library/Messages/AttachmentsOld/a.jpg", CLEAN_RESULT_WRONG_ITEM},  // a text prefix, not the folder
      {"~/Library/Messages/Attachments", CLEAN_RESULT_WRONG_ITEM},
      {"~/Library/Messages/Attachments/../../../Documents/thesis.pdf", CLEAN_RESULT_WRONG_ITEM},
      {Home("Library/Messages/Attachments/../../../../outside.txt"), CLEAN_RESULT_WRONG_ITEM},
      {env.home(), CLEAN_RESULT_WRONG_ITEM},
      {"~/Library/Messages/Attachments/missing.jpg", 0},  // already gone
      {"~/Library/Messages/Attachments/ok.jpg", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(messages.DelAttachmentByPath(c.name), c.result) << c.name;
  EXPECT_EQ(testenv::ReadFile(outside), "not the user's attachment");
  EXPECT_EQ(testenv::ReadFile(Home("Documents/thesis.pdf")), "the user's thesis");
  EXPECT_TRUE(testenv::Exists(Home("Library/Messages/AttachmentsOld/a.jpg")));
  EXPECT_FALSE(testenv::Exists(Attachment("ok.jpg")));

  // A home folder of "/" or none would hold every path of the disk.
  for (const std::string home : {"/", "//", ""}) {
    EXPECT_EQ(ImessageManager(home).DelAttachmentByPath(outside), CLEAN_RESULT_WRONG_ITEM) << "home [" << home << "]";
    EXPECT_EQ(ImessageManager(home).DelAttachmentByPath("~" + outside), CLEAN_RESULT_WRONG_ITEM) << "home [" << home << "]";
  }
  EXPECT_TRUE(testenv::Exists(outside));

  // Through a clean: one refused name keeps the conversation and all its
  // files, those that come before it included.
  MessagesStore store(env.home());
  store.AddChat(1, "iMessage");
  store.AddMessage(1, {AttachmentFile("1/first.jpg"), "~/Documents/thesis.pdf"});
  EXPECT_EQ(ScanAndClean(), CLEAN_RESULT_WRONG_ITEM);
  EXPECT_EQ(store.Chats(), std::vector<int>{1});
  EXPECT_TRUE(testenv::Exists(Attachment("1/first.jpg")));
  EXPECT_EQ(testenv::ReadFile(Home("Documents/thesis.pdf")), "the user's thesis");
}

// A conversation whose row cannot be deleted is not erased: its files must
// stay with it, or its messages would point at files that are gone.
TEST_F(MessagesTest, AttachmentFilesStayWhenTheConversationIsNotErased) {
  MessagesStore store(env.home());
  store.AddChat(1, "iMessage");
  store.AddMessage(1, {AttachmentFile("1/kept.jpg")});
  MakeDatabase(store.path(), "CREATE TRIGGER keep_chat BEFORE DELETE ON chat BEGIN SELECT RAISE(ABORT, 'kept'); END;");
  const auto triggers = store.Triggers();

  EXPECT_EQ(ScanAndClean(), CLEAN_RESULT_NOT_FINISHED);
  EXPECT_EQ(store.Chats(), std::vector<int>{1});
  EXPECT_EQ(store.Rows("attachment"), 1);
  EXPECT_TRUE(testenv::Exists(Attachment("1/kept.jpg")));
  EXPECT_EQ(store.Triggers(), triggers);
}

TEST_F(MessagesTest, CleanResultsForUnusableStoresAndItems) {
  const std::string db = Home("Library/Messages/chat.db");
  testenv::WriteFile(db, "this is not a database, it only looks like one to the scanner");
  EXPECT_EQ(Clean(ST_BaseData()), CLEAN_RESULT_NOT_FINISHED);
  testenv::RemoveTree(Home("Library"));

  MessagesStore store(env.home());
  store.AddChat(1, "iMessage");
  ST_BaseData malformed;
  malformed.strId = "1; delete from chat";
  EXPECT_EQ(Clean(malformed), CLEAN_RESULT_WRONG_ITEM);
  EXPECT_EQ(ImessageManager(env.home()).Clean(ST_ItemInfo(), CleanOptions::AsUser()), CLEAN_RESULT_WRONG_ITEM);
  // A root clean goes to the task server, and there is none.
  CleanItem item(FIRST_SCAN_PRIVACY, SECOND_SCAN_CHAT_DATA, THIRD_SCAN_IMESSAGE, FOURTH_SCAN_NONE);
  EXPECT_EQ(ImessageManager(env.home()).Clean(*item.get(), CleanOptions::AsRoot()), CLIENT_ERR_NO_SERVER);
  EXPECT_EQ(store.Chats(), std::vector<int>{1});
}

// An erase its store stands in the way of says why, as the row shows it:
// the system's reason (a read-only file system, a full disk, an immutable
// file, a store the user may not write), a folder or a link in the store's
// place, a damaged store or one another program holds locked; one that
// vanished is nothing to erase. The conversation and its file stay whole
// in every failure.
TEST_F(MessagesTest, AnEraseItsStoreStandsInTheWayOfSaysWhy) {
  AllowOthersToEnter(env.root());
  const std::string db = Home("Library/Messages/chat.db");
  CheckEraseAgainstObstacles(
      DatabaseObstacleCases(), db,
      [&] {
        for (const char* side : {"", "-journal", "-wal", "-shm", ".elsewhere"}) testenv::RemoveTree(db + side);
        testenv::RemoveTree(Home("Library/Messages/Attachments"));
        MessagesStore store(env.home());
        store.AddChat(1, "iMessage");
        store.AddMessage(1, {AttachmentFile("1/photo.jpg")});
      },
      [this] { return Clean(ST_BaseData()); },
      [&] {
        EXPECT_EQ(MessagesStore(env.home(), false).Chats(), std::vector<int>{1});
        EXPECT_TRUE(testenv::Exists(Attachment("1/photo.jpg")));
      });
}

}  // namespace
