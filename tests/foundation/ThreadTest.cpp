/*
 * Drives ZxLib's pthread wrappers. Four threads each add 1000 to a shared counter under its mutex,
 * so the total of 4000 shows both that the increments were serialized and that wait returned only
 * after each thread ended. The second test checks that zero handles and null arguments are
 * refused, and that the mutex calls report EINVAL for them.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "ZxLib.h"

namespace {

struct Counter {
  pthread_mutex_t lock;
  int value = 0;
};

void* AddThousand(void* arg) {
  auto* counter = static_cast<Counter*>(arg);
  for (int i = 0; i < 1000; ++i) {
    ZxLib::std_thread_lock_enter(&counter->lock);
    ++counter->value;
    ZxLib::std_thread_lock_leave(&counter->lock);
  }
  return nullptr;
}

TEST(ZxThread, CreateWaitAndMutexWrappers) {
  Counter counter;
  ASSERT_EQ(ZxLib::std_thread_lock_init(&counter.lock), 0);

  pthread_t threads[4] = {};
  // create must fill each handle before the wait loop reads it.
  for (pthread_t& handle : threads) ASSERT_TRUE(ZxLib::std_thread_create(AddThousand, &counter, &handle));
  for (pthread_t handle : threads) EXPECT_TRUE(ZxLib::std_thread_wait(handle));
  EXPECT_EQ(counter.value, 4000);

  EXPECT_EQ(ZxLib::std_thread_lock_delete(&counter.lock), 0);
}

TEST(ZxThread, ZeroHandlesAndNullMutexAreRefused) {
  EXPECT_FALSE(ZxLib::std_thread_wait(pthread_t{}));
  EXPECT_FALSE(ZxLib::std_thread_kill(pthread_t{}));
  EXPECT_FALSE(ZxLib::std_thread_create(nullptr, nullptr, nullptr));
  EXPECT_EQ(ZxLib::std_thread_lock_init(nullptr), EINVAL);
  EXPECT_EQ(ZxLib::std_thread_lock_enter(nullptr), EINVAL);
}

}  // namespace
