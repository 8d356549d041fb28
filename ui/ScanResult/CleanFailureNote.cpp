/*
 * Keeps one clean-failure reason and shows it two ways: as plain text in the line label, hidden
 * while the reason is empty, and as a tip beside the mark label when the mark is left-clicked.
 * Show stores the reason and updates both labels; the event filter on the mark reads the stored
 * reason.
 */
#include "CleanFailureNote.h"

#include "CommonZxToolTips.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

CleanFailureNote::CleanFailureNote(QLabel* mark, QLabel* line, QWidget* area)
    : QObject(mark), m_pMark(mark), m_pLine(line), m_pArea(area)
{
    if (m_pLine) {
        // Plain text, so a reason holding markup characters shows exactly as written.
        m_pLine->setTextFormat(Qt::PlainText);
        m_pLine->hide();
    }
    if (m_pMark) {
        m_pMark->installEventFilter(this);
    }
}

void CleanFailureNote::Show(const QString& reason)
{
    m_reason = reason;
    if (m_pLine) {
        m_pLine->setText(reason);
        m_pLine->setVisible(!reason.isEmpty());
    }
    if (m_pMark) {
        m_pMark->setCursor(reason.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    }
}

bool CleanFailureNote::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pMark && event->type() == QEvent::MouseButtonPress && !m_reason.isEmpty() &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const QRect anchor(m_pMark->mapToGlobal(QPoint(0, 0)), m_pMark->size());
        // With the area gone, the mark's own window bounds the tip instead.
        CommonZxToolTips::GetInstance()->ShowBeside(m_reason, anchor, m_pArea ? m_pArea.data() : m_pMark->window());
        // The press is consumed only when a reason is shown; every other event goes to the base
        // filter.
        return true;
    }
    return QObject::eventFilter(watched, event);
}
