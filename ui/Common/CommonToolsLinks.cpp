// The per-language link file: which web page each menu item opens and
// whether it is shown, plus the first-run welcome step. Interface thread;
// every call reads the file afresh.
//
// File shape: a document element whose "menu" children hold "childMenu"
// entries of exactly three child nodes (name, show flag, address), taken by
// position whatever their tag names. An entry answers a name when its name
// text contains it.
#include "CommonTools.h"

#include "PlistSettings.h"
#include "ProductInfo.h"
#include "log/LogHandler.h"

#include <QDesktopServices>
#include <QDomDocument>
#include <QFile>
#include <QSaveFile>
#include <QSettings>
#include <QTextStream>
#include <QUrl>

namespace {

const QString kWelcomeEntry = QStringLiteral("IsFirstRunning");
// Per-user mark of the welcome step, in the language property list.
const QString kWelcomeShownKey = QStringLiteral("WelcomeShown");

QString MakerPage(const char* path)
{
    return QLatin1String(ProductInfo::kMakerWebSite) + QLatin1String(path);
}

bool LoadLinkDocument(const QString& path, QDomDocument& document)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return false;
    }
    QString error;
    int line = 0;
    if (!document.setContent(&file, false, &error, &line)) {
        const QByteArray where = path.toUtf8();
        const QByteArray why = error.toUtf8();
        OSTREL_LOG_WARN("link file %s unreadable at line %d: %s", where.constData(), line, why.constData());
        return false;
    }
    return true;
}

enum class Walk { Continue, LeaveMenu, Stop };

// Calls visit(entry) for each "childMenu" of three child nodes in document
// order, menu by menu; visit decides whether to go on in this menu, leave it
// or stop altogether.
template <typename Visit>
void ForEachEntry(const QDomDocument& document, Visit visit)
{
    for (QDomNode menu = document.documentElement().firstChild(); !menu.isNull(); menu = menu.nextSibling()) {
        if (!menu.isElement() || menu.toElement().tagName() != QLatin1String("menu") || !menu.hasChildNodes()) {
            continue;
        }
        for (QDomNode entry = menu.firstChild(); !entry.isNull(); entry = entry.nextSibling()) {
            if (!entry.isElement() || entry.toElement().tagName() != QLatin1String("childMenu") ||
                entry.childNodes().count() != 3) {
                continue;
            }
            const Walk next = visit(entry);
            if (next == Walk::LeaveMenu) {
                break;
            }
            if (next == Walk::Stop) {
                return;
            }
        }
    }
}

QString NodeText(const QDomNode& node)
{
    return node.toElement().text();
}

bool EntryAnswers(const QDomNode& entry, const QString& name)
{
    return NodeText(entry.childNodes().at(0)).contains(name);
}

// Replaces the text of the node's first child when that is text; a node
// without one keeps its empty value.
void SetFirstText(const QDomNode& node, const QString& value)
{
    QDomNode first = node.firstChild();
    if (!first.isNull() && first.isCharacterData()) {
        first.setNodeValue(value);
    }
}

bool SaveLinkDocument(const QString& path, const QDomDocument& document)
{
    // Written beside the old file and renamed over it: a failed write leaves
    // the old file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        return false;
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    document.save(stream, 4, QDomNode::EncodingFromTextStream);
    stream.flush();
    return stream.status() == QTextStream::Ok && file.commit();
}

}  // namespace

QString CommonTools::GetXmlFileName()
{
    return m_strXmlFileName;
}

void CommonTools::ReadXMLGetUrl(QString name, int& isShow, QString& url, const QString& file)
{
    QDomDocument document;
    if (!LoadLinkDocument(file.isEmpty() ? m_strXmlFileName : file, document)) {
        return;
    }
    // Every menu that answers overwrites the outputs: the last one wins, and
    // within it the first answering entry.
    ForEachEntry(document, [&](const QDomNode& entry) {
        if (!EntryAnswers(entry, name)) {
            return Walk::Continue;
        }
        isShow = NodeText(entry.childNodes().at(1)).toInt(nullptr, 10);
        url = NodeText(entry.childNodes().at(2));
        return Walk::LeaveMenu;
    });
}

bool CommonTools::WriteXMLByName(const QString& name, const QString& isShow, const QString& url, const QString& file)
{
    if (name.isEmpty() || (isShow.isEmpty() && url.isEmpty())) {
        return false;
    }
    const QString path = file.isEmpty() ? m_strXmlFileName : file;
    QDomDocument document;
    if (!LoadLinkDocument(path, document)) {
        return false;
    }
    ForEachEntry(document, [&](const QDomNode& entry) {
        if (!EntryAnswers(entry, name)) {
            return Walk::Continue;
        }
        if (!isShow.isEmpty()) {
            SetFirstText(entry.childNodes().at(1), isShow);
        }
        if (!url.isEmpty()) {
            SetFirstText(entry.childNodes().at(2), url);
        }
        return Walk::Stop;
    });
    if (!SaveLinkDocument(path, document)) {
        const QByteArray where = path.toUtf8();
        OSTREL_LOG_WARN("link file %s not rewritten", where.constData());
        return false;
    }
    return true;
}

bool CommonTools::IsLinkOpen(QString name)
{
    int isShow = 0;
    QString url;
    ReadXMLGetUrl(name, isShow, url);
    return isShow != 0;
}

QString CommonTools::GetLinkOrDefault(const char* entry, const QString& defaultAddress)
{
    int isShow = 1;
    QString url;
    ReadXMLGetUrl(QLatin1String(entry), isShow, url);
    return isShow == 1 && !url.isEmpty() ? url : defaultAddress;
}

void CommonTools::OpenLinkAddress(const QString& address)
{
    // Latin-1 only (others become "?"), ending at a zero character.
    const QByteArray latin1 = address.toLatin1();
    const QString text = QString::fromLatin1(latin1.constData());
    const QByteArray logged = text.toUtf8();
    OSTREL_LOG_INFO("open %s", logged.constData());
    QDesktopServices::openUrl(QUrl(text, QUrl::TolerantMode));
}

void CommonTools::OpenLinkEntry(const char* entry, const QString& defaultAddress)
{
    OpenLinkAddress(GetLinkOrDefault(entry, defaultAddress));
}

QString CommonTools::GetHomeLink()
{
    return GetLinkOrDefault("Home", MakerPage("/"));
}

QString CommonTools::GetSupportLink()
{
    return GetLinkOrDefault("AboutSupport", MakerPage("/support/"));
}

void CommonTools::LinkWebTutorial()
{
    OpenLinkEntry("Guide", MakerPage("/ostrel/guide/"));
}

void CommonTools::LinkWebFrequentlyAskedQuestions()
{
    OpenLinkEntry("FAQ", MakerPage("/support/korvane-ostrel/"));
}

void CommonTools::LinkWebWriteProductReview()
{
    OpenLinkEntry("Review", MakerPage("/ostrel/reviews/"));
}

void CommonTools::LinkWebContactUs()
{
    OpenLinkEntry("Support", MakerPage("/support/"));
}

void CommonTools::LinkWebViewFacebookFanPage()
{
    OpenLinkEntry("Facebook", QLatin1String(ProductInfo::kFacebookPage));
}

void CommonTools::LinkWebFollowUsTwitter()
{
    OpenLinkEntry("Twitter", QLatin1String(ProductInfo::kTwitterPage));
}

void CommonTools::LinkWebHome()
{
    OpenLinkAddress(GetHomeLink());
}

void CommonTools::LinkWebSupport()
{
    OpenLinkAddress(GetSupportLink());
}

QString CommonTools::GetLanguageDefaultURL(QString& language)
{
    const QString list = GetLanguageFilePath(QStringLiteral("language.ini"));
    QMap<QString, QString> files;
    if (!list.isEmpty()) {
        QSettings ini(list, QSettings::IniFormat);
        ini.setIniCodec("UTF8");
        ini.beginGroup(QStringLiteral("AppDefaultURL"));
        for (const QString& key : ini.childKeys()) {
            files.insert(key, ini.value(key).toString());
        }
        ini.endGroup();
    }

    auto existing = [&files](const QString& key) {
        if (!files.contains(key)) {
            return QString();
        }
        const QString path = GetLanguageFilePath(files.value(key));
        return QFile::exists(path) ? path : QString();
    };
    if (!language.isEmpty()) {
        const QString path = existing(language);
        if (!path.isEmpty()) {
            return path;
        }
    }
    language = QStringLiteral("English");
    QString path = existing(language);
    if (!path.isEmpty()) {
        return path;
    }
    for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
        language = it.key();
        path = existing(language);
        if (!path.isEmpty()) {
            return path;
        }
    }
    return QString();
}

void CommonTools::LinkWebWelcome()
{
    // Once per user, at that user's first start. The link files belong to
    // the installation, which every user shares (and which may be
    // read-only): they are only read, and the user's own settings record
    // that the step ran, so a second user is welcomed too and a restart
    // (after a language change) is not. No task server is ended here: one
    // may be serving another user, and root's server is never this
    // program's to end.
    CPlistSettings perUser(GetLanguagePlistPath());
    if (perUser.Bool(kWelcomeShownKey)) {
        return;
    }
    int isShow = 0;
    QString url;
    ReadXMLGetUrl(kWelcomeEntry, isShow, url);
    if (isShow == 1 && !url.isEmpty()) {
        OpenLinkAddress(url);
    }
    perUser.SetBool(kWelcomeShownKey, true);
    if (!perUser.Save()) {
        OSTREL_LOG_WARN("welcome step not recorded: it runs again at the next start");
    }
}
