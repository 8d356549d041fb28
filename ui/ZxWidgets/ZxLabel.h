#pragma once

#include <QLabel>
#include <QString>
#include <QVector>

// A label that turns every mouse action on it into a signal, can lay out its
// text with its own word wrap (each CJK character is a word) and report the
// line count, can paint its pixmap clipped to a circle, and can show a small
// clickable icon after its text. Interface thread only.
class ZxLabel : public QLabel
{
    Q_OBJECT

public:
    enum SE_CONTROL_SHAPE {
        CONTROL_SHAPE_NORMAL = 0,
        CONTROL_SHAPE_CIRCLE = 1,  // the pixmap clipped to a circle, no text
    };

    explicit ZxLabel(QWidget* parent = nullptr);

    virtual void SetControlShape(SE_CONTROL_SHAPE shape);
    // Lays the text out with the word wrap at the wrap width, shows it and
    // returns the number of lines (at least 1).
    virtual int SetContent(QString text);

    // The wrap width becomes the label's current width minus padding pixels.
    void SetPaddingWidth(int padding);
    // Shows text left-aligned when it is wider than the label, else centred.
    void SetContentWithLeft(QString text);
    // Shows text, then an icon (made on the first call, clickable through
    // SignalTipclicked) just after it.
    void SetIconAfterText(QString text, QString iconPath, int iconWidth, int iconHeight);
    // Nothing happens before the first SetIconAfterText.
    void SetIconVisible(bool visible);

    // Width of text in pixels in the label's current font.
    int GetStrWidth(QString text);
    // Appends the words of text: every CJK character, blank and line feed is
    // a word of its own; other characters run together.
    void GetWords(QVector<QString>& words, QString text);
    // U+4E00 to U+9FA5 inclusive.
    bool IsChinese(unsigned short ch);

    int WrapWidth() const { return m_nWrapWidth; }

signals:
    void Signal_LabelPressed();
    void Signal_LabelClicked();
    void Signal_DoubleClicked();
    void signal_labelMouseEnter();
    void signal_labelMouseLeave();
    void SignalTipclicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Places a word wider than a whole line character by character.
    void PlaceByCharacters(const QString& word, QString& result, int& room, int& lines);

    SE_CONTROL_SHAPE m_eControlShape = CONTROL_SHAPE_NORMAL;
    int m_nWrapWidth = 0;               // pixels available to SetContent
    ZxLabel* m_pIconLabel = nullptr;    // child, made by the first SetIconAfterText
};
