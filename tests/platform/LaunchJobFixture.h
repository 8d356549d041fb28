// Launch-agent property lists for tests, written with libplist in either
// encoding.
#pragma once

#include <string>
#include <vector>

namespace testenv {

struct LaunchJobSpec {
  std::string label;                    // left out when empty
  std::string program;                  // left out when empty
  std::vector<std::string> arguments;   // "ProgramArguments"; left out when empty
  bool binary = false;
};

// Writes the job's property list (creating folders); throws on failure.
void WriteLaunchJob(const std::string& path, const LaunchJobSpec& job);

// The launchctl stand-in of this build (Contents/MacOS of the build's bundle).
std::string BuiltLaunchctl();

}  // namespace testenv
