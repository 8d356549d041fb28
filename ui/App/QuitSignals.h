#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM and SIGINT (a session ending, Ctrl+C in a terminal) into a
// plain end of the event loop, so main still releases the lock, stops the
// engine's threads and ends the helper programs. The handler only writes one
// byte to a pipe; the event loop reads it on the interface thread.
class CQuitSignals : public QObject
{
    Q_OBJECT

public:
    // Installs the handlers; false (and no handlers) when the pipe cannot
    // be made.
    explicit CQuitSignals(QObject* parent = nullptr);
    ~CQuitSignals() override;

    bool IsInstalled() const { return m_pNotifier != nullptr; }

private slots:
    void slotSignalled();

private:
    QSocketNotifier* m_pNotifier = nullptr;  // child
};
