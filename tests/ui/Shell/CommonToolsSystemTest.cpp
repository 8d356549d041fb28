// Settings files, helper programs, ending processes, reveal and disk space.
#include "ShellFixture.h"

#include "NamedProcess.h"
#include "TestWait.h"

#include <platform/PropertyList.h>
#include <platform/Settings.h>
#include <platform/VolumeSpace.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Waits for a file that a started helper writes, until it is complete.
std::string WaitForFile(const std::string& path)
{
    std::string text;
    testwait::PollUntil([&] {
        text = testenv::ReadFile(path);
        return !text.empty() && text.back() == '\n' && text.find("END\n") != std::string::npos;
    });
    return text;
}

// Limits the size of files this process writes while alive (writes past it
// fail with EFBIG instead of raising SIGXFSZ).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Ignoring SIGXFSZ makes a write past the limit fail with EFBIG instead of killing the
        // test process, so it is set before the limit is lowered.
        signal(SIGXFSZ, SIG_IGN);
        // The limits in force are saved in m_old so the destructor can put them back; only
        // rlim_cur is lowered, and the hard limit is left alone, so raising it again on restore
        // stays allowed.
        getrlimit(RLIMIT_FSIZE, &m_old);
        struct rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    // Zero-initialised, then filled by getrlimit in the constructor with the limits that held
    // before this object.
    struct rlimit m_old {};
};

// Each test gets a fresh FixtureEnv in m_env; its home, exeDir, bundle and root paths are where
// the tested calls read and write.
class SystemTools : public ::testing::Test
{
protected:
    // A stand-in helper beside the program that writes its arguments, one
    // per line, then "END".
    void InstallHelper(const std::string& name)
    {
        const std::string path = m_env.exeDir() + "/" + name;
        // The script empties "$0.args.tmp", appends each argument on its own line and then END,
        // then renames the file to "$0.args". A reader therefore sees either no file or a finished
        // one, and a helper named Feedback writes Feedback.args beside itself.
        testenv::WriteFile(path, "#!/bin/sh\n: > \"$0.args.tmp\"\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$0.args.tmp\"; done\n"
                                 "echo END >> \"$0.args.tmp\"\nmv \"$0.args.tmp\" \"$0.args\"\n");
        // Without the execute bits the start would fail, and the call would behave as in
        // MissingHelperIsNoError.
        chmod(path.c_str(), 0755);
    }
    testenv::FixtureEnv m_env;
};

TEST_F(SystemTools, LastCleanIsKeptInAPropertyList)
{
    // Both outputs start non-empty so the test shows that a missing settings file clears them
    // rather than leaving them untouched.
    QString date = QStringLiteral("x"), size = QStringLiteral("y");
    CommonTools::GetLastCleanDateAndSize(date, size);
    EXPECT_EQ(date, QString());
    EXPECT_EQ(size, QString());

    // 12504321 bytes is 12.504321 MB, rounded at the second decimal to "12.50MB" on the read
    // below.
    CommonTools::SetLastCleanDateAndSize(QStringLiteral("2024-03-01"), 12504321);
    CommonTools::GetLastCleanDateAndSize(date, size);
    EXPECT_EQ(date, QStringLiteral("2024-03-01"));
    EXPECT_EQ(size, QStringLiteral("12.50MB"));

    // Kept in bytes, so the home page can show it in any language's units.
    const std::string path = m_env.home() + "/.config/Ostrel/cleaninfo.plist";
    EXPECT_EQ(CommonTools::GetCleanInfoPlistPath(), QString::fromStdString(path));
    platform::PlistDocument doc;
    ASSERT_EQ(doc.Load(path), platform::PlistError::None);
    // The value is checked as an integer; the default of -1 makes a missing or non-integer key
    // fail the check.
    EXPECT_EQ(doc.GetInt({"LastCleanSize"}).value_or(-1), 12504321);
    EXPECT_FALSE(testenv::Exists(m_env.home() + "/Library")) << "nothing is made under ~/Library";
}

TEST_F(SystemTools, LastCleanSizeTextOfEarlierVersionsIsRead)
{
    // Earlier versions stored the size text itself.
    const std::string path = m_env.home() + "/.config/Ostrel/cleaninfo.plist";
    // This test writes the settings file itself instead of going through SetLastCleanDateAndSize,
    // so it makes the folder first.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(m_env.home() + "/.config/Ostrel")));
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {{"151.00KB", "151.00KB"}, {"12.50MB", "12.50MB"}, {"1.27GB", "1.27GB"},
                 {"151500", "151.50KB"},   {"", ""}};
    // Every case rewrites the same file and reads it again, so each read must reflect the file as
    // it is now.
    for (const auto& c : cases) {
        platform::PlistDocument doc = platform::PlistDocument::NewDictionary();
        doc.SetString({"LastCleanDate"}, "2023-05-06");
        doc.SetString({"LastCleanSize"}, c.stored);
        ASSERT_EQ(doc.SaveAtomic(path, false), platform::PlistError::None);
        QString date, size;
        CommonTools::GetLastCleanDateAndSize(date, size);
        EXPECT_EQ(date, QStringLiteral("2023-05-06")) << c.stored;
        EXPECT_EQ(size, QString::fromLatin1(c.shown)) << c.stored;
    }
}

// The file an earlier version kept in ~/Library/Preferences is read once,
// while the new one is missing, and left as it is.
TEST_F(SystemTools, FormerSettingsFileIsCarriedOverOnce)
{
    const std::string former = m_env.home() + "/Library/Preferences/com.Korvane.Ostrel.cleaninfo.plist";
    platform::PlistDocument old = platform::PlistDocument::NewDictionary();
    old.SetString({"LastCleanDate"}, "2023-12-24");
    old.SetString({"LastCleanSize"}, "3.00GB");
    testenv::MakeDirs(m_env.home() + "/Library/Preferences");
    ASSERT_EQ(old.SaveAtomic(former, true), platform::PlistError::None);
    const std::string formerBytes = testenv::ReadFile(former);

    QString date, size;
    CommonTools::GetLastCleanDateAndSize(date, size);
    EXPECT_EQ(date, QStringLiteral("2023-12-24"));
    EXPECT_EQ(size, QStringLiteral("3.00GB"));
    CommonTools::SetLastCleanDateAndSize(QStringLiteral("2024-03-01"), 1000);
    EXPECT_EQ(testenv::ReadFile(former), formerBytes);

    // From now on the new file is the one: a former file changed later is not read.
    testenv::WriteFile(former, "<plist><dict><key>LastCleanDate</key><string>1999</string></dict></plist>");
    CommonTools::GetLastCleanDateAndSize(date, size);
    EXPECT_EQ(date, QStringLiteral("2024-03-01"));
    EXPECT_EQ(size, QStringLiteral("1.00KB"));
}

TEST_F(SystemTools, BrokenSettingsFileReadsEmptyAndIsReplacedWhole)
{
    const std::string path = m_env.home() + "/.config/Ostrel/cleaninfo.plist";
    // The file is cut off inside a key, so it cannot be parsed.
    testenv::WriteFile(path, "<plist><dict><key>LastCleanDate");
    QString date = QStringLiteral("x"), size = QStringLiteral("y");
    CommonTools::GetLastCleanDateAndSize(date, size);
    EXPECT_EQ(date, QString());
    // The write must succeed over the broken file, and the read after it sees only the new values.
    CommonTools::SetLastCleanDateAndSize(QStringLiteral("2024-03-02"), 1000);
    CommonTools::GetLastCleanDateAndSize(date, size);
    EXPECT_EQ(date, QStringLiteral("2024-03-02"));
}

TEST_F(SystemTools, FailedWritesLeaveTheOldFiles)
{
    CommonTools::SetLastCleanDateAndSize(QStringLiteral("2024-03-01"), 1000);
    shelltest::WriteLinkFile(m_env, "English_URL.xml",
                             shelltest::LinkFileXml({{{"Home", "1", "https://h.example/"}}}));
    const QString linkFile = shelltest::LinkFilePath(m_env, "English_URL.xml");
    const std::string cleanInfo = testenv::ReadFile(CommonTools::GetCleanInfoPlistPath().toStdString());
    // The bytes of both files are taken before the size limit, for comparison once it is lifted.
    const std::string links = testenv::ReadFile(linkFile.toStdString());
    {
        // No file may grow past 32 bytes now: every rewrite fails midway,
        // whatever the user's rights.
        FileSizeLimit limit(32);
        CommonTools::SetLastCleanDateAndSize(QStringLiteral("2025-01-01"), 2000);
        // A false return is the failure the limit forces; the link file must still hold its
        // earlier bytes.
        EXPECT_FALSE(CommonTools::WriteXMLByName(QStringLiteral("Home"), QStringLiteral("0"), QString(), linkFile));
    }
    EXPECT_EQ(testenv::ReadFile(CommonTools::GetCleanInfoPlistPath().toStdString()), cleanInfo);
    EXPECT_EQ(testenv::ReadFile(linkFile.toStdString()), links);
    // No temporary file remains beside either.
    const QDir::Filters files = QDir::Files | QDir::Hidden;
    EXPECT_EQ(QDir(QString::fromStdString(m_env.home() + "/.config/Ostrel")).entryList(files),
              QStringList{QStringLiteral("cleaninfo.plist")});
    EXPECT_EQ(QDir(QString::fromStdString(shelltest::LanguageDir(m_env))).entryList(files),
              QStringList{QStringLiteral("English_URL.xml")});
}

TEST_F(SystemTools, UserNameFileNamesTheRunningUser)
{
    CommonTools::SetUserName();
    // The file is read at the bundle path, while GetUserNamePlistPath is compared in its
    // exeDir-relative form, with ".." left unresolved.
    const std::string path = m_env.bundle() + "/Contents/Resources/username.plist";
    EXPECT_EQ(CommonTools::GetUserNamePlistPath(),
              QString::fromStdString(m_env.exeDir() + "/../Resources/username.plist"));
    platform::PlistDocument doc;
    ASSERT_EQ(doc.Load(path), platform::PlistError::None);
    // The expected name comes from the password entry of the real user id.
    const struct passwd* me = getpwuid(getuid());
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(doc.GetString({"UserName"}).value_or("<none>"), me->pw_name);
}

TEST_F(SystemTools, HelpersGetTheirArgumentsButNoPassword)
{
    InstallHelper("Feedback");
    InstallHelper("Faultpost");
    CommonTools::FeedbackWindow();
    // Both helpers are started here, and their output is awaited by polling with WaitForFile,
    // since the test does not rely on the calls waiting for them.
    CommonTools::CreateFaultpost();
    const std::string app = QCoreApplication::applicationFilePath().toStdString();
    // There is one line per argument: the third argument is a single space, and only Feedback gets
    // a trailing "1" after the mailbox.
    EXPECT_EQ(WaitForFile(m_env.exeDir() + "/Feedback.args"),
              "support@korvane.com\n" + app + "\n \nreports@korvane.com\n1\nEND\n");
    EXPECT_EQ(WaitForFile(m_env.exeDir() + "/Faultpost.args"), "z124\n" + app + "\n \nreports@korvane.com\nEND\n");
}

TEST_F(SystemTools, MissingHelperIsNoError)
{
    // With no helper present, Feedback falls back to opening an address. The catcher takes that
    // address so nothing reaches the desktop.
    shelltest::UrlCatcher urls;
    CommonTools::FeedbackWindow();
    CommonTools::CreateFaultpost();
    // No helper was installed, so no arguments file can appear.
    EXPECT_FALSE(testenv::Exists(m_env.exeDir() + "/Feedback.args"));
}

// Without the feedback form beside the program (the build makes none),
// Help > Feedback opens the project's feedback address with the desktop's
// opener: the link file's, else the support mailbox.
TEST_F(SystemTools, FeedbackWithoutItsFormOpensTheFeedbackAddress)
{
    const struct {
        const char* what;
        std::vector<shelltest::LinkEntry> links;
        const char* opens;
    } cases[] = {
        {"the link file's address", {{"Feedback", "1", "mailto:feedback@links.test"}}, "mailto:feedback@links.test"},
        {"no entry: the support mailbox", {}, "mailto:support@korvane.com"},
    };
    // Maps the language English to the link file English_URL.xml, which each case rewrites below.
    shelltest::WriteLanguageIni(m_env, {{QStringLiteral("English"), QStringLiteral("English")}},
                                {{QStringLiteral("English"), QStringLiteral("English_URL.xml")}});
    for (const auto& c : cases) {
        shelltest::WriteLinkFile(m_env, "English_URL.xml", shelltest::LinkFileXml({c.links}));
        // The language is initialised again after each rewrite, so the new link entries are the
        // ones read.
        CommonTools::InitLanguageWith(QStringLiteral("English"));
        // A new catcher for each case, so Opened holds only the address this case opened.
        shelltest::UrlCatcher urls;
        CommonTools::FeedbackWindow();
        EXPECT_EQ(urls.Opened(), QStringList{QLatin1String(c.opens)}) << c.what;
    }
}

TEST_F(SystemTools, KillProcessEndsOnlyTheExactName)
{
    if (testenv::SleepBinary().empty()) {
        GTEST_SKIP() << "no sleep program to copy";
    }
    // The process id in the name keeps it from matching processes of any other run.
    const std::string name = "ShellKill" + std::to_string(getpid());
    testenv::NamedProcess exact(m_env.root() + "/a", name);
    testenv::NamedProcess longer(m_env.root() + "/b", name + "Tool");
    testenv::NamedProcess blank(m_env.root() + "/c", name + " Two");
    ASSERT_TRUE(exact.running() && longer.running() && blank.running());

    CommonTools::KillProcess(QString::fromStdString(name));
    EXPECT_EQ(exact.WaitForEnd(), SIGTERM);
    // A process whose name only begins with the given name is left running.
    EXPECT_FALSE(longer.Ended());
    // A name with a blank in it is matched whole, as one name.
    CommonTools::KillProcess(QString::fromStdString(name + " Two"));
    EXPECT_EQ(blank.WaitForEnd(), SIGTERM);
    // An empty name ends nothing: the longer-named process is still running afterwards.
    CommonTools::KillProcess(QString());
    EXPECT_FALSE(longer.Ended());
}

TEST_F(SystemTools, RevealFallsBackToTheParentFolder)
{
    shelltest::UrlCatcher urls;
    CommonTools::OpenFileDirectory(QString());
    CommonTools::OpenFileDirectory(QStringLiteral("/data/My Files/report 100%.txt"));
    QStringList revealed;
    // The revealer gets each path, and its return value says whether the reveal worked. Here .txt
    // paths succeed, and anything else falls back to opening the parent folder.
    CommonTools::SetFileRevealer([&revealed](const QString& path) {
        revealed << path;
        return path.endsWith(QStringLiteral(".txt"));
    });
    CommonTools::OpenFileDirectory(QStringLiteral("/data/a.txt"));
    CommonTools::OpenFileDirectory(QStringLiteral("/data/folder"));
    // Cleared again so that later tests reveal with the default behaviour.
    CommonTools::SetFileRevealer(nullptr);
    EXPECT_EQ(revealed, (QStringList{QStringLiteral("/data/a.txt"), QStringLiteral("/data/folder")}));
    EXPECT_EQ(urls.Opened(), (QStringList{QStringLiteral("file:///data/My Files"), QStringLiteral("file:///data")}));
}

// The home page's disk figures are df's: "Free Space" what the user may
// still fill, "Occupied Space" what files hold, so blocks kept for root are
// in neither.
TEST_F(SystemTools, DiskFiguresAreThoseDfReports)
{
    // In the first case, free space is bavail × frsize = 50248242 × 4096 = 205816799232, shown as
    // "205.82GB". Used space is (blocks − bfree) × frsize = 7735156 × 4096 = 31683198976, shown as
    // "31.68GB". The 3051758 reserved blocks (bfree − bavail) are counted in neither.
    const struct {
        const char* what;
        unsigned long frsize;
        fsblkcnt_t blocks, bfree, bavail;
        const char* freeText;
        const char* usedText;
        long long freeBytes;
    } cases[] = {
        {"5% kept for root", 4096, 61035156, 53300000, 50248242, "205.82GB", "31.68GB", 205816799232LL},
        {"nothing kept", 4096, 1000000, 250000, 250000, "1.02GB", "3.07GB", 1024000000LL},
        {"root filled what it keeps", 1024, 2000000, 50000, 0, "0.00KB", "2.00GB", 0},
    };
    // The destructor clears the injected source even when an assertion ends the test early.
    struct Restore {
        ~Restore() { platform::SetVolumeSpaceSource(nullptr); }
    } restore;
    for (const auto& c : cases) {
        std::string asked;
        platform::SetVolumeSpaceSource([&c, &asked](const std::string& path, struct statvfs* info) {
            asked = path;
            *info = {};
            // f_bsize stays 4096 in every case, while f_frsize is 1024 in the third. Used space
            // there is 1950000 × 1024 = 1996800000, shown as "2.00GB", which shows that frsize is
            // the multiplier.
            info->f_bsize = 4096;
            info->f_frsize = c.frsize;
            info->f_blocks = c.blocks;
            info->f_bfree = c.bfree;
            info->f_bavail = c.bavail;
            return true;
        });
        QString freeText, usedText;
        CommonTools::GetMacSpace(freeText, usedText);
        EXPECT_EQ(freeText.toStdString(), c.freeText) << c.what;
        EXPECT_EQ(usedText.toStdString(), c.usedText) << c.what;
        EXPECT_EQ(CommonTools::GetAppDiskFreeSpace(), c.freeBytes) << c.what;
        // The volume queried is the one holding GetAppDirPath.
        EXPECT_EQ(asked, CommonTools::GetAppDirPath().toStdString()) << "the program's own volume";
    }
    // A failing query with errno set must clear both texts and make the free space -1.
    platform::SetVolumeSpaceSource([](const std::string&, struct statvfs*) {
        errno = EIO;
        return false;
    });
    QString freeText = QStringLiteral("x"), usedText = QStringLiteral("y");
    CommonTools::GetMacSpace(freeText, usedText);
    EXPECT_EQ(freeText, QString());
    EXPECT_EQ(usedText, QString());
    EXPECT_EQ(CommonTools::GetAppDiskFreeSpace(), -1);
}

TEST_F(SystemTools, DiskSpaceOfTheProgramsVolume)
{
    QString freeText, usedText;
    CommonTools::GetMacSpace(freeText, usedText);
    EXPECT_TRUE(freeText.endsWith(QLatin1String("B"))) << freeText.toStdString();
    EXPECT_TRUE(usedText.endsWith(QLatin1String("B"))) << usedText.toStdString();
    const long long free = CommonTools::GetAppDiskFreeSpace();
    EXPECT_GT(free, 0);
    // The used text must parse back to a positive byte count.
    EXPECT_GT(CommonTools::TrasnferSizeFromQString(usedText), 0);

    // A bundle folder that does not exist makes the query fail, giving the same results as the EIO
    // case above.
    platform::SetBundleDir(m_env.root() + "/no/such/bundle");
    EXPECT_EQ(CommonTools::GetAppDiskFreeSpace(), -1);
    CommonTools::GetMacSpace(freeText, usedText);
    EXPECT_EQ(freeText, QString());
    EXPECT_EQ(usedText, QString());
}

}  // namespace
