// A copy of sleep at the executable of a browser's Linux package (Debian's
// /usr/lib/chromium/chromium, Google Chrome's /opt/google/chrome/chrome)
// under the fixture's system root: the running checks, the close prompt and
// Quit take it for that browser, as they take the real one on a machine
// whose system root is "/". Killed and reaped when the object goes.
#pragma once

#include <string>

#include <platform/ChromeFamily.h>
#include <platform/Settings.h>

#include "NamedProcess.h"

namespace testenv {

// Where the look-alike of the browser's package lies: the folder and the
// file name of its executable under the system root as it is set now.
inline std::string LookAlikeBrowserFolder(platform::ChromeBrowser browser) {
  const std::string path = platform::SysPath(platform::ChromeBrowserLinuxExecutable(browser));
  return path.substr(0, path.rfind('/'));
}
inline std::string LookAlikeBrowserName(platform::ChromeBrowser browser) {
  const std::string path = platform::ChromeBrowserLinuxExecutable(browser);
  return path.substr(path.rfind('/') + 1);
}

class LookAlikeBrowser : public NamedProcess {
 public:
  // Started under the system root as the settings stand now (a FixtureEnv
  // made before it).
  explicit LookAlikeBrowser(platform::ChromeBrowser browser)
      : NamedProcess(LookAlikeBrowserFolder(browser), LookAlikeBrowserName(browser)) {}
};

}  // namespace testenv
