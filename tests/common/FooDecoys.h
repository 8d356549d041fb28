// A fixture home for uninstall tests: the application Foo (com.acme.Foo)
// with its true leftovers, beside entries that only resemble its name or
// belong to other installed applications: FooBar, Foo Player, Foo Pro, and
// two applications named too shortly ("Ab") or like a Library folder
// ("Backup") to be recognised by their names. Each entry says whose
// leftover it is, so a test can check what a scan lists for every
// application and what uninstalling Foo deletes.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace decoys {

// Writes a file (creating its folders) with the given content.
using Writer = std::function<void(const std::string& path, const std::string& content)>;

struct Bundle {
  std::string path;  // the bundle folder
  std::string id;    // CFBundleIdentifier as written (real case)
  std::string name;  // CFBundleName
};

struct Entry {
  std::string path;   // the leftover as a scan reports it (a folder or a file)
  std::string owner;  // lower-cased identifier of the application it belongs to; empty: nobody's
};

struct Fixture {
  Bundle foo;
  std::vector<Bundle> others;
  std::vector<Entry> entries;

  // The entries owned by the application with that lower-cased identifier.
  std::vector<std::string> Owned(const std::string& id) const {
    std::vector<std::string> paths;
    for (const Entry& e : entries)
      if (e.owner == id) paths.push_back(e.path);
    return paths;
  }
};

inline std::string InfoPlist(const std::string& id, const std::string& name) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
         "<key>CFBundleIdentifier</key><string>" + id + "</string>"
         "<key>CFBundleName</key><string>" + name + "</string>"
         "<key>CFBundleShortVersionString</key><string>1.0</string></dict></plist>\n";
}

// Foo's bundle goes into fooFolder, the other applications into
// appsFolder; every leftover lies in home's Library.
inline Fixture WriteFooDecoys(const std::string& home, const std::string& fooFolder, const std::string& appsFolder,
                              const Writer& write) {
  Fixture f;
  f.foo = {fooFolder + "/Foo.app", "com.acme.Foo", "Foo"};
  f.others = {{appsFolder + "/FooBar.app", "com.other.FooBar", "FooBar"},
              {appsFolder + "/Foo Player.app", "com.third.player", "Foo Player"},
              {appsFolder + "/Foo Pro.app", "com.acme.Foo.pro", "Foo Pro"},
              {appsFolder + "/Ab.app", "com.acme.ab", "Ab"},
              {appsFolder + "/Backup.app", "com.acme.backup", "Backup"}};
  std::vector<Bundle> all = f.others;
  all.push_back(f.foo);
  for (const Bundle& b : all) {
    write(b.path + "/Contents/Info.plist", InfoPlist(b.id, b.name));
    write(b.path + "/Contents/MacOS/" + b.name, std::string(3000, 'x'));
  }
  const std::string lib = home + "/Library/";
  const std::string foo = "com.acme.foo", fooBar = "com.other.foobar", player = "com.third.player",
                    pro = "com.acme.foo.pro", ab = "com.acme.ab", backup = "com.acme.backup";
  // {leftover, file written inside it ("" when the leftover is the file), owner}
  struct Row {
    const char* path;
    const char* inside;
    std::string owner;
  };
  const Row rows[] = {
      // Foo's: its name as a whole word, its identifier alone or before ".".
      {"Application Support/Foo", "keep.txt", foo},
      {"Preferences/com.acme.Foo.plist", "", foo},
      {"Preferences/com.acme.Foo.helper.plist", "", foo},
      {"Saved Application State/com.acme.Foo.savedState", "data.data", foo},
      {"Caches/com.acme.Foo", "Cache.db", foo},
      {"Caches/Foo-cache", "blob", foo},
      {"Logs/DiagnosticReports/Foo_2024-05-01_host.crash", "", foo},
      {"LaunchAgents/com.acme.Foo.agent.plist", "", foo},
      // Names that only start like Foo's.
      {"Application Support/Food", "keep.txt", ""},
      {"Caches/com.acme.FooHelper", "Cache.db", ""},
      {"Preferences/FooSettings.plist", "", ""},
      {"Preferences/Foo2.plist", "", ""},
      // Holds Foo's identifier inside a word: nobody's (FooBar's name in it
      // does not outweigh another application's identifier).
      {"Preferences/com.acme.Foobar.plist", "", ""},
      // Other installed applications' data: FooBar's name and identifier,
      // Foo Player's and Foo Pro's names, Foo Pro's identifier.
      {"Application Support/FooBar", "keep.txt", fooBar},
      {"Application Support/Foobar", "keep.txt", fooBar},
      {"Preferences/com.other.FooBar.plist", "", fooBar},
      {"Application Support/Foo Player", "state", player},
      {"Preferences/com.acme.Foo.pro.plist", "", pro},
      {"Caches/Foo Pro", "Cache.db", pro},
      // Ab and Backup are recognised by their identifiers alone.
      {"Preferences/com.acme.ab.plist", "", ab},
      {"Application Support/Ab", "keep.txt", ""},
      {"Preferences/com.acme.backup.plist", "", backup},
      {"Application Support/Backup", "keep.txt", ""},
      {"Caches/Backup", "keep.txt", ""},
  };
  for (const Row& row : rows) {
    const std::string path = lib + row.path;
    const std::string inside = row.inside;
    write(inside.empty() ? path : path + "/" + inside, std::string("content of ") + row.path);
    f.entries.push_back({path, row.owner});
  }
  return f;
}

}  // namespace decoys
