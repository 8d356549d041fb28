#include "CommonZxToolTips.h"
#include "TestWait.h"
#include "ZxLabel.h"
#include "ZxToolTips.h"

#include <QApplication>
#include <QFocusEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The shared tool tip window (a top-level ZxToolTips without a parent).
ZxToolTips* SharedTip()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* tip = qobject_cast<ZxToolTips*>(widget); tip != nullptr && tip->parent() == nullptr) {
            return tip;
        }
    }
    return nullptr;
}

class SharedToolTip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tips = CommonZxToolTips::GetInstance(nullptr);
        tips->HideToolTips();  // tests of one run share the singleton
        tip = SharedTip();
        ASSERT_NE(tip, nullptr);
    }
    CommonZxToolTips* tips = nullptr;
    ZxToolTips* tip = nullptr;
};

// Three lines: height 3 x 20 + 20 = 80.
const QString kThreeLines = QStringLiteral("one\ntwo\nthree");

TEST_F(SharedToolTip, PlacedAboveThePointAndKeptOnTheScreen)
{
    EXPECT_EQ(CommonZxToolTips::GetInstance(nullptr), tips);
    EXPECT_EQ(tips->parent(), qApp);
    const struct {
        QPoint point;
        EToolTipsPosType type;
        QPoint corner;
    } cases[] = {
        {{100, 500}, TOOLTIPS_POS_ABOVE, {100, 420}},
        {{100, 50}, TOOLTIPS_POS_ABOVE, {100, 0}},
        {{700, 300}, TOOLTIPS_POS_ABOVE, {800 - 350, 220}},  // right edge on the screen's edge
        {{-20, 300}, TOOLTIPS_POS_ABOVE, {0, 220}},
        {{100, 590}, TOOLTIPS_POS_AT_POINT, {100, 600 - 80}},
        {{100, 100}, TOOLTIPS_POS_AT_POINT, {100, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1,%2").arg(c.point.x()).arg(c.point.y()).toStdString());
        tips->HideToolTips();
        tips->SetToolTipsTextShow(kThreeLines, c.point.x(), c.point.y(), c.type);
        EXPECT_EQ(tip->size(), QSize(350, 80));
        EXPECT_EQ(tip->pos(), c.corner);
        EXPECT_TRUE(tip->isVisible());
    }
}

TEST_F(SharedToolTip, SamePointTogglesNewPointMoves)
{
    tips->SetToolTipsTextShow(QStringLiteral("first"), 200, 300, TOOLTIPS_POS_ABOVE);
    EXPECT_TRUE(tip->isVisible());
    tips->SetToolTipsTextShow(QStringLiteral("first"), 200, 300, TOOLTIPS_POS_ABOVE);
    EXPECT_FALSE(tip->isVisible());
    tips->SetToolTipsTextShow(QStringLiteral("first"), 200, 300, TOOLTIPS_POS_ABOVE);
    EXPECT_TRUE(tip->isVisible());
    tips->SetToolTipsTextShow(kThreeLines, 250, 400, TOOLTIPS_POS_ABOVE);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->pos(), QPoint(250, 320));
    EXPECT_EQ(tip->findChild<ZxLabel*>(QStringLiteral("label"))->text(), kThreeLines);
}

TEST_F(SharedToolTip, FocusLossHidesAndLaterRequestShowsAgain)
{
    tips->SetToolTipsTextShow(QStringLiteral("tip"), 300, 300, TOOLTIPS_POS_ABOVE);
    ASSERT_TRUE(tip->isVisible());
    QSignalSpy reported(tip, &ZxToolTips::signalViewIsShow);
    QFocusEvent focusOut(QEvent::FocusOut, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(tip, &focusOut);
    EXPECT_FALSE(tip->isVisible());
    // The click that took the focus asks for the same point: it only clears
    // the shown flag, the tool tip stays hidden.
    tips->SetToolTipsTextShow(QStringLiteral("tip"), 300, 300, TOOLTIPS_POS_ABOVE);
    EXPECT_FALSE(tip->isVisible());
    ASSERT_TRUE(reported.wait(testwait::kHangMs));
    EXPECT_FALSE(reported.first().first().toBool());
    tips->SetToolTipsTextShow(QStringLiteral("tip"), 300, 300, TOOLTIPS_POS_ABOVE);
    EXPECT_TRUE(tip->isVisible());
}

// Beside the pressed icon: above it when that stays in the area, else below
// it; the left edge 16 pixels left of the icon's middle; always within the
// area (the page under its header) and the screen.
TEST(SharedToolTipPlace, BesideTheIconWithinTheArea)
{
    const QSize size(350, 60);
    const QRect area(100, 200, 800, 500);    // x 100..899, y 200..699
    const QRect screen(0, 0, 1920, 1080);
    const struct {
        const char* what;
        QRect icon;
        QPoint corner;
    } cases[] = {
        {"room above", {300, 400, 18, 15}, {308 - 16, 400 - 60}},
        {"no room above: below", {300, 230, 18, 15}, {292, 245}},
        {"near the right edge", {880, 400, 18, 15}, {900 - 350, 340}},
        {"near the left edge", {100, 400, 10, 15}, {100, 340}},
        {"at the bottom: above", {300, 690, 18, 9}, {292, 630}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommonZxToolTips::PlaceBeside(c.icon, size, area, screen), c.corner) << c.what;
    }
    // The screen cuts the area.
    EXPECT_EQ(CommonZxToolTips::PlaceBeside({300, 400, 18, 15}, size, area, QRect(0, 0, 500, 1080)).x(), 500 - 350);
}

TEST_F(SharedToolTip, BesideAnIconGoesWithItsArea)
{
    QWidget area;
    area.setGeometry(50, 50, 700, 500);
    area.show();
    const QRect icon(area.mapToGlobal(QPoint(300, 300)), QSize(18, 15));
    const QString reason = QStringLiteral("Administrator rights are needed to delete this item.");
    tips->ShowBeside(reason, icon, &area);
    ASSERT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->findChild<ZxLabel*>(QStringLiteral("label"))->text().replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified(),
              reason);
    EXPECT_EQ(tip->geometry().bottom() + 1, icon.top());
    // The same icon again closes it; once more opens it.
    tips->ShowBeside(reason, icon, &area);
    EXPECT_FALSE(tip->isVisible());
    tips->ShowBeside(reason, icon, &area);
    EXPECT_TRUE(tip->isVisible());
    // The area leaves the screen (a page change): the tip goes too.
    area.hide();
    EXPECT_FALSE(tip->isVisible());
    // A tip asked for elsewhere afterwards is not tied to that area.
    area.show();
    tips->SetToolTipsTextShow(QStringLiteral("tip"), 300, 300, TOOLTIPS_POS_ABOVE);
    area.hide();
    EXPECT_TRUE(tip->isVisible());
}

TEST(ZxToolTips, HeightFollowsWrappedLines)
{
    QWidget page;
    ZxToolTips tip(&page);
    tip.SetLabelWidth(200);
    auto* label = tip.findChild<ZxLabel*>(QStringLiteral("label"));
    EXPECT_EQ(label->width(), 200);
    EXPECT_EQ(label->WrapWidth(), 200);
    EXPECT_EQ(label->font().pixelSize(), 12);
    tip.SetToolTipsText(QStringLiteral("line one\nline two"), 32);
    EXPECT_EQ(tip.height(), 72);
    EXPECT_EQ(tip.width(), 350);
}

}  // namespace
