#pragma once

#include <BrevoxCore/ScanTypes.h>

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class CSimpleCrypt;

// Static helpers of the interface: logging, size and date texts, names and
// versions, the current work model, the HD-screen flag, the language and the
// per-language link file, the small settings files, the helper programs and
// ending processes by name.
//
// Files are found from the program's folder (GetAppDirPath, the bundle's
// Contents/MacOS) and the user's home (platform::HomeDir), so tests point
// both at a fixture.
//
// Threads: everything runs on the interface thread, except the work model
// (read by the CPU monitor thread too; held atomically), PrintLogInfo and the
// pure text helpers, which any thread may call.
class CommonTools
{
public:
    // The one object is made while the program loads; it makes the link
    // cipher. All members are static.
    CommonTools();
    ~CommonTools();
    // The address of the one object.
    static CommonTools* GetInstence();
    // Makes a new link cipher with the build's key (OSTREL_LINK_CIPHER_KEY;
    // 0, no key, unless the build sets one) and keeps it for the life of the
    // process. Nothing encrypts with it yet.
    static void InitCustomLinkCrypt();
    static CSimpleCrypt* GetCustomLinkCrypt();

    // --- folders and files --------------------------------------------------
    // The program's folder: the bundle's Contents/MacOS (platform settings).
    // Empty when there is no bundle: as root, one root alone may not change
    // (platform::BundleDir), whose helpers and files root never uses.
    static QString GetAppDirPath();
    // <app folder>/../Resources/Language/<name>; empty without an app folder.
    static QString GetLanguageFilePath(const QString& name);
    // $XDG_CONFIG_HOME/Ostrel/language.plist (by default ~/.config); while it
    // is missing, the file ~/Library/Preferences/com.Korvane.Ostrel.language.plist
    // of an earlier version is copied there first.
    static QString GetLanguagePlistPath();
    // $XDG_CONFIG_HOME/Ostrel/cleaninfo.plist, carried over the same way from
    // ~/Library/Preferences/com.Korvane.Ostrel.cleaninfo.plist.
    static QString GetCleanInfoPlistPath();
    // <app folder>/../Resources/username.plist; empty without an app folder.
    static QString GetUserNamePlistPath();

    // --- current work model -------------------------------------------------
    // The module in front, process-wide; FIRST_SCAN_JUNK until first set. The
    // main window sets it on every page switch, the apps module when it
    // starts its application or extension scan. It says only which page is
    // in front, for work that runs only while a page shows (the CPU
    // monitor samples while the speed-up page does). Nothing a page shows
    // depends on it: a result tree's columns and tool tips come from the page
    // that made its model (CTreeModel::Page), so trees of several pages
    // alive at once each keep their own.
    static void SetCurWorkModel(ENFirstLevelScanType model);
    static ENFirstLevelScanType GetCurWorkModel();

    // --- HD-screen flag -----------------------------------------------------
    // Computes the process-wide HD flag from the desktop: true when the larger
    // of the desktop's width and height in pixels, times the integer device
    // pixel ratio of the default screen, is greater than 2500. Needs a
    // QApplication; called once at start-up after the skin is set up.
    static void UpdataIsHDScreenSet();
    // The HD flag: false until UpdataIsHDScreenSet has run. Widgets use it to
    // choose an image's "@2x" form.
    static bool IsHDScreen();
    // The rule of UpdataIsHDScreenSet on plain numbers (sizes in
    // device-independent pixels, ratio as an integer).
    static bool IsHDScreenSize(int width, int height, int ratio);

    // --- logging ------------------------------------------------------------
    // Writes the text (as UTF-8) as one information line (600) of the log. The
    // text is data, never a format: a "%" reaches the log unchanged.
    static void PrintLogInfo(QString text);

    // --- texts --------------------------------------------------------------
    // Size text of a byte count in the current language (SizeTextFor).
    static QString TrasnferSizeToQString(long long bytes);
    // Size text of a byte count in steps of 1000, rounded, not cut to whole
    // kilobytes: two decimals directly followed by the language's unit for
    // kilo-, mega- or gigabytes ("1.00KB" for 999 bytes, "151.50KB" for
    // 151500, "2.00MB" for 1999999; French "151.50Ko"); no unit above the
    // gigabyte.
    static QString SizeTextFor(long long bytes, const QString& language);
    struct SizeUnits {
        QString kilo, mega, giga;
    };
    // "KB", "MB", "GB"; in French "Ko", "Mo", "Go".
    static SizeUnits SizeUnitsFor(const QString& language);
    // Bytes of a size text of any language: "2.50MB" and "2.50Mo" give
    // 2500000, "123" gives 123; the number before a two-letter unit is read
    // in single precision; text that is no number gives 0.
    static long long TrasnferSizeFromQString(QString text);
    // The seconds since 1970 (taken as an unsigned 32-bit count) as local
    // time in a QDateTime format ("yyyy-MM-dd").
    static QString FormateDate(long long seconds, QString format);
    // The bundle name of a path: the text between the last "/" and the last
    // ".app" ("/Applications/Safari.app" gives "Safari"); without ".app"
    // after the last "/", the text after the last "/".
    static QString GetAppName(QString path);
    // Compares dotted versions part by part as numbers (a part that is no
    // number counts 0): 1 when a is newer, -1 when older, 0 when equal up to
    // the shorter one ("1.2" and "1.2.3" are equal).
    static int CompareVersion(const QString& a, const QString& b);
    // Joins two path pieces with exactly one "/" at the seam (only the last
    // character of the first and the first of the second are looked at).
    static QString PathCombine(QString first, QString second);

    // --- language -----------------------------------------------------------
    // Chooses the interface language once at start-up, before any window:
    // the stored choice of the per-user language file, else the language
    // whose native name in language.ini equals the system locale's (stored
    // for later starts), else "English". Sets the current language and link
    // file and installs the language's translation.
    static void InitLanguage();
    // InitLanguage with the system locale's native name given.
    static void InitLanguageWith(const QString& systemNativeName);
    // Installs the translations of a language key in place of those
    // installed before: the program's (the bundle's <key>.qm) and Qt's own
    // for its locale (qtbase_<locale>.qm in Qt's translations folder).
    // Nothing without an application object.
    static void InstallTranslations(const QString& language);

    struct LanguageDecision {
        QString language;
        bool store = false;  // write it to the per-user language file
    };
    // The rule of InitLanguage. `list` maps language keys to native names;
    // a stored choice counts when it is a key of the list or letters only
    // (it becomes part of file names).
    static LanguageDecision DecideLanguage(const QMap<QString, QString>& list, const QString& stored,
                                           const QString& systemNativeName);
    // Group "Language" of language.ini: language key to native name.
    static QMap<QString, QString> ReadLanguageList();

    // The current interface language key ("English", "ChineseTW", ...).
    static QString GetCurLanguage();
    // The separator between words of an assembled sentence: empty when the
    // language key contains "Chinese" or is "Japanese", else one blank.
    static QString GetCurLanguageBlankSpace();
    // The rule of GetCurLanguageBlankSpace for a given key.
    static QString BlankSpaceFor(const QString& language);
    // The locale ("de_DE", "zh_TW") a language key stands for, as desktop
    // files name their translations; "en_US" for a key the program does
    // not know.
    static QString LocaleNameFor(const QString& language);
    // LocaleNameFor the current language.
    static QString GetCurLocaleName();

    // --- the link file -------------------------------------------------------
    // An empty file argument means the current language's link file.
    // Sets isShow and url from the entry whose name contains `name` (the last
    // "menu" element that has one wins); leaves both unchanged otherwise.
    static void ReadXMLGetUrl(QString name, int& isShow, QString& url, const QString& file = QString());
    // Sets the show flag and/or address (an empty text leaves that value) of
    // the first entry whose name contains `name`, and rewrites the file
    // atomically. True when the file was rewritten (also when no entry
    // answered); false when nothing was written.
    static bool WriteXMLByName(const QString& name, const QString& isShow, const QString& url,
                               const QString& file = QString());
    // True when the entry's show flag is non-zero.
    static bool IsLinkOpen(QString name);
    // The "Home" / "AboutSupport" address when its flag is exactly 1 and it is
    // not empty, else the built-in default.
    static QString GetHomeLink();
    static QString GetSupportLink();
    // Open an entry's page in the default browser (its address when its flag
    // is exactly 1 and it is not empty, else the built-in default).
    static void LinkWebTutorial();
    static void LinkWebFrequentlyAskedQuestions();
    static void LinkWebWriteProductReview();
    static void LinkWebContactUs();
    static void LinkWebViewFacebookFanPage();
    static void LinkWebFollowUsTwitter();
    static void LinkWebHome();
    static void LinkWebSupport();
    // The path of the language's default link file (group "AppDefaultURL" of
    // language.ini), falling back to English, then to the first existing file
    // in key order; changes `language` to the language whose file it returns.
    // Empty when none exists.
    static QString GetLanguageDefaultURL(QString& language);
    // The first-run step: when the link file's "IsFirstRunning" flag is 1 and
    // this user has not had it yet, opens its address (when not empty),
    // clears the flag in every language's link file, and ends a running
    // Scanvoy of this user by name.
    static void LinkWebWelcome();
    // The current link file's path.
    static QString GetXmlFileName();

    // --- settings files -----------------------------------------------------
    // "LastCleanDate" and "LastCleanSize" of the clean-info file; empty texts
    // when missing. The size is kept as a count of bytes and read back as a
    // size text of the current language; a size text stored by earlier
    // versions ("12.50MB") is read too.
    static void GetLastCleanDateAndSize(QString& date, QString& size);
    static void SetLastCleanDateAndSize(QString date, long long bytes);
    // Stores the login name of the user running the program as "UserName" in
    // username.plist, which Scanvoy reads.
    static void SetUserName();

    // --- helper programs and processes --------------------------------------
    // Start the crash reporter / the feedback form beside the program with
    // their argument vectors. A missing crash reporter is logged, not
    // reported; without the feedback form, Help > Feedback opens the link
    // file's "Feedback" address (by default mailto: the support mailbox)
    // with the desktop's opener.
    static void CreateFaultpost();
    static void FeedbackWindow();
    // Nothing calls these; they do nothing.
    static void UpdateWindow();
    static void UpdateWindow(QString url);
    // Ends (SIGTERM) every process of this user whose executable is named
    // exactly `name`; for a browser of Chrome's family ("Google Chrome",
    // "Chromium") instead the user's processes of its builds' executables,
    // known by their paths (Chrome's /opt/google/chrome/chrome), and the
    // process that holds its profile's lock (platform::EndChromeBrowser): a
    // program that only bears the browser's name is left alone. An empty
    // name does nothing.
    static void KillProcess(QString name);
    // Reveals the file or folder in the file manager; an empty path does
    // nothing.
    static void OpenFileDirectory(QString path);

    // --- disk space ---------------------------------------------------------
    // Size texts of the free and used space of the program's volume, as df
    // reports them: free is what an ordinary user may still fill
    // (f_bavail), used what files hold ((f_blocks - f_bfree) blocks), so the
    // blocks kept for root are neither; empty texts when it cannot be
    // queried.
    static void GetMacSpace(QString& freeSpace, QString& usedSpace);
    // Bytes available to an ordinary user on the program's volume; -1 when it
    // cannot be queried.
    static long long GetAppDiskFreeSpace();

    // --- seams --------------------------------------------------------------
    // How KillProcess ends processes (default: the platform's exact-name
    // termination); tests record the names instead. Null restores the default.
    static void SetProcessKiller(std::function<void(const QString& name)> killer);
    // How OpenFileDirectory reveals a path (the shell installs the file
    // manager's D-Bus call); returns false to fall back to opening the parent
    // folder with the desktop services. Null: always that fallback.
    static void SetFileRevealer(std::function<bool(const QString& path)> revealer);

private:
    static void OpenLinkAddress(const QString& address);
    static void OpenLinkEntry(const char* entry, const QString& defaultAddress);
    static QString GetLinkOrDefault(const char* entry, const QString& defaultAddress);
    static void StartHelper(const char* name, const QStringList& arguments);

    static CommonTools m_pCommonTools;  // an object, despite its name
    static CSimpleCrypt* m_pCustomLinkCrypt;
    static bool s_bIsHDScreen;
    static QString m_strCurLanguage;
    static QString m_strXmlFileName;
};
