// Fixture helpers shared by the test programs.
//
// FixtureEnv makes a fresh temporary folder with a fixture home, a fixture
// system root and a fixture application bundle, and points the platform
// settings at them for the life of the object, so no test touches the real
// home or system folders. The tree is removed on destruction. The engine's
// task-server client is pointed at a socket inside the tree and told not to
// wait, so no test reaches (or waits for) a task server of the machine.
#pragma once

#include <string>

namespace testenv {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return m_path; }

 private:
  std::string m_path;
};

class FixtureEnv {
 public:
  FixtureEnv();
  ~FixtureEnv();
  FixtureEnv(const FixtureEnv&) = delete;
  FixtureEnv& operator=(const FixtureEnv&) = delete;

  const std::string& root() const { return m_tmp.path(); }
  // <root>/home/tester
  const std::string& home() const { return m_home; }
  // <root>/sysroot
  const std::string& sysroot() const { return m_sysroot; }
  // <root>/Ostrel.app
  const std::string& bundle() const { return m_bundle; }
  // <root>/Ostrel.app/Contents/MacOS
  std::string exeDir() const { return m_bundle + "/Contents/MacOS"; }

 private:
  TempDir m_tmp;
  std::string m_home;
  std::string m_sysroot;
  std::string m_bundle;
};

// Creates the folder and its parents (mode 0755); throws on failure.
void MakeDirs(const std::string& path);
// Writes a file (creating parent folders); throws on failure.
void WriteFile(const std::string& path, const std::string& content);
// Reads a whole file; returns "" when it cannot be read.
std::string ReadFile(const std::string& path);
bool Exists(const std::string& path);
// Removes a tree without following symbolic links; ignores errors.
void RemoveTree(const std::string& path);
// Runs a command line through /bin/sh and returns its standard output;
// *status receives the exit status when given. For tests only.
std::string RunCommand(const std::string& commandLine, int* status = nullptr);

}  // namespace testenv
