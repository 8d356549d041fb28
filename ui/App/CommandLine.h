#pragma once

#include <optional>

// Ostrel's command line: "--help" (-h) prints the usage and "--version"
// (-v) the version on standard output, and the program ends at once (status
// 0), before any window or display is needed. Any other argument is the
// toolkit's (-platform, -display, ...) and is left to it.
//
// The exit status when the command line was answered; none when the
// program is to start.
std::optional<int> AnswerCommandLine(int argc, char** argv);
