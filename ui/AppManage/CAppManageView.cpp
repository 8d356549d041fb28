/*
 * Builds the module's home screen in code and switches between its pages. The form class fills an
 * outer stack with four pages in a fixed order: both panels, applications only, loading and
 * results. The results page holds an inner stack that is left empty here; GetParentWidget hands it
 * out so result views can be placed in it. Clicking a scan button emits the matching start signal
 * and then shows the loading page with the matching text. SetCurrentPage uses the page enum
 * directly as an outer index, so the enum's order must match the order in which setupUi adds the
 * pages.
 */
#include "CAppManageView.h"

#include "CSkin.h"
#include "FormBuild.h"
#include "ZxStyleButton.h"
#include "ZxStyleWidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPalette>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// An element centred in a row of its own, with the row's margins.
QHBoxLayout* Centred(QBoxLayout* column, QWidget* element, int left, int top, int right, int bottom)
{
    // The row is made without a parent so that addLayout below makes the column its owner; the
    // stretches on either side keep the element at its own size in the middle of the row.
    auto* row = formbuild::MakeBox<QHBoxLayout>(nullptr, 0, left, top, right, bottom);
    row->addStretch();
    row->addWidget(element);
    row->addStretch();
    column->addLayout(row);
    return row;
}

// A "View Items" button of the given size.
ZxStyleButton* ScanButton(QWidget* parent, const char* name, int width, int height)
{
    return formbuild::Make<ZxStyleButton>(parent, name, width, height);
}

}  // namespace

// The pages must be added to stackedWidget in exactly the order marked below (0 to 3), because
// SetCurrentPage turns the page enum straight into these indexes.
class Ui_AppManageView
{
    // The form's texts are translated in the page's context.
    Q_DECLARE_TR_FUNCTIONS(CAppManageView)

public:
    QHBoxLayout* horizontalLayout_63;
    QStackedWidget* stackedWidget;
    // 0: both panels
    ZxStyleWidget* page_mainview;
    QLabel* label_title;
    QLabel* label_subtitle;
    ZxStyleWidget* widget_app;
    QLabel* label_logo_app;
    QLabel* label_info_app;
    ZxStyleButton* pushButton_scan_app;
    ZxStyleWidget* widget_plugin;
    QLabel* label_logo_plugin;
    QLabel* label_info_plugin;
    ZxStyleButton* pushButton_scan_plugin;
    // 1: applications only
    QWidget* page_mainview_appStore;
    QLabel* label_logo_pic_appStore;
    QLabel* label_title_appStore;
    QLabel* label_subtitle_appStore;
    ZxStyleButton* pushButton_scan_app_appStore;
    // 2: loading
    QWidget* page_scaningview;
    QLabel* label_gif_loading;
    QLabel* label_loading;
    // 3: results
    QWidget* page_scanresult;
    QStackedWidget* stackedWidget_scanresult;

    void setupUi(QWidget* form)
    {
        // The object name is set before any child exists. At the minimum size of 860 by 620, the
        // margins chosen below fit the layout.
        form->setObjectName(QStringLiteral("AppManageView"));
        form->resize(860, 620);
        form->setMinimumSize(860, 620);
        // Zero margins on every side let the outer stack fill the whole form.
        horizontalLayout_63 = formbuild::MakeBox<QHBoxLayout>(form, 0, 0, 0, 0, 0);
        stackedWidget = formbuild::Make<QStackedWidget>(form, "stackedWidget");
        horizontalLayout_63->addWidget(stackedWidget);

        // Each helper adds its page to stackedWidget as it finishes, so this call order fixes the
        // indexes 0, 1 and 2. The results page follows as index 3.
        SetupMainPage();
        SetupAppStorePage();
        SetupLoadingPage();
        // The inner stack is left empty here; the result views are added to it later through
        // GetParentWidget.
        page_scanresult = formbuild::Make<QWidget>(stackedWidget, "page_scanresult");
        auto* verticalLayout_4 = formbuild::MakeBox<QVBoxLayout>(page_scanresult, 0, 0, 0, 0, 0);
        stackedWidget_scanresult = formbuild::Make<QStackedWidget>(page_scanresult, "stackedWidget_scanresult");
        verticalLayout_4->addWidget(stackedWidget_scanresult);
        stackedWidget->addWidget(page_scanresult);

        // This runs last because it sets texts on labels and buttons that the steps above create.
        retranslateUi(form);
    }

    void retranslateUi(QWidget* form)
    {
        form->setWindowTitle(tr("Form"));
        label_title->setText(tr("Manage the Applications and Extensions on Your Computer"));
        label_subtitle->setText(
            tr("Uninstall the applications you seldom use or that take much space, with their leftover files, or look "
               "for extensions to remove."));
        label_info_app->setText(tr("Uninstall Applications"));
        label_info_plugin->setText(tr("Remove Extensions"));
        pushButton_scan_app->setText(tr("View Items"));
        pushButton_scan_plugin->setText(tr("View Items"));
        label_title_appStore->setText(tr("Manage the Applications on Your Computer"));
        label_subtitle_appStore->setText(tr("Uninstall infrequently used or large memory occupied applications."));
        pushButton_scan_app_appStore->setText(tr("View Items"));
    }

private:
    // page_mainview must exist before Panel is called, because Panel makes each card a child of
    // it.
    void SetupMainPage()
    {
        page_mainview = formbuild::Make<ZxStyleWidget>(stackedWidget, "page_mainview");
        page_mainview->setEnabledMouseDrag(nullptr, false);
        auto* verticalLayout_2 = formbuild::MakeBox<QVBoxLayout>(page_mainview, 0, 0, 100, 0, 0);
        label_title = formbuild::MakeLabel(page_mainview, "label_title", "color: #333333;", CSkin::FONT_STYLE_PX24);
        Centred(verticalLayout_2, label_title, 0, 0, 0, 0);
        label_subtitle =
            formbuild::MakeLabel(page_mainview, "label_subtitle", "color: #808080;", CSkin::FONT_STYLE_PX14);
        label_subtitle->setAlignment(Qt::AlignCenter);
        label_subtitle->setWordWrap(true);
        // Margins of 200 on each side limit how wide the wrapped subtitle can grow: at the minimum
        // width of 860 it gets at most 460 pixels. The top margin of 16 sets it apart from the
        // title.
        auto* subtitleRow = formbuild::MakeBox<QHBoxLayout>(nullptr, 0, 200, 16, 200, 0);
        subtitleRow->addWidget(label_subtitle);
        verticalLayout_2->addLayout(subtitleRow);
        auto* horizontalLayout_3 = formbuild::MakeBox<QHBoxLayout>(nullptr, 0, 100, 40, 100, 0);
        widget_app = Panel("widget_app", "verticalLayout_5", "label_logo_app", "label_info_app", "pushButton_scan_app",
                           &label_logo_app, &label_info_app, &pushButton_scan_app);
        widget_plugin = Panel("widget_plugin", "verticalLayout_6", "label_logo_plugin", "label_info_plugin",
                              "pushButton_scan_plugin", &label_logo_plugin, &label_info_plugin,
                              &pushButton_scan_plugin);
        horizontalLayout_3->addWidget(widget_app);
        // The stretch between the two cards pushes them to the row's left and right margins
        // instead of letting them sit side by side.
        horizontalLayout_3->addStretch();
        horizontalLayout_3->addWidget(widget_plugin);
        verticalLayout_2->addLayout(horizontalLayout_3);
        verticalLayout_2->addStretch();
        stackedWidget->addWidget(page_mainview);
    }

    // Builds one card: logo, caption and button in a column. It hands the three children back
    // through the out-pointers so both cards share this code; the name arguments become object
    // names.
    ZxStyleWidget* Panel(const char* name, const char* layoutName, const char* logoName, const char* infoName,
                         const char* buttonName, QLabel** logo, QLabel** info, ZxStyleButton** button)
    {
        auto* panel = formbuild::Make<ZxStyleWidget>(page_mainview, name, 280, 340);
        panel->setEnabledMouseDrag(nullptr, false);
        auto* column = formbuild::MakeBox<QVBoxLayout>(panel, 0, 0, 55, 0, 0);
        column->setObjectName(QLatin1String(layoutName));
        *logo = formbuild::Make<QLabel>(panel, logoName, 80, 80);
        (*logo)->setScaledContents(true);
        Centred(column, *logo, 0, 0, 0, 0);
        *info = formbuild::MakeLabel(panel, infoName, "color: #333333;", CSkin::FONT_STYLE_PX18);
        (*info)->setAlignment(Qt::AlignCenter);
        // The 20 above and 30 below put space between the caption and the logo, and between the
        // caption and the button.
        Centred(column, *info, 0, 20, 0, 30);
        *button = ScanButton(panel, buttonName, 120, 26);
        (*button)->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX14));
        (*button)->setStyleSheet(QStringLiteral("color: #ffffff;"));
        Centred(column, *button, 0, 0, 0, 0);
        column->addStretch();
        return panel;
    }

    // Page 1 offers only the application scan. Its button is connected to the same handler as the
    // main page's application button.
    void SetupAppStorePage()
    {
        page_mainview_appStore = formbuild::Make<QWidget>(stackedWidget, "page_mainview_appStore");
        auto* verticalLayout = formbuild::MakeBox<QVBoxLayout>(page_mainview_appStore, 0, 0, 0, 0, 0);
        label_logo_pic_appStore = formbuild::Make<QLabel>(page_mainview_appStore, "label_logo_pic_appStore", 128, 128);
        label_logo_pic_appStore->setScaledContents(true);
        Centred(verticalLayout, label_logo_pic_appStore, 0, 178, 0, 40);
        label_title_appStore = formbuild::MakeLabel(page_mainview_appStore, "label_title_appStore", "color: #333333;",
                                                    CSkin::FONT_STYLE_PX24);
        label_title_appStore->setAlignment(Qt::AlignCenter);
        Centred(verticalLayout, label_title_appStore, 0, 0, 0, 0);
        label_subtitle_appStore = formbuild::MakeLabel(page_mainview_appStore, "label_subtitle_appStore",
                                                       "color: #808080;", CSkin::FONT_STYLE_PX14);
        // Without this minimum width of 600, word wrap could squeeze the centred subtitle into a
        // narrow column.
        label_subtitle_appStore->setMinimumWidth(600);
        label_subtitle_appStore->setAlignment(Qt::AlignCenter);
        label_subtitle_appStore->setWordWrap(true);
        Centred(verticalLayout, label_subtitle_appStore, 0, 15, 0, 0);
        pushButton_scan_app_appStore = ScanButton(page_mainview_appStore, "pushButton_scan_app_appStore", 160, 40);
        pushButton_scan_app_appStore->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX16));
        pushButton_scan_app_appStore->setStyleSheet(QStringLiteral("color:#ffffff;"));
        Centred(verticalLayout, pushButton_scan_app_appStore, 0, 63, 0, 0);
        verticalLayout->addStretch();
        stackedWidget->addWidget(page_mainview_appStore);
    }

    // Page 2 uses a fixed 250-pixel gap above the animation. Its text is set only in
    // ShowScaningView, not in retranslateUi.
    void SetupLoadingPage()
    {
        page_scaningview = formbuild::Make<QWidget>(stackedWidget, "page_scaningview");
        auto* verticalLayout_3 = formbuild::MakeBox<QVBoxLayout>(page_scaningview, 0, 0, 0, 0, 0);
        verticalLayout_3->addSpacing(250);
        label_gif_loading = formbuild::Make<QLabel>(page_scaningview, "label_gif_loading", 80, 80);
        Centred(verticalLayout_3, label_gif_loading, 0, 0, 0, 0);
        label_loading =
            formbuild::MakeLabel(page_scaningview, "label_loading", "color: #333333;", CSkin::FONT_STYLE_PX20);
        label_loading->setAlignment(Qt::AlignCenter);
        Centred(verticalLayout_3, label_loading, 0, 40, 0, 0);
        verticalLayout_3->addStretch();
        stackedWidget->addWidget(page_scaningview);
    }
};

CAppManageView::CAppManageView(QWidget* parent) : QWidget(parent), ui(new Ui_AppManageView)
{
    // setupUi must come first: InitView and the connections below all reach into the widgets it
    // creates.
    ui->setupUi(this);
    // Both stacks start at index 0, so a new view shows both panels and the first page of the
    // inner stack.
    ui->stackedWidget->setCurrentIndex(0);
    ui->stackedWidget_scanresult->setCurrentIndex(0);
    InitView();
    connect(ui->pushButton_scan_app, &QPushButton::clicked, this, &CAppManageView::OnClickScanApp);
    // Both application buttons lead to OnClickScanApp, so both start the same scan and show the
    // same loading text.
    connect(ui->pushButton_scan_app_appStore, &QPushButton::clicked, this, &CAppManageView::OnClickScanApp);
    connect(ui->pushButton_scan_plugin, &QPushButton::clicked, this, &CAppManageView::OnClickScanPlugin);
}

CAppManageView::~CAppManageView()
{
    // ui holds only pointers. The widgets it points to are children of this view, and Qt deletes
    // them with it.
    delete ui;
}

void CAppManageView::InitView()
{
    // Without autoFillBackground the palette's Window colour set below would not be painted behind
    // the pages.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::All, QPalette::Window, gSkin.GetColor(CSkin::COLOR_STYLE_RGB_242_245_247));
    setPalette(palette);

    const QString root = gSkin.GetImagePath();
    ui->label_logo_pic_appStore->setPixmap(QPixmap(root + QStringLiteral("AppManager/manage_apps_icon@2x.png")));
    ui->label_logo_app->setPixmap(QPixmap(root + QStringLiteral("AppManager/uninstall_app_img@2x.png")));
    ui->label_logo_plugin->setPixmap(QPixmap(root + QStringLiteral("AppManager/remove_extensions_img@2x.png")));
    for (ZxStyleButton* button : {ui->pushButton_scan_app, ui->pushButton_scan_plugin,
                                  ui->pushButton_scan_app_appStore}) {
        button->setImages(root + QStringLiteral("Button/button120_normal@2x.png"),
                          root + QStringLiteral("Button/button120_hover@2x.png"),
                          root + QStringLiteral("Button/button120_pressing@2x.png"), QString());
    }
    for (ZxStyleWidget* panel : {ui->widget_app, ui->widget_plugin}) {
        panel->setBackgroundImage(root + QStringLiteral("Common/white_bg@2x.png"));
    }
    // Making the movie a child of the loading label ties its lifetime to that label. It is started
    // once here and is never stopped in this code.
    m_pMovie = new QMovie(root + QStringLiteral("gif/loading@2x.gif"), QByteArray(), ui->label_gif_loading);
    // The @2x frames carry a pixel ratio of 2: unscaled they fill the label.
    ui->label_gif_loading->setMovie(m_pMovie);
    m_pMovie->start();
}

// Every value except the extension results is used directly as an outer index, and it also resets
// the inner stack to 0.
void CAppManageView::SetCurrentPage(EnPageAppManagerView page)
{
    if (page == ePagePluginScanResult) {
        ui->stackedWidget->setCurrentIndex(ePageAppScanResult);
        // Inner index 1 is chosen only for the extension results. Which view appears there
        // therefore depends on the order in which result views are added to the inner stack.
        ui->stackedWidget_scanresult->setCurrentIndex(1);  // a missing page leaves the current one
        return;
    }
    ui->stackedWidget->setCurrentIndex(page);
    ui->stackedWidget_scanresult->setCurrentIndex(0);
}

void CAppManageView::ShowScaningView(bool apps)
{
    // Choosing the page by widget rather than by index keeps this independent of the page enum.
    ui->stackedWidget->setCurrentWidget(ui->page_scaningview);
    ui->label_loading->setText(apps ? tr("Loading Apps...") : tr("Loading extensions..."));
}

QStackedWidget* CAppManageView::GetParentWidget() const
{
    // This gives out the inner stack on the results page, not the outer one. Result views placed
    // here appear under outer page 3.
    return ui->stackedWidget_scanresult;
}

void CAppManageView::OnClickScanApp()
{
    // The signal is emitted before the page changes. If a receiver called directly switches pages
    // during the emit, the loading page set next replaces that switch.
    emit signalStartScanApp();
    ShowScaningView(true);
}

void CAppManageView::OnClickScanPlugin()
{
    emit signalStartScanPlugin();
    ShowScaningView(false);
}
