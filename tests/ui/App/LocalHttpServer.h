// A small HTTP/1.1 server on the loopback interface for the update tests:
// answers each path (and, for the service path, each "type" of the query)
// with a scripted status and body, or with a body that never ends (a
// trickle on a timer, or a flood as fast as the client takes it), at once or
// when the test releases it, and records every request it received.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <utility>
#include <vector>

namespace programtest {

class LocalHttpServer : public QObject
{
    Q_OBJECT
public:
    struct Answer {
        int status = 200;
        QByteArray body;
        QString location;     // sent with 3xx answers
        bool hang = false;    // accept the request, never answer
        bool hold = false;    // answer only at ReleaseHeld()
        // After the headers (no length), `chunk` bytes every `pauseMs` (0: as
        // fast as the client reads), for ever.
        bool endless = false;
        int chunk = 64 * 1024;
        int pauseMs = 0;
        qint64 declaredLength = -1;  // a Content-Length other than the body's; then no body
    };

    LocalHttpServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, &LocalHttpServer::Accept);
        m_server.listen(QHostAddress::LocalHost, 0);
    }

    bool IsListening() const { return m_server.isListening(); }
    // "http://127.0.0.1:<port>" + path.
    QString Url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    // The update service's address (as BREVOX_UPDATE_URL takes it).
    QString ServiceUrl() const { return Url(QStringLiteral("/verinfo/")); }

    // The answer to the service's query of one type ("ver", "info", ...).
    void AnswerType(const QString& type, Answer answer) { m_byType[type] = std::move(answer); }
    void AnswerType(const QString& type, const QByteArray& body) { m_byType[type] = Answer{200, body, {}, false}; }
    // The answer to another path.
    void AnswerPath(const QString& path, Answer answer) { m_byPath[path] = std::move(answer); }
    void AnswerPath(const QString& path, const QByteArray& body) { m_byPath[path] = Answer{200, body, {}, false}; }

    // Sends the answers held back so far (Answer::hold).
    void ReleaseHeld()
    {
        const auto held = m_held;
        m_held.clear();
        for (const auto& [socket, answer] : held) {
            if (socket != nullptr) {
                Send(socket, answer);
            }
        }
    }

    // "type" of each service query received, or the path of other requests,
    // in order.
    QStringList Requests() const { return m_requests; }
    // Bytes of endless bodies that left this server, and how many of those
    // connections the client has closed.
    qint64 StreamedBytes() const { return m_streamed; }
    int StreamsClosed() const { return m_streamsClosed; }

private slots:
    void Accept()
    {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

private:
    void Read(QTcpSocket* socket)
    {
        QByteArray& buffer = m_pending[socket];
        buffer += socket->readAll();
        if (!buffer.contains("\r\n\r\n")) {
            return;
        }
        const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
        m_pending.remove(socket);
        const QUrl target(QString::fromLatin1(requestLine.value(1)));
        Answer answer{404, "not here", {}, false};
        if (target.path() == QLatin1String("/verinfo/")) {
            const QString type = QUrlQuery(target).queryItemValue(QStringLiteral("type"));
            m_requests << type;
            answer = m_byType.value(type, answer);
        } else {
            m_requests << target.path();
            answer = m_byPath.value(target.path(), answer);
        }
        if (answer.hang) {
            return;
        }
        if (answer.hold) {
            answer.hold = false;
            m_held.push_back({socket, answer});
            return;
        }
        Send(socket, answer);
    }

    void Send(QTcpSocket* socket, const Answer& answer)
    {
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status) + " Scripted\r\n";
        reply += "Content-Type: text/plain; charset=utf-8\r\n";
        if (answer.endless) {
            socket->write(reply + "Connection: close\r\n\r\n");
            Stream(socket, answer);
            return;
        }
        if (answer.declaredLength >= 0) {
            socket->write(reply + "Content-Length: " + QByteArray::number(answer.declaredLength) + "\r\n\r\n");
            return;  // and nothing more
        }
        reply += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
        if (!answer.location.isEmpty()) {
            reply += "Location: " + answer.location.toUtf8() + "\r\n";
        }
        reply += "Connection: close\r\n\r\n" + answer.body;
        socket->write(reply);
        socket->disconnectFromHost();
    }

    void Stream(QTcpSocket* socket, const Answer& answer)
    {
        const QByteArray chunk(answer.chunk, 'x');
        connect(socket, &QTcpSocket::bytesWritten, this, [this](qint64 bytes) { m_streamed += bytes; });
        connect(socket, &QTcpSocket::disconnected, this, [this] { ++m_streamsClosed; });
        if (answer.pauseMs > 0) {
            auto* timer = new QTimer(socket);
            connect(timer, &QTimer::timeout, socket, [socket, chunk] { socket->write(chunk); });
            timer->start(answer.pauseMs);
            return;
        }
        // Never more than one chunk waits here: the client sets the pace.
        connect(socket, &QTcpSocket::bytesWritten, socket, [socket, chunk] {
            if (socket->bytesToWrite() == 0) {
                socket->write(chunk);
            }
        });
        socket->write(chunk);
    }

    QTcpServer m_server;
    qint64 m_streamed = 0;
    int m_streamsClosed = 0;
    QMap<QString, Answer> m_byType;
    QMap<QString, Answer> m_byPath;
    QMap<QTcpSocket*, QByteArray> m_pending;
    QStringList m_requests;
    std::vector<std::pair<QPointer<QTcpSocket>, Answer>> m_held;
};

}  // namespace programtest
