/*
 * Turns a leaf's clean outcome into a translated sentence for the user, and gathers those
 * sentences over whole trees. ForNodes walks each given node for leaves whose clean failed and
 * words each one through ForNode, which prefers the row's own state text for done or unfinished
 * outcomes and otherwise uses Text. It returns the single reason when all failed leaves agree,
 * else a general sentence. System error numbers are worded by the C library in the interface
 * language, through a locale made for each call.
 */
#include "CleanOutcomeText.h"

#include "CDataFactory.h"
#include "CItemData.h"
#include "CommonTools.h"

#include <QCoreApplication>
#include <QSet>

#include <cstring>
#include <locale.h>
#include <vector>

namespace {

// A locale of the C library for the messages of one language, freed with
// the object.
class MessagesLocale
{
public:
    // The interface language's locale ("de_DE.UTF-8") when the system has
    // it, else the C library's own (English) texts.
    explicit MessagesLocale(const QString& localeName)
    {
        // Only messages and character type come from the named locale: the error texts and the
        // UTF-8 they are encoded in; with a null base, every other category is the C locale's.
        constexpr int kMask = LC_MESSAGES_MASK | LC_CTYPE_MASK;  // the texts, and UTF-8 for them
        // Both spellings of the codeset are tried and the first the system knows wins, e.g.
        // "de_DE" tries "de_DE.UTF-8", then "de_DE.utf8".
        for (const char* codeset : {".UTF-8", ".utf8"}) {
            const QByteArray name = localeName.toLatin1() + codeset;
            // An empty name fails both tries, so English goes straight to the fallbacks below.
            if (!localeName.isEmpty() && (m_locale = newlocale(kMask, name.constData(), locale_t(0)))) {
                return;
            }
        }
        // C.UTF-8 keeps UTF-8 decoding; plain "C" for all categories if even that is missing; if
        // both fail the object stays null and the caller falls back to strerror.
        m_locale = newlocale(kMask, "C.UTF-8", locale_t(0));
        if (!m_locale) {
            m_locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
        }
    }
    ~MessagesLocale()
    {
        if (m_locale) {
            freelocale(m_locale);
        }
    }
    MessagesLocale(const MessagesLocale&) = delete;
    MessagesLocale& operator=(const MessagesLocale&) = delete;

    locale_t Get() const { return m_locale; }

private:
    locale_t m_locale = locale_t(0);
};

// The failed leaves below `node` that carry an outcome, in order.
void CollectFailedLeaves(const CItemData* node, std::vector<const CItemData*>* out)
{
    // A child with children of its own is descended into only when its object exists, so a subtree
    // without one is skipped whole.
    for (int i = 0; i < node->DataCount(); ++i) {
        const CItemRef child = node->ChildRef(i);
        if (child.DataCount() > 0) {
            if (const CItemData* inner = child.ExistingObject()) {
                CollectFailedLeaves(inner, out);
            }
            continue;
        }
        // A leaf that was cleaned has its object (the worker made it).
        const CItemData* leaf = child.ExistingObject();
        // Only CLEAN_STATUS_FAILED counts; a leaf without an object is left out.
        if (leaf && leaf->m_eCleanStatus == CLEAN_STATUS_FAILED) {
            out->push_back(leaf);
        }
    }
}

}  // namespace

QString CleanOutcomeText::Text(ENCleanOutcome outcome, int systemError, const QString& program,
                               const QString& hiddenName)
{
    // Each outcome maps to one sentence; only the running-program, system-error and waits-aside
    // cases depend on the other arguments.
    switch (outcome) {
    case CLEAN_OUTCOME_CHANGED_SINCE_SCAN:
        return tr("Changed since the scan; kept.");
    case CLEAN_OUTCOME_NEEDS_ADMINISTRATOR:
        return tr("Administrator rights are needed to delete this item.");
    case CLEAN_OUTCOME_APP_RUNNING:
        return tr("Quit %1 to erase this item.")
            .arg(program.isEmpty() ? tr("the program that uses it") : program);
    case CLEAN_OUTCOME_SERVER_UNREACHABLE:
        return tr("The task server could not be reached.");
    case CLEAN_OUTCOME_NO_DUPLICATE_GROUP:
        return tr("Its copies are no longer known; scan again to delete it.");
    case CLEAN_OUTCOME_WRONG_ITEM:
        return tr("Not what the scan found; kept.");
    case CLEAN_OUTCOME_NOT_FINISHED:
        return tr("Not finished; try again.");
    case CLEAN_OUTCOME_SYSTEM_ERROR:
        return tr("Could not be deleted: %1").arg(SystemErrorText(systemError));
    case CLEAN_OUTCOME_NOT_LISTED:
        return tr("The task server's scan did not list it; scan again to delete it.");
    case CLEAN_OUTCOME_OTHER_USERS:
        return tr("It belongs to another user; the task server does not delete it.");
    case CLEAN_OUTCOME_OUTSIDE_ROOT_FOLDERS:
        return tr("It lies outside the folders the task server cleans; kept.");
    case CLEAN_OUTCOME_NOT_USERS_FILE:
        return tr("This file belongs to another user; it cannot be deleted from your account.");
    case CLEAN_OUTCOME_SAME_FILE_AS_KEPT:
        return tr("Same file as the kept copy; kept.");
    case CLEAN_OUTCOME_IN_USE:
        return tr("In use by a running program; kept.");
    case CLEAN_OUTCOME_NOT_FOUND:
        return tr("Not found; nothing was deleted.");
    case CLEAN_OUTCOME_OTHER_USERS_ENTRIES_KEPT:
        return tr("Another user's files in it were kept, with the folders that hold them.");
    case CLEAN_OUTCOME_EDITOR_LOCK:
        return tr("An editor has it open; kept.");
    case CLEAN_OUTCOME_DONE_SETTINGS_KEPT:
        return tr("Erased, but the browser's own settings still score the sites visited: they could not be "
                  "rewritten.");
    case CLEAN_OUTCOME_WAITS_ASIDE:
        // The longer sentence needs both a hidden name and a positive error number, e.g. error 5
        // with a hidden name gives the error's text and that name; missing either gives the
        // shorter one.
        if (hiddenName.isEmpty() || systemError <= 0) {
            return tr("Neither deleted nor put back under its name: it waits in its folder under a hidden name "
                      "until the next duplicate scan puts it back.");
        }
        return tr("Neither deleted nor put back under its name (%1): it waits in its folder as %2 until the next "
                  "duplicate scan puts it back.")
            .arg(SystemErrorText(systemError), hiddenName);
    // Done leaves the switch and gets the generic sentence below, as would any value not listed.
    case CLEAN_OUTCOME_DONE:
        break;
    }
    // A failure that came without a reason (none does from the clean worker).
    return tr("This item could not be deleted.");
}

QString CleanOutcomeText::ForNode(const CItemData* node, const QString& rowState)
{
    const ENCleanOutcome outcome = node ? node->GetCleanOutcome() : CLEAN_OUTCOME_DONE;
    // For a done or unfinished outcome a non-empty row state wins, e.g. a privacy row's state
    // passed in by ForNodes; any other outcome names its own reason.
    if ((outcome == CLEAN_OUTCOME_DONE || outcome == CLEAN_OUTCOME_NOT_FINISHED) && !rowState.isEmpty()) {
        return rowState;
    }
    // A null node without a row state gets the generic sentence, through the done case.
    if (node == nullptr) {
        return Text(CLEAN_OUTCOME_DONE, 0, QString());
    }
    return Text(outcome, node->GetCleanError(), ProgramOf(node->GetItemInfo()), node->GetCleanHiddenName());
}

QString CleanOutcomeText::ForCategory(const CItemData* category)
{
    // Empty only when no failed leaf lies below the category; the general sentence then stands in,
    // so a category always gets text.
    const QString reason = ForNodes({category});
    return reason.isEmpty() ? tr("Some items could not be deleted; the mark of each tells why.") : reason;
}

QString CleanOutcomeText::ForNodes(std::initializer_list<const CItemData*> nodes)
{
    std::vector<const CItemData*> failed;
    for (const CItemData* node : nodes) {
        if (node) {
            CollectFailedLeaves(node, &failed);
        }
    }
    // Reasons are compared by text: e.g. three in-use leaves return "In use by a running program;
    // kept.", while an in-use leaf and a not-found leaf return the general sentence; no failed
    // leaf returns an empty string.
    QSet<QString> reasons;
    QString first;
    for (const CItemData* leaf : failed) {
        const QString reason = ForNode(leaf, CDataFactory::GetPrivacyStateText(leaf->GetItemInfo()));
        if (reasons.isEmpty()) {
            first = reason;
        }
        reasons.insert(reason);
    }
    if (reasons.size() <= 1) {
        return first;
    }
    return tr("Some items could not be deleted; the mark of each tells why.");
}

QString CleanOutcomeText::ProgramOf(const ST_ItemInfo* record)
{
    // Only privacy records name a program, by their third-level type; anything else, or null,
    // gives an empty name, which Text replaces with a general phrase.
    if (record == nullptr || record->nFirstType != FIRST_SCAN_PRIVACY) {
        return QString();
    }
    switch (record->nThirdType) {
    case THIRD_SCAN_CHROME:
        return QStringLiteral("Google Chrome");
    case THIRD_SCAN_CHROMIUM:
        return QStringLiteral("Chromium");
    case THIRD_SCAN_SAFARI:
        return QStringLiteral("Safari");
    default:
        return QString();
    }
}

QString CleanOutcomeText::SystemErrorText(int error)
{
    // English asks for an empty name and so gets the C library's own texts; any other language
    // asks for the current locale name.
    const MessagesLocale locale(CommonTools::GetCurLanguage() == QLatin1String("English")
                                    ? QString()
                                    : CommonTools::GetCurLocaleName());
    // Without any locale object, plain strerror answers in the process's current locale.
    if (!locale.Get()) {
        return QString::fromUtf8(std::strerror(error));
    }
    // Copied before the locale goes: the text may live in its buffers.
    return QString::fromUtf8(strerror_l(error, locale.Get()));
}
