#include "CAppleSystemFunction.h"

#include "Functions.h"
#include "ProductInfo.h"
#include "log/LogHandler.h"

#include <platform/PropertyList.h>
#include <platform/Settings.h>
#include <platform/TaskServer.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QUrl>

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Long enough for an administrator to type a password.
constexpr int kDefaultStartTimeoutMs = 120000;
constexpr int kDefaultStartPollMs = 100;
// pkexec's exit codes when no rights were given.
constexpr int kPkexecDismissed = 126;
constexpr int kPkexecNotAuthorized = 127;

// What the exit status of a start that ended without a task server says:
// pkexec's own statuses, else the server's.
ERootStartFailure StartFailureOfExit(int exitCode)
{
    switch (exitCode) {
    case kPkexecNotAuthorized:  // no authentication agent could ask, or polkit said no
        return ERootStartFailure::NoPasswordProgram;
    case kPkexecDismissed:
        return ERootStartFailure::PasswordRefused;
    case platform::kTaskServerExitNotRootsFolder:
        return ERootStartFailure::NotRootsFolder;
    default:
        return ERootStartFailure::Other;
    }
}

const std::string kOwnBundle = "Ostrel.app";
const std::string kAppSuffix = ".app";

bool IsFolder(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string LastComponent(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

CAppleSystemFunction::CAppleSystemFunction()
    : m_startTimeoutMs(kDefaultStartTimeoutMs)
    , m_startPollMs(kDefaultStartPollMs)
{
}

CAppleSystemFunction* CAppleSystemFunction::GetInstance()
{
    static CAppleSystemFunction instance;  // thread-safe first construction
    return &instance;
}

void CAppleSystemFunction::SetLauncher(std::unique_ptr<IPrivilegedLauncher> launcher)
{
    m_launcher = std::move(launcher);
}

void CAppleSystemFunction::SetProcessSource(std::function<std::vector<platform::ProcessInfo>()> source)
{
    m_processSource = std::move(source);
}

void CAppleSystemFunction::SetRunsAsRoot(std::function<bool()> runsAsRoot)
{
    m_runsAsRoot = std::move(runsAsRoot);
}

void CAppleSystemFunction::SetStartWait(int timeoutMs, int pollMs)
{
    m_startTimeoutMs = timeoutMs;
    m_startPollMs = pollMs > 0 ? pollMs : 1;
}

void CAppleSystemFunction::ResetSeams()
{
    m_launcher.reset();
    m_processSource = nullptr;
    m_runsAsRoot = nullptr;
    m_startTimeoutMs = kDefaultStartTimeoutMs;
    m_startPollMs = kDefaultStartPollMs;
    m_eLastStartFailure = ERootStartFailure::None;
}

bool CAppleSystemFunction::StartProcess(std::string path)
{
    if (TaskServerRuns()) {
        m_eLastStartFailure = ERootStartFailure::None;
        return true;
    }
    return runWithPrivileges(path);
}

bool CAppleSystemFunction::TaskServerRuns()
{
    return platform::TaskServerAnswers(platform::TaskSocketPath(), platform::TaskServerUid());
}

void CAppleSystemFunction::CancelStart()
{
    if (m_bWaitingForStart) {
        m_bStartCancelled = true;
    }
}

bool CAppleSystemFunction::runWithPrivileges(std::string path)
{
    if (!m_launcher) {
        m_launcher = std::make_unique<CSpawnLauncher>();
    }
    const bool root = m_runsAsRoot ? m_runsAsRoot() : geteuid() == 0;
    // pkexec clears the environment and wants an absolute path; the server
    // learns who asked from PKEXEC_UID.
    const std::vector<std::string> argv = root ? std::vector<std::string>{path}
                                               : std::vector<std::string>{"pkexec", path};
    OSTREL_LOG_INFO("runWithPrivileges: starting %s%s", path.c_str(), root ? " as root" : " through pkexec");
    m_eLastStartFailure = ERootStartFailure::None;
    const long id = m_launcher->Start(argv);
    if (id <= 0) {
        OSTREL_LOG_ERROR("runWithPrivileges: %s could not be started", root ? path.c_str() : "pkexec");
        // Without pkexec nothing can ask for the password.
        m_eLastStartFailure = root ? ERootStartFailure::Other : ERootStartFailure::NoPasswordProgram;
        return false;
    }
    return WaitForTaskServer(id);
}

bool CAppleSystemFunction::WaitForTaskServer(long id)
{
    const std::string socket = platform::TaskSocketPath();
    QElapsedTimer clock;
    clock.start();
    enum class Outcome { Waiting, Ready, Ended, TimedOut, Cancelled } outcome = Outcome::Waiting;
    int exitCode = 0;
    auto look = [&] {
        if (TaskServerRuns()) {
            outcome = Outcome::Ready;
        } else if (m_bStartCancelled) {
            outcome = Outcome::Cancelled;
        } else if (m_launcher->HasEnded(id, &exitCode)) {
            // It may have created the socket just before ending: one more look.
            outcome = TaskServerRuns() ? Outcome::Ready : Outcome::Ended;
        } else if (clock.elapsed() >= m_startTimeoutMs) {
            outcome = Outcome::TimedOut;
        }
        return outcome != Outcome::Waiting;
    };
    // Cleared whatever way the wait ends; a cancel counts for this wait only.
    struct WaitScope {
        CAppleSystemFunction* self;
        explicit WaitScope(CAppleSystemFunction* s) : self(s)
        {
            self->m_bWaitingForStart = true;
            self->m_bStartCancelled = false;
        }
        ~WaitScope()
        {
            self->m_bWaitingForStart = false;
            self->m_bStartCancelled = false;
        }
    } scope(this);

    if (!look()) {
        if (QCoreApplication::instance() != nullptr) {
            // A nested loop: the interface keeps painting and answering while
            // the password dialog is open.
            QEventLoop loop;
            QTimer timer;
            QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
                if (look()) {
                    loop.quit();
                }
            });
            timer.start(m_startPollMs);
            loop.exec();
        } else {
            while (!look()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(m_startPollMs));
            }
        }
    }

    switch (outcome) {
    case Outcome::Ready:
        OSTREL_LOG_INFO("runWithPrivileges: task server ready at %s", socket.c_str());
        return true;
    case Outcome::Cancelled:
        OSTREL_LOG_INFO("runWithPrivileges: the wait for the task server was cancelled");
        m_eLastStartFailure = ERootStartFailure::Other;
        return false;
    case Outcome::Ended:
        m_eLastStartFailure = StartFailureOfExit(exitCode);
        if (exitCode == kPkexecDismissed || exitCode == kPkexecNotAuthorized) {
            OSTREL_LOG_WARN("runWithPrivileges: administrator rights not given (exit %d)", exitCode);
        } else {
            OSTREL_LOG_ERROR("runWithPrivileges: the task server ended at start (exit %d)", exitCode);
        }
        return false;
    default:
        OSTREL_LOG_ERROR("runWithPrivileges: no task server at %s after %d ms", socket.c_str(), m_startTimeoutMs);
        m_eLastStartFailure = ERootStartFailure::Other;
        return false;
    }
}

bool CAppleSystemFunction::MatchProcessPath(const std::string& path, const std::string& name, ENProcessType type)
{
    if (path.empty()) {
        return false;
    }
    switch (type) {
    case PROCESS_TYPE_OWN_BUNDLE:
        return path.find(kOwnBundle) != std::string::npos && LastComponent(path) == name;
    case PROCESS_TYPE_APP_EXECUTABLE: {
        if (path.find(kAppSuffix) == std::string::npos) {
            return false;
        }
        const QString last = Functions::getNameFormPath(QString::fromStdString(path));
        return !last.isEmpty() && last == QString::fromStdString(name);
    }
    default: {
        // The first ".app" decides, even inside a longer word ("com.apple");
        // a "/" right in front of it is passed over.
        const size_t app = path.find(kAppSuffix);
        if (app == std::string::npos || app < 2) {
            return false;
        }
        const size_t slash = path.rfind('/', app - 2);
        if (slash == std::string::npos) {
            return false;
        }
        return path.compare(slash + 1, app - slash - 1, name) == 0;
    }
    }
}

bool CAppleSystemFunction::AnyProcessOfUser(const std::function<bool(const platform::ProcessInfo&)>& matches)
{
    const std::vector<platform::ProcessInfo> processes =
        m_processSource ? m_processSource() : platform::RunningProcesses();
    const long user = static_cast<long>(getuid());
    for (const platform::ProcessInfo& process : processes) {
        if (process.uid == user && matches(process)) {
            return true;
        }
    }
    return false;
}

bool CAppleSystemFunction::CheckProcessRunning(std::string name, const ENProcessType& type)
{
    return AnyProcessOfUser([&name, type](const platform::ProcessInfo& process) {
        return MatchProcessPath(process.exePath, name, type);
    });
}

bool CAppleSystemFunction::CheckExecutablePathRunning(const std::string& path)
{
    if (path.empty()) {
        return false;
    }
    return AnyProcessOfUser([&path](const platform::ProcessInfo& process) { return process.exePath == path; });
}

bool CAppleSystemFunction::CheckAppAuthority()
{
    const std::string safari = platform::HomeDir() + "/Library/Safari";
    if (!IsFolder(safari)) {
        return true;
    }
    std::ifstream probe(safari + "/Bookmarks.plist", std::ios::binary);
    if (!probe) {
        return false;
    }
    char buffer[65536];
    while (probe.read(buffer, sizeof buffer)) {
    }
    return probe.eof() && !probe.bad();
}

std::string CAppleSystemFunction::UnreadableFolder(const std::vector<std::string>& folders)
{
    for (const std::string& folder : folders) {
        struct stat st {};
        if (folder.empty()) {
            continue;
        }
        if (stat(folder.c_str(), &st) != 0) {
            // Behind a folder that may not be entered: it may well exist.
            if (errno == EACCES) {
                return folder;
            }
            continue;
        }
        if (S_ISDIR(st.st_mode) && faccessat(AT_FDCWD, folder.c_str(), R_OK | X_OK, AT_EACCESS) != 0) {
            return folder;
        }
    }
    return std::string();
}

void CAppleSystemFunction::ShowAppleSettingWindow()
{
    const QUrl page(QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles"));
    const bool opened = QDesktopServices::openUrl(page);
    const QByteArray text = page.toString().toUtf8();
    OSTREL_LOG_INFO("settings page %s %s", text.constData(), opened ? "opened" : "has no handler");
}

std::string CAppleSystemFunction::GetMacVersion()
{
    return platform::OsVersion();
}

const char* CAppleSystemFunction::ObjcGetDocumentDirectory()
{
    std::call_once(m_documentsOnce, [this] { m_documents = platform::HomeDir() + "/Documents"; });
    return m_documents.c_str();
}
