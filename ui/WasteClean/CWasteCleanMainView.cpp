/*
 * Builds and drives the junk-clean page. A form built in code stacks five pages: home with two
 * cards and disk facts; scanning with an animation, the running path and size; two containers
 * whose inner stacks are handed out through getStackedWidget…; and a summary shared by quick and
 * deep results. SetCurPage and GoToIndex switch pages, stop the animation whenever scanning is
 * left and announce each change through signalChangeView. Scan progress comes in through
 * UpdateScanningData, held back by a single-shot timer, and clean results through the
 * Update…ResultData, AppendCleanFailure and ShowCleanMark calls. Clear resets all of it before the
 * next scan.
 */
#include "CWasteCleanMainView.h"

#include "CSkin.h"
#include "CleanFailureNote.h"
#include "CommonTools.h"
#include "FinishedMark.h"
#include "FormBuild.h"
#include "Functions.h"
#include "ZxLabel.h"
#include "ZxMessageBox.h"
#include "ZxStyleButton.h"
#include "ZxStyleWidget.h"

#include <BrevoxCore/ScanTypes.h>

#include <QCoreApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QMovie>
#include <QPalette>
#include <QPixmap>
#include <QStackedWidget>
#include <QVBoxLayout>

using formbuild::Image;
using formbuild::Make;
using formbuild::MakeBox;
using formbuild::MakeLabel;

namespace {

// Window of UpdateScanningData: a redraw starts this single-shot timer, and updates that arrive
// while it runs only accumulate.
constexpr int kRefreshMs = 70;     // the scanning labels change at most this often
// Widest the scanning path may be, in pixels; a longer path is elided in the middle to this width
// by ShowScanningLabels.
constexpr int kPathMaxWidth = 698;
constexpr int kPageWidth = 860;  // the home page's tip may use it all
// The summary's sentences wrap within this width, so that with the clean's
// mark before them (34 pixels) they keep clear of the page's edges in every
// language.
constexpr int kSummarySentenceWidth = 700;

// One of the summary's sentences: as wide as its text, up to
// kSummarySentenceWidth, and wrapped below that.
void SetSummarySentence(QLabel* label, const QString& text)
{
    label->setText(text);
    int textWidth = 0;
    // The natural width is the widest line, split at line breaks, plus 2 pixels. For example,
    // lines of 250 and 410 pixels give 412, and a 900-pixel sentence is held to 700 and wraps.
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        textWidth = qMax(textWidth, label->fontMetrics().horizontalAdvance(line) + 2);
    }
    const int width = qMin(textWidth, kSummarySentenceWidth);
    // A fixed width makes the label exactly this wide whatever its size hint, so short sentences
    // stay compact and long ones wrap at 700.
    label->setFixedWidth(width);
    // Every line it wraps into (the page centres it, and a centred item of
    // a layout is given its size hint, not its height for its width).
    // (An empty sentence has no height for its width: -1.)
    label->setMinimumHeight(label->wordWrap() ? qMax(0, label->heightForWidth(width)) : 0);
}
// Style sheets shared by the labels. UpdateQuickCleanResultData turns an empty category's size
// grey, and Clear turns it orange again.
const char* const kGrey = "color:#808080;";
const char* const kDark = "color:#333333;";
const char* const kOrange = "color:#f07b0c;";

// A widget centred in a row of its own.
void AddCentred(QVBoxLayout* column, QWidget* widget)
{
    // AlignHCenter gives the widget its own width in the middle of the row instead of the column's
    // full width.
    column->addWidget(widget, 0, Qt::AlignHCenter);
}

QLabel* Picture(QWidget* parent, const char* name, const char* image, int side)
{
    // A square of side pixels whose image is scaled to fill it, whatever the image file's own
    // size.
    auto* label = Make<QLabel>(parent, name, side, side);
    label->setScaledContents(true);
    label->setPixmap(QPixmap(Image(image)));
    return label;
}

// A white 280 x 340 card with its picture and title; returns its column.
QVBoxLayout* Card(ZxStyleWidget* card, QLabel* picture, QLabel* title)
{
    // Every card, on home and summary alike, has this fixed size. Its content goes into the
    // returned column, starting with the centred picture and the title.
    card->setFixedSize(280, 340);
    card->setBackgroundImage(Image("Common/white_bg@2x.png"));
    card->setEnabledMouseDrag(nullptr, false);
    auto* column = MakeBox<QVBoxLayout>(card, 0, 20, 30, 20, 26);
    AddCentred(column, picture);
    column->addSpacing(14);
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    return column;
}

ZxStyleButton* WhiteButton160(QWidget* parent, const char* name)
{
    // Cancel and Back share this size and font; their images are set separately by SetWhiteImages.
    auto* button = Make<ZxStyleButton>(parent, name, 160, 40);
    button->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX16));
    return button;
}

void SetWhiteImages(ZxStyleButton* button, bool disabledToo)
{
    // With disabledToo set, the disabled state shows the normal image (Cancel); otherwise the
    // disabled image is left empty (Back).
    button->setImages(Image("Button/button160_white_normal@2x.png"), Image("Button/button160_white_hover@2x.png"),
                      Image("Button/button160_white_pressing@2x.png"),
                      disabledToo ? Image("Button/button160_white_normal@2x.png") : QString());
}

void SetViewDetails(ZxStyleButton* button)
{
    // The summary cards' View Details buttons: fixed at 120 x 26, with all four text colours the
    // same blue and no disabled image.
    button->setFixedSize(120, 26);
    button->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX14));
    button->setImages(Image("Button/view_details_normal@2x.png"), Image("Button/view_details_hover@2x.png"),
                      Image("Button/view_details_pressing@2x.png"), QString());
    button->setTextColor(QStringLiteral("#0077c4"), QStringLiteral("#0077c4"), QStringLiteral("#0077c4"),
                         QStringLiteral("#0077c4"));
}

}  // namespace

// The page's form: a stack of home, scanning, the quick result container,
// the summary and the deep result container.
class Ui_WasteCleanMainView
{
    // The form's texts are translated in the form's own context.
    Q_DECLARE_TR_FUNCTIONS(WasteCleanMainView)

public:
    QVBoxLayout* layout_page;
    // The five pages, whose stack indexes the page enum is compared against throughout the view.
    QStackedWidget* stackedWidget;
    // home
    QWidget* page_mainview;
    QLabel* label_title;
    QLabel* label_subtitle;
    ZxLabel* label_fulldisk_tips;
    ZxStyleWidget* widget_quickClean;
    QLabel* label_pic_quickClean;
    QLabel* label_quickClean;
    QLabel* label_pic_ok[9] = {};     // by tip number - 1; 4 and 6 are not used
    QLabel* label_quick_tip[9] = {};
    ZxStyleWidget* widget_deepClean;
    QLabel* label_pic_deepClean;
    QLabel* label_deepClean;
    ZxStyleButton* pushButton_quickscan;
    QLabel* label_line;
    QLabel* label_pic_cleandate;
    QLabel* label_string_cleandate;
    QLabel* label_cleandate;
    QLabel* label_pic_cleansize;
    QLabel* label_string_cleansize;
    QLabel* label_cleansize;
    QLabel* label_pic_freespace;
    QLabel* label_string_freespace;
    QLabel* label_freespace;
    QLabel* label_pic_usedspace;
    QLabel* label_string_usedspace;
    QLabel* label_usedspace;
    // scanning
    QWidget* page_scaning;
    QLabel* label_gif_scaning;
    QLabel* label_string_scaning;
    QLabel* label_path;
    QLabel* label_scaning_size;
    ZxStyleButton* pushButton_cancel;
    // result containers
    QWidget* page_quickClean;
    // Inner stack handed out empty by getStackedWidgetQuickClean; whoever receives it fills it.
    QStackedWidget* stackedWidget_quickClean;
    QWidget* page_deepClean;
    QStackedWidget* stackedWidget_DeepClean;
    // summary
    QWidget* page_quickCleanResult;
    QWidget* widget_tips;
    QLabel* label_TipsVeryFast;
    QLabel* label_cleanMark;
    QLabel* label_cleanReason;
    QLabel* label_quickCleanTips;
    QLabel* label_deepCleanTips;
    QLabel* label_cleanTips;
    QLabel* label_systemNotice;
    ZxStyleWidget* widget_p4_quickClean;
    QLabel* label_p4_pic_quickClean;
    QLabel* label_QuickClean;
    QLabel* label_NeedToClean_01;
    QLabel* label_quickCleanSize;
    ZxStyleButton* pushButton_ToQuickCleanView;
    ZxStyleWidget* widget_p4_deepClean;
    QLabel* label_p4_pic_deepClean;
    QLabel* label_DeepClean;
    QLabel* label_NeedToClean_02;
    QLabel* label_deepCleanSize;
    ZxStyleButton* pushButton_ToDeepCleanView;
    ZxStyleButton* pushButton_BackMainView;

    void setupUi(QWidget* form)
    {
        form->setObjectName(QStringLiteral("WasteCleanMainView"));
        // Fixed width of 859 and a height that may range from 690 to 858.
        form->setFixedWidth(859);
        form->setMinimumHeight(690);
        form->setMaximumHeight(858);
        layout_page = MakeBox<QVBoxLayout>(form, 0, 0, 0, 0, 0);
        stackedWidget = Make<QStackedWidget>(form, "stackedWidget");
        layout_page->addWidget(stackedWidget);
        SetupHome();
        SetupScanning();
        page_quickClean = Container("page_quickClean", "stackedWidget_quickClean", &stackedWidget_quickClean);
        SetupSummary();
        page_deepClean = Container("page_deepClean", "stackedWidget_DeepClean", &stackedWidget_DeepClean);
        // The pages were made without a parent, and addWidget makes the stack their parent, so
        // they are deleted with the view. This list sets the index order: home 0, scanning 1,
        // quick container 2, summary 3, deep container 4.
        for (QWidget* page : {page_mainview, page_scaning, page_quickClean, page_quickCleanResult, page_deepClean}) {
            stackedWidget->addWidget(page);
        }
        // Texts are set only once every label exists, since retranslateUi touches them all.
        retranslateUi(form);
        stackedWidget->setCurrentIndex(0);
        // Connects the view's on_<objectName>_clicked slots to the buttons by object name, so the
        // View Details and Back buttons' names must match those slot names.
        QMetaObject::connectSlotsByName(form);
    }

    void SetupHome()
    {
        page_mainview = Make<QWidget>(nullptr, "page_mainview", 859, 690);
        auto* column = MakeBox<QVBoxLayout>(page_mainview, 0, 0, 40, 0, 24);
        label_title = MakeLabel(page_mainview, "label_title", kDark, CSkin::FONT_STYLE_PX24);
        AddCentred(column, label_title);
        column->addSpacing(10);
        label_subtitle = MakeLabel(page_mainview, "label_subtitle", kGrey, CSkin::FONT_STYLE_PX14);
        label_subtitle->setMinimumWidth(600);
        label_subtitle->setAlignment(Qt::AlignCenter);
        label_subtitle->setWordWrap(true);
        AddCentred(column, label_subtitle);
        column->addSpacing(12);
        label_fulldisk_tips = MakeLabel<ZxLabel>(page_mainview, "label_fulldisk_tips", kGrey, CSkin::FONT_STYLE_PX14);
        label_fulldisk_tips->setAlignment(Qt::AlignCenter);
        label_fulldisk_tips->setWordWrap(true);
        column->addWidget(label_fulldisk_tips);  // the page's width: one line
        column->addSpacing(18);

        // The two home cards sit between stretches, so the pair stays centred on the page.
        auto* cards = MakeBox<QHBoxLayout>(nullptr, 40, 0, 0, 0, 0);
        cards->addStretch();
        widget_quickClean = Make<ZxStyleWidget>(page_mainview, "widget_quickClean");
        label_pic_quickClean = Picture(widget_quickClean, "label_pic_quickClean", "Common/quick_clean_img@2x.png", 80);
        label_quickClean = MakeLabel(widget_quickClean, "label_quickClean", kDark, CSkin::FONT_STYLE_PX18);
        // The quick card lists tips 1, 2, 3 and 5 and the deep card lists 7, 8 and 9; slots 4 and
        // 6 stay null.
        TipList(Card(widget_quickClean, label_pic_quickClean, label_quickClean), widget_quickClean, {1, 2, 3, 5});
        cards->addWidget(widget_quickClean);
        widget_deepClean = Make<ZxStyleWidget>(page_mainview, "widget_deepClean");
        label_pic_deepClean = Picture(widget_deepClean, "label_pic_deepClean", "Common/deep_clean_img@2x.png", 80);
        label_deepClean = MakeLabel(widget_deepClean, "label_deepClean", kDark, CSkin::FONT_STYLE_PX18);
        TipList(Card(widget_deepClean, label_pic_deepClean, label_deepClean), widget_deepClean, {7, 8, 9});
        cards->addWidget(widget_deepClean);
        cards->addStretch();
        column->addLayout(cards);
        column->addSpacing(28);

        pushButton_quickscan = Make<ZxStyleButton>(page_mainview, "pushButton_quickscan");
        pushButton_quickscan->setMinimumSize(160, 40);
        // ClickFocus: a click gives the button focus, but the Tab key does not.
        pushButton_quickscan->setFocusPolicy(Qt::ClickFocus);
        pushButton_quickscan->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX16));
        AddCentred(column, pushButton_quickscan);
        // This stretch pushes the divider and the disk facts to the bottom of the page.
        column->addStretch();
        auto* lineRow = MakeBox<QHBoxLayout>(nullptr, 0, 60, 0, 60, 0);
        label_line = Make<QLabel>(page_mainview, "label_line");
        label_line->setFixedHeight(1);
        label_line->setStyleSheet(QStringLiteral("background-color: #e6e5e6;"));
        lineRow->addWidget(label_line);
        column->addLayout(lineRow);
        column->addSpacing(16);

        // Two columns of equal stretch: last use and last cleaned size on the left, free and
        // occupied space on the right.
        auto* facts = MakeBox<QHBoxLayout>(nullptr, 0, 150, 0, 60, 0);
        auto* left = MakeBox<QVBoxLayout>(nullptr, 10, 0, 0, 0, 0);
        auto* right = MakeBox<QVBoxLayout>(nullptr, 10, 0, 0, 0, 0);
        left->addLayout(Fact("cleandate", "Common/last_use_icon@2x.png", &label_pic_cleandate, &label_string_cleandate,
                             &label_cleandate));
        left->addLayout(Fact("cleansize", "Common/last_cleaned_icon@2x.png", &label_pic_cleansize,
                             &label_string_cleansize, &label_cleansize));
        right->addLayout(Fact("freespace", "Common/available_space_icon@2x.png", &label_pic_freespace,
                              &label_string_freespace, &label_freespace));
        right->addLayout(Fact("usedspace", "Common/occupied_space_icon@2x.png", &label_pic_usedspace,
                              &label_string_usedspace, &label_usedspace));
        facts->addLayout(left, 1);
        facts->addLayout(right, 1);
        column->addLayout(facts);
    }

    // The check-marked category names of a home card, as one block in the
    // middle of the card (a layout of the card itself, so it is laid out
    // with it).
    void TipList(QVBoxLayout* column, QWidget* card, std::initializer_list<int> tips)
    {
        column->addSpacing(22);
        auto* grid = new QGridLayout();
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(10);
        grid->setVerticalSpacing(12);
        int row = 0;
        for (int tip : tips) {
            // Object names carry the tip number. For example, tip 5 gives label_pic_ok_5 and
            // label_quick_tip_5, stored at index 4.
            const QByteArray pic = "label_pic_ok_" + QByteArray::number(tip);
            const QByteArray text = "label_quick_tip_" + QByteArray::number(tip);
            label_pic_ok[tip - 1] = Picture(card, pic.constData(), "Common/completed_icon@2x.png", 16);
            label_quick_tip[tip - 1] = MakeLabel(card, text.constData(), kDark, CSkin::FONT_STYLE_PX14);
            grid->addWidget(label_pic_ok[tip - 1], row, 0);
            grid->addWidget(label_quick_tip[tip - 1], row, 1);
            ++row;
        }
        // The grid sits between stretches, so the block of rows is centred on the card as a whole.
        auto* centred = MakeBox<QHBoxLayout>(nullptr, 0, 0, 0, 0, 0);
        centred->addStretch();
        centred->addLayout(grid);
        centred->addStretch();
        column->addLayout(centred);
        column->addStretch();
    }

    // One fact of the home page: icon, caption and value.
    QHBoxLayout* Fact(const char* key, const char* icon, QLabel** picture, QLabel** caption, QLabel** value)
    {
        // Names follow the key; for example, "freespace" gives label_pic_freespace,
        // label_string_freespace and label_freespace.
        const QByteArray pic = QByteArray("label_pic_") + key;
        const QByteArray string = QByteArray("label_string_") + key;
        const QByteArray text = QByteArray("label_") + key;
        auto* row = MakeBox<QHBoxLayout>(nullptr, 6, 0, 0, 0, 0);
        *picture = Picture(page_mainview, pic.constData(), icon, 16);
        *caption = MakeLabel(page_mainview, string.constData(), kGrey, CSkin::FONT_STYLE_PX12);
        *value = MakeLabel(page_mainview, text.constData(), kDark, CSkin::FONT_STYLE_PX12);
        row->addWidget(*picture);
        row->addWidget(*caption);
        row->addWidget(*value);
        // The stretch keeps icon, caption and value together at the row's start.
        row->addStretch();
        return row;
    }

    void SetupScanning()
    {
        page_scaning = Make<QWidget>(nullptr, "page_scaning");
        auto* column = MakeBox<QVBoxLayout>(page_scaning, 0, 0, 90, 0, 40);
        label_gif_scaning = Make<QLabel>(page_scaning, "label_gif_scaning", 180, 180);
        label_gif_scaning->setScaledContents(true);
        AddCentred(column, label_gif_scaning);
        column->addSpacing(24);
        label_string_scaning = MakeLabel(page_scaning, "label_string_scaning", kDark, CSkin::FONT_STYLE_PX24);
        AddCentred(column, label_string_scaning);
        column->addSpacing(8);
        label_path = MakeLabel(page_scaning, "label_path", "color:#999999;", CSkin::FONT_STYLE_PX14);
        // A fixed height keeps the page from moving as the path text changes during a scan.
        label_path->setFixedHeight(40);
        // Matches kPathMaxWidth, the width ShowScanningLabels elides to.
        label_path->setMaximumWidth(kPathMaxWidth);
        label_path->setAlignment(Qt::AlignCenter);
        AddCentred(column, label_path);
        label_scaning_size = MakeLabel(page_scaning, "label_scaning_size", kGrey, CSkin::FONT_STYLE_PX18);
        AddCentred(column, label_scaning_size);
        column->addSpacing(40);
        pushButton_cancel = WhiteButton160(page_scaning, "pushButton_cancel");
        AddCentred(column, pushButton_cancel);
        column->addStretch();
    }

    QWidget* Container(const char* pageName, const char* stackName, QStackedWidget** stack)
    {
        // A container page holds only its inner stack, edge to edge; the stack is returned through
        // the pointer given.
        auto* page = Make<QWidget>(nullptr, pageName);
        auto* column = MakeBox<QVBoxLayout>(page, 0, 0, 0, 0, 0);
        *stack = Make<QStackedWidget>(page, stackName);
        column->addWidget(*stack);
        return page;
    }

    void SetupSummary()
    {
        page_quickCleanResult = Make<QWidget>(nullptr, "page_quickCleanResult");
        auto* column = MakeBox<QVBoxLayout>(page_quickCleanResult, 0, 0, 40, 0, 40);
        widget_tips = Make<QWidget>(page_quickCleanResult, "widget_tips");
        // Taller when a sentence wraps (a clean that partly failed says so).
        widget_tips->setMinimumHeight(80);
        // Row order: stretch, the very-clean text, the clean's mark, the sentence column, stretch.
        // Whatever of these is visible stays centred as one group.
        auto* tipsRow = MakeBox<QHBoxLayout>(widget_tips, 0, 0, 0, 0, 0);
        tipsRow->addStretch();
        label_TipsVeryFast = MakeLabel(widget_tips, "label_TipsVeryFast", kDark, CSkin::FONT_STYLE_PX20);
        tipsRow->addWidget(label_TipsVeryFast);
        // After a clean, before its sentences: whether anything failed.
        label_cleanMark = Make<QLabel>(widget_tips, "label_cleanMark", 34, 24);
        // The 10-pixel right margin separates the mark from the sentences; together with the
        // 24-pixel image this makes the 34 pixels kSummarySentenceWidth allows for.
        label_cleanMark->setContentsMargins(0, 0, 10, 0);
        label_cleanMark->setScaledContents(true);
        label_cleanMark->hide();
        tipsRow->addWidget(label_cleanMark);
        auto* sentences = MakeBox<QVBoxLayout>(nullptr, 6, 0, 0, 0, 0);
        sentences->addStretch();
        label_quickCleanTips = MakeLabel(widget_tips, "label_quickCleanTips", kDark, CSkin::FONT_STYLE_PX20);
        label_deepCleanTips = MakeLabel(widget_tips, "label_deepCleanTips", kDark, CSkin::FONT_STYLE_PX20);
        // Both result sentences wrap and are centred; SetSummarySentence sets their width and
        // height each time their text changes.
        for (QLabel* sentence : {label_quickCleanTips, label_deepCleanTips}) {
            sentence->setAlignment(Qt::AlignCenter);
            sentence->setWordWrap(true);
            sentences->addWidget(sentence, 0, Qt::AlignHCenter);
        }
        // Why a clean left items behind (CleanFailureNote); hidden while
        // nothing failed.
        label_cleanReason = MakeLabel(widget_tips, "label_cleanReason", kGrey, CSkin::FONT_STYLE_PX14);
        label_cleanReason->setAlignment(Qt::AlignCenter);
        label_cleanReason->setWordWrap(true);
        sentences->addWidget(label_cleanReason, 0, Qt::AlignHCenter);
        sentences->addStretch();
        tipsRow->addLayout(sentences);
        tipsRow->addStretch();
        column->addWidget(widget_tips);
        label_cleanTips = MakeLabel(page_quickCleanResult, "label_cleanTips", kGrey, CSkin::FONT_STYLE_PX14);
        label_cleanTips->setMinimumSize(300, 30);
        label_cleanTips->setMaximumHeight(30);
        label_cleanTips->setAlignment(Qt::AlignCenter);
        AddCentred(column, label_cleanTips);
        // Hidden unless the scan could not look into the system folders.
        label_systemNotice = MakeLabel(page_quickCleanResult, "label_systemNotice", kGrey, CSkin::FONT_STYLE_PX12);
        label_systemNotice->setAlignment(Qt::AlignCenter);
        // Plain text, so nothing in the notice is read as rich-text markup.
        label_systemNotice->setTextFormat(Qt::PlainText);
        label_systemNotice->setWordWrap(true);  // the reason and the way on may take two lines
        label_systemNotice->hide();
        AddCentred(column, label_systemNotice);
        column->addSpacing(24);

        auto* cards = MakeBox<QHBoxLayout>(nullptr, 40, 0, 0, 0, 0);
        cards->addStretch();
        widget_p4_quickClean = Make<ZxStyleWidget>(page_quickCleanResult, "widget_p4_quickClean");
        // The keys build object names; for example, "ToQuickCleanView" gives
        // pushButton_ToQuickCleanView, whose click reaches on_pushButton_ToQuickCleanView_clicked
        // through connectSlotsByName.
        SummaryCard(widget_p4_quickClean, "quickClean", "QuickClean", "01", "quickCleanSize", "ToQuickCleanView",
                    "Common/quick_clean_img@2x.png", &label_p4_pic_quickClean, &label_QuickClean,
                    &label_NeedToClean_01, &label_quickCleanSize, &pushButton_ToQuickCleanView);
        cards->addWidget(widget_p4_quickClean);
        widget_p4_deepClean = Make<ZxStyleWidget>(page_quickCleanResult, "widget_p4_deepClean");
        SummaryCard(widget_p4_deepClean, "deepClean", "DeepClean", "02", "deepCleanSize", "ToDeepCleanView",
                    "Common/deep_clean_img@2x.png", &label_p4_pic_deepClean, &label_DeepClean, &label_NeedToClean_02,
                    &label_deepCleanSize, &pushButton_ToDeepCleanView);
        cards->addWidget(widget_p4_deepClean);
        cards->addStretch();
        column->addLayout(cards);
        column->addStretch();
        pushButton_BackMainView = WhiteButton160(page_quickCleanResult, "pushButton_BackMainView");
        AddCentred(column, pushButton_BackMainView);
    }

    void SummaryCard(ZxStyleWidget* card, const char* picKey, const char* titleKey, const char* needKey,
                     const char* sizeKey, const char* buttonKey, const char* image, QLabel** picture, QLabel** title,
                     QLabel** need, QLabel** size, ZxStyleButton** button)
    {
        *picture = Picture(card, (QByteArray("label_p4_pic_") + picKey).constData(), image, 80);
        *title = MakeLabel(card, (QByteArray("label_") + titleKey).constData(), kDark, CSkin::FONT_STYLE_PX18);
        // Below the shared picture and title, the summary card adds the "need to be cleaned"
        // caption, the size in orange at 32 px, and the View Details button at the bottom.
        QVBoxLayout* column = Card(card, *picture, *title);
        column->addSpacing(30);
        *need = MakeLabel(card, (QByteArray("label_NeedToClean_") + needKey).constData(), kGrey,
                          CSkin::FONT_STYLE_PX14);
        (*need)->setAlignment(Qt::AlignCenter);
        column->addWidget(*need);
        column->addSpacing(6);
        *size = MakeLabel(card, (QByteArray("label_") + sizeKey).constData(), kOrange, CSkin::FONT_STYLE_PX32);
        (*size)->setAlignment(Qt::AlignCenter);
        column->addWidget(*size);
        column->addStretch();
        *button = Make<ZxStyleButton>(card, (QByteArray("pushButton_") + buttonKey).constData());
        SetViewDetails(*button);
        AddCentred(column, *button);
    }

    // Texts go through tr() in the WasteCleanMainView context that Q_DECLARE_TR_FUNCTIONS gives
    // the form.
    void retranslateUi(QWidget*)
    {
        label_title->setText(tr("Clean Up Your Computer"));
        label_subtitle->setText(tr("Free up space on your computer by quick cleaning and deep cleaning modes easily."));
        label_quickClean->setText(tr("Quick Clean"));
        label_deepClean->setText(tr("Deep Clean"));
        // Index i holds the text of tip i + 1. The null entries are slots 4 and 6, which no card
        // fills, so the loop below never touches an unset label.
        const char* const tips[9] = {QT_TR_NOOP("System Junk"), QT_TR_NOOP("App Junk"), QT_TR_NOOP("Trash Bin"),
                                     nullptr, QT_TR_NOOP("iTunes Junk"), nullptr, QT_TR_NOOP("Downloads"),
                                     QT_TR_NOOP("iOS Junk"), QT_TR_NOOP("Unused Disk Images")};
        for (int i = 0; i < 9; ++i) {
            if (tips[i] != nullptr) {
                label_quick_tip[i]->setText(tr(tips[i]));
            }
        }
        pushButton_quickscan->setText(tr("Scan"));
        label_string_cleandate->setText(tr("Last Used:"));
        label_string_cleansize->setText(tr("Last Cleaned Size:"));
        label_string_freespace->setText(tr("Available Space:"));
        label_string_usedspace->setText(tr("Occupied Space:"));
        label_string_scaning->setText(tr("Scanning..."));
        pushButton_cancel->setText(tr("Cancel"));
        label_TipsVeryFast->setText(tr("Your computer is very clean!"));
        label_QuickClean->setText(tr("Quick Clean"));
        label_DeepClean->setText(tr("Deep Clean"));
        label_NeedToClean_01->setText(tr("Need to Be Cleaned:"));
        label_NeedToClean_02->setText(tr("Need to Be Cleaned:"));
        pushButton_ToQuickCleanView->setText(tr("View Details"));
        pushButton_ToDeepCleanView->setText(tr("View Details"));
        pushButton_BackMainView->setText(tr("Back"));
    }
};

CWasteCleanMainView::CWasteCleanMainView(QWidget* parent) : QWidget(parent), ui(new Ui_WasteCleanMainView)
{
    ui->setupUi(this);
    // The failure note is handed the summary's mark and reason labels and the summary page, so it
    // is made after setupUi has created them and before any call that uses it.
    m_pFailureNote = new CleanFailureNote(ui->label_cleanMark, ui->label_cleanReason, ui->page_quickCleanResult);
    UpdataHomeData();
    // InitData runs before InitView creates the animation, which is why it checks m_pMovie for
    // null. InitView must run before any SetCurPage or GoToIndex, which stop or start the
    // animation without a check.
    InitData();
    InitView();
    InitModel();
    InitConnection();
}

CWasteCleanMainView::~CWasteCleanMainView()
{
    // Only the form object is deleted here; its widgets are children of this view and go with it.
    delete ui;
}

void CWasteCleanMainView::InitView()
{
    InitMainView();
    InitScaningView();
    InitQuickCleanResultView();
    // An empty list hides tips 5, 8 and 9 and their check marks until a scan reports their
    // categories.
    ShowTipsOfMacOSData({});
}

void CWasteCleanMainView::ShowTipsOfMacOSData(const QList<int>& found)
{
    // The tips' places on the cards (label_quick_tip_<n>, n from 1).
    const struct {
        int tip;
        int category;
    } macOnly[] = {{5, SECOND_SCAN_ITUNES_JUNK}, {8, SECOND_SCAN_IOS_JUNK}, {9, SECOND_SCAN_UNUSED_DISK_IMAGES}};
    // Each listed tip and its check mark show only when its category is in found. For example, a
    // list holding only SECOND_SCAN_IOS_JUNK shows tip 8 and hides 5 and 9. Tips 1, 2, 3 and 7 are
    // never touched here.
    for (const auto& m : macOnly) {
        const bool shown = found.contains(m.category);
        ui->label_quick_tip[m.tip - 1]->setVisible(shown);
        ui->label_pic_ok[m.tip - 1]->setVisible(shown);
    }
}

void CWasteCleanMainView::InitMainView()
{
    QPalette palette = this->palette();
    // The background colour is painted only because autoFillBackground is on; otherwise the
    // parent's background would show through.
    palette.setColor(QPalette::All, QPalette::Window, gSkin.GetColor(CSkin::COLOR_STYLE_RGB_242_245_247));
    setPalette(palette);
    setAutoFillBackground(true);
    ui->pushButton_quickscan->setImages(Image("Button/button160_normal@2x.png"),
                                        Image("Button/button160_hover@2x.png"),
                                        Image("Button/button160_pressing@2x.png"), QString());
}

void CWasteCleanMainView::InitScaningView()
{
    // The animation is created once, with its label as parent; after that, page changes only start
    // and stop it.
    if (m_pMovie == nullptr) {
        m_pMovie = new QMovie(Image("gif/scanning_img.gif"), QByteArray(), ui->label_gif_scaning);
        ui->label_gif_scaning->setMovie(m_pMovie);
    }
    // When disabled, Cancel keeps the normal image, with grey #777777 text.
    SetWhiteImages(ui->pushButton_cancel, true);
    ui->pushButton_cancel->setTextColor(QStringLiteral("#333333"), QStringLiteral("#333333"),
                                        QStringLiteral("#ffffff"), QStringLiteral("#777777"));
}

void CWasteCleanMainView::InitQuickCleanResultView()
{
    // Hidden until UpdateQuickCleanResultState finds nothing to clean.
    ui->label_TipsVeryFast->hide();
    SetWhiteImages(ui->pushButton_BackMainView, false);
    ui->pushButton_BackMainView->setTextColor(QStringLiteral("#333333"), QStringLiteral("#333333"),
                                              QStringLiteral("#ffffff"), QString());
}

void CWasteCleanMainView::InitModel()
{
    // Single-shot; only whether it is running is read, as the window in which scan updates are
    // held back.
    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(kRefreshMs);
}

void CWasteCleanMainView::InitData()
{
    // Returns to home when another page is current, stopping the animation if scanning was shown,
    // and announces the change. When home is already current it does nothing and emits nothing.
    if (ui->stackedWidget->currentIndex() != ePageMainView) {
        if (ui->stackedWidget->currentIndex() == ePageScaning && m_pMovie != nullptr) {
            m_pMovie->stop();
        }
        ui->stackedWidget->setCurrentIndex(ePageMainView);
        emit signalChangeView(ePageMainView);
    }
}

void CWasteCleanMainView::InitConnection()
{
    // Start and Cancel are wired here; the summary buttons are wired through their on_…_clicked
    // names.
    connect(ui->pushButton_quickscan, &QPushButton::clicked, this, &CWasteCleanMainView::onClickStartScan);
    connect(ui->pushButton_cancel, &QPushButton::clicked, this, &CWasteCleanMainView::onClickStopScan);
}

void CWasteCleanMainView::UpdataHomeData()
{
    QString date;
    QString size;
    // Both pairs come from CommonTools as ready-made texts and are shown as given.
    CommonTools::GetLastCleanDateAndSize(date, size);
    ui->label_cleandate->setText(date);
    ui->label_cleansize->setText(size);
    QString freeSpace;
    QString usedSpace;
    CommonTools::GetMacSpace(freeSpace, usedSpace);
    ui->label_freespace->setText(freeSpace);
    ui->label_usedspace->setText(usedSpace);
}

void CWasteCleanMainView::SetUnreadableFolderTip(const QString& folder)
{
    QLabel* tip = ui->label_fulldisk_tips;
    // An empty folder hides the tip but leaves its old text. Otherwise the text is fitted to
    // kPageWidth in the tip's own font.
    if (!folder.isEmpty()) {
        tip->setText(Functions::UnreadableFolderText(folder, tip->font(), kPageWidth));
    }
    tip->setVisible(!folder.isEmpty());
}

void CWasteCleanMainView::onClickStartScan()
{
    // The start is announced before the page switches to scanning.
    emit signalStartScan();
    ShowScaningView();
}

void CWasteCleanMainView::ShowScaningView()
{
    // Cancel works from the start, also while the task server is awaited.
    ui->pushButton_cancel->setEnabled(true);
    SetCurPage(ePageScaning);
}

void CWasteCleanMainView::SetPushButtonCancelEnable()
{
    // Re-enables Cancel; ShowScaningView also enables it at every start.
    ui->pushButton_cancel->setEnabled(true);
}

void CWasteCleanMainView::onClickStopScan()
{
    ZxMessageBox box(tr("Are you sure you want to stop the process?"), QStringLiteral("Ostrel"),
                     ZxMessageBox::MSGBOX_YES | ZxMessageBox::MSGBOX_NO, this, true);
    QString details = tr("The program will only display the currently scanned data after you stop.");
    box.setDetailsText(details);
    // Each page change reaches the box's slotCloseView while the box is open. Stop is asked for
    // only when Yes was the clicked button.
    connect(this, &CWasteCleanMainView::signalChangeView, &box, &ZxMessageBox::slotCloseView);
    box.exec();
    if (box.GetClickedBtn() == ZxMessageBox::MSGBOX_YES) {
        emit signalStopScan();
    }
}

void CWasteCleanMainView::ShowScanningLabels(const QString& path)
{
    const QFontMetrics metrics(ui->label_path->font());
    // A path wider than kPathMaxWidth (698 pixels) in the label's font is cut in the middle, so
    // both its start and its end stay visible.
    ui->label_path->setText(metrics.horizontalAdvance(path) > kPathMaxWidth
                                ? metrics.elidedText(path, Qt::ElideMiddle, kPathMaxWidth)
                                : path);
    // The size shown is the running total, not this path's own size.
    ui->label_scaning_size->setText(CommonTools::TrasnferSizeToQString(m_llScanSize));
}

void CWasteCleanMainView::UpdateScanningData(QString path, long long size)
{
    // Every update adds to the total, even when the labels are not redrawn.
    m_llScanSize += size;
    m_strLastPath = path;
    // While the 70 ms window runs, only the total and the last path are kept. For example, updates
    // at 0, 30, 60 and 90 ms redraw at 0 and at 90; the redraw at 90 shows all four sizes summed
    // and the 90 ms path.
    if (m_refreshTimer.isActive()) {
        return;
    }
    m_refreshTimer.start();
    ShowScanningLabels(path);
}

void CWasteCleanMainView::FlushScanningData()
{
    // Ends the window and shows the total and the last path at once, so the labels hold the final
    // figures however recent the last redraw was.
    m_refreshTimer.stop();
    ShowScanningLabels(m_strLastPath);
}

QStackedWidget* CWasteCleanMainView::getStackedWidgetQuickClean()
{
    return ui->stackedWidget_quickClean;
}

QStackedWidget* CWasteCleanMainView::getStackedWidgetDeepClean()
{
    return ui->stackedWidget_DeepClean;
}

int CWasteCleanMainView::GetCurPage() const
{
    return ui->stackedWidget->currentIndex();
}

void CWasteCleanMainView::GoToIndex(int index, EPageWasteCleanView reported)
{
    // When index is already current, nothing changes and nothing is announced. Otherwise the
    // animation stops if scanning is left, the stack switches, and `reported` is emitted; both
    // callers pass it equal to index.
    if (ui->stackedWidget->currentIndex() == index) {
        return;
    }
    if (ui->stackedWidget->currentIndex() == ePageScaning) {
        m_pMovie->stop();
    }
    ui->stackedWidget->setCurrentIndex(index);
    emit signalChangeView(reported);
}

void CWasteCleanMainView::SetCurPage(EPageWasteCleanView page)
{
    if (ui->stackedWidget->currentIndex() == page) {
        return;
    }
    if (ui->stackedWidget->currentIndex() == ePageScaning) {
        m_pMovie->stop();
    }
    // The deep result has no page of its own. It reuses the summary page with the quick card and
    // the quick sentence hidden, and puts a deep-clean tip below.
    if (page == ePageDeepCleanResult) {
        if (ui->stackedWidget->currentWidget() != ui->page_quickCleanResult) {
            ui->stackedWidget->setCurrentWidget(ui->page_quickCleanResult);
        }
        if (!ui->widget_p4_quickClean->isHidden()) {
            ui->widget_p4_quickClean->hide();
        }
        if (!ui->label_quickCleanTips->isHidden()) {
            ui->label_quickCleanTips->hide();
        }
        ui->label_cleanTips->setText(tr("Deep clean the junk files on your computer to release more space."));
    } else if (page == ePageQuickCleanResult) {
        // The quick result shows the quick card again, since an earlier deep result may have
        // hidden it.
        if (ui->widget_p4_quickClean->isHidden()) {
            ui->widget_p4_quickClean->show();
        }
        ui->label_cleanTips->setText(
            tr("Free up space on your computer by quick cleaning and deep cleaning modes easily."));
    } else if (page == ePageScaning) {
        // The animation runs only while scanning shows; every way off that page stops it.
        m_pMovie->start();
    }
    // For the deep result the summary page was already made current above, so the index is not set
    // to that enum's value.
    if (page != ePageDeepCleanResult) {
        ui->stackedWidget->setCurrentIndex(page);
    }
    // Emitted for the deep result too, with the requested page rather than the stack's index.
    emit signalChangeView(page);
}

void CWasteCleanMainView::on_pushButton_ToQuickCleanView_clicked()
{
    // The container pages are reached without the summary's extra steps, and the view reports the
    // container's own page.
    GoToIndex(ePageQuickClean, ePageQuickClean);
}

void CWasteCleanMainView::on_pushButton_ToDeepCleanView_clicked()
{
    GoToIndex(ePageDeepClean, ePageDeepClean);
}

void CWasteCleanMainView::on_pushButton_BackMainView_clicked()
{
    // Home is not shown here; the signal leaves the return to its receivers.
    emit signalReturnHome();
}

void CWasteCleanMainView::UpdateQuickCleanResultState(bool quickHas, bool deepHas)
{
    // With nothing to clean in either category, only the very-clean text shows; both sentences and
    // both View Details buttons are hidden, and the cards stay as they are.
    if (!quickHas && !deepHas) {
        ui->label_quickCleanTips->hide();
        ui->label_deepCleanTips->hide();
        ui->label_TipsVeryFast->show();
        ui->pushButton_ToQuickCleanView->hide();
        ui->pushButton_ToDeepCleanView->hide();
        return;
    }
    ui->label_TipsVeryFast->hide();
    // Otherwise each category's sentence and button follow its own flag. For example, quickHas
    // true and deepHas false shows the quick ones and hides the deep ones.
    ui->pushButton_ToQuickCleanView->setVisible(quickHas);
    ui->label_quickCleanTips->setVisible(quickHas);
    ui->pushButton_ToDeepCleanView->setVisible(deepHas);
    ui->label_deepCleanTips->setVisible(deepHas);
}

void CWasteCleanMainView::UpdateQuickCleanResultData(long long quickNum, long long deepNum, long long quickCleaned,
                                                     long long quickSize, long long deepSize)
{
    // A category with no items shows a grey size of 0 and no View Details button. For example,
    // quickNum 0 with quickSize 5000 still shows 0 on the card.
    if (quickNum == 0) {
        ui->label_quickCleanSize->setStyleSheet(QLatin1String(kGrey));
        ui->pushButton_ToQuickCleanView->hide();
        quickSize = 0;
    }
    if (deepNum == 0) {
        ui->label_deepCleanSize->setStyleSheet(QLatin1String(kGrey));
        ui->pushButton_ToDeepCleanView->hide();
        deepSize = 0;
    }
    const QString blank = QStringLiteral(" ");
    // The quick sentence tells what was cleaned (quickCleaned), while the card tells what is left
    // (quickSize). The deep sentence uses deepSize, already set to zero above when deepNum is 0.
    SetSummarySentence(ui->label_quickCleanTips,
                       CommonTools::TrasnferSizeToQString(quickCleaned) + blank + tr("have been quickly cleaned."));
    SetSummarySentence(ui->label_deepCleanTips,
                       CommonTools::TrasnferSizeToQString(deepSize) + blank + tr("can be deeply cleaned."));
    ui->label_quickCleanSize->setText(CommonTools::TrasnferSizeToQString(quickSize));
    ui->label_deepCleanSize->setText(CommonTools::TrasnferSizeToQString(deepSize));
}

void CWasteCleanMainView::AppendCleanFailure(bool deepClean, long long failedSize)
{
    QLabel* sentence = deepClean ? ui->label_deepCleanTips : ui->label_quickCleanTips;
    // Appends to the sentence as it stands, so it must follow the Update…ResultData call that set
    // it; a second call appends a second time.
    SetSummarySentence(sentence, sentence->text() + QStringLiteral(" ") + CommonTools::TrasnferSizeToQString(failedSize) +
                                     QStringLiteral(" ") + tr("could not be cleaned."));
}

void CWasteCleanMainView::ShowCleanMark(bool show, bool failed)
{
    if (show) {
        // The image, chosen by failed, is loaded only when the mark is shown; hiding changes only
        // its visibility.
        ui->label_cleanMark->setPixmap(QPixmap(gSkin.GetImagePath() + finishedmark::HeaderImage(failed)));
    }
    ui->label_cleanMark->setVisible(show);
}

void CWasteCleanMainView::SetCleanFailureReason(const QString& reason)
{
    m_pFailureNote->Show(reason);
    // Show runs first, then the label is resized for the new text. An empty reason gets no minimum
    // height.
    SetSummarySentence(ui->label_cleanReason, reason);  // as wide as it needs, up to the sentences' width
}

void CWasteCleanMainView::ShowQuickCleanedTips(bool show)
{
    ui->label_quickCleanTips->setVisible(show);
}

void CWasteCleanMainView::UpdateDeepCleanResultData(long long deepNum, long long deepCleaned, long long deepSize)
{
    // Same rule as the quick result: no items means a grey 0 and no View Details button. The
    // sentence reports deepCleaned, and the card shows what is left.
    if (deepNum == 0) {
        ui->label_deepCleanSize->setStyleSheet(QLatin1String(kGrey));
        ui->pushButton_ToDeepCleanView->hide();
        deepSize = 0;
    }
    SetSummarySentence(ui->label_deepCleanTips, CommonTools::TrasnferSizeToQString(deepCleaned) + QStringLiteral(" ") +
                                                    tr("have been deeply cleaned."));
    ui->label_deepCleanSize->setText(CommonTools::TrasnferSizeToQString(deepSize));
}

void CWasteCleanMainView::Clear()
{
    // Prepares for the next scan. It refreshes the home facts, empties the scanning labels and the
    // last clean's mark and reason, turns the sizes orange again in case an empty result made them
    // grey, and hides the system notice.
    UpdataHomeData();
    ClearScanningData();
    ui->label_quickCleanSize->setStyleSheet(QLatin1String(kOrange));
    ui->label_deepCleanSize->setStyleSheet(QLatin1String(kOrange));
    SetSummaryNotice(QString());
}

void CWasteCleanMainView::ClearScanningData()
{
    // The total must be reset, since UpdateScanningData only adds to it.
    m_llScanSize = 0;
    m_strLastPath.clear();
    // Stopping the window lets the next scan's first update show at once.
    m_refreshTimer.stop();
    ui->label_path->clear();
    ui->label_scaning_size->clear();
    ui->label_cleanMark->hide();  // the last clean's mark belongs to its summary only
    // Shows an empty reason, as when nothing failed.
    m_pFailureNote->Show(QString());
}

void CWasteCleanMainView::SetSummaryNotice(const QString& text)
{
    // An empty text hides the notice; otherwise the notice is sized like the sentences and shown,
    // wrapping onto more lines when needed.
    SetSummarySentence(ui->label_systemNotice, text);
    ui->label_systemNotice->setVisible(!text.isEmpty());
}
