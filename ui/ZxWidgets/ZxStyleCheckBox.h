#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class ZxStyleCheckBox;
}

// The check box of every result list: a tri-state image box, an optional
// icon and an optional text in a row. Only the image box toggles on a click:
// any state but checked becomes checked, checked becomes unchecked, then
// stateChanged(int), clicked() and clicked(bool) follow in that order.
// Interface thread only.
class ZxStyleCheckBox : public QWidget
{
    Q_OBJECT

public:
    explicit ZxStyleCheckBox(QWidget* parent = nullptr);
    ~ZxStyleCheckBox() override;

    // An empty text hides the text label; any other text shows it.
    void setText(const QString& text);
    void SetText(const QString& text);
    // An empty path hides the icon label; any other path is shown.
    void SetIcon(const QString& path);
    void SetCheckBoxButtonSize(const QSize& size);
    void SetIconSize(const QSize& size);
    void SetFont(const QFont& font);
    void SetPalette(const QPalette& palette);
    // Normal images of states 0, 1, 2, then hover images of the same.
    void SetImages(const QString& normalUnchecked, const QString& normalPartly, const QString& normalChecked,
                   const QString& hoverUnchecked, const QString& hoverPartly, const QString& hoverChecked);

    Qt::CheckState checkState() const;
    // Any value is stored; stateChanged(int) is emitted every time.
    void setCheckState(Qt::CheckState state);
    // Not a way to tick the box: true makes it selectable (normal images,
    // checked, enabled), false greys it out (grey image, unchecked, disabled).
    void setChecked(const bool& selectable);
    // Whether the image box takes clicks (selectable and no ancestor disabled).
    bool isChecked();
    void setIndex(int index, bool useIndex);

signals:
    void stateChanged(int state);
    void clicked();
    void clicked(bool checked);
    void clickedId(bool checked, int index);

public slots:
    void slotClickedId(bool checked);

private:
    // The selectable or the greyed-out image set, "@2x" on an HD screen.
    void ApplyImageSet(bool selectable);

    std::unique_ptr<Ui::ZxStyleCheckBox> ui;
    int m_nIndex = 0;
    bool m_bUseIndex = false;
};
