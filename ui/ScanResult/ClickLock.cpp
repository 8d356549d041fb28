/*
 * Makes a widget and its current descendants swallow mouse presses, releases and double clicks
 * without disabling them, through one filter object kept as the widget's direct child and found
 * again by its object name. Apply creates it on the first lock and installs it on every
 * descendant; eventFilter swallows only while its flag is set.
 */
#include "ClickLock.h"

#include <QEvent>
#include <QWidget>

namespace {
const char* const kLockName = "ostrelClickLock";
}

ClickLock::ClickLock(QWidget* widget) : QObject(widget)
{
    setObjectName(QLatin1String(kLockName));
}

void ClickLock::Apply(QWidget* widget, bool locked)
{
    if (widget == nullptr) {
        return;
    }
    auto* lock = widget->findChild<ClickLock*>(QLatin1String(kLockName), Qt::FindDirectChildrenOnly);
    if (lock == nullptr) {
        // Unlocking a widget that was never locked makes no filter at all.
        if (!locked) {
            return;
        }
        lock = new ClickLock(widget);
    }
    lock->m_bLocked = locked;
    // Installing again moves the filter to the front; it is never doubled.
    widget->installEventFilter(lock);
    for (QWidget* inner : widget->findChildren<QWidget*>()) {
        inner->installEventFilter(lock);
    }
}

bool ClickLock::IsLocked(const QWidget* widget)
{
    const auto* lock =
        widget ? widget->findChild<ClickLock*>(QLatin1String(kLockName), Qt::FindDirectChildrenOnly) : nullptr;
    return lock != nullptr && lock->m_bLocked;
}

bool ClickLock::eventFilter(QObject* watched, QEvent* event)
{
    if (m_bLocked) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // Returning true stops the event before the watched widget gets it.
            return true;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
