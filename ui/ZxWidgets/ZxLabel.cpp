/*
 * Wraps text by measuring words in the label's font against a wrap width, inserting line feeds and
 * counting lines. GetWords splits the text, SetContent places the words, and PlaceByCharacters
 * places a word wider than a whole line. The label also turns presses, releases, double clicks,
 * enters and leaves into signals. It can clip its pixmap to a circle and keep one child icon after
 * its text.
 */
#include "ZxLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {

// Offsets of the icon after the text; they suit the one layout the icon was
// made for.
constexpr int kIconOffsetX = 35;
constexpr int kIconOffsetY = 21;

}  // namespace

ZxLabel::ZxLabel(QWidget* parent)
    : QLabel(parent)
    , m_nWrapWidth(width())
{
    setOpenExternalLinks(false);
}

void ZxLabel::SetControlShape(SE_CONTROL_SHAPE shape)
{
    m_eControlShape = shape;
}

void ZxLabel::SetPaddingWidth(int padding)
{
    // Taken from the width at this call; later resizes leave the wrap width unchanged.
    m_nWrapWidth = width() - padding;
}

int ZxLabel::GetStrWidth(QString text)
{
    return QFontMetrics(font()).horizontalAdvance(text);
}

bool ZxLabel::IsChinese(unsigned short ch)
{
    return ch >= 0x4E00 && ch <= 0x9FA5;
}

void ZxLabel::GetWords(QVector<QString>& words, QString text)
{
    QString current;
    for (const QChar ch : text) {
        // For example, "ab 中c" gives "ab", " ", "中", "c".
        if (IsChinese(ch.unicode()) || ch == QLatin1Char(' ') || ch == QLatin1Char('\n')) {
            if (!current.isEmpty()) {
                words.append(current);
                current.clear();
            }
            words.append(QString(ch));
        } else {
            current.append(ch);
        }
    }
    if (!current.isEmpty()) {
        words.append(current);
    }
}

void ZxLabel::PlaceByCharacters(const QString& word, QString& result, int& room, int& lines)
{
    // A wrap width of 0 or less puts every character on a line of its own;
    // the loop still ends with the word.
    for (const QChar ch : word) {
        const int charWidth = GetStrWidth(QString(ch));
        if (room < charWidth) {
            result.append(QLatin1Char('\n'));
            ++lines;
            room = m_nWrapWidth;
        }
        result.append(ch);
        room -= charWidth;
    }
}

int ZxLabel::SetContent(QString text)
{
    QVector<QString> words;
    GetWords(words, text);
    QString result;
    int room = m_nWrapWidth;
    // Empty text still counts as one line.
    int lines = 1;
    for (const QString& word : words) {
        // An explicit line feed starts a full line.
        if (word == QLatin1String("\n")) {
            result.append(word);
            ++lines;
            room = m_nWrapWidth;
            continue;
        }
        const int wordWidth = GetStrWidth(word);
        // With wrap 100 and room 30, a 40-pixel word moves to a new line, leaving room 60. A
        // 150-pixel word goes to the last branch. A blank that does not fit starts the next line
        // itself.
        if (wordWidth <= room) {
            result.append(word);
            room -= wordWidth;
        } else if (wordWidth <= m_nWrapWidth) {
            result.append(QLatin1Char('\n'));
            result.append(word);
            ++lines;
            room = m_nWrapWidth - wordWidth;
        } else {
            // A new line is started only when the current one already holds something, so no empty
            // line is made.
            if (room < m_nWrapWidth) {
                result.append(QLatin1Char('\n'));
                ++lines;
                room = m_nWrapWidth;
            }
            PlaceByCharacters(word, result, room, lines);
        }
    }
    setText(result);
    return lines;
}

void ZxLabel::SetContentWithLeft(QString text)
{
    setText(text);
    // The whole text's width is compared, not its lines.
    if (GetStrWidth(text) > width()) {
        setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        setAlignment(Qt::AlignCenter);
    }
}

void ZxLabel::SetIconAfterText(QString text, QString iconPath, int iconWidth, int iconHeight)
{
    setText(text);
    const int textWidth = GetStrWidth(text);
    const int labelWidth = width();
    // The icon is built once; later calls' path and size are ignored, and the icon is only moved.
    if (m_pIconLabel == nullptr) {
        m_pIconLabel = new ZxLabel(this);
        // A click on the icon is passed on as SignalTipclicked.
        connect(m_pIconLabel, &ZxLabel::Signal_LabelClicked, this, &ZxLabel::SignalTipclicked);
        m_pIconLabel->setPixmap(QPixmap(iconPath));
        m_pIconLabel->setFixedSize(iconWidth, iconHeight);
    }
    // The icon follows the end of the text's last line. A label of zero width
    // has no lines to wrap into: the whole text width is taken.
    const int tail = labelWidth > 0 ? textWidth % labelWidth : textWidth;
    // For example, text 250 pixels wide in a 100-pixel label gives tail 50, and the icon at x 85.
    m_pIconLabel->move(tail + kIconOffsetX, kIconOffsetY);
    m_pIconLabel->show();
}

void ZxLabel::SetIconVisible(bool visible)
{
    if (m_pIconLabel != nullptr) {
        m_pIconLabel->setVisible(visible);
    }
}

void ZxLabel::mousePressEvent(QMouseEvent* event)
{
    emit Signal_LabelPressed();
    QLabel::mousePressEvent(event);
}

void ZxLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Emitted on any button's release, wherever the pointer is.
    emit Signal_LabelClicked();
    QLabel::mouseReleaseEvent(event);
}

void ZxLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit Signal_DoubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}

void ZxLabel::enterEvent(QEvent* event)
{
    emit signal_labelMouseEnter();
    QLabel::enterEvent(event);
}

void ZxLabel::leaveEvent(QEvent* event)
{
    emit signal_labelMouseLeave();
    QLabel::leaveEvent(event);
}

void ZxLabel::paintEvent(QPaintEvent* event)
{
    if (m_eControlShape != CONTROL_SHAPE_CIRCLE) {
        QLabel::paintEvent(event);
        return;
    }
    // In circle shape only the pixmap is drawn; text is never drawn.
    const QPixmap image = pixmap(Qt::ReturnByValue);
    if (image.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The circle's diameter is the smaller side, placed at the top-left. In an 80 x 60 label, the
    // stretched pixmap's right 20 columns are clipped away.
    const int side = qMin(width(), height());
    QPainterPath clip;
    clip.addEllipse(0, 0, side, side);
    painter.setClipPath(clip);
    painter.drawPixmap(QRect(0, 0, width(), height()), image);
}
