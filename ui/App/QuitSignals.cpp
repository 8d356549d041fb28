/*
 * Carries SIGTERM and SIGINT into the event loop through a nonblocking local socket pair. The
 * constructor makes the pair, watches its read end with a notifier and installs the handler. The
 * handler only writes a byte; the slot drains the bytes and ends the event loop. The destructor
 * puts the default handlers back before it closes the pair.
 */
#include "QuitSignals.h"

#include "log/LogHandler.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// [0] read by the event loop, [1] written by the handler; -1 when closed.
int g_quitPipe[2] = {-1, -1};

void OnQuitSignal(int)
{
    // The write may change errno, and the code the signal interrupted may still read it.
    const int saved = errno;
    const char byte = 1;
    if (g_quitPipe[1] >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(g_quitPipe[1], &byte, 1);
    }
    errno = saved;
}

}  // namespace

CQuitSignals::CQuitSignals(QObject* parent)
    : QObject(parent)
{
    // Nonblocking: a full buffer makes the handler's write fail at once instead of hanging, and a
    // byte already waiting still brings the quit.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_quitPipe) != 0) {
        OSTREL_LOG_WARN("quit signals not handled: socketpair failed (%d)", errno);
        g_quitPipe[0] = g_quitPipe[1] = -1;
        return;
    }
    m_pNotifier = new QSocketNotifier(g_quitPipe[0], QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &CQuitSignals::slotSignalled);
    struct sigaction action = {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

CQuitSignals::~CQuitSignals()
{
    // The pair was never made, so no handler was installed.
    if (m_pNotifier == nullptr) {
        return;
    }
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    delete m_pNotifier;
    m_pNotifier = nullptr;
    ::close(g_quitPipe[0]);
    ::close(g_quitPipe[1]);
    g_quitPipe[0] = g_quitPipe[1] = -1;
}

void CQuitSignals::slotSignalled()
{
    char buffer[16];
    // Reads until the nonblocking read fails, so several signals end the loop once and the
    // notifier does not fire again.
    while (::read(g_quitPipe[0], buffer, sizeof buffer) > 0) {
    }
    OSTREL_LOG_INFO("quit requested by signal");
    QCoreApplication::quit();
}
