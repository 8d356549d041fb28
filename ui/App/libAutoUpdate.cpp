/*
 * Asks the update service for information through one HttpGet child. getInfo with a type checks
 * it, builds the query from the service address and fetches it with the 4 KiB limit. getInfo with
 * an address fetches that text with the 1 MiB limit. Both first set the service's own address as
 * the local origin HttpGet may reach. Replies and failures come back with their address, and
 * TypeOfAddress maps it to the type asked for before the signals go out.
 */
#include "libAutoUpdate.h"

#include "CommonTools.h"
#include "HttpGet.h"
#include "ProductInfo.h"
#include "OstrelVersion.h"
#include "log/LogHandler.h"

#include <platform/RootEnvironment.h>

#include <QRegularExpression>
#include <QUrl>

libAutoUpdate::libAutoUpdate(QObject* parent)
    : QObject(parent)
    , m_pHttpGet(new HttpGet(this))
{
    connect(m_pHttpGet, &HttpGet::signalGetFinished, this, &libAutoUpdate::slotGetInfo);
    connect(m_pHttpGet, &HttpGet::signalGetFailed, this, &libAutoUpdate::slotGetFailed);
}

QString libAutoUpdate::ServiceAddress()
{
    // As root only a service of this machine that root alone answers for
    // (platform/RootEnvironment.h): what it says is shown as the
    // program's update, with its download address.
    if (const std::optional<std::string> configured = platform::EnvironmentValue(kEnvUpdateUrl)) {
        return QString::fromStdString(*configured);
    }
    return QString::fromLatin1(ProductInfo::kMakerWebSite) + QStringLiteral("/verinfo/");
}

QString libAutoUpdate::QueryAddress(const QString& productId, int type)
{
    return ServiceAddress() + QStringLiteral("?pid=") + productId + QStringLiteral("&type=") +
           QLatin1String(UPDATE_INFO_TYPES[type]);
}

int libAutoUpdate::TypeOfAddress(const QString& url)
{
    const int at = url.indexOf(QLatin1String("type="));
    if (at < 0) {
        return UPDATE_INFO_UNMATCHED;
    }
    // The 5 skips "type=", and the rest must equal a table entry exactly: "...&type=plink" gives
    // 4, while "...&type=ver&x=1" gives -1.
    const QString text = url.mid(at + 5);
    for (int type = 0; type < UPDATE_INFO_TYPE_COUNT; ++type) {
        if (text == QLatin1String(UPDATE_INFO_TYPES[type])) {
            return type;
        }
    }
    return UPDATE_INFO_UNMATCHED;
}

bool libAutoUpdate::IsVersionText(const QString& reply)
{
    // Built once; one to nine digits per part, so "3.1.10" passes but "3..1", "v3" or an empty
    // reply do not.
    static const QRegularExpression dotted(QStringLiteral("^[0-9]{1,9}(\\.[0-9]{1,9})*$"));
    return dotted.match(reply.trimmed()).hasMatch();
}

bool libAutoUpdate::IsNewerVersion(const QString& reply)
{
    return IsNewerVersion(reply, QString::fromLatin1(OSTREL_VERSION));
}

bool libAutoUpdate::IsNewerVersion(const QString& reply, const QString& current)
{
    return IsVersionText(reply) && CommonTools::CompareVersion(reply.trimmed(), current) > 0;
}

int libAutoUpdate::getInfo(const QString& productId, const int& type)
{
    // QueryAddress indexes the table without a check, so the range is checked here first.
    if (type < 0 || type >= UPDATE_INFO_TYPE_COUNT) {
        OSTREL_LOG_WARN("no update information of type %d", type);
        return -1;
    }
    // The origin is set on each request, so a changed environment value takes effect on the next
    // one.
    m_pHttpGet->SetLocalOrigin(QUrl(ServiceAddress()));
    m_pHttpGet->get(QueryAddress(productId, type), kAnswerMaxBytes);
    return 0;
}

int libAutoUpdate::getInfo(const QString& url)
{
    m_pHttpGet->SetLocalOrigin(QUrl(ServiceAddress()));
    m_pHttpGet->get(url, kTextMaxBytes);
    return 0;
}

void libAutoUpdate::slotGetInfo(QString url, QString body)
{
    const int type = TypeOfAddress(url);
    if (type != UPDATE_INFO_UNMATCHED) {
        emit signalGetInfo(type, body);
        return;
    }
    // A reply with an empty address gets only the -1 signal; any other unmatched reply gets 100
    // and then -1.
    if (!url.isEmpty()) {
        emit signalGetInfo(UPDATE_INFO_PLAIN_URL, body);
    }
    emit signalGetInfo(UPDATE_INFO_UNMATCHED, body);
}

void libAutoUpdate::slotGetFailed(QString url, QString error, int failure)
{
    const int type = TypeOfAddress(url);
    // A failed plain address is reported once, as 100, with no -1 after it.
    emit signalGetInfoFailed(type == UPDATE_INFO_UNMATCHED ? UPDATE_INFO_PLAIN_URL : type, error, failure);
}
