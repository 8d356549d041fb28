// Ostrel: the desktop program.
#include "ProgramMain.h"

int main(int argc, char** argv)
{
    return RunOstrel(argc, argv);
}
