// The update check against a local HTTP server: the version rule, the
// client's dispatch by type, the transfer rules, and the dialog's states.
#include "LocalHttpServer.h"
#include "PlainUser.h"
#include "ProgramFixture.h"

#include "AutoUpdate.h"
#include "HttpGet.h"
#include "OstrelVersion.h"
#include "libAutoUpdate.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QSignalSpy>
#include <QTcpServer>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

using programtest::LocalHttpServer;
using programtest::WaitFor;

const QString kNoUpdate = QStringLiteral("No update is available.");
const QString kChecking = QStringLiteral("Checking for updates...");
const QString kUnable = QStringLiteral("Unable to check for updates.");

// What the dialog says when the check failed: that, and why on the next line.
QString Unable(const char* reason)
{
    return kUnable + QLatin1Char('\n') + QLatin1String(reason);
}
// The reasons of the local server's failures (its status lines end in
// "Scripted").
const char* const kNoVersion = "The update service's answer held no version number.";
const char* const kTooLong = "The update service's answer was too long.";
const char* const kNotInTime = "The update service did not answer in time.";
const char* const kNotOpened = "The update service pointed to an address the program does not open.";

// A version the program's own is older than, and one it is newer than.
const QByteArray kNewer = "99.0.1";
const QByteArray kOlder = "0.0.1";

TEST(UpdateCheck, TheReplyMustBeANewerDottedNumber)
{
    const QString current = QStringLiteral("3.1.2.1");
    const struct {
        const char* reply;
        bool newer;
    } cases[] = {
        {"3.1.2.1", false},   {"3.1.2.0", false}, {"3.1.2.2", true},  {"3.2", true},
        // Numeric, not text order.
        {"3.1.10", true},     {"3.1.10.0", true}, {"10.0", true},     {"3.1.1.99", false},
        // Trimmed: a line end is no newer version, blanks do not hide one.
        {"3.1.2.1\n", false}, {"3.1.2.1\r\n", false}, {" 3.1.3 \n", true},
        // Not a version at all.
        {"", false},          {"\n", false},      {"<html><body>3.9</body></html>", false},
        {"3.1.3-beta", false}, {"v3.2", false},   {"3..2", false},    {"9.9.", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(libAutoUpdate::IsNewerVersion(QLatin1String(c.reply), current), c.newer) << '"' << c.reply << '"';
    }
    // The one-argument form compares with the program's own version.
    EXPECT_FALSE(libAutoUpdate::IsNewerVersion(QStringLiteral(OSTREL_VERSION)));
    EXPECT_TRUE(libAutoUpdate::IsNewerVersion(QString::fromLatin1(kNewer)));
    EXPECT_FALSE(libAutoUpdate::IsNewerVersion(QString::fromLatin1(kOlder)));
}

TEST(UpdateCheck, RepliesComeBackWithTheTypeTheirAddressNames)
{
    const struct {
        const char* url;
        int type;
    } cases[] = {
        {"https://u.test/verinfo/?pid=z124&type=ver", 0}, {"https://u.test/verinfo/?pid=z124&type=plink", 4},
        {"https://u.test/verinfo/?pid=z124&type=exinfo", 3},
        // Only the text after the first "type=", whole.
        {"https://u.test/verinfo/?pid=z124&type=verx", -1}, {"https://u.test/notes?type=link&x=1", -1},
        {"https://u.test/notes.txt", -1},                    {"", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(libAutoUpdate::TypeOfAddress(QLatin1String(c.url)), c.type) << c.url;
    }
    // (A service of this machine on a port only root may take: the
    // setting counts for root too.)
    qputenv(kEnvUpdateUrl, "http://127.0.0.1:1/verinfo/");
    EXPECT_EQ(libAutoUpdate::QueryAddress(QStringLiteral("z124"), UPDATE_INFO_VER),
              QStringLiteral("http://127.0.0.1:1/verinfo/?pid=z124&type=ver"));
    qunsetenv(kEnvUpdateUrl);
    EXPECT_TRUE(libAutoUpdate::ServiceAddress().startsWith(QStringLiteral("https://")));
    EXPECT_TRUE(libAutoUpdate::ServiceAddress().endsWith(QStringLiteral("/verinfo/")));
}

// Run as root, the update check asks only the product's service or one of
// this machine that root alone answers for: what the service says is shown
// as the program's update, with its download address. A service a user
// runs here (or may start on a port nobody holds), and another host the
// environment names, count for nothing: the product's own address is
// asked.
TEST(UpdateCheck, AsRootOnlyAServiceRootAloneAnswersForIsAsked)
{
    if (geteuid() != 0 || !testenv::OtherUser::Available()) {
        GTEST_SKIP() << "needs root and useradd for a throw-away user";
    }
    LocalHttpServer roots;
    std::unique_ptr<LocalHttpServer> users;
    {
        const testenv::AsPlainUser user;  // the socket is the user's
        ASSERT_TRUE(user.Active());
        users = std::make_unique<LocalHttpServer>();
    }
    ASSERT_TRUE(roots.IsListening());
    ASSERT_TRUE(users->IsListening());
    quint16 free = 0;
    {
        QTcpServer closed;  // a port any user may take, free a moment ago
        ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
        free = closed.serverPort();
    }
    qunsetenv(kEnvUpdateUrl);
    const QString product = libAutoUpdate::ServiceAddress();
    const struct {
        const char* what;
        QString configured;
        bool asked;
    } cases[] = {
        {"root's own service here", roots.ServiceUrl(), true},
        {"a service here on a port only root may take", QStringLiteral("http://127.0.0.1:1/verinfo/"), true},
        {"a user's service here", users->ServiceUrl(), false},
        {"a port here nobody holds", QStringLiteral("http://127.0.0.1:%1/verinfo/").arg(free), false},
        {"another host", QStringLiteral("https://updates.example/verinfo/"), false},
    };
    for (const auto& c : cases) {
        qputenv(kEnvUpdateUrl, c.configured.toUtf8());
        EXPECT_EQ(libAutoUpdate::ServiceAddress(), c.asked ? c.configured : product) << c.what;
    }
    qunsetenv(kEnvUpdateUrl);
}

TEST(UpdateCheck, ClientSignalsQueriesAndPlainAddresses)
{
    LocalHttpServer server;
    ASSERT_TRUE(server.IsListening());
    qputenv(kEnvUpdateUrl, server.ServiceUrl().toUtf8());
    server.AnswerType(QStringLiteral("ver"), kNewer);
    server.AnswerPath(QStringLiteral("/notes"), QByteArray("line one\nline two\0after the NUL", 30));
    server.AnswerPath(QStringLiteral("/broken"), LocalHttpServer::Answer{500, "oops", {}, false});

    libAutoUpdate client;
    QSignalSpy replies(&client, &libAutoUpdate::signalGetInfo);
    QSignalSpy failures(&client, &libAutoUpdate::signalGetInfoFailed);
    EXPECT_EQ(client.getInfo(QStringLiteral("z124"), UPDATE_INFO_VER), 0);
    ASSERT_TRUE(WaitFor([&] { return replies.count() == 1; }));
    EXPECT_EQ(replies[0][0].toInt(), UPDATE_INFO_VER);
    EXPECT_EQ(replies[0][1].toString(), QString::fromLatin1(kNewer));

    // A plain address answers twice: 100, then -1; the body ends at a NUL.
    client.getInfo(server.Url(QStringLiteral("/notes")));
    ASSERT_TRUE(WaitFor([&] { return replies.count() == 3; }));
    EXPECT_EQ(replies[1][0].toInt(), UPDATE_INFO_PLAIN_URL);
    EXPECT_EQ(replies[2][0].toInt(), UPDATE_INFO_UNMATCHED);
    EXPECT_EQ(replies[1][1].toString(), QStringLiteral("line one\nline two"));

    client.getInfo(server.Url(QStringLiteral("/broken")));
    EXPECT_EQ(client.getInfo(QStringLiteral("z124"), 7), -1);
    ASSERT_TRUE(WaitFor([&] { return failures.count() == 1; }));
    EXPECT_EQ(failures[0][0].toInt(), UPDATE_INFO_PLAIN_URL);
    EXPECT_EQ(replies.count(), 3);
    EXPECT_EQ(server.Requests(), (QStringList{"ver", "/notes", "/broken"}));
    qunsetenv(kEnvUpdateUrl);
}

TEST(UpdateCheck, OnlyHttpsLeavesTheMachineAndOnlyTheLocalServiceIsReachedOnIt)
{
    const QUrl local(QStringLiteral("http://127.0.0.1:8080/verinfo/"));
    const QUrl named(QStringLiteral("http://localhost/verinfo/"));
    const QUrl remote(QStringLiteral("http://updates.test/verinfo/"));
    const struct {
        const char* url;
        QUrl origin;
        bool allowed;
    } cases[] = {
        {"https://updates.test/verinfo/", QUrl(), true},
        {"https://updates.test/verinfo/", local, true},
        // No other port of this machine, not even over TLS.
        {"https://127.0.0.1:631/", QUrl(), false},
        {"https://127.0.0.1:631/", local, false},
        {"https://127.0.0.1:8080/", local, false},
        {"https://0.0.0.0:631/", QUrl(), false},
        {"http://0.0.0.0:8080/x", local, false},
        {"http://foo.localhost:8080/x", local, false},
        {"http://127.0.0.1:8080/x", QUrl(), false},
        {"http://127.0.0.1:8080/x", local, true},
        {"http://127.0.0.1:8080/other?type=ver", local, true},
        // Any other loopback address, port or name of this machine is not the service.
        {"http://127.0.0.1:8081/x", local, false},
        {"http://127.0.0.1/x", local, false},
        {"http://127.9.0.1:8080/x", local, false},
        {"http://[::1]:8080/x", local, false},
        {"http://localhost:8080/x", local, false},
        {"http://localhost/x", named, true},
        {"http://localhost:80/x", named, true},
        {"http://LOCALHOST/x", named, true},
        {"http://localhost:631/x", named, false},
        // A service that is not on this machine gets no plain HTTP at all.
        {"http://updates.test/x", remote, false},
        {"http://10.0.0.1/x", local, false},
        {"ftp://127.0.0.1:8080/x", local, false},
        {"file:///etc/passwd", local, false},
        {"https:///nohost", local, false},
        {"", local, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HttpGet::IsAllowedUrl(QUrl(QLatin1String(c.url)), c.origin), c.allowed)
            << c.url << " for " << c.origin.toString().toStdString();
    }

    // Refused at once, reported from the event loop; nothing is sent.
    HttpGet get;
    QSignalSpy finished(&get, &HttpGet::signalGetFinished);
    QSignalSpy failed(&get, &HttpGet::signalGetFailed);
    EXPECT_EQ(get.get(QStringLiteral("http://updates.test/verinfo/?pid=z124&type=ver")), -1);
    EXPECT_EQ(failed.count(), 0);
    ASSERT_TRUE(WaitFor([&] { return failed.count() == 1; }));
    EXPECT_EQ(failed[0][0].toString(), QStringLiteral("http://updates.test/verinfo/?pid=z124&type=ver"));
    EXPECT_EQ(finished.count(), 0);
}

// Every way of naming this machine is this machine: a trailing dot, another
// spelling of a loopback address, an address of one of its interfaces or
// its own name reaches nothing here but the configured service, and that
// service itself stays reachable however its address ends.
TEST(UpdateCheck, EverySpellingOfThisMachineIsThisMachine)
{
    const QUrl local(QStringLiteral("http://127.0.0.1:8080/verinfo/"));
    const QUrl named(QStringLiteral("http://localhost/verinfo/"));
    const QUrl dotted(QStringLiteral("http://localhost.:8080/verinfo/"));
    struct Case {
        QString url;
        QUrl origin;
        bool allowed;
    };
    std::vector<Case> cases = {
        {QStringLiteral("https://localhost./x"), QUrl(), false},
        {QStringLiteral("https://LocalHost./x"), QUrl(), false},
        {QStringLiteral("https://foo.localhost./x"), QUrl(), false},
        {QStringLiteral("https://FOO.LOCALHOST/x"), QUrl(), false},
        {QStringLiteral("https://localhost.:8080/x"), local, false},
        {QStringLiteral("https://127.0.0.1./x"), QUrl(), false},
        {QStringLiteral("https://127.1:631/x"), QUrl(), false},
        {QStringLiteral("https://2130706433:631/x"), QUrl(), false},
        {QStringLiteral("https://[::ffff:127.0.0.1]:631/x"), QUrl(), false},
        {QStringLiteral("https://[::1]/x"), QUrl(), false},
        {QStringLiteral("https://[::]/x"), QUrl(), false},
        // The service, its address written with a trailing dot on either side.
        {QStringLiteral("http://127.0.0.1.:8080/x"), local, true},
        {QStringLiteral("http://localhost./x"), named, true},
        {QStringLiteral("http://LOCALHOST.:80/x"), named, true},
        {QStringLiteral("http://localhost:8080/x"), dotted, true},
        {QStringLiteral("http://localhost.:8080/x"), dotted, true},
        {QStringLiteral("https://localhost.:8080/x"), dotted, false},
        {QStringLiteral("http://localhost.:8081/x"), dotted, false},
        {QStringLiteral("http://foo.localhost.:8080/x"), dotted, false},
        // Hosts elsewhere are as before.
        {QStringLiteral("https://updates.test./verinfo/"), QUrl(), true},
        {QStringLiteral("https://notlocalhost/x"), QUrl(), true},
        {QStringLiteral("https://localhost.test/x"), QUrl(), true},
        {QStringLiteral("http://updates.test./x"), local, false},
    };
    const QString machine = QHostInfo::localHostName();
    if (!machine.isEmpty()) {
        cases.push_back({QStringLiteral("https://%1/x").arg(machine), QUrl(), false});
        cases.push_back({QStringLiteral("https://%1./x").arg(machine.toUpper()), QUrl(), false});
    }
    // The machine's own addresses that are not loopback ones.
    for (QHostAddress address : QNetworkInterface::allAddresses()) {
        if (address.isLoopback()) {
            continue;
        }
        address.setScopeId(QString());
        const QString host = address.protocol() == QAbstractSocket::IPv6Protocol
                                 ? QStringLiteral("[%1]").arg(address.toString())
                                 : address.toString();
        const QUrl own(QStringLiteral("http://%1:8080/verinfo/").arg(host));
        cases.push_back({QStringLiteral("https://%1/x").arg(host), QUrl(), false});
        cases.push_back({QStringLiteral("https://%1:631/x").arg(host), local, false});
        cases.push_back({QStringLiteral("http://%1:8080/x").arg(host), local, false});
        cases.push_back({QStringLiteral("http://%1:8080/x").arg(host), own, true});
        cases.push_back({QStringLiteral("http://%1:8081/x").arg(host), own, false});
        cases.push_back({QStringLiteral("http://127.0.0.1:8080/x"), own, false});
    }
    for (const Case& c : cases) {
        EXPECT_EQ(HttpGet::IsAllowedUrl(QUrl(c.url, QUrl::TolerantMode), c.origin), c.allowed)
            << c.url.toStdString() << " for " << c.origin.toString().toStdString();
    }
}

TEST(UpdateCheck, RedirectsStayAllowedAndTransfersEndAtTheirDeadline)
{
    LocalHttpServer server;
    LocalHttpServer elsewhere;  // another service of this machine
    server.AnswerPath(QStringLiteral("/moved"), LocalHttpServer::Answer{302, "", server.Url(QStringLiteral("/here")), false});
    server.AnswerPath(QStringLiteral("/here"), QByteArray("arrived"));
    server.AnswerPath(QStringLiteral("/away"), LocalHttpServer::Answer{302, "", QStringLiteral("http://updates.test/x"), false});
    server.AnswerPath(QStringLiteral("/local"), LocalHttpServer::Answer{302, "", elsewhere.Url(QStringLiteral("/x")), false});
    server.AnswerPath(QStringLiteral("/hang"), LocalHttpServer::Answer{200, "", {}, true});
    elsewhere.AnswerPath(QStringLiteral("/x"), QByteArray("must not be fetched"));

    // Transfers that answer get a deadline only a hang reaches; the one that
    // hangs gets a short one, on a client of its own.
    HttpGet get;
    get.SetLocalOrigin(QUrl(server.ServiceUrl()));
    get.SetDeadline(testwait::kHangMs);
    QSignalSpy finished(&get, &HttpGet::signalGetFinished);
    QSignalSpy failed(&get, &HttpGet::signalGetFailed);
    get.get(server.Url(QStringLiteral("/moved")));
    ASSERT_TRUE(WaitFor([&] { return finished.count() == 1; }));
    // Reported under the address asked for.
    EXPECT_EQ(finished[0][0].toString(), server.Url(QStringLiteral("/moved")));
    EXPECT_EQ(finished[0][1].toString(), QStringLiteral("arrived"));

    get.get(server.Url(QStringLiteral("/away")));
    get.get(server.Url(QStringLiteral("/local")));
    ASSERT_TRUE(WaitFor([&] { return failed.count() == 2; }));
    HttpGet hanging;
    hanging.SetLocalOrigin(QUrl(server.ServiceUrl()));
    hanging.SetDeadline(300);
    QSignalSpy hangFinished(&hanging, &HttpGet::signalGetFinished);
    QSignalSpy hangFailed(&hanging, &HttpGet::signalGetFailed);
    hanging.get(server.Url(QStringLiteral("/hang")));
    ASSERT_TRUE(WaitFor([&] { return hangFailed.count() == 1; }));
    EXPECT_EQ(hangFailed[0][1].toString(), QStringLiteral("deadline passed"));
    EXPECT_EQ(hangFailed[0][2].toInt(), HttpGet::kDeadline);
    for (const QList<QVariant>& refused : failed) {
        EXPECT_EQ(refused[1].toString(), QStringLiteral("redirect refused"));
        EXPECT_EQ(refused[2].toInt(), HttpGet::kRefused);
    }
    EXPECT_EQ(finished.count() + hangFinished.count(), 1);
    // The two refused redirects run side by side: in any order. Whether the
    // hanging request reached the server before its deadline ended it is up
    // to the machine's speed.
    QStringList requests = server.Requests();
    requests.removeAll(QStringLiteral("/hang"));
    requests.sort();
    EXPECT_EQ(requests, (QStringList{"/away", "/here", "/local", "/moved"}));
    EXPECT_TRUE(elsewhere.Requests().isEmpty()) << "a redirect reached another loopback service";
    // A get of another address of this machine is refused as well.
    EXPECT_EQ(get.get(elsewhere.Url(QStringLiteral("/x"))), -1);
    ASSERT_TRUE(WaitFor([&] { return failed.count() == 3; }));
    EXPECT_TRUE(elsewhere.Requests().isEmpty());
}

// A body is taken up to its limit and not a byte more; a longer one fails,
// also one that only declares its length, and one that never ends fails at
// the deadline however slowly it comes (no pause ever long enough to look
// idle), with the connection closed.
TEST(UpdateCheck, BodiesAreTakenUpToTheirLimitAndEveryTransferEndsAtItsDeadline)
{
    LocalHttpServer server;
    constexpr qint64 kLimit = 1000;
    server.AnswerPath(QStringLiteral("/exact"), QByteArray(kLimit, 'e'));
    server.AnswerPath(QStringLiteral("/over"), QByteArray(kLimit + 1, 'o'));
    LocalHttpServer::Answer declared;
    declared.declaredLength = 50 * 1000 * 1000;
    server.AnswerPath(QStringLiteral("/declared"), declared);
    LocalHttpServer::Answer flood;
    flood.endless = true;
    server.AnswerPath(QStringLiteral("/flood"), flood);

    HttpGet get;
    get.SetLocalOrigin(QUrl(server.ServiceUrl()));
    get.SetDeadline(600000);  // only a hang reaches it: these end by their size
    QSignalSpy finished(&get, &HttpGet::signalGetFinished);
    QSignalSpy failed(&get, &HttpGet::signalGetFailed);
    get.get(server.Url(QStringLiteral("/exact")), kLimit);
    ASSERT_TRUE(WaitFor([&] { return finished.count() == 1; }));
    EXPECT_EQ(finished[0][1].toString().size(), kLimit);
    for (const char* path : {"/over", "/declared", "/flood"}) {
        const int before = failed.count();
        get.get(server.Url(QLatin1String(path)), kLimit);
        ASSERT_TRUE(WaitFor([&] { return failed.count() == before + 1; })) << path;
        EXPECT_EQ(failed.last()[0].toString(), server.Url(QLatin1String(path)));
        EXPECT_EQ(failed.last()[1].toString(), QStringLiteral("answer too long")) << path;
        EXPECT_EQ(failed.last()[2].toInt(), HttpGet::kTooLong) << path;
    }
    ASSERT_TRUE(WaitFor([&] { return server.StreamsClosed() == 1; }));
    EXPECT_EQ(finished.count(), 1);

    // A trickle: a byte every 20 ms never comes near the limit and never
    // leaves the line idle; the deadline ends it all the same.
    LocalHttpServer::Answer trickle;
    trickle.endless = true;
    trickle.chunk = 1;
    trickle.pauseMs = 20;
    server.AnswerPath(QStringLiteral("/trickle"), trickle);
    HttpGet slow;
    slow.SetLocalOrigin(QUrl(server.ServiceUrl()));
    slow.SetDeadline(500);
    QSignalSpy slowFailed(&slow, &HttpGet::signalGetFailed);
    slow.get(server.Url(QStringLiteral("/trickle")), HttpGet::kDefaultMaxBytes * 1000);
    ASSERT_TRUE(WaitFor([&] { return slowFailed.count() == 1; }));
    EXPECT_EQ(slowFailed[0][1].toString(), QStringLiteral("deadline passed"));
    EXPECT_EQ(slowFailed[0][2].toInt(), HttpGet::kDeadline);
    ASSERT_TRUE(WaitFor([&] { return server.StreamsClosed() == 2; }));
    EXPECT_GT(server.StreamedBytes(), 0);
}

struct DialogRun {
    QString text;
    bool updateEnabled = false;
    QString link;
    QStringList requests;
    QStringList opened;
    bool visibleAfterUpdate = false;
};

// Opens the dialog against the server, waits for the sequence to settle,
// then presses Update when it is enabled.
DialogRun RunDialog(LocalHttpServer& server, int expectedRequests)
{
    qputenv(kEnvUpdateUrl, server.ServiceUrl().toUtf8());
    // Every answer here comes: only a hang outlasts the transfers' deadline.
    HttpGet::SetDefaultDeadline(testwait::kHangMs);
    shelltest::UrlCatcher urls;
    AutoUpdate dialog;
    dialog.show();
    EXPECT_EQ(dialog.objectName(), QStringLiteral("AutoUpdate"));
    auto* text = dialog.findChild<QLabel*>(QStringLiteral("label_what_new_text"));
    auto* update = dialog.findChild<ZxStyleButton*>(QStringLiteral("pushButton_update"));
    EXPECT_EQ(text->text(), kChecking);
    EXPECT_FALSE(update->isEnabled());
    EXPECT_TRUE(WaitFor([&] { return server.Requests().size() >= expectedRequests; }));
    // Every query answered: each answer is handled as it comes, the next
    // query included, so the sequence has ended.
    auto* client = dialog.findChild<HttpGet*>();
    EXPECT_TRUE(WaitFor([client] { return client->Pending() == 0; }));
    DialogRun run;
    run.text = text->text();
    run.updateEnabled = update->isEnabled();
    run.link = dialog.DownloadLink();
    run.requests = server.Requests();
    if (run.updateEnabled) {
        update->click();
        run.visibleAfterUpdate = dialog.isVisible();
    }
    run.opened = urls.Opened();
    qunsetenv(kEnvUpdateUrl);
    HttpGet::SetDefaultDeadline(0);
    return run;
}

TEST(UpdateDialog, NoNewerVersionSaysSo)
{
    for (const QByteArray& reply : {QByteArray(OSTREL_VERSION), kOlder, QByteArray(OSTREL_VERSION "\n"),
                                    QByteArray(OSTREL_VERSION "\r\n")}) {
        LocalHttpServer server;
        server.AnswerType(QStringLiteral("ver"), reply);
        const DialogRun run = RunDialog(server, 1);
        EXPECT_EQ(run.text, kNoUpdate) << reply.constData();
        EXPECT_FALSE(run.updateEnabled);
        EXPECT_EQ(run.requests, QStringList{"ver"});
    }
}

// While the service has not answered, the dialog says it is checking, not
// that there is no update; the answer (or the failure) replaces that.
TEST(UpdateDialog, SaysItIsCheckingUntilTheAnswerArrives)
{
    const struct {
        const char* what;
        LocalHttpServer::Answer answer;
        QString after;
    } cases[] = {
        {"not newer", {200, OSTREL_VERSION, {}, false, true}, kNoUpdate},
        {"failed", {500, "", {}, false, true}, Unable("The update service answered: HTTP status 500 Scripted.")},
    };
    for (const auto& c : cases) {
        LocalHttpServer server;
        server.AnswerType(QStringLiteral("ver"), c.answer);
        qputenv(kEnvUpdateUrl, server.ServiceUrl().toUtf8());
        AutoUpdate dialog;
        dialog.show();
        auto* text = dialog.findChild<QLabel*>(QStringLiteral("label_what_new_text"));
        ASSERT_TRUE(WaitFor([&] { return server.Requests().size() == 1; })) << c.what;
        // The question has reached the service, which holds its answer.
        QCoreApplication::processEvents();
        EXPECT_EQ(text->text(), kChecking) << c.what;
        EXPECT_TRUE(text->isVisible()) << c.what;
        EXPECT_FALSE(dialog.findChild<ZxStyleButton*>(QStringLiteral("pushButton_update"))->isEnabled());
        server.ReleaseHeld();
        EXPECT_TRUE(WaitFor([&] { return text->text() != kChecking; })) << c.what;
        EXPECT_EQ(text->text(), c.after) << c.what;
        qunsetenv(kEnvUpdateUrl);
    }
}

// A failed check says so, and why: what the service answered.
TEST(UpdateDialog, AFailedCheckSaysSoAndWhy)
{
    const struct {
        LocalHttpServer::Answer answer;
        QString says;
    } cases[] = {
        {{200, "<html><body><h1>Welcome</h1>99.0</body></html>", {}, false}, Unable(kNoVersion)},
        {{500, "99.0", {}, false}, Unable("The update service answered: HTTP status 500 Scripted.")},
        {{200, "", {}, false}, Unable(kNoVersion)},
        {{404, "", {}, false}, Unable("The update service answered: HTTP status 404 Scripted.")},
    };
    for (const auto& c : cases) {
        LocalHttpServer server;
        server.AnswerType(QStringLiteral("ver"), c.answer);
        const DialogRun run = RunDialog(server, 1);
        EXPECT_EQ(run.text, c.says) << c.answer.status << " " << c.answer.body.constData();
        EXPECT_FALSE(run.updateEnabled);
        EXPECT_EQ(run.requests, QStringList{"ver"});
    }
}

// Without a network to the service (here: nothing listens where it is, on
// a port of this machine only root may take, so the setting counts for
// root too) the dialog says the service could not be reached, with the
// system's words.
TEST(UpdateDialog, AnUnreachableServiceSaysSo)
{
    qputenv(kEnvUpdateUrl, "http://127.0.0.1:1/verinfo/");
    HttpGet::SetDefaultDeadline(testwait::kHangMs);
    AutoUpdate dialog;
    dialog.show();
    auto* text = dialog.findChild<QLabel*>(QStringLiteral("label_what_new_text"));
    ASSERT_TRUE(WaitFor([&] { return text->text() != kChecking; }));
    EXPECT_EQ(text->text(), Unable("The update service could not be reached: Connection refused."));
    qunsetenv(kEnvUpdateUrl);
    HttpGet::SetDefaultDeadline(0);
}

TEST(UpdateDialog, ANewerVersionShowsItsTextAndLink)
{
    LocalHttpServer server;
    server.AnswerType(QStringLiteral("ver"), kNewer);
    server.AnswerType(QStringLiteral("info"), server.Url(QStringLiteral("/notes")).toUtf8() + "\n");
    server.AnswerPath(QStringLiteral("/notes"), QByteArray("What's new:\n<b>faster scans</b>"));
    server.AnswerType(QStringLiteral("plink"), QByteArray("https://downloads.test/Ostrel.dmg\n"));
    const DialogRun run = RunDialog(server, 3);
    // Shown as plain text, markup and all.
    EXPECT_EQ(run.text, QStringLiteral("What's new:\n<b>faster scans</b>"));
    EXPECT_TRUE(run.updateEnabled);
    EXPECT_EQ(run.link, QStringLiteral("https://downloads.test/Ostrel.dmg"));
    EXPECT_EQ(run.requests, (QStringList{"ver", "info", "/notes", "plink"}));
    EXPECT_EQ(run.opened, QStringList{"https://downloads.test/Ostrel.dmg"});
    EXPECT_TRUE(run.visibleAfterUpdate);
}

TEST(UpdateDialog, UpdateWaitsForAnHttpsLink)
{
    const struct {
        const char* what;
        QByteArray info;     // the "info" reply; %1 the server
        bool notesServed;
        QByteArray plink;
        QString text;
        QStringList requests;
    } cases[] = {
        {"failing info fetch", "%1/missing", false, "https://downloads.test/x",
         Unable("The update service answered: HTTP status 404 Scripted."), {"ver", "info", "/missing"}},
        {"info on a plain http host", "http://updates.test/notes", false, "https://downloads.test/x",
         Unable(kNotOpened), {"ver", "info"}},
        {"plain http link", "%1/notes", true, "http://downloads.test/Ostrel.dmg", "notes",
         {"ver", "info", "/notes", "plink"}},
        {"no link", "%1/notes", true, "", "notes", {"ver", "info", "/notes", "plink"}},
    };
    for (const auto& c : cases) {
        LocalHttpServer server;
        server.AnswerType(QStringLiteral("ver"), kNewer);
        server.AnswerType(QStringLiteral("info"),
                          QString::fromLatin1(c.info).arg(server.Url(QString())).toUtf8());
        if (c.notesServed) {
            server.AnswerPath(QStringLiteral("/notes"), QByteArray("notes"));
        }
        server.AnswerType(QStringLiteral("plink"), c.plink);
        const DialogRun run = RunDialog(server, c.requests.size());
        EXPECT_EQ(run.text, c.text) << c.what;
        EXPECT_FALSE(run.updateEnabled) << c.what;
        EXPECT_TRUE(run.opened.isEmpty()) << c.what;
        EXPECT_EQ(run.requests, c.requests) << c.what;
    }
}

}  // namespace

namespace {

// Opens the dialog against the server and waits until it says the check
// failed; the text it ends with.
QString TextAfterFailure(LocalHttpServer& server)
{
    qputenv(kEnvUpdateUrl, server.ServiceUrl().toUtf8());
    shelltest::UrlCatcher urls;
    AutoUpdate dialog;
    dialog.show();
    auto* text = dialog.findChild<QLabel*>(QStringLiteral("label_what_new_text"));
    WaitFor([&] { return text->text().startsWith(kUnable + QLatin1Char('\n')); });
    qunsetenv(kEnvUpdateUrl);
    EXPECT_FALSE(dialog.findChild<ZxStyleButton*>(QStringLiteral("pushButton_update"))->isEnabled());
    return text->text();
}

// An answer that never ends fails the check: a flood at its limit (the
// version at 4 KiB, the update text at 1 MiB), with no more than the
// limit and the network's buffers ever read; a trickle at the deadline.
TEST(UpdateDialog, AnAnswerThatNeverEndsFailsTheCheck)
{
    struct Case {
        const char* what;
        const char* endlessType;  // the query answered without end, or null
        bool trickle;
        const char* why;
    };
    const Case cases[] = {
        {"endless version answer", "ver", false, kTooLong},
        {"endless update text", nullptr, false, kTooLong},
        {"trickling update text", nullptr, true, kNotInTime},
    };
    for (const Case& c : cases) {
        // The deadline, shortened for the trickle; the floods must end by
        // their size long before theirs.
        HttpGet::SetDefaultDeadline(c.trickle ? 1500 : 600000);
        LocalHttpServer server;
        LocalHttpServer::Answer endless;
        endless.endless = true;
        if (c.trickle) {
            endless.chunk = 16;
            endless.pauseMs = 20;
        }
        server.AnswerType(QStringLiteral("ver"), kNewer);
        server.AnswerType(QStringLiteral("info"), server.Url(QStringLiteral("/notes")).toUtf8());
        server.AnswerType(QStringLiteral("plink"), QByteArray("https://downloads.test/Ostrel.dmg"));
        if (c.endlessType != nullptr) {
            server.AnswerType(QLatin1String(c.endlessType), endless);
        } else {
            server.AnswerPath(QStringLiteral("/notes"), endless);
        }
        EXPECT_EQ(TextAfterFailure(server), Unable(c.why)) << c.what;
        EXPECT_TRUE(WaitFor([&] { return server.StreamsClosed() == 1; })) << c.what << ": never closed";
        // The limit, the kernel's socket buffers and one chunk in flight:
        // far from what a body read whole would take.
        EXPECT_LT(server.StreamedBytes(), 1024 * 1024 + 24 * 1024 * 1024) << c.what;
        EXPECT_FALSE(server.Requests().contains(QStringLiteral("plink"))) << c.what;
    }
    HttpGet::SetDefaultDeadline(0);
}

// An answer naming another service of this machine (a printer daemon, a
// database) is not followed, directly or by a redirect.
TEST(UpdateDialog, AnAnswerCannotSendTheProgramToAnotherLocalService)
{
    for (const char* how : {"info", "redirect"}) {
        LocalHttpServer server;
        LocalHttpServer elsewhere;
        elsewhere.AnswerPath(QStringLiteral("/notes"), QByteArray("fetched from elsewhere"));
        server.AnswerType(QStringLiteral("ver"), kNewer);
        if (QLatin1String(how) == QLatin1String("info")) {
            server.AnswerType(QStringLiteral("info"), elsewhere.Url(QStringLiteral("/notes")).toUtf8());
        } else {
            server.AnswerType(QStringLiteral("info"), server.Url(QStringLiteral("/moved")).toUtf8());
            server.AnswerPath(QStringLiteral("/moved"),
                              LocalHttpServer::Answer{302, "", elsewhere.Url(QStringLiteral("/notes")), false});
        }
        EXPECT_EQ(TextAfterFailure(server), Unable(kNotOpened)) << how;
        EXPECT_TRUE(elsewhere.Requests().isEmpty()) << how;
    }
}

}  // namespace
