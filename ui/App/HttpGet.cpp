#include "HttpGet.h"

#include "log/LogHandler.h"

#include <QDebug>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <algorithm>
#include <atomic>

namespace {

std::atomic<int> g_defaultDeadlineMs{HttpGet::kDeadlineMs};

// The host as compared: trailing dots dropped ("localhost." is "localhost"
// to every resolver), lower case.
QString ComparableHost(const QString& host)
{
    QString bare = host.toLower();
    while (bare.endsWith(QLatin1Char('.'))) {
        bare.chop(1);
    }
    return bare;
}

// An address of this machine: loopback (127.0.0.0/8, ::1, also written as
// an IPv4-mapped IPv6 address), the "any" address (which connects here
// too), or an address of one of the machine's interfaces (scope ignored).
bool IsThisMachinesAddress(QHostAddress address)
{
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    if (isV4) {
        address = QHostAddress(v4);
    }
    address.setScopeId(QString());
    if (address.isLoopback() || address == QHostAddress(QHostAddress::AnyIPv4) ||
        address == QHostAddress(QHostAddress::AnyIPv6)) {
        return true;
    }
    for (QHostAddress own : QNetworkInterface::allAddresses()) {
        own.setScopeId(QString());
        if (own.isEqual(address, QHostAddress::TolerantConversion)) {
            return true;
        }
    }
    return false;
}

// A host that names this machine: one of its addresses, "localhost" or a
// name below it, or the machine's own name; with or without trailing dots,
// in any case.
bool IsLocalHost(const QString& host)
{
    const QString bare = ComparableHost(host);
    if (bare.isEmpty()) {
        return false;
    }
    if (bare == QLatin1String("localhost") || bare.endsWith(QLatin1String(".localhost"))) {
        return true;
    }
    const QString machine = ComparableHost(QHostInfo::localHostName());
    if (!machine.isEmpty() && bare == machine) {
        return true;
    }
    const QHostAddress address(bare);
    return !address.isNull() && IsThisMachinesAddress(address);
}

bool IsScheme(const QUrl& url, const char* scheme)
{
    return url.scheme().compare(QLatin1String(scheme), Qt::CaseInsensitive) == 0;
}

int DefaultPort(const QUrl& url)
{
    return IsScheme(url, "https") ? 443 : 80;
}

}  // namespace

HttpGet::HttpGet(QObject* parent)
    : QObject(parent)
    , m_pNetworkManager(new QNetworkAccessManager(this))
    , m_nDeadlineMs(g_defaultDeadlineMs.load())
{
    connect(m_pNetworkManager, &QNetworkAccessManager::finished, this, &HttpGet::slotGetFinished);
}

void HttpGet::SetDefaultDeadline(int ms)
{
    g_defaultDeadlineMs.store(ms > 0 ? ms : kDeadlineMs);
}

bool HttpGet::IsAllowedUrl(const QUrl& url, const QUrl& localOrigin)
{
    if (!url.isValid() || url.host().isEmpty() || !(IsScheme(url, "https") || IsScheme(url, "http"))) {
        return false;
    }
    // This machine only as the local service itself: an answer must not send
    // the program to any other address or port here, whatever the scheme.
    if (IsLocalHost(url.host())) {
        return localOrigin.isValid() && IsLocalHost(localOrigin.host()) &&
               url.scheme().compare(localOrigin.scheme(), Qt::CaseInsensitive) == 0 &&
               ComparableHost(url.host()) == ComparableHost(localOrigin.host()) &&
               url.port(DefaultPort(url)) == localOrigin.port(DefaultPort(localOrigin));
    }
    return IsScheme(url, "https");
}

int HttpGet::get(const QString& url, qint64 maxBytes)
{
    const QUrl target(url, QUrl::TolerantMode);
    ++m_nPending;
    if (!IsAllowedUrl(target, m_localOrigin)) {
        OSTREL_LOG_WARN("not fetched (only https, or the local service): %s", qUtf8Printable(url));
        // Reported from the event loop, as every other answer is.
        QTimer::singleShot(0, this, [this, url] {
            --m_nPending;
            emit signalGetFailed(url, QStringLiteral("address not allowed"), kRefused);
        });
        return -1;
    }
    QNetworkRequest request(target);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    QNetworkReply* reply = m_pNetworkManager->get(request);
    Transfer& transfer = m_transfers[reply];
    transfer.requested = url;
    transfer.maxBytes = maxBytes > 0 ? maxBytes : kDefaultMaxBytes;
    // The network stack buffers no more than that for us either.
    reply->setReadBufferSize(transfer.maxBytes + 1);

    // The whole transfer has this long, however the bytes come (a trickle
    // keeps no inactivity timer from firing).
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this, [this, reply] { EndTransfer(reply, QStringLiteral("deadline passed"), kDeadline); });
    deadline->start(m_nDeadlineMs);

    const QUrl origin = m_localOrigin;
    connect(reply, &QNetworkReply::redirected, this, [this, reply, origin](const QUrl& to) {
        const QUrl from = reply->url();
        const QUrl next = from.resolved(to);
        const bool downgrade = from.scheme().toLower() == QLatin1String("https") &&
                               next.scheme().toLower() != QLatin1String("https");
        if (!downgrade && IsAllowedUrl(next, origin)) {
            m_transfers[reply].body.clear();  // the body is the last answer's
            emit reply->redirectAllowed();
        } else {
            OSTREL_LOG_WARN("redirect refused: %s", qUtf8Printable(next.toString()));
            EndTransfer(reply, QStringLiteral("redirect refused"), kRefused);
        }
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        // A declared length over the limit ends the transfer before its body.
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        const auto it = m_transfers.constFind(reply);
        if (it != m_transfers.constEnd() && length.isValid() && length.toLongLong() > it->maxBytes &&
            reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isNull()) {
            EndTransfer(reply, QStringLiteral("answer too long"), kTooLong);
        }
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { TakeBody(reply); });
    return 0;
}

void HttpGet::TakeBody(QNetworkReply* reply)
{
    const auto it = m_transfers.find(reply);
    if (it == m_transfers.end() || !it->endedBy.isEmpty()) {
        return;
    }
    // Never more than the limit and one more byte is kept, however much comes.
    const qint64 room = it->maxBytes + 1 - it->body.size();
    it->body += reply->read(std::max<qint64>(room, 0));
    if (it->body.size() > it->maxBytes) {
        EndTransfer(reply, QStringLiteral("answer too long"), kTooLong);
    }
}

void HttpGet::EndTransfer(QNetworkReply* reply, const QString& why, Failure failure)
{
    const auto it = m_transfers.find(reply);
    if (it == m_transfers.end() || !it->endedBy.isEmpty()) {
        return;
    }
    it->endedBy = why;
    it->endedAs = failure;
    it->body.clear();
    reply->abort();  // finished follows (at once or from the event loop)
}

void HttpGet::slotGetFinished(QNetworkReply* reply)
{
    reply->deleteLater();
    const auto it = m_transfers.find(reply);
    if (it == m_transfers.end()) {
        return;
    }
    Transfer transfer = *it;
    m_transfers.erase(it);
    --m_nPending;
    if (transfer.endedBy.isEmpty()) {
        // What is left after the last readyRead, under the same limit.
        transfer.body += reply->read(std::max<qint64>(transfer.maxBytes + 1 - transfer.body.size(), 0));
        if (transfer.body.size() > transfer.maxBytes) {
            transfer.endedBy = QStringLiteral("answer too long");
            transfer.endedAs = kTooLong;
        }
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QString error;
    Failure failure = kNotReached;
    if (!transfer.endedBy.isEmpty()) {
        error = transfer.endedBy;
        failure = transfer.endedAs;
    } else if (status != 0 && (status < 200 || status > 299)) {
        // The server's own answer (Qt reports a 4xx or 5xx as an error too).
        const QString phrase = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().trimmed();
        error = QStringLiteral("HTTP status %1").arg(status) + (phrase.isEmpty() ? QString() : QLatin1Char(' ') + phrase);
        failure = kStatus;
    } else if (reply->error() != QNetworkReply::NoError) {
        error = reply->errorString();
    }
    if (!error.isEmpty()) {
        OSTREL_LOG_WARN("GET %s failed: %s", qUtf8Printable(transfer.requested), qUtf8Printable(error));
        emit signalGetFailed(transfer.requested, error, failure);
        return;
    }
    const int nul = transfer.body.indexOf('\0');
    if (nul >= 0) {
        transfer.body.truncate(nul);
    }
    const QString body = QString::fromUtf8(transfer.body);
    qDebug() << "HttpGet" << transfer.requested << body.left(200);
    emit signalGetFinished(transfer.requested, body);
}
