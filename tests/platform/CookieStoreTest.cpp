// The file-backed cookie store: cookies are read with their domain, and an
// erase by domain takes exactly those cookies, keeps every other attribute
// and entry, and rewrites the file in its own form and mode.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <platform/CookieStore.h>

#include <TestEnv.h>

using platform::Cookie;
using platform::CookieStore;
using platform::PlistError;

namespace {

// Entry leaves out the Domain key when the domain is empty, so "orphan" and "e" are cookies with
// no Domain at all, and Names shows them as "name@/p". Each entry's path is "/p" and its value is
// "value-" plus its name, so finding a value string in the file's bytes shows that entry survived.
std::string Entry(const std::string& name, const std::string& domain) {
  std::string body = "<dict><key>Name</key><string>" + name + "</string>";
  if (!domain.empty()) body += "<key>Domain</key><string>" + domain + "</string>";
  return body + "<key>Path</key><string>/p</string><key>Value</key><string>value-" + name + "</string></dict>";
}

// The Version key sits beside the Cookies array, so the later check that "Version" is still in the
// bytes shows that an erase keeps the keys around the array.
std::string Store(const std::string& entries) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
         "<key>Version</key><integer>3</integer><key>Cookies</key><array>" +
         entries + "</array></dict></plist>\n";
}

// A binary plist starts with the six bytes "bplist", so comparing only those bytes tells which
// form a rewrite kept, without parsing the file.
bool IsBinary(const std::string& path) { return testenv::ReadFile(path).compare(0, 6, "bplist") == 0; }

// Each cookie becomes one string of name, "@", domain and path, so one vector comparison checks
// order and domain together; name "sid", domain ".example.com" and path "/p" give
// "sid@.example.com/p".
std::vector<std::string> Names(const std::vector<Cookie>& cookies) {
  std::vector<std::string> names;
  for (const Cookie& c : cookies) names.push_back(c.name + "@" + c.domain + c.path);
  return names;
}

// The parameter picks the store's form: false keeps the XML that Store writes, and true converts
// it to binary before each test, so every test runs on both forms.
class CookieStoreTest : public ::testing::TestWithParam<bool> {
 protected:
  CookieStoreTest() : path(CookieStore::PathForHome(tmp.path())) {}
  // chmod comes after the optional conversion, so the mode the test asks for is the mode on the
  // file the store then reads.
  void Write(const std::string& xml, mode_t mode = 0600) {
    testenv::WriteFile(path, xml);
    if (GetParam()) {
      platform::PlistDocument doc;
      ASSERT_EQ(doc.Load(path), PlistError::None);
      ASSERT_EQ(doc.SaveAtomic(path, true), PlistError::None);
    }
    chmod(path.c_str(), mode);
  }
  testenv::TempDir tmp;
  std::string path;
};

// The array also holds a bare string and a cookie without Domain. The string is passed over rather
// than failing the load, and the cookie without Domain is still read with an empty domain, in file
// order.
TEST_P(CookieStoreTest, ReadsEveryCookieWithItsDomain) {
  Write(Store(Entry("sid", ".example.com") + "<string>not a cookie</string>" + Entry("orphan", "") +
              Entry("lang", "news.example.org")));
  std::vector<Cookie> cookies;
  ASSERT_EQ(CookieStore(path).Load(&cookies), PlistError::None);
  EXPECT_EQ(Names(cookies), (std::vector<std::string>{"sid@.example.com/p", "orphan@/p", "lang@news.example.org/p"}));
}

TEST_P(CookieStoreTest, ErasingByDomainTakesExactlyThoseCookies) {
  Write(Store(Entry("a", ".example.com") + Entry("b", "example.com") + Entry("c", "sub.example.com") +
              "<string>kept entry</string>" + Entry("d", ".example.com") + Entry("e", "")),
        0640);
  size_t removed = 0;
  // Domains match as exact strings: ".example.com" takes a and d but not "example.com" or
  // "sub.example.com", and "other.example" matches nothing, so removed is 2.
  ASSERT_EQ(CookieStore(path).DeleteByDomain({".example.com", "other.example"}, &removed), PlistError::None);
  EXPECT_EQ(removed, 2u);

  std::vector<Cookie> cookies;
  ASSERT_EQ(CookieStore(path).Load(&cookies), PlistError::None);
  EXPECT_EQ(Names(cookies), (std::vector<std::string>{"b@example.com/p", "c@sub.example.com/p", "e@/p"}));
  // Checking the raw bytes, beyond Load, shows that the non-cookie entry and the Version key
  // outlive the rewrite, which Load alone would not reveal.
  const std::string bytes = testenv::ReadFile(path);
  for (const char* kept : {"value-b", "value-c", "value-e", "kept entry", "Version"})
    EXPECT_NE(bytes.find(kept), std::string::npos) << kept;
  EXPECT_EQ(bytes.find("value-a"), std::string::npos);
  EXPECT_EQ(IsBinary(path), GetParam());
  // Masking st_mode to its permission bits checks that the rewrite kept the 0640 that Write set.
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_P(CookieStoreTest, NothingToEraseLeavesTheFileAlone) {
  Write(Store(Entry("a", ".example.com")));
  struct stat before;
  ASSERT_EQ(stat(path.c_str(), &before), 0);
  // "example.com" is not equal to ".example.com", so nothing matches; removed starts at 7 to show
  // that it is set to 0 and not left as it was.
  size_t removed = 7;
  EXPECT_EQ(CookieStore(path).DeleteByDomain({"example.com"}, &removed), PlistError::None);
  EXPECT_EQ(removed, 0u);
  struct stat after;
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  // An unchanged inode shows the path was not swapped for a new file, as a rewrite through a
  // replacement file would do.
  EXPECT_EQ(after.st_ino, before.st_ino) << "not rewritten";
}

INSTANTIATE_TEST_SUITE_P(Forms, CookieStoreTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Binary" : "Xml"; });

// A missing store reads as empty and clears the output, which starts with one Cookie to prove it;
// erasing from a missing store succeeds without creating the file.
TEST(CookieStoreFileTest, MissingAndBrokenStores) {
  testenv::TempDir tmp;
  const std::string path = CookieStore::PathForHome(tmp.path());
  EXPECT_EQ(path, tmp.path() + "/Library/Cookies/Cookies.plist");
  std::vector<Cookie> cookies{Cookie{}};
  size_t removed = 0;
  EXPECT_EQ(CookieStore(path).Load(&cookies), PlistError::None) << "no store is an empty store";
  EXPECT_TRUE(cookies.empty());
  EXPECT_EQ(CookieStore(path).DeleteByDomain({"x"}, &removed), PlistError::None);
  EXPECT_FALSE(testenv::Exists(path)) << "erasing made a store";

  // Each broken content (truncated XML, an array as the root, a Cookies value that is no array)
  // must make both Load and DeleteByDomain return Malformed and leave the bytes as written.
  struct Case {
    const char* content;
    PlistError error;
  } const cases[] = {
      {"<plist><dict><key>Cookies", PlistError::Malformed},
      {"<plist version=\"1.0\"><array/></plist>", PlistError::Malformed},
      {"<plist version=\"1.0\"><dict><key>Cookies</key><string>x</string></dict></plist>", PlistError::Malformed},
  };
  for (const Case& c : cases) {
    testenv::WriteFile(path, c.content);
    EXPECT_EQ(CookieStore(path).Load(&cookies), c.error) << c.content;
    EXPECT_EQ(CookieStore(path).DeleteByDomain({"x"}, &removed), c.error) << c.content;
    EXPECT_EQ(testenv::ReadFile(path), c.content);
  }
}

}  // namespace
