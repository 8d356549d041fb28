#include "HttpGet.h"

#include "log/LogHandler.h"

#include <QDebug>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <algorithm>
#include <atomic>

namespace {

std::atomic<int> g_defaultDeadlineMs{HttpGet::kDeadlineMs};

// A host that names this machine: a loopback address, the "any" address
// (which connects here too) or the name "localhost".
bool IsLocalHost(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
        host.endsWith(QLatin1String(".localhost"), Qt::CaseInsensitive)) {
        return true;
    }
    const QHostAddress address(host);
    return !address.isNull() &&
           (address.isLoopback() || address == QHostAddress(QHostAddress::AnyIPv4) ||
            address == QHostAddress(QHostAddress::AnyIPv6));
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
               url.host().compare(localOrigin.host(), Qt::CaseInsensitive) == 0 &&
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
            emit signalGetFailed(url, QStringLiteral("address not allowed"));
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
    connect(deadline, &QTimer::timeout, this, [this, reply] { EndTransfer(reply, QStringLiteral("deadline passed")); });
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
            EndTransfer(reply, QStringLiteral("redirect refused"));
        }
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        // A declared length over the limit ends the transfer before its body.
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        const auto it = m_transfers.constFind(reply);
        if (it != m_transfers.constEnd() && length.isValid() && length.toLongLong() > it->maxBytes &&
            reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isNull()) {
            EndTransfer(reply, QStringLiteral("answer too long"));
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
        EndTransfer(reply, QStringLiteral("answer too long"));
    }
}

void HttpGet::EndTransfer(QNetworkReply* reply, const QString& why)
{
    const auto it = m_transfers.find(reply);
    if (it == m_transfers.end() || !it->endedBy.isEmpty()) {
        return;
    }
    it->endedBy = why;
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
        }
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QString error;
    if (!transfer.endedBy.isEmpty()) {
        error = transfer.endedBy;
    } else if (reply->error() != QNetworkReply::NoError) {
        error = reply->errorString();
    } else if (status < 200 || status > 299) {
        error = QStringLiteral("HTTP status %1").arg(status);
    }
    if (!error.isEmpty()) {
        OSTREL_LOG_WARN("GET %s failed: %s", qUtf8Printable(transfer.requested), qUtf8Printable(error));
        emit signalGetFailed(transfer.requested, error);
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
