#pragma once

// The icon of a running program's row, from the desktop's icon theme: the
// Icon of the desktop entry that starts it, else the theme's icon of its
// name, else a generic program icon. (A login item's row shows its entry's
// Icon, desktopicon::EntryIcon.) Interface thread only.

#include <QIcon>

#include <string>

namespace accelerate {

// The icon of a running program, by its executable's path and the name the
// lists show. Never null: the last resort is a generic program icon. Looked
// up once per program (the desktop's entries are read when first needed and
// again when their folders change).
QIcon ProcessIcon(const std::string& executablePath, const std::string& name);

}  // namespace accelerate
