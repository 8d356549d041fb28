#pragma once

// The picture a desktop entry's Icon value names, as the desktop shows it:
// the login items' and running programs' rows of the speed-up pages, and the
// AppImages' rows of the applications page. Interface thread only.

#include <QIcon>

#include <string>

namespace desktopicon {

// An image file by its absolute path (a regular file of modest size), or an
// icon of the desktop's icon theme by its name (looked up in the theme's
// folders, hicolor's among them); a null icon when it names neither.
QIcon EntryIcon(const std::string& value);

// Whether an icon would paint anything.
bool Shows(const QIcon& icon);

}  // namespace desktopicon
