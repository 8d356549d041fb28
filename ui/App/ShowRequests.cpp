#include "ShowRequests.h"

#include "LockSingtonRun.h"
#include "log/LogHandler.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace {

// How long a second start tries to reach the running copy, and how long the
// running copy waits for the request's bytes (ms); the peer is this user's
// own program on the same machine, so these are ample.
constexpr int kShowConnectMs = 2000;
// The longest request read; anything longer is not ours.
constexpr qint64 kShowMessageMax = 64;

}  // namespace

CShowRequests::CShowRequests(QObject* parent)
    : QObject(parent)
{
}

CShowRequests::~CShowRequests() = default;

QString CShowRequests::SocketPath(const QString& folder, const QString& key)
{
    if (folder.isEmpty()) {
        return QString();
    }
    QString name = QString::fromStdString(LockSingtonRun::LockFileName(key));
    name.chop(5);  // ".lock"
    return folder + QLatin1Char('/') + name + QStringLiteral(".show");
}

bool CShowRequests::Listen(const QString& path)
{
    if (path.isEmpty()) {
        return false;
    }
    if (m_pServer == nullptr) {
        m_pServer = new QLocalServer(this);
        // Only this user: the folder already keeps everyone else out.
        m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_pServer, &QLocalServer::newConnection, this, &CShowRequests::slotNewConnection);
    }
    // The lock is ours, so a socket still there is a crashed copy's.
    QLocalServer::removeServer(path);
    if (!m_pServer->listen(path)) {
        OSTREL_LOG_WARN("a second start cannot reach this copy: %s (%s)", path.toUtf8().constData(),
                        m_pServer->errorString().toUtf8().constData());
        return false;
    }
    return true;
}

void CShowRequests::Close()
{
    if (m_pServer != nullptr) {
        m_pServer->close();  // removes the socket file
    }
}

bool CShowRequests::IsListening() const
{
    return m_pServer != nullptr && m_pServer->isListening();
}

void CShowRequests::slotNewConnection()
{
    while (QLocalSocket* socket = m_pServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine() && socket->bytesAvailable() < kShowMessageMax) {
                return;
            }
            const QByteArray line = socket->readLine(kShowMessageMax);
            socket->disconnectFromServer();
            if (line == kShowMessage) {
                emit signalShowRequested();
            }
        });
    }
}

bool CShowRequests::AskToShow(const QString& path)
{
    if (path.isEmpty()) {
        return false;
    }
    QLocalSocket socket;
    socket.connectToServer(path, QIODevice::WriteOnly);
    if (!socket.waitForConnected(kShowConnectMs)) {
        return false;
    }
    socket.write(kShowMessage);
    const bool written = socket.waitForBytesWritten(kShowConnectMs) || socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) {
        socket.waitForDisconnected(kShowConnectMs);
    }
    return written;
}
