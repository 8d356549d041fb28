/*
 * Reads launchd job property lists and launchctl's list output. ReadLaunchJob loads a plist
 * through PlistDocument and takes its Label, Program and the string items of ProgramArguments; on
 * a load error only job.error is set. LaunchdPlistFiles lists a folder's .plist files sorted by
 * name, and ParseLaunchctlList collects the labels from launchctl list lines.
 */
#include "platform/LaunchAgents.h"

#include "platform/DesktopSettings.h"
#include "platform/PosixHandles.h"
#include "platform/TextFileIo.h"

#include <algorithm>

namespace platform {
namespace {

std::string StringValue(plist_t node) {
  // A missing or non-string node gives an empty string.
  if (!node || plist_get_node_type(node) != PLIST_STRING) return {};
  uint64_t length = 0;
  const char* text = plist_get_string_ptr(node, &length);
  // The returned length is used, so the text is not cut at an embedded NUL.
  return text ? std::string(text, static_cast<size_t>(length)) : std::string();
}

}  // namespace

LaunchJob ReadLaunchJob(const std::string& plistPath) {
  LaunchJob job;
  PlistDocument doc;
  job.error = doc.Load(plistPath, true);
  if (job.error != PlistError::None) return job;
  job.label = doc.GetString({"Label"}).value_or(std::string());
  job.program = doc.GetString({"Program"}).value_or(std::string());
  plist_t args = plist_dict_get_item(doc.Root(), "ProgramArguments");
  if (args && plist_get_node_type(args) == PLIST_ARRAY) {
    const uint32_t count = plist_array_get_size(args);
    for (uint32_t i = 0; i < count; ++i) {
      plist_t element = plist_array_get_item(args, i);
      // Non-string items are skipped, so positions in programArguments can differ from those in
      // the plist array.
      if (element && plist_get_node_type(element) == PLIST_STRING) job.programArguments.push_back(StringValue(element));
    }
  }
  return job;
}

std::vector<std::string> LaunchdPlistFiles(const std::string& folder) {
  std::vector<std::string> names;
  UniqueDir dir = UniqueDir::Open(folder.c_str());
  if (!dir) return names;
  static const std::string kSuffix = ".plist";
  while (struct dirent* entry = ::readdir(dir.get())) {
    const std::string name = entry->d_name;
    // Only the name is checked: a folder named "x.plist" or a file named just ".plist" is listed
    // too.
    if (name.size() >= kSuffix.size() && name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0)
      names.push_back(name);
  }
  // Sorting the bare names before the folder is prefixed gives a byte order of the file names.
  std::sort(names.begin(), names.end());
  for (std::string& name : names) name = folder + "/" + name;
  return names;
}

std::set<std::string> ParseLaunchctlList(const std::string& output) {
  std::set<std::string> labels;
  for (const std::string& line : textfile::SplitLines(output)) {
    const size_t first = line.find('\t');
    const size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
    // Only lines with exactly three tab-separated fields are read: "123\t0\tcom.x.agent" gives
    // "com.x.agent", and a line with a fourth tab is dropped.
    if (second == std::string::npos || line.find('\t', second + 1) != std::string::npos) continue;
    if (line == "PID\tStatus\tLabel") continue;
    const std::string label = line.substr(second + 1);
    if (!label.empty()) labels.insert(label);
  }
  return labels;
}

ToolResult LaunchctlTool::Run(const std::vector<std::string>& args) {
  return RunTool(LaunchctlPath(), args, kLaunchctlTimeoutMs);
}

}  // namespace platform
