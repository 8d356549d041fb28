// Fixture helpers shared by the test programs.
//
// FixtureEnv makes a fresh temporary folder with a fixture home, a fixture
// system root and a fixture application bundle, and points the platform
// settings at them for the life of the object, so no test touches the real
// home or system folders. The tree is removed on destruction. The engine's
// task-server client is pointed at a socket inside the tree and told not to
// wait, so no test reaches (or waits for) a task server of the machine;
// the nmcli it finds first answers that NetworkManager does not run.
#pragma once

#include <string>
#include <vector>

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

  // Empties the fixture again but for the bundle (the home and the system
  // root come back empty, whatever else lies in <root> goes) and points the
  // settings and the variables the constructor sets at it once more.
  void Renew();

 private:
  void Apply();

  TempDir m_tmp;
  std::string m_home;
  std::string m_sysroot;
  std::string m_bundle;
};

// The fixture of a program whose tests run the engine library in their own
// process. The library keeps its own copy of the settings, read from the
// environment when it first needs them, and writes its log beside the
// bundle's executable from its first line on; so every test of one process
// uses this one fixture: made on the first call, with HOME, BREVOX_SYSROOT
// and BREVOX_BUNDLE_DIR exported for the library, renewed on every call
// (FixtureEnv::Renew), removed when the program ends. A test that runs in a
// process of its own gets the same folders as one that runs after others.
FixtureEnv& EngineFixture();

// The folder the engine and the program write their log files in with the
// fixture's settings (platform::LogFolder): for a root process root's own
// log folder, which the fixture puts beside its bundle
// (BREVOX_ROOT_LOG_DIR, inherited by the programs the test starts), else
// the Log folder beside the bundle's executables.
std::string ProgramLogDir(const FixtureEnv& env);

// Root's home in the fixture's system root (the password database's, below
// the system root), where a task server started with the fixture's settings
// keeps its records (its logs in .local/state/Ostrel/Log): a comparison of
// the system root's tree leaves it out.
std::string RootHomeIn(const FixtureEnv& env);

// The build's application bundle (Ostrel.app in the build folder), whose
// programs and engine library the tests run: BREVOX_BUNDLE_BUILD_DIR where
// CTest sets it, else the bundle of the build this program was made in, so
// a program run by hand (`--gtest_filter` included) finds it too.
std::string BuildBundle();

// From now on the running checks of this process, of the engine library it
// loaded and of the programs it starts see only the processes this process
// started itself: a browser on the machine, or another checkout's
// look-alike "Google Chrome", changes no test. FixtureEnv does it.
void OnlyOwnProcessesRun();

// Creates the folder and its parents (mode 0755); throws on failure.
void MakeDirs(const std::string& path);
// Writes a file (creating parent folders); throws on failure.
void WriteFile(const std::string& path, const std::string& content);
// A file `length` bytes long whose first `allocated` bytes (at most
// `length`) hold blocks on the disk (reserved as fallocate does, nothing
// written), the rest a hole: a sparse disk image when allocated < length.
// Creates parent folders; throws on failure.
void MakeAllocatedFile(const std::string& path, long long length, long long allocated);
// The bytes a file holds on its disk (st_blocks x 512, not following a
// link); -1 when its status cannot be read.
long long FileAllocatedBytes(const std::string& path);
// What `du -sB1` counts for path, as the engine's sizes do: its blocks and,
// for a folder, those of every folder and file below it, a file with
// several names there once; a link counts nothing and is never followed.
// 0 when its status cannot be read.
long long TreeAllocatedBytes(const std::string& path);
// Reads a whole file; returns "" when it cannot be read.
std::string ReadFile(const std::string& path);
bool Exists(const std::string& path);
// The names of a folder's entries, sorted; none when it cannot be read.
std::vector<std::string> FolderNames(const std::string& folder);
// Removes a tree without following symbolic links; ignores errors.
void RemoveTree(const std::string& path);
// Runs a command line through /bin/sh and returns its standard output;
// *status receives the exit status when given. For tests only.
std::string RunCommand(const std::string& commandLine, int* status = nullptr);
// The name of the user this process runs as (its effective user id) in the
// password database; empty when it has none.
std::string CurrentUserName();

}  // namespace testenv
