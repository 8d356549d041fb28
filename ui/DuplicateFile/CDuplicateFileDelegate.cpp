/*
 * Paints and handles presses for the rows of a file-list tree: check box (column 0), icon (1),
 * name (2), item text (3), size (4), type or failure mark (5) and reveal button (6), with a clean
 * status read from column 7. paint picks a painter per column inside a saved painter state.
 * editorEvent turns presses on fixed hit boxes into check-state changes, warning signals and
 * reveal calls. helpEvent shows the name tool tip and sets a pointing-hand cursor over the warning
 * and reveal boxes; SlotTimerOutUpdate sets it back a second later. Skin images and per-suffix
 * file icons are cached in two maps.
 */
#include "CDuplicateFileDelegate.h"

#include "CSkin.h"
#include "CTreeModel.h"
#include "CommonTools.h"
#include "FileModuleLook.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

using filemodule::SkinImage;

namespace {

// Pixel sides of the check image, file icon, warning mark and reveal button. Each one sets both
// the drawn size and the height of its reference label.
constexpr int kCheckSide = 14;
constexpr int kIconSide = 32;
constexpr int kWarningSide = 20;
constexpr int kRevealSide = 24;
// Child rows (files of a duplicate group) draw their check box this much
// further right, under the group's icon.
constexpr int kChildShift = 22;

// Drawn under selected cells by FillSelection.
const QColor kSelectionFill(0xe8, 0xf1, 0xf8);
// How much of a locked row's icon and texts shows: #333333 on white reads
// about as the grey (#b3b3b3) of the junk page's locked rows.
constexpr qreal kLockedRowOpacity = 0.4;

// The delegate reads only the label's height, which equals side. DrawCentred uses that height as
// the reference for vertical centring.
std::unique_ptr<QLabel> MakeReferenceLabel(int side)
{
    auto label = std::make_unique<QLabel>();
    label->setMouseTracking(true);
    label->setWordWrap(false);
    label->setFixedSize(side, side);
    return label;
}

// Top-level rows have an invalid parent. A row counts as a child only when its parent index is
// valid and has a model.
bool IsChildRow(const QModelIndex& index)
{
    const QModelIndex parent = index.parent();
    return parent.isValid() && parent.row() >= 0 && parent.column() >= 0 && parent.model();
}

// Same row and parent, other column. With no model the index is empty, so its data is an invalid
// QVariant and reads as 0 or as an empty string.
QModelIndex Sibling(const QModelIndex& index, int column)
{
    return index.model() ? index.model()->index(index.row(), column, index.parent()) : QModelIndex();
}

// Both ends are inclusive.
bool Between(int value, int low, int high)
{
    return value >= low && value <= high;
}

// Whether the list is that of `page`, as its model knows (the page that made
// the model named itself); which page is in front does not matter.
bool ListOfPage(const QAbstractItemModel* model, ENFirstLevelScanType page)
{
    // qobject_cast gives null for any model that is not a CTreeModel, so such a list matches no
    // page.
    const auto* tree = qobject_cast<const CTreeModel*>(model);
    return tree != nullptr && tree->Page() == page;
}

}  // namespace

CDuplicateFileDelegate::CDuplicateFileDelegate(QObject* parent)
    : QStyledItemDelegate(parent),
      m_pCheckBox(MakeReferenceLabel(kCheckSide)),
      m_pIconLabel(MakeReferenceLabel(kIconSide)),
      m_pWarningLabel(MakeReferenceLabel(kWarningSide)),
      m_pFindLabel(MakeReferenceLabel(kRevealSide))
{
    // SignalClickWarningIcon may be queued or observed.
    qRegisterMetaType<ENItemCleanStatus>("ENItemCleanStatus");
}

CDuplicateFileDelegate::~CDuplicateFileDelegate() = default;

QString CDuplicateFileDelegate::GetCheckImagePath(int state) const
{
    QString name;
    switch (state) {
    case Qt::Unchecked: name = QStringLiteral("Combox/checkbox_normal"); break;
    case Qt::PartiallyChecked: name = QStringLiteral("Combox/checkbox_half_selected"); break;
    case Qt::Checked: name = QStringLiteral("Combox/checkbox_selected"); break;
    default: name = QStringLiteral("Combox/checkbox_disble"); break;
    }
    return SkinImage(name + (CommonTools::IsHDScreen() ? QStringLiteral("@2x.png") : QStringLiteral(".png")));
}

const QPixmap& CDuplicateFileDelegate::SkinPixmap(const QString& path) const
{
    auto it = m_skinPixmaps.find(path);
    if (it == m_skinPixmaps.end()) {
        // A missing image is stored as a null pixmap. It is then not reloaded on every paint, and
        // DrawCentred draws nothing for it.
        it = m_skinPixmaps.insert(path, QPixmap(path));  // a missing image stays empty
    }
    return it.value();
}

const QPixmap& CDuplicateFileDelegate::FileIconPixmap(const QString& path) const
{
    const QFileInfo info(path);
    // Icons are keyed by lower-case suffix, so "a.JPG" and "b.jpg" share the icon of whichever
    // file was drawn first. Files without a suffix all share the empty key.
    const QString kind = info.suffix().toLower();
    auto it = m_fileIcons.find(kind);
    if (it == m_fileIcons.end()) {
        static const QFileIconProvider provider;
        QIcon icon = provider.icon(info);
        if (icon.isNull()) {
            // A file that has gone since the scan still gets a file's icon.
            icon = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
        }
        // Rendered at 64 x 64 and drawn at 32 x 32 with smooth scaling.
        it = m_fileIcons.insert(kind, icon.pixmap(64, 64, QIcon::Normal, QIcon::Off));
    }
    return it.value();
}

// --- painting ----------------------------------------------------------------------------

void CDuplicateFileDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    // A row the scan listed locked (a large file of another user's) has a
    // foreground of its own; the list's style sheet sets the text colour of
    // every row, so the row's icon and texts are drawn faded instead. Its
    // box shows the locked image, and its reveal button stays as it is.
    const int column = index.column();
    // Only columns 1 to 5 fade, and only when the model gives a ForegroundRole. The check box and
    // the reveal button keep full opacity.
    const bool faded = column >= 1 && column <= 5 && index.data(Qt::ForegroundRole).isValid();
    // save and restore keep the opacity from carrying over into the next cell.
    painter->save();
    if (faded) {
        painter->setOpacity(kLockedRowOpacity);
    }
    switch (column) {
    case 0: paint_CheckBox(painter, option, index); break;
    case 1: paint_FileIcon(painter, option, index); break;
    case 2: QStyledItemDelegate::paint(painter, option, index); break;
    case 3: paint_FileItem(painter, option, index); break;
    case 4: paint_FileSize(painter, option, index); break;
    case 5: paint_FileType(painter, option, index); break;
    case 6: paint_FindPath(painter, option, index); break;
    default: break;
    }
    painter->restore();
}

void CDuplicateFileDelegate::FillSelection(QPainter* painter, const QStyleOptionViewItem& option,
                                           const QRect& rect) const
{
    if (option.state & QStyle::State_Selected) {
        painter->fillRect(rect, kSelectionFill);
    }
}

void CDuplicateFileDelegate::DrawCentred(QPainter* painter, const QRect& cell, int x, const QSize& size,
                                         int referenceHeight, const QPixmap& pixmap) const
{
    if (pixmap.isNull()) {
        return;
    }
    // Centres a box of referenceHeight in the cell. Example: a cell at y 100, 60 high, with
    // reference 14 gives top 100 + 23 = 123. A cell no taller than the reference draws at its top.
    const int top = cell.height() > referenceHeight ? cell.y() + (cell.height() - referenceHeight) / 2 : cell.y();
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(QRect(QPoint(x, top), size), pixmap);
    painter->restore();
}

void CDuplicateFileDelegate::paint_CheckBox(QPainter* painter, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    const QRect cell = option.rect;
    const bool child = IsChildRow(index);
    // A child row's check box sits 22 px further right, so its selection fill is widened by the
    // same amount.
    FillSelection(painter, option, child ? cell.adjusted(0, 0, kChildShift, 0) : cell);
    const int state = index.data(Qt::DisplayRole).toInt();
    // x is the cell's left plus 12, plus 22 more for a child. With a cell at x 0 that is 12 for a
    // group row and 34 for a file row.
    DrawCentred(painter, cell, cell.x() + 12 + (child ? kChildShift : 0), QSize(kCheckSide, kCheckSide),
                m_pCheckBox->height(), SkinPixmap(GetCheckImagePath(state)));
}

void CDuplicateFileDelegate::paint_FileIcon(QPainter* painter, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    const QRect cell = option.rect;
    // A child row draws no icon here, only the selection fill shifted past its check box.
    if (IsChildRow(index)) {
        FillSelection(painter, option, cell.translated(kChildShift, 0));
        return;
    }
    FillSelection(painter, option, cell);
    const QString path = index.data(Qt::DisplayRole).toString();
    const QString root = gSkin.GetImagePath();
    // A path strictly longer than the skin's image folder and starting with it loads as a skin
    // image. Any other path counts as a file and gets its system icon.
    const bool skinImage = !root.isEmpty() && path.length() > root.length() && path.startsWith(root);
    DrawCentred(painter, cell, cell.x(), QSize(kIconSide, kIconSide), m_pIconLabel->height(),
                skinImage ? SkinPixmap(path) : FileIconPixmap(path));
}

void CDuplicateFileDelegate::PaintCentredText(QPainter* painter, const QStyleOptionViewItem& option,
                                              const QModelIndex& index, int centre) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    const int width = QFontMetrics(painter->font()).horizontalAdvance(text);
    QStyleOptionViewItem shifted(option);
    // Places the text so its middle falls centre px from the cell's left. Example: centre 60 with
    // a 40 px wide text sets the left edge at x + 40.
    shifted.rect.setLeft(option.rect.x() + centre - width / 2);
    QStyledItemDelegate::paint(painter, shifted, index);
}

void CDuplicateFileDelegate::paint_FileItem(QPainter* painter, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    FillSelection(painter, option, option.rect);
    // A child row leaves this column blank.
    if (!IsChildRow(index)) {
        PaintCentredText(painter, option, index, 45);
    }
}

void CDuplicateFileDelegate::paint_FileSize(QPainter* painter, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    FillSelection(painter, option, option.rect);
    PaintCentredText(painter, option, index, 60);
}

void CDuplicateFileDelegate::paint_FileType(QPainter* painter, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    const QRect cell = option.rect;
    FillSelection(painter, option, cell);
    // When column 7 holds CLEAN_STATUS_FAILED, the warning mark replaces the type text.
    if (Sibling(index, 7).data(Qt::DisplayRole).toInt() == CLEAN_STATUS_FAILED) {
        DrawCentred(painter, cell, cell.x() + 50, QSize(kWarningSide, kWarningSide), m_pWarningLabel->height(),
                    SkinPixmap(SkinImage(QStringLiteral("Common/warning_icon@2x.png"))));
        return;
    }
    PaintCentredText(painter, option, index, 55);
}

void CDuplicateFileDelegate::paint_FindPath(QPainter* painter, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    const QRect cell = option.rect;
    FillSelection(painter, option, cell);
    // An empty path draws no button. helpEvent makes the same check before showing the hand
    // cursor.
    if (index.data(Qt::DisplayRole).toString().isEmpty()) {
        return;
    }
    DrawCentred(painter, cell, cell.x(), QSize(kRevealSide, kRevealSide), m_pFindLabel->height(),
                SkinPixmap(SkinImage(QStringLiteral("Button/find_file_normal@2x.png"))));
}

// --- presses and hovers ----------------------------------------------------------------

bool CDuplicateFileDelegate::InWarningBox(const QRect& cell, const QPoint& point)
{
    // Hit boxes are fixed offsets from the cell's top-left corner and assume a tall enough row.
    // Example: a cell at y 100 takes warning presses at y 125 to 140.
    return Between(point.x(), cell.x() + 53, cell.x() + 71) && Between(point.y(), cell.y() + 25, cell.y() + 40);
}

bool CDuplicateFileDelegate::InRevealBox(const QRect& cell, const QPoint& point)
{
    return Between(point.x(), cell.x() + 6, cell.x() + 20) && Between(point.y(), cell.y() + 24, cell.y() + 38);
}

bool CDuplicateFileDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                         const QModelIndex& index)
{
    // Only presses on a valid index inside the cell are handled; everything else goes straight to
    // the base class.
    if (event->type() != QEvent::MouseButtonPress || !model || !index.isValid()) {
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }
    const QPoint point = static_cast<QMouseEvent*>(event)->localPos().toPoint();
    const QRect cell = option.rect;
    if (!cell.contains(point)) {
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }
    const bool child = IsChildRow(index);
    const int column = index.column();
    // A group row's box lies in column 0. A child row's box is drawn 22 px right, inside column 1,
    // so its presses come from column 1 and are tested against b = cell.x() - 4. Example: a group
    // cell at x 0 takes x 14 to 27.
    if ((column == 0 && !child) || (column == 1 && child)) {
        const int b = child ? cell.x() - 4 : cell.x();
        if (Between(point.x(), b + 14, b + 27) && Between(point.y(), cell.y() + 25, cell.y() + 36)) {
            // The state always lives in column 0, even when the press landed on column 1.
            const QModelIndex checkIndex = model->index(index.row(), 0, index.parent());
            const int state = model->data(checkIndex, Qt::DisplayRole).toInt();
            if (state != CHECK_STATE_DISABLED && !m_bReadOnly) {
                // Unchecked becomes Checked, or PartiallyChecked for a top-level row of the
                // duplicates list. Every other state becomes Unchecked, so a partly checked group
                // turns unticked.
                int next = Qt::Unchecked;
                if (state == Qt::Unchecked) {
                    // A group's kept file stays unticked: the group is partly checked.
                    next = (!child && ListOfPage(model, FIRST_SCAN_DUPLICATES)) ? Qt::PartiallyChecked
                                                                                : Qt::Checked;
                }
                model->setData(checkIndex, next, Qt::DisplayRole);
                // Emitted after setData, so listeners see the new state.
                emit SignalCheckBoxClicked(checkIndex);
            }
        }
    } else if (column == 5) {
        if (InWarningBox(cell, point)
            && Sibling(index, 7).data(Qt::DisplayRole).toInt() == CLEAN_STATUS_FAILED) {
            // The position passed is 45 px above the cell's top. Example: a cell at y 200 passes
            // 155.
            emit SignalClickWarningIcon(CLEAN_STATUS_FAILED, cell.y() - 45);
        }
    } else if (column == 6) {
        if (InRevealBox(cell, point)) {
            // The path is column 6's own text. OpenFileDirectory returns at once on an empty path.
            CommonTools::OpenFileDirectory(Sibling(index, 6).data(Qt::DisplayRole).toString());
        }
    }
    // Emitted for every handled press, whether or not a box was hit. The base class still gets the
    // event afterwards.
    emit SignalItemClicked(index);
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

void CDuplicateFileDelegate::PointAt(QWidget* widgetUnderMouse)
{
    if (!widgetUnderMouse) {
        return;
    }
    m_pCursorWindow = widgetUnderMouse->window();
    // The cursor is set on the whole top-level window, not only on the widget under the mouse.
    m_pCursorWindow->setCursor(Qt::PointingHandCursor);
    widgetUnderMouse->update();
    // Each call starts its own one-second timer. An earlier timer can therefore restore the arrow
    // while the mouse is still over the box.
    QTimer::singleShot(1000, this, &CDuplicateFileDelegate::SlotTimerOutUpdate);
}

bool CDuplicateFileDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                       const QModelIndex& index)
{
    if (!event || !index.isValid()) {
        return false;
    }
    // Takes the widget under the global cursor, or the view's viewport when there is none.
    QWidget* underMouse = QApplication::widgetAt(QCursor::pos());
    if (!underMouse && view) {
        underMouse = view->viewport();
    }
    const QRect cell = option.rect;
    switch (index.column()) {
    case 2: {
        // The tool tips' palette (opaque where the screen does not
        // composite) with a white body.
        QPalette palette = QToolTip::palette();
        palette.setBrush(QPalette::All, QPalette::ToolTipBase, QBrush(QColor(255, 255, 255, 255)));
        // setPalette changes the application-wide tool tip palette, so later tool tips also get
        // the white body.
        QToolTip::setPalette(palette);
        // The model's tool tip: a large file's whole path, and why it frees
        // less than it holds; a duplicate's name, and why. No markup.
        const QString tip = index.data(Qt::ToolTipRole).toString();
        const QString name = index.data(Qt::DisplayRole).toString();
        const bool pathTip = ListOfPage(index.model(), FIRST_SCAN_LARGE_FILES) && !tip.isEmpty();
        // Three cases: on the large-file list, a non-empty tip is shown alone; an empty tip shows
        // the name alone; otherwise the name, a line break, then the tip.
        const QString lines = pathTip ? tip : tip.isEmpty() ? name : name + QLatin1Char('\n') + tip;
        const QString text =
            QStringLiteral("<style>p{text-align:center;white-space:pre;font-size:14px;}</style><p>%1</p>")
                .arg(lines.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
        const QWidget* window = underMouse ? underMouse->window() : nullptr;
        // With a window, the tip sits 413 px right of the window's left and 110 px below the
        // cell's top; without one, at the event's global position. It shows for 2000 ms.
        const QPoint at = window ? QPoint(window->x() + 413, window->y() + cell.y() + 110) : event->globalPos();
        QToolTip::showText(at, text, nullptr, QRect(), 2000);
        break;
    }
    case 5:
        if (InWarningBox(cell, event->pos())
            && Sibling(index, 7).data(Qt::DisplayRole).toInt() == CLEAN_STATUS_FAILED) {
            PointAt(underMouse);
        }
        break;
    case 6:
        if (InRevealBox(cell, event->pos()) && !index.data(Qt::DisplayRole).toString().isEmpty()) {
            PointAt(underMouse);
        }
        break;
    default:
        break;
    }
    return false;
}

void CDuplicateFileDelegate::SlotTimerOutUpdate()
{
    // Puts the arrow back and repaints. Nothing happens before PointAt has recorded a window.
    if (m_pCursorWindow) {
        m_pCursorWindow->setCursor(Qt::ArrowCursor);
        m_pCursorWindow->update();
    }
}
