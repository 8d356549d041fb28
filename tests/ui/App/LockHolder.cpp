// Takes the single-instance lock under the key given as the only argument,
// prints "locked" and waits to be killed; exits with -1 when another process
// holds the lock. Used by the lock tests.
#include "LockSingtonRun.h"

#include <QCoreApplication>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        return 2;
    }
    LockSingtonRun lock;
    if (!lock.lock(QString::fromLocal8Bit(argv[1]))) {
        return -1;
    }
    std::printf("locked\n");
    std::fflush(stdout);
    for (;;) {
        ::pause();
    }
}
