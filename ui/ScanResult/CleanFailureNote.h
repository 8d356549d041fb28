#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QLabel;
class QWidget;

// Why a finished clean, erase or delete left items behind, where a page
// says what it did: a line under the sentence, and the tip of the sentence's
// warning mark when the mark is pressed (shown beside it inside `area`, as
// the rows' marks show theirs). Neither says anything while the reason is
// empty. Made by the page, a child of it; interface thread.
class CleanFailureNote : public QObject
{
    Q_OBJECT

public:
    CleanFailureNote(QLabel* mark, QLabel* line, QWidget* area);

    // The reason (CleanOutcomeText::ForNodes of the page's trees); empty
    // when nothing failed, or once the sentence it belonged to is gone.
    void Show(const QString& reason);
    QString Reason() const { return m_reason; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QLabel> m_pMark;
    QPointer<QLabel> m_pLine;
    QPointer<QWidget> m_pArea;
    QString m_reason;
};
