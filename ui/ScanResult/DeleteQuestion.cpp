/*
 * Builds the confirmations shown before a permanent deletion or an emptying of the Trash, and asks
 * them in a Yes/No box. Ask and AskTrash only choose the text and hand it to AskText, which
 * returns true only when the box reports Yes.
 */
#include "DeleteQuestion.h"

#include "CommonTools.h"
#include "ZxMessageBox.h"

// Entries::kFoldersAmong picks the "items" wording, and any other value picks "files". For
// example, count 3 with kFoldersAmong gives "Delete 3 items (size) permanently? They cannot be
// restored."
QString DeleteQuestion::Text(int count, qint64 bytes, Entries entries)
{
    const QString size = CommonTools::TrasnferSizeToQString(bytes);
    // Singular for exactly one, as the other counts of the pages.
    if (entries == Entries::kFoldersAmong) {
        return count == 1 ? tr("Delete 1 item (%1) permanently? It cannot be restored.").arg(size)
                          : tr("Delete %1 items (%2) permanently? They cannot be restored.")
                                .arg(QString::number(count), size);
    }
    return count == 1 ? tr("Delete 1 file (%1) permanently? It cannot be restored.").arg(size)
                      : tr("Delete %1 files (%2) permanently? They cannot be restored.").arg(QString::number(count), size);
}

bool DeleteQuestion::Ask(QWidget* parent, int count, qint64 bytes, Entries entries, const QString& details)
{
    return AskText(parent, Text(count, bytes, entries), details);
}

QString DeleteQuestion::TrashText(int items, qint64 bytes)
{
    const QString size = CommonTools::TrasnferSizeToQString(bytes);
    // Only exactly one item takes the singular; zero items uses the plural form.
    return items == 1 ? tr("Empty the Trash (1 item, %1) permanently? It cannot be restored.").arg(size)
                      : tr("Empty the Trash (%1 items, %2) permanently? It cannot be restored.")
                            .arg(QString::number(items), size);
}

bool DeleteQuestion::AskTrash(QWidget* parent, int items, qint64 bytes)
{
    return AskText(parent, TrashText(items, bytes), QString());
}

bool DeleteQuestion::AskText(QWidget* parent, const QString& text, const QString& details)
{
    // No is the default of a box that shows it.
    ZxMessageBox box(text, QString(), ZxMessageBox::MSGBOX_YES | ZxMessageBox::MSGBOX_NO, parent, true);
    // An empty details string leaves the box without a details section.
    if (!details.isEmpty()) {
        QString shown = details;
        box.setDetailsText(shown);
    }
    box.exec();
    // Any result other than Yes counts as a refusal.
    return box.GetClickedBtn() == ZxMessageBox::MSGBOX_YES;
}
