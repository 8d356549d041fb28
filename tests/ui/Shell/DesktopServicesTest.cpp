// Reveal in the file manager over a real, private session bus (dbus-daemon
// started for the test) with a stand-in file manager on it.
#include "DesktopServices.h"

#include "ShellFixture.h"
#include "TestWait.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

// The stand-in: records the items it was asked to show.
class FakeFileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QStringList shown;
    QString startupId;

public slots:
    void ShowItems(const QStringList& uris, const QString& id)
    {
        shown << uris;
        startupId = id;
    }
};

// A session bus of our own for this test process; DBUS_SESSION_BUS_ADDRESS
// points at it before Qt first looks at the session bus.
class PrivateBus
{
public:
    PrivateBus()
    {
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        if (!m_daemon.waitForStarted(testwait::kHangMs) || !m_daemon.waitForReadyRead(testwait::kHangMs)) {
            return;
        }
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
    }
    ~PrivateBus()
    {
        m_daemon.kill();
        m_daemon.waitForFinished(testwait::kHangMs);
    }
    bool ok() const { return !m_address.isEmpty(); }
    const QString& address() const { return m_address; }

private:
    QProcess m_daemon;
    QString m_address;
};

TEST(DesktopServices, RevealAsksTheFileManagerToShowTheItem)
{
    PrivateBus bus;
    if (!bus.ok()) {
        GTEST_SKIP() << "no dbus-daemon";
    }
    shelltest::UrlCatcher urls;
    ShellDesktop::InstallDesktopServices();
    // The file manager's answer comes however busy the machine is.
    ShellDesktop::SetCallTimeout(testwait::kHangMs);

    // No file manager on the bus yet: the parent folder opens instead.
    CommonTools::OpenFileDirectory(QStringLiteral("/data/My Files/a b.txt"));
    EXPECT_EQ(urls.Opened(), QStringList{QStringLiteral("file:///data/My Files")});

    // The file manager on a connection of its own, as a separate program has.
    QDBusConnection other = QDBusConnection::connectToBus(bus.address(), QStringLiteral("fake-file-manager"));
    ASSERT_TRUE(other.isConnected());
    FakeFileManager manager;
    ASSERT_TRUE(other.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &manager,
                                     QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(other.registerService(QStringLiteral("org.freedesktop.FileManager1")));

    CommonTools::OpenFileDirectory(QStringLiteral("/data/My Files/a b.txt"));
    EXPECT_EQ(manager.shown, QStringList{QStringLiteral("file:///data/My%20Files/a%20b.txt")});
    EXPECT_EQ(manager.startupId, QString());
    EXPECT_EQ(urls.Opened().size(), 1) << "nothing else opened";

    CommonTools::SetFileRevealer(nullptr);
    ShellDesktop::SetCallTimeout(ShellDesktop::kDefaultCallTimeoutMs);
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-file-manager"));
}

}  // namespace

#include "DesktopServicesTest.moc"
