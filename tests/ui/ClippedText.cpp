#include "ClippedText.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QTreeView>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

namespace uitest {
namespace {

// Widgets that elide their text on purpose and show the whole of it some
// other way (a tool tip). An item view is named with the column it elides,
// and counts as eliding on purpose only while it elides that way.
struct Allowed {
    const char* objectName;
    int column;  // -1: a label or button
    Qt::TextElideMode mode;
    const char* why;
};
const Allowed kAllowed[] = {
    {"treeView_result", 2, Qt::ElideMiddle,
     "duplicate and large files, and the junk, privacy and extension panes (both views carry this name): a "
     "long path or name loses its middle, not the file's name or extension; the whole text is the cell's tool "
     "tip"},
};

bool IsAllowed(const QWidget* widget, int column)
{
    const auto* view = qobject_cast<const QAbstractItemView*>(widget);
    for (const Allowed& allowed : kAllowed) {
        if (widget->objectName() == QLatin1String(allowed.objectName) && allowed.column == column &&
            (view == nullptr || view->textElideMode() == allowed.mode)) {
            return true;
        }
    }
    return false;
}

// Sub-pixel advances add up to a fraction of a pixel more than the rounded
// width the layouts work with.
constexpr qreal kSlack = 0.5;

int Ceil(qreal pixels)
{
    return static_cast<int>(std::ceil(pixels - kSlack));
}

QString PathOf(const QWidget* widget, const QWidget* root)
{
    QStringList parts;
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        parts.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
        if (w == root) {
            break;
        }
    }
    return parts.join(QLatin1Char('/'));
}

class Finder {
public:
    explicit Finder(const QWidget* root) : m_root(root) {}

    std::vector<ClippedText> Run()
    {
        Visit(m_root);
        return m_found;
    }

private:
    void Visit(const QWidget* widget)
    {
        if (widget != m_root && !widget->isVisibleTo(m_root)) {
            return;
        }
        if (widget->width() > 0 && widget->height() > 0) {
            if (const auto* label = qobject_cast<const QLabel*>(widget)) {
                CheckLabel(label);
            } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
                CheckButton(button);
            } else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
                CheckView(view);
            }
        }
        for (const QObject* child : widget->children()) {
            if (const auto* w = qobject_cast<const QWidget*>(child); w != nullptr && !w->isWindow()) {
                Visit(w);
            }
        }
    }

    void Add(const QWidget* widget, const QString& cell, const QString& text, int needed, int room, bool tall)
    {
        m_found.push_back({PathOf(widget, m_root) + cell, text, needed, room, tall});
    }

    void CheckLabel(const QLabel* label)
    {
        const QString text = label->text();
        if (text.trimmed().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull() ||
            label->movie() != nullptr || IsAllowed(label, -1)) {
            return;
        }
        const QFontMetricsF metrics(label->font());
        QRect room = label->contentsRect();
        const int margin = label->margin();
        room.adjust(margin, margin, -margin, -margin);
        int indent = label->indent();
        if (indent < 0 && label->frameWidth() > 0) {
            indent = static_cast<int>(metrics.horizontalAdvance(QLatin1Char('x')) / 2);
        }
        if (indent > 0) {
            room.setWidth(room.width() - indent);
        }
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        if (!rich && !label->wordWrap()) {
            qreal widest = 0;
            const QStringList lines = text.split(QLatin1Char('\n'));
            for (const QString& line : lines) {
                widest = qMax(widest, metrics.horizontalAdvance(line));
            }
            if (Ceil(widest) > room.width()) {
                Add(label, QString(), text, Ceil(widest), room.width(), false);
                return;
            }
            const qreal height = metrics.height() + (lines.size() - 1) * metrics.lineSpacing();
            if (Ceil(height) > room.height() + 1) {
                Add(label, QString(), text, Ceil(height), room.height(), true);
                return;
            }
            CheckCovered(label, TextRect(label, room, Ceil(widest), Ceil(height)), text);
            return;
        }
        // Wrapped or rich text: laid out as the label lays it out, in a
        // document without margins, wrapped at the room's width.
        QTextDocument document;
        document.setDocumentMargin(0);
        document.setDefaultFont(label->font());
        QTextOption option = document.defaultTextOption();
        option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
        document.setDefaultTextOption(option);
        if (rich) {
            document.setHtml(text);
        } else {
            document.setPlainText(text);
        }
        document.setTextWidth(label->wordWrap() ? room.width() : -1);
        // A word wider than the room overflows even a wrapped label.
        const qreal width = document.idealWidth();
        if (Ceil(width) > room.width()) {
            Add(label, QString(), text, Ceil(width), room.width(), false);
            return;
        }
        if (label->wordWrap()) {
            const int height = label->heightForWidth(label->width());
            if (height > label->height() + 1) {
                Add(label, QString(), text, height, label->height(), true);
                return;
            }
        }
        CheckCovered(label, TextRect(label, room, Ceil(width), Ceil(document.size().height())), text);
    }

    // Where the label draws a text of the given size: placed in the room by
    // the label's alignment (as QLabel does), clipped to the label.
    static QRect TextRect(const QLabel* label, const QRect& room, int width, int height)
    {
        const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        const QRect placed = QStyle::alignedRect(Qt::LeftToRight, align, QSize(width, height), room);
        return placed.intersected(label->rect());
    }

    // A text fits its label but another widget lies over it: a visible
    // sibling (a button of the same row, a panel placed on top) whose
    // geometry meets the rectangle the text is drawn in.
    void CheckCovered(const QLabel* label, const QRect& textRect, const QString& text)
    {
        const QWidget* parent = label->parentWidget();
        if (parent == nullptr || textRect.isEmpty()) {
            return;
        }
        const QRect drawn = textRect.translated(label->pos());
        for (const QObject* child : parent->children()) {
            const auto* sibling = qobject_cast<const QWidget*>(child);
            if (sibling == nullptr || sibling == label || sibling->isWindow() || !sibling->isVisibleTo(parent) ||
                sibling->width() <= 0 || sibling->height() <= 0) {
                continue;
            }
            const QRect overlap = sibling->geometry().intersected(drawn);
            if (!overlap.isEmpty()) {
                const QString where = QStringLiteral(" [under %1]").arg(
                    sibling->objectName().isEmpty() ? QString::fromLatin1(sibling->metaObject()->className())
                                                    : sibling->objectName());
                Add(label, where, text, drawn.width(), drawn.width() - overlap.width(), false);
                return;
            }
        }
    }

    void CheckButton(const QAbstractButton* button)
    {
        const QString text = button->text();
        if (text.trimmed().isEmpty() || IsAllowed(button, -1)) {
            return;
        }
        int room = 0;
        if (qobject_cast<const QCheckBox*>(button) != nullptr || qobject_cast<const QRadioButton*>(button) != nullptr) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = text;
            const QStyle::SubElement contents = qobject_cast<const QCheckBox*>(button) != nullptr
                                                    ? QStyle::SE_CheckBoxContents
                                                    : QStyle::SE_RadioButtonContents;
            room = button->style()->subElementRect(contents, &option, button).width();
        } else {
            // A push button draws its text centred over its whole face; two
            // pixels on each side keep it off the face's border.
            room = button->width() - 4;
        }
        const QFontMetricsF metrics(button->font());
        QString shown = text;
        shown.remove(QLatin1Char('&'));  // mnemonics are not drawn
        const int needed = Ceil(metrics.horizontalAdvance(shown));
        if (needed > room) {
            Add(button, QString(), text, needed, room, false);
        }
    }

    // Where a delegate of the product draws a column's text, as the room
    // it gives that text: the standard painting fills the cell; the others
    // centre or right-align the text on a fixed point of the cell.
    struct TextColumn {
        enum Kind { Standard, CentredOn, EndsAt } kind;
        int at;
    };
    using ColumnMap = std::map<int, TextColumn>;

    static const ColumnMap* ColumnsOf(const QAbstractItemView* view)
    {
        static const std::map<QString, ColumnMap> known = {
            // Junk, privacy and extension detail panes: check, icon, name,
            // size ending 70 px into its cell, reveal, status.
            {QStringLiteral("CTreeDelegate"), {{2, {TextColumn::Standard, 0}}, {3, {TextColumn::EndsAt, 70}}}},
            // Duplicate and large files: name, count or date centred on 45,
            // size on 60, type on 55.
            {QStringLiteral("CDuplicateFileDelegate"),
             {{2, {TextColumn::Standard, 0}},
              {3, {TextColumn::CentredOn, 45}},
              {4, {TextColumn::CentredOn, 60}},
              {5, {TextColumn::CentredOn, 55}}}},
        };
        const QAbstractItemDelegate* delegate = view->itemDelegate();
        if (delegate == nullptr) {
            return nullptr;
        }
        auto it = known.find(QString::fromLatin1(delegate->metaObject()->className()));
        return it == known.end() ? nullptr : &it->second;
    }

    void CheckView(const QAbstractItemView* view)
    {
        const QAbstractItemModel* model = view->model();
        const ColumnMap* columns = ColumnsOf(view);
        // Only the standard delegates and the product's known ones say where
        // their texts go (a view of Qt's dialogs may have none yet).
        if (view->itemDelegate() == nullptr) {
            return;
        }
        const QString delegateClass = QString::fromLatin1(view->itemDelegate()->metaObject()->className());
        if (model == nullptr ||
            (columns == nullptr && delegateClass != QLatin1String("QStyledItemDelegate") &&
             delegateClass != QLatin1String("QItemDelegate"))) {
            return;
        }
        const auto* tree = qobject_cast<const QTreeView*>(view);
        const int textMargin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        const QFontMetricsF metrics(view->font());
        const QRect viewport = view->viewport()->rect();
        std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
            for (int row = 0; row < model->rowCount(parent); ++row) {
                for (int column = 0; column < model->columnCount(parent); ++column) {
                    if (tree != nullptr && tree->isColumnHidden(column)) {
                        continue;
                    }
                    const QModelIndex index = model->index(row, column, parent);
                    const QRect cell = view->visualRect(index);
                    if (!cell.isValid() || !cell.intersects(viewport) || IsAllowed(view, column)) {
                        continue;
                    }
                    TextColumn where{TextColumn::Standard, 0};
                    if (columns != nullptr) {
                        auto it = columns->find(column);
                        if (it == columns->end()) {
                            continue;
                        }
                        where = it->second;
                    }
                    const QVariant data = index.data(Qt::DisplayRole);
                    if (data.type() != QVariant::String || data.toString().isEmpty()) {
                        continue;
                    }
                    const QString text = data.toString();
                    const qreal advance = metrics.horizontalAdvance(text);
                    int needed = 0;
                    int room = 0;
                    switch (where.kind) {
                    case TextColumn::Standard:
                        needed = Ceil(advance + 2 * textMargin);
                        room = cell.width();
                        break;
                    case TextColumn::CentredOn:
                        // Room on the nearer side of the centre, twice.
                        needed = Ceil(advance);
                        room = 2 * qMin(where.at, cell.width() - where.at);
                        break;
                    case TextColumn::EndsAt:
                        needed = Ceil(advance);
                        room = where.at;
                        break;
                    }
                    if (needed > room) {
                        Add(view, QStringLiteral("[row %1, column %2]").arg(row).arg(column), text, needed, room, false);
                    }
                }
                const QModelIndex first = model->index(row, 0, parent);
                if (tree != nullptr && tree->isExpanded(first)) {
                    walk(first);
                }
            }
        };
        walk(QModelIndex());
    }

    const QWidget* m_root;
    std::vector<ClippedText> m_found;
};

}  // namespace

std::vector<ClippedText> FindClippedTexts(const QWidget* root)
{
    return Finder(root).Run();
}

QString Describe(const std::vector<ClippedText>& clipped)
{
    QStringList lines;
    for (const ClippedText& c : clipped) {
        lines << QStringLiteral("  %1: \"%2\" needs %3 px %4, has %5")
                     .arg(c.where, c.text)
                     .arg(c.needed)
                     .arg(c.tall ? QStringLiteral("high") : QStringLiteral("wide"))
                     .arg(c.room);
    }
    return lines.join(QLatin1Char('\n'));
}

void ExpectNoClippedText(const QWidget* root, const QString& page)
{
    const std::vector<ClippedText> clipped = FindClippedTexts(root);
    if (!clipped.empty()) {
        ADD_FAILURE() << "Clipped text on " << page.toStdString() << ":\n" << Describe(clipped).toStdString();
    }
}

}  // namespace uitest
