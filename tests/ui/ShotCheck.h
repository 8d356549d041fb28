// What a screenshot shows, checked beside the picture: the widgets it
// photographs are shown inside it (not hidden, not on another page of a
// stack, not cut off by a parent), with the texts, states and counts a user
// reads there. Only the widgets' own state and geometry are read, never
// pixels.
#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <QString>
#include <QTextDocument>
#include <QWidget>

#include <gtest/gtest.h>

namespace shotcheck {

inline QString NameOf(const QWidget* widget)
{
    const QString name = widget->objectName();
    return name.isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : name;
}

// `widget` appears whole in a picture of `frame`: neither it nor any parent
// up to `frame` is hidden, it has an area, and it lies inside every parent
// up to and including `frame` (so no scroll area or card cuts it off). The
// layouts still pending are done first, as a picture does them. A widget
// may run a pixel past its parent's edge (layouts round scaled sizes): no
// text or control is cut by that.
inline ::testing::AssertionResult ShownInside(const QWidget* widget, const QWidget* frame)
{
    if (widget == nullptr || frame == nullptr) {
        return ::testing::AssertionFailure() << "no widget";
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const std::string name = NameOf(widget).toStdString();
    if (!widget->isVisibleTo(frame)) {
        return ::testing::AssertionFailure() << name << " is hidden";
    }
    if (widget->width() <= 0 || widget->height() <= 0) {
        return ::testing::AssertionFailure() << name << " has no area";
    }
    QRect rect(QPoint(0, 0), widget->size());  // in the coordinates of `at`
    for (const QWidget* at = widget; at != frame;) {
        rect.translate(at->pos());
        at = at->parentWidget();
        if (at == nullptr) {
            return ::testing::AssertionFailure() << name << " is not inside " << NameOf(frame).toStdString();
        }
        if (!QRect(QPoint(-1, -1), at->size() + QSize(2, 2)).contains(rect)) {
            return ::testing::AssertionFailure()
                   << name << " at " << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height()
                   << " runs out of " << NameOf(at).toStdString() << " (" << at->width() << "x" << at->height()
                   << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

// The child of `frame` named `name` (frame itself when it has that name).
template <class T = QWidget>
T* Child(const QWidget* frame, const char* name)
{
    if (frame == nullptr) {
        return nullptr;
    }
    if (frame->objectName() == QLatin1String(name)) {
        return qobject_cast<T*>(const_cast<QWidget*>(frame));
    }
    return frame->findChild<T*>(QLatin1String(name));
}

// The child named `name` appears whole in the picture of `frame`.
inline ::testing::AssertionResult Shown(const QWidget* frame, const char* name)
{
    const QWidget* widget = Child(frame, name);
    if (widget == nullptr) {
        return ::testing::AssertionFailure() << "no widget " << name;
    }
    return ShownInside(widget, frame);
}

// The child named `name` does not appear in the picture of `frame`.
inline ::testing::AssertionResult NotShown(const QWidget* frame, const char* name)
{
    const QWidget* widget = Child(frame, name);
    if (widget == nullptr) {
        return ::testing::AssertionFailure() << "no widget " << name;
    }
    if (widget->isVisibleTo(frame)) {
        return ::testing::AssertionFailure() << name << " is shown";
    }
    return ::testing::AssertionSuccess();
}

// The text a label, button or combo box shows: a label's rich text as its
// plain text, a combo box's current entry.
inline QString VisibleText(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        const QString text = label->text();
        if (label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
            QTextDocument document;
            document.setHtml(text);
            return document.toPlainText();
        }
        return text;
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        return combo->currentText();
    }
    return QString();
}

// `widget` shows `text` whole: it appears in the picture of `frame`, reads
// `text` (a rich text label by its plain text) and, for a text on one line,
// is wide enough for it in its font.
inline ::testing::AssertionResult ShowsText(const QWidget* widget, const QWidget* frame, const QString& text)
{
    ::testing::AssertionResult shown = ShownInside(widget, frame);
    if (!shown) {
        return shown;
    }
    const std::string name = NameOf(widget).toStdString();
    const QString visible = VisibleText(widget);
    if (visible != text) {
        return ::testing::AssertionFailure() << name << " shows \"" << visible.toStdString() << "\", not \""
                                             << text.toStdString() << "\"";
    }
    const auto* label = qobject_cast<const QLabel*>(widget);
    const bool oneLine = !text.contains(QLatin1Char('\n')) && !(label != nullptr && label->wordWrap());
    if (oneLine && label != nullptr && label->textFormat() != Qt::RichText && !Qt::mightBeRichText(label->text())) {
        const int needed = QFontMetrics(label->font()).horizontalAdvance(text);
        if (needed > label->contentsRect().width()) {
            return ::testing::AssertionFailure() << name << " is " << label->contentsRect().width()
                                                 << " pixels wide, \"" << text.toStdString() << "\" needs "
                                                 << needed;
        }
    }
    return ::testing::AssertionSuccess();
}

// The child named `name` of `frame` shows `text` whole in its picture.
inline ::testing::AssertionResult ShowsText(const QWidget* frame, const char* name, const QString& text)
{
    const QWidget* widget = Child(frame, name);
    if (widget == nullptr) {
        return ::testing::AssertionFailure() << "no widget " << name;
    }
    return ShowsText(widget, frame, text);
}


// The innermost content of a scroll area below `frame` that holds `widget`
// (the area's content widget, or a row a list placed on its viewport), or
// null. What lies there is scrolled in and out of sight by design.
inline const QWidget* ScrolledContent(const QWidget* widget, const QWidget* frame)
{
    for (const QWidget* at = widget; at != nullptr && at != frame; at = at->parentWidget()) {
        const QWidget* viewport = at->parentWidget();
        if (viewport != nullptr && viewport != frame &&
            qobject_cast<const QAbstractScrollArea*>(viewport->parentWidget()) != nullptr) {
            return at;
        }
    }
    return nullptr;
}

// Every text the picture of `frame` shows is whole: each label, button and
// combo box with a text that is shown lies inside `frame` and its parents (those in
// a scroll area's rows only inside their own row), and a label of one line
// is wide enough for its text in its font, so no text is cut off at an
// edge. Texts on hidden widgets or other pages of a stack are not shown
// and not checked, nor those of a box open over the frame (a window of its
// own, checked on its own).
inline ::testing::AssertionResult TextsWhole(const QWidget* frame)
{
    if (frame == nullptr || frame->width() <= 0 || frame->height() <= 0) {
        return ::testing::AssertionFailure() << "the picture has no area";
    }
    int checked = 0;
    for (const QWidget* widget : frame->findChildren<QWidget*>()) {
        if (qobject_cast<const QLabel*>(widget) == nullptr && qobject_cast<const QAbstractButton*>(widget) == nullptr &&
            qobject_cast<const QComboBox*>(widget) == nullptr) {
            continue;
        }
        const QString text = VisibleText(widget).trimmed();
        if (text.isEmpty() || !widget->isVisibleTo(frame)) {
            continue;
        }
        if (widget->window() != frame->window()) {
            continue;
        }
        const QWidget* content = ScrolledContent(widget, frame);
        const QWidget* within = content != nullptr ? content : frame;
        ::testing::AssertionResult whole = ShowsText(widget, within, VisibleText(widget));
        if (!whole) {
            return whole;
        }
        ++checked;
    }
    if (checked == 0) {
        return ::testing::AssertionFailure() << NameOf(frame).toStdString() << " shows no text";
    }
    return ::testing::AssertionSuccess();
}

// Some label or button shown in the picture of `frame` (not on a hidden
// widget or another page of a stack) reads a text containing `part`.
inline ::testing::AssertionResult ShowsPart(const QWidget* frame, const QString& part)
{
    if (frame == nullptr) {
        return ::testing::AssertionFailure() << "no widget";
    }
    QList<const QWidget*> widgets{frame};
    for (const QWidget* child : frame->findChildren<QWidget*>()) {
        widgets.append(child);
    }
    for (const QWidget* widget : widgets) {
        if ((widget == frame || widget->isVisibleTo(frame)) && VisibleText(widget).contains(part)) {
            return ::testing::AssertionSuccess();
        }
    }
    return ::testing::AssertionFailure() << NameOf(frame).toStdString() << " shows no text with \""
                                         << part.toStdString() << "\"";
}

}  // namespace shotcheck
