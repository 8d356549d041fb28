// Thin POSIX thread and mutex wrappers.
#pragma once

#include <pthread.h>

namespace ZxLib {

using std_thread_proc = void* (*)(void*);

// Starts a thread with default attributes; stores its handle in *handle when
// given. False when creation fails (or yields a zero handle).
bool std_thread_create(std_thread_proc proc, void* arg, pthread_t* handle);

// Joins the thread; false for a zero handle or a failed join.
bool std_thread_wait(pthread_t handle);

// Requests cancellation; false for a zero handle or a failure.
bool std_thread_kill(pthread_t handle);

// The POSIX result (0 on success; EINVAL for a null mutex) of creating with
// default attributes, locking, unlocking and destroying the mutex.
int std_thread_lock_init(pthread_mutex_t* mutex);
int std_thread_lock_enter(pthread_mutex_t* mutex);
int std_thread_lock_leave(pthread_mutex_t* mutex);
int std_thread_lock_delete(pthread_mutex_t* mutex);

}  // namespace ZxLib
