// The messages that show an address the program did not open
// (CAddressOpener::ShowAddress), as they stand on the screen.
#pragma once

#include "AddressOpener.h"
#include "ZxMessageBox.h"

#include <QApplication>
#include <QList>
#include <QWidget>

namespace uitest {

// The address messages on the screen now.
inline QList<ZxMessageBox*> AddressMessages()
{
    QList<ZxMessageBox*> shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<ZxMessageBox*>(window);
        if (box != nullptr && box->isVisible() && box->objectName() == QLatin1String(CAddressOpener::kMessageName)) {
            shown << box;
        }
    }
    return shown;
}

}  // namespace uitest
