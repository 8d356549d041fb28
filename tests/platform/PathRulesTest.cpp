/*
 * Checks platform::IsInsideFolder and IsStrictlyInsideFolder against one table of path and folder
 * pairs, where the expected answers show repeated and trailing slashes ignored, dot steps,
 * relative or empty texts always rejected, and letter case significant.
 */
#include <gtest/gtest.h>

#include <platform/PathRules.h>

namespace {

// Inside also accepts the folder itself, strictly needs an entry below it: "/var/" in "/var" is
// inside but not strictly.
struct PathCase {
  const char* path;
  const char* folder;
  bool inside;
  bool strictly;
};

// Every caller's edge: trailing and repeated slashes, the root, a sibling
// whose name starts with the folder's, dot steps, relative texts.
const PathCase kCases[] = {
    {"/var/x", "/var", true, true},
    {"/var/x", "/var/", true, true},
    {"/var/x/", "/var", true, true},
    {"/var//x", "/var", true, true},
    {"/var", "/var", true, false},
    {"/var/", "/var", true, false},
    {"/var", "/var//", true, false},
    {"/variant", "/var", false, false},
    {"/va", "/var", false, false},
    {"/", "/var", false, false},
    {"/var/x", "/", true, true},
    {"/", "/", true, false},
    {"//", "/", true, false},
    {"/home/u/../v", "/home/u", false, false},
    {"/home/u/./x", "/home/u", false, false},
    {"/home/u/..", "/home/u", false, false},
    {"/home/u/x", "/home/u/..", false, false},
    {"/home/u/..x", "/home/u", true, true},
    {"/home/u/.x", "/home/u", true, true},
    {"home/u/x", "home/u", false, false},
    {"/home/u/x", "home/u", false, false},
    {"", "/", false, false},
    {"/home/u/x", "", false, false},
    {"/Home/U/x", "/home/u", false, false},
};

TEST(PathRules, InsideAndStrictlyInsideForEveryEdge) {
  for (const PathCase& c : kCases) {
    // The message names both texts, so a failing row can be found in the table.
    EXPECT_EQ(platform::IsInsideFolder(c.path, c.folder), c.inside) << c.path << " in " << c.folder;
    EXPECT_EQ(platform::IsStrictlyInsideFolder(c.path, c.folder), c.strictly) << c.path << " strictly in " << c.folder;
  }
}

}  // namespace
