/*
 * Checks two styled widgets: the combo box's first AddItems replaces any earlier items and later
 * calls append, all shown in a QListWidget view with a 12-pixel font and its own arrow style; a
 * wheel turn never changes the chosen item; the scroll area reports each vertical scroll as a
 * negated offset and styles both bars.
 */
#include "ZxStyleComboBox.h"
#include "ZxStyleScrollArea.h"

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

TEST(ZxStyleComboBox, FirstAddItemsReplacesTheModelThenAppends)
{
    ZxStyleComboBox combo;
    combo.addItem(QStringLiteral("dropped"));
    // The earlier "dropped" item goes here, so three items remain, not four.
    combo.AddItems({QStringLiteral("English"), QStringLiteral("Deutsch")});
    combo.AddItems({QStringLiteral("日本語")});
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("English"));
    EXPECT_EQ(combo.itemText(2), QStringLiteral("日本語"));
    auto* list = qobject_cast<QListWidget*>(combo.view());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(combo.font().pixelSize(), 12);
    EXPECT_TRUE(combo.styleSheet().startsWith(
        QStringLiteral("QComboBox::down-arrow{image:url(:/Ostrel/skin//Combox/DropDownSelect.png);}")));
}

TEST(ZxStyleComboBox, WheelNeverChangesTheItem)
{
    ZxStyleComboBox combo;
    combo.AddItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    combo.setCurrentIndex(1);
    // An angle delta of (0, -120) is one notch downward, which would otherwise step the current
    // item from "b" to "c".
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&combo, &wheel);
    EXPECT_EQ(combo.currentIndex(), 1);
}

TEST(ZxStyleScrollArea, ReportsTheRunningScrollOffset)
{
    ZxStyleScrollArea area;
    area.resize(200, 100);
    auto* content = new QWidget;
    content->resize(180, 400);
    area.setWidget(content);
    area.show();
    QSignalSpy scrolled(&area, &ZxStyleScrollArea::signalScrollPoint);
    area.verticalScrollBar()->setValue(30);
    area.verticalScrollBar()->setValue(20);
    ASSERT_EQ(scrolled.count(), 2);
    // Values 30 then 20 give (0, -30) then (0, -20): each signal carries the bar's running value
    // negated, not the change of -10.
    EXPECT_EQ(scrolled.at(0), QList<QVariant>({0, -30}));
    EXPECT_EQ(scrolled.at(1), QList<QVariant>({0, -20}));
    EXPECT_TRUE(area.verticalScrollBar()->styleSheet().contains(QStringLiteral("height:30px")));
    EXPECT_TRUE(area.horizontalScrollBar()->styleSheet().contains(QStringLiteral("height:10px")));
}

}  // namespace
