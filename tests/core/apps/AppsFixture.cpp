/*
 * Sets up the files, environment and tools the application and plug-in scanner tests need, and
 * reads back what the engine leaves. ScopedEnv sets or clears an environment variable and puts the
 * old value back in its destructor; AppsTest relies on this to point the tool folder and client
 * retry settings at the fixture for one test. MakeBundle and WriteFakeMdls create inputs on disk.
 * Snapshot, AllocatedSize and Items let a test compare the engine's results and side effects
 * against checks that do not go through the engine. AppLog reads the per-run log only when it lies
 * under this fixture's home.
 */
#include "AppsFixture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <platform/PropertyList.h>
#include <platform/Settings.h>
#include <platform/ToolRunner.h>

#include "util/LogManager.h"

namespace fs = std::filesystem;

namespace appstest {

ScopedEnv::ScopedEnv(const char* name, const std::optional<std::string>& value) : m_name(name) {
  // The old value is copied into m_old before setenv can change the environment, so the destructor
  // restores the value the process had before.
  if (const char* old = std::getenv(name)) m_old = old;
  if (value)
    setenv(name, value->c_str(), 1);
  else
    unsetenv(name);
}

ScopedEnv::~ScopedEnv() {
  // A variable that was unset before the test is unset again rather than left empty, so it cannot
  // leak into later tests.
  if (m_old)
    setenv(m_name.c_str(), m_old->c_str(), 1);
  else
    unsetenv(m_name.c_str());
}

std::string MakeBundle(const std::string& folder, const std::string& bundleName, const BundleFields& fields) {
  const std::string bundle = folder + "/" + bundleName;
  platform::PlistDocument doc = platform::PlistDocument::NewDictionary();
  // CFBundleExecutable is always written; with an empty name it falls back to "app", e.g.
  // BundleFields("com.x", "") gives Contents/MacOS/app and no CFBundleName.
  const std::string exe = fields.name.empty() ? "app" : fields.name;
  doc.SetString({"CFBundleExecutable"}, exe);
  doc.SetString({"CFBundleVersion"}, "1.0");
  if (!fields.id.empty()) doc.SetString({"CFBundleIdentifier"}, fields.id);
  if (!fields.name.empty()) doc.SetString({"CFBundleName"}, fields.name);
  if (!fields.displayName.empty()) doc.SetString({"CFBundleDisplayName"}, fields.displayName);
  if (!fields.icon.empty()) doc.SetString({"CFBundleIconFile"}, fields.icon);
  doc.SetInt({"LSMinimumSystemVersionNumber"}, 10);  // a value of another type
  testenv::MakeDirs(bundle + "/Contents");
  // EXPECT and not ASSERT, because gtest's ASSERT macros only compile in functions returning void,
  // and this one returns the bundle path.
  EXPECT_EQ(doc.SaveAtomic(bundle + "/Contents/Info.plist", fields.binary), platform::PlistError::None);
  // The executable holds exeBytes copies of 'x' (4096 by default), so its size is known; an icon
  // gets 300 bytes.
  testenv::WriteFile(bundle + "/Contents/MacOS/" + exe, std::string(fields.exeBytes, 'x'));
  if (!fields.icon.empty()) testenv::WriteFile(bundle + "/Contents/Resources/" + fields.icon, std::string(300, 'i'));
  return bundle;
}

void WriteFakeMdls(const std::string& folder, const std::map<std::string, std::string>& lastUsed) {
  std::string script =
      "#!/bin/sh\n"
      "[ \"$#\" -eq 3 ] && [ \"$1\" = -name ] && [ \"$2\" = kMDItemLastUsedDate ] || exit 2\n"
      "case \"$3\" in\n";
  // Each key becomes a case pattern matching any path ending in "/<name>", e.g. {"Foo.app",
  // "2019-03-15 06:23:11"} prints "kMDItemLastUsedDate = 2019-03-15 06:23:11 +0000".
  for (const auto& entry : lastUsed)
    script += "  */\"" + entry.first + "\") echo \"kMDItemLastUsedDate = " + entry.second + " +0000\" ;;\n";
  script += "  *) echo \"kMDItemLastUsedDate = (null)\" ;;\nesac\n";
  const std::string path = folder + "/mdls";
  testenv::WriteFile(path, script);
  // The script is only run as a tool if it is executable; a failed chmod ends this helper.
  ASSERT_EQ(::chmod(path.c_str(), 0755), 0);
}

int64_t AllocatedSize(const std::string& path) { return testenv::TreeAllocatedBytes(path); }

std::map<std::string, std::string> Snapshot(const std::string& root) {
  std::map<std::string, std::string> files;
  // The walk order does not matter, because the std::map sorts entries by relative path.
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const std::string rel = fs::relative(it->path(), root).string();
    // The logs change with every run: the per-run logs in the home folder
    // and the engine's log in the fixture's application bundle.
    if (it->path().filename() == "brevoxLog" || rel == "Ostrel.app") {
      // Stops the iterator from descending into the skipped folder, so none of its contents are
      // recorded.
      it.disable_recursion_pending();
      continue;
    }
    // The link test comes before is_directory, which follows links; the iterator itself does not
    // enter linked folders.
    if (it->is_symlink())
      files[rel] = "<link>" + fs::read_symlink(it->path()).string();
    else if (it->is_directory())
      files[rel] = "<dir>";
    else
      files[rel] = testenv::ReadFile(it->path().string());
  }
  return files;
}

std::vector<FoundItem> Items(const RecordingCallback& cb) {
  std::vector<FoundItem> items;
  for (const RecordedEvent& event : cb.events()) {
    if (event.type != CALLBACK_SCAN_ITEM || !event.hadData) continue;
    FoundItem found{event.item, event.data};
    // The recorded pointer does not refer to this copy's data, so it is cleared; ForClean points
    // it at data.
    found.item.pData = nullptr;
    items.push_back(std::move(found));
  }
  return items;
}

// m_toolDir is declared before m_tools, so it is already set when m_tools exports it as the
// tool-folder variable.
AppsTest::AppsTest() : m_toolDir(m_env.root() + "/tools"), m_tools(platform::kEnvToolDir, m_toolDir) {
  testenv::MakeDirs(m_toolDir);
  // Never the real task server: a root clean must find nobody listening.
  platform::SetTaskSocketPath(m_env.root() + "/no-server.sock");
}

std::optional<std::string> AppsTest::AppLog() const {
  const std::string dir = CLogManager::GetInstance()->GetLogDir();
  // Prefix check against home plus "/": a log folder outside this fixture's home comes from an
  // earlier fixture in the same process.
  if (dir.compare(0, m_env.home().size() + 1, m_env.home() + "/") != 0) {
    std::printf("note: per-run log belongs to an earlier test of this process; its lines are not checked\n");
    return std::nullopt;
  }
  return testenv::ReadFile(dir + "/app_mgr.log");
}

}  // namespace appstest
