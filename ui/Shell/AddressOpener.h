#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>

class QProcess;
class ZxMessageBox;

// Opens the addresses the program hands to the desktop (web pages, the
// feedback mail address, a folder to show) with the desktop's opener,
// xdg-open, whose output (and the browser's it starts) goes to the
// program's log.
//
// Where the address is not opened, a message says why and shows the
// address, selectable, for the user to open: a program running as root
// starts no browser or desktop opener (a browser started as root leaves
// root's files in the user's home, and Chromium refuses to run so); a mail
// address where the desktop names no program for mail addresses (xdg-mime,
// x-scheme-handler/mailto: xdg-open would hand it to the web browser, which
// opens an empty page); and where the opener fails, its own last line is the
// reason. The message does not block: it is window-modal to the window in
// front and deletes itself when closed.
//
// An opener waits for the browser it started (the first window of a
// browser that did not run). When the program itself ends that browser (the
// "Quit All" of its prompt before an erase or an uninstall), the opener's
// failure that follows is no failure to open the address: the page was
// open. ProgramEndsProcesses, called before the program signals anything,
// pins the processes each running opener started; an opener that then ends
// with a failure after one of them has gone (or is itself ended by a
// signal) shows no message, and its end is logged.
//
// InstallDesktopServices makes the one object the handler of QDesktopServices
// for web, mail and file addresses, so every link of the program comes here.
// Interface thread only.
class CAddressOpener : public QObject
{
    Q_OBJECT
public:
    // The object name of the message, for tests and the gallery.
    static constexpr const char* kMessageName = "messageBox_address";

    static CAddressOpener* Instance();

    // Whether the process runs as root (geteuid() == 0 unless a test says
    // otherwise; null restores that).
    static void SetRunsAsRoot(std::function<bool()> runsAsRoot);

    // Shows the message for an address that was not opened, with the
    // reason as the sentence above it; the box, owned by Qt.
    static ZxMessageBox* ShowAddress(const QUrl& address, const QString& reason);

    // The program is about to end processes of the user's (a prompt's
    // "Quit All" or "Close"): what the running openers started is pinned
    // now, before any signal (see above). Cheap when no opener runs.
    void ProgramEndsProcesses();

public slots:
    // The QDesktopServices handler: opens the address, or shows it.
    void open(const QUrl& address);

signals:
    // The handling of an address has ended: it was opened, shown with its
    // reason, or its opener was ended by the program's own quit.
    void signalAddressHandled(const QUrl& address);

private:
    struct StartedByOpener;

    CAddressOpener();
    ~CAddressOpener() override;
    // A mail address goes to the opener only where the desktop names a
    // program for mail addresses.
    void AskForMailProgram(const QUrl& address);
    void RunOpener(const QUrl& address);
    // Whether the failed opener's end came from the program ending what it
    // started (ProgramEndsProcesses); forgets what was pinned for it.
    bool EndedByTheProgram(QProcess* opener, bool killedBySignal);
    void Handled(const QUrl& address, const QString& reason);

    // The processes each running opener had started when the program last
    // began ending processes; only openers that ran then have an entry.
    std::map<const QProcess*, std::unique_ptr<StartedByOpener>> m_started;
};
