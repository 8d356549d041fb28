/*
 * The privacy erase module's page is a stack of three pages: a home page with up to five category
 * cards, a scanning page with an animation and live progress, and a host stack that takes the
 * result page. Ui_PrivacyEraseView only builds the widgets and layouts. The view's constructor
 * then sets their texts, images and styles and turns the two button clicks into its own signals.
 * Page switching, scan progress, the unreadable-folder tip and which of the chat, photo and mail
 * cards show are all driven from outside through the view's public methods.
 */
#include "CPrivacyEraseView.h"

#include "CommonTools.h"

#include "CSkin.h"
#include "FormBuild.h"
#include "Functions.h"
#include "ZxLabel.h"
#include "ZxStyleButton.h"
#include "log/LogHandler.h"

#include <BrevoxCore/ScanTypes.h>

#include <QCoreApplication>
#include <QCursor>
#include <QFontMetrics>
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

// The width of the home page's tip (the page less its margins), pixels.
constexpr int kTipWidth = 700;

// UpdateScanningData reads this back through maximumWidth() and elides any path that is wider.
constexpr int kPathMaxWidth = 698;  // label_path's maximum width (px)
constexpr int kCardWidth = 370;
constexpr int kCardMinHeight = 48;
constexpr int kCardTextSpacing = 6;  // between a card's title and its remark
// 370 − 40 − 20 = 310 px: the card less the 40-pixel logo and the 20-pixel left margin of the text
// column. Each remark's wrapped height is measured at this width.
constexpr int kCardTextWidth = kCardWidth - 40 - 20;  // beside the logo and its margin
const char* const kDark = "color: #333333;";
const char* const kGrey = "color: #808080;";
const char* const kPageBackground = "background-color: #F2F5F7;";

// One widget centred between two stretches on a row of its own.
QHBoxLayout* CentredRow(QWidget* widget, int top = 0, int left = 0, int right = 0)
{
    // From its uses, MakeBox takes the parent, the spacing, then the left, top, right and bottom
    // margins. Here top shifts the row down and left and right inset it.
    auto* row = MakeBox<QHBoxLayout>(nullptr, 0, left, top, right, 0);
    // The stretches on both sides keep the widget at its own size, centred.
    row->addStretch();
    row->addWidget(widget);
    row->addStretch();
    return row;
}

}  // namespace

// The page's form: a stack of home, scanning and the result host.
class Ui_PrivacyEraseView
{
public:
    QVBoxLayout* verticalLayout;
    QStackedWidget* stackedWidget;
    // home
    QWidget* page_main;
    QLabel* label_title;
    QLabel* label_remark;
    QLabel* label_disk_setting;
    QWidget* widget_online;
    QWidget* widget_usage;
    QWidget* widget_chat;
    QWidget* widget_photo;
    QWidget* widget_mail;
    QLabel* label_logo_online;
    QLabel* label_logo_usage;
    QLabel* label_logo_chat;
    QLabel* label_logo_photo;
    QLabel* label_logo_mail;
    QLabel* label_title_online;
    QLabel* label_title_usage;
    QLabel* label_title_chat;
    QLabel* label_title_photo;
    QLabel* label_title_mail;
    QLabel* label_remark_online;
    QLabel* label_remark_usage;
    QLabel* label_remark_chat;
    QLabel* label_remark_photo;
    QLabel* label_remark_mail;
    QLabel* label_logo_private;
    ZxStyleButton* pushButton_scan;
    // scanning
    QWidget* page_scanning;
    QLabel* label_gif;
    QLabel* label_status;
    QLabel* label_path;
    QLabel* label_size;
    ZxStyleButton* pushButton_cancel;
    // result host
    QWidget* page_scanResult;
    QStackedWidget* stackedWidget_scanResult;

    void setupUi(QWidget* form)
    {
        form->setObjectName(QStringLiteral("PrivacyEraseView"));
        form->resize(679, 587);
        verticalLayout = MakeBox<QVBoxLayout>(form, 0, 0, 0, 0, 0);
        stackedWidget = Make<QStackedWidget>(form, "stackedWidget");
        verticalLayout->addWidget(stackedWidget);
        SetupHome();
        SetupScanning();
        // The page is made without a parent. Adding it to stackedWidget below reparents it, and
        // the stack then owns it.
        page_scanResult = Make<QWidget>(nullptr, "page_scanResult");
        auto* host = MakeBox<QVBoxLayout>(page_scanResult, 0, 0, 0, 0, 0);
        stackedWidget_scanResult = Make<QStackedWidget>(page_scanResult, "stackedWidget_scanResult");
        host->addWidget(stackedWidget_scanResult);
        // The order of adding fixes the indices: home 0, scanning 1, result host 2. GetCurPage
        // returns these indices and setCurrentIndex(0) below relies on them.
        for (QWidget* page : {page_main, page_scanning, page_scanResult}) {
            stackedWidget->addWidget(page);
        }
        form->setWindowTitle(QCoreApplication::translate("PrivacyEraseView", "Form"));
        stackedWidget->setCurrentIndex(0);
        // Qt matches slots named on_<objectName>_<signal> on the form, which needs the object
        // names each widget is given.
        QMetaObject::connectSlotsByName(form);
    }

    void SetupHome()
    {
        page_main = Make<QWidget>(nullptr, "page_main");
        auto* column = MakeBox<QVBoxLayout>(page_main, 0, 0, 0, 0, 0);

        // The title block has 16 px between its labels and a 50 px top margin.
        auto* top = MakeBox<QVBoxLayout>(nullptr, 16, 0, 50, 0, 0);
        label_title = MakeLabel(page_main, "label_title", kDark, CSkin::FONT_STYLE_PX24);
        label_title->setAlignment(Qt::AlignCenter);
        top->addWidget(label_title);
        label_remark = MakeLabel(page_main, "label_remark", kGrey, CSkin::FONT_STYLE_PX14);
        label_remark->setAlignment(Qt::AlignCenter);
        top->addWidget(label_remark);
        column->addLayout(top);

        // The 80 px side margins keep the wrapped tip inside the page's width.
        auto* diskRow = MakeBox<QHBoxLayout>(nullptr, 0, 80, 5, 80, 5);
        label_disk_setting = MakeLabel(page_main, "label_disk_setting", kGrey, CSkin::FONT_STYLE_PX14);
        label_disk_setting->setAlignment(Qt::AlignCenter);
        label_disk_setting->setWordWrap(true);
        diskRow->addWidget(label_disk_setting);
        column->addLayout(diskRow);

        // The right margin of 100 px keeps the picture off the page's edge.
        auto* cardsRow = MakeBox<QHBoxLayout>(nullptr, 0, 0, 30, 100, 0);
        // A hidden card (data this desktop does not have) takes no room.
        auto* cards = MakeBox<QVBoxLayout>(nullptr, 12, 80, 0, 0, 0);
        widget_online = Card("online", &label_logo_online, &label_title_online, &label_remark_online);
        widget_usage = Card("usage", &label_logo_usage, &label_title_usage, &label_remark_usage);
        widget_chat = Card("chat", &label_logo_chat, &label_title_chat, &label_remark_chat);
        widget_photo = Card("photo", &label_logo_photo, &label_title_photo, &label_remark_photo);
        widget_mail = Card("mail", &label_logo_mail, &label_title_mail, &label_remark_mail);
        // The cards shown stay together, centred beside the picture, as
        // tall as their texts, however many there are.
        cards->addStretch();
        for (QWidget* card : {widget_online, widget_usage, widget_chat, widget_photo, widget_mail}) {
            cards->addWidget(card);
        }
        cards->addStretch();
        cardsRow->addLayout(cards);
        cardsRow->addStretch();
        label_logo_private = Make<QLabel>(page_main, "label_logo_private", 240, 240);
        label_logo_private->setScaledContents(true);
        cardsRow->addWidget(label_logo_private, 0, Qt::AlignVCenter);
        column->addLayout(cardsRow);
        column->addStretch();

        pushButton_scan = Make<ZxStyleButton>(page_main, "pushButton_scan", 160, 40);
        // The Scan button sits 30 px below the stretch, then 60 px of space ends the column.
        column->addLayout(CentredRow(pushButton_scan, 30));
        column->addSpacing(60);
    }

    // One card of the home page: a logo, then the title over the remark.
    QWidget* Card(const char* key, QLabel** logo, QLabel** title, QLabel** remark)
    {
        // The object name is "widget_" plus the key, e.g. "widget_online", matching the form's
        // member names.
        auto* card = Make<QWidget>(page_main, (QByteArray("widget_") + key).constData());
        card->setFixedWidth(kCardWidth);
        card->setMinimumHeight(kCardMinHeight);
        auto* row = MakeBox<QHBoxLayout>(card, 0, 0, 0, 0, 0);
        *logo = Make<QLabel>(card, (QByteArray("label_logo_") + key).constData(), 40, 40);
        (*logo)->setScaledContents(true);
        // Top alignment keeps the logo level with the title when the remark wraps into several
        // lines.
        row->addWidget(*logo, 0, Qt::AlignTop);
        auto* texts = MakeBox<QVBoxLayout>(nullptr, kCardTextSpacing, 20, 0, 0, 0);
        *title = MakeLabel(card, (QByteArray("label_title_") + key).constData(), kDark, CSkin::FONT_STYLE_PX16);
        texts->addWidget(*title);
        *remark = MakeLabel(card, (QByteArray("label_remark_") + key).constData(), kGrey, CSkin::FONT_STYLE_PX14);
        (*remark)->setWordWrap(true);
        texts->addWidget(*remark);
        // A stretch of 1 gives the text column all the width left beside the logo.
        row->addLayout(texts, 1);
        return card;
    }

    void SetupScanning()
    {
        page_scanning = Make<QWidget>(nullptr, "page_scanning");
        auto* column = MakeBox<QVBoxLayout>(page_scanning, 0, 0, 0, 0, 0);
        label_gif = Make<QLabel>(page_scanning, "label_gif", 180, 180);
        label_gif->setScaledContents(true);
        column->addLayout(CentredRow(label_gif, 120));
        label_status = MakeLabel(page_scanning, "label_status", kDark, CSkin::FONT_STYLE_PX24);
        column->addLayout(CentredRow(label_status, 60));
        label_path = MakeLabel(page_scanning, "label_path", "color: #999999;", CSkin::FONT_STYLE_PX14);
        // A fixed height stops the rows below from moving as paths of different lengths arrive.
        label_path->setFixedHeight(40);
        label_path->setMaximumWidth(kPathMaxWidth);
        label_path->setAlignment(Qt::AlignCenter);
        column->addLayout(CentredRow(label_path, 0, 80, 80));
        label_size = MakeLabel(page_scanning, "label_size", kGrey, CSkin::FONT_STYLE_PX18);
        column->addLayout(CentredRow(label_size));
        pushButton_cancel = Make<ZxStyleButton>(page_scanning, "pushButton_cancel", 160, 40);
        column->addLayout(CentredRow(pushButton_cancel, 60));
        column->addStretch();
    }
};

// setupUi must come first because each Init step reads widgets from ui. The connections are made
// last, once the buttons are set up.
CPrivacyEraseView::CPrivacyEraseView(QWidget* parent) : QWidget(parent), ui(new Ui_PrivacyEraseView)
{
    ui->setupUi(this);
    InitHomeView();
    InitScaningView();
    InitConnect();
}

CPrivacyEraseView::~CPrivacyEraseView()
{
    // ui is the only object the view frees itself; every widget it made is deleted by its Qt
    // parent.
    delete ui;
}

void CPrivacyEraseView::InitHomeView()
{
    // The palette and auto-fill paint the view's own background in the skin colour. The home and
    // scanning pages get the same colour (#F2F5F7) through their style sheets.
    QPalette palette = this->palette();
    palette.setColor(QPalette::All, QPalette::Window, gSkin.GetColor(CSkin::COLOR_STYLE_RGB_242_245_247));
    setPalette(palette);
    setAutoFillBackground(true);
    ui->page_main->setStyleSheet(QLatin1String(kPageBackground));

    ui->label_title->setText(tr("Erase Private Data"));
    ui->label_remark->setText(tr("Erase usage traces and private data from this computer."));
    // It stays hidden until SetUnreadableFolderTip receives a non-empty folder.
    ui->label_disk_setting->hide();  // until a folder of private data cannot be read

    struct CardLook {
        QLabel* logo;
        const char* image;
        QLabel* title;
        const char* titleText;
        QLabel* remark;
        const char* remarkText;
    };
    // QT_TR_NOOP only marks the texts for extraction. tr() below translates them at run time in
    // this class's context.
    const CardLook cards[] = {
        {ui->label_logo_online, "DataIcon/online_traces_icon@2x.png", ui->label_title_online,
         QT_TR_NOOP("Online Traces"), ui->label_remark_online,
         QT_TR_NOOP("Clean up Wi-Fi connection history and browsing history.")},
        {ui->label_logo_usage, "DataIcon/usage_traces_icon@2x.png", ui->label_title_usage, QT_TR_NOOP("Usage Traces"),
         ui->label_remark_usage, QT_TR_NOOP("Clean up the recent files of the desktop and other usage traces.")},
        {ui->label_logo_chat, "DataIcon/chat_data_icon@2x.png", ui->label_title_chat, QT_TR_NOOP("Chat Data"),
         ui->label_remark_chat, QT_TR_NOOP("Clean up iMessage chat history.")},
        {ui->label_logo_photo, "DataIcon/photo_junk_icon@2x.png", ui->label_title_photo, QT_TR_NOOP("Photo Junk"),
         ui->label_remark_photo, QT_TR_NOOP("Clean up the caches of Apple's Photos library.")},
        {ui->label_logo_mail, "DataIcon/mail_attachment_icon@2x.png", ui->label_title_mail,
         QT_TR_NOOP("Mail Attachments"), ui->label_remark_mail,
         QT_TR_NOOP("Clean up the email cache and downloaded files.")},
    };
    for (const CardLook& card : cards) {
        card.logo->setPixmap(QPixmap(Image(card.image)));
        card.title->setText(tr(card.titleText));
        card.remark->setText(tr(card.remarkText));
        // The lines the remark wraps into at the card's text width, and the
        // card at least as high as its texts: no pass of the page's layout
        // may squeeze a wrapped remark.
        card.remark->setMinimumHeight(card.remark->heightForWidth(kCardTextWidth));
        // For example, with a title 22 px high and a two-line remark of 40 px, the card's minimum
        // is max(48, 22 + 6 + 40) = 68.
        card.remark->parentWidget()->setMinimumHeight(qMax(
            kCardMinHeight, card.title->sizeHint().height() + kCardTextSpacing + card.remark->minimumHeight()));
    }
    ui->label_logo_private->setPixmap(QPixmap(Image("Common/erase_private_img@2x.png")));
    // An empty list hides the chat, photo and mail cards until a caller passes the categories
    // found. The online and usage cards always show.
    ShowCardsOfMacOSData({});

    ui->pushButton_scan->setStyleSheet(QStringLiteral("color: #ffffff;"));
    ui->pushButton_scan->setText(tr("Scan"));
    ui->pushButton_scan->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX16));
    // The images are for the normal, hover and pressing states; the fourth is left empty.
    ui->pushButton_scan->setImages(Image("Button/button160_normal@2x.png"), Image("Button/button160_hover@2x.png"),
                                   Image("Button/button160_pressing@2x.png"), QString());
    // The home page starts in front even though setupUi already chose index 0; the same call is
    // used by ShowHomeView.
    ui->stackedWidget->setCurrentWidget(ui->page_main);
}

void CPrivacyEraseView::InitScaningView()
{
    ui->page_scanning->setStyleSheet(QLatin1String(kPageBackground));
    ui->label_status->setText(tr("Scanning..."));
    ui->pushButton_cancel->setStyleSheet(QStringLiteral(
        "QPushButton:hover{color:#333333;}\nQPushButton:pressed{color:#ffffff;}\nQPushButton{color:#333333;}\n"));
    ui->pushButton_cancel->setText(tr("Cancel"));
    ui->pushButton_cancel->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX16));
    ui->pushButton_cancel->setImages(Image("Button/button160_white_normal@2x.png"),
                                     Image("Button/button160_white_hover@2x.png"),
                                     Image("Button/button160_white_pressing@2x.png"), QString());
    ui->pushButton_cancel->setTextColor(QStringLiteral("#333333"), QStringLiteral("#333333"),
                                        QStringLiteral("#ffffff"), QString());
    // The movie is parented to label_gif and deleted with it. It starts once here and keeps
    // running while the page is hidden.
    m_pMovie = new QMovie(Image("gif/scanning_img.gif"), QByteArray(), ui->label_gif);
    ui->label_gif->setMovie(m_pMovie);
    m_pMovie->start();
}

void CPrivacyEraseView::InitConnect()
{
    // The view does nothing on a click itself; both buttons only forward their clicks as signals.
    connect(ui->pushButton_scan, &QPushButton::clicked, this, &CPrivacyEraseView::signalScanStart);
    connect(ui->pushButton_cancel, &QPushButton::clicked, this, &CPrivacyEraseView::signalScanStop);
}

void CPrivacyEraseView::ShowHomeView()
{
    ui->stackedWidget->setCurrentWidget(ui->page_main);
}

void CPrivacyEraseView::ShowScaningPage()
{
    // Clearing first means the previous scan's path and count never show before the first update
    // arrives.
    ui->label_size->clear();
    ui->label_path->clear();
    ui->stackedWidget->setCurrentWidget(ui->page_scanning);
}

void CPrivacyEraseView::ShowScanResult()
{
    ui->stackedWidget->setCurrentWidget(ui->page_scanResult);
}

int CPrivacyEraseView::GetCurPage() const
{
    // The index is 0 for home, 1 for scanning and 2 for the result host, by the order setupUi
    // added them.
    return ui->stackedWidget->currentIndex();
}

void CPrivacyEraseView::ShowCardsOfMacOSData(const QList<int>& found)
{
    // Each of these three cards shows only when its category number is in found, so an empty list
    // hides all three. The online and usage cards are not touched here.
    ui->widget_chat->setVisible(found.contains(SECOND_SCAN_CHAT_DATA));
    ui->widget_photo->setVisible(found.contains(SECOND_SCAN_PHOTO_JUNK));
    ui->widget_mail->setVisible(found.contains(SECOND_SCAN_MAIL_ATTACHMENTS));
}

QStackedWidget* CPrivacyEraseView::getStackedWidgetScanResult()
{
    // This is the stack inside page_scanResult into which the result page is placed.
    return ui->stackedWidget_scanResult;
}

void CPrivacyEraseView::SetUnreadableFolderTip(const QString& folder)
{
    QLabel* tip = ui->label_disk_setting;
    // The text is only rebuilt for a non-empty folder. An empty one hides the tip and leaves the
    // old text in place.
    if (!folder.isEmpty()) {
        // The text is fitted to kTipWidth (700 px) in the label's own font.
        tip->setText(Functions::UnreadableFolderText(folder, tip->font(), kTipWidth));
    }
    tip->setVisible(!folder.isEmpty());
}

void CPrivacyEraseView::UpdateScanningData(const std::string& path, const int& count)
{
    // fromStdString reads the path as UTF-8.
    const QString text = QString::fromStdString(path);
    const QFontMetrics metrics(ui->label_path->font());
    const int width = ui->label_path->maximumWidth();
    // Middle elision keeps both the start and the file name at the end of the path. It applies
    // only above the 698 px maximum width.
    ui->label_path->setText(metrics.horizontalAdvance(text) > width ? metrics.elidedText(text, Qt::ElideMiddle, width)
                                                                     : text);
    // The language's word separator between the count and its word (none in
    // Chinese): joined directly, the count stuck to the word ("15items").
    ui->label_size->setText(QString::number(count) + CommonTools::GetCurLanguageBlankSpace() +
                            (count < 2 ? tr("item") : tr("items")));
}

