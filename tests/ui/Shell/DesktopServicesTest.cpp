// Reveal in the file manager over a real, private session bus (dbus-daemon
// started for the test) with a stand-in file manager on it.
#include "DesktopServices.h"

#include "AddressOpener.h"
#include "QtTestWait.h"
#include "ShellFixture.h"
#include "TestWait.h"
#include "ZxMessageBox.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QProcess>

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
    ShellDesktop::InstallDesktopServices();
    shelltest::UrlCatcher urls;  // in the program's handler's place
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

// The program's handler of every address it opens, installed as the
// program's start-up installs it; given back to Qt afterwards.
class AddressHandler : public ::testing::Test
{
protected:
    void SetUp() override { ShellDesktop::InstallDesktopServices(); }
    void TearDown() override
    {
        for (QWidget* box : Messages()) {
            box->close();
        }
        for (const char* scheme : {"http", "https", "mailto", "file"}) {
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
        }
        CommonTools::SetFileRevealer(nullptr);
        CAddressOpener::SetRunsAsRoot(nullptr);
    }
    // The messages that show an address, on the screen now.
    static QList<ZxMessageBox*> Messages()
    {
        QList<ZxMessageBox*> shown;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<ZxMessageBox*>(window);
            if (box != nullptr && box->isVisible() && box->objectName() == QLatin1String(CAddressOpener::kMessageName)) {
                shown << box;
            }
        }
        return shown;
    }
    static QString Text(QWidget* box, const char* label)
    {
        auto* found = box->findChild<QLabel*>(QLatin1String(label));
        return found != nullptr ? found->text() : QString();
    }
    static bool Selectable(QWidget* box, const char* label)
    {
        auto* found = box->findChild<QLabel*>(QLatin1String(label));
        return found != nullptr && (found->textInteractionFlags() & Qt::TextSelectableByMouse) != 0;
    }

    testenv::FixtureEnv m_env;
};

// Help > Feedback on a desktop without a mail program: the desktop's own
// opener (the real xdg-open, on a GNOME desktop whose folders know no
// program for mail addresses) fails, and a message shows the address,
// selectable, with the opener's reason.
TEST_F(AddressHandler, AnAddressTheDesktopCannotOpenIsShownWithTheReason)
{
    CAddressOpener::SetRunsAsRoot([] { return false; });
    const std::string desktop = m_env.root() + "/desktop";
    testenv::MakeDirs(desktop + "/data");
    testenv::MakeDirs(desktop + "/config");
    struct Variables {
        std::vector<std::pair<std::string, std::string>> set;
        ~Variables()
        {
            for (const auto& v : set) {
                ::unsetenv(v.first.c_str());
            }
        }
    } variables{{{"XDG_CURRENT_DESKTOP", "GNOME"},
                 {"XDG_DATA_DIRS", desktop + "/data"},
                 {"XDG_DATA_HOME", desktop + "/data"},
                 {"XDG_CONFIG_DIRS", desktop + "/config"},
                 {"XDG_CONFIG_HOME", desktop + "/config"},
                 {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + desktop + "/no-bus"}}};
    for (const auto& v : variables.set) {
        ::setenv(v.first.c_str(), v.second.c_str(), 1);
    }
    CommonTools::FeedbackWindow();
    ASSERT_TRUE(testwait::WaitUntil([] { return !Messages().isEmpty(); }));
    ASSERT_EQ(Messages().size(), 1);
    ZxMessageBox* box = Messages().front();
    EXPECT_EQ(Text(box, "label_details"), QStringLiteral("mailto:support@korvane.com"));
    EXPECT_TRUE(Selectable(box, "label_details"));
    const QString reason = Text(box, "label");
    EXPECT_TRUE(reason.contains(QStringLiteral("The desktop could not open this address"))) << reason.toStdString();
    EXPECT_TRUE(reason.contains(QStringLiteral("Operation not supported"))) << reason.toStdString();
}

// Run as root, the program starts no browser or desktop opener for any
// address (the welcome page, a link, Feedback, a folder to reveal): the
// message shows it instead, at once.
TEST_F(AddressHandler, RootOpensNothingAndShowsTheAddress)
{
    CAddressOpener::SetRunsAsRoot([] { return true; });
    // An opener an earlier test of this process started may still wait for
    // its deferred delete: only one started here counts.
    const QList<QProcess*> earlier = CAddressOpener::Instance()->findChildren<QProcess*>();
    const auto startedHere = [&earlier] {
        int started = 0;
        for (QProcess* opener : CAddressOpener::Instance()->findChildren<QProcess*>()) {
            started += earlier.contains(opener) ? 0 : 1;
        }
        return started;
    };
    for (const QString& address : {QStringLiteral("https://www.korvane.com/ostrel/welcome/"),
                                   QStringLiteral("mailto:support@korvane.com"), QStringLiteral("file:///data/My Files")}) {
        SCOPED_TRACE(address.toStdString());
        EXPECT_TRUE(QDesktopServices::openUrl(QUrl(address)));
        ASSERT_EQ(Messages().size(), 1);
        ZxMessageBox* box = Messages().front();
        EXPECT_EQ(Text(box, "label_details"), address);
        EXPECT_TRUE(Selectable(box, "label_details"));
        EXPECT_TRUE(Text(box, "label").contains(QStringLiteral("runs as root")));
        EXPECT_EQ(startedHere(), 0) << "an opener was started";
        box->close();
        EXPECT_TRUE(testwait::WaitUntil([] { return Messages().isEmpty(); }));
    }
}

}  // namespace

#include "DesktopServicesTest.moc"
