#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// The running copy's door for a second start: the copy that holds the
// single-instance lock listens on a local socket beside its lock file (in
// the user's own folder that nobody else may enter, so only this user's
// programs reach it); a second start connects, says "show" and ends, and
// the running copy brings its window to the front.
// Interface thread only.
class CShowRequests : public QObject
{
    Q_OBJECT

public:
    explicit CShowRequests(QObject* parent = nullptr);
    ~CShowRequests() override;

    // The socket's path for a lock folder and key: "<folder>/<key's lock file
    // name without .lock>.show"; empty when `folder` is.
    static QString SocketPath(const QString& folder, const QString& key);

    // Listens on `path` (a socket left there by a copy that crashed is
    // removed first: call only while holding the lock). False, with a log
    // line, when it cannot.
    bool Listen(const QString& path);
    bool IsListening() const;
    // Stops listening and removes the socket: before the lock is released,
    // so a copy started next never loses its own socket to this one.
    void Close();

    // The second start's side: asks the copy listening on `path` to show its
    // window; true when the request was written.
    static bool AskToShow(const QString& path);

    // What a second start writes.
    static constexpr const char* kShowMessage = "show\n";

signals:
    // A second start asked for the window.
    void signalShowRequested();

private slots:
    void slotNewConnection();

private:
    QLocalServer* m_pServer = nullptr;  // child
};
