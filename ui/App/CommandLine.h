#pragma once

#include <optional>

// Ostrel's command line, answered before the application object is made, so
// that nothing here needs a display:
// - "--help" (-h) prints the usage and "--version" (-v) the version on
//   standard output (status 0);
// - an option neither Ostrel nor Qt knows, or any other argument, prints
//   what is wrong and the usage on standard error (status 2); Qt's own
//   options (-platform, -display, -style, ...) are left to Qt;
// - where the window could not be shown (no display, or one that cannot be
//   reached), it says so on standard error (status 1) instead of letting
//   Qt abort the program.
//
// The exit status when the program is not to start; none when it is.
std::optional<int> AnswerCommandLine(int argc, char** argv);
