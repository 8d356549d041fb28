// Taking members out of JSON text: the members chosen go with what parts
// them from their neighbours, and every other byte stays as it was (blanks,
// order, escapes, the spelling of numbers), compact or pretty-printed.
#include <gtest/gtest.h>

#include <platform/JsonText.h>

#include <string>
#include <vector>

namespace {

using platform::json::WithoutMembers;

// Drops the members of the object under "map" whose keys begin with "http".
bool HttpSiteOfMap(const std::vector<std::string>& keys) {
  return keys.size() == 2 && keys[0] == "map" && keys[1].rfind("http", 0) == 0;
}

TEST(JsonTextTest, TakingMembersOutKeepsEveryOtherByte) {
  const struct {
    const char* what;
    const char* text;
    const char* kept;
  } cases[] = {
      {"none chosen", "{\"map\":{\"chrome://a,*\":{\"x\":1.50}},\"b\":[1,2]}",
       "{\"map\":{\"chrome://a,*\":{\"x\":1.50}},\"b\":[1,2]}"},
      {"the first", "{\"map\":{\"http://a,*\":{\"x\":1},\"chrome://b\":2e3}}", "{\"map\":{\"chrome://b\":2e3}}"},
      {"one in the middle", "{\"map\":{\"c\":1,\"https://a\":{\"s\":\"}\"},\"d\":2}}", "{\"map\":{\"c\":1,\"d\":2}}"},
      {"the last", "{\"map\":{\"c\":1,\"http://a\":[{\"y\":null}]},\"z\":true}", "{\"map\":{\"c\":1},\"z\":true}"},
      {"all of them", "{\"map\":{\"http://a\":1,\"https://b\":{}},\"z\":0}", "{\"map\":{},\"z\":0}"},
      {"the first ones, one kept after them", "{\"map\":{\"http://a\":1,\"http://b\":2,\"c\":3,\"http://d\":4}}",
       "{\"map\":{\"c\":3}}"},
      {"pretty-printed", "{\n  \"map\": {\n    \"c\": 1,\n    \"http://a\": 2,\n    \"d\": 3\n  }\n}\n",
       "{\n  \"map\": {\n    \"c\": 1,\n    \"d\": 3\n  }\n}\n"},
      {"pretty-printed, all of them", "{ \"map\" : { \"http://a\" : 2 , \"http://b\":3 } }", "{ \"map\" : {  } }"},
      // Keys are compared unescaped; the bytes kept are the text's own.
      {"an escaped key", "{\"map\":{\"\\u0068ttp://a\":1,\"k\":\"\\u00e9\\/\"}}", "{\"map\":{\"k\":\"\\u00e9\\/\"}}"},
      // Elsewhere a member of the same name stays.
      {"the same key under another object", "{\"other\":{\"http://a\":1},\"map\":{\"http://a\":1}}",
       "{\"other\":{\"http://a\":1},\"map\":{}}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto kept = WithoutMembers(c.text, HttpSiteOfMap);
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, c.kept);
  }
}

// Nothing inside a member taken out is asked about, and what is not JSON
// gives no text at all.
TEST(JsonTextTest, AMemberTakenOutIsNotEnteredAndBrokenTextIsRefused) {
  std::vector<std::vector<std::string>> asked;
  const auto kept = WithoutMembers("{\"a\":{\"b\":{\"c\":1}},\"d\":2}", [&asked](const std::vector<std::string>& keys) {
    asked.push_back(keys);
    return keys.size() == 1 && keys[0] == "a";
  });
  ASSERT_TRUE(kept);
  EXPECT_EQ(*kept, "{\"d\":2}");
  EXPECT_EQ(asked, (std::vector<std::vector<std::string>>{{"a"}, {"d"}}));
  for (const char* bad : {"", "{\"map\":{\"http://a\":1}", "{\"map\":{\"http://a\":1,}}", "{} x"})
    EXPECT_FALSE(WithoutMembers(bad, HttpSiteOfMap)) << bad;
}

}  // namespace
