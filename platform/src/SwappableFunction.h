// A function a test may put in place of what the machine answers (the
// process list, the disk figures, who reads an alert). It is set and read
// under a lock from any thread; the copy read is called outside the lock,
// so the function may itself ask or set again.
#pragma once

#include <mutex>
#include <utility>

namespace platform {

template <class Function>
class SwappableFunction {
 public:
  // Puts `function` in place and returns the one it replaces.
  Function Exchange(Function function) {
    std::lock_guard<std::mutex> guard(m_lock);
    std::swap(m_function, function);
    return function;
  }
  Function Get() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_function;
  }

 private:
  mutable std::mutex m_lock;
  Function m_function;
};

}  // namespace platform
