#include "MainView.h"

#include "CSkin.h"
#include "CommonTools.h"
#include "CommonZxToolTips.h"
#include "Functions.h"
#include "ZxMessageBox.h"
#include "ZxStyleDialog.h"
#include "ui_MainView.h"

#include <QCloseEvent>
#include <QIcon>
#include <QPalette>

namespace {

// Per page (MainViewPage order): the icon's base name and the work model the
// page switch sets (-1: the apps page leaves it as it is; the application
// module sets it itself when it starts a scan).
struct PageLook {
    const char* iconBase;
    int workModel;
};
constexpr PageLook kPages[kMainViewPageCount] = {
    {"clean_junk", FIRST_SCAN_JUNK},
    {"erase_private", FIRST_SCAN_PRIVACY},
    {"speed_up", FIRST_SCAN_SPEEDUP},
    {"manage_apps", -1},
    {"large_files", FIRST_SCAN_LARGE_FILES},
    {"duplicate_files", FIRST_SCAN_DUPLICATES},
};

const char* const kWordSelected = "background-color: transparent;color:#ffffff;";
const char* const kWordNormal = "background-color: transparent;color:#333333;";
const char* const kWordDisabled = "background-color: transparent;color:#777777;";
const char* const kWordEnabled = "background-color:transparent; color:#333333;";

QString SkinImage(const QString& name)
{
    return gSkin.GetImagePath() + name;
}

// The navigation icons and backgrounds always use the double-resolution
// files, whatever the screen.
QString PageIcon(int page, bool selected)
{
    return SkinImage(QStringLiteral("Menu/%1_%2@2x.png")
                         .arg(QLatin1String(kPages[page].iconBase),
                              selected ? QStringLiteral("selected") : QStringLiteral("normal")));
}

void SetSelectedLook(ZxStyleButtonWidget* button)
{
    const QString selected = SkinImage(QStringLiteral("Menu/Rectangle@2x.png"));
    button->setImages(selected, selected, selected, QString());
}

void SetHoverOnlyLook(ZxStyleButtonWidget* button)
{
    const QString hover = SkinImage(QStringLiteral("Menu/menu_bg_hover@2x.png"));
    button->setImages(QString(), hover, hover, QString());
}

}  // namespace

MainView::MainView(QWidget* parent)
    : MainView(MakeMainViewModules(), parent)
{
}

MainView::MainView(std::unique_ptr<IMainViewModules> modules, QWidget* parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::MainViewClass>())
    , m_pModules(std::move(modules))
{
    ui->setupUi(this);
    const struct {
        ZxStyleButtonWidget* button;
        QLabel* word;
        QLabel* picture;
    } byPage[kMainViewPageCount] = {
        {ui->widgetButton_wasteClean, ui->label_text_wasteClean, ui->label_pic_wasteClean},
        {ui->widgetButton_privacyErase, ui->label_text_privacyErase, ui->label_pic_privacyErase},
        {ui->widgetButton_accelerate, ui->label_text_accelerate, ui->label_pic_accelerate},
        {ui->widgetButton_appManage, ui->label_text_appManage, ui->label_pic_appManage},
        {ui->widgetButton_largeFile, ui->label_text_largeFile, ui->label_pic_largeFile},
        {ui->widgetButton_duplicateFile, ui->label_text_duplicateFile, ui->label_pic_duplicateFile},
    };
    for (int page = 0; page < kMainViewPageCount; ++page) {
        m_pLeftButtons[page] = byPage[page].button;
        m_pLeftWords[page] = byPage[page].word;
        m_pLeftPictures[page] = byPage[page].picture;
    }
    InitView();
    InitConnection();
}

MainView::~MainView() = default;

void MainView::InitView()
{
    setWindowFlags(windowFlags() | kZxFramelessFlags);
    // Task bars and window lists name the window by its title and icon.
    setWindowIcon(QIcon(SkinImage(QStringLiteral("AppManager/icon48.png"))));
    ui->MainWidget->setEnabledMouseDrag(this, true);

    const bool hd = CommonTools::IsHDScreen();
    const QString suffix = hd ? QStringLiteral("@2x.png") : QStringLiteral(".png");
    const QString root = gSkin.GetImagePath();
    const QString exitNormal = root + QStringLiteral("/Common/exit_normal") + suffix;
    const QString exitHover = root + QStringLiteral("/Common/exit_hover") + suffix;
    const QString minNormal = root + QStringLiteral("/Common/minimize_normal") + suffix;
    const QString minHover = root + QStringLiteral("/Common/minimize_hover") + suffix;
    const QString maxAll = root + QStringLiteral("/Common/all_disable") + suffix;
    ui->pushButton_close->setImages(exitNormal, exitHover, exitHover, QString());
    ui->pushButton_min->setImages(minNormal, minHover, minHover, QString());
    ui->pushButton_max->setImages(maxAll, maxAll, maxAll, QString());

    ui->label_title->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX16));
    FitLeftWords();
    InitLeftStatusBar();

    ui->MainwidgetMgr->setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(0xff, 0xff, 0xff)));
    setPalette(pal);

    // The junk page is in front at start; the work model starts as junk.
    m_enCurPage = MAIN_VIEW_PAGE_JUNK;
    m_pModules->GetController(MAIN_VIEW_PAGE_JUNK, ui->MainwidgetMgr);
    m_pModules->ShowPage(MAIN_VIEW_PAGE_JUNK, ui->MainwidgetMgr);
}

void MainView::InitConnection()
{
    connect(ui->pushButton_close, &QPushButton::clicked, this, &MainView::slotBtnClose);
    connect(ui->pushButton_min, &QPushButton::clicked, this, &QWidget::showMinimized);
    for (int page = 0; page < kMainViewPageCount; ++page) {
        connect(m_pLeftButtons[page], &ZxStyleButtonWidget::clicked, this,
                [this, page] { slotClickButtonGroupstatusBar(page); });
    }
    // Every controller exists once the window is built; each makes its page
    // the first time it is shown.
    for (int page = 0; page < kMainViewPageCount; ++page) {
        QObject* controller = m_pModules->GetController(page, ui->MainwidgetMgr);
        if (controller != nullptr) {
            connect(controller, SIGNAL(signalIsDisableButton(bool)), this, SLOT(slotIsDisableButton(bool)));
        }
    }
}

void MainView::FitLeftWords()
{
    // One skin font for every platform, and a text longer than its button
    // (a translation) is elided with the whole text as its tool tip, not cut.
    const QFont font = gSkin.GetFontStyle(CSkin::FONT_STYLE_PX14);
    for (int page = 0; page < kMainViewPageCount; ++page) {
        QLabel* word = m_pLeftWords[page];
        word->setFont(font);
        const QLayout* row = m_pLeftButtons[page]->layout();
        const int room = ui->widget_VisualEffect->maximumWidth() - row->contentsMargins().left() -
                         m_pLeftPictures[page]->maximumWidth() - row->spacing() - kWordEndMargin;
        Functions::SetFontMetricsText(word, word->text(), room, Qt::ElideRight);
    }
}

void MainView::InitLeftStatusBar()
{
    for (int page = 0; page < kMainViewPageCount; ++page) {
        const bool selected = page == MAIN_VIEW_PAGE_JUNK;
        if (selected) {
            SetSelectedLook(m_pLeftButtons[page]);
        } else {
            SetHoverOnlyLook(m_pLeftButtons[page]);
        }
        m_pLeftPictures[page]->setPixmap(QPixmap(PageIcon(page, selected)));
    }
}

void MainView::UpdateWidgetButtomImages(int oldPage, int newPage)
{
    if (!IsMainViewPage(oldPage) || !IsMainViewPage(newPage)) {
        return;
    }
    m_pLeftPictures[oldPage]->setPixmap(QPixmap(PageIcon(oldPage, false)));
    m_pLeftPictures[newPage]->setPixmap(QPixmap(PageIcon(newPage, true)));
    SetHoverOnlyLook(m_pLeftButtons[oldPage]);
    SetSelectedLook(m_pLeftButtons[newPage]);
    m_pLeftButtons[oldPage]->update();
    m_pLeftButtons[newPage]->update();
}

void MainView::UpdateLeftWordColor(int page)
{
    for (int i = 0; i < kMainViewPageCount; ++i) {
        m_pLeftWords[i]->setStyleSheet(QLatin1String(i == page ? kWordSelected : kWordNormal));
    }
}

int MainView::GetPageOperateStatus()
{
    if (!IsMainViewPage(m_enCurPage)) {
        return kPageHome;
    }
    return m_pModules->GetPageOperateStatus(m_enCurPage, ui->MainwidgetMgr);
}

void MainView::slotClickButtonGroupstatusBar(int group)
{
    // While a module works only its own page can be used.
    if (group == m_enCurPage || !IsMainViewPage(group) || m_bNavigationDisabled) {
        return;
    }
    UpdateWidgetButtomImages(m_enCurPage, group);
    // Which page is in front, for the work that runs only while its page
    // shows (the CPU monitor samples on the speed-up page); what the pages
    // show does not read it.
    if (kPages[group].workModel >= 0) {
        CommonTools::SetCurWorkModel(static_cast<ENFirstLevelScanType>(kPages[group].workModel));
    }
    m_pModules->GetController(group, ui->MainwidgetMgr);
    m_pModules->ShowPage(group, ui->MainwidgetMgr);
    m_enCurPage = group;
    UpdateLeftWordColor(group);
}

void MainView::slotIsDisableButton(bool flag)
{
    const QString style = QLatin1String(flag ? kWordDisabled : kWordEnabled);
    for (int page = 0; page < kMainViewPageCount; ++page) {
        if (page == m_enCurPage) {
            continue;
        }
        m_pLeftButtons[page]->setEnabled(!flag);
        m_pLeftWords[page]->setEnabled(!flag);
        m_pLeftWords[page]->setStyleSheet(style);
    }
    if (m_bNavigationDisabled != flag) {
        m_bNavigationDisabled = flag;
        emit signalNavigationDisabled(flag);
    }
}

MainView::QuitAnswer MainView::AskQuit(bool restart)
{
    // One question at a time (the close button and the window manager may
    // both ask).
    if (m_bAsking) {
        return kQuitNo;
    }
    m_bAsking = true;
    // The status is taken before asking: the warning belongs to what the
    // user saw when deciding.
    const int status = GetPageOperateStatus();
    ZxMessageBox box(tr("Are you sure you want to quit the application?"), QString(),
                     ZxMessageBox::MSGBOX_YES | ZxMessageBox::MSGBOX_NO, this, true);
    if (status == kPageCleaning) {
        QString details =
            tr("Quitting the application will interrupt the process and result in incomplete cleanup.");
        box.setDetailsText(details);
    } else if (restart) {
        // A scan (or another operation of the page in front) ends with the
        // program.
        QString details = tr("Quitting the application will interrupt the process.");
        box.setDetailsText(details);
    }
    box.exec();
    const int clicked = box.GetClickedBtn();
    m_bAsking = false;
    if (clicked != ZxMessageBox::MSGBOX_YES) {
        return kQuitNo;
    }
    CommonZxToolTips::GetInstance()->CloseToolTips();
    if (status != kPageCleaning) {
        return kQuitNow;
    }
    // A clean that ended while the question was open has nothing left to
    // stop and no further end to report: close at once.
    QObject* bridge = m_pModules->CleanBridge();
    if (bridge == nullptr || GetPageOperateStatus() != kPageCleaning) {
        return kQuitNow;
    }
    // Connected before stopping, so an end reported at once is not missed;
    // asking again adds no second connection.
    connect(bridge, SIGNAL(SignalCleanDataEnd(int)), this, SLOT(slotCleanEndedForQuit()), Qt::UniqueConnection);
    m_bWaitingForClean = true;
    m_pModules->StopClean();
    return kQuitAfterClean;
}

void MainView::ConfirmQuit()
{
    if (!m_bQuitConfirmed) {
        m_bQuitConfirmed = true;
        emit signalQuitting();
    }
}

bool MainView::RequestQuit()
{
    switch (AskQuit()) {
    case kQuitNow:
        ConfirmQuit();
        close();
        return true;
    case kQuitAfterClean:
        return true;
    case kQuitNo:
        break;
    }
    return false;
}

bool MainView::AgreeToRestart()
{
    // Nothing runs that a restart would cut short: no question.
    if (!m_bNavigationDisabled) {
        return true;
    }
    return AskQuit(true) != kQuitNo;
}

void MainView::QuitForRestart()
{
    // After a stopped clean the window closes when the clean has ended.
    if (m_bWaitingForClean) {
        return;
    }
    ConfirmQuit();
    close();
}

void MainView::slotBtnClose()
{
    RequestQuit();
}

void MainView::slotCleanEndedForQuit()
{
    if (QObject* bridge = m_pModules->CleanBridge()) {
        disconnect(bridge, SIGNAL(SignalCleanDataEnd(int)), this, SLOT(slotCleanEndedForQuit()));
    }
    m_bWaitingForClean = false;
    ConfirmQuit();
    close();
}

void MainView::closeEvent(QCloseEvent* event)
{
    if (m_bQuitConfirmed) {
        QMainWindow::closeEvent(event);
        return;
    }
    // The window manager's close asks as the close button does.
    event->ignore();
    if (AskQuit() == kQuitNow) {
        ConfirmQuit();
        event->accept();
    }
}
