#pragma once

#include <QString>
#include <Qt>

#include <QCoreApplication>

class QFont;
class QLabel;

// Text operations of the views. Static, no state; interface thread (the
// label operation touches a widget).
class Functions
{
    Q_DECLARE_TR_FUNCTIONS(Functions)

public:
    // The sentence of a page's home whose scan cannot read a folder: it
    // names the folder and says to fix its permissions. For a label `width`
    // pixels wide that wraps its words: the folder is whole when it fits on
    // one line of `font`, else shortened in the middle to one line.
    static QString UnreadableFolderText(const QString& folder, const QFont& font, int width);

    // The text after the last "/"; the whole text when it holds none; empty
    // for an empty path or one that ends in "/".
    static QString getNameFormPath(QString path);

    // Sets the label's text; when the text, measured in the label's font, is
    // wider than `width` pixels, the label shows it elided by `mode` and gets
    // the whole text as its tool tip. A text that fits leaves the tool tip.
    static void SetFontMetricsText(QLabel* label, QString text, int width, Qt::TextElideMode mode);

    // The greatest hardware address, in text order, among the network
    // interfaces that are up and running; empty when there is none.
    static QString GetMacAddress();
};
