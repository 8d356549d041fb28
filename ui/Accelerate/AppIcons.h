#pragma once

// The icons of the speed-up pages' rows, from the desktop's icon theme:
// a login item's (its entry's Icon) and a running program's (the Icon of
// the desktop entry that starts it, else the theme's icon of its name, else
// a generic program icon). Interface thread only.

#include <QIcon>

#include <string>

namespace accelerate {

// The icon an entry's Icon value names: an image file by its absolute path
// (a regular file of modest size), or an icon of the desktop's theme by its
// name; a null icon when it names neither.
QIcon EntryIcon(const std::string& value);

// The icon of a running program, by its executable's path and the name the
// lists show. Never null: the last resort is a generic program icon. Looked
// up once per program (the desktop's entries are read when first needed and
// again when their folders change).
QIcon ProcessIcon(const std::string& executablePath, const std::string& name);

}  // namespace accelerate
