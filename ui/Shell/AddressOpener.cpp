#include "AddressOpener.h"

#include "ZxMessageBox.h"
#include "log/LogHandler.h"

#include <QApplication>
#include <QProcess>
#include <QStringList>
#include <QWidget>

#include <unistd.h>

#include <memory>

namespace {

// The desktop's opener: it hands the address to the user's browser, mail
// program or file manager.
const QString kOpener = QStringLiteral("xdg-open");

std::function<bool()>& RootCheck()
{
    static std::function<bool()> check;
    return check;
}

bool RunsAsRoot()
{
    return RootCheck() ? RootCheck()() : ::geteuid() == 0;
}

// The opener's (or the browser's) line, in the log; kept when it is not
// empty, so the last one can say why the opener failed.
void TakeLine(const QByteArray& raw, QString* last)
{
    const QString line = QString::fromLocal8Bit(raw).trimmed();
    if (line.isEmpty()) {
        return;
    }
    const QByteArray text = line.toUtf8();
    OSTREL_LOG_WARN("%s: %s", qUtf8Printable(kOpener), text.constData());
    *last = line;
}

}  // namespace

CAddressOpener* CAddressOpener::Instance()
{
    static CAddressOpener* opener = new CAddressOpener();  // the handler for the life of the process
    return opener;
}

void CAddressOpener::SetRunsAsRoot(std::function<bool()> runsAsRoot)
{
    RootCheck() = std::move(runsAsRoot);
}

void CAddressOpener::open(const QUrl& address)
{
    const QByteArray text = address.toString().toUtf8();
    if (RunsAsRoot()) {
        OSTREL_LOG_INFO("%s shown, not opened: the program runs as root", text.constData());
        ShowAddress(address, tr("Ostrel runs as root, and starts no web browser or other program of the desktop "
                                "as root. Open this address yourself:"));
        return;
    }
    OSTREL_LOG_INFO("open %s", text.constData());
    RunOpener(address);
}

void CAddressOpener::RunOpener(const QUrl& address)
{
    // Owned by this object, which lives for the process: an opener that
    // waits for the browser it started is never ended with the program.
    auto* opener = new QProcess(this);
    opener->setProcessChannelMode(QProcess::MergedChannels);
    opener->setStandardInputFile(QProcess::nullDevice());
    auto last = std::make_shared<QString>();
    auto takeLines = [opener, last] {
        while (opener->canReadLine()) {
            TakeLine(opener->readLine(), last.get());
        }
    };
    connect(opener, &QProcess::readyRead, opener, takeLines);
    connect(opener, &QProcess::errorOccurred, opener, [opener, address](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) {
            return;
        }
        const QByteArray why = opener->errorString().toUtf8();
        OSTREL_LOG_WARN("%s did not start: %s", qUtf8Printable(kOpener), why.constData());
        ShowAddress(address, tr("The desktop could not open this address (%1). Open it yourself:")
                                 .arg(kOpener + QStringLiteral(": ") + opener->errorString()));
        opener->deleteLater();
    });
    connect(opener, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), opener,
            [opener, address, last, takeLines](int code, QProcess::ExitStatus status) {
                takeLines();
                TakeLine(opener->readAll(), last.get());
                opener->deleteLater();
                if (status == QProcess::NormalExit && code == 0) {
                    return;
                }
                OSTREL_LOG_WARN("%s ended with status %d", qUtf8Printable(kOpener), code);
                QString reason = *last;
                while (reason.endsWith(QLatin1Char('.'))) {
                    reason.chop(1);
                }
                ShowAddress(address, reason.isEmpty()
                                         ? tr("The desktop could not open this address. Open it yourself:")
                                         : tr("The desktop could not open this address (%1). Open it yourself:")
                                               .arg(reason));
            });
    opener->start(kOpener, {address.toString(QUrl::FullyEncoded)});
}

ZxMessageBox* CAddressOpener::ShowAddress(const QUrl& address, const QString& reason)
{
    QWidget* parent = QApplication::activeModalWidget();
    if (parent == nullptr) {
        parent = QApplication::activeWindow();
    }
    auto* box = new ZxMessageBox(reason, QString(), ZxMessageBox::MSGBOX_OK, parent);
    box->setObjectName(QLatin1String(kMessageName));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Plain text, selectable, on a line of its own that scrolls sideways
    // when the address is long.
    box->SetDetailsList(address.toString());
    box->open();
    return box;
}
