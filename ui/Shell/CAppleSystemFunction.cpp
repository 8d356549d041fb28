/*
 * Starts the task server with administrator rights without blocking the interface, matches this
 * user's running processes to names, and probes file and folder access. A start goes
 * StartTaskServer, StartProcess, runWithPrivileges: the launcher starts the tool (through pkexec
 * unless the program counts as root), m_pStart holds the one waiting start, and LookAtStart runs
 * again on single-shot timers until the socket answers, the process ends, the wait runs out or it
 * is cancelled. FinishStart then records m_eLastStartFailure and calls every queued answer. Starts
 * asked for while one waits join its answers, so there is one launch. The sequence number carried
 * by each scheduled look keeps the timer of an answered start from acting on a later one.
 */
#include "CAppleSystemFunction.h"

#include "Functions.h"
#include "ProductInfo.h"
#include "log/LogHandler.h"

#include <platform/PropertyList.h>
#include <platform/Settings.h>
#include <platform/TaskServer.h>
#include <platform/TrustedPath.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QTimer>
#include <QUrl>

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Long enough for an administrator to type a password.
constexpr int kDefaultStartTimeoutMs = 120000;
// Delay between two looks at a waiting start; SetStartWait raises a value of 0 or less to 1.
constexpr int kDefaultStartPollMs = 100;
// pkexec's exit codes when no rights were given.
constexpr int kPkexecDismissed = 126;
constexpr int kPkexecNotAuthorized = 127;

// What the exit status of a start that ended without a task server says:
// pkexec's own statuses, else the server's.
ERootStartFailure StartFailureOfExit(int exitCode)
{
    // Example: exit 126 gives PasswordRefused and 127 NoPasswordProgram; any status other than
    // these and the server's own folder status gives Other.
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

// Matched as a substring anywhere in the path, so a path through "MyOstrel.app" counts too.
const std::string kOwnBundle = "Ostrel.app";
const std::string kAppSuffix = ".app";

// False when stat fails for any reason, missing or not reachable; a symbolic link to a folder
// counts as a folder.
bool IsFolder(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Example: "/a/b" gives "b", "b" gives "b", and "/a/" gives an empty string.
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
    if (m_pStart) {
        m_pStart->cancelled = true;
        FinishStart(StartOutcome::Cancelled, 0);  // it waits on the launcher that goes
    }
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
    // A poll of 0 would schedule each look with no delay at all.
    m_startPollMs = pollMs > 0 ? pollMs : 1;
}

void CAppleSystemFunction::ResetSeams()
{
    if (m_pStart) {
        m_pStart->cancelled = true;
        FinishStart(StartOutcome::Cancelled, 0);  // its launcher goes now
    }
    m_launcher.reset();
    m_processSource = nullptr;
    m_runsAsRoot = nullptr;
    m_startTimeoutMs = kDefaultStartTimeoutMs;
    m_startPollMs = kDefaultStartPollMs;
    // Cleared last, after FinishStart above has set it to Other, so a reset leaves no failure
    // behind.
    m_eLastStartFailure = ERootStartFailure::None;
}

void CAppleSystemFunction::StartProcess(std::string path, StartAnswer answer)
{
    // While a start waits the socket is not asked here: the call goes on to runWithPrivileges and
    // joins that start's answers.
    if (!m_pStart && TaskServerRuns()) {
        // The reason is cleared before the answer runs, so the answer can read LastStartFailure.
        m_eLastStartFailure = ERootStartFailure::None;
        if (answer) {
            answer(true);
        }
        return;
    }
    runWithPrivileges(std::move(path), std::move(answer));
}

std::string CAppleSystemFunction::TaskServerProgram(std::string* why)
{
    const std::string bundle = platform::BundleDir();
    if (bundle.empty()) {
        // As root: the bundles it passed over (platform::BundleDir).
        *why = platform::BundleRefusal().empty() ? "the program's folder is unknown" : platform::BundleRefusal();
        return {};
    }
    const long serverUid = platform::TaskServerUid();
    // For a program that is not root and a positive server uid, that user may own steps of the
    // path too; otherwise the value passed is uid 0, root's.
    const uid_t alsoOwner = ::geteuid() != 0 && serverUid > 0 ? static_cast<uid_t>(serverUid) : 0;
    // The program itself where it is there, else its folder (the start
    // then fails as any start of a missing program does).
    const std::string folder = bundle + "/Contents/MacOS";
    const std::string program = folder + "/" + ProductInfo::kTaskServerName;
    struct stat st;
    // lstat, so a symbolic link at the program's place counts as there and its real path is
    // checked, not the folder's.
    const bool there = ::lstat(program.c_str(), &st) == 0;
    const std::string real = platform::RootAloneMayChange(there ? program : folder, why, alsoOwner);
    // Example: with the program missing, the folder's real path gets the server's name appended;
    // with it there, its real path is returned as is; an empty real path stays empty either way.
    return real.empty() || there ? real : real + "/" + ProductInfo::kTaskServerName;
}

void CAppleSystemFunction::StartTaskServer(StartAnswer answer)
{
    std::string why;
    std::string program = TaskServerProgram(&why);
    // A server that answers serves, wherever it was started from.
    if (program.empty() && !m_pStart && !TaskServerRuns()) {
        OSTREL_LOG_WARN("runWithPrivileges: no task server started: %s", why.c_str());
        // Refused only when no start waits and no server answers; otherwise StartProcess joins the
        // waiting start or answers true, even with an empty path.
        m_eLastStartFailure = ERootStartFailure::NotRootsFolder;
        if (answer) {
            answer(false);
        }
        return;
    }
    StartProcess(std::move(program), std::move(answer));
}

bool CAppleSystemFunction::TaskServerRuns()
{
    return platform::TaskServerAnswers(platform::TaskSocketPath(), platform::TaskServerUid());
}

void CAppleSystemFunction::CancelStart()
{
    if (!m_pStart) {
        return;
    }
    m_pStart->cancelled = true;
    // Inside LookAtStart the answer is left to that look, which sees the flag after its checks;
    // finishing here would reset m_pStart while the look still uses it.
    if (!m_bLooking) {
        FinishStart(StartOutcome::Cancelled, 0);
    }
}

void CAppleSystemFunction::runWithPrivileges(std::string path, StartAnswer answer)
{
    if (m_pStart) {
        // One launch: the password is asked for once.
        OSTREL_LOG_INFO("runWithPrivileges: a start of the task server waits already; this one waits with it");
        // This call's path is not used; it gets the answer of the start already launched.
        m_pStart->answers.push_back(std::move(answer));
        return;
    }
    if (!m_launcher) {
        // The real launcher is made on first need, when no test has set one.
        m_launcher = std::make_unique<CSpawnLauncher>();
    }
    const bool root = m_runsAsRoot ? m_runsAsRoot() : geteuid() == 0;
    // pkexec clears the environment and wants an absolute path; the server
    // learns who asked from PKEXEC_UID.
    const std::vector<std::string> argv = root ? std::vector<std::string>{path}
                                               : std::vector<std::string>{"pkexec", path};
    OSTREL_LOG_INFO("runWithPrivileges: starting %s%s", path.c_str(), root ? " as root" : " through pkexec");
    m_eLastStartFailure = ERootStartFailure::None;
    // An id of 0 or less means nothing was started: no PendingStart is made and the answer comes
    // before return.
    const long id = m_launcher->Start(argv);
    if (id <= 0) {
        OSTREL_LOG_ERROR("runWithPrivileges: %s could not be started", root ? path.c_str() : "pkexec");
        // Without pkexec nothing can ask for the password.
        m_eLastStartFailure = root ? ERootStartFailure::Other : ERootStartFailure::NoPasswordProgram;
        if (answer) {
            answer(false);
        }
        return;
    }
    // The sequence number grows with every launch, so each start's timers carry a number no other
    // start has.
    m_pStart = std::make_unique<PendingStart>();
    m_pStart->id = id;
    m_pStart->seq = ++m_nStartSeq;
    m_pStart->clock.start();
    m_pStart->answers.push_back(std::move(answer));
    // The first look runs now: a server that already answers gives `answer(true)` before this
    // returns.
    LookAtStart();
}

void CAppleSystemFunction::ScheduleLook(quint64 seq)
{
    QCoreApplication* application = QCoreApplication::instance();
    // Without an application no timer could fire, so a start that would wait ends as timed out.
    if (application == nullptr) {
        OSTREL_LOG_ERROR("runWithPrivileges: no event loop to wait for the task server on");
        FinishStart(StartOutcome::TimedOut, 0);
        return;
    }
    // The object lives for the process; a look of a start that has been
    // answered meanwhile finds another sequence number, or none.
    QTimer::singleShot(m_startPollMs, application, [this, seq] {
        if (m_pStart && m_pStart->seq == seq) {
            LookAtStart();
        }
    });
}

void CAppleSystemFunction::LookAtStart()
{
    StartOutcome outcome = StartOutcome::Waiting;
    int exitCode = 0;
    // The flag is up while the socket and the launcher are asked, as these may reach CancelStart.
    // The checks run in order: an answering socket wins over a cancel, the process's end and the
    // timeout.
    m_bLooking = true;
    if (TaskServerRuns()) {
        outcome = StartOutcome::Ready;
    } else if (m_pStart->cancelled) {
        outcome = StartOutcome::Cancelled;
    } else if (m_launcher->HasEnded(m_pStart->id, &exitCode)) {
        // It may have created the socket just before ending: one more look.
        outcome = TaskServerRuns() ? StartOutcome::Ready : StartOutcome::Ended;
    } else if (m_pStart->clock.elapsed() >= m_startTimeoutMs) {
        outcome = StartOutcome::TimedOut;
    }
    m_bLooking = false;
    if (outcome == StartOutcome::Waiting && m_pStart->cancelled) {
        outcome = StartOutcome::Cancelled;  // CancelStart came during this look
    }
    if (outcome == StartOutcome::Waiting) {
        ScheduleLook(m_pStart->seq);
        return;
    }
    FinishStart(outcome, exitCode);
}

void CAppleSystemFunction::FinishStart(StartOutcome outcome, int exitCode)
{
    // Read only for the log lines below.
    const std::string socket = platform::TaskSocketPath();
    switch (outcome) {
    case StartOutcome::Ready:
        OSTREL_LOG_INFO("runWithPrivileges: task server ready at %s", socket.c_str());
        m_eLastStartFailure = ERootStartFailure::None;
        break;
    case StartOutcome::Cancelled:
        OSTREL_LOG_INFO("runWithPrivileges: the wait for the task server was cancelled");
        // Cancelled and timed-out starts both report Other.
        m_eLastStartFailure = ERootStartFailure::Other;
        break;
    case StartOutcome::Ended:
        m_eLastStartFailure = StartFailureOfExit(exitCode);
        if (exitCode == kPkexecDismissed || exitCode == kPkexecNotAuthorized) {
            OSTREL_LOG_WARN("runWithPrivileges: administrator rights not given (exit %d)", exitCode);
        } else {
            OSTREL_LOG_ERROR("runWithPrivileges: the task server ended at start (exit %d)", exitCode);
        }
        break;
    default:
        OSTREL_LOG_ERROR("runWithPrivileges: no task server at %s after %d ms", socket.c_str(), m_startTimeoutMs);
        m_eLastStartFailure = ERootStartFailure::Other;
        break;
    }
    // Answered from here on: an answer may ask for a new start.
    const std::vector<StartAnswer> answers = std::move(m_pStart->answers);
    // The answers were moved out first, and m_pStart is reset before they run, so a start asked
    // for from an answer launches afresh instead of joining this one.
    m_pStart.reset();
    const bool running = outcome == StartOutcome::Ready;
    for (const StartAnswer& answer : answers) {
        if (answer) {
            answer(running);
        }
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
        // Compared with what Functions::getNameFormPath gives for the path; an empty result never
        // matches.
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
        // Example: "/Applications/Foo.app/Contents/MacOS/foo" has ".app" at 17; the search for "/"
        // starts at 15 and finds 13, so the 3 characters "Foo" are compared with name. A path with
        // ".app" before index 2 never matches.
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
    // The real user id: a set-user-id program still looks only at the processes of the user who
    // ran it.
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

bool CAppleSystemFunction::CheckAppAuthority()
{
    const std::string safari = platform::HomeDir() + "/Library/Safari";
    if (!IsFolder(safari)) {
        // No Safari folder, or one that cannot be stat-ed, gives true.
        return true;
    }
    std::ifstream probe(safari + "/Bookmarks.plist", std::ios::binary);
    if (!probe) {
        return false;
    }
    char buffer[65536];
    // Reading stops at the end or on an error; the end also sets the fail bit, so success is a
    // stream at its end without the bad bit.
    while (probe.read(buffer, sizeof buffer)) {
    }
    return probe.eof() && !probe.bad();
}

std::string CAppleSystemFunction::UnreadableFolder(const std::vector<std::string>& folders)
{
    for (const std::string& folder : folders) {
        // Zeroed so nothing of an earlier folder can be read after a failed stat.
        struct stat st {};
        if (folder.empty()) {
            continue;
        }
        if (stat(folder.c_str(), &st) != 0) {
            // Behind a folder that may not be entered: it may well exist.
            if (errno == EACCES) {
                return folder;
            }
            // Any other failure, such as a missing folder, counts as nothing the scan would miss.
            continue;
        }
        // AT_EACCESS tests the effective ids; a folder needs both read and search rights, and an
        // existing file that is not a folder passes.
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
    // The path is built once and never changed afterwards, so the returned pointer stays valid for
    // the life of the object.
    std::call_once(m_documentsOnce, [this] { m_documents = platform::HomeDir() + "/Documents"; });
    return m_documents.c_str();
}
