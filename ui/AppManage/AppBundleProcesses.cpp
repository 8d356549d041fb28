/*
 * Finds the current user's processes that run an application bundle or AppImage, asks them to
 * quit, and waits until they are gone. ApplicationAt resolves the application's path once per
 * listing. Runs then tests each listed process against it: by executable path for a folder, and by
 * executable or APPIMAGE for a file. ProcessesInBundle only collects pids.
 * TerminateProcessesInBundle reads each start time before matching, so SignalIfSame can refuse a
 * reused pid. QuitBundles signals every bundle, then polls through WaitForProcessesToEnd with a
 * shared process source and a shrinking list of pending paths.
 */
#include "AppBundleProcesses.h"

#include "CommonTools.h"
#include "ProcessEndWait.h"

#include <platform/PathRules.h>
#include <platform/ProcessSampling.h>

#include <QFile>

#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <unistd.h>

#include <memory>

namespace appmanage {

namespace {

std::string Utf8(const QString& text)
{
    // QFile::encodeName gives the bytes the file system uses for the name, so paths compare as the
    // kernel reports them.
    return QFile::encodeName(text).toStdString();
}

// What ties a process to the application, worked out once per listing.
struct Application {
    std::string given;  // as the page names it, without a trailing "/"
    std::string real;   // links resolved (RealBundlePath)
    bool file = false;  // an AppImage, not a bundle folder
};

Application ApplicationAt(const std::string& bundle)
{
    Application application;
    application.given = bundle;
    // Trailing slashes are stripped but a lone "/" is kept. For example, "/opt/Editor.app//"
    // becomes "/opt/Editor.app".
    while (application.given.size() > 1 && application.given.back() == '/') {
        application.given.pop_back();
    }
    application.real = RealBundlePath(bundle);
    struct stat st {};
    // stat follows links on the resolved path. When stat fails (a missing path), file stays false
    // and the application is matched as a folder.
    application.file = ::stat(application.real.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    return application;
}

bool Runs(platform::ProcessSource& source, int pid, const Application& application)
{
    // An exited process that was not reaped yet has neither an executable
    // nor an environment to read.
    const std::string executable = source.ReadExecutable(pid);
    if (!application.file) {
        return IsInsideBundle(executable, application.real);
    }
    if (!executable.empty() && executable == application.real) {
        return true;  // the AppImage's runtime itself
    }
    // The environment is read only when the executable is not the AppImage itself.
    const std::string named = source.ReadEnvironmentValue(pid, kAppImageVariable);
    // APPIMAGE may name the file through another spelling or a link. It matches the given path,
    // the resolved path, or a value that resolves to the same file.
    return !named.empty() &&
           (named == application.given || named == application.real || RealBundlePath(named) == application.real);
}

}  // namespace

std::string RealBundlePath(const std::string& bundle)
{
    std::string path = bundle;
    // With a null buffer, realpath allocates the result, which is released with free. When
    // resolving fails, the path is kept as given.
    if (char* resolved = ::realpath(bundle.c_str(), nullptr)) {
        path = resolved;
        std::free(resolved);
    }
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

bool IsInsideBundle(const std::string& executable, const std::string& realBundle)
{
    // A component boundary: "/x/Editor.app.bak/..." is not inside "/x/Editor.app".
    return realBundle.size() > 1 && platform::IsStrictlyInsideFolder(executable, realBundle);
}

std::vector<int> ProcessesInBundle(const std::string& bundle, platform::ProcessSource& source)
{
    std::vector<int> pids;
    const Application application = ApplicationAt(bundle);
    const uid_t self = ::getuid();
    const pid_t own = ::getpid();
    for (const platform::ProcessEntry& entry : source.List()) {
        // Other users' processes and this program's own pid are skipped, so neither is ever listed
        // or signalled.
        if (entry.uid != self || entry.pid == own) {
            continue;  // not ours to end; never this program
        }
        if (Runs(source, entry.pid, application)) {
            pids.push_back(entry.pid);
        }
    }
    return pids;
}

std::vector<int> ProcessesInBundle(const std::string& bundle)
{
    platform::ProcProcessSource source;
    return ProcessesInBundle(bundle, source);
}

int TerminateProcessesInBundle(const std::string& bundle, platform::ProcessSource& source)
{
    int signalled = 0;
    const Application application = ApplicationAt(bundle);
    const uid_t self = ::getuid();
    const pid_t own = ::getpid();
    for (const platform::ProcessEntry& entry : source.List()) {
        if (entry.uid != self || entry.pid == own) {
            continue;
        }
        // The start time first: if the pid is handed to another process
        // after this, the signal below is refused.
        platform::ProcessTimes times;
        // A process whose times cannot be read is skipped before it is matched, so it is never
        // signalled.
        if (!source.ReadTimes(entry.pid, &times) || !Runs(source, entry.pid, application)) {
            continue;
        }
        // Only a zero return from SignalIfSame is counted; a refused or failed signal is not.
        if (source.SignalIfSame(entry.pid, times.startTime, self, SIGTERM) == 0) {
            ++signalled;
        }
    }
    return signalled;
}

void QuitBundles(const QStringList& bundles, int timeoutMs, QObject* context, std::function<void(bool)> ended)
{
    // Both are shared with the polling lambda, so they outlive this call for as long as the wait
    // keeps it.
    auto source = std::make_shared<platform::ProcProcessSource>();
    auto pending = std::make_shared<std::vector<std::string>>();
    for (const QString& bundle : bundles) {
        if (bundle.isEmpty()) {
            continue;
        }
        const std::string path = Utf8(bundle);
        const int signalled = TerminateProcessesInBundle(path, *source);
        CommonTools::PrintLogInfo(
            QStringLiteral("[QuitBundles] %1 process(es) of %2 asked to quit").arg(signalled).arg(bundle));
        // A path is queued even when no process was signalled; the first poll drops it if nothing
        // of it runs.
        pending->push_back(path);
    }
    WaitForProcessesToEnd(
        context, QStringLiteral("QuitBundles"),
        [source, pending]() {
            std::vector<std::string> still;
            for (const std::string& path : *pending) {
                // Each poll lists the processes again, but only for bundles still pending. Bundles
                // found empty drop out and are not checked again.
                if (!ProcessesInBundle(path, *source).empty()) {
                    still.push_back(path);
                }
            }
            pending->swap(still);
            QStringList left;
            for (const std::string& path : *pending) {
                // The remaining paths are decoded back from file-system bytes into the names
                // returned to the waiter.
                left.append(QFile::decodeName(QByteArray::fromStdString(path)));
            }
            return left;
        },
        timeoutMs, std::move(ended));
}

}  // namespace appmanage
