#include "LaunchJobFixture.h"

#include <TestEnv.h>
#include <memory>
#include <plist/plist.h>
#include <stdexcept>

namespace testenv {

void WriteLaunchJob(const std::string& path, const LaunchJobSpec& job) {
  // The unique_ptr frees the dictionary with plist_free on every path out, the throw included;
  // items set into it belong to it.
  std::unique_ptr<void, void (*)(plist_t)> dict(plist_new_dict(), plist_free);
  if (!job.label.empty()) plist_dict_set_item(dict.get(), "Label", plist_new_string(job.label.c_str()));
  if (!job.program.empty()) plist_dict_set_item(dict.get(), "Program", plist_new_string(job.program.c_str()));
  if (!job.arguments.empty()) {
    plist_t array = plist_new_array();
    for (const std::string& arg : job.arguments) plist_array_append_item(array, plist_new_string(arg.c_str()));
    plist_dict_set_item(dict.get(), "ProgramArguments", array);
  }
  char* bytes = nullptr;
  uint32_t length = 0;
  if (job.binary)
    plist_to_bin(dict.get(), &bytes, &length);
  else
    plist_to_xml(dict.get(), &bytes, &length);
  // No bytes means encoding failed, so an exception is thrown and no empty file is written.
  if (!bytes) throw std::runtime_error("cannot encode " + path);
  const std::string text(bytes, length);
  // The buffer is copied into text first, then freed with the free function that matches its
  // encoder.
  job.binary ? plist_to_bin_free(bytes) : plist_to_xml_free(bytes);
  WriteFile(path, text);
}

std::string BuiltLaunchctl() { return BREVOX_BUILT_LAUNCHCTL; }

}  // namespace testenv
