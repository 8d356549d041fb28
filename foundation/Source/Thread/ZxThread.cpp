/*
 * Wraps POSIX threads and mutexes with null and zero-handle checks; a handle from
 * std_thread_create is the one std_thread_wait or std_thread_kill expects.
 */
#include "Source/Thread/ZxThread.h"

#include <cerrno>

namespace ZxLib {

bool std_thread_create(std_thread_proc proc, void* arg, pthread_t* handle) {
  if (!proc) return false;
  pthread_t thread{};
  // A zero handle counts as failure, because the other calls use pthread_t{} to mean no thread.
  if (pthread_create(&thread, nullptr, proc, arg) != 0 || thread == pthread_t{}) return false;
  if (handle) *handle = thread;
  return true;
}

bool std_thread_wait(pthread_t handle) {
  if (handle == pthread_t{}) return false;
  return pthread_join(handle, nullptr) == 0;
}

bool std_thread_kill(pthread_t handle) {
  if (handle == pthread_t{}) return false;
  return pthread_cancel(handle) == 0;
}

// A null mutex returns EINVAL without calling pthread; every other value is pthread's own result.
int std_thread_lock_init(pthread_mutex_t* mutex) { return mutex ? pthread_mutex_init(mutex, nullptr) : EINVAL; }

int std_thread_lock_enter(pthread_mutex_t* mutex) { return mutex ? pthread_mutex_lock(mutex) : EINVAL; }

int std_thread_lock_leave(pthread_mutex_t* mutex) { return mutex ? pthread_mutex_unlock(mutex) : EINVAL; }

int std_thread_lock_delete(pthread_mutex_t* mutex) { return mutex ? pthread_mutex_destroy(mutex) : EINVAL; }

}  // namespace ZxLib
