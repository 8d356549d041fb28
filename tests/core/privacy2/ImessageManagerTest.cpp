// Messages conversations: what a scan counts, what a clean erases (exactly
// the counted conversations, with their attachment files) and what it
// leaves: other services' conversations, files another conversation still
// shows, and the store's attachment triggers.
#include <gtest/gtest.h>

#include <TestEnv.h>

#include "../privacy/PrivacyTestSupport.h"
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
    return ImessageManager(env.home()).Clean(item.get(), false);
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

TEST_F(MessagesTest, NothingIsReportedWithoutIMessageConversations) {
  const std::string db = Home("Library/Messages/chat.db");
  struct Case {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"no store", [] {}},
      {"only SMS", [&] { MessagesStore(env.home()).AddChat(1, "SMS"); }},
      {"not a database", [&] { testenv::WriteFile(db, "not a database at all, just text"); }},
      {"no chat table", [&] { MakeDatabase(db, "CREATE TABLE other (x);"); }},
  };
  for (const Case& c : cases) {
    testenv::RemoveTree(Home("Library"));
    c.make();
    EXPECT_TRUE(Scan().empty()) << c.what;
  }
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
  // The store's own triggers took the rows with the conversations.
  EXPECT_EQ(store.Rows("message"), 3);  // chats 4, 5 and 6
  EXPECT_EQ(store.Rows("chat_message_join"), 3);
  EXPECT_EQ(store.Rows("attachment"), 3);  // sms.jpg, shared.gif, new.jpg
  // Both attachment triggers are back, as they were.
  EXPECT_EQ(store.Triggers(), triggers);
  EXPECT_TRUE(store.IntegrityOk());

  // A second scan and clean work with the triggers restored.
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

TEST_F(MessagesTest, AnAttachmentThatCannotBeDeletedStopsTheClean) {
  MessagesStore store(env.home());
  for (int chat : {1, 2, 3}) store.AddChat(chat, "iMessage");
  store.AddMessage(1, {AttachmentFile("1/a.jpg")});
  // A folder with content where chat 2's file should be: not removable as a file.
  testenv::WriteFile(Attachment("2/stuck.jpg/inside"), "x");
  store.AddMessage(2, {"~/Library/Messages/Attachments/2/stuck.jpg", AttachmentFile("2/after.jpg")});
  store.AddMessage(3, {AttachmentFile("3/c.jpg")});
  const auto triggers = store.Triggers();

  // Files go after their conversation is erased: chat 2 is gone with every
  // file that could go, and the clean stops there.
  EXPECT_EQ(ScanAndClean(), ENOTEMPTY);
  EXPECT_EQ(store.Chats(), std::vector<int>{3});  // chats 1 and 2 went first, in row order
  EXPECT_FALSE(testenv::Exists(Attachment("1/a.jpg")));
  EXPECT_FALSE(testenv::Exists(Attachment("2/after.jpg")));
  EXPECT_TRUE(testenv::Exists(Attachment("2/stuck.jpg/inside")));
  EXPECT_TRUE(testenv::Exists(Attachment("3/c.jpg")));
  EXPECT_EQ(store.Rows("attachment"), 1);  // chat 3's
  EXPECT_EQ(store.Triggers(), triggers);
  EXPECT_TRUE(store.IntegrityOk());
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
      {"", -1},
      {"~", -1},
      {"~/", -1},
      {"~tester2/Library/Messages/Attachments/ok.jpg", -1},  // another user's "~"
      {"Library/Messages/Attachments/ok.jpg", -1},  // relative: no base to read it from
      {outside, -1},
      {"~/Documents/thesis.pdf", -1},  // in the home, but no attachment
      {Home("Documents/thesis.pdf"), -1},
      {"~/Library/Messages/AttachmentsOld/a.jpg", -1},  // a text prefix, not the folder
      {"~/Library/Messages/Attachments", -1},
      {"~/Library/Messages/Attachments/../../../Documents/thesis.pdf", -1},
      {Home("Library/Messages/Attachments/../../../../outside.txt"), -1},
      {env.home(), -1},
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
    EXPECT_EQ(ImessageManager(home).DelAttachmentByPath(outside), -1) << "home [" << home << "]";
    EXPECT_EQ(ImessageManager(home).DelAttachmentByPath("~" + outside), -1) << "home [" << home << "]";
  }
  EXPECT_TRUE(testenv::Exists(outside));

  // Through a clean: one refused name keeps the conversation and all its
  // files, those that come before it included.
  MessagesStore store(env.home());
  store.AddChat(1, "iMessage");
  store.AddMessage(1, {AttachmentFile("1/first.jpg"), "~/Documents/thesis.pdf"});
  EXPECT_EQ(ScanAndClean(), -1);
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

  EXPECT_EQ(ScanAndClean(), -3);
  EXPECT_EQ(store.Chats(), std::vector<int>{1});
  EXPECT_EQ(store.Rows("attachment"), 1);
  EXPECT_TRUE(testenv::Exists(Attachment("1/kept.jpg")));
  EXPECT_EQ(store.Triggers(), triggers);
}

TEST_F(MessagesTest, CleanResultsForUnusableStoresAndItems) {
  const std::string db = Home("Library/Messages/chat.db");
  testenv::WriteFile(db, "this is not a database, it only looks like one to the scanner");
  EXPECT_EQ(Clean(ST_BaseData()), -2);
  testenv::RemoveTree(Home("Library"));

  MessagesStore store(env.home());
  store.AddChat(1, "iMessage");
  ST_BaseData malformed;
  malformed.strId = "1; delete from chat";
  EXPECT_EQ(Clean(malformed), -1);
  EXPECT_EQ(ImessageManager(env.home()).Clean(nullptr, false), -1);
  // A root clean goes to the task server, and there is none.
  CleanItem item(FIRST_SCAN_PRIVACY, SECOND_SCAN_CHAT_DATA, THIRD_SCAN_IMESSAGE, FOURTH_SCAN_NONE);
  EXPECT_EQ(ImessageManager(env.home()).Clean(item.get(), true), -10000);
  EXPECT_EQ(store.Chats(), std::vector<int>{1});
}

}  // namespace
