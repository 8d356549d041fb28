// Texts a page shows cut off: a label's, a button's or an item view cell's
// text that is wider (or, wrapped, taller) than the room its widget gives it,
// measured with the widget's own font, and a label's text that a sibling
// widget covers (a button laid over the end of a sentence). The gallery's screenshot helpers run
// the check over every page they photograph, so a translation that does not
// fit its place fails the gallery in that language.
//
// A widget that elides its text on purpose (and shows the whole text some
// other way) is named in the allow-list of ClippedText.cpp; everything else
// must fit. Interface thread only.
#pragma once

#include <QString>

#include <vector>

class QWidget;

namespace uitest {

struct ClippedText {
    QString where;  // the widget's object path below the page, and the cell for item views
    QString text;   // the whole text
    int needed = 0; // pixels the text takes (width, or height for "tall")
    int room = 0;   // pixels the widget gives it
    bool tall = false;  // wrapped text taller than its widget
};

// Every visible text below root (root included) that does not fit.
std::vector<ClippedText> FindClippedTexts(const QWidget* root);

// One line per text, for a test's failure message.
QString Describe(const std::vector<ClippedText>& clipped);

// Fails the current test (without stopping it) when a text on the page is
// cut off; `page` names the picture in the message.
void ExpectNoClippedText(const QWidget* root, const QString& page);

}  // namespace uitest
