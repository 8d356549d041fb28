// A small HTTP/1.1 server on the loopback interface for the update tests:
// answers each path (and, for the service path, each "type" of the query)
// with a scripted status and body, and records every request it received.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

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

    // "type" of each service query received, or the path of other requests,
    // in order.
    QStringList Requests() const { return m_requests; }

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
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status) + " Scripted\r\n";
        reply += "Content-Type: text/plain; charset=utf-8\r\n";
        reply += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
        if (!answer.location.isEmpty()) {
            reply += "Location: " + answer.location.toUtf8() + "\r\n";
        }
        reply += "Connection: close\r\n\r\n" + answer.body;
        socket->write(reply);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QMap<QString, Answer> m_byType;
    QMap<QString, Answer> m_byPath;
    QMap<QTcpSocket*, QByteArray> m_pending;
    QStringList m_requests;
};

}  // namespace programtest
