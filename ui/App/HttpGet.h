#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// One HTTP GET per call: get() issues the request and returns at once; the
// body comes back by signal on the interface thread.
//
// Only HTTPS addresses of other machines are fetched; an address of this
// machine only when it is the one local origin (scheme, host and port) set
// with SetLocalOrigin, a local update service, which may be plain HTTP. A
// redirect is followed only to an address allowed by the
// same rule and never from HTTPS to HTTP. Every transfer ends at its
// deadline, counted from get() whatever arrives meanwhile (redirects
// included), and a body longer than the transfer's limit ends it at once:
// both fail.
class HttpGet : public QObject
{
    Q_OBJECT

public:
    // What kind of failure signalGetFailed reports (its `failure`).
    enum Failure : int {
        kNotReached = 0,  // a network error: no network, no such host, refused, TLS
        kStatus = 1,      // the server answered with an HTTP status other than 2xx
        kDeadline = 2,    // no whole answer before the transfer's deadline
        kTooLong = 3,     // a body longer than the transfer's limit
        kRefused = 4,     // an address or a redirect this object does not fetch
    };

    explicit HttpGet(QObject* parent = nullptr);

    // 0 when the request was issued; -1 when the address is not allowed
    // (signalGetFailed follows from the event loop). `maxBytes` is the
    // longest body taken (> 0).
    int get(const QString& url, qint64 maxBytes = kDefaultMaxBytes);

    // HTTPS to a host that is not this machine's; or, for a host of this
    // machine (loopback addresses, the "any" address, the addresses of its
    // interfaces, "localhost" and names below it, the machine's name; with
    // or without a trailing dot, in any case), exactly the scheme (HTTP or
    // HTTPS), host and port of `localOrigin`, itself on this machine, trailing
    // dots dropped. An empty origin allows nothing on this machine.
    static bool IsAllowedUrl(const QUrl& url, const QUrl& localOrigin = QUrl());
    // The one address of this machine that may be fetched (see IsAllowedUrl).
    void SetLocalOrigin(const QUrl& origin) { m_localOrigin = origin; }

    // Every transfer ends this long after it starts, in milliseconds.
    static constexpr int kDeadlineMs = 15000;
    static constexpr qint64 kDefaultMaxBytes = 4096;
    static constexpr int kMaxRedirects = 5;
    // For the requests issued from now on by this object.
    void SetDeadline(int ms) { m_nDeadlineMs = ms; }
    // The deadline of objects made from now on (tests shorten it); <= 0
    // restores kDeadlineMs.
    static void SetDefaultDeadline(int ms);

    // Requests whose answer (signalGetFinished or signalGetFailed) has not
    // been emitted yet. Counted down before the answer is emitted, so a
    // request its receiver makes in return keeps it above zero.
    int Pending() const { return m_nPending; }

signals:
    // The requested address (as given to get) and the body decoded as UTF-8
    // up to its first NUL.
    void signalGetFinished(QString url, QString body);
    // The requested address, why it failed (network error, HTTP status
    // other than 2xx with its phrase, refused address or redirect,
    // deadline, body too long; in English, for the log) and its kind
    // (Failure).
    void signalGetFailed(QString url, QString error, int failure);

public slots:
    void slotGetFinished(QNetworkReply* reply);

private:
    // What one transfer has received so far, and why it was ended early.
    struct Transfer {
        QString requested;
        QByteArray body;
        qint64 maxBytes = kDefaultMaxBytes;
        QString endedBy;  // set when this object aborted the transfer
        Failure endedAs = kNotReached;
    };
    void TakeBody(QNetworkReply* reply);
    void EndTransfer(QNetworkReply* reply, const QString& why, Failure failure);

    QNetworkAccessManager* m_pNetworkManager;  // child
    QHash<QNetworkReply*, Transfer> m_transfers;
    QUrl m_localOrigin;
    int m_nDeadlineMs;
    int m_nPending = 0;
};
