// Fixture helpers for the application and plug-in scanner tests: bundles
// with real Info.plist files, a fake metadata tool, file-tree snapshots and
// independent size measurements.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <ImmutableFile.h>

#include "BrevoxCore/ScanRecords.h"
#include "RecordingCallback.h"
#include "TestEnv.h"

namespace appstest {

// Sets or clears an environment variable for one test and restores it.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::optional<std::string>& value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string m_name;
  std::optional<std::string> m_old;
};

// Makes a file immutable (chattr +i) for its lifetime (tests/common).
using ImmutableFile = testenv::ImmutableFile;

struct BundleFields {
  std::string id;           // CFBundleIdentifier ("" leaves it out)
  std::string name;         // CFBundleName ("" leaves it out)
  std::string displayName;  // CFBundleDisplayName ("" leaves it out)
  std::string icon;         // CFBundleIconFile ("" leaves it out)
  bool binary;              // binary or XML Info.plist
  size_t exeBytes;          // size of Contents/MacOS/<name>
  BundleFields(std::string id_, std::string name_, std::string displayName_ = "", std::string icon_ = "",
             bool binary_ = false, size_t exeBytes_ = 4096)
      : id(std::move(id_)), name(std::move(name_)), displayName(std::move(displayName_)),
        icon(std::move(icon_)), binary(binary_), exeBytes(exeBytes_) {}
};

// Makes folder/bundleName with Contents/Info.plist (as described by fields), an executable
// and, with an icon, Contents/Resources/<icon>. Returns the bundle path.
std::string MakeBundle(const std::string& folder, const std::string& bundleName, const BundleFields& fields);

// Writes an executable fake "mdls" into folder: for a bundle whose name is a
// key of lastUsed it prints the tool's line with that UTC date
// ("2019-03-15 06:23:11"), for others the line of a never-opened item; it
// exits 2 for arguments other than "-name kMDItemLastUsedDate <path>".
void WriteFakeMdls(const std::string& folder, const std::map<std::string, std::string>& lastUsed);

// Allocated bytes of a tree as du counts them, folders' own blocks
// included (testenv::TreeAllocatedBytes), measured independently of the
// engine.
int64_t AllocatedSize(const std::string& path);

// Every entry under root (relative path -> content, "<dir>" for folders,
// "<link>target" for links), leaving out the logs (the per-run logs and the
// fixture's application bundle, where the engine logs).
std::map<std::string, std::string> Snapshot(const std::string& root);

// One reported item: its levels and a copy of its data.
struct FoundItem {
  ST_ItemInfo item;  // pData unset
  ST_BaseData data;
  // The item as the interface hands it back to Clean.
  ST_ItemInfo ForClean() {
    ST_ItemInfo copy = item;
    copy.pData = &data;
    return copy;
  }
};
// The items of a recorded scan, in the order reported.
std::vector<FoundItem> Items(const RecordingCallback& cb);

// A fixture with the platform settings pointed at it, no task server (a
// socket path nobody listens on) and no fake tools unless a test adds them.
class AppsTest : public ::testing::Test {
 protected:
  AppsTest();
  std::string Home(const std::string& sub) const { return m_env.home() + sub; }
  std::string Sys(const std::string& sub) const { return m_env.sysroot() + sub; }
  // The per-run application log written so far. The log's run folder is
  // fixed by the first fixture of the process (CTest runs every test in a
  // process of its own); nullopt, with a note, when it lies elsewhere.
  std::optional<std::string> AppLog() const;

  testenv::FixtureEnv m_env;
  std::string m_toolDir;
  ScopedEnv m_tools;
  // One quick try to reach the task server instead of the product's patient
  // waiting (the variables are read once per process).
  ScopedEnv m_connectTries{"BREVOX_CLIENT_CONNECT_TRIES", std::string("1")};
  ScopedEnv m_connectPause{"BREVOX_CLIENT_CONNECT_PAUSE_MS", std::string("0")};
};

}  // namespace appstest
