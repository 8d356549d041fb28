/*
 * Keeps a list of named paths in a text file, one item per line as an escaped name, a TAB and an
 * escaped target, where empty lines and lines starting with '#' are comments. Snapshot reads and
 * parses the whole file, collecting items and numbered problem texts for malformed lines. Add and
 * Remove each reread the file, edit its text and rewrite it whole through WriteAtomically, so
 * every change starts from what is on disk. A missing file reads as an empty list.
 */
#include "platform/SharedFileList.h"

#include "platform/TextFileIo.h"

#include <cerrno>
#include <sys/stat.h>

namespace platform {
namespace {

enum class LineKind { Comment, Item, Malformed };

// Decodes one escaped field; false (with *problem set) on an unknown or
// unfinished escape.
bool Unescape(const std::string& field, std::string* out, std::string* problem) {
  // On false, out holds whatever was decoded before the bad escape.
  out->clear();
  out->reserve(field.size());
  for (size_t i = 0; i < field.size(); ++i) {
    char c = field[i];
    if (c != '\\') {
      out->push_back(c);
      continue;
    }
    // A lone backslash at the end of a field fails here rather than reading past its end.
    if (++i == field.size()) {
      *problem = "backslash at the end of a field";
      return false;
    }
    switch (field[i]) {
      case '\\': out->push_back('\\'); break;
      case 't': out->push_back('\t'); break;
      case 'n': out->push_back('\n'); break;
      case 'r': out->push_back('\r'); break;
      default:
        *problem = std::string("unknown escape \\") + field[i];
        return false;
    }
  }
  return true;
}

// Inverse of Unescape for the same four characters, so a name containing a TAB is written as x\ty
// and the separator stays the only raw TAB on the line.
std::string Escape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out.push_back(c);
    }
  }
  return out;
}

LineKind ParseLine(const std::string& line, SharedFileListItem* item, std::string* problem) {
  if (line.empty() || line[0] == '#') return LineKind::Comment;
  const size_t tab = line.find('\t');
  if (tab == std::string::npos) {
    *problem = "no TAB between name and target";
    return LineKind::Malformed;
  }
  // Escape encodes TABs inside fields, so a second raw TAB cannot come from Add.
  if (line.find('\t', tab + 1) != std::string::npos) {
    *problem = "more than one TAB";
    return LineKind::Malformed;
  }
  if (!Unescape(line.substr(0, tab), &item->displayName, problem) ||
      !Unescape(line.substr(tab + 1), &item->targetPath, problem))
    return LineKind::Malformed;
  return LineKind::Item;
}

const char* TypeFileName(SharedFileListType type) {
  switch (type) {
    case SharedFileListType::RecentServerItems: return "com.brevox.recentservers.list";
    case SharedFileListType::RecentDocumentItems: return "com.brevox.recentdocuments.list";
    case SharedFileListType::RecentApplicationItems: return "com.brevox.recentapplications.list";
  }
  return "com.brevox.unknown.list";
}

}  // namespace

std::string SharedFileListPath(SharedFileListType type, const std::string& home) {
  return home + "/Library/Preferences/" + TypeFileName(type);
}

SharedFileList::SharedFileList(std::string filePath) : m_path(std::move(filePath)) {}

SharedFileList::SharedFileList(SharedFileListType type, const std::string& home)
    : m_path(SharedFileListPath(type, home)) {}

// ENOENT counts as success with text left as the caller passed it, which is empty in every caller
// here.
int SharedFileList::ReadText(std::string* text) const {
  const int err = textfile::ReadRegularFile(m_path, kSharedFileListMaxBytes, text);
  return err == ENOENT ? 0 : err;
}

SharedFileListSnapshot SharedFileList::Snapshot() const {
  SharedFileListSnapshot snap;
  std::string text;
  snap.error = ReadText(&text);
  if (snap.error) return snap;
  // The number in a problem text is i + 1 over every split line, comments included.
  const std::vector<std::string> lines = textfile::SplitLines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    SharedFileListItem item;
    std::string problem;
    switch (ParseLine(lines[i], &item, &problem)) {
      case LineKind::Item: snap.items.push_back(std::move(item)); break;
      case LineKind::Malformed: snap.problems.push_back("line " + std::to_string(i + 1) + ": " + problem); break;
      case LineKind::Comment: break;
    }
  }
  return snap;
}

bool SharedFileList::Resolve(const SharedFileListItem& item, std::string* target) {
  // Only absolute targets that stat can reach resolve; stat follows links, so a link to nothing
  // fails, and target is written only on success.
  if (item.targetPath.empty() || item.targetPath[0] != '/') return false;
  struct stat st;
  if (::stat(item.targetPath.c_str(), &st) != 0) return false;
  if (target) *target = item.targetPath;
  return true;
}

int SharedFileList::Remove(const std::function<bool(const SharedFileListItem&)>& match, bool firstOnly,
                           size_t* removed) {
  if (removed) *removed = 0;
  std::string text;
  if (int err = ReadText(&text)) return err;
  // Works on raw lines so that comments and malformed lines survive as they are.
  std::string kept;
  kept.reserve(text.size());
  size_t count = 0;
  for (const std::string& line : textfile::SplitLines(text)) {
    SharedFileListItem item;
    std::string problem;
    // With firstOnly, once one item is dropped no later line is parsed or matched; match is never
    // called for comments or malformed lines.
    const bool drop = (!firstOnly || count == 0) && ParseLine(line, &item, &problem) == LineKind::Item && match(item);
    if (drop) {
      ++count;
      continue;
    }
    kept += line;
    // Every kept line gets a newline, so a rewritten file always ends in one.
    kept += '\n';
  }
  // Nothing matched: the file is not rewritten and *removed stays 0.
  if (count == 0) return 0;
  if (int err = WriteAtomically(kept)) return err;
  // *removed is set only after the rewrite succeeds.
  if (removed) *removed = count;
  return 0;
}

int SharedFileList::Add(const SharedFileListItem& item) {
  std::string text;
  if (int err = ReadText(&text)) return err;
  // Without this, the new item would be joined to a last line that lacks a newline.
  if (!text.empty() && text.back() != '\n') text += '\n';
  text += Escape(item.displayName) + '\t' + Escape(item.targetPath) + '\n';
  return WriteAtomically(text);
}

int SharedFileList::WriteAtomically(const std::string& text) const {
  // The parent folder is created (0755) first, so Add works on a fresh home; the file is written
  // with 0644.
  if (int err = textfile::EnsureDirectory(textfile::ParentOf(m_path), 0755)) return err;
  return textfile::WriteFileAtomically(m_path, text, 0644);
}

}  // namespace platform
