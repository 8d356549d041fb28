#pragma once

#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QUrl;

// One HTTP GET at a time per call: get() issues the request and returns at
// once; the body comes back by signal on the interface thread.
//
// Only HTTPS addresses are fetched (plain HTTP only to a loopback host, for
// tests); a redirect is followed only to an address allowed by the same
// rule and never from HTTPS to HTTP; every transfer times out.
class HttpGet : public QObject
{
    Q_OBJECT

public:
    explicit HttpGet(QObject* parent = nullptr);

    // 0 when the request was issued; -1 when the address is not allowed
    // (signalGetFailed follows from the event loop).
    int get(const QString& url);

    // HTTPS, or HTTP to 127.0.0.0/8, ::1 or "localhost".
    static bool IsAllowedUrl(const QUrl& url);

    // No byte for this long ends a transfer, in milliseconds.
    static constexpr int kTransferTimeoutMs = 15000;
    // For the requests issued from now on.
    void SetTransferTimeout(int ms) { m_nTransferTimeoutMs = ms; }
    static constexpr int kMaxRedirects = 5;

    // Requests whose answer (signalGetFinished or signalGetFailed) has not
    // been emitted yet. Counted down before the answer is emitted, so a
    // request its receiver makes in return keeps it above zero.
    int Pending() const { return m_nPending; }

signals:
    // The requested address (as given to get) and the body decoded as UTF-8
    // up to its first NUL.
    void signalGetFinished(QString url, QString body);
    // The requested address and why it failed (network error, HTTP status
    // other than 2xx, refused address or redirect, time-out).
    void signalGetFailed(QString url, QString error);

public slots:
    void slotGetFinished(QNetworkReply* reply);

private:
    QNetworkAccessManager* m_pNetworkManager;  // child
    int m_nTransferTimeoutMs = kTransferTimeoutMs;
    int m_nPending = 0;
};
