#include "AddressOpener.h"

#include "ZxMessageBox.h"
#include "log/LogHandler.h"

#include <platform/ProcessTable.h>
#include <platform/SessionProcesses.h>

#include <QApplication>
#include <QProcess>
#include <QStringList>
#include <QWidget>

#include <unistd.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

// The desktop's opener: it hands the address to the user's browser, mail
// program or file manager.
const QString kOpener = QStringLiteral("xdg-open");
// The desktop's table of default programs, asked which program opens mail
// addresses.
const QString kMimeQuery = QStringLiteral("xdg-mime");

std::function<bool()>& RootCheck()
{
    static std::function<bool()> check;
    return check;
}

bool RunsAsRoot()
{
    return RootCheck() ? RootCheck()() : ::geteuid() == 0;
}

// A line a desktop program printed (the opener's or that of the browser it
// started, the table of default programs'), in the log under the program's
// name; kept when it is not empty, so the opener's last one can say why it
// failed.
void TakeLine(const QString& program, const QByteArray& raw, QString* last)
{
    const QString line = QString::fromLocal8Bit(raw).trimmed();
    if (line.isEmpty()) {
        return;
    }
    const QByteArray text = line.toUtf8();
    OSTREL_LOG_WARN("%s: %s", qUtf8Printable(program), text.constData());
    *last = line;
}

}  // namespace

// The processes below one opener when the program began ending processes,
// each pinned (a pidfd), so that its end is seen whatever pid comes next.
struct CAddressOpener::StartedByOpener {
    std::vector<std::unique_ptr<platform::PinnedProcess>> processes;
};

CAddressOpener::CAddressOpener() = default;

CAddressOpener::~CAddressOpener() = default;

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
        Handled(address, tr("Ostrel runs as root, and starts no web browser or other program of the desktop "
                             "as root. Open this address yourself:"));
        return;
    }
    OSTREL_LOG_INFO("open %s", text.constData());
    if (address.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0) {
        AskForMailProgram(address);
        return;
    }
    RunOpener(address);
}

void CAddressOpener::AskForMailProgram(const QUrl& address)
{
    // Owned by this object; deleted once answered.
    auto* query = new QProcess(this);
    query->setStandardInputFile(QProcess::nullDevice());
    connect(query, &QProcess::errorOccurred, query, [this, query, address](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) {
            return;
        }
        // Without the desktop's table the opener is asked all the same: it
        // says why it cannot open the address, or opens it.
        const QByteArray why = query->errorString().toUtf8();
        OSTREL_LOG_WARN("%s did not start: %s", qUtf8Printable(kMimeQuery), why.constData());
        query->deleteLater();
        RunOpener(address);
    });
    connect(query, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), query,
            [this, query, address](int code, QProcess::ExitStatus status) {
                query->deleteLater();
                QString ignored;
                for (const QByteArray& line : query->readAllStandardError().split('\n')) {
                    TakeLine(kMimeQuery, line, &ignored);
                }
                const QString program = QString::fromLocal8Bit(query->readAllStandardOutput()).trimmed();
                if (status != QProcess::NormalExit || code != 0 || !program.isEmpty()) {
                    // A program for mail addresses, or no answer: the opener
                    // decides.
                    RunOpener(address);
                    return;
                }
                OSTREL_LOG_WARN("no program opens mail addresses (%s names none): the address is shown",
                                qUtf8Printable(kMimeQuery));
                Handled(address, tr("The desktop could not open this address (%1). Open it yourself:")
                                     .arg(tr("no program is set up for mail addresses")));
            });
    query->start(kMimeQuery, {QStringLiteral("query"), QStringLiteral("default"),
                              QStringLiteral("x-scheme-handler/mailto")});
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
            TakeLine(kOpener, opener->readLine(), last.get());
        }
    };
    connect(opener, &QProcess::readyRead, opener, takeLines);
    connect(opener, &QProcess::errorOccurred, opener, [this, opener, address](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) {
            return;
        }
        const QByteArray why = opener->errorString().toUtf8();
        OSTREL_LOG_WARN("%s did not start: %s", qUtf8Printable(kOpener), why.constData());
        m_started.erase(opener);
        opener->deleteLater();
        Handled(address, tr("The desktop could not open this address (%1). Open it yourself:")
                             .arg(kOpener + QStringLiteral(": ") + opener->errorString()));
    });
    connect(opener, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), opener,
            [this, opener, address, last, takeLines](int code, QProcess::ExitStatus status) {
                takeLines();
                TakeLine(kOpener, opener->readAll(), last.get());
                opener->deleteLater();
                const bool endedByTheProgram = EndedByTheProgram(opener, status == QProcess::CrashExit);
                if (status == QProcess::NormalExit && code == 0) {
                    Handled(address, QString());
                    return;
                }
                if (endedByTheProgram) {
                    OSTREL_LOG_INFO("%s ended with status %d after the program ended what it had started: "
                                    "the address was open",
                                    qUtf8Printable(kOpener), code);
                    Handled(address, QString());
                    return;
                }
                OSTREL_LOG_WARN("%s ended with status %d", qUtf8Printable(kOpener), code);
                QString reason = *last;
                while (reason.endsWith(QLatin1Char('.'))) {
                    reason.chop(1);
                }
                Handled(address, reason.isEmpty()
                                     ? tr("The desktop could not open this address. Open it yourself:")
                                     : tr("The desktop could not open this address (%1). Open it yourself:")
                                           .arg(reason));
            });
    opener->start(kOpener, {address.toString(QUrl::FullyEncoded)});
}

void CAddressOpener::ProgramEndsProcesses()
{
    std::vector<QProcess*> running;
    for (QProcess* opener : findChildren<QProcess*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (opener->state() == QProcess::Running && opener->processId() > 0 &&
            opener->program() == kOpener) {
            running.push_back(opener);
        }
    }
    if (running.empty()) {
        return;
    }
    // Who started whom, read once; each process below an opener is pinned
    // and kept only while its parent is still the one the walk came from
    // (a pid handed to another program meanwhile is left out).
    std::multimap<int, int> children;
    for (const platform::ProcessInfo& process : platform::ListProcesses()) {
        children.emplace(process.parentPid, process.pid);
    }
    for (QProcess* opener : running) {
        auto started = std::make_unique<StartedByOpener>();
        std::set<int> tree{static_cast<int>(opener->processId())};
        std::vector<int> visit{static_cast<int>(opener->processId())};
        while (!visit.empty()) {
            const int parent = visit.back();
            visit.pop_back();
            const auto range = children.equal_range(parent);
            for (auto it = range.first; it != range.second; ++it) {
                auto pinned = std::make_unique<platform::PinnedProcess>(it->second);
                if (!pinned->Found() || platform::ParseStatParentPid(pinned->ReadProcFile("stat")) != parent ||
                    !tree.insert(it->second).second) {
                    continue;
                }
                visit.push_back(it->second);
                started->processes.push_back(std::move(pinned));
            }
        }
        OSTREL_LOG_INFO("the program ends processes while %s runs with %d process(es) it started",
                        qUtf8Printable(kOpener), static_cast<int>(started->processes.size()));
        m_started[opener] = std::move(started);
    }
}

bool CAddressOpener::EndedByTheProgram(QProcess* opener, bool killedBySignal)
{
    const auto it = m_started.find(opener);
    if (it == m_started.end()) {
        return false;  // it ran while the program ended nothing
    }
    bool gone = killedBySignal;
    for (const auto& process : it->second->processes) {
        gone = gone || !process->StillAlive();
    }
    m_started.erase(it);
    return gone;
}

void CAddressOpener::Handled(const QUrl& address, const QString& reason)
{
    if (!reason.isEmpty()) {
        ShowAddress(address, reason);
    }
    emit signalAddressHandled(address);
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
