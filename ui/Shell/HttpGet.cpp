/*
 * Fetches text by HTTP GET, refusing addresses and redirects that break the scheme rule, and
 * reports each outcome by signal. get() checks the address, tags the reply with the address as
 * given and watches its redirects. The manager's finished signal lands in slotGetFinished, which
 * emits either the decoded body or the error. m_nPending rises in get() and falls just before each
 * answer is emitted, including the deferred refusal.
 */
#include "HttpGet.h"

#include "log/LogHandler.h"

#include <QDebug>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {

// The requested address travels with its reply (redirects change url()).
const char* const kRequestedProperty = "ostrelRequestedUrl";

}  // namespace

HttpGet::HttpGet(QObject* parent)
    : QObject(parent)
    , m_pNetworkManager(new QNetworkAccessManager(this))
{
    connect(m_pNetworkManager, &QNetworkAccessManager::finished, this, &HttpGet::slotGetFinished);
}

bool HttpGet::IsAllowedUrl(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty()) {
        return false;
    }
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) {
        return true;
    }
    if (scheme != QLatin1String("http")) {
        return false;
    }
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

int HttpGet::get(const QString& url)
{
    const QUrl target(url, QUrl::TolerantMode);
    // Counted before the check, so the refusal's deferred answer, which counts down, keeps the
    // count balanced.
    ++m_nPending;
    if (!IsAllowedUrl(target)) {
        OSTREL_LOG_WARN("not fetched (only https): %s", qUtf8Printable(url));
        // Reported from the event loop, as every other answer is.
        QTimer::singleShot(0, this, [this, url] {
            --m_nPending;
            emit signalGetFailed(url, QStringLiteral("address not allowed"));
        });
        return -1;
    }
    QNetworkRequest request(target);
    // With this policy, each redirect waits until the redirected handler below either allows it or
    // aborts the reply.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    request.setTransferTimeout(m_nTransferTimeoutMs);
    QNetworkReply* reply = m_pNetworkManager->get(request);
    reply->setProperty(kRequestedProperty, url);
    connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& to) {
        const QUrl from = reply->url();
        const QUrl next = from.resolved(to);
        const bool downgrade = from.scheme().toLower() == QLatin1String("https") &&
                               next.scheme().toLower() != QLatin1String("https");
        if (!downgrade && IsAllowedUrl(next)) {
            emit reply->redirectAllowed();
        } else {
            OSTREL_LOG_WARN("redirect refused: %s", qUtf8Printable(next.toString()));
            reply->abort();
        }
    });
    return 0;
}

void HttpGet::slotGetFinished(QNetworkReply* reply)
{
    // deleteLater keeps the reply usable for the rest of this slot.
    reply->deleteLater();
    --m_nPending;
    const QString requested = reply->property(kRequestedProperty).toString();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A reply without a status attribute reads as status 0, so it counts as failed even when there
    // is no network error.
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
        const QString error = reply->error() != QNetworkReply::NoError ? reply->errorString()
                                                                       : QStringLiteral("HTTP status %1").arg(status);
        OSTREL_LOG_WARN("GET %s failed: %s", qUtf8Printable(requested), qUtf8Printable(error));
        emit signalGetFailed(requested, error);
        return;
    }
    QByteArray data = reply->readAll();
    const int nul = data.indexOf('\0');
    if (nul >= 0) {
        data.truncate(nul);
    }
    const QString body = QString::fromUtf8(data);
    qDebug() << "HttpGet" << requested << body;
    emit signalGetFinished(requested, body);
}
