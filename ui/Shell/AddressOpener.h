#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class ZxMessageBox;

// Opens the addresses the program hands to the desktop (web pages, the
// feedback mail address, a folder to show) with the desktop's opener,
// xdg-open, whose output (and the browser's it starts) goes to the
// program's log.
//
// Where the address is not opened, a message says why and shows the
// address, selectable, for the user to open: a program running as root
// starts no browser or desktop opener (a browser started as root leaves
// root's files in the user's home, and Chromium refuses to run so), and
// where the opener fails (no mail program for a mailto: address) its own
// last line is the reason. The message does not block: it is window-modal
// to the window in front and deletes itself when closed.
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

public slots:
    // The QDesktopServices handler: opens the address, or shows it.
    void open(const QUrl& address);

private:
    CAddressOpener() = default;
    void RunOpener(const QUrl& address);
};
