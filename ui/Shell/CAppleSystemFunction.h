#pragma once

#include "PrivilegedLauncher.h"

#include <platform/ProcessTable.h>

#include <QElapsedTimer>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// How CheckProcessRunning matches a process's executable path to a name.
enum ENProcessType : int {
    // the bundle name in the path (before its first ".app") equals the name
    PROCESS_TYPE_APP_BUNDLE = 1,
    // the path lies in some bundle and its last component equals the name
    PROCESS_TYPE_APP_EXECUTABLE = 2,
    // the path lies in an "Ostrel.app" bundle and its last component equals
    // the name
    PROCESS_TYPE_OWN_BUNDLE = 4,
};

// Why the last start of the task server with administrator rights gave
// none (CAppleSystemFunction::LastStartFailure).
enum class ERootStartFailure {
    None,                // it runs, or no start was tried
    NoPasswordProgram,   // no program to ask for the password: no pkexec, or no polkit agent (pkexec's 127)
    PasswordRefused,     // the password was refused or the dialog dismissed (pkexec's 126)
    NotRootsFolder,      // the program's folder is not root's alone: no server started from it (or it refused to run)
    Other,               // it ended otherwise, did not answer in time, or the wait was cancelled
};

// System services of the interface: starting the task server with
// administrator rights, telling whether a program runs, the Full Disk Access
// probe and its settings page, the system version and the Documents folder.
//
// One object (GetInstance), made on first use. Interface thread; the seams
// (Set...) are for tests and are set before use.
class CAppleSystemFunction
{
public:
    static CAppleSystemFunction* GetInstance();

    // What a start of the task server came to, on the interface thread:
    // whether the server runs (LastStartFailure says why not).
    using StartAnswer = std::function<void(bool running)>;

    // Asks for the task server: when it answers on its socket
    // (TaskServerRuns), `answer(true)` comes before this returns; else the
    // tool at `path` (absolute) is started with administrator rights
    // (runWithPrivileges), which answers later.
    void StartProcess(std::string path, StartAnswer answer);
    // StartProcess for the task server of this program's bundle
    // (Contents/MacOS/Scanvoy), started only where root alone may change it
    // (TaskServerProgram): otherwise nothing is started (no password is
    // asked for a server that would refuse to run, and root starts nothing
    // another user may have put there), LastStartFailure() is
    // NotRootsFolder and `answer(false)` comes before this returns.
    void StartTaskServer(StartAnswer answer);
    // The task server of this program's bundle when root alone may change
    // it (and, while it is missing, its folder), every step of its real
    // path (platform::RootAloneMayChange; for a program that is not root,
    // the user BREVOX_TASK_SERVER_UID names may too, as a test's server runs
    // as that user): its real path. Else empty, with *why saying which step
    // another user may change.
    static std::string TaskServerProgram(std::string* why);
    // Starts the tool at `path` as root with no arguments: directly when the
    // program is root, else through pkexec (the system asks for an
    // administrator's password). `answer` comes once: true as soon as the
    // task server answers (TaskServerRuns); false when the start fails, the
    // launched process ends first, the wait runs out or CancelStart ends it.
    // The wait looks every poll interval on a timer of the event loop that
    // runs anyway: nothing blocks and no event loop is nested, so the
    // interface stays live while the password dialog is open. A start asked
    // for while one waits gets the same answer (one launch). Without a Qt
    // application nothing could look again: a start that would have to wait
    // answers false at once.
    void runWithPrivileges(std::string path, StartAnswer answer);
    // Why the last start gave no task server; None after one that found or
    // started it.
    ERootStartFailure LastStartFailure() const { return m_eLastStartFailure; }
    // Ends a waiting start: its answers (false) come now, or at the end of
    // the look in progress when called from inside it. The started process
    // is left alone: a password dialog stays the system's. Nothing when no
    // start waits.
    void CancelStart();
    // Whether a start waits for the task server.
    bool IsStarting() const { return m_pStart != nullptr; }
    // True when the task server's socket of this program's user
    // (platform::TaskSocketPath) accepts
    // a connection and the process listening on it runs as the user the
    // engine's client requires (root, or BREVOX_TASK_SERVER_UID). No process
    // is looked up by name: a program of any user may carry the server's.
    bool TaskServerRuns();
    // True when a running process of this program's user (its real user id)
    // has an executable path that matches name by type (exact,
    // case-sensitive). Paths come from /proc. Another user's processes are
    // never looked at: they neither hold this user's files nor answer to
    // this user's requests.
    bool CheckProcessRunning(std::string name, const ENProcessType& type);
    // The matching rule of CheckProcessRunning for one path.
    static bool MatchProcessPath(const std::string& path, const std::string& name, ENProcessType type);

    // Full Disk Access: where the home has a Safari folder, true only when
    // Library/Safari/Bookmarks.plist exists and can be read whole; without
    // one there is nothing to grant on this system, so true.
    bool CheckAppAuthority();
    // Opens the Full Disk Access page of the system settings through the
    // desktop services (logged; on this system usually nothing handles it).
    void ShowAppleSettingWindow();
    // What this system has instead of Full Disk Access: plain permissions.
    // The first of `folders` that exists but this process (its effective
    // ids, as the scans read) may not list or enter, or that lies behind a
    // folder it may not enter: a scan would miss what is in it. Empty when
    // every folder can be read or does not exist.
    static std::string UnreadableFolder(const std::vector<std::string>& folders);
    // ProductVersion of <system root>/System/Library/CoreServices/
    // SystemVersion.plist when present, else the engine's version setting
    // (BREVOX_OS_VERSION), so the interface and the engine agree.
    std::string GetMacVersion();
    // The user's Documents folder (<home>/Documents) as UTF-8; looked up once
    // and kept for the life of the process.
    const char* ObjcGetDocumentDirectory();

    // --- seams for tests ----------------------------------------------------
    // The launcher of runWithPrivileges (null: the real one); a start that
    // waits on the one replaced is answered false first.
    void SetLauncher(std::unique_ptr<IPrivilegedLauncher> launcher);
    // Where the running checks get the processes (null:
    // platform::RunningProcesses()).
    void SetProcessSource(std::function<std::vector<platform::ProcessInfo>()> source);
    // Whether the program counts as root (null: its effective user id).
    void SetRunsAsRoot(std::function<bool()> runsAsRoot);
    // How long runWithPrivileges waits for the socket, and how often it looks
    // (milliseconds).
    void SetStartWait(int timeoutMs, int pollMs);
    // Every seam above back to the real one (tests that share the object in
    // one process, after each test); a start that waits is answered false
    // first.
    void ResetSeams();

private:
    CAppleSystemFunction();
    // A start that waits for the task server: the launched process, since
    // when, who waits for the answer, and whether CancelStart came.
    struct PendingStart {
        long id = 0;
        quint64 seq = 0;  // which start a scheduled look belongs to
        QElapsedTimer clock;
        std::vector<StartAnswer> answers;
        bool cancelled = false;
    };
    enum class StartOutcome { Waiting, Ready, Ended, TimedOut, Cancelled };
    // One look at the waiting start: answers when it has come to an end,
    // else schedules the next look.
    void LookAtStart();
    // The next look, m_startPollMs from now, unless the start `seq` has
    // been answered meanwhile.
    void ScheduleLook(quint64 seq);
    // Keeps the reason, logs the outcome and answers everyone who waits.
    void FinishStart(StartOutcome outcome, int exitCode);
    // True when a process of this program's user (from the process source)
    // satisfies matches.
    bool AnyProcessOfUser(const std::function<bool(const platform::ProcessInfo&)>& matches);

    std::unique_ptr<IPrivilegedLauncher> m_launcher;
    std::function<std::vector<platform::ProcessInfo>()> m_processSource;
    std::function<bool()> m_runsAsRoot;
    int m_startTimeoutMs;
    int m_startPollMs;
    std::unique_ptr<PendingStart> m_pStart;  // null while no start waits
    quint64 m_nStartSeq = 0;
    bool m_bLooking = false;  // LookAtStart runs (the launcher may call CancelStart)
    ERootStartFailure m_eLastStartFailure = ERootStartFailure::None;
    std::once_flag m_documentsOnce;
    std::string m_documents;
};
