#include "CAccelerateView.h"

#include "LeaveResultsQuestion.h"
#include "CAccelerateMgr.h"
#include "CSkin.h"
#include "ZxMessageBox.h"
#include "log/LogHandler.h"
#include "ui_AccelerateView.h"

#include <QBoxLayout>
#include <QPalette>

namespace {

QString Image(const char* name)
{
    return gSkin.GetImagePath() + QLatin1String(name);
}

void SetPicture(QLabel* label, const char* name)
{
    label->setScaledContents(true);
    label->setPixmap(QPixmap(Image(name)));
}

// Width in pixels of a tile's text column: the tile's 370 less the 40 of
// its icon and the column's left margin of 20.
constexpr int kTileTextWidth = 310;
// The least height of a tile, in pixels.
constexpr int kTileMinHeight = 48;

// The menu's icons, by entry id.
const char* const kMenuIcons[] = {"DataIcon/login_items_icon@2x.png", "DataIcon/launch_agents_icon@2x.png",
                                  "DataIcon/heavy_consumers_icon@2x.png", "Common/free_up_ram@2x.png"};

}  // namespace

CAccelerateView::CAccelerateView(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::AccelerateView>())
{
    ui->setupUi(this);
    connect(ui->widgetButton_startApp, &ZxStyleButtonWidget::clicked, this,
            [this] { slotClickWidgetButtonId(ePageStartApp); });
    connect(ui->widgetButton_CpuAccelerate, &ZxStyleButtonWidget::clicked, this,
            [this] { slotClickWidgetButtonId(ePageRunningAccelerate); });
    connect(ui->widgetButton_StartAgent, &ZxStyleButtonWidget::clicked, this,
            [this] { slotClickWidgetButtonId(ePageStartAgent); });
    connect(ui->widgetButton_RamAccelerate, &ZxStyleButtonWidget::clicked, this,
            [this] { slotClickWidgetButtonId(ePageRamAccelerate); });
    connect(ui->pushButton_return, &ZxStyleButton::clicked, this, &CAccelerateView::slotClickReturn);
    ui->stackedWidget->setCurrentWidget(ui->page_Initial);
    InitInitialView();
    InitScanPreviewView();
}

CAccelerateView::~CAccelerateView() = default;

QStackedWidget* CAccelerateView::GetCurWidgetMgr() const
{
    return ui->stackedWidgetMgr;
}

ZxStyleButtonWidget* CAccelerateView::EntryOf(int id) const
{
    switch (id) {
    case ePageStartApp:
        return ui->widgetButton_startApp;
    case ePageStartAgent:
        return ui->widgetButton_StartAgent;
    case ePageRunningAccelerate:
        return ui->widgetButton_CpuAccelerate;
    case ePageRamAccelerate:
        return ui->widgetButton_RamAccelerate;
    default:
        return nullptr;
    }
}

void CAccelerateView::EmitSwitch(MainViewPageAccelerate id)
{
    switch (id) {
    case ePageStartApp:
        emit SignalSwitchToStartAppView();
        break;
    case ePageStartAgent:
        emit SignalSwitchToStartAgentView();
        break;
    case ePageRunningAccelerate:
        emit SignalSwitchTorunningAccelerateView();
        break;
    case ePageRamAccelerate:
        emit SignalSwitchToRamAccelerateView();
        break;
    }
}

void CAccelerateView::ResetView()
{
    if (m_enCurPage != ePageStartApp) {
        UpdateWidgetButtomImages(m_enCurPage, ePageStartApp);
        m_enCurPage = ePageStartApp;
    }
    emit SignalSwitchToStartAppView();
}

void CAccelerateView::ReturnHome()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Initial);
}

namespace {

// Gives the widget, in whichever of the nested box layouts holds it, all the
// room its row has to spare: the other items keep their size hints, and the
// spacers beside it shrink to nothing.
bool GiveRoom(QLayout* layout, QWidget* widget)
{
    auto* box = qobject_cast<QBoxLayout*>(layout);
    if (box == nullptr) {
        return false;
    }
    if (box->setStretchFactor(widget, 1)) {
        for (int i = 0; i < box->count(); ++i) {
            if (QSpacerItem* spacer = box->itemAt(i)->spacerItem()) {
                spacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
            }
        }
        box->invalidate();
        return true;
    }
    for (int i = 0; i < box->count(); ++i) {
        if (GiveRoom(box->itemAt(i)->layout(), widget)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void CAccelerateView::SetCount(QLabel* count, int number)
{
    count->setText(QString::number(number));
    // Counts change while the hub's page is hidden, when the row's layout
    // would keep the width the old count had: the row is laid out now.
    if (QLayout* row = count->parentWidget()->layout()) {
        row->activate();
    }
}

void CAccelerateView::UpdateStartAppNumber(int number)
{
    SetCount(ui->label_startApp_num, number);
}

void CAccelerateView::UpdateStartAgenpNumber(int number)
{
    SetCount(ui->label_StartAgent_num, number);
}

void CAccelerateView::UpdateRunningAccelerateNumber(int number)
{
    SetCount(ui->label_CpuAccelerate_num, number);
}

void CAccelerateView::UpdateRamAccelerateNumber(int number)
{
    SetCount(ui->label_RamAccelerate_num, number);
}

void CAccelerateView::slotClickWidgetButtonId(MainViewPageAccelerate id)
{
    if (id == m_enCurPage) {
        return;
    }
    UpdateWidgetButtomImages(m_enCurPage, id);
    EmitSwitch(id);
    m_enCurPage = id;
}

void CAccelerateView::UpdateWidgetButtomImages(int oldId, int newId)
{
    OSTREL_LOG_DEBUG("UpdateWidgetButtomImages %d %d", oldId, newId);
    ZxStyleButtonWidget* oldEntry = EntryOf(oldId);
    ZxStyleButtonWidget* newEntry = EntryOf(newId);
    if (oldEntry == nullptr || newEntry == nullptr) {
        return;
    }
    const QString selected = Image("Menu/selected341_bg@2x.png");
    oldEntry->setImages(QString(), selected, selected, QString());
    newEntry->setImages(selected, selected, selected, QString());
    oldEntry->update();
    newEntry->update();
}

void CAccelerateView::InitView()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Initial);
    InitInitialView();
    InitScanPreviewView();
}

void CAccelerateView::InitInitialView()
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(gSkin.GetColor(CSkin::COLOR_STYLE_RGB_242_245_247)));
    setPalette(palette);
    if (ui->stackedWidget->currentWidget() != ui->page_Initial) {
        ui->stackedWidget->setCurrentWidget(ui->page_Initial);
    }
    ui->text_InitialTitle->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX24));
    ui->text_InitialTip->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX14));
    const QFont titleFont = gSkin.GetFontStyle(CSkin::FONT_STYLE_PX16);
    const QFont remarkFont = gSkin.GetFontStyle(CSkin::FONT_STYLE_PX14);
    for (QLabel* title : {ui->label_title_login, ui->label_title_heavy, ui->label_title_launch, ui->label_title_ram}) {
        title->setFont(titleFont);
    }
    for (QLabel* remark : {ui->label_remark_login, ui->label_remark_heavy, ui->label_remark_launch, ui->label_remark_ram}) {
        remark->setFont(remarkFont);
    }
    // A remark is as high as its wrapped lines in this font, and a tile at
    // least 48 pixels and as high as its title and remark: the page has the
    // room from its first layout pass on.
    const struct {
        QWidget* tile;
        QLabel* title;
        QLabel* remark;
        QBoxLayout* column;
    } tiles[] = {
        {ui->widget_login, ui->label_title_login, ui->label_remark_login, ui->verticalLayout_widget_login},
        {ui->widget_heavy, ui->label_title_heavy, ui->label_remark_heavy, ui->verticalLayout_widget_heavy},
        {ui->widget_launch, ui->label_title_launch, ui->label_remark_launch, ui->verticalLayout_widget_launch},
        {ui->widget_ram, ui->label_title_ram, ui->label_remark_ram, ui->verticalLayout_widget_ram},
    };
    for (const auto& t : tiles) {
        t.remark->setMinimumHeight(t.remark->heightForWidth(kTileTextWidth));
        const int text = t.title->sizeHint().height() + t.column->spacing() + t.remark->minimumHeight();
        t.tile->setMinimumHeight(qMax(kTileMinHeight, text));
    }
    ui->btn_startScan->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX16));
    ui->btn_startScan->setText(tr("Start Now"));
    ui->btn_startScan->setImages(Image("Button/button160_normal@2x.png"), Image("Button/button160_hover@2x.png"),
                                 Image("Button/button160_pressing@2x.png"), QString());
    SetPicture(ui->label_logo_login, "DataIcon/login_items_icon@2x.png");
    SetPicture(ui->label_logo_heavy, "DataIcon/heavy_consumers_icon@2x.png");
    SetPicture(ui->label_logo_launch, "DataIcon/launch_agents_icon@2x.png");
    SetPicture(ui->label_logo_ram, "Common/free_up_ram@2x.png");
    SetPicture(ui->label_logo_Accelerate, "Common/speed_up_img@2x.png");
}

void CAccelerateView::InitScanPreviewView()
{
    ui->label_previewTips->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX16));
    ui->pushButton_return->setImages(Image("Button/back_button_normal@2x.png"), Image("Button/back_button_hover@2x.png"),
                                     Image("Button/back_button_pressing@2x.png"), QString());
    const QString selected = Image("Menu/selected341_bg@2x.png");
    for (int id = ePageStartApp; id <= ePageRamAccelerate; ++id) {
        EntryOf(id)->setImages(id == m_enCurPage ? selected : QString(), selected, selected, QString());
    }
    SetPicture(ui->label_pic_startApp, kMenuIcons[ePageStartApp]);
    SetPicture(ui->label_pic_StartAgent, kMenuIcons[ePageStartAgent]);
    SetPicture(ui->label_pic_CpuAccelerate, kMenuIcons[ePageRunningAccelerate]);
    SetPicture(ui->label_pic_RamAccelerate, kMenuIcons[ePageRamAccelerate]);
    // The entries' names in the skin's 16 px: the default font of a Linux
    // desktop is larger than the Mac's, and cut "Deactivate Heavy Consumers".
    const QFont nameFont = gSkin.GetFontStyle(CSkin::FONT_STYLE_PX16);
    for (QLabel* name : {ui->label_text_startApp, ui->label_text_StartAgent, ui->label_text_CpuAccelerate,
                         ui->label_text_RamAccelerate}) {
        name->setFont(nameFont);
        // A long name beside a count of two or three digits goes on to a
        // second line rather than under the count; it takes the room the
        // count leaves before it wraps.
        name->setWordWrap(true);
        GiveRoom(name->parentWidget()->layout(), name);
    }
    const QFont countFont = gSkin.GetFontStyle(CSkin::FONT_STYLE_PX14);
    for (QLabel* count : {ui->label_startApp_num, ui->label_StartAgent_num, ui->label_CpuAccelerate_num,
                          ui->label_RamAccelerate_num}) {
        count->setFont(countFont);
    }
}

void CAccelerateView::on_btn_startScan_clicked()
{
    CAccelerateMgr::GetInstance(nullptr)->StartScan();
    ui->stackedWidget->setCurrentWidget(ui->page_scanPreview);
}

void CAccelerateView::slotClickReturn()
{
    ZxMessageBox box(LeaveResultsQuestion::Text(), QString(),
                     ZxMessageBox::MSGBOX_YES | ZxMessageBox::MSGBOX_NO, this, true);
    QString details = LeaveResultsQuestion::Details();
    box.setDetailsText(details);
    connect(this, &CAccelerateView::SignalHideView, &box, &ZxMessageBox::slotCloseView);
    box.exec();
    if (box.GetClickedBtn() == ZxMessageBox::MSGBOX_YES) {
        emit SignalReturnHome();
        ui->stackedWidget->setCurrentWidget(ui->page_Initial);
    }
}

void CAccelerateView::paintEvent(QPaintEvent* /*event*/)
{
    // The background is the palette's (auto-filled); nothing else is drawn.
}

void CAccelerateView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    emit SignalHideView();
}
