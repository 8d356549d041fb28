#pragma once

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QMouseEvent>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QVariant>
#include <QWidget>

#include "../common/OwnProcess.h"

// Mouse and hover events sent straight to a widget, so the local and global
// positions are exactly the ones given (no window system in between).
namespace uitest {

// The language the pages are shown in: the gallery's (OSTREL_TEST_LANGUAGE,
// tools/gallery.sh), else English.
inline QString PagesLanguage()
{
    const QString chosen = qEnvironmentVariable("OSTREL_TEST_LANGUAGE");
    return chosen.isEmpty() ? QStringLiteral("English") : chosen;
}

// The text of the shared tool tip of the result pages (ZxToolTips) while it
// shows, its wrapped lines joined, or "(no tip)".
inline QString ShownToolTip()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        QLabel* label = widget->inherits("ZxToolTips") && widget->isVisible()
                            ? widget->findChild<QLabel*>(QStringLiteral("label"))
                            : nullptr;
        if (label != nullptr) {
            return label->text().replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
        }
    }
    return QStringLiteral("(no tip)");
}

// Where the skin's images are compiled in.
inline const QString kSkinRoot = QStringLiteral(":/Ostrel/skin/");

// Whether a visible label shows the skin image of the relative name
// ("Common/warning_icon@2x.png"), as the user sees it: a finished page's
// mark.
inline bool ShowsSkinImage(const QLabel* label, const QString& relative)
{
    if (label == nullptr || label->isHidden()) {
        return false;
    }
    const QPixmap shown = label->pixmap(Qt::ReturnByValue);
    const QImage expected(kSkinRoot + relative);
    return !shown.isNull() && !expected.isNull() &&
           shown.toImage().convertToFormat(QImage::Format_ARGB32) == expected.convertToFormat(QImage::Format_ARGB32);
}

inline void SendMouse(QWidget* widget, QEvent::Type type, QPoint local, QPoint global,
                      Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, local, global, button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

inline void Press(QWidget* widget, QPoint local, Qt::MouseButton button = Qt::LeftButton)
{
    SendMouse(widget, QEvent::MouseButtonPress, local, widget->mapToGlobal(local), button);
}

inline void Release(QWidget* widget, QPoint local, Qt::MouseButton button = Qt::LeftButton)
{
    SendMouse(widget, QEvent::MouseButtonRelease, local, widget->mapToGlobal(local), button);
}

inline void Click(QWidget* widget, QPoint local, Qt::MouseButton button = Qt::LeftButton)
{
    Press(widget, local, button);
    Release(widget, local, button);
}

// The property that marks a widget a test has put the pointer on (Enter)
// and not yet taken it off again (Leave): a picture keeps that hover, while
// it takes back the ones the window system's pointer gave
// (GalleryPicture.h).
inline const char* const kEnteredByTest = "uitestEntered";

inline void Enter(QWidget* widget)
{
    widget->setProperty(kEnteredByTest, true);
    QEvent event(QEvent::Enter);
    QCoreApplication::sendEvent(widget, &event);
}

inline void Leave(QWidget* widget)
{
    widget->setProperty(kEnteredByTest, QVariant());
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}

// What the widget itself paints (no window background), one device pixel
// per logical pixel here; unpainted pixels stay transparent.
inline QImage Shot(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The colour an image file shows at a point of a widget it is stretched over.
inline QColor ImageColorAt(const QString& path, QSize widgetSize, QPoint at)
{
    const QImage image(path);
    const int x = at.x() * image.width() / widgetSize.width();
    const int y = at.y() * image.height() / widgetSize.height();
    return image.pixelColor(x, y);
}

// An object that lives as long as the running test: a timer or a connection
// made with it as context ends with the test, so what one test left waiting
// (a box it expected and never saw, say) never acts in the next one. The
// common main (UiTestMain.cpp) ends it after each test.
inline QObject*& TestScopeObject()
{
    static QObject* scope = nullptr;
    return scope;
}
inline QObject* TestScope()
{
    QObject*& scope = TestScopeObject();
    if (scope == nullptr) {
        scope = new QObject;
    }
    return scope;
}
inline void EndTestScope()
{
    delete TestScopeObject();
    TestScopeObject() = nullptr;
}

// Two colours within a small tolerance (antialiasing and scaling).
inline bool Near(const QColor& a, const QColor& b, int tolerance = 8)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance && qAbs(a.alpha() - b.alpha()) <= tolerance;
}

// See testenv::InOwnProcess.
using testenv::InOwnProcess;

}  // namespace uitest
