// Launch agents: reading a job's property list, the files of a launchd
// folder, the loaded labels of `launchctl list`, and the launchctl stand-in
// with the argument vectors the launch-agents page uses.
#include <gtest/gtest.h>

#include <DeepPlist.h>

#include <platform/DesktopSettings.h>
#include <platform/LinuxPlaces.h>
#include <platform/LaunchAgents.h>

#include <TestEnv.h>
#include <TestWait.h>
#include <plist/plist.h>

#include "LaunchJobFixture.h"

namespace {

// The same job is written once as XML and once as a binary property list, and both must read back
// to the same fields.
TEST(LaunchAgentsTest, JobPropertyListsInBothEncodings) {
  testenv::TempDir tmp;
  const std::string xml = tmp.path() + "/xml.plist", bin = tmp.path() + "/bin.plist";
  const testenv::LaunchJobSpec desc{"com.example.tool", "/usr/libexec/tool", {"/usr/libexec/tool", "--daemon"}};
  testenv::WriteLaunchJob(xml, desc);
  // The binary copy differs from the spec only in its encoding flag.
  testenv::LaunchJobSpec binary = desc;
  binary.binary = true;
  testenv::WriteLaunchJob(bin, binary);
  for (const std::string& path : {xml, bin}) {
    const platform::LaunchJob job = platform::ReadLaunchJob(path);
    EXPECT_EQ(job.error, platform::PlistError::None) << path;
    EXPECT_EQ(job.label, "com.example.tool") << path;
    EXPECT_EQ(job.program, "/usr/libexec/tool") << path;
    EXPECT_EQ(job.programArguments, desc.arguments) << path;
  }

  // Values of another kind count as absent; non-text arguments are left out.
  const std::string odd = tmp.path() + "/odd.plist";
  // Label is an integer and Program an empty array, so both are expected to read as empty; of the
  // two arguments only the string is kept.
  testenv::WriteFile(odd,
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                     "<key>Label</key><integer>7</integer><key>Program</key><array/>"
                     "<key>ProgramArguments</key><array><integer>1</integer><string>/bin/x</string></array>"
                     "</dict></plist>\n");
  const platform::LaunchJob oddJob = platform::ReadLaunchJob(odd);
  EXPECT_EQ(oddJob.error, platform::PlistError::None);
  EXPECT_EQ(oddJob.label, "");
  EXPECT_EQ(oddJob.program, "");
  EXPECT_EQ(oddJob.programArguments, std::vector<std::string>{"/bin/x"});

  const std::string broken = tmp.path() + "/broken.plist";
  testenv::WriteFile(broken, "not a property list");
  // A file that exists but does not parse gives Malformed; a missing file gives NotFound, so the
  // two causes stay apart.
  EXPECT_EQ(platform::ReadLaunchJob(broken).error, platform::PlistError::Malformed);
  EXPECT_EQ(platform::ReadLaunchJob(tmp.path() + "/missing.plist").error, platform::PlistError::NotFound);

  // A user's agent nested 200,000 deep is not parsed (libplist's recursive
  // tree code would overflow the stack): nothing read from it.
  for (const std::string& content : {testenv::DeepXmlPlist(200000), testenv::DeepBinaryPlist(200000)}) {
    // The deep file is refused in both encodings; its error messages go to captured stderr so they
    // stay out of the test output.
    const std::string deep = tmp.path() + "/deep.plist";
    testenv::WriteFile(deep, content);
    testing::internal::CaptureStderr();
    const platform::LaunchJob deepJob = platform::ReadLaunchJob(deep);
    testing::internal::GetCapturedStderr();
    // A refused file leaves every field empty, so nothing half-read is used.
    EXPECT_EQ(deepJob.error, platform::PlistError::Refused);
    EXPECT_EQ(deepJob.label, "");
    EXPECT_TRUE(deepJob.programArguments.empty());
  }
}

// Only names ending in ".plist" in lower case are listed, and ".plist" by itself counts; the
// result is sorted by name, and a missing folder gives an empty list.
TEST(LaunchAgentsTest, FolderListsOnlyPlistFilesByName) {
  testenv::TempDir tmp;
  for (const char* name : {"b.plist", "a.plist", "a.PLIST", "readme.txt", "c.plist.bak", ".plist"})
    testenv::WriteFile(tmp.path() + "/" + name, "x");
  EXPECT_EQ(platform::LaunchdPlistFiles(tmp.path()),
            (std::vector<std::string>{tmp.path() + "/.plist", tmp.path() + "/a.plist", tmp.path() + "/b.plist"}));
  EXPECT_TRUE(platform::LaunchdPlistFiles(tmp.path() + "/missing").empty());
}

// A label is taken only from a line of exactly three tab-separated columns with a non-empty third;
// the header, a trailing "\r" and a final line without a newline are handled.
TEST(LaunchAgentsTest, LoadedLabelsAreWholeThirdColumns) {
  const std::string output =
      "PID\tStatus\tLabel\n"
      "-\t0\tw.x.y\n"
      "123\t0\tcom.example.running\r\n"
      "-\t78\tcom.example.failed\n"
      "-\t0\n"                      // two columns
      "-\t0\tcom.a\textra\n"        // four columns
      "-\t0\t\n"                    // empty label
      "garbage line\n"
      "-\t0\tlast.without.newline";
  EXPECT_EQ(platform::ParseLaunchctlList(output),
            (std::set<std::string>{"w.x.y", "com.example.running", "com.example.failed", "last.without.newline"}));
  // A label must match a whole column: "x.y" is only the end of "w.x.y".
  EXPECT_EQ(platform::ParseLaunchctlList(output).count("x.y"), 0u);
}

class LaunchctlStandInTest : public ::testing::Test {
 protected:
  platform::ToolResult Run(const std::vector<std::string>& args) {
    return platform::RunTool(testenv::BuiltLaunchctl(), args, testwait::kHangMs);
  }
  std::string Job(const std::string& name, const testenv::LaunchJobSpec& desc) {
    const std::string path = m_env.home() + "/Library/LaunchAgents/" + name;
    testenv::WriteLaunchJob(path, desc);
    return path;
  }
  testenv::FixtureEnv m_env;
};

// Agent a has only ProgramArguments, in XML; b has only Program, in binary. Loading a again
// changes nothing, and list shows labels in the order they were loaded.
TEST_F(LaunchctlStandInTest, LoadAndUnloadAreReadBackByList) {
  const std::string a = Job("a.plist", {"com.example.a", "", {"/usr/bin/a"}, false});
  const std::string b = Job("b.plist", {"com.example.b", "/usr/bin/b", {}, true});
  struct Step {
    std::vector<std::string> args;
    int status;
    std::string list;  // `list` afterwards
  } steps[] = {
      {{"list"}, 0, "PID\tStatus\tLabel\n"},
      {{"load", "-w", a}, 0, "PID\tStatus\tLabel\n-\t0\tcom.example.a\n"},
      {{"load", "-w", b}, 0, "PID\tStatus\tLabel\n-\t0\tcom.example.a\n-\t0\tcom.example.b\n"},
      {{"load", "-w", a}, 0, "PID\tStatus\tLabel\n-\t0\tcom.example.a\n-\t0\tcom.example.b\n"},
      {{"unload", "-w", a}, 0, "PID\tStatus\tLabel\n-\t0\tcom.example.b\n"},
      {{"unload", "-w", b}, 0, "PID\tStatus\tLabel\n"},
  };
  for (const Step& step : steps) {
    const platform::ToolResult result = Run(step.args);
    ASSERT_TRUE(result.started) << result.failure;
    EXPECT_EQ(result.exitStatus, step.status) << step.args[0] << " " << result.errorOutput;
    // list is run after every step to read back the state the step left.
    EXPECT_EQ(Run({"list"}).output, step.list) << step.args[0];
  }
  // The state lives under the fixture's XDG_STATE_HOME.
  EXPECT_TRUE(testenv::Exists(platform::XdgStateHome() + "/Ostrel/launchctl-loaded.list"));
}

// Status 1 means a job file was refused and 2 a usage error; in every case list must show what it
// showed after good was loaded.
TEST_F(LaunchctlStandInTest, RefusalsLeaveTheStateAsItWas) {
  const std::string good = Job("good.plist", {"com.example.good", "/bin/true", {}, false});
  const std::string noLabel = Job("nolabel.plist", {"", "/bin/true", {}, false});
  const std::string badLabel = Job("bad.plist", {"two\nlines", "/bin/true", {}, false});
  const std::string broken = m_env.home() + "/Library/LaunchAgents/broken.plist";
  testenv::WriteFile(broken, "not a property list");
  // good is loaded first so the test can show that a refusal keeps a label already loaded.
  ASSERT_EQ(Run({"load", "-w", good}).exitStatus, 0);
  const std::string before = Run({"list"}).output;
  struct Case {
    std::vector<std::string> args;
    int status;
  } cases[] = {
      {{"load", "-w", noLabel}, 1},
      {{"load", "-w", badLabel}, 1},
      {{"unload", "-w", broken}, 1},
      {{"load", "-w", good, broken}, 1},  // all or nothing
      {{"load", "-w"}, 2},
      {{"load", "-x", good}, 2},
      {{"list", "extra"}, 2},
      {{"start", "com.example.good"}, 2},
      {{}, 2},
  };
  for (const Case& c : cases) {
    // list is checked after each refusal, so a partial load or unload is caught at the step that
    // made it.
    EXPECT_EQ(Run(c.args).exitStatus, c.status) << (c.args.empty() ? "" : c.args[0]);
    EXPECT_EQ(Run({"list"}).output, before);
  }
}

}  // namespace
