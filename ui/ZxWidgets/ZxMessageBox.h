#pragma once

#include "ZxStyleDialog.h"

#include <QString>

#include <memory>

namespace Ui {
class ZxMessageBox;
}
class ZxStyleButton;

// The modal confirmation box of every page: title bar, tips icon (a warning
// mark for an error), text, an optional details line and up to four
// buttons. The caller makes it on its
// stack, runs exec() and reads GetClickedBtn(); it acts only on MSGBOX_YES.
// Interface thread only.
class ZxMessageBox : public ZxStyleDialog
{
    Q_OBJECT

public:
    // Button bits, also the codes of the button that closed the box.
    // A fixed underlying type: callers may pass any int (SetBtnText ignores
    // values that name no button).
    enum ZxMessageBox_Style : int {
        MSGBOX_NONE = 0,  // closed without a button
        MSGBOX_YES = 1,
        MSGBOX_NO = 2,
        MSGBOX_OK = 4,
        MSGBOX_CANCEL = 8,
    };

    // buttons: a set of ZxMessageBox_Style bits; an empty title shows the
    // product's name "Ostrel" (also the window's title); text is shown as
    // rich text when it is HTML.
    ZxMessageBox(const QString& text, const QString& title, int buttons, QWidget* parent = nullptr,
                 bool openExternalLinks = false);
    ~ZxMessageBox() override;

    // The code of the button that closed the box (0 for any other way);
    // reading it resets it, so a second call returns 0.
    int GetClickedBtn();
    // Shows the grey details line under the text and removes the 2-pixel
    // line above it; the main text stays.
    void setDetailsText(QString& text);
    // Shows a list (one item a line, plain text, lines not wrapped) as the
    // details, in a scrolling area below the text; the box grows by the
    // area's height.
    void SetDetailsList(const QString& text);
    void SetDialogInfomationContent(const QString& text);
    // Text of the button of which (1, 2, 4 or 8); any other value changes nothing.
    void SetBtnText(const ZxMessageBox_Style& which, const QString& text);
    void setButtonText(QString yes, QString no, QString ok, QString cancel);
    // The Ok button at 105 x 21 with the blue images.
    void setOkBtnImage();
    // Has no effect: the icon stays the tips mark.
    void setIcon(QString icon);
    // The box reports an error or a failure, not a question: the warning
    // mark instead of the question mark.
    void ShowAsWarning();
    // The button that Enter (and Return) presses, drawn as the default: blue
    // with white text, every other button white. It has the focus when the
    // box opens. Made with the box: the answer that changes nothing (No,
    // else Cancel, else Ok), Yes only when it is the one button. A value
    // that names no shown button changes nothing.
    void SetDefaultButton(int which);
    int DefaultButton() const { return m_nDefaultBtn; }

signals:
    void signalContentClicked();
    void signallinkActivated(QString link);

public slots:
    // Closes the box without a button code; pages connect it to the signals
    // that end what the box asks about.
    void slotCloseView();

private slots:
    void slotClose_yes();
    void slotClose_no();
    void slotClose_ok();
    void slotClose_cancel();
    void slot_peekPassword();

protected:
    // Makes the box tall enough for its texts before it shows.
    void showEvent(QShowEvent* event) override;

private:
    // The box is made for a question of a line or two and a details line:
    // taller texts (a wrapped details line in a language whose lines are
    // higher) make it taller, so that kTextGap pixels stay between the
    // lowest text and the buttons.
    void FitTexts();
    void ApplyImages();
    void ApplyButtonVisibility();
    // Looks and key handling of the four buttons for m_nDefaultBtn.
    void ApplyDefaultButton();
    ZxStyleButton* ButtonOf(int which) const;
    void CloseWith(int code);

    QString m_strTitle;
    QString m_strText;
    int m_nBtnStyle = 0;
    int m_nClickedBtn = MSGBOX_NONE;
    int m_nDefaultBtn = MSGBOX_NONE;  // the button Enter presses
    std::unique_ptr<Ui::ZxMessageBox> ui;
};
