// The engine's system helpers that no scanner calls yet: the disk-image
// tests, the fetch-once folder and user-name queries, the file digest text,
// the tree size, the administrator right and the script runner with the
// Finder's copy and delete. Each against a table of the cases a caller
// would meet.
#include <gtest/gtest.h>

#include <plist/plist.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <platform/FinderScript.h>

#include "EnvVar.h"
#include "TestEnv.h"
#include "privacy/PrivacyTestSupport.h"
#include "util/CheckFile.h"
#include "util/SystemUtil.h"

namespace {

using testenv::EnvVar;

// Writes a shell script called name into folder and makes both executable by everyone, so the tool
// also runs when a check is done as a plain user.
void WriteTool(const std::string& folder, const std::string& name, const std::string& script) {
  const std::string path = folder + "/" + name;
  testenv::WriteFile(path, "#!/bin/sh\n" + script);
  chmod(folder.c_str(), 0755);
  chmod(path.c_str(), 0755);
}

// --- disk images ---------------------------------------------------------

void PutBigEndian(std::string& bytes, size_t at, uint64_t value, int width) {
  // Writes the low width bytes of value, most significant first: value 0x0102 with width 4 at
  // offset 0 gives 00 00 01 02.
  for (int i = 0; i < width; ++i) bytes[at + i] = static_cast<char>(value >> (8 * (width - 1 - i)));
}

// One "mish" block table with chunks of the given types.
std::string BlockTable(const std::vector<uint32_t>& types) {
  // A 204-byte header, then one 40-byte record per chunk with the chunk type in its first four
  // bytes. Two types give 284 bytes, with the types at 204 and 244. Version 1 goes at offset 4 and
  // the chunk count at 200.
  std::string table(204 + 40 * types.size(), '\0');
  table.replace(0, 4, "mish");
  PutBigEndian(table, 4, 1, 4);
  PutBigEndian(table, 200, types.size(), 4);
  for (size_t i = 0; i < types.size(); ++i) PutBigEndian(table, 204 + 40 * i, types[i], 4);
  return table;
}

// A UDIF image: data, the XML property list of its block tables, and the
// 512-byte "koly" trailer pointing at it (plistAt overrides the offset).
std::string Udif(const std::string& data, const std::vector<std::vector<uint32_t>>& tables,
                 std::optional<uint64_t> plistAt = std::nullopt) {
  // The property list holds resource-fork, whose blkx array has one entry per table with the table
  // bytes as its Data.
  plist_t root = plist_new_dict();
  plist_t fork = plist_new_dict();
  plist_t blkx = plist_new_array();
  for (const auto& types : tables) {
    const std::string table = BlockTable(types);
    plist_t entry = plist_new_dict();
    plist_dict_set_item(entry, "Data", plist_new_data(table.data(), table.size()));
    plist_dict_set_item(entry, "Name", plist_new_string("disk image (Apple_HFS : 1)"));
    plist_array_append_item(blkx, entry);
  }
  plist_dict_set_item(fork, "blkx", blkx);
  plist_dict_set_item(root, "resource-fork", fork);
  char* xml = nullptr;
  uint32_t length = 0;
  // plist_to_xml allocates the XML text, which is freed with free once it has been copied into
  // image.
  plist_to_xml(root, &xml, &length);
  std::string image = data + std::string(xml, length);
  std::free(xml);
  plist_free(root);
  std::string trailer(512, '\0');
  trailer.replace(0, 4, "koly");
  // Version 4 and the trailer's own size, 512, follow the signature.
  PutBigEndian(trailer, 4, 4, 4);
  PutBigEndian(trailer, 8, 512, 4);
  PutBigEndian(trailer, 32, data.size(), 8);  // data fork length
  // By default the XML comes right after the data, so its offset is data.size(). plistAt can move
  // it, for example to 2^40, beyond the end of any file here. The XML length goes at 224.
  PutBigEndian(trailer, 216, plistAt.value_or(data.size()), 8);
  PutBigEndian(trailer, 224, length, 8);
  return image + trailer;
}

// Chunk type numbers written into the block tables below.
constexpr uint32_t kZero = 0, kRaw = 1, kIgnore = 2, kComment = 0x7ffffffe, kEnd = 0xffffffff, kZlib = 0x80000005,
                   kLzfse = 0x80000007;

TEST(DiskImageTest, PlainUncompressedWritableByItsBytes) {
  testenv::TempDir tmp;
  const std::string sectors(64 * 512, 'd');
  const struct {
    const char* what;
    std::string bytes;  // empty: no file at all
    bool plain;
  } cases[] = {
      {"raw sectors without a trailer", sectors, true},
      {"UDIF of raw chunks", Udif(sectors, {{kRaw, kEnd}}), true},
      {"UDIF of zero-filled, raw, free and comment chunks", Udif(sectors, {{kComment, kZero, kRaw}, {kIgnore, kEnd}}),
       true},
      {"UDIF with a zlib chunk", Udif(sectors, {{kRaw, kEnd}, {kRaw, kZlib, kEnd}}), false},
      {"UDIF with an LZFSE chunk", Udif(sectors, {{kLzfse, kEnd}}), false},
      {"UDIF with a chunk kind not known", Udif(sectors, {{kRaw, 0x00000042, kEnd}}), false},
      {"UDIF without block tables", Udif(sectors, {}), false},
      {"UDIF whose list lies beyond the file", Udif(sectors, {{kRaw, kEnd}}, uint64_t{1} << 40), false},
      {"encrypted", "encrcdsa" + sectors, false},
      {"sparse", "sprs" + sectors, false},
      {"shorter than a trailer", std::string(100, 'x'), false},
      {"missing", "", false},
  };
  for (const auto& c : cases) {
    const std::string path = tmp.path() + "/image.dmg";
    // The same path serves every case, so the previous file is removed first; empty bytes leave no
    // file at all.
    testenv::RemoveTree(path);
    if (!c.bytes.empty()) testenv::WriteFile(path, c.bytes);
    // Plain means raw sectors with no trailer, or a UDIF whose tables hold only zero, raw, free,
    // comment and end chunks. Any of these gives false: a compressed or unknown chunk, no tables,
    // a list past the end of the file, an encrypted or sparse signature, fewer than 512 bytes, or
    // no file.
    EXPECT_EQ(CCheckFile::DMGFileIsMirrorFile(path), c.plain) << c.what;
  }
  EXPECT_FALSE(CCheckFile::DMGFileIsMirrorFile(tmp.path())) << "a folder";

  // A plain image this process may not write is no writable image.
  const std::string image = tmp.path() + "/readonly.dmg";
  testenv::WriteFile(image, Udif(sectors, {{kRaw, kEnd}}));
  chmod(image.c_str(), 0444);
  privacytest::AllowOthersToEnter(tmp.path());
  // As root, the check runs as a plain user, since root could write the 0444 file anyway;
  // AllowOthersToEnter lets that user reach it.
  const int asOther = geteuid() == 0 ? privacytest::RunAsPlainUser([&] { return CCheckFile::DMGFileIsMirrorFile(image) ? 1 : 0; })
                                     : (CCheckFile::DMGFileIsMirrorFile(image) ? 1 : 0);
  EXPECT_EQ(asOther, 0);
}

TEST(DiskImageTest, TheSystemsImageDescription) {
  testenv::TempDir tmp;
  // The fake hdiutil goes in tools, which is found through BREVOX_TOOL_DIR.
  const std::string tools = tmp.path() + "/tools";
  // Answers by the image's name, and only when asked exactly
  // "imageinfo -plist PATH" with the path as one argument.
  WriteTool(tools, "hdiutil",
            "[ $# -eq 3 ] && [ \"$1\" = imageinfo ] && [ \"$2\" = -plist ] || exit 2\n"
            "case \"$3\" in\n"
            "  *fails*) echo 'hdiutil: imageinfo failed - no such file' >&2; exit 1 ;;\n"
            "  *garbled*) echo 'Format: UDRW'; exit 0 ;;\n"
            "  *compressed*) format=UDZO ;;\n"
            "  *readonly*) format=UDRO ;;\n"
            "  *) format=UDRW ;;\n"
            "esac\n"
            "printf '<?xml version=\"1.0\" encoding=\"UTF-8\"?>\\n<plist version=\"1.0\"><dict>"
            "<key>Format</key><string>%s</string><key>Format Description</key><string>x</string>"
            "</dict></plist>\\n' \"$format\"\n");
  // True only for the UDRW answer given in a property list. The quoted name checks that the path
  // arrives as one unchanged argument; fails gives an error exit, and garbled gives plain text.
  const struct {
    const char* name;
    bool readWrite;
  } cases[] = {
      {"plain.dmg", true},
      {"a \"quoted\" $(name) with blanks.dmg", true},
      {"compressed.dmg", false},
      {"readonly.dmg", false},
      {"fails.dmg", false},
      {"garbled.dmg", false},
  };
  {
    // The block ends this EnvVar before another is made for the same variable.
    EnvVar toolDir("BREVOX_TOOL_DIR", tools);
    for (const auto& c : cases)
      EXPECT_EQ(CCheckFile::CheckDmgFileIsMirrirFile(tmp.path() + "/" + c.name), c.readWrite) << c.name;
  }
  // No description tool at all (as on Linux).
  EnvVar toolDir("BREVOX_TOOL_DIR", tmp.path() + "/none");
  // PATH also leads nowhere, so no system hdiutil is found either.
  EnvVar path("PATH", tmp.path() + "/none");
  EXPECT_FALSE(CCheckFile::CheckDmgFileIsMirrirFile(tmp.path() + "/plain.dmg"));
}

// --- fetch-once values, digest text, tree size ------------------------

TEST(SystemQueryTest, FoldersAndUserNames) {
  testenv::FixtureEnv env;
  // The folder queries follow the fixture's home.
  EXPECT_EQ(std::string(ObjcGetCachesDirectory()), env.home() + "/Library/Caches");
  EXPECT_EQ(std::string(ObjcGetDocumentDirectory()), env.home() + "/Documents");
  // The same text is handed out again, and stays valid.
  EXPECT_EQ(ObjcGetCachesDirectory(), ObjcGetCachesDirectory());

  // As root, a temporary folder another user may change, or a missing one,
  // counts for nothing: root's copies go to /tmp.
  const std::string own = env.root() + "/tmp", theirs = env.root() + "/theirs";
  testenv::MakeDirs(own);
  testenv::MakeDirs(theirs);
  const bool root = geteuid() == 0;
  // Making 65534 the owner turns theirs into another user's folder.
  if (root) ASSERT_EQ(chown(theirs.c_str(), 65534, 65534), 0);
  // An unset, relative or empty TMPDIR gives /tmp/. own, with or without its slash, ends in
  // exactly one slash. theirs and a missing folder fall back to /tmp/ only as root.
  const struct {
    std::optional<std::string> tmpdir;
    std::string folder;
  } temporary[] = {{std::nullopt, "/tmp/"},
                   {own, own + "/"},
                   {own + "/", own + "/"},
                   {theirs, root ? "/tmp/" : theirs + "/"},
                   {env.root() + "/missing", root ? "/tmp/" : env.root() + "/missing/"},
                   {std::string("relative/tmp"), "/tmp/"},
                   {std::string(""), "/tmp/"}};
  for (const auto& c : temporary) {
    // nullopt stands for TMPDIR unset, as the failure label shows.
    EnvVar tmpdir("TMPDIR", c.tmpdir);
    EXPECT_EQ(std::string(ObjcGetTemporaryDirectory()), c.folder) << c.tmpdir.value_or("(unset)");
  }

  const struct passwd* account = getpwuid(geteuid());
  ASSERT_NE(account, nullptr);
  EXPECT_EQ(std::string(ObjcGetUserName()), account->pw_name);
  std::string fullName = account->pw_gecos ? account->pw_gecos : "";
  // The expected full name is the GECOS field up to its first comma, or the login name when that
  // is empty.
  fullName = fullName.substr(0, fullName.find(','));
  EXPECT_EQ(std::string(ObjcGetFullUserName()), fullName.empty() ? std::string(account->pw_name) : fullName);
}

TEST(SystemQueryTest, DigestTextAndTreeSize) {
  testenv::TempDir tmp;
  const std::string& t = tmp.path();
  testenv::WriteFile(t + "/abc.txt", "abc");
  testenv::WriteFile(t + "/empty", "");
  // Same digest as the RFC test text abc.
  EXPECT_EQ(GetFileMD5StrFromPath(t + "/abc.txt"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(GetFileMD5StrFromPath(t + "/empty"), "d41d8cd98f00b204e9800998ecf8427e");
  // A missing file and a folder both give empty text.
  EXPECT_EQ(GetFileMD5StrFromPath(t + "/missing"), "");
  EXPECT_EQ(GetFileMD5StrFromPath(t), "") << "a folder has no digest";

  testenv::WriteFile(t + "/tree/a", std::string(3, 'a'));
  testenv::WriteFile(t + "/tree/sub/b", std::string(4, 'b'));
  testenv::WriteFile(t + "/tree/sub/deeper/c", std::string(10, 'c'));
  testenv::WriteFile(t + "/big", std::string(100000, 'x'));
  // link-to-big names a 100000-byte file, and link-to-top names the temporary folder itself, which
  // would loop if followed.
  symlink((t + "/big").c_str(), (t + "/tree/link-to-big").c_str());
  symlink(t.c_str(), (t + "/tree/sub/link-to-top").c_str());
  testenv::MakeDirs(t + "/tree/empty-folder");
  const struct {
    std::string path;
    long long bytes;
  } sizes[] = {
      {t + "/tree", 17},  {t + "/tree/", 17},          {t + "/tree/sub", 14}, {t + "/abc.txt", 3},
      {t + "/tree/link-to-big", 0}, {t + "/tree/empty-folder", 0}, {t + "/missing", 0},
  };
  // Links count nothing and are not followed. tree is 3 + 4 + 10 = 17 bytes and sub is 4 + 10 =
  // 14, with or without the trailing slash; a missing path gives 0.
  for (const auto& c : sizes) EXPECT_EQ(CalcDirSize(c.path), c.bytes) << c.path;
}

// --- administrator right, scripts, Finder ------------------------------

TEST(SystemScriptTest, AdministratorRight) {
  if (geteuid() == 0) {
    // Checked only when running as root.
    EXPECT_TRUE(CAuthorizationRoot().IsAuthorized()) << "root holds it";
  }
  testenv::TempDir tmp;
  privacytest::AllowOthersToEnter(tmp.path());
  const std::string granting = tmp.path() + "/granting";
  const std::string refusing = tmp.path() + "/refusing";
  // A stand-in sudo that grants only "-n true", and one that refuses.
  WriteTool(granting, "sudo", "[ \"$1 $2\" = '-n true' ] && exit 0\nexit 1\n");
  WriteTool(refusing, "sudo", "echo 'sudo: a password is required' >&2\nexit 1\n");
  auto authorized = [](const std::string& tools) {
    EnvVar toolDir("BREVOX_TOOL_DIR", tools);
    auto check = [] { return CAuthorizationRoot().IsAuthorized() ? 1 : 0; };
    return geteuid() == 0 ? privacytest::RunAsPlainUser(check) : check();
  };
  EXPECT_EQ(authorized(granting), 1);
  EXPECT_EQ(authorized(refusing), 0);
}

TEST(SystemScriptTest, ScriptsTakeOutsideTextOnlyAsArguments) {
  testenv::TempDir tmp;
  const std::string tools = tmp.path() + "/tools";
  // Prints what it was given, one per line; a script line "fail" makes it
  // fail as the runner does, "error" makes it report an execution error.
  WriteTool(tools, "osascript",
            "for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done\n"
            "case \"$*\" in *-e\\ fail*) echo 'execution error: Finder got an error (-1728)' >&2; exit 1 ;;\n"
            "  *-e\\ error*) echo 'execution error: The variable x is not defined. (-2753)' ;; esac\n");
  // Quotes, a command substitution, backticks and a newline must all reach the tool unchanged as
  // one argument.
  const std::string hostile = "/Users/x/a \"b\" $(rm -rf ~) `c`\nd";
  std::string output;
  {
    EnvVar toolDir("BREVOX_TOOL_DIR", tools);
    ASSERT_TRUE(OsascriptTask({"on run argv", "return item 1 of argv", "end run"}, {hostile}, &output));
    // Each script line follows its own -e, and the outside text comes last, one bracketed line
    // each.
    EXPECT_EQ(output, "[-e]\n[on run argv]\n[-e]\n[return item 1 of argv]\n[-e]\n[end run]\n[" + hostile + "]\n");
    EXPECT_TRUE(ExcuteAppleScriptSuccess({"ok"}, {}));
    // The fake exits 0 here, so the failure comes from the execution error text in the reply.
    EXPECT_FALSE(ExcuteAppleScriptSuccess({"error"}, {})) << "an execution error in the reply";
    EXPECT_FALSE(OsascriptTask({"fail"}, {}, &output));
    // On failure, the output carries the tool's error text with its code.
    EXPECT_NE(output.find("(-1728)"), std::string::npos) << output;
  }
  EnvVar toolDir("BREVOX_TOOL_DIR", tmp.path() + "/none");
  EnvVar path("PATH", tmp.path() + "/none");
  // Neither the tool folder nor PATH holds osascript.
  EXPECT_FALSE(OsascriptTask({"return 1"}, {}, &output)) << "no script runner on this system";
  EXPECT_FALSE(ExcuteAppleScriptSuccess({"return 1"}, {}));
}

TEST(SystemScriptTest, FinderCopyAndDeleteToTheTrash) {
  testenv::FixtureEnv env;
  const std::string home = env.home();
  testenv::WriteFile(home + "/Documents/report.pdf", "report");
  testenv::WriteFile(home + "/Documents/folder/inner.txt", "inner");
  testenv::MakeDirs(home + "/Backup");
  // A file and a folder with its contents are both copied into Backup.
  EXPECT_TRUE(ObjcAppleScriptCopyFile(home + "/Documents/report.pdf", home + "/Backup"));
  EXPECT_TRUE(ObjcAppleScriptCopyFile(home + "/Documents/folder", home + "/Backup"));
  EXPECT_EQ(testenv::ReadFile(home + "/Backup/report.pdf"), "report");
  EXPECT_EQ(testenv::ReadFile(home + "/Backup/folder/inner.txt"), "inner");
  EXPECT_TRUE(testenv::Exists(home + "/Documents/report.pdf")) << "a copy leaves its source";
  // Backup already has report.pdf from the first copy.
  EXPECT_FALSE(ObjcAppleScriptCopyFile(home + "/Documents/report.pdf", home + "/Backup")) << "never replaces";
  EXPECT_FALSE(ObjcAppleScriptCopyFile(home + "/Documents/missing.pdf", home + "/Backup"));
  // The destination folder must exist.
  EXPECT_FALSE(ObjcAppleScriptCopyFile(home + "/Documents/report.pdf", home + "/NoSuchFolder"));

  // Deleting moves to the Trash; a second item of the same name gets a
  // number before its extension; a link goes itself, not what it names.
  const struct {
    std::string item;
    bool ok;
    const char* inTrash;  // name in the Trash afterwards, or nullptr
  } deletes[] = {
      {home + "/Documents/report.pdf", true, "report.pdf"},
      {home + "/Backup/report.pdf", true, "report 2.pdf"},
      {home + "/Backup/folder", true, "folder"},
      {home + "/Documents/missing.pdf", false, nullptr},
      {"/", false, nullptr},
      {"", false, nullptr},
  };
  testenv::WriteFile(home + "/Elsewhere/target.txt", "target");
  symlink((home + "/Elsewhere/target.txt").c_str(), (home + "/Documents/link.txt").c_str());
  // The rows run in order: the Backup report lands as report 2.pdf because the first report.pdf is
  // already in the Trash.
  for (const auto& c : deletes) {
    EXPECT_EQ(ObjcAppleScriptDeleteFile(c.item), c.ok) << c.item;
    if (c.ok) {
      EXPECT_FALSE(testenv::Exists(c.item)) << c.item;
    }
    if (c.inTrash) {
      EXPECT_TRUE(testenv::Exists(home + "/.Trash/" + c.inTrash)) << c.inTrash;
    }
  }
  // The link goes to the Trash; the file it named keeps its content.
  EXPECT_TRUE(ObjcAppleScriptDeleteFile(home + "/Documents/link.txt"));
  EXPECT_EQ(testenv::ReadFile(home + "/Elsewhere/target.txt"), "target");
  // The first trashed report still has its plain name and its content.
  EXPECT_EQ(testenv::ReadFile(home + "/.Trash/report.pdf"), "report");

  // Without the user's consent to script the Finder nothing moves.
  testenv::WriteFile(home + "/Documents/kept.txt", "kept");
  // With consent off, both delete and copy fail; consent is turned back on before the last check.
  platform::SetFinderAppleEventsAllowed(false);
  EXPECT_FALSE(ObjcAppleScriptDeleteFile(home + "/Documents/kept.txt"));
  EXPECT_FALSE(ObjcAppleScriptCopyFile(home + "/Documents/kept.txt", home + "/Backup"));
  platform::SetFinderAppleEventsAllowed(true);
  EXPECT_TRUE(testenv::Exists(home + "/Documents/kept.txt"));
}

}  // namespace
