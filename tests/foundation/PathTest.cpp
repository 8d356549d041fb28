/*
 * Table-driven tests of the ZxLib path-string helpers and two filesystem queries. In-place
 * normalisers go through ExpectInPlace, which copies each input into a std::string, applies the
 * helper and compares the result.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestEnv.h"
#include "ZxLib.h"

namespace {

struct InPlaceCase {
  const char* input;
  const char* expected;
};

// Op must accept a std::string& and change it in place; SCOPED_TRACE names the failing input.
template <typename Op>
void ExpectInPlace(Op op, std::initializer_list<InPlaceCase> cases) {
  for (const InPlaceCase& c : cases) {
    SCOPED_TRACE(std::string("input: ") + c.input);
    std::string path = c.input;
    op(path);
    EXPECT_EQ(path, c.expected);
  }
}

TEST(PathFormat, BackslashesAndRunsOfSlashes) {
  // Backslashes become slashes first, then each pair of slashes becomes one, from left to right:
  // "///" is a pair plus one, giving "//"; "/////" is two pairs plus one, giving "///"; two
  // backslashes become "//" and then "/".
  ExpectInPlace(ZxLib::PathFormatA, {
                                        {"a\\b//c", "a/b/c"},
                                        {"a///b", "a//b"},
                                        {"a////b", "a//b"},
                                        {"/////", "///"},
                                        {"a\\\\b", "a/b"},
                                        {"/Users/x/file.txt", "/Users/x/file.txt"},
                                        {"", ""},
                                    });
}

TEST(PathSlash, RemoveAndAddTrailingSlash) {
  // All trailing separators are stripped, a backslash included, but a lone "/" stays so the root
  // is kept.
  ExpectInPlace(ZxLib::PathRemoveSlashA, {
                                             {"/", "/"},
                                             {"abc/", "abc"},
                                             {"abc//", "abc"},
                                             {"abc", "abc"},
                                             {"", ""},
                                             {"a\\", "a"},
                                         });
  // Several trailing slashes collapse to one, and an empty path stays empty.
  ExpectInPlace(ZxLib::PathAddSlashA, {
                                          {"ab", "ab/"},
                                          {"a", "a"},
                                          {"", ""},
                                          {"ab/", "ab/"},
                                          {"ab//", "ab/"},
                                      });
}

TEST(PathGetName, TextAfterLastSlash) {
  struct Case {
    const char* path;
    const char* name;
  };
  // A backslash also counts as a separator; with no separator, or with a trailing one, the name is
  // empty.
  const Case cases[] = {
      {"abc", ""}, {"/x/", ""}, {"/x/y.txt", "y.txt"}, {"a\\b.log", "b.log"}, {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(ZxLib::PathGetNameA(c.path), c.name);
  }
}

TEST(PathGetUpFolder, TextBeforeLastSlashOrUntouched) {
  struct Case {
    const char* path;
    bool found;
    const char* parent;
  };
  // "/a" gives an empty parent rather than "/"; with no separator the call returns false and
  // leaves the output as it was.
  const Case cases[] = {
      {"/a", true, ""},
      {"/a/b/c.txt", true, "/a/b"},
      {"/a/b/", true, "/a/b"},
      {"a\\b", true, "a"},
      {"abc", false, "untouched"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string parent = "untouched";
    EXPECT_EQ(ZxLib::PathGetUpFolderA(c.path, parent), c.found);
    EXPECT_EQ(parent, c.parent);
  }
}

TEST(PathExist, NormalisesBeforeTesting) {
  testenv::TempDir tmp;
  testenv::WriteFile(tmp.path() + "/f.txt", "x");
  // The doubled slash is normalised before the test, and an empty path is reported missing.
  EXPECT_TRUE(ZxLib::PathExistA(tmp.path() + "//f.txt"));
  EXPECT_TRUE(ZxLib::PathExistA(tmp.path()));
  EXPECT_FALSE(ZxLib::PathExistA(tmp.path() + "/missing"));
  EXPECT_FALSE(ZxLib::PathExistA(""));
}

TEST(PathGetExeDir, BundleContentsMacOS) {
  testenv::FixtureEnv env;
  EXPECT_EQ(ZxLib::PathGetExeDirA(), env.exeDir());
  EXPECT_EQ(ZxLib::PathGetDefaultSeparatorA(), "/");
}

}  // namespace
