// Settings files, helper programs, processes, reveal and disk space.
// Interface thread.
#include "CommonTools.h"

#include "PlistSettings.h"
#include "ProductInfo.h"
#include "log/LogHandler.h"

#include <platform/ChromeFamily.h>
#include <platform/LinuxPlaces.h>
#include <platform/OwnFiles.h>
#include <platform/ProcessTable.h>
#include <platform/Settings.h>
#include <platform/TrustedPath.h>
#include <platform/VolumeSpace.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <pwd.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <vector>

namespace {

const QString kLastCleanDateKey = QStringLiteral("LastCleanDate");
const QString kLastCleanSizeKey = QStringLiteral("LastCleanSize");
const QString kUserNameKey = QStringLiteral("UserName");

std::function<void(const QString&)>& ProcessKiller()
{
    static std::function<void(const QString&)> killer;
    return killer;
}

std::function<bool(const QString&)>& FileRevealer()
{
    static std::function<bool(const QString&)> revealer;
    return revealer;
}

// The login name of the real user id; empty when the account database has
// no entry for it.
QString LoginName()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    if (size < 1024) {
        size = 16384;
    }
    std::vector<char> buffer(static_cast<size_t>(size));
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_name == nullptr) {
        return QString();
    }
    return QString::fromLocal8Bit(found->pw_name).trimmed();
}

bool VolumeOfAppDir(struct statvfs* info)
{
    const QByteArray dir = QFile::encodeName(CommonTools::GetAppDirPath());
    return platform::QueryVolumeSpace(dir.toStdString(), info);
}

}  // namespace

void CommonTools::GetLastCleanDateAndSize(QString& date, QString& size)
{
    const CPlistSettings settings(GetCleanInfoPlistPath());
    date = settings.String(kLastCleanDateKey);
    if (const std::optional<long long> bytes = settings.Integer(kLastCleanSizeKey)) {
        size = TrasnferSizeToQString(*bytes);
        return;
    }
    // Earlier versions kept the size text itself.
    const QString text = settings.String(kLastCleanSizeKey);
    size = text.isEmpty() ? QString() : TrasnferSizeToQString(TrasnferSizeFromQString(text));
}

void CommonTools::SetLastCleanDateAndSize(QString date, long long bytes)
{
    CPlistSettings settings(GetCleanInfoPlistPath());
    settings.SetString(kLastCleanDateKey, date);
    settings.SetInteger(kLastCleanSizeKey, bytes);
    settings.Save();
}

void CommonTools::SetUserName()
{
    const QString name = LoginName();
    if (name.isEmpty()) {
        OSTREL_LOG_WARN("no login name for user id %u", static_cast<unsigned>(getuid()));
    }
    const QString path = GetUserNamePlistPath();
    // Root writes no file into a bundle another user may change (a build in
    // a user's home); the task server trusts no such file anyway.
    if (path.isEmpty() || !platform::MayKeepOwnFilesIn(QFileInfo(path).absolutePath().toStdString())) {
        OSTREL_LOG_INFO("username.plist not written: the bundle is not root's alone");
        return;
    }
    CPlistSettings settings(path);
    settings.SetString(kUserNameKey, name);
    settings.Save();
}

void CommonTools::StartHelper(const char* name, const QStringList& arguments)
{
    const QString dir = GetAppDirPath();
    if (dir.isEmpty()) {
        // Root starts no program of a bundle another user may change.
        OSTREL_LOG_INFO("helper %s not started: no bundle root alone may change", name);
        return;
    }
    const QString program = PathCombine(dir, QLatin1String(name));
    const QByteArray where = program.toUtf8();
    if (!QFileInfo(program).isExecutable()) {
        OSTREL_LOG_INFO("helper %s not installed", where.constData());
        return;
    }
    std::string why;
    if (::geteuid() == 0 && platform::RootAloneMayChange(where.toStdString(), &why).empty()) {
        OSTREL_LOG_WARN("helper %s not started as root: %s", where.constData(), why.c_str());
        return;
    }
    if (!QProcess::startDetached(program, arguments)) {
        OSTREL_LOG_WARN("helper %s did not start", where.constData());
        return;
    }
    OSTREL_LOG_INFO("helper %s started", where.constData());
}

void CommonTools::CreateFaultpost()
{
    StartHelper(ProductInfo::kFaultpostName,
                {QLatin1String(ProductInfo::kHelperProductId), QCoreApplication::applicationFilePath(),
                 QStringLiteral(" "), QLatin1String(ProductInfo::kHelperSenderAccount)});
}

void CommonTools::FeedbackWindow()
{
    const QString dir = GetAppDirPath();
    if (dir.isEmpty() || !QFileInfo(PathCombine(dir, QLatin1String(ProductInfo::kFeedbackName))).isExecutable()) {
        // No feedback form beside the program (the build makes none): the
        // project's feedback address, which the desktop's opener (xdg-open)
        // hands to the mail program.
        OpenLinkEntry("Feedback", QStringLiteral("mailto:") + QLatin1String(ProductInfo::kSupportMailbox));
        return;
    }
    StartHelper(ProductInfo::kFeedbackName,
                {QLatin1String(ProductInfo::kSupportMailbox), QCoreApplication::applicationFilePath(),
                 QStringLiteral(" "), QLatin1String(ProductInfo::kHelperSenderAccount), QStringLiteral("1")});
}

void CommonTools::UpdateWindow()
{
}

void CommonTools::UpdateWindow(QString /*url*/)
{
}

void CommonTools::SetProcessKiller(std::function<void(const QString&)> killer)
{
    ProcessKiller() = std::move(killer);
}

void CommonTools::SetFileRevealer(std::function<bool(const QString&)> revealer)
{
    FileRevealer() = std::move(revealer);
}

void CommonTools::KillProcess(QString name)
{
    if (name.isEmpty()) {
        return;
    }
    if (ProcessKiller()) {
        ProcessKiller()(name);
        return;
    }
    const QByteArray text = name.toUtf8();
    platform::ChromeBrowser browser;
    if (platform::ChromeBrowserOfName(text.toStdString(), &browser)) {
        // The processes of its builds' executables, by their paths (never a
        // program that only bears its name), and the process that holds its
        // profile's lock (another build of the family, started on the
        // profile).
        const int ended = platform::EndChromeBrowser(browser, platform::HomeDir());
        OSTREL_LOG_INFO("asked %d process(es) of %s to end", ended, text.constData());
        return;
    }
    const int ended = platform::TerminateProcessesNamed(QFile::encodeName(name).toStdString());
    OSTREL_LOG_INFO("asked %d process(es) named \"%s\" to end", ended, text.constData());
}

void CommonTools::OpenFileDirectory(QString path)
{
    if (path.isEmpty()) {
        return;
    }
    const QByteArray text = path.toUtf8();
    OSTREL_LOG_DEBUG("open path=%s", text.constData());
    if (FileRevealer() && FileRevealer()(path)) {
        return;
    }
    // No file manager to select the item: show the folder that holds it.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

void CommonTools::GetMacSpace(QString& freeSpace, QString& usedSpace)
{
    struct statvfs info {};
    if (!VolumeOfAppDir(&info)) {
        freeSpace.clear();
        usedSpace.clear();
        return;
    }
    // f_frsize is the unit of the block counts. As df: the free space is what
    // the user may still fill, the used space what files hold; the blocks
    // the file system keeps for root are in neither.
    const unsigned long long unit = info.f_frsize;
    const unsigned long long usedBlocks = info.f_blocks > info.f_bfree ? info.f_blocks - info.f_bfree : 0;
    freeSpace = TrasnferSizeToQString(static_cast<long long>(info.f_bavail * unit));
    usedSpace = TrasnferSizeToQString(static_cast<long long>(usedBlocks * unit));
}

long long CommonTools::GetAppDiskFreeSpace()
{
    struct statvfs info {};
    if (!VolumeOfAppDir(&info)) {
        return -1;
    }
    return static_cast<long long>(info.f_bavail * info.f_frsize);
}
