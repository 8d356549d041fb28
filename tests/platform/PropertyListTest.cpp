// Preference files the junk scanner judges: a readable but broken file is
// reported as corrupted, an unreadable one is left alone, and a file this
// program writes back must never be left half-written or with a new owner.
#include <gtest/gtest.h>

#include <platform/PropertyList.h>

#include <TestEnv.h>
#include <cerrno>
#include <climits>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::PlistDocument;
using platform::PlistError;

namespace {

// Used as both the user id and the group id that AsUnprivileged drops to.
constexpr uid_t kNobody = 65534;

// The XML prologue and opening plist tag; XmlPlist wraps a body in it, and the truncated cases
// reuse it alone so the parser meets a valid head followed by an unfinished body.
const char* kXmlHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n";

std::string XmlPlist(const std::string& body) { return kXmlHead + body + "\n</plist>\n"; }

// timegm reads the fields as UTC, matching the trailing Z of plist dates; for example, (2020, 3,
// 4, 5, 6, 7) becomes tm_year 120 and tm_mon 2, the same instant as "2020-03-04T05:06:07Z".
int64_t UnixTime(int year, int month, int day, int hour, int minute, int second) {
  struct tm tm {};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  return timegm(&tm);
}

// Lists a directory's names without "." and ".."; a directory that cannot be opened gives an empty
// set, so a later comparison fails instead of crashing.
std::set<std::string> Entries(const std::string& dir) {
  std::set<std::string> names;
  DIR* d = opendir(dir.c_str());
  if (!d) return names;
  while (struct dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (name != "." && name != "..") names.insert(name);
  }
  closedir(d);
  return names;
}

// Root may read and write anything, so permission failures can only be shown
// without it: under root, check runs in a forked child that has dropped to
// the nobody user. Returns check's result (0..255), or -1 when the child could
// not run it.
int AsUnprivileged(const std::function<int()>& check) {
  // Without root the check runs in this process, so its effects stay here; under root they happen
  // only in the forked child's copy of memory.
  if (geteuid() != 0) return check();
  pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    // Supplementary groups and the gid are dropped before the uid, because once the uid is nobody
    // the process may no longer change them; any failure exits with 255, the marker for "could not
    // run".
    if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(255);
    _exit(check());
  }
  int status = 0;
  // Retries only when a signal interrupted the wait, so status always comes from the child's real
  // end.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A signal death or exit code 255 both map to -1, so a check returning 255 cannot be told apart
  // from a failed drop; PlistError values sent through here must stay below 255.
  return WIFEXITED(status) && WEXITSTATUS(status) != 255 ? WEXITSTATUS(status) : -1;
}

class PropertyListTest : public ::testing::Test {
 protected:
  // Every file a test touches lives under the fixture's own temporary directory.
  std::string Path(const std::string& name) const { return m_tmp.path() + "/" + name; }
  testenv::TempDir m_tmp;
};

TEST_F(PropertyListTest, WrittenValuesReadBackInBothForms) {
  // The same document goes through XML and then binary, each saved to its own file.
  for (bool binary : {false, true}) {
    SCOPED_TRACE(binary ? "binary" : "XML");
    PlistDocument doc = PlistDocument::NewDictionary();
    // The angle brackets, ampersand and quotes must survive XML escaping.
    ASSERT_TRUE(doc.SetString({"Name"}, "Ostrel <&> \"cleaner\""));
    ASSERT_TRUE(doc.SetInt({"Negative"}, -42));
    // INT64_MIN and INT64_MAX check that both ends of the signed 64-bit range survive each
    // encoding.
    ASSERT_TRUE(doc.SetInt({"Smallest"}, INT64_MIN));
    ASSERT_TRUE(doc.SetInt({"Largest"}, INT64_MAX));
    ASSERT_TRUE(doc.SetBool({"Prefs", "Enabled"}, true));
    ASSERT_TRUE(doc.SetBool({"Prefs", "Window", "Shown"}, false));
    ASSERT_TRUE(doc.SetString({"Prefs", "Window", "Title"}, "Ünïcode ✓"));
    const std::string path = Path(binary ? "prefs-bin.plist" : "prefs-xml.plist");
    ASSERT_EQ(doc.SaveAtomic(path, binary), PlistError::None);

    PlistDocument back;
    ASSERT_EQ(back.Load(path), PlistError::None);
    EXPECT_EQ(back.IsBinary(), binary);
    EXPECT_EQ(back.GetString({"Name"}), "Ostrel <&> \"cleaner\"");
    EXPECT_EQ(back.GetInt({"Negative"}), -42);
    EXPECT_EQ(back.GetInt({"Smallest"}), INT64_MIN);
    EXPECT_EQ(back.GetInt({"Largest"}), INT64_MAX);
    EXPECT_EQ(back.GetBool({"Prefs", "Enabled"}), true);
    EXPECT_EQ(back.GetBool({"Prefs", "Window", "Shown"}), false);
    EXPECT_EQ(back.GetString({"Prefs", "Window", "Title"}), "Ünïcode ✓");
    // Keys returns insertion order, not sorted order, in both forms.
    EXPECT_EQ(back.Keys({}), (std::vector<std::string>{"Name", "Negative", "Smallest", "Largest", "Prefs"}));
    EXPECT_EQ(back.Keys({"Prefs", "Window"}), (std::vector<std::string>{"Shown", "Title"}));
    // Comparing the re-serialised XML shows the round trip lost nothing that the single reads
    // above might miss.
    EXPECT_EQ(back.ToXml(), doc.ToXml());
  }
}

TEST_F(PropertyListTest, TypedReadsAnswerOnlyForTheirOwnType) {
  testenv::WriteFile(Path("types.plist"), XmlPlist(R"(<dict>
  <key>Real</key><real>2.5</real>
  <key>Date</key><date>2020-03-04T05:06:07Z</date>
  <key>Old</key><date>1999-12-31T23:59:59Z</date>
  <key>Huge</key><integer>18446744073709551615</integer>
  <key>Text</key><string>12</string>
  <key>Empty</key><dict/>
  <key>List</key><array><string>a</string></array>
</dict>)"));
  PlistDocument doc;
  ASSERT_EQ(doc.Load(Path("types.plist")), PlistError::None);
  EXPECT_FALSE(doc.IsBinary());
  EXPECT_EQ(doc.GetReal({"Real"}), 2.5);
  EXPECT_EQ(doc.GetDateUnix({"Date"}), UnixTime(2020, 3, 4, 5, 6, 7));
  EXPECT_EQ(doc.GetDateUnix({"Old"}), UnixTime(1999, 12, 31, 23, 59, 59));
  // The value lies above INT64_MAX, so GetInt reports nothing rather than a wrapped or clamped
  // number.
  EXPECT_EQ(doc.GetInt({"Huge"}), std::nullopt) << "above INT64_MAX is not representable";
  // Wrong type, missing key, and paths that run through a non-dictionary.
  EXPECT_EQ(doc.GetInt({"Text"}), std::nullopt);
  EXPECT_EQ(doc.GetString({"Real"}), std::nullopt);
  EXPECT_EQ(doc.GetBool({"Text"}), std::nullopt);
  EXPECT_EQ(doc.GetReal({"Date"}), std::nullopt);
  EXPECT_EQ(doc.GetDateUnix({"Real"}), std::nullopt);
  EXPECT_EQ(doc.GetString({"Missing"}), std::nullopt);
  // A path that continues past a string leaf finds nothing.
  EXPECT_EQ(doc.GetString({"Text", "Inner"}), std::nullopt);
  // Arrays are not indexed by a key path, so "0" finds nothing in List.
  EXPECT_EQ(doc.GetString({"List", "0"}), std::nullopt);
  EXPECT_TRUE(doc.Keys({"Empty"}).empty());
  // Keys of a non-dictionary is empty, just as for a missing key.
  EXPECT_TRUE(doc.Keys({"Text"}).empty());
  EXPECT_TRUE(doc.Keys({"Missing"}).empty());
}

TEST_F(PropertyListTest, EachLoadFailureHasItsOwnKind) {
  testenv::WriteFile(Path("empty.plist"), "");
  // sizeof counts the terminating NUL, hence the minus one; the length constructor keeps the
  // embedded "\x00" in the file.
  const char garbage[] = "\x01\xff not a property list \x00\x7f";
  testenv::WriteFile(Path("garbage.plist"), std::string(garbage, sizeof garbage - 1));
  testenv::WriteFile(Path("truncated.plist"), std::string(kXmlHead) + "<dict><key>a</key><string>b");
  testenv::WriteFile(Path("bad-binary.plist"), "bplist00 this is not a binary plist at all");
  testenv::WriteFile(Path("array.plist"), XmlPlist("<array><string>x</string></array>"));
  // A plain file used as a folder in "file/x.plist" must be reported like a missing folder.
  testenv::WriteFile(Path("file"), "x");
  // A directory with a plist name can be opened but not read as a file, so it is an I/O error, not
  // NotFound.
  testenv::MakeDirs(Path("folder.plist"));
  {
    // Sparse: over the cap without writing 16 MiB.
    int fd = open(Path("huge.plist").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    // One byte over platform::kPlistMaxFileBytes is enough for Refused; the file is sparse, so
    // nothing is written.
    ASSERT_EQ(ftruncate(fd, platform::kPlistMaxFileBytes + 1), 0);
    close(fd);
  }
  const struct {
    std::string name;
    PlistError expected;
  } cases[] = {
      {"missing.plist", PlistError::NotFound},
      {"no-folder/x.plist", PlistError::NotFound},
      {"file/x.plist", PlistError::NotFound},
      {"empty.plist", PlistError::Malformed},
      {"garbage.plist", PlistError::Malformed},
      {"truncated.plist", PlistError::Malformed},
      {"bad-binary.plist", PlistError::Malformed},
      {"array.plist", PlistError::NotDictionary},
      {"folder.plist", PlistError::IoError},
      {"huge.plist", PlistError::Refused},
  };
  for (const auto& c : cases) {
    // Each doc starts with a root, so the check below proves that a failed Load clears it.
    PlistDocument doc = PlistDocument::NewDictionary();
    EXPECT_EQ(doc.Load(Path(c.name)), c.expected) << c.name;
    EXPECT_EQ(doc.Root(), nullptr) << c.name << ": a failed load leaves the document empty";
  }

  PlistDocument any;
  // With requireDictionary false an array root loads, but setters then have no dictionary to write
  // into.
  ASSERT_EQ(any.Load(Path("array.plist"), /*requireDictionary=*/false), PlistError::None);
  ASSERT_NE(any.Root(), nullptr);
  EXPECT_EQ(plist_get_node_type(any.Root()), PLIST_ARRAY);
  EXPECT_FALSE(any.SetString({"k"}, "v")) << "no dictionary to write into";
}

TEST_F(PropertyListTest, UnreadableFileIsNoPermissionNotBroken) {
  const std::string good = XmlPlist("<dict><key>a</key><string>b</string></dict>");
  testenv::WriteFile(Path("locked.plist"), good);
  // Mode 0 blocks reading the file itself; the second case below blocks entering its folder
  // instead.
  ASSERT_EQ(chmod(Path("locked.plist").c_str(), 0), 0);
  testenv::WriteFile(Path("closed/inside.plist"), good);
  ASSERT_EQ(chmod(Path("closed").c_str(), 0), 0);
  // Without search permission on the temporary root, both cases would fail at the parent instead
  // of the intended spot.
  ASSERT_EQ(chmod(m_tmp.path().c_str(), 0755), 0);  // the unprivileged user may enter

  for (const char* name : {"locked.plist", "closed/inside.plist"}) {
    const std::string path = Path(name);
    // The result goes out as the child's exit code, hence the cast to int.
    int got = AsUnprivileged([&] { return static_cast<int>(PlistDocument().Load(path)); });
    ASSERT_NE(got, -1) << "could not drop privileges";
    EXPECT_EQ(got, static_cast<int>(PlistError::NoPermission)) << name;
  }
  // Restores search permission on closed after its mode-0 lock.
  ASSERT_EQ(chmod(Path("closed").c_str(), 0755), 0);  // so the tree can be removed
}

TEST_F(PropertyListTest, SaveKeepsModeAndOwnerOfTheFileItReplaces) {
  const std::string path = Path("owned.plist");
  testenv::WriteFile(path, XmlPlist("<dict><key>Old</key><true/></dict>"));
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  // Giving a file away needs root; without it the owner is the caller's anyway.
  const bool root = geteuid() == 0;
  // Under root the ids differ from the caller's, so matching them after the save shows ownership
  // was restored, not inherited.
  const uid_t owner = root ? 4321 : geteuid();
  const gid_t group = root ? 8765 : getegid();
  if (root) {
    ASSERT_EQ(chown(path.c_str(), owner, group), 0);
  }

  PlistDocument doc;
  ASSERT_EQ(doc.Load(path), PlistError::None);
  ASSERT_TRUE(doc.Remove({"Old"}));
  // Removing an absent key reports false.
  EXPECT_FALSE(doc.Remove({"Old"}));
  ASSERT_TRUE(doc.SetString({"New"}, "value"));
  // The save replaces an XML file with binary, so the new encoding must come through along with
  // the old mode and owner.
  ASSERT_EQ(doc.SaveAtomic(path, /*binary=*/true), PlistError::None);

  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(st.st_uid, owner);
  EXPECT_EQ(st.st_gid, group);
  PlistDocument back;
  ASSERT_EQ(back.Load(path), PlistError::None);
  EXPECT_TRUE(back.IsBinary());
  EXPECT_EQ(back.Keys({}), std::vector<std::string>{"New"});
  // Only the target remains, so the temporary used for the atomic save was renamed or removed.
  EXPECT_EQ(Entries(m_tmp.path()), std::set<std::string>{"owned.plist"}) << "no temporary file is left";

  const std::string fresh = Path("fresh.plist");
  // A file with nothing to replace gets 0644.
  ASSERT_EQ(doc.SaveAtomic(fresh, false), PlistError::None);
  ASSERT_EQ(stat(fresh.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u) << "not the temporary file's private 0600";
}

TEST_F(PropertyListTest, FailedSaveLeavesTheOriginalAndNoTemporary) {
  const std::string original = XmlPlist("<dict><key>Keep</key><string>me</string></dict>");
  const std::string folder = Path("prefs");
  testenv::WriteFile(folder + "/a.plist", original);
  // 0555 lets the unprivileged user read the folder but not create the temporary in it.
  ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
  ASSERT_EQ(chmod(m_tmp.path().c_str(), 0755), 0);
  PlistDocument doc = PlistDocument::NewDictionary();
  ASSERT_TRUE(doc.SetString({"Keep"}, "not me"));

  const std::string target = folder + "/a.plist";
  // fork copies doc into the child, which tries to save as nobody.
  int got = AsUnprivileged([&] { return static_cast<int>(doc.SaveAtomic(target, false)); });
  ASSERT_NE(got, -1) << "could not drop privileges";
  EXPECT_EQ(got, static_cast<int>(PlistError::NoPermission));
  // The refused save leaves the original bytes and no stray temporary.
  EXPECT_EQ(testenv::ReadFile(target), original);
  EXPECT_EQ(Entries(folder), std::set<std::string>{"a.plist"});
  // Makes the folder writable again for the saves below, which run as the caller.
  ASSERT_EQ(chmod(folder.c_str(), 0755), 0);

  // A folder in the file's place: the rename fails after the temporary was
  // written, and the temporary must go.
  testenv::MakeDirs(folder + "/taken.plist/child");
  EXPECT_EQ(doc.SaveAtomic(folder + "/taken.plist", true), PlistError::IoError);
  EXPECT_EQ(Entries(folder), (std::set<std::string>{"a.plist", "taken.plist"}));

  // A missing parent folder gives NotFound, matching Load.
  EXPECT_EQ(doc.SaveAtomic(Path("no-folder/a.plist"), false), PlistError::NotFound);
  // An empty document has nothing to save: Malformed, and no file is created.
  EXPECT_EQ(PlistDocument().SaveAtomic(Path("empty.plist"), false), PlistError::Malformed);
  EXPECT_FALSE(testenv::Exists(Path("empty.plist")));
}

TEST_F(PropertyListTest, SettersRefuseToOverwriteNonDictionariesOnTheWay) {
  PlistDocument doc = PlistDocument::NewDictionary();
  ASSERT_TRUE(doc.SetString({"Leaf"}, "text"));
  const std::string before = doc.ToXml();
  // Leaf holds a string, so the setter will not descend through it or replace it with a
  // dictionary.
  EXPECT_FALSE(doc.SetInt({"Leaf", "Child"}, 1));
  // An empty path would name the root itself, which setters refuse.
  EXPECT_FALSE(doc.SetBool({}, true));
  EXPECT_EQ(doc.ToXml(), before) << "a refused write changes nothing";
  EXPECT_NE(before.find("<string>text</string>"), std::string::npos);

  EXPECT_TRUE(doc.SetInt({"Leaf"}, 7)) << "a value may change type";
  EXPECT_EQ(doc.GetInt({"Leaf"}), 7);
  EXPECT_FALSE(doc.Remove({"Missing", "Leaf"}));

  // The moved-from document is expected to be empty: no root, refused writes and empty XML.
  PlistDocument moved = std::move(doc);
  EXPECT_EQ(moved.GetInt({"Leaf"}), 7);
  EXPECT_EQ(doc.Root(), nullptr);  // NOLINT(bugprone-use-after-move): moved-from is empty by contract
  EXPECT_FALSE(doc.SetString({"k"}, "v"));
  EXPECT_EQ(doc.ToXml(), "");
}

// The forms Foundation reads besides what libplist 2.2 reads: XML behind a
// UTF-8 byte-order mark (loaded too) and OpenStep text (checked only).
TEST_F(PropertyListTest, ByteOrderMarkBeforeXmlIsPassedOver) {
  // The three bytes are the UTF-8 byte-order mark, placed before a valid XML plist.
  testenv::WriteFile(Path("bom.plist"), "\xEF\xBB\xBF" + XmlPlist("<dict><key>a</key><string>b</string></dict>"));
  PlistDocument doc;
  ASSERT_EQ(doc.Load(Path("bom.plist")), PlistError::None);
  EXPECT_FALSE(doc.IsBinary());
  EXPECT_EQ(doc.GetString({"a"}), "b");
  testenv::WriteFile(Path("bom-only.plist"), "\xEF\xBB\xBF");
  // A mark with nothing after it is treated like an empty file.
  EXPECT_EQ(doc.Load(Path("bom-only.plist")), PlistError::Malformed);
}

TEST_F(PropertyListTest, CheckTellsPropertyListsOfEveryFormFromBrokenFiles) {
  PlistDocument binary = PlistDocument::NewDictionary();
  ASSERT_TRUE(binary.SetString({"Name"}, "Ann"));
  ASSERT_EQ(binary.SaveAtomic(Path("binary.plist"), true), PlistError::None);
  // The saved bytes are reused as a valid binary case and, cut in half, as a broken one.
  const std::string binaryBytes = testenv::ReadFile(Path("binary.plist"));
  const char garbage[] = "\x01\xff not a property list \x00\x7f";
  const struct {
    const char* name;
    std::string content;
    bool ok;
  } cases[] = {
      {"xml", XmlPlist("<dict><key>a</key><integer>1</integer></dict>"), true},
      {"xml-array", XmlPlist("<array><string>x</string></array>"), true},
      {"xml-bom", "\xEF\xBB\xBF" + XmlPlist("<dict/>"), true},
      {"binary", binaryBytes, true},
      {"openstep-dict", "{ Name = \"Ann\"; }", true},
      {"openstep-nested",
       "{\n  Recent = ( \"a.txt\", 'b.txt', bare-word_1.0:$/x, );\n  Window = { Frame = \"0 0 640 480\"; };\n"
       "  Empty = ( ); None = { };\n}\n",
       true},
      {"openstep-comments", "// written by hand\n{ /* width in points */ Width = 640; // more\n}", true},
      {"openstep-data", "{ Key = <0fbd 7788 A9>; Nothing = <>; }", true},
      {"openstep-escapes", "{ \"Say \\\"hi\\\"\" = 'it\\'s'; }", true},
      {"openstep-top-string", "\"just a string\"", true},
      {"openstep-bom", "\xEF\xBB\xBF{ a = b; }", true},
      {"strings-file", "Name = Ann;\n\"Other key\" = \"x\";\nShortcut;\n", true},
      {"empty", "", false},
      {"bom-only", "\xEF\xBB\xBF", false},
      {"comments-only", "  // nothing\n/* at all */\n", false},
      {"truncated-xml", std::string(kXmlHead) + "<dict><key>a</key><string>b", false},
      {"truncated-binary", binaryBytes.substr(0, binaryBytes.size() / 2), false},
      {"garbage", std::string(garbage, sizeof garbage - 1), false},
      {"prose", "this is not a property list", false},
      {"openstep-unclosed", "{ Name = \"Ann\"; ", false},
      {"openstep-no-semicolon", "{ Name = Ann }", false},
      {"openstep-open-string", "{ Name = \"Ann; }", false},
      {"openstep-odd-hex", "{ Key = <0fb>; }", false},
      {"openstep-bad-hex", "{ Key = <0fzz>; }", false},
      {"openstep-open-comment", "{ Name = Ann; } /* never closed", false},
      {"openstep-two-values", "{ a = b; } { c = d; }", false},
      {"openstep-dict-key", "{ { a = b; } = c; }", false},
      {"openstep-array-no-comma", "( a b )", false},
      {"openstep-mismatched", "{ a = ( b }; }", false},
      {"openstep-non-ascii-bare", "{ Name = Änn; }", false},
  };
  for (const auto& c : cases) {
    const std::string path = Path(std::string(c.name) + ".plist");
    testenv::WriteFile(path, c.content);
    // CheckPlistFile answers only None or Malformed for a readable file, whatever its form or root
    // type.
    EXPECT_EQ(platform::CheckPlistFile(path), c.ok ? PlistError::None : PlistError::Malformed) << c.name;
  }
  // A missing file gives NotFound, so it is not reported as broken.
  EXPECT_EQ(platform::CheckPlistFile(Path("missing.plist")), PlistError::NotFound);
}

// The OpenStep check keeps no call-stack frame per level: a nesting as deep
// as the readers' limit passes, one deeper (and a hostile megabyte of "(")
// is refused without exhausting the stack.
TEST(OpenStepTextTest, NestingIsBoundedByTheDepthLimit) {
  // For example, depth 2 gives "(())".
  auto nested = [](int depth) { return std::string(depth, '(') + std::string(depth, ')'); };
  // Exactly platform::kPlistMaxDepth levels pass and one more fails, so the limit is inclusive.
  EXPECT_TRUE(platform::IsOpenStepPlistText(nested(platform::kPlistMaxDepth)));
  EXPECT_FALSE(platform::IsOpenStepPlistText(nested(platform::kPlistMaxDepth + 1)));
  // 1 << 20 unclosed openers, for both arrays and dictionaries, must be refused without
  // overflowing the stack.
  EXPECT_FALSE(platform::IsOpenStepPlistText(std::string(1 << 20, '(')));
  EXPECT_FALSE(platform::IsOpenStepPlistText(std::string(1 << 20, '{')));
}

TEST(PlistErrorTextTest, EveryKindHasItsOwnText) {
  std::set<std::string> texts;
  // Seven kinds are listed, including None.
  for (PlistError e : {PlistError::None, PlistError::NotFound, PlistError::NoPermission, PlistError::NotDictionary,
                       PlistError::Malformed, PlistError::IoError, PlistError::Refused})
    texts.insert(platform::PlistErrorText(e));
  // Seven distinct texts mean no two kinds share a message.
  EXPECT_EQ(texts.size(), 7u);
  // No kind may map to an empty message.
  EXPECT_EQ(texts.count(""), 0u);
}

}  // namespace
