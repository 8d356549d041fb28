// Property lists (binary and XML) through libplist, and a syntax check of
// the OpenStep text form, which libplist 2.2 cannot read.
//
// The junk scanner judges a preference file broken when it is a property
// list in none of the forms Foundation reads, but a file it may not read
// counts as healthy; so Load and CheckPlistFile tell those outcomes apart. Saving is atomic: a reader (or a crash) sees
// either the old file or the new one, never a half-written file.
//
// A PlistDocument is used by one thread at a time; separate documents may be
// used on separate threads.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <plist/plist.h>

namespace platform {

enum class PlistError {
  None,
  NotFound,       // the path or one of its folders does not exist
  NoPermission,   // EPERM or EACCES
  NotDictionary,  // parsed, but the top level is not a dictionary
  Malformed,      // not a property list (an empty file included)
  IoError,        // any other failure to read or write
  Refused,        // left unparsed: over kPlistMaxFileBytes, or nested too deep (PlistShape)
};

// Short English text for logs ("not found", "malformed", ...); never null.
const char* PlistErrorText(PlistError error);

// The reads and writes below that take an `int* systemError` store there,
// when given, the system's error number (errno) behind a failure the system
// gave (NotFound, NoPermission, IoError of an open, read, write or rename),
// and 0 for any other outcome: the caller can tell the user the system's
// reason (EROFS, ENOSPC, EPERM...) that the PlistError sums up.

// Files larger than this are refused (Refused) rather than read into memory.
inline constexpr int64_t kPlistMaxFileBytes = 16LL * 1024 * 1024;

// No reader here hands libplist (or the OpenStep check) a property list
// nested deeper than this many arrays and dictionaries: libplist frees,
// copies and writes trees recursively, and a user's file of 200,000 nested
// arrays would overflow the stack of a scan thread, in Scanvoy too.
inline constexpr int kPlistMaxDepth = 256;

// What stands between a property list's bytes and libplist's parsers.
enum class PlistShape {
  Fits,          // libplist may parse it (which does not mean it is valid)
  TooLarge,      // over kPlistMaxFileBytes
  TooDeep,       // more than kPlistMaxDepth arrays and dictionaries nested (a cycle included)
  TooManyNodes,  // a binary list whose shared references unfold into more nodes than it has bytes
};

// Short English text for logs; never null.
const char* PlistShapeText(PlistShape shape);

// Measures the bytes without building a tree and without recursion, in time
// linear in their size and memory independent of it. A binary list
// ("bplist00" first) is walked through its object table with an explicit
// stack; anything else is taken as XML, whose open <array> and <dict> tags
// are counted (self-closing ones, comments and CDATA sections do not
// count). Errs only towards refusing: bytes libplist would reject anyway
// may measure either way.
PlistShape MeasurePlistShape(const char* bytes, size_t length);

// The one way into libplist's readers (plist_from_memory, binary or XML by
// content): bytes that do not fit are not parsed and give Refused, with one
// line on standard error naming source (a path, or where the bytes came
// from); bytes that are no property list give Malformed. On None *root is
// the caller's to free.
PlistError ParsePlistBytes(const char* bytes, size_t length, const std::string& source, plist_t* root);

// Whether data begins with the UTF-8 byte-order mark (EF BB BF), which
// Foundation passes over before a text property list.
inline bool HasUtf8ByteOrderMark(const std::string& data) { return data.compare(0, 3, "\xEF\xBB\xBF") == 0; }

// Whether the bytes (a leading UTF-8 byte-order mark allowed) parse as a
// property list in the OpenStep text form: { Name = "Ann"; }, ( a, b ),
// <0fbd>, comments, or a dictionary's body without its braces. Syntax only;
// false for text without a token (empty, or white space and comments alone)
// and for nesting deeper than kPlistMaxDepth.
bool IsOpenStepPlistText(const std::string& data);

// The same check, telling a nesting deeper than kPlistMaxDepth (TooDeep,
// whatever follows it) from other text that is no property list (Invalid).
enum class OpenStepVerdict { Valid, Invalid, TooDeep };
OpenStepVerdict JudgeOpenStepText(const std::string& data);

// Whether the file holds a property list in a form Foundation reads, with
// any top level: binary, XML (a leading UTF-8 byte-order mark allowed) or
// OpenStep text. None when it does; Malformed when it is none of them (an
// empty file included); Refused when it is too large or too deeply nested
// to be judged (it then counts as neither healthy nor broken); otherwise
// the error of reading it, as for Load.
PlistError CheckPlistFile(const std::string& path);

// The bytes of a property-list file as PlistDocument::Load reads them: a
// regular file of at most kPlistMaxFileBytes (a larger one gives Refused and
// one log line; a FIFO never blocks), read by
// a root thread acting for a user without following links in that user's
// home (HomeConfinement.h).
PlistError ReadPlistFile(const std::string& path, std::string* data, int* systemError = nullptr);

// Owns one plist_t tree. Key paths name nested dictionaries from the top
// level: {"NSWindow", "Frame"} is key "Frame" of the dictionary under key
// "NSWindow"; an empty key path names the top level itself.
class PlistDocument {
 public:
  PlistDocument() = default;
  ~PlistDocument();
  PlistDocument(PlistDocument&& other) noexcept;
  PlistDocument& operator=(PlistDocument&& other) noexcept;
  PlistDocument(const PlistDocument&) = delete;
  PlistDocument& operator=(const PlistDocument&) = delete;

  // An empty top-level dictionary, ready for the setters.
  static PlistDocument NewDictionary();

  // Reads and parses the file (binary or XML, told apart by its content; a
  // UTF-8 byte-order mark before XML is passed over), through
  // ParsePlistBytes: a file too large or too deep gives Refused.
  // On success replaces the current tree; on failure the document is left
  // empty (Root() null).
  PlistError Load(const std::string& path, bool requireDictionary = true, int* systemError = nullptr);
  // The same for the entry `name` of the open folder dirFd, never through
  // a link.
  PlistError LoadAt(int dirFd, const std::string& name, bool requireDictionary = true);

  // Whether the last loaded file was in binary form (false for XML and for
  // documents that were not loaded from a file).
  bool IsBinary() const { return m_binary; }
  // The tree, still owned by this document; null when empty.
  plist_t Root() const { return m_root; }

  // Typed reads; nullopt when a key is missing, a step of the path is not a
  // dictionary, or the value has another type.
  std::optional<std::string> GetString(const std::vector<std::string>& keyPath) const;
  // Integers that fit in int64_t; larger unsigned values give nullopt.
  std::optional<int64_t> GetInt(const std::vector<std::string>& keyPath) const;
  std::optional<bool> GetBool(const std::vector<std::string>& keyPath) const;
  std::optional<double> GetReal(const std::vector<std::string>& keyPath) const;
  // A date value as whole seconds since 1970 (rounded down).
  std::optional<int64_t> GetDateUnix(const std::vector<std::string>& keyPath) const;
  // Keys of the dictionary at keyPath in document order; empty when there
  // is none there.
  std::vector<std::string> Keys(const std::vector<std::string>& keyPath) const;

  // Writes a value, creating missing intermediate dictionaries. False (and
  // nothing changed) when the key path is empty, the top level is not a
  // dictionary, or a step of the path exists but is not a dictionary.
  bool SetString(const std::vector<std::string>& keyPath, const std::string& value);
  bool SetInt(const std::vector<std::string>& keyPath, int64_t value);
  bool SetBool(const std::vector<std::string>& keyPath, bool value);
  // Removes the value at keyPath; false when there is none.
  bool Remove(const std::vector<std::string>& keyPath);

  // Writes the tree to path atomically (temporary file in the same folder,
  // fsync, rename). An existing file keeps its mode and owner; a new file
  // gets mode 0644. A symbolic link at path is replaced by the new file. On
  // failure the original is untouched and no temporary file remains.
  // Saving an empty document gives Malformed.
  PlistError SaveAtomic(const std::string& path, bool binary, int* systemError = nullptr) const;

  // The tree as XML text, for logs and tests; empty for an empty document.
  std::string ToXml() const;

 private:
  explicit PlistDocument(plist_t root) : m_root(root) {}
  void Reset();
  PlistError Parse(const std::string& data, const std::string& source, bool requireDictionary);
  plist_t Find(const std::vector<std::string>& keyPath) const;
  bool Set(const std::vector<std::string>& keyPath, plist_t value);

  plist_t m_root = nullptr;
  bool m_binary = false;
};

}  // namespace platform
