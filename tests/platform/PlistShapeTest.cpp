// The gate in front of libplist: a property list nested deeper than the
// readers' limit, or larger than their size cap, is never parsed (libplist
// would overflow the stack on it) and never called broken; everything a
// user's honest file may hold at the limits still parses.
#include <gtest/gtest.h>

#include <platform/PropertyList.h>

#include <DeepPlist.h>
#include <TestEnv.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using platform::PlistError;
using platform::PlistShape;
using testenv::BinaryPlistObject;

namespace {

constexpr int kLimit = platform::kPlistMaxDepth;

std::string Xml(const std::string& body) { return testenv::DeepPlistXmlHead() + body + "\n</plist>\n"; }

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// `depth` arrays around `inner`.
std::string NestedArrays(int depth, const std::string& inner) {
  return Xml(Repeat("<array>", depth) + inner + Repeat("</array>", depth));
}

// `depth` containers, dictionaries and arrays in turn, around a string.
std::string NestedMixed(int depth) {
  std::string open, close;
  for (int i = 0; i < depth; ++i) {
    open += i % 2 == 0 ? "<dict><key>k</key>" : "<array>";
    close.insert(0, i % 2 == 0 ? "</dict>" : "</array>");
  }
  return Xml(open + "<string>x</string>" + close);
}

// `depth` dictionaries in binary form, each the value of key "k" of the one
// around it.
std::string DeepBinaryDicts(int depth) {
  std::vector<BinaryPlistObject> objects;
  const uint32_t key = static_cast<uint32_t>(depth);
  for (int i = 0; i < depth; ++i) objects.push_back({BinaryPlistObject::Dict, {key, static_cast<uint32_t>(i + 1)}, {}});
  objects.push_back({BinaryPlistObject::String, {}, "k"});
  return testenv::BinaryPlist(objects);
}

// `levels` arrays each holding the next one twice: a few hundred bytes that
// libplist would unfold into 2^levels nodes.
std::string SharedTwiceChain(int levels) {
  std::vector<BinaryPlistObject> objects;
  for (int i = 0; i < levels; ++i) {
    const uint32_t next = static_cast<uint32_t>(i + 1);
    objects.push_back({BinaryPlistObject::Array, {next, next}, {}});
  }
  objects.push_back({BinaryPlistObject::String, {}, "x"});
  return testenv::BinaryPlist(objects);
}

// A valid list of exactly `size` bytes: a string padded with spaces.
std::string XmlOfSize(size_t size) {
  std::string xml = Xml("<string></string>");
  xml.insert(xml.find("</string>"), size - xml.size(), ' ');
  return xml;
}

struct ShapeCase {
  const char* name;
  std::string bytes;
  PlistShape expected;
};

std::vector<ShapeCase> ShapeCases() {
  const std::string inner = "<string>x</string>";
  return {
      {"xml at the limit", NestedArrays(kLimit, inner), PlistShape::Fits},
      {"xml one over", NestedArrays(kLimit + 1, inner), PlistShape::TooDeep},
      {"xml 200,000 deep", testenv::DeepXmlPlist(200000), PlistShape::TooDeep},
      {"xml mixed at the limit", NestedMixed(kLimit), PlistShape::Fits},
      {"xml mixed one over", NestedMixed(kLimit + 1), PlistShape::TooDeep},
      {"xml self-closing at the limit", NestedArrays(kLimit - 1, "<array/><array /><dict/>"), PlistShape::Fits},
      {"xml self-closing one over", NestedArrays(kLimit, "<array/><dict />"), PlistShape::Fits},
      {"xml open after self-closing", NestedArrays(kLimit, "<array/><array></array>"), PlistShape::TooDeep},
      {"xml comment at the limit", NestedArrays(kLimit, "<!-- <array><dict> -->" + inner), PlistShape::Fits},
      {"xml comment of 1000 opens", Xml("<!--" + Repeat("<array>", 1000) + "--><array/>"), PlistShape::Fits},
      {"xml open after a comment", NestedArrays(kLimit, "<!-- x --><array></array>"), PlistShape::TooDeep},
      {"xml cdata at the limit", NestedArrays(kLimit, "<string><![CDATA[<array><dict>]]></string>"), PlistShape::Fits},
      {"xml open after cdata", NestedArrays(kLimit, "<string><![CDATA[x]]></string><dict></dict>"),
       PlistShape::TooDeep},
      // A comment opener inside an attribute is no comment to libplist: the
      // arrays after it are real.
      {"xml comment opener in an attribute",
       "<plist a=\"<!--\">" + Repeat("<array>", kLimit + 1) + "<string>--></string>" + Repeat("</array>", kLimit + 1) +
           "</plist>",
       PlistShape::TooDeep},
      {"xml upper-case tags count", NestedArrays(kLimit, "<ARRAY></ARRAY>"), PlistShape::TooDeep},
      {"binary at the limit", testenv::DeepBinaryPlist(kLimit), PlistShape::Fits},
      {"binary one over", testenv::DeepBinaryPlist(kLimit + 1), PlistShape::TooDeep},
      {"binary 200,000 deep", testenv::DeepBinaryPlist(200000), PlistShape::TooDeep},
      {"binary dictionaries at the limit", DeepBinaryDicts(kLimit), PlistShape::Fits},
      {"binary dictionaries one over", DeepBinaryDicts(kLimit + 1), PlistShape::TooDeep},
      {"binary array holding itself", testenv::BinaryPlist({{BinaryPlistObject::Array, {0}, {}}}), PlistShape::TooDeep},
      {"binary two-array cycle",
       testenv::BinaryPlist({{BinaryPlistObject::Array, {1}, {}}, {BinaryPlistObject::Dict, {2, 0}, {}},
                             {BinaryPlistObject::String, {}, "k"}}),
       PlistShape::TooDeep},
      {"binary shared twice, 40 levels", SharedTwiceChain(40), PlistShape::TooManyNodes},
      {"binary one string shared 1000 times",
       testenv::BinaryPlist({{BinaryPlistObject::Array, std::vector<uint32_t>(1000, 1), {}},
                             {BinaryPlistObject::String, {}, "same"}}),
       PlistShape::Fits},
      {"at the size cap", XmlOfSize(static_cast<size_t>(platform::kPlistMaxFileBytes)), PlistShape::Fits},
      {"one byte over the size cap", XmlOfSize(static_cast<size_t>(platform::kPlistMaxFileBytes) + 1),
       PlistShape::TooLarge},
  };
}

// Each case measures as expected, and the gate then either parses it (one
// that fits is a valid list here) or refuses it with one log line.
TEST(PlistShapeTest, DepthAndSizeDecideWhatIsParsed) {
  for (const ShapeCase& c : ShapeCases()) {
    EXPECT_EQ(platform::MeasurePlistShape(c.bytes.data(), c.bytes.size()), c.expected) << c.name;
    plist_t root = nullptr;
    testing::internal::CaptureStderr();
    const PlistError err = platform::ParsePlistBytes(c.bytes.data(), c.bytes.size(), "case.plist", &root);
    const std::string log = testing::internal::GetCapturedStderr();
    if (c.expected == PlistShape::Fits) {
      EXPECT_EQ(err, PlistError::None) << c.name;
      EXPECT_NE(root, nullptr) << c.name;
      EXPECT_EQ(log, "") << c.name;
    } else {
      EXPECT_EQ(err, PlistError::Refused) << c.name;
      EXPECT_EQ(root, nullptr) << c.name;
      EXPECT_EQ(log, std::string("property list case.plist not read: ") + platform::PlistShapeText(c.expected) + "\n")
          << c.name;
    }
    if (root) plist_free(root);
  }
}

// Bytes that are no list are still Malformed (and never logged as refused);
// a truncated binary list is judged without reading past its end.
TEST(PlistShapeTest, BrokenBytesStayMalformed) {
  const std::string deep = testenv::DeepBinaryPlist(10);
  const std::vector<std::string> broken = {
      "",
      "not a list",
      "bplist00",
      deep.substr(0, deep.size() - 1),
      deep.substr(0, deep.size() / 2),
      Xml("<array><string>x</string>"),
  };
  for (const std::string& bytes : broken) {
    plist_t root = nullptr;
    testing::internal::CaptureStderr();
    EXPECT_EQ(platform::ParsePlistBytes(bytes.data(), bytes.size(), "b.plist", &root), PlistError::Malformed)
        << bytes.size();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(root, nullptr);
  }
}

// Every file reader of the layer: a deep list in any form is refused, not
// called broken (the junk scan lists broken preferences as corrupted), and
// a document stays empty.
TEST(PlistShapeTest, FileReadersRefuseDeepListsUnparsed) {
  testenv::TempDir tmp;
  // PlistDocument reads no OpenStep text: to it that is Malformed.
  const struct {
    const char* name;
    std::string content;
    PlistError asDocument;
  } files[] = {
      {"deep-xml.plist", testenv::DeepXmlPlist(200000), PlistError::Refused},
      {"deep-binary.plist", testenv::DeepBinaryPlist(200000), PlistError::Refused},
      {"deep-openstep.plist", std::string(200000, '(') + std::string(200000, ')'), PlistError::Malformed},
      {"deep-openstep-dict.plist", Repeat("{ a = ", kLimit + 1) + "b;" + Repeat(" };", kLimit + 1),
       PlistError::Malformed},
      {"huge.plist", XmlOfSize(static_cast<size_t>(platform::kPlistMaxFileBytes) + 1), PlistError::Refused},
  };
  for (const auto& f : files) {
    const std::string path = tmp.path() + "/" + f.name;
    testenv::WriteFile(path, f.content);
    testing::internal::CaptureStderr();
    EXPECT_EQ(platform::CheckPlistFile(path), PlistError::Refused) << f.name;
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log.find("property list " + path + " not read: "), 0u) << f.name << ": " << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << f.name;

    platform::PlistDocument doc = platform::PlistDocument::NewDictionary();
    testing::internal::CaptureStderr();
    EXPECT_EQ(doc.Load(path, false), f.asDocument) << f.name;
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(doc.Root(), nullptr) << f.name;
  }
  // At the limit every form still parses.
  const std::string ok = tmp.path() + "/ok.plist";
  for (const std::string& content : {NestedArrays(kLimit, "<string>x</string>"), testenv::DeepBinaryPlist(kLimit),
                                     std::string(kLimit, '(') + std::string(kLimit, ')')}) {
    testenv::WriteFile(ok, content);
    EXPECT_EQ(platform::CheckPlistFile(ok), PlistError::None);
  }
}

TEST(PlistShapeTest, EveryShapeHasItsOwnText) {
  std::set<std::string> texts;
  for (PlistShape s : {PlistShape::Fits, PlistShape::TooLarge, PlistShape::TooDeep, PlistShape::TooManyNodes})
    texts.insert(platform::PlistShapeText(s));
  EXPECT_EQ(texts.size(), 4u);
}

}  // namespace
