// Ostrel: the desktop program.
#include "CommandLine.h"
#include "ProgramMain.h"

// Returns AnswerCommandLine's exit code when it gives one; otherwise it runs RunOstrel with the
// same arguments.
int main(int argc, char** argv)
{
    if (const std::optional<int> answered = AnswerCommandLine(argc, argv)) {
        return *answered;
    }
    return RunOstrel(argc, argv);
}
