// A test's checks run in a process of its own, for what a program does once
// per process (log4cpp's root category set up by the first line, a module
// controller made on the first main window's page stack, a hub's first
// making), so the program's tests still pass when they share one process.
#pragma once

#include "TestEnv.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace testenv {

// Runs `body` in a child process that runs the current test alone (from its
// start, the fixture's SetUp included): the checks in `body` count in the
// child, and the child's end says whether they held. The child's own
// output shows the failures.
inline void InOwnProcess(const std::function<void()>& body)
{
    // The child ends with _Exit, past every destructor, so the temporary
    // folders its fixture made would stay behind: they are made inside one
    // of this process's, removed when the child has ended.
    TempDir childTemp;
    const char* previous = std::getenv("TMPDIR");
    const std::string saved = previous ? previous : "";
    setenv("TMPDIR", childTemp.path().c_str(), 1);

    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            body();
            const bool failed = ::testing::Test::HasFailure();
            std::fflush(stdout);
            std::fprintf(stderr, "%s\n", failed ? "checks failed in the child" : "checks held");
            std::fflush(stderr);
            std::_Exit(failed ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "checks held");

    if (previous)
        setenv("TMPDIR", saved.c_str(), 1);
    else
        unsetenv("TMPDIR");
}

}  // namespace testenv
