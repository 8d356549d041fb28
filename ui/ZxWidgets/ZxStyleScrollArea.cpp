/*
 * Styles a scroll area's two bars through per-bar style sheets, each built by joining rule blocks.
 * The area also keeps a running sum of the content displacements and emits it on every scroll.
 */
#include "ZxStyleScrollArea.h"

#include <QScrollBar>

namespace {

const char* const kBarRules =
    "QScrollBar::handle{background:lightgray; border:2px solid transparent; border-radius:5px;}"
    "QScrollBar::handle:hover{background:gray;}QScrollBar::sub-line{background:transparent;}"
    "QScrollBar::add-line{background:transparent;}";

// The five rules of a bar: its own first rule, then the shared four.
QString BarBlock(const char* firstRule)
{
    // Each block is its bar's first rule followed by the shared handle, hover and line rules.
    return QLatin1String(firstRule) + QLatin1String(kBarRules);
}

}  // namespace

ZxStyleScrollArea::ZxStyleScrollArea(QWidget* parent)
    : QScrollArea(parent)
{
    const QString common = BarBlock("QScrollBar{background:transparent; width: 10px; min-width:10; min-height:10}");
    // Each bar gets the common block followed by its own block, so the combined sheet holds both
    // blocks' rules.
    verticalScrollBar()->setStyleSheet(
        common + BarBlock("QScrollBar{background:transparent; height:30px; min-width:10; min-height:30}"));
    horizontalScrollBar()->setStyleSheet(
        common + BarBlock("QScrollBar{background:transparent; height:10px; min-width:10; min-height:10}"));
}

void ZxStyleScrollArea::scrollContentsBy(int dx, int dy)
{
    m_ptScroll += QPoint(dx, dy);
    // The sum is emitted before the base class moves the content. Qt passes each displacement as
    // the old offset minus the new one.
    emit signalScrollPoint(m_ptScroll.x(), m_ptScroll.y());
    QScrollArea::scrollContentsBy(dx, dy);
}
