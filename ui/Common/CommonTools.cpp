#include "CommonTools.h"

#include "CSimpleCrypt.h"
#include "ProductInfo.h"
#include "log/LogHandler.h"

#include <platform/AppFolders.h>
#include <platform/LinuxPlaces.h>
#include <platform/OwnFiles.h>
#include <platform/Settings.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

// Written on the interface thread, read by the CPU monitor thread.
std::atomic<int> g_curWorkModel{FIRST_SCAN_JUNK};

constexpr QChar kSeparator = QLatin1Char('/');

// Where earlier versions kept a setting:
// <home>/Library/Preferences/com.<maker>.<product>.<what>.plist
QString FormerPreferencesPlist(const char* what)
{
    return QString::fromStdString(platform::OwnFilesHome()) +
           QStringLiteral("/Library/Preferences/com.%1.%2.%3.plist")
               .arg(QLatin1String(ProductInfo::kMakerName), QLatin1String(ProductInfo::kProductName),
                    QLatin1String(what));
}

// $XDG_CONFIG_HOME/Ostrel/<what>.plist. While it is missing, a file an
// earlier version left at the former place is copied there (the same keys
// and format), once; the former file is left as it is and nothing is made
// under ~/Library.
QString SettingsPlist(const char* what)
{
    const QString folder = QString::fromStdString(platform::ProgramConfigFolder());
    const QString path = folder + QLatin1Char('/') + QLatin1String(what) + QStringLiteral(".plist");
    if (QFileInfo::exists(path)) {
        return path;
    }
    const QString former = FormerPreferencesPlist(what);
    const QFileInfo formerInfo(former);
    if (formerInfo.isFile() && !formerInfo.isSymLink() && QDir().mkpath(folder) && !QFile::copy(former, path)) {
        const QByteArray text = former.toUtf8();
        OSTREL_LOG_WARN("settings of %s not carried over", text.constData());
    }
    return path;
}

}  // namespace

#ifndef OSTREL_LINK_CIPHER_KEY
#define OSTREL_LINK_CIPHER_KEY 0
#endif

// Constant-initialised before the object below is constructed.
CSimpleCrypt* CommonTools::m_pCustomLinkCrypt = nullptr;
bool CommonTools::s_bIsHDScreen = false;
QString CommonTools::m_strCurLanguage = QStringLiteral("English");
QString CommonTools::m_strXmlFileName;
CommonTools CommonTools::m_pCommonTools;

CommonTools::CommonTools()
{
    InitCustomLinkCrypt();
}

CommonTools::~CommonTools() = default;

CommonTools* CommonTools::GetInstence()
{
    return &m_pCommonTools;
}

void CommonTools::InitCustomLinkCrypt()
{
    // Kept for the life of the process; an earlier cipher is kept too, as a
    // caller may still hold it.
    static std::vector<std::unique_ptr<CSimpleCrypt>>* made = new std::vector<std::unique_ptr<CSimpleCrypt>>;
    made->push_back(std::make_unique<CSimpleCrypt>(static_cast<quint64>(OSTREL_LINK_CIPHER_KEY)));
    m_pCustomLinkCrypt = made->back().get();
}

CSimpleCrypt* CommonTools::GetCustomLinkCrypt()
{
    return m_pCustomLinkCrypt;
}

QString CommonTools::GetAppDirPath()
{
    return QString::fromStdString(platform::BundleExecutableDir());
}

namespace {

// <app folder>/../Resources/<relative>; empty without an app folder.
QString InBundleResources(const QString& relative)
{
    const QString dir = CommonTools::GetAppDirPath();
    return dir.isEmpty() ? QString() : CommonTools::PathCombine(dir, QStringLiteral("../Resources/") + relative);
}

}  // namespace

QString CommonTools::GetLanguageFilePath(const QString& name)
{
    return InBundleResources(QStringLiteral("Language/") + name);
}

QString CommonTools::GetLanguagePlistPath()
{
    return SettingsPlist("language");
}

QString CommonTools::GetCleanInfoPlistPath()
{
    return SettingsPlist("cleaninfo");
}

QString CommonTools::GetUserNamePlistPath()
{
    return InBundleResources(QStringLiteral("username.plist"));
}

void CommonTools::SetCurWorkModel(ENFirstLevelScanType model)
{
    g_curWorkModel.store(static_cast<int>(model), std::memory_order_relaxed);
}

ENFirstLevelScanType CommonTools::GetCurWorkModel()
{
    return static_cast<ENFirstLevelScanType>(g_curWorkModel.load(std::memory_order_relaxed));
}

bool CommonTools::IsHDScreenSize(int width, int height, int ratio)
{
    // 64-bit product: a huge virtual desktop times a ratio cannot overflow.
    return static_cast<long long>(std::max(width, height)) * ratio > 2500;
}

void CommonTools::UpdataIsHDScreenSet()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        s_bIsHDScreen = false;
        return;
    }
    // The default screen gives the ratio, cut to an integer as widgets report
    // it; the size is that of the whole virtual desktop.
    const int ratio = static_cast<int>(screen->devicePixelRatio());
    const QSize desktop = screen->virtualSize();
    s_bIsHDScreen = IsHDScreenSize(desktop.width(), desktop.height(), ratio);
}

bool CommonTools::IsHDScreen()
{
    return s_bIsHDScreen;
}

void CommonTools::PrintLogInfo(QString text)
{
    const QByteArray utf8 = text.toUtf8();
    log_handler("PrintLogInfo", __FILE__, __LINE__, kLogPriorityInfo, "%s", utf8.constData());
}

QString CommonTools::TrasnferSizeToQString(long long bytes)
{
    return SizeTextFor(bytes, m_strCurLanguage);
}

CommonTools::SizeUnits CommonTools::SizeUnitsFor(const QString& language)
{
    // French writes octets; the other languages of the interface use the
    // byte units as they are.
    if (language == QLatin1String("French")) {
        return {QStringLiteral("Ko"), QStringLiteral("Mo"), QStringLiteral("Go")};
    }
    return {QStringLiteral("KB"), QStringLiteral("MB"), QStringLiteral("GB")};
}

QString CommonTools::SizeTextFor(long long bytes, const QString& language)
{
    // Steps of 1000 on the exact count; a figure that rounds to 1000.00 of a
    // unit is shown in the next one (999999 bytes: "1.00MB", not "1000.00KB").
    const SizeUnits units = SizeUnitsFor(language);
    const QString* names[] = {&units.kilo, &units.mega, &units.giga};
    double value = static_cast<double>(bytes) / 1000;
    int step = 0;
    while (step < 2 && std::round(std::fabs(value) * 100) >= 1000 * 100) {
        value /= 1000;
        ++step;
    }
    return QString::number(value, 'f', 2) + *names[step];
}

long long CommonTools::TrasnferSizeFromQString(QString text)
{
    // The units of every language (a text shown in French ends in "Ko").
    static const struct {
        const char* unit;
        float factor;
    } kUnits[] = {{"KB", 1000.0f}, {"MB", 1000000.0f}, {"GB", 1000000000.0f},
                  {"Ko", 1000.0f}, {"Mo", 1000000.0f}, {"Go", 1000000000.0f}};
    const bool octets = text.endsWith(QLatin1String("Ko")) || text.endsWith(QLatin1String("Mo")) ||
                        text.endsWith(QLatin1String("Go"));
    if (text.size() >= 3 && (text.endsWith(QLatin1Char('B')) || octets)) {
        float factor = 1.0f;
        for (const auto& unit : kUnits) {
            if (text.endsWith(QLatin1String(unit.unit))) {
                factor = unit.factor;
                break;
            }
        }
        bool ok = false;
        const float number = text.left(text.size() - 2).toFloat(&ok);
        const float bytes = ok ? factor * number : 0.0f;
        // A text beyond the range of a count (or not finite) must not become
        // an undefined conversion.
        constexpr float kLimit = 9.2e18f;
        if (!std::isfinite(bytes) || bytes >= kLimit) {
            return std::numeric_limits<long long>::max();
        }
        if (bytes <= -kLimit) {
            return std::numeric_limits<long long>::min();
        }
        return static_cast<long long>(bytes);
    }
    if (text.isEmpty() || text.endsWith(QLatin1Char('B'))) {
        return 0;
    }
    return text.toLongLong();  // 0 when it is no decimal integer
}

QString CommonTools::FormateDate(long long seconds, QString format)
{
    const quint32 since1970 = static_cast<quint32>(seconds);
    return QDateTime::fromSecsSinceEpoch(since1970, Qt::LocalTime).toString(format);
}

QString CommonTools::GetAppName(QString path)
{
    const int slash = path.lastIndexOf(kSeparator);
    const int app = path.lastIndexOf(QStringLiteral(".app"));
    const int count = app - slash - 1;
    if (count < 0) {
        return path.mid(slash + 1);
    }
    return path.mid(slash + 1, count);
}

int CommonTools::CompareVersion(const QString& a, const QString& b)
{
    const QStringList left = a.split(QLatin1Char('.'));
    const QStringList right = b.split(QLatin1Char('.'));
    for (int i = 0; i < left.size() && i < right.size(); ++i) {
        const long long x = left.at(i).toLongLong();
        const long long y = right.at(i).toLongLong();
        if (x > y) {
            return 1;
        }
        if (x < y) {
            return -1;
        }
    }
    return 0;
}

QString CommonTools::PathCombine(QString first, QString second)
{
    const bool firstEnds = first.endsWith(kSeparator);
    const bool secondBegins = second.startsWith(kSeparator);
    if (firstEnds && secondBegins) {
        return first + second.mid(1);
    }
    if (firstEnds || secondBegins) {
        return first + second;
    }
    return first + kSeparator + second;
}

QString CommonTools::GetCurLanguage()
{
    return m_strCurLanguage;
}

QString CommonTools::GetCurLanguageBlankSpace()
{
    return BlankSpaceFor(m_strCurLanguage);
}

QString CommonTools::BlankSpaceFor(const QString& language)
{
    // Chinese and Japanese write no blank between words.
    return language.contains(QStringLiteral("Chinese")) || language == QLatin1String("Japanese") ? QString()
                                                                                                 : QStringLiteral(" ");
}

QString CommonTools::LocaleNameFor(const QString& language)
{
    // The interface's ten languages (the same locales the bundle's
    // language list is written from).
    static const struct {
        const char* key;
        const char* locale;
    } kLocales[] = {
        {"English", "en_US"},  {"Chinese", "zh_CN"},    {"ChineseTW", "zh_TW"}, {"Spanish", "es_ES"},
        {"Italian", "it_IT"},  {"French", "fr_FR"},     {"Japanese", "ja_JP"},  {"Portuguese", "pt_BR"},
        {"Dutch", "nl_NL"},    {"German", "de_DE"},
    };
    for (const auto& entry : kLocales) {
        if (language == QLatin1String(entry.key)) {
            return QLatin1String(entry.locale);
        }
    }
    return QStringLiteral("en_US");
}

QString CommonTools::GetCurLocaleName()
{
    return LocaleNameFor(m_strCurLanguage);
}
