// One environment variable of the test process set (or unset) for the
// object's life, and put back as it was when the object goes. Programs the
// test starts meanwhile inherit it. Not thread-safe: set before the threads
// and programs that read it start.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace testenv {

class EnvVar {
 public:
  // value: the value to set; nullopt unsets the variable.
  EnvVar(const char* name, const std::optional<std::string>& value) : m_name(name) {
    if (const char* old = std::getenv(name)) m_old = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvVar() {
    if (m_old) {
      setenv(m_name.c_str(), m_old->c_str(), 1);
    } else {
      unsetenv(m_name.c_str());
    }
  }
  EnvVar(const EnvVar&) = delete;
  EnvVar& operator=(const EnvVar&) = delete;

 private:
  std::string m_name;
  std::optional<std::string> m_old;
};

}  // namespace testenv
