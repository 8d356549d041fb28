// The one reading of the engine's clean results: what each integer tells
// the user, and which result counts after the task server answered, could
// not be reached or refused an item and the caller's own process tried.
#include <gtest/gtest.h>

#include <cerrno>

#include "BrevoxCore/CleanOutcome.h"

namespace {

TEST(CleanOutcomeTest, EveryResultReadsAsOneOutcome) {
  const struct Case {
    int result;
    bool rightsWouldHelp;
    CleanOutcome outcome;
  } cases[] = {
      {0, false, {CLEAN_OUTCOME_DONE, 0}},
      {0, true, {CLEAN_OUTCOME_DONE, 0}},
      // A refusal for lack of permission needs an administrator only for an
      // item cleaned as root that no task server of its scan cleaned, in a
      // process without root's rights; any other (an immutable file, a
      // folder the user made read-only, a large file) has the system's
      // reason.
      {EACCES, true, {CLEAN_OUTCOME_NEEDS_ADMINISTRATOR, 0}},
      {EPERM, true, {CLEAN_OUTCOME_NEEDS_ADMINISTRATOR, 0}},
      {EACCES, false, {CLEAN_OUTCOME_SYSTEM_ERROR, EACCES}},
      {EPERM, false, {CLEAN_OUTCOME_SYSTEM_ERROR, EPERM}},
      {EIO, true, {CLEAN_OUTCOME_SYSTEM_ERROR, EIO}},
      {EBUSY, false, {CLEAN_OUTCOME_SYSTEM_ERROR, EBUSY}},
      {ENOENT, true, {CLEAN_OUTCOME_SYSTEM_ERROR, ENOENT}},
      {CLEAN_RESULT_WRONG_ITEM, false, {CLEAN_OUTCOME_WRONG_ITEM, 0}},
      {CLEAN_RESULT_NOT_REGULAR_FILE, true, {CLEAN_OUTCOME_WRONG_ITEM, 0}},
      {CLEAN_RESULT_NOT_FINISHED, false, {CLEAN_OUTCOME_NOT_FINISHED, 0}},
      {CLEAN_RESULT_CHANGED, false, {CLEAN_OUTCOME_CHANGED_SINCE_SCAN, 0}},
      {CLEAN_RESULT_NO_DUPLICATE_GROUP, false, {CLEAN_OUTCOME_NO_DUPLICATE_GROUP, 0}},
      {CLEAN_RESULT_APP_RUNNING, true, {CLEAN_OUTCOME_APP_RUNNING, 0}},
      // The task server's refusals, each its own.
      {CLEAN_RESULT_NOT_LISTED, true, {CLEAN_OUTCOME_NOT_LISTED, 0}},
      {CLEAN_RESULT_OTHER_USERS, false, {CLEAN_OUTCOME_OTHER_USERS, 0}},
      {CLEAN_RESULT_OUTSIDE_ROOT_FOLDERS, true, {CLEAN_OUTCOME_OUTSIDE_ROOT_FOLDERS, 0}},
      // The engine's own reasons for keeping a file, in any process.
      {CLEAN_RESULT_NOT_USERS_FILE, true, {CLEAN_OUTCOME_NOT_USERS_FILE, 0}},
      {CLEAN_RESULT_SAME_FILE_AS_KEPT, false, {CLEAN_OUTCOME_SAME_FILE_AS_KEPT, 0}},
      {CLEAN_RESULT_IN_USE, false, {CLEAN_OUTCOME_IN_USE, 0}},
      {CLEAN_RESULT_NOT_FOUND, true, {CLEAN_OUTCOME_NOT_FOUND, 0}},
      {CLEAN_RESULT_OTHER_USERS_ENTRIES_KEPT, true, {CLEAN_OUTCOME_OTHER_USERS_ENTRIES_KEPT, 0}},
      {CLEAN_RESULT_EDITOR_LOCK, false, {CLEAN_OUTCOME_EDITOR_LOCK, 0}},
      // Done, with what the owner's settings keep of it left: a success.
      {CLEAN_RESULT_DONE_SETTINGS_KEPT, false, {CLEAN_OUTCOME_DONE_SETTINGS_KEPT, 0}},
      // A copy left aside, as a wire or a log carries it: the number alone.
      {CLEAN_RESULT_WAITS_ASIDE, false, {CLEAN_OUTCOME_WAITS_ASIDE, 0}},
      {CLIENT_ERR_NO_SERVER, false, {CLEAN_OUTCOME_SERVER_UNREACHABLE, 0}},
      {CLIENT_ERR_SEND_FAILED, false, {CLEAN_OUTCOME_SERVER_UNREACHABLE, 0}},
      {CLIENT_ERR_NO_REPLY, true, {CLEAN_OUTCOME_SERVER_UNREACHABLE, 0}},
      // Numbers no scanner answers: no reason is made up for them.
      {-99, false, {CLEAN_OUTCOME_WRONG_ITEM, 0}},
      {-9999, false, {CLEAN_OUTCOME_WRONG_ITEM, 0}},
      {-10003, false, {CLEAN_OUTCOME_WRONG_ITEM, 0}},
  };
  for (const Case& c : cases) {
    const CleanOutcome outcome = CleanOutcomeOf(CleanResult::FromCode(c.result), c.rightsWouldHelp);
    EXPECT_EQ(outcome.why, c.outcome.why) << c.result << (c.rightsWouldHelp ? " (rights would help)" : "");
    EXPECT_EQ(outcome.systemError, c.outcome.systemError) << c.result;
    EXPECT_EQ(outcome.Succeeded(), c.result == 0 || c.result == CLEAN_RESULT_DONE_SETTINGS_KEPT) << c.result;
  }
  // Made where the copy waits, the result carries its hidden name and the
  // system's reason to the row, whatever rights would have done.
  for (bool rightsWouldHelp : {false, true})
    EXPECT_EQ(CleanOutcomeOf(CleanResult::WaitingAside(EROFS, ".ostrel-aside-k3Vq9ZtB2mXa"), rightsWouldHelp),
              CleanOutcome(CLEAN_OUTCOME_WAITS_ASIDE, EROFS, ".ostrel-aside-k3Vq9ZtB2mXa"));
}

// The results are the wire's: the task server answers them in its clean
// reply, so the numbers of today's builds must not move.
TEST(CleanOutcomeTest, TheNumbersStayAsTheWireCarriesThem) {
  EXPECT_EQ(CLEAN_RESULT_WRONG_ITEM, -1);
  EXPECT_EQ(CLEAN_RESULT_NOT_FINISHED, -2);
  EXPECT_EQ(CLEAN_RESULT_CHANGED, -3);
  EXPECT_EQ(CLEAN_RESULT_NO_DUPLICATE_GROUP, -4);
  EXPECT_EQ(CLEAN_RESULT_APP_RUNNING, -5);
  EXPECT_EQ(CLEAN_RESULT_NOT_REGULAR_FILE, -6);
  EXPECT_EQ(CLEAN_RESULT_NOT_LISTED, -7);
  EXPECT_EQ(CLEAN_RESULT_OTHER_USERS, -8);
  EXPECT_EQ(CLEAN_RESULT_OUTSIDE_ROOT_FOLDERS, -9);
  EXPECT_EQ(CLEAN_RESULT_NOT_USERS_FILE, -10);
  EXPECT_EQ(CLEAN_RESULT_SAME_FILE_AS_KEPT, -11);
  EXPECT_EQ(CLEAN_RESULT_IN_USE, -12);
  EXPECT_EQ(CLEAN_RESULT_NOT_FOUND, -13);
  EXPECT_EQ(CLEAN_RESULT_OTHER_USERS_ENTRIES_KEPT, -14);
  EXPECT_EQ(CLEAN_RESULT_EDITOR_LOCK, -15);
  EXPECT_EQ(CLEAN_RESULT_DONE_SETTINGS_KEPT, -16);
  EXPECT_EQ(CLEAN_RESULT_WAITS_ASIDE, -17);
  EXPECT_EQ(CLIENT_ERR_NO_SERVER, -10000);
  EXPECT_EQ(CLIENT_ERR_SEND_FAILED, -10001);
  EXPECT_EQ(CLIENT_ERR_NO_REPLY, -10002);
}

TEST(CleanOutcomeTest, AfterAnUnreachableOrRefusingServerTheOwnAttemptsReasonCountsUnlessItLackedRights) {
  const struct Case {
    const char* what;
    int server;
    int own;
    int reported;
  } cases[] = {
      {"the own attempt did it", CLIENT_ERR_NO_SERVER, 0, 0},
      {"refused for want of a permission", CLIENT_ERR_NO_SERVER, EACCES, CLIENT_ERR_NO_SERVER},
      {"an immutable file", CLIENT_ERR_NO_REPLY, EPERM, CLIENT_ERR_NO_REPLY},
      {"a store only root may write", CLIENT_ERR_SEND_FAILED, CLEAN_RESULT_NOT_FINISHED, CLIENT_ERR_SEND_FAILED},
      {"changed since the scan", CLIENT_ERR_NO_SERVER, CLEAN_RESULT_CHANGED, CLEAN_RESULT_CHANGED},
      {"held by a running browser", CLIENT_ERR_NO_SERVER, CLEAN_RESULT_APP_RUNNING, CLEAN_RESULT_APP_RUNNING},
      {"no item of the feature", CLIENT_ERR_NO_SERVER, CLEAN_RESULT_WRONG_ITEM, CLEAN_RESULT_WRONG_ITEM},
      {"a system error of its own", CLIENT_ERR_NO_SERVER, EIO, EIO},
      // The server refused it: its refusal is the cause when the own attempt
      // lacked rights; a request of no allowed form is no refusal of its own.
      {"not listed by the server's scan", CLEAN_RESULT_NOT_LISTED, EACCES, CLEAN_RESULT_NOT_LISTED},
      {"another user's", CLEAN_RESULT_OTHER_USERS, EPERM, CLEAN_RESULT_OTHER_USERS},
      {"outside the server's folders", CLEAN_RESULT_OUTSIDE_ROOT_FOLDERS, CLEAN_RESULT_NOT_FINISHED,
       CLEAN_RESULT_OUTSIDE_ROOT_FOLDERS},
      {"refused, and the own attempt did it", CLEAN_RESULT_NOT_LISTED, 0, 0},
      {"refused, and the own attempt found it changed", CLEAN_RESULT_NOT_LISTED, CLEAN_RESULT_CHANGED,
       CLEAN_RESULT_CHANGED},
      // The server answered after trying: its answer is the outcome, and no
      // own attempt follows (whatever one would have said).
      {"a request of no allowed form", CLEAN_RESULT_WRONG_ITEM, EACCES, CLEAN_RESULT_WRONG_ITEM},
      {"a folder the user made read-only", EACCES, CLEAN_RESULT_CHANGED, EACCES},
      {"an immutable file", EPERM, EPERM, EPERM},
      {"the server deleted it", 0, CLEAN_RESULT_CHANGED, 0},
      {"a store the server could not rewrite", CLEAN_RESULT_NOT_FINISHED, 0, CLEAN_RESULT_NOT_FINISHED},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ResultAfterServerFallback(CleanResult::FromCode(c.server), CleanResult::FromCode(c.own)), c.reported)
        << c.what;
}

// The program tries an item once more itself only after a server that
// could not be reached or refused it; after any answer the server gave
// after trying, never.
TEST(CleanOutcomeTest, OnlyAnUnreachableOrRefusingServerIsFollowedByAnOwnAttempt) {
  for (int result : {int{CLIENT_ERR_NO_SERVER}, int{CLIENT_ERR_SEND_FAILED}, int{CLIENT_ERR_NO_REPLY},
                     int{CLEAN_RESULT_NOT_LISTED}, int{CLEAN_RESULT_OTHER_USERS}, int{CLEAN_RESULT_OUTSIDE_ROOT_FOLDERS}})
    EXPECT_TRUE(OwnAttemptFollowsServer(CleanResult::FromCode(result))) << result;
  for (int result : {0, EACCES, EPERM, EIO, int{CLEAN_RESULT_WRONG_ITEM}, int{CLEAN_RESULT_NOT_FINISHED},
                     int{CLEAN_RESULT_CHANGED}, int{CLEAN_RESULT_APP_RUNNING}, int{CLEAN_RESULT_NOT_REGULAR_FILE},
                     int{CLEAN_RESULT_NOT_USERS_FILE}, int{CLEAN_RESULT_IN_USE}, int{CLEAN_RESULT_NOT_FOUND},
                     int{CLEAN_RESULT_OTHER_USERS_ENTRIES_KEPT}, int{CLEAN_RESULT_EDITOR_LOCK},
                     int{CLEAN_RESULT_WAITS_ASIDE}})
    EXPECT_FALSE(OwnAttemptFollowsServer(CleanResult::FromCode(result))) << result;
}

// A clean's result is one typed value that holds the wire's number as it
// is: it compares equal to that number (an errno, a CLEAN_RESULT_* or a
// CLIENT_ERR_* value) and to nothing else, gives it back for the task
// server's reply, and prints by name in a log line or a failed test.
TEST(CleanOutcomeTest, AResultHoldsTheWiresNumberAndPrintsItsName) {
  const struct Case {
    int code;
    const char* printed;
  } cases[] = {
      {0, "CLEAN_RESULT_DONE (0)"},
      {EACCES, "errno 13"},
      {CLEAN_RESULT_CHANGED, "CLEAN_RESULT_CHANGED (-3)"},
      {CLEAN_RESULT_NOT_FOUND, "CLEAN_RESULT_NOT_FOUND (-13)"},
      {CLEAN_RESULT_WAITS_ASIDE, "CLEAN_RESULT_WAITS_ASIDE (-17)"},
      {CLIENT_ERR_NO_REPLY, "CLIENT_ERR_NO_REPLY (-10002)"},
      {CLEAN_RESULT_OTHER_USERS_ENTRIES_KEPT, "CLEAN_RESULT_OTHER_USERS_ENTRIES_KEPT (-14)"},
      {CLEAN_RESULT_EDITOR_LOCK, "CLEAN_RESULT_EDITOR_LOCK (-15)"},
      {CLEAN_RESULT_DONE_SETTINGS_KEPT, "CLEAN_RESULT_DONE_SETTINGS_KEPT (-16)"},
      {-99, "unknown (-99)"},
  };
  for (const Case& c : cases) {
    const CleanResult result = CleanResult::FromCode(c.code);
    EXPECT_EQ(result.Code(), c.code);
    EXPECT_TRUE(result == c.code && c.code == result);
    EXPECT_FALSE(result != c.code);
    EXPECT_TRUE(result != c.code + 1);
    EXPECT_EQ(result.Succeeded(), c.code == 0 || c.code == CLEAN_RESULT_DONE_SETTINGS_KEPT);
    EXPECT_EQ(result.SystemError(), c.code > 0 ? c.code : 0);
    EXPECT_EQ(testing::PrintToString(result), c.printed);
  }
  EXPECT_TRUE(CleanResult() == CLEAN_RESULT_DONE);
  EXPECT_TRUE(CleanResult(CLEAN_RESULT_IN_USE) == CleanResult::FromCode(-12));
  EXPECT_TRUE(CleanResult(CLIENT_ERR_NO_SERVER) == -10000);
}

}  // namespace
