/*
 * Builds and drives a scan-result page. A card lists each scanned category as a SecondItem row,
 * with a stack of CThirdItem detail panes beside it, one per row. Above the card sits a header
 * that switches between a result summary and a cleaning progress strip, and a separate page is
 * shown when a clean finishes. SetItemData takes the root CItemData, adds one row and pane pair
 * per category, and wires them so check changes travel between rows, panes and the select-all box,
 * whose state in turn enables the clean button. slotClickedClean counts the selected items for the
 * progress bar before emitting signalClean; callers then lock the rows through SetHeaderPage and
 * report the outcome through UpdataCleanEnd, UpdataWasteCleanEndTips, SetFinishedMark and
 * ShowCleanSuccess. The header's remark, failure reason and notice labels resize the header and
 * the card through FitHeaderToNote, which the event filter reruns whenever those labels resize.
 */
#include "CScanResult.h"

#include "CDataFactory.h"
#include "CItemData.h"
#include "CSkin.h"
#include "CThirdItem.h"
#include "ClickLock.h"
#include "CleanOutcomeText.h"
#include "FormBuild.h"
#include "CommonTools.h"
#include "CommonZxToolTips.h"
#include "CleanFailureNote.h"
#include "CleanStopQuestion.h"
#include "FinishedMark.h"
#include "LeaveResultsQuestion.h"
#include "SecondItem.h"
#include "ZxMessageBox.h"
#include "ZxStyleButton.h"
#include "ZxStyleCheckBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMetaObject>
#include <QMovie>
#include <QPixmap>
#include <QProgressBar>
#include <QQueue>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using formbuild::Image;

namespace {

// The header above the category card and the card, in pixels: together the
// page's height less the line kept under the card for a notice. A header
// that grows for a long remark takes its room from the card.
constexpr int kHeaderHeight = 80;
constexpr int kCardHeight = 590;
// The page's bottom margin under the card (690 - 80 - 590): one line of the
// notice under the card fits it; more take their room from the card.
constexpr int kNoticeRoom = 20;

// A row of one centred widget with a top margin.
void AddCentredRow(QVBoxLayout* column, QWidget* widget, int top)
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, top, 0, 0);
    // Stretches on both sides keep the widget at its own width in the middle of the column.
    row->addStretch();
    row->addWidget(widget);
    row->addStretch();
    column->addLayout(row);
}

// Wraps a size, formatted by TrasnferSizeToQString, in orange rich-text markup for the header
// sentence, which renders HTML.
QString Orange(qint64 bytes)
{
    return QStringLiteral("<font style='color: #F07B0C;'>%1</font>").arg(CommonTools::TrasnferSizeToQString(bytes));
}

// A category that still holds an item the user can select.
bool IsSelectableCategory(const CItemData* category)
{
    // All three conditions must hold: the category has children, it is not disabled, and
    // HasItemsLeft reports something still listed.
    return category->DataCount() > 0 && category->m_nCheckState != CHECK_STATE_DISABLED && category->HasItemsLeft();
}

}  // namespace

// The page's form (860 x 690): a stack of the category card with its header
// and the clean-finished page.
class Ui_ScanResult
{
public:
    QVBoxLayout* layout_page;
    // Pages in the order they are added: the card page, then the clean-finished page.
    // ShowScanResultView and ShowCleanSuccess switch between them by widget.
    QStackedWidget* stackedWidget_scan;
    QWidget* page_scan_show;
    QVBoxLayout* layout_scan_show;
    // Two pages in the order they are added: the result header, then the cleaning strip.
    // SetHeaderPage indexes them with EPageHeaderPage values and ignores any index outside
    // count().
    QStackedWidget* stackedWidget_title;
    QWidget* page_title_scanResult;
    QHBoxLayout* layout_title_result;
    ZxStyleButton* pushButton_back;
    QVBoxLayout* layout_describe;
    QLabel* label_clean_mark;
    QLabel* label_clean_result_describe;
    QLabel* label_clean_reason;
    QLabel* label_clean_result_note;
    // Junk scans only: the size summary. Each word has two labels, one suffixed _cn for Chinese
    // and one for other languages; InitView hides the unused set.
    QWidget* widget_checkSize;
    QHBoxLayout* layout_checkSize;
    QLabel* label_total_cn;
    QLabel* label_total_size;
    QLabel* label_total;
    QLabel* label_check_cn;
    QLabel* label_check_size;
    QLabel* label_check;
    ZxStyleButton* pushButton_return;
    ZxStyleButton* pushButton_clean;
    QWidget* page_title_Cleaning;
    QVBoxLayout* layout_title_cleaning;
    // The GIF label and the progress bar below it share the cleaning strip's top.
    // SetProgressBarTotal and hideEvent hide the GIF and show the bar again.
    QLabel* label_gif_cancleing;
    QProgressBar* progressBar_Cleaning;
    QWidget* widget;
    QHBoxLayout* layout_tips;
    QLabel* label_cleaningTips;
    ZxStyleButton* pushButton_clean_cancel;
    QHBoxLayout* layout_card;
    QWidget* widget1;
    QHBoxLayout* layout_widget1;
    QVBoxLayout* layout_list;
    QWidget* widget_2;
    QHBoxLayout* layout_heading;
    ZxStyleCheckBox* checkBox_sceond_all;
    QLabel* label_second_name;
    QLabel* label_second_size;
    QLabel* label;
    QHBoxLayout* layout_table;
    // Holds one SecondItem cell widget per category, in the order AddItem ran; row 0 is clicked
    // after SetItemData.
    QTableWidget* tableWidget_second;
    QLabel* label_line;
    // Holds one CThirdItem pane per row, added in the same order; m_mapSecondToThird links each
    // row to its pane.
    QStackedWidget* stackedWidget_third;
    QLabel* label_notice;
    QWidget* page_clean_success;
    QVBoxLayout* layout_success;
    QLabel* label_logo_success;
    QLabel* label_clean_title;
    QLabel* label_clean_remark;
    ZxStyleButton* pushButton_clean_details;
    ZxStyleButton* pushButton_clean_back;

    // Builds the widget tree once. Page widgets are created without a parent and handed to their
    // stacked widgets, which take ownership on addWidget. retranslateUi runs before the start
    // pages are chosen and before connectSlotsByName, so every label has text at first show.
    void setupUi(QWidget* form)
    {
        using namespace formbuild;
        form->setObjectName(QStringLiteral("ScanResult"));
        form->setFixedSize(860, 690);
        layout_page = MakeBox<QVBoxLayout>(form, 0, 0, 0, 0, 0);
        stackedWidget_scan = Make<QStackedWidget>(form, "stackedWidget_scan", 860, 690);
        layout_page->addWidget(stackedWidget_scan);

        // --- the category card with its header -----------------------------
        page_scan_show = Make<QWidget>(nullptr, "page_scan_show");
        layout_scan_show = MakeBox<QVBoxLayout>(page_scan_show, 0, 0, 0, 0, 0);
        stackedWidget_title = Make<QStackedWidget>(page_scan_show, "stackedWidget_title");
        // Only the starting height: FitHeaderToNote later resizes this stack, the cleaning page
        // and the card together, so header plus card plus notice stays within the 690-pixel page.
        stackedWidget_title->setFixedHeight(kHeaderHeight);

        page_title_scanResult = Make<QWidget>(nullptr, "page_title_scanResult");
        layout_title_result = MakeBox<QHBoxLayout>(page_title_scanResult, 21, 25, 0, 30, 0);
        pushButton_back = Make<ZxStyleButton>(page_title_scanResult, "pushButton_back", 30, 30);
        layout_title_result->addWidget(pushButton_back);
        // After a clean, a mark before the sentence: whether anything
        // failed. Hidden until a clean ends.
        label_clean_mark = Make<QLabel>(page_title_scanResult, "label_clean_mark", 20, 20);
        label_clean_mark->setScaledContents(true);
        label_clean_mark->hide();
        layout_title_result->addWidget(label_clean_mark);
        // Has no parent until it is added to the header row with stretch 1 further down.
        layout_describe = MakeBox<QVBoxLayout>(nullptr, 0, 0, 15, 0, 9);
        // The sentence takes the room left of the buttons and wraps to a
        // second line where one is not enough (long translations, a clean
        // with failures): it never runs under a button.
        label_clean_result_describe =
            MakeLabel(page_title_scanResult, "label_clean_result_describe", "color:#333333;", CSkin::FONT_STYLE_PX16);
        label_clean_result_describe->setWordWrap(true);
        label_clean_result_describe->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        layout_describe->addWidget(label_clean_result_describe);
        // Why a finished clean left items behind (CleanFailureNote); hidden
        // while nothing failed.
        label_clean_reason =
            MakeLabel(page_title_scanResult, "label_clean_reason", "color:#808080;", CSkin::FONT_STYLE_PX12);
        label_clean_reason->setWordWrap(true);
        label_clean_reason->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        label_clean_reason->hide();
        layout_describe->addWidget(label_clean_reason);
        // A remark under the sentence (what was left out, and why); hidden
        // while it is empty.
        label_clean_result_note =
            MakeLabel(page_title_scanResult, "label_clean_result_note", "color:#808080;", CSkin::FONT_STYLE_PX12);
        label_clean_result_note->setWordWrap(true);
        label_clean_result_note->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        label_clean_result_note->hide();
        layout_describe->addWidget(label_clean_result_note);
        // The sentence takes whatever room the buttons leave.
        layout_title_result->addLayout(layout_describe, 1);
        widget_checkSize = Make<QWidget>(page_title_scanResult, "widget_checkSize");
        layout_checkSize = MakeBox<QHBoxLayout>(widget_checkSize, 6, 1, 15, 0, 9);
        const char* const dark = "color:#333333;";
        const char* const orange = "color:#F07B0C;";
        label_total_cn = MakeLabel(widget_checkSize, "label_total_cn", dark, CSkin::FONT_STYLE_PX16);
        label_total_size = MakeLabel(widget_checkSize, "label_total_size", orange, CSkin::FONT_STYLE_PX16);
        label_total = MakeLabel(widget_checkSize, "label_total", dark, CSkin::FONT_STYLE_PX16);
        label_check_cn = MakeLabel(widget_checkSize, "label_check_cn", dark, CSkin::FONT_STYLE_PX16);
        label_check_size = MakeLabel(widget_checkSize, "label_check_size", orange, CSkin::FONT_STYLE_PX16);
        label_check = MakeLabel(widget_checkSize, "label_check", dark, CSkin::FONT_STYLE_PX16);
        // Row order: total word, total size, total word, selected word, selected size, selected
        // word. InitView hides one word of each pair depending on the language.
        for (QLabel* l : {label_total_cn, label_total_size, label_total, label_check_cn, label_check_size, label_check}) {
            layout_checkSize->addWidget(l);
        }
        layout_title_result->addWidget(widget_checkSize);
        layout_title_result->addStretch();
        // The way to the controller's other results (signalReturn); shown
        // only where a controller asks for it.
        pushButton_return = Make<ZxStyleButton>(page_title_scanResult, "pushButton_return");
        pushButton_return->setFixedHeight(30);
        pushButton_return->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX14));
        pushButton_return->setCursor(Qt::PointingHandCursor);
        pushButton_return->hide();
        layout_title_result->addWidget(pushButton_return);
        pushButton_clean = Make<ZxStyleButton>(page_title_scanResult, "pushButton_clean", 140, 30);
        pushButton_clean->setStyleSheet(QStringLiteral("color:#ffffff;"));
        pushButton_clean->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX16));
        // Stays disabled until the select-all box leaves Unchecked
        // (slotCheckBoxSecondAllStateChanged).
        pushButton_clean->setEnabled(false);
        layout_title_result->addWidget(pushButton_clean);
        stackedWidget_title->addWidget(page_title_scanResult);

        page_title_Cleaning = Make<QWidget>(nullptr, "page_title_Cleaning");
        // Kept at the same height as the header stack so switching pages never changes the layout;
        // FitHeaderToNote resizes both together.
        page_title_Cleaning->setFixedHeight(kHeaderHeight);
        layout_title_cleaning = MakeBox<QVBoxLayout>(page_title_Cleaning, 0, 0, 0, 0, 0);
        label_gif_cancleing = Make<QLabel>(page_title_Cleaning, "label_gif_cancleing");
        label_gif_cancleing->setFixedHeight(3);
        label_gif_cancleing->setScaledContents(true);
        layout_title_cleaning->addWidget(label_gif_cancleing);
        progressBar_Cleaning = Make<QProgressBar>(page_title_Cleaning, "progressBar_Cleaning");
        progressBar_Cleaning->setFixedHeight(3);
        progressBar_Cleaning->setTextVisible(false);
        progressBar_Cleaning->setStyleSheet(
            QStringLiteral("QProgressBar {height: 3px; color: transparent; border: 1px solid #ffffff; "
                           "background-color: #ffffff;}QProgressBar::chunk{background:qlineargradient(spread:pad,"
                           "x1:0,y1:0,x2:1,y2:0,stop:0 %1,stop:1 %2 );}QProgressBar {border: 0px solid #ffffff; "
                           "text-align: none;}")
                .arg(QStringLiteral("#0077c4"), QStringLiteral("#04c5ff")));
        layout_title_cleaning->addWidget(progressBar_Cleaning);
        layout_title_cleaning->addStretch();
        widget = Make<QWidget>(page_title_Cleaning, "widget");
        widget->setMinimumHeight(77);
        layout_tips = MakeBox<QHBoxLayout>(widget, 20, 20, 0, 0, 0);
        label_cleaningTips = MakeLabel(widget, "label_cleaningTips", dark, CSkin::FONT_STYLE_PX16);
        label_cleaningTips->setMinimumSize(236, 40);
        layout_tips->addWidget(label_cleaningTips);
        pushButton_clean_cancel = Make<ZxStyleButton>(widget, "pushButton_clean_cancel", 90, 26);
        pushButton_clean_cancel->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX16));
        layout_tips->addWidget(pushButton_clean_cancel);
        layout_tips->addStretch();
        layout_title_cleaning->addWidget(widget);
        stackedWidget_title->addWidget(page_title_Cleaning);
        layout_scan_show->addWidget(stackedWidget_title);

        layout_card = MakeBox<QHBoxLayout>(nullptr, 0, 20, 0, 20, 0);
        // Its height is reset by FitHeaderToNote. Its width is shared by the 340-pixel table, the
        // 1-pixel divider and the 459-pixel pane stack.
        widget1 = Make<QWidget>(page_scan_show, "widget1", 819, kCardHeight);
        widget1->setAttribute(Qt::WA_StyledBackground, true);
        widget1->setStyleSheet(QStringLiteral("background-color:#ffffff;border-radius:8px\n"));
        layout_widget1 = MakeBox<QHBoxLayout>(widget1, 0, 0, 0, 0, 0);

        layout_list = MakeBox<QVBoxLayout>(nullptr, 0, 0, 0, 0, 0);
        widget_2 = Make<QWidget>(widget1, "widget_2");
        widget_2->setFixedHeight(40);
        layout_heading = MakeBox<QHBoxLayout>(widget_2, 6, 22, 0, 28, 0);
        checkBox_sceond_all = Make<ZxStyleCheckBox>(widget_2, "checkBox_sceond_all");
        layout_heading->addWidget(checkBox_sceond_all);
        label_second_name = MakeLabel(widget_2, "label_second_name", dark, CSkin::FONT_STYLE_PX12);
        label_second_name->setFixedWidth(146);
        label_second_name->setAlignment(Qt::AlignCenter);
        layout_heading->addWidget(label_second_name);
        layout_heading->addStretch();
        label_second_size = MakeLabel(widget_2, "label_second_size", dark, CSkin::FONT_STYLE_PX12);
        layout_heading->addWidget(label_second_size);
        layout_list->addWidget(widget_2);
        label = Make<QLabel>(widget1, "label");
        label->setFixedHeight(1);
        label->setStyleSheet(QStringLiteral("background-color: #e6e5e6"));
        layout_list->addWidget(label);
        layout_table = MakeBox<QHBoxLayout>(nullptr, 0, 10, 0, 10, 0);
        tableWidget_second = Make<QTableWidget>(widget1, "tableWidget_second");
        tableWidget_second->setStyleSheet(QStringLiteral("border:0px transparent; border:transparent;"));
        tableWidget_second->setLineWidth(0);
        tableWidget_second->setFrameShape(QFrame::NoFrame);
        tableWidget_second->setColumnCount(1);
        // Column width and table width are both 340 with the horizontal scroll bar off, so each
        // row's cell widget fills the table's width.
        tableWidget_second->setColumnWidth(0, 340);
        tableWidget_second->setFixedWidth(340);
        tableWidget_second->horizontalHeader()->hide();
        tableWidget_second->verticalHeader()->hide();
        tableWidget_second->verticalHeader()->setDefaultSectionSize(80);
        tableWidget_second->setEditTriggers(QAbstractItemView::NoEditTriggers);
        tableWidget_second->setSelectionMode(QAbstractItemView::NoSelection);
        tableWidget_second->setShowGrid(false);
        tableWidget_second->setFocusPolicy(Qt::NoFocus);
        tableWidget_second->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        layout_table->addWidget(tableWidget_second);
        layout_list->addLayout(layout_table);
        layout_widget1->addLayout(layout_list);
        label_line = Make<QLabel>(widget1, "label_line");
        label_line->setFixedWidth(1);
        label_line->setStyleSheet(QStringLiteral("background-color: #e6e5e6"));
        layout_widget1->addWidget(label_line);
        stackedWidget_third = Make<QStackedWidget>(widget1, "stackedWidget_third");
        stackedWidget_third->setFixedWidth(459);
        layout_widget1->addWidget(stackedWidget_third);
        layout_card->addWidget(widget1);
        layout_scan_show->addLayout(layout_card);
        // A line under the card, in the page's bottom margin; hidden unless a
        // module has something to say about the whole result.
        label_notice = MakeLabel(page_scan_show, "label_notice", "color: #808080;", CSkin::FONT_STYLE_PX12);
        // Plain text format: any angle brackets in a module's notice are shown literally.
        label_notice->setTextFormat(Qt::PlainText);
        label_notice->setWordWrap(true);
        label_notice->setContentsMargins(22, 1, 22, 0);
        label_notice->hide();
        layout_scan_show->addWidget(label_notice);
        // The stretch takes whatever height the header, card and notice leave, keeping them packed
        // at the top.
        layout_scan_show->addStretch();
        stackedWidget_scan->addWidget(page_scan_show);

        // --- the clean-finished page -------------------------------------------
        page_clean_success = Make<QWidget>(nullptr, "page_clean_success");
        page_clean_success->setAttribute(Qt::WA_StyledBackground, true);
        page_clean_success->setStyleSheet(QStringLiteral("background-color: #f2f5f7;"));
        layout_success = MakeBox<QVBoxLayout>(page_clean_success, 0, 0, 0, 0, 0);
        label_logo_success = Make<QLabel>(page_clean_success, "label_logo_success", 90, 90);
        label_logo_success->setScaledContents(true);
        // Starts with the no-failure image; SetFinishedMark replaces it once a clean ends.
        label_logo_success->setPixmap(QPixmap(gSkin.GetImagePath() + finishedmark::PageImage(false)));
        AddCentredRow(layout_success, label_logo_success, 200);
        label_clean_title = MakeLabel(page_clean_success, "label_clean_title", "color: #333333;", CSkin::FONT_STYLE_PX20);
        // What was erased and, on a line of its own, what could not be.
        label_clean_title->setAlignment(Qt::AlignCenter);
        AddCentredRow(layout_success, label_clean_title, 40);
        label_clean_remark =
            MakeLabel(page_clean_success, "label_clean_remark", "color: #808080;", CSkin::FONT_STYLE_PX14);
        label_clean_remark->setWordWrap(true);
        label_clean_remark->setAlignment(Qt::AlignCenter);
        label_clean_remark->setMaximumWidth(700);
        AddCentredRow(layout_success, label_clean_remark, 16);
        pushButton_clean_details = Make<ZxStyleButton>(page_clean_success, "pushButton_clean_details", 120, 26);
        pushButton_clean_details->setStyleSheet(QStringLiteral("color: #0077c4;"));
        pushButton_clean_details->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX14));
        AddCentredRow(layout_success, pushButton_clean_details, 30);
        pushButton_clean_back = Make<ZxStyleButton>(page_clean_success, "pushButton_clean_back", 160, 40);
        pushButton_clean_back->setStyleSheet(QStringLiteral(
            "QPushButton:hover{color:#333333;}\nQPushButton:pressed{color:#ffffff;}\nQPushButton{color:#333333;}"));
        pushButton_clean_back->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX16));
        AddCentredRow(layout_success, pushButton_clean_back, 110);
        layout_success->addStretch();
        stackedWidget_scan->addWidget(page_clean_success);

        retranslateUi(form);
        stackedWidget_scan->setCurrentIndex(0);
        stackedWidget_title->setCurrentIndex(0);
        QMetaObject::connectSlotsByName(form);
    }

    void retranslateUi(QWidget*)
    {
        label_clean_result_describe->setText(QStringLiteral("<html><head/><body><p>describe</p></body></html>"));
        label_total_cn->setText(QCoreApplication::translate("ScanResult", "in total"));
        label_total->setText(QCoreApplication::translate("ScanResult", "in total,"));
        label_check_cn->setText(QCoreApplication::translate("ScanResult", "selected"));
        label_check->setText(QCoreApplication::translate("ScanResult", "selected."));
        // InitView overwrites this button's text and the size heading per scan type, and
        // SetCleanRemark later replaces the remark text set below.
        pushButton_clean->setText(QCoreApplication::translate("ScanResult", "Clean"));
        label_gif_cancleing->setText(QStringLiteral("<html><head/><body><p><br/></p></body></html>"));
        label_cleaningTips->setText(QCoreApplication::translate("ScanResult", "Please wait, processing..."));
        pushButton_clean_cancel->setText(QCoreApplication::translate("ScanResult", "Cancel"));
        checkBox_sceond_all->setText(QCoreApplication::translate("ScanResult", "Select All"));
        label_second_name->setText(QCoreApplication::translate("ScanResult", "Name"));
        label_second_size->setText(QCoreApplication::translate("ScanResult", "Size"));
        label_clean_remark->setText(
            QCoreApplication::translate("ScanResult", "Erase usage traces and private data from this computer."));
        pushButton_clean_details->setText(QCoreApplication::translate("ScanResult", "View Details"));
        pushButton_clean_back->setText(QCoreApplication::translate("ScanResult", "Home"));
    }
};

// Order matters. setupUi must create the labels before the filters are installed and before
// CleanFailureNote receives the mark, reason label and card. InitView needs the cancel button,
// tips label and GIF label for the stop question. InitConnect wires the buttons last.
CScanResult::CScanResult(QWidget* parent, ENFirstLevelScanType type)
    : QWidget(parent), ui(new Ui_ScanResult), m_enScanType(type)
{
    ui->setupUi(this);
    // The remark's width is known once the header is laid out: the header
    // then takes the height its lines need.
    ui->label_clean_result_note->installEventFilter(this);
    ui->label_clean_reason->installEventFilter(this);
    ui->label_notice->installEventFilter(this);
    m_pFailureNote = new CleanFailureNote(ui->label_clean_mark, ui->label_clean_reason, ui->widget1);
    InitView();
    InitConnect();
}

// Reacts only to Resize on the three wrapping labels: a wrapped label's height for a width can be
// measured only once the layout has given it a width, so the header is refit then. The base result
// is returned, so the labels still receive the event.
bool CScanResult::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == ui->label_clean_result_note || watched == ui->label_clean_reason ||
         watched == ui->label_notice) &&
        event->type() == QEvent::Resize) {
        FitHeaderToNote();
    }
    return QWidget::eventFilter(watched, event);
}

// Sets the header and card heights together. Example: a remark is showing and heightForWidth gives
// 130, so the header becomes 130 (clamped to 80..375) and the card loses 50. A visible notice
// whose heightForWidth is 36 costs 36 - 20 = 16 more, leaving the card at 590 - 50 - 16 = 524.
// With no remark and no reason showing, the header falls back to 80.
void CScanResult::FitHeaderToNote()
{
    // The width the header's layout gave the sentence and the remark; none
    // before it first laid the header out.
    const int width = ui->layout_describe->geometry().width();
    int header = kHeaderHeight;
    const bool remarks = !ui->label_clean_result_note->isHidden() || !ui->label_clean_reason->isHidden();
    // Before the first layout the width is 0 and heightForWidth would be meaningless, so the
    // header keeps 80 until a resize reruns this.
    if (remarks && width > 0) {
        // The sentence and every line of the remark (a translation can take
        // four lines of remark), never more than half the card.
        header = std::clamp(ui->layout_describe->heightForWidth(width), kHeaderHeight, kHeaderHeight + kCardHeight / 2);
    }
    // A notice of more than one line (a translation of a long one) takes
    // its room from the card.
    const int notice =
        ui->label_notice->isHidden() ? 0 : std::max(0, ui->label_notice->heightForWidth(QWidget::width()) - kNoticeRoom);
    ui->stackedWidget_title->setFixedHeight(header);
    ui->page_title_Cleaning->setFixedHeight(header);
    ui->widget1->setFixedHeight(kCardHeight - (header - kHeaderHeight) - notice);
}

// The form struct is a plain class, not a QObject, so it is deleted by hand; the widgets it points
// to are children of this page.
CScanResult::~CScanResult()
{
    delete ui;
}

// Matches a substring of the current language name, so any language name containing "Chinese"
// counts.
bool CScanResult::IsChinese()
{
    return CommonTools::GetCurLanguage().contains(QStringLiteral("Chinese"));
}

// Sets the button skins, the cleaning GIF and the stop question, then the texts that depend on the
// scan type. Privacy and plug-in scans label their counts "Item"; every other type keeps "Size"
// and the generic cleaning tip. Only junk scans swap the header sentence for the size summary.
void CScanResult::InitView()
{
    ui->pushButton_back->setImages(Image("Button/back_button_normal@2x.png"), Image("Button/back_button_hover@2x.png"),
                                   Image("Button/back_button_pressing@2x.png"), QString());
    ui->pushButton_clean->setImages(Image("Button/button140_normal@2x.png"), Image("Button/button140_hover@2x.png"),
                                    Image("Button/button140_pressing@2x.png"),
                                    Image("Button/button140_disable@2x.png"));
    ui->pushButton_clean_cancel->setImages(Image("Button/button90_white_hover@2x.png"),
                                           Image("Button/button90_white_hover@2x.png"),
                                           Image("Button/button90_white_pressing@2x.png"), QString());
    ui->pushButton_clean_cancel->setTextColor(QStringLiteral("#333333"), QStringLiteral("#333333"),
                                              QStringLiteral("#ffffff"), QString());
    ui->pushButton_return->setImages(Image("Button/view_details_normal@2x.png"),
                                     Image("Button/view_details_hover@2x.png"),
                                     Image("Button/view_details_pressing@2x.png"), QString());
    ui->pushButton_return->setTextColor(QStringLiteral("#0077c4"), QStringLiteral("#0077c4"),
                                        QStringLiteral("#0077c4"), QStringLiteral("#0077c4"));
    ui->pushButton_clean_details->setImages(Image("Button/view_details_normal@2x.png"),
                                            Image("Button/view_details_hover@2x.png"),
                                            Image("Button/view_details_pressing@2x.png"), QString());
    ui->pushButton_clean_details->setTextColor(QStringLiteral("#0077c4"), QStringLiteral("#0077c4"),
                                               QStringLiteral("#0077c4"), QStringLiteral("#0077c4"));
    ui->pushButton_clean_back->setImages(Image("Button/button160_white_normal@2x.png"),
                                         Image("Button/button160_white_hover@2x.png"),
                                         Image("Button/button160_white_pressing@2x.png"), QString());
    ui->pushButton_clean_back->setTextColor(QStringLiteral("#333333"), QStringLiteral("#333333"),
                                            QStringLiteral("#ffffff"), QString());

    // The movie is parented to its label, so it is deleted with it; hideEvent stops it.
    m_pMovie = new QMovie(Image("gif/cancelling.gif"), QByteArray(), ui->label_gif_cancleing);
    ui->label_gif_cancleing->setMovie(m_pMovie);
    // The stop question receives the cancel button, tips label, GIF label, movie and progress bar;
    // its hold and stop signals are forwarded unchanged as this page's signalCleanHold and
    // signalCleanStop.
    m_pStopQuestion = new CCleanStopQuestion(
        {ui->pushButton_clean_cancel, ui->label_cleaningTips, ui->label_gif_cancleing, m_pMovie, ui->progressBar_Cleaning},
        this);
    connect(m_pStopQuestion, &CCleanStopQuestion::signalHold, this, &CScanResult::signalCleanHold);
    connect(m_pStopQuestion, &CCleanStopQuestion::signalStop, this, &CScanResult::signalCleanStop);
    ui->label_gif_cancleing->hide();

    switch (m_enScanType) {
    case FIRST_SCAN_PRIVACY:
        ui->pushButton_clean->setText(tr("Erase"));
        ui->label_second_size->setText(tr("Item"));
        m_strCleaningTips = tr("Erasing...");
        break;
    case FIRST_SCAN_PLUGINS:
        ui->pushButton_clean->setText(tr("Remove"));
        ui->label_second_size->setText(tr("Item"));
        m_strCleaningTips = tr("Removing...");
        break;
    default:
        ui->pushButton_clean->setText(tr("Clean"));
        ui->label_second_size->setText(tr("Size"));
        m_strCleaningTips = tr("Please wait, processing...");
        break;
    }
    if (m_enScanType == FIRST_SCAN_JUNK) {
        ui->label_clean_result_describe->hide();
        ui->widget_checkSize->show();
        if (IsChinese()) {
            ui->label_total->hide();
            ui->label_check->hide();
        } else {
            ui->label_total_cn->hide();
            ui->label_check_cn->hide();
        }
    } else {
        ui->widget_checkSize->hide();
    }
    ui->pushButton_clean->setEnabled(false);
    // Every page starts on the result header over the card, whatever the scan type.
    ui->stackedWidget_title->setCurrentIndex(HEADER_PAGE_RESULT);
    ui->stackedWidget_scan->setCurrentWidget(ui->page_scan_show);
}

// Back and cancel ask before acting; the other buttons map directly to page signals. The
// select-all box has two links. clicked broadcasts the user's choice to rows and panes through
// signalCheckboxChange. stateChanged, which also fires when slotCheckboxAllChange syncs the box
// from the rows, only enables or disables the clean button.
void CScanResult::InitConnect()
{
    connect(ui->pushButton_back, &QPushButton::clicked, this, &CScanResult::slotClickedBackHome);
    connect(ui->pushButton_clean, &QPushButton::clicked, this, &CScanResult::slotClickedClean);
    connect(ui->pushButton_clean_cancel, &QPushButton::clicked, this, &CScanResult::slotClickedStopClean);
    connect(ui->checkBox_sceond_all, qOverload<>(&ZxStyleCheckBox::clicked), this, &CScanResult::slotCheckBoxClicked);
    connect(ui->checkBox_sceond_all, &ZxStyleCheckBox::stateChanged, this,
            &CScanResult::slotCheckBoxSecondAllStateChanged);
    connect(ui->pushButton_return, &QPushButton::clicked, this, &CScanResult::signalReturn);
    connect(ui->pushButton_clean_back, &QPushButton::clicked, this, &CScanResult::signalReturnHome);
    connect(ui->pushButton_clean_details, &QPushButton::clicked, this, &CScanResult::signalBackScanResultView);
}

// Logs and returns false on a null root, leaving the previous root in place. Otherwise it stores
// the root, connects the root's clean-finish signal to the progress bar, adds one row per
// category, syncs the select-all box, then calls SetItemClicked on the first row.
bool CScanResult::SetItemData(CItemData* root)
{
    if (root == nullptr) {
        CommonTools::PrintLogInfo(QStringLiteral("data is null, show scanResult view failed."));
        return false;
    }
    m_pRootData = root;
    connect(root, &CItemData::signalCleanFinish, this, &CScanResult::slotUpdataProgressBar);
    for (int i = 0; i < root->DataCount(); ++i) {
        CItemData* category = root->At(i);
        // What only macOS keeps is not offered on this desktop unless the
        // scan found it; the category stays in the tree.
        if (category != nullptr && category->DataCount() == 0 &&
            CDataFactory::HoldsMacOSDataOnly(category->GetIdentify().toInt())) {
            continue;
        }
        AddItem(category);
    }
    slotCheckboxAllChange();
    if (ui->tableWidget_second->rowCount() > 0) {
        if (auto* first = qobject_cast<SecondItem*>(ui->tableWidget_second->cellWidget(0, 0))) {
            first->SetItemClicked();
        }
    }
    return true;
}

// Creates a row and pane pair for one category. The pane is mapped and stacked before
// SetRightModel fills it. A row added while m_bReadOnly is set is locked at once, matching the
// rows SetReadOnly already locked.
void CScanResult::AddItem(CItemData* category)
{
    if (category == nullptr) {
        return;
    }
    const int row = ui->tableWidget_second->rowCount();
    ui->tableWidget_second->insertRow(row);
    auto* item = new SecondItem(category, this);
    // The category's clean-finish signal updates its row here and its pane below. The page
    // broadcasts select-all to both. Row and pane check boxes feed each other, and every row check
    // change resyncs the select-all box.
    connect(category, &CItemData::signalCleanFinish, item, &SecondItem::slotChangeCleanStatus);
    connect(item, &SecondItem::signalChickedWarningIcon, this, &CScanResult::slotChickedWarningIcon);
    connect(item, &SecondItem::signalItemClicked, this, &CScanResult::slotSecondItemClicked);
    connect(this, &CScanResult::signalSecondItemClicked, item, &SecondItem::slotItemClicked);
    connect(this, &CScanResult::signalCheckboxChange, item, &SecondItem::slotCheckBoxState);
    connect(item, &SecondItem::signalCheckBoxClick, this, &CScanResult::slotCheckboxAllChange);
    connect(item, &SecondItem::signalCheckBoxChanged, this, &CScanResult::slotCheckboxAllChange);
    ui->tableWidget_second->setCellWidget(row, 0, item);

    auto* pane = new CThirdItem(m_enScanType, this);
    connect(item, &SecondItem::signalCheckBoxClick, pane, &CThirdItem::slotCheckBoxChanged);
    connect(category, &CItemData::signalCleanFinish, pane, &CThirdItem::slotCheckBoxAllChanged);
    connect(this, &CScanResult::signalCheckboxChange, pane, &CThirdItem::slotCheckBoxChanged);
    connect(pane, qOverload<Qt::CheckState>(&CThirdItem::signalCheckBoxAllChanged), item,
            &SecondItem::slotCheckBoxChanged);
    // The pane's selected-size change refreshes the junk size summary.
    connect(pane, &CThirdItem::SignalCheckedDataSizeChanged, this, &CScanResult::slotCheckedDataSizeChanged);
    if (m_enScanType == FIRST_SCAN_PLUGINS) {
        pane->SetCleanFinishRemark(tr("Successfully Removed!"));
    } else if (m_enScanType == FIRST_SCAN_PRIVACY) {
        pane->SetTitleSize(tr("Item"));
        pane->SetCleanFinishRemark(tr("Successfully Erased!"));
    }
    m_mapSecondToThird.insert(item, pane);
    ui->stackedWidget_third->addWidget(pane);
    pane->SetRightModel(category);
    if (m_bReadOnly) {
        item->SetReadOnly(true);
        pane->SetReadOnly(true);
    }
}

// A new sentence also clears the failure reason of the previous one; SetFinishedMark sets the mark
// and reason again if needed.
void CScanResult::SetLabelCleanResult(const QString& text)
{
    ui->label_clean_result_describe->setText(text);
    ui->label_clean_mark->hide();  // a new sentence: the clean's mark is set again with it
    ShowFailureReason(QString());
}

// Returns early when the reason is unchanged, as happens when several callers clear an already
// empty reason, so no refit runs. Otherwise CleanFailureNote takes the new reason and the header
// is refit, because the reason label's visibility feeds the header height.
void CScanResult::ShowFailureReason(const QString& reason)
{
    if (reason == m_pFailureNote->Reason()) {
        return;
    }
    m_pFailureNote->Show(reason);
    FitHeaderToNote();
}

// The finished page and the header each get the image for the outcome. In the header, the mark and
// the reason appear only while the sentence is visible; junk pages may be showing the size summary
// instead. The reason appears only when something failed, and its text is built from the whole
// tree by CleanOutcomeText::ForNodes.
void CScanResult::SetFinishedMark(bool anyFailed)
{
    ui->label_logo_success->setPixmap(QPixmap(gSkin.GetImagePath() + finishedmark::PageImage(anyFailed)));
    ui->label_clean_mark->setPixmap(QPixmap(gSkin.GetImagePath() + finishedmark::HeaderImage(anyFailed)));
    ui->label_clean_mark->setVisible(!ui->label_clean_result_describe->isHidden());
    ShowFailureReason(anyFailed && !ui->label_clean_result_describe->isHidden()
                          ? CleanOutcomeText::ForNodes({m_pRootData.data()})
                          : QString());
}

// An empty text hides the notice; the refit then gives its extra lines back to the card.
void CScanResult::SetNoticeText(const QString& text)
{
    ui->label_notice->setText(text);
    ui->label_notice->setVisible(!text.isEmpty());
    FitHeaderToNote();
}

// Width is the text's advance plus 32 pixels, never below 120. Example: a 70-pixel text gives
// max(120, 102) = 120, and a 150-pixel text gives 182.
void CScanResult::ShowReturnButton(const QString& text)
{
    ui->pushButton_return->setText(text);
    // Room for the text of every language, never narrower than the page's
    // other outlined button.
    const int textWidth = ui->pushButton_return->fontMetrics().horizontalAdvance(text);
    ui->pushButton_return->setFixedWidth(std::max(120, textWidth + 32));
    ui->pushButton_return->show();
}

void CScanResult::SetLabelCleanedCondition(const QString& text)
{
    ui->label_clean_title->setText(text);
}

// An empty remark hides its label. The sentence margins switch between the centred 15/9 layout and
// the tighter 6/4 layout so one line or two fit the header's 80 pixels.
void CScanResult::SetLabelCleanNote(const QString& text)
{
    ui->label_clean_result_note->setText(text);
    ui->label_clean_result_note->setVisible(!text.isEmpty());
    // Two lines of remark under the sentence fit the header once the
    // sentence moves up; more make the header taller (FitHeaderToNote, again
    // when the header is laid out).
    if (text.isEmpty()) {
        ui->layout_describe->setContentsMargins(0, 15, 0, 9);
    } else {
        ui->layout_describe->setContentsMargins(0, 6, 0, 4);
    }
    FitHeaderToNote();
}

// An empty text restores the same default remark that retranslateUi sets.
void CScanResult::SetCleanRemark(const QString& text)
{
    ui->label_clean_remark->setText(
        text.isEmpty() ? QCoreApplication::translate("ScanResult", "Erase usage traces and private data from this computer.") : text);
}

void CScanResult::ShowScanResultView()
{
    ui->stackedWidget_scan->setCurrentWidget(ui->page_scan_show);
}

// signalViewHide is emitted first, closing any open Confirm box before the page switches.
void CScanResult::ShowCleanSuccess(const bool& hideDetails)
{
    emit signalViewHide();
    ui->pushButton_clean_details->setVisible(!hideDetails);
    ui->stackedWidget_scan->setCurrentWidget(ui->page_clean_success);
}

// Rejects an index outside the header stack. The read-only state follows the requested page even
// when that page is already current, so a repeated call still locks or unlocks the rows. The
// cancel button is shown each time the cleaning page is entered.
void CScanResult::SetHeaderPage(EPageHeaderPage page)
{
    if (page < 0 || page >= ui->stackedWidget_title->count()) {
        return;
    }
    SetReadOnly(page == HEADER_PAGE_CLEANING);
    if (ui->stackedWidget_title->currentIndex() == page) {
        return;
    }
    ui->stackedWidget_title->setCurrentIndex(page);
    if (page == HEADER_PAGE_CLEANING) {
        ui->pushButton_clean_cancel->show();
    }
}

// Stores the state so rows added later by AddItem match it. ClickLock::Apply is applied to the
// select-all box and SetReadOnly to every row and pane pair.
void CScanResult::SetReadOnly(bool readOnly)
{
    m_bReadOnly = readOnly;
    ClickLock::Apply(ui->checkBox_sceond_all, readOnly);
    for (auto it = m_mapSecondToThird.constBegin(); it != m_mapSecondToThird.constEnd(); ++it) {
        it.key()->SetReadOnly(readOnly);
        it.value()->SetReadOnly(readOnly);
    }
}

// Resyncs select-all from the rows after the clean, unlocks them and returns to the result header.
// The header's page is set directly, so SetHeaderPage's cancel-button step does not run.
void CScanResult::UpdataCleanEnd()
{
    slotCheckboxAllChange();
    SetReadOnly(false);
    if (ui->stackedWidget_title->currentIndex() != HEADER_PAGE_RESULT) {
        ui->stackedWidget_title->setCurrentIndex(HEADER_PAGE_RESULT);
    }
}

// Only junk scans refresh the selected size here.
void CScanResult::UpdataScanEnd()
{
    if (m_enScanType == FIRST_SCAN_JUNK) {
        slotCheckedDataSizeChanged();
    }
}

// Junk only. It fills both sizes and brings the summary back in place of the sentence, clearing
// the clean's mark and reason with it.
void CScanResult::ShowSizeSummary(qint64 listedSize)
{
    if (m_enScanType != FIRST_SCAN_JUNK) {
        return;
    }
    ui->label_total_size->setText(TotalSizeText(listedSize));
    ui->label_check_size->setText(SelectedSizeText());
    ui->label_clean_result_describe->hide();
    ui->label_clean_mark->hide();
    ShowFailureReason(QString());
    ui->widget_checkSize->show();
}

// Chinese text gets a full-width comma after the size, matching the word order of the _cn labels.
QString CScanResult::TotalSizeText(qint64 listedSize) const
{
    QString total = CommonTools::TrasnferSizeToQString(listedSize);
    if (IsChinese()) {
        total += QStringLiteral("，");
    }
    return total;
}

// Chinese text gets a full-width full stop after the size.
QString CScanResult::SelectedSizeText()
{
    QString text = CommonTools::TrasnferSizeToQString(GetSelectedDatasize());
    if (IsChinese()) {
        text += QStringLiteral("。");
    }
    return text;
}

// With failures the sentence gives the cleaned and failed sizes; otherwise it gives the cleaned
// size and what can still be cleaned. Example: failedCount 0, cleanedSize 1.2 GB and remainingSize
// 300 MB produce "1.2 GB have been cleaned and 300 MB can be cleaned."
void CScanResult::UpdataWasteCleanEndTips(int failedCount, qint64 cleanedSize, qint64 failedSize,
                                          qint64 remainingSize)
{
    const QString blank = QStringLiteral(" ");
    QString sentence;
    if (failedCount != 0) {
        sentence = Orange(cleanedSize) + blank + tr("have been cleaned successfully.") + blank + Orange(failedSize) +
                   blank + tr("failed to be cleaned.");
    } else {
        sentence = Orange(cleanedSize) + blank + tr("have been cleaned and") + blank + Orange(remainingSize) + blank +
                   tr("can be cleaned.");
    }
    // What is still listed; the failed items are among it already.
    ui->label_total_size->setText(TotalSizeText(remainingSize));
    // The sentence is shown before SetFinishedMark runs, because that method shows the mark and
    // the reason only while the sentence is visible.
    ui->label_clean_result_describe->setText(sentence);
    ui->label_clean_result_describe->show();
    ui->widget_checkSize->hide();
    SetFinishedMark(failedCount != 0);
}

// Counts the checked items for the progress bar by walking the tree breadth-first. Branches that
// are not Unchecked are walked; a child without children counts 1 when it is Checked and
// HasRecord. Both counters reset here, so this must run before a clean's first finish signal
// arrives.
void CScanResult::SetProgressBarTotal()
{
    m_nCleanTotal = 0;
    m_nCleanDone = 0;
    if (m_pRootData) {
        QQueue<CItemData*> queue;
        queue.enqueue(m_pRootData.data());
        while (!queue.isEmpty()) {
            CItemData* node = queue.dequeue();
            for (int i = 0; i < node->DataCount(); ++i) {
                const CItemRef child = node->ChildRef(i);
                if (child.DataCount() == 0) {
                    // An empty category is no item: counting it would keep
                    // the bar from ever nearing its end.
                    m_nCleanTotal += child.CheckState() == Qt::Checked && child.HasRecord();
                } else if (child.CheckState() != Qt::Unchecked) {
                    // Unchecked branches are skipped entirely: nothing under them will be cleaned.
                    queue.enqueue(child.Object());
                }
            }
        }
    }
    ui->progressBar_Cleaning->setValue(0);
    ui->label_gif_cancleing->hide();
    ui->progressBar_Cleaning->show();
    // The tip was chosen per scan type in InitView.
    ui->label_cleaningTips->setText(m_strCleaningTips);
}

// Sums Size of every checked child without children. Unlike the progress count, it descends into
// every branch whatever its check state, and an empty tree or missing root gives 0.
qint64 CScanResult::GetSelectedDatasize()
{
    qint64 total = 0;
    if (!m_pRootData) {
        return total;
    }
    QQueue<CItemData*> queue;
    queue.enqueue(m_pRootData.data());
    while (!queue.isEmpty()) {
        CItemData* node = queue.dequeue();
        for (int i = 0; i < node->DataCount(); ++i) {
            const CItemRef child = node->ChildRef(i);
            if (child.DataCount() > 0) {
                queue.enqueue(child.Object());
            } else if (child.CheckState() == Qt::Checked) {
                total += child.Size();
            }
        }
    }
    return total;
}

// Example: category A is Checked with 3 items and B is Unchecked with 2, so uncheckedItems is 2
// and selectableItems is 5, giving PartiallyChecked. With A also Unchecked, 5 == 5 gives
// Unchecked. Any PartiallyChecked category returns at once. A missing root or no selectable
// category gives Checked; slotCheckboxAllChange handles those cases before calling this.
Qt::CheckState CScanResult::GetCheckBoxAllState()
{
    if (!m_pRootData) {
        return Qt::Checked;
    }
    // Categories without items, and those whose every remaining item failed,
    // take no part: they cannot be selected.
    int considered = 0;
    int uncheckedItems = 0;
    int selectableItems = 0;
    for (int i = 0; i < m_pRootData->DataCount(); ++i) {
        const CItemData* category = m_pRootData->At(i);
        if (!IsSelectableCategory(category)) {
            continue;
        }
        ++considered;
        if (category->m_nCheckState == Qt::PartiallyChecked) {
            return Qt::PartiallyChecked;
        }
        if (category->m_nCheckState == Qt::Unchecked) {
            uncheckedItems += category->GetItems();
        }
        selectableItems += category->GetItems();
    }
    if (considered == 0 || uncheckedItems == 0) {
        return Qt::Checked;
    }
    return uncheckedItems == selectableItems ? Qt::Unchecked : Qt::PartiallyChecked;
}

// With no root, nothing left, or no selectable category, the box is forced unchecked, and its
// stateChanged then disables the clean button.
void CScanResult::slotCheckboxAllChange()
{
    if (!m_pRootData || !m_pRootData->HasItemsLeft()) {
        ui->checkBox_sceond_all->setChecked(false);
        return;
    }
    bool anySelectable = false;
    for (int i = 0; i < m_pRootData->DataCount() && !anySelectable; ++i) {
        anySelectable = IsSelectableCategory(m_pRootData->At(i));
    }
    if (!anySelectable) {
        ui->checkBox_sceond_all->setChecked(false);
        return;
    }
    ui->checkBox_sceond_all->setCheckState(GetCheckBoxAllState());
}

void CScanResult::slotCheckBoxSecondAllStateChanged(int state)
{
    ui->pushButton_clean->setEnabled(state != Qt::Unchecked);
}

// Runs only on the box's clicked signal, so a programmatic sync from slotCheckboxAllChange does
// not re-broadcast to the rows.
void CScanResult::slotCheckBoxClicked()
{
    emit signalCheckboxChange(ui->checkBox_sceond_all->checkState());
}

// Broadcasts the click to every row, then shows the clicked row's pane. A row missing from the map
// leaves the pane stack where it was.
void CScanResult::slotSecondItemClicked(SecondItem* item)
{
    emit signalSecondItemClicked(item);
    if (m_mapSecondToThird.contains(item)) {
        ui->stackedWidget_third->setCurrentWidget(m_mapSecondToThird.value(item));
    }
}

// Junk only. The selected size is always refreshed, but the sentence is swapped for the summary
// only while the page is visible, so a selection change after a clean replaces the outcome
// sentence.
void CScanResult::slotCheckedDataSizeChanged()
{
    if (m_enScanType != FIRST_SCAN_JUNK) {
        return;
    }
    ui->label_check_size->setText(SelectedSizeText());
    if (!isHidden()) {
        if (ui->widget_checkSize->isHidden()) {
            ui->widget_checkSize->show();
        }
        if (!ui->label_clean_result_describe->isHidden()) {
            ui->label_clean_result_describe->hide();
        }
        ui->label_clean_mark->hide();
        ShowFailureReason(QString());
    }
}

// Each finish signal advances the count. Example: with a total of 4, the first signal gives 25;
// the fourth gives 100, capped at 99, so the bar never reads full before the clean ends. With a
// total of 0 the bar jumps to 100.
void CScanResult::slotUpdataProgressBar(CItemData*)
{
    int value = 100;
    if (m_nCleanTotal > 0) {
        ++m_nCleanDone;
        value = static_cast<int>(static_cast<double>(m_nCleanDone) / m_nCleanTotal * 100);
        value = std::min(value, 99);
    }
    if (ui->progressBar_Cleaning->value() != value) {
        ui->progressBar_Cleaning->setValue(value);
    }
}

// The total is counted before signalClean so the finish signals it triggers find fresh counters.
void CScanResult::slotClickedClean()
{
    SetProgressBarTotal();
    emit signalClean();
}

// Runs a modal yes/no box and returns true only when yes was the button clicked. signalViewHide,
// emitted by hideEvent and ShowCleanSuccess, closes the box while exec is still running.
bool CScanResult::Confirm(const QString& text, QString details)
{
    ZxMessageBox box(text, QString(), ZxMessageBox::MSGBOX_YES | ZxMessageBox::MSGBOX_NO, this, true);
    box.setDetailsText(details);
    connect(this, &CScanResult::signalViewHide, &box, &ZxMessageBox::slotCloseView);
    box.exec();
    return box.GetClickedBtn() == ZxMessageBox::MSGBOX_YES;
}

// The question and details depend on the scan type. The lambda captures both strings by reference,
// and CCleanStopQuestion::Ask receives it together with the "Cancelling..." text.
void CScanResult::slotClickedStopClean()
{
    QString question;
    QString details;
    switch (m_enScanType) {
    case FIRST_SCAN_PRIVACY:
        question = tr("Are you sure you want to stop the erase process?");
        details = tr("The remaining private data will not be erased after you stop.");
        break;
    case FIRST_SCAN_PLUGINS:
        question = tr("Are you sure you want to stop the erase process?");
        details = tr("The remaining items won't be removed after you stop.");
        break;
    default:
        question = tr("Are you sure you want to stop the process?");
        details = tr("The remaining files will not be deleted after you stop.");
        break;
    }
    m_pStopQuestion->Ask([&] { return Confirm(question, details); }, tr("Cancelling..."));
}

// Leaves at once when there is no root or nothing is left to clean; otherwise leaving needs
// confirmation.
void CScanResult::slotClickedBackHome()
{
    if (!m_pRootData || !m_pRootData->HasItemsLeft()) {
        emit signalReturnHome();
        return;
    }
    if (Confirm(LeaveResultsQuestion::Text(), LeaveResultsQuestion::Details())) {
        emit signalReturnHome();
    }
}

// Finds the row whose identify matches and anchors the tooltip beside its failure mark, or beside
// the whole row when the mark is missing or hidden. The category node passed to CleanOutcomeText
// is the first root child with that identify, or null when no root or no such child exists. Only
// the first matching row is used.
void CScanResult::slotChickedWarningIcon(QString sIdentify)
{
    for (int row = 0; row < ui->tableWidget_second->rowCount(); ++row) {
        auto* item = qobject_cast<SecondItem*>(ui->tableWidget_second->cellWidget(row, 0));
        if (item != nullptr && item->GetItemIdentify() == sIdentify) {
            // Beside the row's mark, on the card under the header sentence.
            const QWidget* mark = item->findChild<QLabel*>(QStringLiteral("label_pic_cleanFailed"));
            if (mark == nullptr || !mark->isVisible()) {
                mark = item;
            }
            // The category's node: the root's child of that identify.
            const CItemData* category = nullptr;
            for (int i = 0; m_pRootData && i < m_pRootData->DataCount() && !category; ++i) {
                const CItemData* child = m_pRootData->ChildRef(i).ExistingObject();
                category = child && child->GetIdentify() == sIdentify ? child : nullptr;
            }
            CommonZxToolTips::GetInstance()->ShowBeside(CleanOutcomeText::ForCategory(category),
                                                        QRect(mark->mapToGlobal(QPoint(0, 0)), mark->size()),
                                                        ui->widget1);
            return;
        }
    }
}

// Stops the cancelling GIF and restores the progress bar, so the cleaning strip starts in its
// usual state when the page is shown again. signalViewHide also closes any open Confirm box.
void CScanResult::hideEvent(QHideEvent* event)
{
    m_pMovie->stop();
    ui->label_gif_cancleing->hide();
    ui->progressBar_Cleaning->show();
    emit signalViewHide();
    QWidget::hideEvent(event);
}
