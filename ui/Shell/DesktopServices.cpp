/*
 * Shows a file selected in the desktop's file manager by calling ShowItems on the FileManager1
 * service over the session bus, after checking that the service is running or can be started by
 * the bus. It also installs that revealer and the address handlers at start-up. Both bus calls in
 * this file wait at most g_callTimeoutMs, which SetCallTimeout changes for later calls.
 */
#include "DesktopServices.h"

#include "AddressOpener.h"
#include "CommonTools.h"
#include "log/LogHandler.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDesktopServices>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

namespace {

const QString kService = QStringLiteral("org.freedesktop.FileManager1");
const QString kPath = QStringLiteral("/org/freedesktop/FileManager1");
// Read at every call, by the activatable-names query and by ShowItems alike, so a new value
// applies only to calls made after SetCallTimeout.
int g_callTimeoutMs = ShellDesktop::kDefaultCallTimeoutMs;

// Running now, or started by the bus on the first call.
bool ServiceOffered(const QDBusConnection& bus)
{
    QDBusConnectionInterface* busInterface = bus.interface();
    if (busInterface == nullptr) {
        return false;
    }
    if (busInterface->isServiceRegistered(kService).value()) {
        return true;
    }
    const QDBusMessage list = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListActivatableNames"));
    // A failed or timed-out query gives an invalid reply, which counts as not offered.
    const QDBusReply<QStringList> names = bus.call(list, QDBus::Block, g_callTimeoutMs);
    return names.isValid() && names.value().contains(kService);
}

}  // namespace

namespace ShellDesktop {

bool RevealInFileManager(const QString& path)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !ServiceOffered(bus)) {
        return false;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("ShowItems"));
    const QString uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded);
    // The second argument is the start-up id, left empty.
    call << QStringList{uri} << QString();
    // BlockWithGui: the interface keeps answering while the file manager
    // starts up.
    const QDBusMessage reply = bus.call(call, QDBus::BlockWithGui, g_callTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        const QByteArray why = reply.errorMessage().toUtf8();
        OSTREL_LOG_WARN("file manager did not show the item: %s", why.constData());
        return false;
    }
    return true;
}

void InstallDesktopServices()
{
    CommonTools::SetFileRevealer(&RevealInFileManager);
    // Opening any address of these four schemes calls the instance's "open" slot.
    for (const char* scheme : {"http", "https", "mailto", "file"}) {
        QDesktopServices::setUrlHandler(QLatin1String(scheme), CAddressOpener::Instance(), "open");
    }
}

void SetCallTimeout(int milliseconds)
{
    g_callTimeoutMs = milliseconds;
}

}  // namespace ShellDesktop
