#pragma once

#include <QObject>

class QWidget;

// Makes a widget and everything inside it ignore mouse presses, releases
// and double clicks while locked, without disabling it: it keeps painting
// its state (a check box of a result card while a clean runs). Interface
// thread only; the lock is a child of the widget.
class ClickLock : public QObject
{
    Q_OBJECT
public:
    // Locks or unlocks `widget` (made on the first lock). Children added
    // later are covered from the next call.
    static void Apply(QWidget* widget, bool locked);
    static bool IsLocked(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ClickLock(QWidget* widget);
    bool m_bLocked = false;
};
