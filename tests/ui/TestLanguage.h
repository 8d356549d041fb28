// The interface in another language, for the tests that check what it
// shows there. Interface thread.
#pragma once

#include <QString>

namespace uitest {

// Installs the build's catalogue of `language` ("German", ...; the <key>.qm
// of the build's Ostrel.app, testenv::BuildBundle) as
// the program's language start-up does. The settings' home and bundle then
// name the build's: the caller puts its own back (FixtureEnv::Apply,
// platform::ResetSettings). False when the build's bundle is not named or
// the language was not taken.
bool InstallBuildLanguage(const QString& language);

// InstallBuildLanguage, then the settings' home and bundle that were in
// force before (the caller's fixture's) again.
bool UseBuildLanguage(const QString& language);

}  // namespace uitest
