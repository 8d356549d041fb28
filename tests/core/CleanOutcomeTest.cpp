// The one reading of the engine's clean results: what each integer tells
// the user, and which result counts after the task server could not do an
// item and the caller's own process tried.
#include <gtest/gtest.h>

#include <cerrno>

#include "BrevoxCore/CleanOutcome.h"

namespace {

TEST(CleanOutcomeTest, EveryResultReadsAsOneOutcome) {
  const struct Case {
    int result;
    bool asAdministrator;
    ENCleanOutcome outcome;
  } cases[] = {
      {0, false, CLEAN_OUTCOME_DONE},
      {0, true, CLEAN_OUTCOME_DONE},
      // A plain user refused for lack of permission needs an administrator;
      // root refused so (an immutable file) has the system's reason.
      {EACCES, false, CLEAN_OUTCOME_NEEDS_ADMINISTRATOR},
      {EPERM, false, CLEAN_OUTCOME_NEEDS_ADMINISTRATOR},
      {EACCES, true, CLEAN_OUTCOME_SYSTEM_ERROR},
      {EPERM, true, CLEAN_OUTCOME_SYSTEM_ERROR},
      {EIO, false, CLEAN_OUTCOME_SYSTEM_ERROR},
      {EBUSY, true, CLEAN_OUTCOME_SYSTEM_ERROR},
      {ENOENT, false, CLEAN_OUTCOME_SYSTEM_ERROR},
      {CLEAN_RESULT_WRONG_ITEM, false, CLEAN_OUTCOME_WRONG_ITEM},
      {CLEAN_RESULT_NOT_REGULAR_FILE, true, CLEAN_OUTCOME_WRONG_ITEM},
      {CLEAN_RESULT_NOT_FINISHED, false, CLEAN_OUTCOME_NOT_FINISHED},
      {CLEAN_RESULT_CHANGED, false, CLEAN_OUTCOME_CHANGED_SINCE_SCAN},
      {CLEAN_RESULT_NO_DUPLICATE_GROUP, false, CLEAN_OUTCOME_NO_DUPLICATE_GROUP},
      {CLEAN_RESULT_APP_RUNNING, true, CLEAN_OUTCOME_APP_RUNNING},
      {CLIENT_ERR_NO_SERVER, false, CLEAN_OUTCOME_SERVER_UNREACHABLE},
      {CLIENT_ERR_SEND_FAILED, false, CLEAN_OUTCOME_SERVER_UNREACHABLE},
      {CLIENT_ERR_NO_REPLY, true, CLEAN_OUTCOME_SERVER_UNREACHABLE},
      // Numbers no scanner answers: no reason is made up for them.
      {-7, false, CLEAN_OUTCOME_WRONG_ITEM},
      {-9999, false, CLEAN_OUTCOME_WRONG_ITEM},
      {-10003, false, CLEAN_OUTCOME_WRONG_ITEM},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CleanOutcomeOf(c.result, c.asAdministrator), c.outcome)
        << c.result << (c.asAdministrator ? " as root" : " as a user");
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
  EXPECT_EQ(CLIENT_ERR_NO_SERVER, -10000);
  EXPECT_EQ(CLIENT_ERR_SEND_FAILED, -10001);
  EXPECT_EQ(CLIENT_ERR_NO_REPLY, -10002);
}

TEST(CleanOutcomeTest, AfterAnUnreachableServerTheOwnAttemptsReasonCountsUnlessItLackedRights) {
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
      // The server answered: its refusal is no unreachable server, the own
      // attempt's reason counts.
      {"the server refused", CLEAN_RESULT_WRONG_ITEM, EACCES, EACCES},
      {"the server failed too", EACCES, EACCES, EACCES},
  };
  for (const Case& c : cases) EXPECT_EQ(ResultAfterServerFallback(c.server, c.own), c.reported) << c.what;
}

}  // namespace
