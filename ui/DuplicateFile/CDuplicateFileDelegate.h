#pragma once

#include "CItemData.h"

#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QStyledItemDelegate>

#include <memory>

class QLabel;

// Paints every cell of the file result list (duplicate groups and their
// files, or large files) and turns presses and hovers on it into actions:
// ticking and clearing check boxes, revealing a file, asking the page to
// explain a failed deletion, and showing a name's full text as a tool tip.
//
// Columns (display data of CTreeModel on the duplicate and large-file
// pages): 0 check box, 1 file icon (top-level rows), 2 name, 3 file count or
// last use (top-level rows), 4 size, 5 type or the warning icon of a failed
// file, 6 reveal button, 7 clean status (not painted). A row is a child row
// (a file of a duplicate group) when its index has a valid parent. Which of
// the two pages the list is on (a group's first tick, a name's tool tip)
// the delegate asks the list's model (CTreeModel::Page).
//
// Images are loaded once and kept: skin images by path, the system's file
// icons by file kind (suffix), so painting a long list loads nothing.
//
// Interface thread only.
class CDuplicateFileDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CDuplicateFileDelegate(QObject* parent);
    ~CDuplicateFileDelegate() override;

    // Full path of the check-box image of a state (0, 1, 2; anything else
    // the disabled box), "@2x" on an HD screen.
    QString GetCheckImagePath(int state) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
    // While files are being deleted a press on a check box changes nothing
    // (the worker deletes what was ticked when the deletion began).
    void SetReadOnly(bool readOnly) { m_bReadOnly = readOnly; }

signals:
    // Column 0 of the row whose check state was just stored.
    void SignalCheckBoxClicked(const QModelIndex& index);
    // The pressed cell (after any other handling of the press).
    void SignalItemClicked(const QModelIndex& index);
    // A press on a failed file's warning icon: the cell's top (viewport
    // coordinates) minus 45.
    void SignalClickWarningIcon(ENItemCleanStatus cleanState, int positionY);

public slots:
    // Gives the remembered window its arrow cursor back.
    void SlotTimerOutUpdate();

private:
    void paint_CheckBox(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void paint_FileIcon(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void paint_FileItem(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void paint_FileSize(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void paint_FileType(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void paint_FindPath(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;

    void FillSelection(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect) const;
    void PaintCentredText(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                          int centre) const;
    void DrawCentred(QPainter* painter, const QRect& cell, int x, const QSize& size, int referenceHeight,
                     const QPixmap& pixmap) const;
    // A skin image, loaded on first use.
    const QPixmap& SkinPixmap(const QString& path) const;
    // The system's icon for files of this one's kind, made on first use.
    const QPixmap& FileIconPixmap(const QString& path) const;
    // Whether the press or hover point lies in the warning or reveal button.
    static bool InWarningBox(const QRect& cell, const QPoint& point);
    static bool InRevealBox(const QRect& cell, const QPoint& point);
    void PointAt(QWidget* widgetUnderMouse);

    // Height references of the four images: check box 14, file icon 32,
    // warning icon 20, reveal button 24 (never shown).
    std::unique_ptr<QLabel> m_pCheckBox;
    std::unique_ptr<QLabel> m_pIconLabel;
    std::unique_ptr<QLabel> m_pWarningLabel;
    std::unique_ptr<QLabel> m_pFindLabel;
    // The window whose cursor was last made a pointing hand.
    QPointer<QWidget> m_pCursorWindow;
    bool m_bReadOnly = false;

    mutable QHash<QString, QPixmap> m_skinPixmaps;
    mutable QHash<QString, QPixmap> m_fileIcons;
};
