/*
 * Draws and handles presses on the rows of the six-column tree that CTreeModel supplies. paint()
 * picks a drawing path by column: check, icon, size and find cells draw skin images at fixed pixel
 * offsets, while the name cell takes one of four text paths chosen from the model's roles.
 * editorEvent() tests a press against those same boxes, toggles a row's check state through the
 * model and emits the click signals, but not while m_bReadOnly is set or the row is disabled.
 * helpEvent() shows a name's tooltip, or turns the cursor into a pointing hand over an active
 * warning or find icon until a one-second timer turns it back. Four parentless, never-shown labels
 * are rendered into QPixmapCache under string keys and drawn over cells.
 */
#include "CTreeDelegate.h"

#include "CSkin.h"
#include "CTreeModel.h"
#include "CommonTools.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColor>
#include <QCursor>
#include <QDebug>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

namespace {

// Column numbers of the six-column layout of CTreeModel.
enum Column { kColCheck = 0, kColIcon = 1, kColName = 2, kColSize = 3, kColFind = 4, kColStatus = 5 };

// A child row's cells are offset by this much in the check, icon and name columns, and ShownName()
// applies the same offset, so its text matches what is painted.
constexpr int kChildShift = 34;   // rows below the top level are drawn this much further right
constexpr int kCheckSide = 14;
constexpr int kIconSide = 32;
constexpr int kWarningSide = 20;
constexpr int kFindSide = 24;
constexpr int kDateFontPixels = 11;  // the date under a name
constexpr int kDateGap = 3;          // pixels between the name's line and the date's
// U+FF1A, the full-width colon, separates the prefix from the numbers in LabelKey's cache keys.
const QChar kFullWidthColon(0xFF1A);

QLabel* MakeOffscreenLabel(int width, int height)
{
    // Having no parent, the label is owned by CTreeDelegate, whose destructor deletes it; it is
    // sized once here, and RenderLabel resizes it to each target.
    auto* label = new QLabel;  // no parent: a window of its own, never shown
    label->setWordWrap(false);
    label->setMinimumSize(width, height);
    label->setMaximumSize(width, height);
    return label;
}

// Top of an image of height h centred in the cell (the cell's top when the
// cell is not taller than the image).
int CentredTop(const QRect& cell, int h)
{
    // Example: a cell with top 100 and height 50 and an image of height 14 give 100 + (50 - 14) /
    // 2 = 118.
    return cell.height() > h ? cell.top() + (cell.height() - h) / 2 : cell.top();
}

bool InBox(const QPoint& p, int left, int right, int top, int bottom)
{
    // Every edge is inclusive, so a point exactly on the right or bottom bound counts as inside.
    return p.x() >= left && p.x() <= right && p.y() >= top && p.y() <= bottom;
}

QVariant Cell(const QModelIndex& index, int column)
{
    // Reads the display value of another column in the same row, whichever column the given index
    // is in.
    return index.sibling(index.row(), column).data(Qt::DisplayRole);
}

QBrush SelectionFill(const QStyleOptionViewItem& option)
{
    // Starts from the palette's highlight brush, so its style is kept, and replaces only the
    // colour with the fixed light fill shared by every column of a selected row.
    QBrush fill = option.palette.highlight();
    fill.setColor(QColor(QStringLiteral("#e8f1f8")));
    return fill;
}

QString LabelKey(int a, int b)
{
    // Example: LabelKey(0, 32) builds "LABEL", then the full-width colon, then "0.32"; a label
    // rendered at one size is cached under one key and reused.
    return QStringLiteral("LABEL") + kFullWidthColon + QStringLiteral("%1.%2").arg(a).arg(b);
}

}  // namespace

CTreeDelegate::CTreeDelegate(QObject* parent)
    : QStyledItemDelegate(parent),
      m_pCheckBox(MakeOffscreenLabel(kCheckSide, kCheckSide)),
      m_pIconLabel(MakeOffscreenLabel(kIconSide, kIconSide)),
      m_pWarningLabel(MakeOffscreenLabel(kWarningSide, kWarningSide)),
      m_pFindLabel(MakeOffscreenLabel(kFindSide, kFindSide))
{
    // QPixmapCache is process-wide and its limit is in kilobytes, so this setting applies to every
    // pixmap the application caches, not only this delegate's.
    QPixmapCache::setCacheLimit(1);
}

CTreeDelegate::~CTreeDelegate()
{
    // Deleted here because MakeOffscreenLabel gave these labels no parent.
    delete m_pCheckBox;
    delete m_pIconLabel;
    delete m_pWarningLabel;
    delete m_pFindLabel;
}

QString CTreeDelegate::GetCheckImagePath(int state) const
{
    // High-density screens get the "@2x.png" file of the same name.
    const bool hd = CommonTools::IsHDScreen();
    QString name;
    // Model state 0 maps to unchecked, 1 to half selected, 2 to selected, and any other value to
    // the disabled picture.
    switch (state) {
    case 0:
        name = QStringLiteral("/Combox/checkbox_normal");
        break;
    case 1:
        name = QStringLiteral("/Combox/checkbox_half_selected");
        break;
    case 2:
        name = QStringLiteral("/Combox/checkbox_selected");
        break;
    default:
        name = QStringLiteral("/Combox/checkbox_disble");
        break;
    }
    return gSkin.GetImagePath() + name + (hd ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
}

void CTreeDelegate::RenderLabel(QPainter* painter, QLabel* label, const QString& key, const QRect& target,
                                const QStyleOptionViewItem& option) const
{
    // Resizing the label to the target makes it zero-sized when the target has zero width or
    // height; then, on a cache miss, the early return below draws nothing.
    label->setPalette(option.palette);
    label->setFixedSize(target.size());
    QPixmap pixmap;
    // On a cache hit the stored pixmap is drawn as is; the label is rendered only on a miss, so a
    // key must change whenever the rendered look should change.
    if (!QPixmapCache::find(key, &pixmap)) {
        if (label->width() <= 0 || label->height() <= 0) {
            return;  // nothing to render: a null pixmap
        }
        // The labels carry no content of their own; what they render is
        // drawn over the cell, so it must not cover it with a background.
        pixmap = QPixmap(label->size());
        pixmap.fill(Qt::transparent);
        // Passing only DrawChildren, without DrawWindowBackground, keeps the transparent fill, so
        // the cell underneath still shows through.
        label->render(&pixmap, QPoint(), QRegion(), QWidget::DrawChildren);
        QPixmapCache::insert(key, pixmap);
    }
    if (!pixmap.isNull() && target.width() > 0 && target.height() > 0) {
        painter->drawPixmap(target, pixmap);
    }
}

void CTreeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.isValid()) {
        return;
    }
    // A valid parent means a second-level row, which is drawn kChildShift pixels further right.
    const bool child = index.parent().isValid();
    const int d = child ? kChildShift : 0;
    const bool selected = option.state & QStyle::State_Selected;
    const QRect cell = option.rect;
    const int left = cell.left();

    switch (index.column()) {
    case kColCheck: {
        if (selected) {
            // The selection fill is widened by the child shift so it reaches the icon column's
            // shifted fill without a gap.
            painter->fillRect(cell.adjusted(0, 0, d, 0), SelectionFill(option));
        }
        const int state = Cell(index, kColCheck).toInt();
        const int top = CentredTop(cell, kCheckSide);
        const QPixmap box(GetCheckImagePath(state));
        // The box sits 6 px into the cell on a top-level row and 20 px in on a child row.
        painter->drawPixmap(QRect(left + (child ? 20 : 6), top, kCheckSide, kCheckSide), box);
        RenderLabel(painter, m_pCheckBox,
                    QStringLiteral("CHECKBOX:%1.%2").arg(selected ? 1 : 0).arg(state),
                    QRect(left, top, 0, kCheckSide), option);
        break;
    }
    case kColIcon: {
        if (selected) {
            painter->fillRect(cell.translated(d, 0), SelectionFill(option));
        }
        const QString icon = Cell(index, kColIcon).toString();
        const QString root = gSkin.GetImagePath();
        QPixmap pixmap;
        // An icon path that lies under the skin's image folder, and is longer than that folder's
        // own path, is loaded as an image file; any other value is taken as a file-system path and
        // given the platform's icon for that file.
        if (icon.length() > root.length() && icon.startsWith(root)) {
            pixmap = QPixmap(icon);
        } else {
            const QFileInfo file(icon);
            QFileIconProvider provider;
            // The icon is requested at 64×64 and scaled down into the 32×32 box.
            pixmap = provider.icon(file).pixmap(64, 64, QIcon::Normal, QIcon::Off);
            if (pixmap.isNull()) {
                // No icon theme on this desktop: the skin's own file or
                // folder picture.
                pixmap = QPixmap(root + (file.isDir() ? QStringLiteral("DataIcon/documents@2x.png")
                                                      : QStringLiteral("DataIcon/document_default@2x.png")));
            }
        }
        const int top = CentredTop(cell, kIconSide);
        if (!pixmap.isNull()) {
            painter->drawPixmap(QRect(left + d, top, kIconSide, kIconSide), pixmap);
        }
        RenderLabel(painter, m_pIconLabel, LabelKey(0, kIconSide), QRect(left, top, 0, kIconSide), option);
        break;
    }
    case kColName: {
        QStyleOptionViewItem shifted(option);
        shifted.rect.setLeft(cell.left() + d);
        // Precedence: a name tail wins over a modified date, a date over a model colour, and
        // otherwise the style paints the text as usual.
        const QString modified = index.data(CTreeModel::kModifiedRole).toString();
        if (!index.data(CTreeModel::kNameTailRole).toString().isEmpty()) {
            PaintNameKeepingTail(painter, shifted, index);
        } else if (!modified.isEmpty()) {
            PaintNameAndDate(painter, shifted, index, modified);
        } else if (index.data(Qt::ForegroundRole).isValid()) {
            PaintInItsColour(painter, shifted, index);
        } else {
            QStyledItemDelegate::paint(painter, shifted, index);
        }
        break;
    }
    case kColSize: {
        const QString size = Cell(index, kColSize).toString();
        const int status = Cell(index, kColStatus).toInt();
        if (selected) {
            painter->fillRect(cell, SelectionFill(option));
        }
        // A row whose status HasCleanMark accepts shows the warning icon in place of its size
        // text.
        if (HasCleanMark(status)) {
            const int top = CentredTop(cell, kWarningSide);
            painter->drawPixmap(QRect(left + 42, top, kWarningSide, kWarningSide),
                                QPixmap(gSkin.GetImagePath() + QStringLiteral("/Common/warning_icon@2x.png")));
            RenderLabel(painter, m_pWarningLabel, LabelKey(kWarningSide, kWarningSide),
                        QRect(left + 140, top, kWarningSide, kWarningSide), option);
        } else {
            // The text ends 70 px right of the cell's left edge.
            QStyleOptionViewItem aligned(option);
            // Example: a size text 40 px wide starts at left + 30, so it ends at left + 70; a text
            // wider than 70 px starts left of the cell.
            aligned.rect.setLeft(left + 70 - painter->fontMetrics().horizontalAdvance(size));
            if (index.data(Qt::ForegroundRole).isValid()) {
                PaintInItsColour(painter, aligned, index);
            } else {
                QStyledItemDelegate::paint(painter, aligned, index);
            }
        }
        break;
    }
    case kColFind: {
        if (selected) {
            painter->fillRect(cell, SelectionFill(option));
        }
        // An empty find path leaves the cell blank, and editorEvent and helpEvent ignore presses
        // and hovers on it.
        if (!Cell(index, kColFind).toString().isEmpty()) {
            const int top = CentredTop(cell, kFindSide);
            painter->drawPixmap(QRect(left + 5, top, kFindSide, kFindSide),
                                QPixmap(gSkin.GetImagePath() + QStringLiteral("/Button/find_file_normal@2x.png")));
            RenderLabel(painter, m_pFindLabel, LabelKey(kFindSide, kFindSide),
                        QRect(left + 50, top, kFindSide, kFindSide), option);
        }
        break;
    }
    default:
        break;  // the hidden status column and beyond paint nothing
    }
}

QRect CTreeDelegate::PaintRowWithoutText(QPainter* painter, const QStyleOptionViewItem& option,
                                        const QModelIndex& index, QString* text, QStyleOptionViewItem* look) const
{
    // The row as the style draws it without its text (background,
    // selection); its text and where it goes are the caller's to paint.
    *look = option;
    // initStyleOption fills in the text, font, palette and alignment from the model, so the text
    // and look returned are what the style would have used.
    initStyleOption(look, index);
    *text = look->text;
    look->text.clear();
    const QWidget* widget = look->widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // The row is drawn with its text cleared, so the caller's own drawText is the only text in the
    // cell.
    style->drawControl(QStyle::CE_ItemViewItem, look, painter, widget);
    // The returned rectangle is the style's text area for this row, so caller text lines up with
    // what the style would have drawn.
    return style->subElementRect(QStyle::SE_ItemViewItemText, look, widget);
}

void CTreeDelegate::PaintInItsColour(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    // The text in the colour the model gives it (a locked row's grey),
    // selected or not: the view's style sheet would paint every row's text
    // in one colour.
    QStyleOptionViewItem look;
    QString text;
    const QRect area = PaintRowWithoutText(painter, option, index, &text, &look);
    painter->save();
    painter->setFont(look.font);
    painter->setPen(index.data(Qt::ForegroundRole).value<QColor>());
    // The text is elided in the style's own mode to the area's width before drawing, since
    // drawText alone would clip it.
    painter->drawText(area, static_cast<int>(look.displayAlignment),
                      QFontMetrics(look.font).elidedText(text, look.textElideMode, area.width()));
    painter->restore();
}

void CTreeDelegate::PaintNameAndDate(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                                     const QString& modified) const
{
    // The name over the date, each on its line.
    QStyleOptionViewItem look;
    QString name;
    const QRect text = PaintRowWithoutText(painter, option, index, &name, &look);
    // Example: a text area from y 10 to 49 has its centre at 29, so the name fills 10 to 29,
    // aligned to the bottom, and the date starts at 32, with 17 px of height.
    const int middle = text.center().y();
    painter->save();
    painter->setFont(look.font);
    painter->setPen(look.palette.color(QPalette::Text));
    const QFontMetrics nameMetrics(look.font);
    painter->drawText(QRect(text.left(), text.top(), text.width(), middle - text.top()), Qt::AlignLeft | Qt::AlignBottom,
                      nameMetrics.elidedText(name, Qt::ElideMiddle, text.width()));
    QFont small(look.font);
    // The date uses a fixed 11-pixel font whatever the row's font size, and is drawn in grey.
    small.setPixelSize(kDateFontPixels);
    painter->setFont(small);
    painter->setPen(QColor(QStringLiteral("#999999")));
    painter->drawText(QRect(text.left(), middle + kDateGap, text.width(), text.bottom() - middle - kDateGap),
                      Qt::AlignLeft | Qt::AlignTop, QFontMetrics(small).elidedText(modified, Qt::ElideRight, text.width()));
    painter->restore();
}

QString CTreeDelegate::ElideKeepingTail(const QString& name, const QString& tail, const QString& cutFirst,
                                        const QFontMetrics& metrics, int width)
{
    // A name that fits is returned whole, and a name that does not end with the tail is elided in
    // the middle.
    if (metrics.horizontalAdvance(name) <= width) {
        return name;
    }
    if (!name.endsWith(tail)) {
        return metrics.elidedText(name, Qt::ElideMiddle, width);
    }
    const QString head = name.left(name.size() - tail.size());
    // The kind keeps a quarter of the room, or all it needs, so that what the
    // row is stays readable beside whose it is.
    const int headMinimum = std::min(metrics.horizontalAdvance(head), width / 4);
    const int headRoom = width - metrics.horizontalAdvance(tail);
    if (headRoom >= headMinimum) {
        return metrics.elidedText(head, Qt::ElideRight, headRoom) + tail;
    }
    // Example: with a tail of 180 px, headRoom is 20 < 50, so the head is cut to 50 px and the
    // tail gets the remaining 150.
    const QString cutHead = metrics.elidedText(head, Qt::ElideRight, headMinimum);
    const int tailRoom = width - metrics.horizontalAdvance(cutHead);
    // The profile's name is cut before what follows it (the install's name),
    // which tells the rows of two installs apart.
    const int at = cutFirst.isEmpty() ? -1 : tail.indexOf(cutFirst);
    if (at >= 0) {
        const QString before = tail.left(at);
        const QString after = tail.mid(at + cutFirst.size());
        // Only cutFirst, the first match in the tail, is shortened; the text before and after it
        // stays whole, and the result is used only if some of cutFirst remains and everything fits
        // the width.
        const int room = tailRoom - metrics.horizontalAdvance(before) - metrics.horizontalAdvance(after);
        const QString cut = metrics.elidedText(cutFirst, Qt::ElideRight, room);
        const QString shown = cutHead + before + cut + after;
        if (!cut.isEmpty() && metrics.horizontalAdvance(shown) <= width) {
            return shown;
        }
    }
    // The tail does not fit beside it: it shows from its start.
    return cutHead + metrics.elidedText(tail, Qt::ElideRight, tailRoom);
}

QStyleOptionViewItem CTreeDelegate::NameKeepingTail(const QStyleOptionViewItem& option, const QModelIndex& index,
                                                    QStyle** style) const
{
    QStyleOptionViewItem look(option);
    initStyleOption(&look, index);
    const QWidget* widget = look.widget;
    *style = widget ? widget->style() : QApplication::style();
    const QRect text = (*style)->subElementRect(QStyle::SE_ItemViewItemText, &look, widget);
    // The style keeps a margin on either side of the text.
    const int margin = (*style)->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    look.text = ElideKeepingTail(look.text, index.data(CTreeModel::kNameTailRole).toString(),
                                 index.data(CTreeModel::kNameTailCutFirstRole).toString(), QFontMetrics(look.font),
                                 text.width() - 2 * margin);
    return look;
}

void CTreeDelegate::PaintNameKeepingTail(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    // The style draws the row as ever, with a text already cut to fit (its
    // own cut would take the middle, the profile's name with it).
    QStyle* style = nullptr;
    const QStyleOptionViewItem look = NameKeepingTail(option, index, &style);
    // The style draws its usual background, selection and focus with text that is already short
    // enough, so it performs no elision of its own.
    style->drawControl(QStyle::CE_ItemViewItem, &look, painter, look.widget);
}

QString CTreeDelegate::ShownName(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The cell as paint() shifts it for a child row.
    QStyleOptionViewItem shifted(option);
    // The same left shift paint() gives a child's name cell, so the elision width, and so the
    // returned text, match what is painted.
    shifted.rect.setLeft(option.rect.left() + (index.parent().isValid() ? kChildShift : 0));
    if (index.data(CTreeModel::kNameTailRole).toString().isEmpty()) {
        return index.data(Qt::DisplayRole).toString();
    }
    QStyle* style = nullptr;
    return NameKeepingTail(shifted, index, &style).text;
}

void CTreeDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // The view opens no editors; a combo box's text would be stored as it is.
    const QVariant text = editor ? editor->property("currentText") : QVariant();
    if (model && text.isValid()) {
        model->setData(index, text, Qt::EditRole);
    }
}

void CTreeDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                         const QModelIndex&) const
{
    if (editor) {
        editor->setGeometry(option.rect);
    }
}

bool CTreeDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                const QModelIndex& index)
{
    const QRect cell = option.rect;
    const int left = cell.left();
    const int top = cell.top();
    if (event && event->type() == QEvent::MouseButtonPress && index.isValid()) {
        const QPoint p = static_cast<QMouseEvent*>(event)->pos();
        qDebug() << "CTreeDelegate::editorEvent" << "x" << p.x() << left << "y" << p.y() << top << index.column();
        if (cell.contains(p)) {
            const bool child = index.parent().isValid();
            const int column = index.column();
            // A top-level row's box is hit-tested in the check column; a child row's box is
            // hit-tested in the icon column, using a left edge 4 px further left.
            const bool boxColumn = (column == kColCheck && !child) || (column == kColIcon && child);
            if (boxColumn) {
                const int l = child ? left - 4 : left;
                const QModelIndex first = index.sibling(index.row(), kColCheck);
                const int state = first.data(Qt::DisplayRole).toInt();
                // The box covers x l+8..l+21 and y top+22..top+33 within the cell; a press there
                // while the row is disabled or the delegate is read-only still emits
                // SignalItemClicked.
                if (InBox(p, l + 8, l + 21, top + 22, top + 33) && state != CHECK_STATE_DISABLED && !m_bReadOnly &&
                    model) {
                    // Only a fully unchecked row becomes checked: state 0 → 2, while 1 (half) and
                    // 2 both go to 0.
                    const int next = state == Qt::Unchecked ? Qt::Checked : Qt::Unchecked;
                    model->setData(index, next, Qt::DisplayRole);
                    qDebug() << "state " << static_cast<Qt::CheckState>(first.data(Qt::DisplayRole).toInt());
                    // SignalCheckBoxClicked carries the check-column index of the row, whichever
                    // column was pressed.
                    emit SignalCheckBoxClicked(first);
                }
                emit SignalItemClicked(index);
            } else if (column == kColSize) {
                const int status = Cell(index, kColStatus).toInt();
                // The warning icon's hit box covers x left+44..left+62 and y top+18..top+32; the
                // signal passes the row's status and the row's top + 25.
                if (InBox(p, left + 44, left + 62, top + 18, top + 32) && HasCleanMark(status)) {
                    emit SignalClickWarningIcon(static_cast<ENItemCleanStatus>(status), top + 25);
                }
                emit SignalItemClicked(index);
            } else if (column == kColFind) {
                if (InBox(p, left + 11, left + 24, top + 18, top + 31)) {
                    // The find icon opens the folder of the path stored in the find column; each
                    // press in a cell also emits SignalItemClicked.
                    CommonTools::OpenFileDirectory(Cell(index, kColFind).toString());
                    qDebug() << "******CTreeDelegate::eDuplicateFileColumnFindPath";
                }
                emit SignalItemClicked(index);
            } else {
                emit SignalItemClicked(index);
            }
        }
    }
    // The base class still receives every event, including the presses handled above.
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

void CTreeDelegate::ArmHoverCursor()
{
    // The widget under the mouse pointer's global position gives the top-level window, whose
    // cursor is set; with no widget there, nothing changes.
    QWidget* under = QApplication::widgetAt(QCursor::pos());
    if (under == nullptr) {
        return;
    }
    m_pCursorWindow = under->window();
    m_pCursorWindow->setCursor(Qt::PointingHandCursor);
    under->update();
    // Every hover in a box starts its own one-second timer, and each one, when it fires, sets the
    // arrow back on the last armed window.
    QTimer::singleShot(1000, this, &CTreeDelegate::SlotTimerOutUpdate);
}

bool CTreeDelegate::helpEvent(QHelpEvent* event, QAbstractItemView*, const QStyleOptionViewItem& option,
                              const QModelIndex& index)
{
    if (event == nullptr || !index.isValid()) {
        return false;
    }
    const QPoint p = event->pos();
    const QRect cell = option.rect;
    const int left = cell.left();
    const int top = cell.top();
    QPoint window;
    if (QWidget* under = QApplication::widgetAt(QCursor::pos())) {
        // Tooltip positions are taken from the top-level window's screen position plus fixed
        // offsets, not from the event's own position.
        window = under->window()->pos();
    }
    switch (index.column()) {
    case kColName: {
        QPalette palette = QToolTip::palette();
        // The white tooltip background is written into QToolTip's global palette, so it also
        // affects tooltips shown elsewhere afterwards.
        palette.setColor(QPalette::All, QPalette::ToolTipBase, QColor(255, 255, 255, 255));
        QToolTip::setPalette(palette);
        // A row's entry (a recent item's path, a network's key) and its
        // state (a privacy kind not read or not fully erased) under its
        // name, one a line; names and paths are no markup.
        QString lines = Cell(index, kColName).toString().toHtmlEscaped();
        const QString tip = index.data(Qt::ToolTipRole).toString();
        if (!tip.isEmpty()) {
            // Both the name and the extra tip are HTML-escaped before the tags are added, and each
            // newline in the tip becomes a line break.
            lines += QStringLiteral("<br>") + tip.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        }
        const QString text =
            QStringLiteral("<style>p{text-align:center;white-space:pre;font-size:14px;}</style><p>%1</p>").arg(lines);
        // A child row's tooltip appears 34 px further right than a top-level row's, matching
        // kChildShift, and is hidden after 2000 ms.
        const int x = window.x() + (index.parent().isValid() ? 789 : 755);
        QToolTip::showText(QPoint(x, window.y() + top + 190), text, nullptr, QRect(), 2000);
        break;
    }
    case kColSize:
        // The same boxes as in editorEvent: hovering an active warning or find icon turns the
        // cursor into a pointing hand.
        if (InBox(p, left + 44, left + 62, top + 18, top + 32) && HasCleanMark(Cell(index, kColStatus).toInt())) {
            ArmHoverCursor();
        }
        break;
    case kColFind:
        if (InBox(p, left + 11, left + 24, top + 18, top + 31) && !Cell(index, kColFind).toString().isEmpty()) {
            ArmHoverCursor();
        }
        break;
    default:
        break;
    }
    // Returning false in every case reports the event as not handled to the view.
    return false;
}

void CTreeDelegate::SlotTimerOutUpdate()
{
    // The timer resets only the last armed window; when no hover has armed one yet, the call does
    // nothing.
    if (m_pCursorWindow) {
        qDebug() << "TreeDelegate::SlotTimerOutUpdate()";
        m_pCursorWindow->setCursor(Qt::ArrowCursor);
        m_pCursorWindow->update();
    }
}
