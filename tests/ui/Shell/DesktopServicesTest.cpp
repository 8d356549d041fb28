// Reveal in the file manager over a real, private session bus (dbus-daemon
// started for the test) with a stand-in file manager on it.
#include "DesktopServices.h"

#include "AddressMessages.h"
#include "AddressOpener.h"
#include "EnvVar.h"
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
#include <QSignalSpy>

#include <sys/stat.h>

#include <cstdlib>
#include <memory>
#include <vector>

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
    static QList<ZxMessageBox*> Messages() { return uitest::AddressMessages(); }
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

// A desktop of the test's own for the desktop's real xdg-open and xdg-mime,
// whatever else the machine has: its XDG folders in the fixture, a desktop
// they know no program of (their generic way), a display (the generic way
// asks the table of default programs only with one), no session bus, and a
// web browser that records each address it is handed. A program for mail
// addresses is set only where a test sets one (SetMailProgram).
class FixtureDesktop
{
public:
    explicit FixtureDesktop(const std::string& root) : m_root(root)
    {
        testenv::MakeDirs(m_root + "/data/applications");
        testenv::MakeDirs(m_root + "/config");
        m_browser = WriteProgram("browser", "echo \"$1\" >> '" + BrowserLog() + "'\n");
        const std::vector<std::pair<const char*, std::string>> variables = {
            {"XDG_CURRENT_DESKTOP", "X-Generic"},
            {"XDG_DATA_DIRS", m_root + "/data"},
            {"XDG_DATA_HOME", m_root + "/data"},
            {"XDG_CONFIG_DIRS", m_root + "/config"},
            {"XDG_CONFIG_HOME", m_root + "/config"},
            {"DISPLAY", ":fixture"},
            {"BROWSER", m_browser},
            {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + m_root + "/no-bus"}};
        for (const auto& v : variables) {
            m_set.push_back(std::make_unique<testenv::EnvVar>(v.first, v.second));
        }
        m_unset.push_back(std::make_unique<testenv::EnvVar>("WAYLAND_DISPLAY", std::nullopt));
    }

    // A program for mail addresses: a desktop entry whose program runs
    // `script` (sh) with the address as $1, named in mimeapps.list.
    void SetMailProgram(const std::string& script)
    {
        const std::string program = WriteProgram("mail", script);
        testenv::WriteFile(m_root + "/data/applications/fixture-mail.desktop",
                           "[Desktop Entry]\nType=Application\nName=Fixture Mail\nExec=" + program +
                               " %u\nMimeType=x-scheme-handler/mailto;\n");
        testenv::WriteFile(m_root + "/config/mimeapps.list",
                           "[Default Applications]\nx-scheme-handler/mailto=fixture-mail.desktop\n");
    }

    // What the web browser was handed, one address a line.
    std::string BrowserLog() const { return m_root + "/browser.log"; }

private:
    std::string WriteProgram(const std::string& name, const std::string& script)
    {
        const std::string path = m_root + "/bin/" + name;
        testenv::WriteFile(path, "#!/bin/sh\n" + script);
        ::chmod(path.c_str(), 0755);
        return path;
    }

    std::string m_root;
    std::string m_browser;
    std::vector<std::unique_ptr<testenv::EnvVar>> m_set;
    std::vector<std::unique_ptr<testenv::EnvVar>> m_unset;
};

// Help > Feedback on a desktop that names no program for mail addresses:
// the program asks the desktop's table first and shows the address,
// selectable, with the reason; the address never reaches the web browser,
// which would open an empty page.
TEST_F(AddressHandler, FeedbackWithoutAMailProgramShowsTheAddressWithTheReason)
{
    CAddressOpener::SetRunsAsRoot([] { return false; });
    const FixtureDesktop desktop(m_env.root() + "/desktop");
    QSignalSpy handled(CAddressOpener::Instance(), &CAddressOpener::signalAddressHandled);
    CommonTools::FeedbackWindow();
    ASSERT_TRUE(testwait::WaitUntil([&handled] { return handled.count() > 0; }));
    ASSERT_EQ(Messages().size(), 1);
    ZxMessageBox* box = Messages().front();
    EXPECT_EQ(Text(box, "label_details"), QStringLiteral("mailto:support@korvane.com"));
    EXPECT_TRUE(Selectable(box, "label_details"));
    EXPECT_EQ(Text(box, "label"), QStringLiteral("The desktop could not open this address (no program is set up "
                                                 "for mail addresses). Open it yourself:"));
    EXPECT_FALSE(testenv::Exists(desktop.BrowserLog())) << testenv::ReadFile(desktop.BrowserLog());
}

// With a program set for mail addresses, the desktop's opener hands the
// address to it, and nothing is shown; where that program fails, the
// message shows the address with the opener's own last line as the reason.
TEST_F(AddressHandler, AnAddressTheDesktopCannotOpenIsShownWithTheReason)
{
    CAddressOpener::SetRunsAsRoot([] { return false; });
    struct Case {
        const char* what;
        std::string script;
        QString reason;  // empty: opened, nothing shown
    };
    const std::string received = m_env.root() + "/mail.log";
    const Case cases[] = {
        {"opens", "echo \"$1\" > '" + received + "'\n", QString()},
        {"fails", "echo 'fixture-mail: no mail account is set up' >&2\nexit 1\n",
         QStringLiteral("The desktop could not open this address (fixture-mail: no mail account is set up). Open it "
                        "yourself:")},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FixtureDesktop desktop(m_env.root() + "/desktop" + std::to_string(run++));
        desktop.SetMailProgram(c.script);
        QSignalSpy handled(CAddressOpener::Instance(), &CAddressOpener::signalAddressHandled);
        CommonTools::FeedbackWindow();
        ASSERT_TRUE(testwait::WaitUntil([&handled] { return handled.count() > 0; }));
        EXPECT_FALSE(testenv::Exists(desktop.BrowserLog())) << testenv::ReadFile(desktop.BrowserLog());
        if (c.reason.isEmpty()) {
            EXPECT_TRUE(Messages().isEmpty());
            EXPECT_EQ(testenv::ReadFile(received), "mailto:support@korvane.com\n");
            continue;
        }
        ASSERT_EQ(Messages().size(), 1);
        ZxMessageBox* box = Messages().front();
        EXPECT_EQ(Text(box, "label_details"), QStringLiteral("mailto:support@korvane.com"));
        EXPECT_TRUE(Selectable(box, "label_details"));
        EXPECT_EQ(Text(box, "label"), c.reason);
        box->close();
        EXPECT_TRUE(testwait::WaitUntil([] { return Messages().isEmpty(); }));
    }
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
