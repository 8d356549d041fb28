#pragma once

// The question every page asks before it deletes files for good (nothing
// goes to the Trash): the duplicate and large-file pages, and the deep
// clean for the files of the Downloads folder. One text for all of them;
// the quick clean asks its own before it empties the Trash. Interface
// thread only.

#include <QCoreApplication>
#include <QString>

class QWidget;

class DeleteQuestion
{
    Q_DECLARE_TR_FUNCTIONS(DeleteQuestion)

public:
    // What a deletion takes: files alone, or folders among them (the
    // Downloads folder's entries).
    enum class Entries { kFiles, kFoldersAmong };

    // "Delete 1 file (2.30MB) permanently? It cannot be restored.", or the
    // plural for any other count; "item" and "items" in place of "file" and
    // "files" where folders are among them.
    static QString Text(int count, qint64 bytes, Entries entries = Entries::kFiles);
    // Asks it in a message box over parent, with the details under it when
    // given; No is the default (what Enter answers) and Escape answers No.
    // true only for Yes.
    static bool Ask(QWidget* parent, int count, qint64 bytes, Entries entries = Entries::kFiles,
                    const QString& details = QString());
    // "Empty the Trash (1 item, 2.30MB) permanently? It cannot be
    // restored.", or the plural for any other count: items, for the entries
    // of the Trash are files and folders alike.
    static QString TrashText(int items, qint64 bytes);
    // Asks it as Ask does; true only for Yes.
    static bool AskTrash(QWidget* parent, int items, qint64 bytes);

private:
    static bool AskText(QWidget* parent, const QString& text, const QString& details);
};
