#pragma once

#include "CItemData.h"

#include <QMetaType>
#include <QPointer>
#include <QStyledItemDelegate>

class QLabel;

// Draws the rows of a category's item tree (ZxTreeView) in the six-column
// layout of CTreeModel: 0 check box, 1 icon, 2 name, 3 size or failure mark,
// 4 find button, 5 clean status (hidden); a row that carries the date of
// its last change (CTreeModel::kModifiedRole) shows it under its name in
// grey. Turns mouse presses into the
// tree's actions: the check box toggles the row's check state, the failure
// mark asks for the permission tip, the find button reveals the item in the
// file manager. Rows are 48 px high; rows below the top level are drawn
// 34 px further right.
//
// Interface thread only. One delegate per view, child of the view.
class CTreeDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CTreeDelegate(QObject* parent = nullptr);
    ~CTreeDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The check-box image of a check state (0, 1, 2; anything else is the
    // disabled box), the "@2x" file on an HD screen.
    QString GetCheckImagePath(int state) const;

    // While read-only (a clean runs) a press on a check box changes nothing
    // and counts as a plain item press; the boxes keep painting.
    void SetReadOnly(bool readOnly) { m_bReadOnly = readOnly; }
    bool IsReadOnly() const { return m_bReadOnly; }

    // The name as it fits `width` pixels in those metrics, cut so that its
    // tail (its last characters: a browser's row's profile and install)
    // still shows: the text before the tail loses its end first ("HTML5…
    // (Work)"), down to a quarter of the width; past that the part of the
    // tail named cutFirst (the profile's name) loses its end, so that the
    // rest of the tail (the install's name) stays whole ("HTM… (Équipe…,
    // snap)"), down to the ellipsis alone ("HTM… (…, snap)"); past that the
    // tail loses its end too.
    static QString ElideKeepingTail(const QString& name, const QString& tail, const QString& cutFirst,
                                    const QFontMetrics& metrics, int width);
    // The name column's text of a row as this delegate paints it in that
    // option's cell (cut to fit as above where the row's name has a tail).
    QString ShownName(const QStyleOptionViewItem& option, const QModelIndex& index) const;

signals:
    void SignalItemClicked(const QModelIndex& index);
    // The row's check state changed through its box; the row's column-0 index.
    void SignalCheckBoxClicked(const QModelIndex& index);
    // The mark of a row that carries one (HasCleanMark: failed, or cleaned
    // in part) was pressed: its status and the cell's top in viewport
    // coordinates plus 25.
    void SignalClickWarningIcon(ENItemCleanStatus cleanState, int positionY);
    void SignalToolTipsShow(QString str, int);

public slots:
    // Gives the window whose cursor was turned into a pointing hand its
    // arrow back.
    void SlotTimerOutUpdate();

private:
    // Renders an off-screen label through the shared pixmap cache.
    void RenderLabel(QPainter* painter, QLabel* label, const QString& key, const QRect& target,
                     const QStyleOptionViewItem& option) const;
    void ArmHoverCursor();
    // Draws the row's cell as the style does without its text; gives the
    // text, the option as drawn and where the text goes.
    QRect PaintRowWithoutText(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                              QString* text, QStyleOptionViewItem* look) const;
    // A name or size cell whose model gives it a colour of its own
    // (Qt::ForegroundRole), in that colour.
    void PaintInItsColour(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // The name column of a row with a date: name over date.
    void PaintNameAndDate(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                          const QString& modified) const;
    // The name column of a row whose name keeps its tail when cut.
    void PaintNameKeepingTail(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // The style's option for that name cell, with its text cut as it fits
    // (ElideKeepingTail); *style receives the style that draws it.
    QStyleOptionViewItem NameKeepingTail(const QStyleOptionViewItem& option, const QModelIndex& index,
                                         QStyle** style) const;

    QLabel* m_pCheckBox;       // owned, never shown; 14 x 14
    QLabel* m_pIconLabel;      // owned, never shown; 32 x 32
    QLabel* m_pWarningLabel;   // owned, never shown; 20 x 20
    QPointer<QWidget> m_pCursorWindow;  // the window given the pointing hand last
    QLabel* m_pFindLabel;      // owned, never shown; 24 x 24
    bool m_bReadOnly = false;
};

Q_DECLARE_METATYPE(ENItemCleanStatus)
