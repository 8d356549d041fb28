#pragma once

// Small builders for the hand-written forms of the result views and the
// feature pages: a named widget, a label with its style and font, a box
// layout with its spacing and margins. Interface thread only.

#include "CSkin.h"

#include <QBoxLayout>
#include <QLabel>
#include <QString>
#include <QWidget>

namespace formbuild {

// The skin's image of a relative name ("Button/back_button_normal@2x.png").
inline QString Image(const char* name)
{
    return gSkin.GetImagePath() + QLatin1String(name);
}

// A new widget of type W under `parent`, with its object name.
template <class W>
W* Make(QWidget* parent, const char* name)
{
    auto* widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The same with a fixed size.
template <class W>
W* Make(QWidget* parent, const char* name, int width, int height)
{
    W* widget = Make<W>(parent, name);
    widget->setFixedSize(width, height);
    return widget;
}

// A label with its style sheet and the skin's font.
template <class L = QLabel>
L* MakeLabel(QWidget* parent, const char* name, const char* style, CSkin::FontStyle font)
{
    L* label = Make<L>(parent, name);
    label->setStyleSheet(QLatin1String(style));
    label->setFont(gSkin.GetFontStyle(font));
    return label;
}

// A box layout (QVBoxLayout or QHBoxLayout) on `parent` (none for a nested
// one), with its spacing and margins.
template <class Box>
Box* MakeBox(QWidget* parent, int spacing, int left, int top, int right, int bottom)
{
    auto* box = parent ? new Box(parent) : new Box();
    box->setSpacing(spacing);
    box->setContentsMargins(left, top, right, bottom);
    return box;
}

}  // namespace formbuild
