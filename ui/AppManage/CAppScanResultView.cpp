/*
 * Shows the installed applications an application scan finds, one CAppItemInfo row widget per
 * table row, and lets the user sort them and uninstall them one at a time. The controller feeds it
 * in order: AddData while the scan runs, UpdateScanNumbers to move the progress bar, ScanOver
 * once, then SetUninstalling and UpdateUninstallStatus around each uninstall. m_vecAppItem always
 * holds the row widgets in table-row order, so a vector index is also a table row. Sorting
 * rebuilds every row widget through a static comparator that reads the shared static sort plan and
 * direction. An uninstall runs the quit check, then a Yes/No confirmation listing what goes, and
 * only then emits signalUninstallApp.
 */
#include "CAppScanResultView.h"

#include "LeaveResultsQuestion.h"
#include "AppBundleProcesses.h"
#include "CAppItemInfo.h"
#include "CSkin.h"
#include "CloseProcessTip.h"
#include "CommonTools.h"
#include "FormBuild.h"
#include "ZxMessageBox.h"
#include "ZxStyleButton.h"
#include "ZxStyleButtonWidget.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The handle of the list's scroll bar shows only while the pointer is over a
// row (and darker while it is over the handle itself).
const char kScrollBarStyle[] =
    "QScrollBar{background: transparent; width: 6px; border: 0px;}QScrollBar::handle{background-color: %1; "
    "border:0px; border-radius:3px;}QScrollBar::handle:hover{background-color: #7f7f7f;}QScrollBar::sub-line{"
    "background-color: transparent; height: 0px;}QScrollBar::add-line{background-color: transparent; height: "
    "0px;}QScrollBar::sub-page{background-color: transparent;}QScrollBar::add-page{background-color: "
    "transparent;}";

// %1 and %2 are the two gradient stops of the filled part; InitView fills them with two colours.
const char kProgressStyle[] =
    "QProgressBar {height: 3px; color: transparent; border: 1px solid #ffffff; background-color: "
    "#ffffff;}QProgressBar::chunk{background:qlineargradient(spread:pad,x1:0,y1:0,x2:1,y2:0,stop:0 %1,stop:1 %2 "
    ");}QProgressBar {border: 0px solid #ffffff; text-align: none;}";

// The default check before an uninstall: an application that runs is quit
// first, unless the user chooses to keep it ("Ignore"). "Runs" means what
// "Quit All" ends: a process of this user whose executable lies inside this
// bundle (not any program of another bundle that bears the same name).
bool QuitRunningApplication(const QString& bundlePath)
{
    // With no process reported inside the bundle there is nothing to quit and the uninstall may go
    // on without a prompt.
    if (appmanage::ProcessesInBundle(QFile::encodeName(bundlePath).toStdString()).empty()) {
        return true;
    }
    // The prompt has no parent widget; ShowDialog's result decides whether the uninstall goes on.
    CloseProcessTip tip(nullptr);
    // Only what runs from inside this bundle is ended, each by its pid.
    tip.SetQuitter([](const QStringList& bundles, QObject* context, CloseProcessTip::Ended ended) {
        appmanage::QuitBundles(bundles, CloseProcessTip::QuitWaitTimeout(), context, std::move(ended));
    });
    tip.AddApp(bundlePath);
    return tip.ShowDialog();
}

// A function-local static holding an empty function at first; while it stays empty,
// slotUninstallApp falls back to QuitRunningApplication, and SetQuitCheck with a null function
// brings that fallback back.
CAppScanResultView::QuitCheck& QuitCheckHook()
{
    static CAppScanResultView::QuitCheck check;
    return check;
}

// One clickable column header: its text and sort icon.
ZxStyleButtonWidget* Header(QWidget* parent, QHBoxLayout* row, const char* name, const char* labelName,
                            const char* orderName, int width, QLabel** label, QLabel** order)
{
    // A width of 0 gives the header no fixed width and a stretch of 1 in the row, so it takes
    // whatever width the fixed-width headers leave.
    auto* header = formbuild::Make<ZxStyleButtonWidget>(parent, name);
    header->setCursor(Qt::PointingHandCursor);
    if (width > 0) {
        header->setFixedWidth(width);
    }
    auto* layout = formbuild::MakeBox<QHBoxLayout>(header, 4, 0, 0, 0, 0);
    *label = formbuild::MakeLabel(header, labelName, "color: #808080;", CSkin::FONT_STYLE_PX12);
    *order = formbuild::Make<QLabel>(header, orderName, 22, 30);
    (*order)->setCursor(Qt::PointingHandCursor);
    (*order)->setAlignment(Qt::AlignCenter);
    // The stretches on both sides keep the text and its sort icon together in the middle of the
    // header.
    layout->addStretch();
    layout->addWidget(*label);
    layout->addWidget(*order);
    layout->addStretch();
    row->addWidget(header, width > 0 ? 0 : 1);
    return header;
}

}  // namespace

// Builds the page's widget tree in code; setupUi must run before any member pointer is used, since
// they are all set only there.
class Ui_CAppScanResultView
{
public:
    QVBoxLayout* verticalLayout;
    QWidget* widget_top;
    QProgressBar* progressBar_scaning;
    ZxStyleButton* pushButton_back;
    QLabel* label_title;
    QWidget* widget;
    ZxStyleButtonWidget* widget_name;
    ZxStyleButtonWidget* widget_installdate;
    ZxStyleButtonWidget* widget_size;
    ZxStyleButtonWidget* widget_frequency;
    QLabel* label_name;
    QLabel* label_installdate;
    QLabel* label_size;
    QLabel* label_frequency;
    QLabel* label_name_order;
    QLabel* label_installdate_order;
    QLabel* label_size_order;
    QLabel* label_frequency_order;
    QLabel* line;
    QStackedWidget* stackedWidget_applist;
    QWidget* page_applist;
    QTableWidget* tableWidget_applist;
    QWidget* page_nodata;
    QLabel* label_nodata_image;
    QLabel* label_nodata_string;

    void setupUi(QWidget* form)
    {
        form->setObjectName(QStringLiteral("CAppScanResultView"));
        form->resize(900, 636);
        verticalLayout = formbuild::MakeBox<QVBoxLayout>(form, 0, 0, 0, 0, 0);

        // Top band: progress along the top edge, back button and title.
        widget_top = formbuild::Make<QWidget>(form, "widget_top");
        widget_top->setFixedHeight(80);
        auto* topLayout = formbuild::MakeBox<QVBoxLayout>(widget_top, 0, 0, 2, 0, 0);
        progressBar_scaning = formbuild::Make<QProgressBar>(widget_top, "progressBar_scaning");
        progressBar_scaning->setFixedHeight(3);
        // Starts empty; UpdateScanNumbers and ScanOver move it.
        progressBar_scaning->setValue(0);
        progressBar_scaning->setTextVisible(false);
        topLayout->addWidget(progressBar_scaning);
        auto* titleRow = formbuild::MakeBox<QHBoxLayout>(nullptr, 0, 20, 0, 20, 0);
        pushButton_back = formbuild::Make<ZxStyleButton>(widget_top, "pushButton_back", 30, 30);
        titleRow->addWidget(pushButton_back);
        label_title = formbuild::Make<QLabel>(widget_top, "label_title");
        label_title->setFixedHeight(34);
        label_title->setStyleSheet(QStringLiteral("color: #333333;"));
        label_title->setAlignment(Qt::AlignCenter);
        titleRow->addWidget(label_title, 1);
        titleRow->addSpacing(30);  // as wide as the back button: the title stays centred
        topLayout->addStretch();
        topLayout->addLayout(titleRow);
        topLayout->addStretch();
        verticalLayout->addWidget(widget_top);

        // Column headers, the rule under them, and the list.
        auto* listArea = formbuild::MakeBox<QVBoxLayout>(nullptr, 0, 20, 0, 20, 20);
        widget = formbuild::Make<QWidget>(form, "widget");
        // At most 820 wide, like the table and its single column, so the headers stand over the
        // rows they describe.
        widget->setMaximumSize(820, 40);
        widget->setMinimumHeight(40);
        auto* headerRow = formbuild::MakeBox<QHBoxLayout>(widget, 0, 0, 0, 120, 0);
        widget_name = Header(widget, headerRow, "widget_name", "label_name", "label_name_order", 0, &label_name,
                             &label_name_order);
        label_name->setMaximumWidth(104);
        label_name->setAlignment(Qt::AlignCenter);
        widget_installdate = Header(widget, headerRow, "widget_installdate", "label_installdate",
                                    "label_installdate_order", 150, &label_installdate, &label_installdate_order);
        widget_size = Header(widget, headerRow, "widget_size", "label_size", "label_size_order", 195, &label_size,
                             &label_size_order);
        widget_frequency = Header(widget, headerRow, "widget_frequency", "label_frequency", "label_frequency_order",
                                  142, &label_frequency, &label_frequency_order);
        listArea->addWidget(widget);
        line = formbuild::Make<QLabel>(form, "line");
        line->setFixedHeight(1);
        line->setStyleSheet(QStringLiteral("background-color: #e6e5e6;"));
        listArea->addWidget(line);
        listArea->addSpacing(10);

        stackedWidget_applist = formbuild::Make<QStackedWidget>(form, "stackedWidget_applist");
        // The same 820 as the table and its column width set in InitView; a different value would
        // misalign headers and rows.
        stackedWidget_applist->setFixedWidth(820);
        stackedWidget_applist->setMinimumHeight(454);
        page_applist = formbuild::Make<QWidget>(stackedWidget_applist, "page_applist");
        auto* listLayout = formbuild::MakeBox<QVBoxLayout>(page_applist, 0, 0, 0, 0, 0);
        tableWidget_applist = formbuild::Make<QTableWidget>(page_applist, "tableWidget_applist");
        tableWidget_applist->setFixedWidth(820);
        listLayout->addWidget(tableWidget_applist);
        stackedWidget_applist->addWidget(page_applist);

        // Second page of the stack, shown by ShowNodataView when the list has no rows.
        page_nodata = formbuild::Make<QWidget>(stackedWidget_applist, "page_nodata");
        auto* noDataLayout = formbuild::MakeBox<QVBoxLayout>(page_nodata, 0, 0, 0, 0, 0);
        noDataLayout->addStretch();
        auto* imageRow = formbuild::MakeBox<QHBoxLayout>(nullptr, 0, 0, 0, 0, 0);
        label_nodata_image = formbuild::Make<QLabel>(page_nodata, "label_nodata_image", 90, 90);
        imageRow->addStretch();
        imageRow->addWidget(label_nodata_image);
        imageRow->addStretch();
        noDataLayout->addLayout(imageRow);
        noDataLayout->addSpacing(30);
        label_nodata_string = formbuild::Make<QLabel>(page_nodata, "label_nodata_string");
        label_nodata_string->setAlignment(Qt::AlignCenter);
        label_nodata_string->setStyleSheet(QStringLiteral("color: #333333;"));
        noDataLayout->addWidget(label_nodata_string);
        noDataLayout->addStretch();
        stackedWidget_applist->addWidget(page_nodata);
        listArea->addWidget(stackedWidget_applist, 1, Qt::AlignHCenter);
        verticalLayout->addLayout(listArea, 1);

        // retranslateUi blanks every label, so the real texts set in InitView must come after
        // setupUi, as the constructor orders them.
        retranslateUi(form);
    }

    void retranslateUi(QWidget* form)
    {
        form->setWindowTitle(QCoreApplication::translate("CAppScanResultView", "Form"));
        for (QLabel* label : {label_title, label_name, label_installdate, label_size, label_frequency,
                              label_nodata_string}) {
            label->setText(QString());
        }
    }
};

// Static because CompareApp is a plain function given to std::stable_sort and reads its plan and
// direction from here; each sort sets them right before it runs.
EnSortPlan CAppScanResultView::s_SortPlan = eSortByFrequency;
bool CAppScanResultView::s_bDesc = false;

CAppScanResultView::CAppScanResultView(QWidget* parent) : QWidget(parent), ui(new Ui_CAppScanResultView)
{
    // setupUi creates the widgets InitView styles and InitConnection connects, so the order of
    // these three calls is required.
    ui->setupUi(this);
    InitView();
    InitConnection();
}

CAppScanResultView::~CAppScanResultView()
{
    // Only the holder of the pointers is freed here; the widgets are children of this page and go
    // with it.
    delete ui;
}

void CAppScanResultView::SetQuitCheck(QuitCheck check)
{
    QuitCheckHook() = std::move(check);
}

void CAppScanResultView::InitView()
{
    m_strImagePath = gSkin.GetImagePath();
    ui->progressBar_scaning->setStyleSheet(
        QString::fromLatin1(kProgressStyle).arg(QStringLiteral("#0077c4"), QStringLiteral("#04c5ff")));
    ui->pushButton_back->setImages(m_strImagePath + QStringLiteral("/Button/back_button_normal@2x.png"),
                                   m_strImagePath + QStringLiteral("/Button/back_button_hover@2x.png"),
                                   m_strImagePath + QStringLiteral("/Button/back_button_pressing@2x.png"), QString());
    // slotUpdateScanStatus enables it two seconds after ScanOver, so the user cannot leave
    // mid-scan.
    ui->pushButton_back->setEnabled(false);  // until the scan has ended
    ui->label_title->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX16));
    ui->label_title->setText(tr("Manage All Apps on Your Computer"));
    ui->label_name->setText(tr("Name"));
    ui->label_installdate->setText(tr("Install Date"));
    ui->label_size->setText(tr("Size"));
    ui->label_frequency->setText(tr("Frequency"));
    // Every sort state is still 0 here, so all four headers show the neutral icon.
    UpdateSortIconStatus();

    QTableWidget* table = ui->tableWidget_applist;
    // One column whose cells each carry a CAppItemInfo widget; rows get a blank item too, which
    // the selection logic in SlotitemSelectionChanged reads.
    table->setColumnCount(1);
    table->setColumnWidth(0, 820);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(60);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setFocusPolicy(Qt::WheelFocus);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setShowGrid(false);
    table->setFrameShape(QFrame::NoFrame);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Selected items look the same as others; the row widget shows the selection itself through
    // SetItemSelected.
    table->setStyleSheet(QStringLiteral(
        "QTableWidget::item{background-color: #ffffff; background:#ffffff;}QTableWidget::item:selected "
        "{background-color: #ffffff; background: #ffffff;}QTableWidget{color: #484848; border:0px;}"));
    // The handle starts hidden and appears only while a row reports the pointer entering it.
    SetScrollHandleVisible(false);

    ui->label_nodata_image->setPixmap(QPixmap(m_strImagePath + QStringLiteral("/Common/not_found_icon@2x.png")));
    ui->label_nodata_image->setScaledContents(true);
    ui->label_nodata_string->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX16));
    ui->label_nodata_string->setText(tr("No Results"));
    ui->stackedWidget_applist->setCurrentWidget(ui->page_applist);
}

void CAppScanResultView::InitConnection()
{
    connect(ui->pushButton_back, &QPushButton::clicked, this, &CAppScanResultView::slotBackHome);
    connect(ui->widget_name, &ZxStyleButtonWidget::clicked, this, &CAppScanResultView::slotSortByName);
    connect(ui->widget_installdate, &ZxStyleButtonWidget::clicked, this, &CAppScanResultView::slotSortByInstallDate);
    connect(ui->widget_size, &ZxStyleButtonWidget::clicked, this, &CAppScanResultView::slotSortBySize);
    connect(ui->widget_frequency, &ZxStyleButtonWidget::clicked, this, &CAppScanResultView::slotSortByFrequency);
    connect(ui->tableWidget_applist, &QTableWidget::itemSelectionChanged, this,
            &CAppScanResultView::SlotitemSelectionChanged);
}

// Called for every row widget ever placed in the table, both in AddData and for each copy SortData
// makes, so every live row forwards its delete clicks and hover.
void CAppScanResultView::ConnectRow(CAppItemInfo* row)
{
    // The uninstall may run nested event loops (the close-applications
    // prompt, the task server's start) in which a scan's end re-sorts the
    // list and deletes this row: nothing after the row's emission touches it.
    connect(row, &CAppItemInfo::signalClickDelete, this, &CAppScanResultView::slotUninstallApp);
    connect(row, &CAppItemInfo::signalItemEnter, this, [this] { SetScrollHandleVisible(true); });
    connect(row, &CAppItemInfo::signalItemLeave, this, [this] { SetScrollHandleVisible(false); });
}

void CAppScanResultView::SetScrollHandleVisible(bool visible)
{
    ui->tableWidget_applist->verticalScrollBar()->setStyleSheet(
        QString::fromLatin1(kScrollBarStyle).arg(visible ? QStringLiteral("#c6c6c6") : QStringLiteral("transparent")));
}

// Rows go at the end in arrival order; the list only gets its order at ScanOver or a header click.
void CAppScanResultView::AddData(ST_ItemInfo* item)
{
    QTableWidget* table = ui->tableWidget_applist;
    const int row = table->rowCount();
    table->insertRow(row);
    auto* widget = new CAppItemInfo(this);
    ConnectRow(widget);
    widget->SetAppInfo(item);
    table->setCellWidget(row, 0, widget);
    // Without this blank item the row would have no item to report as selected in
    // SlotitemSelectionChanged.
    table->setItem(row, 0, new QTableWidgetItem());
    m_vecAppItem.append(widget);
    ui->label_title->setText(tr("Manage All Apps on Your Computer"));
}

// m_nProgressValue starts at 1 and grows by one per call after being shown, stopping at 99: the
// first call shows 1, the 99th and every later one show 99, and only ScanOver shows 100.
void CAppScanResultView::UpdateScanNumbers()
{
    ui->progressBar_scaning->setValue(m_nProgressValue);
    if (m_nProgressValue < 99) {
        ++m_nProgressValue;
    }
}

// Zero rows switches to the no-data page and hides the sort icons; either way the bar shows 100
// and, two seconds later, the back button is enabled and the bar hidden.
void CAppScanResultView::ScanOver()
{
    ShowNodataView(ui->tableWidget_applist->rowCount() < 1);
    ui->progressBar_scaning->setValue(100);
    // The timer is bound to this page, so it does not fire once the page is gone.
    QTimer::singleShot(2000, this, &CAppScanResultView::slotUpdateScanStatus);
    // Oldest use first, never-used applications before all; no header shows
    // a direction. Applications last used in the same second (two installed
    // together and never opened since) stand in name order: the order they
    // arrived in is the file system's, another on every disk.
    s_SortPlan = eSortByName;
    s_bDesc = false;
    // Sorting by name first and then stably by frequency leaves rows of equal frequency in
    // ascending name order.
    std::stable_sort(m_vecAppItem.begin(), m_vecAppItem.end(), &CAppScanResultView::CompareApp);
    SortData(eSortByFrequency, false);
}

void CAppScanResultView::slotUpdateScanStatus()
{
    ui->pushButton_back->setEnabled(true);
    ui->progressBar_scaning->hide();
}

void CAppScanResultView::ShowNodataView(bool noData)
{
    ui->stackedWidget_applist->setCurrentWidget(noData ? ui->page_nodata : ui->page_applist);
    for (QLabel* icon : {ui->label_name_order, ui->label_installdate_order, ui->label_size_order,
                         ui->label_frequency_order}) {
        icon->setVisible(!noData);
    }
}

// The state is one of the header's own sort fields: 0 or 2 sorts with desc true and leaves 1,
// while 1 sorts with desc false and leaves 2; e.g. first click desc, second asc, third desc again.
void CAppScanResultView::SortBy(EnSortPlan plan, int& state)
{
    SortData(plan, state != 1);
    // Read before the reset, since the reset below also zeroes the field that state refers to.
    const int next = state == 1 ? 2 : 1;
    // Only the clicked header keeps a state; every other header drops back to 0, so switching
    // columns starts over at desc true.
    m_nNameSortState = m_nInstallDateSortState = m_nSizeSortState = m_nFrequencySortState = 0;
    state = next;
    UpdateSortIconStatus();
}

void CAppScanResultView::slotSortByName()
{
    SortBy(eSortByName, m_nNameSortState);
}

void CAppScanResultView::slotSortByInstallDate()
{
    SortBy(eSortByInstallDate, m_nInstallDateSortState);
}

void CAppScanResultView::slotSortBySize()
{
    SortBy(eSortBySize, m_nSizeSortState);
}

void CAppScanResultView::slotSortByFrequency()
{
    SortBy(eSortByFrequency, m_nFrequencySortState);
}

// State 1 picks the sort_asc image, 2 sort_desc, anything else the neutral one, each scaled to fit
// 11 by 15 pixels.
void CAppScanResultView::UpdateSortIconStatus()
{
    const auto image = [this](int state) {
        const char* name = state == 1 ? "/AppManager/sort_asc@2x.png"
                           : state == 2 ? "/AppManager/sort_desc@2x.png"
                                        : "/AppManager/sort_normal@2x.png";
        return QPixmap(m_strImagePath + QLatin1String(name)).scaled(11, 15, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    };
    ui->label_name_order->setPixmap(image(m_nNameSortState));
    ui->label_installdate_order->setPixmap(image(m_nInstallDateSortState));
    ui->label_size_order->setPixmap(image(m_nSizeSortState));
    ui->label_frequency_order->setPixmap(image(m_nFrequencySortState));
}

// Uses the static plan and direction set by the caller; equal keys give false in both directions,
// so std::stable_sort keeps their existing order, and an unknown plan leaves the whole list as it
// was.
bool CAppScanResultView::CompareApp(CAppItemInfo* a, CAppItemInfo* b)
{
    const auto before = [](auto x, auto y) { return s_bDesc ? x > y : x < y; };
    switch (s_SortPlan) {
    case eSortByName:
        // UTF-16 code units of the lower-cased names; no locale collation.
        return before(a->GetAppName().toLower(), b->GetAppName().toLower());
    case eSortByInstallDate:
        return before(a->GetInstallDate(), b->GetInstallDate());
    case eSortBySize:
        return before(a->GetSzie(), b->GetSzie());
    case eSortByFrequency:
        return before(a->GetFrequency(), b->GetFrequency());
    }
    return false;
}

// Rebuilds every row widget after sorting; rows whose uninstall is still pending come back in
// their uninstalling look, else they would offer a second uninstall.
void CAppScanResultView::SortData(EnSortPlan plan, bool desc)
{
    s_SortPlan = plan;
    s_bDesc = desc;
    std::stable_sort(m_vecAppItem.begin(), m_vecAppItem.end(), &CAppScanResultView::CompareApp);

    // New rows for the new order (the uninstalling ones stay so), then the
    // old ones go: the table forgets a cell widget that is deleted.
    QVector<CAppItemInfo*> rows;
    rows.reserve(m_vecAppItem.size());
    for (CAppItemInfo* old : m_vecAppItem) {
        auto* copy = new CAppItemInfo(old, this);
        ConnectRow(copy);
        if (copy->GetUninstallStatus() && m_setUninstalling.contains(copy->GetAppDataUUID())) {
            copy->ChangetoUnstallView();
        }
        rows.append(copy);
    }
    QTableWidget* table = ui->tableWidget_applist;
    // Clearing the selection while the old widgets still live means any selection-changed slot it
    // triggers still finds them.
    table->clearSelection();
    qDeleteAll(m_vecAppItem);
    table->clear();
    table->setRowCount(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        table->setCellWidget(i, 0, rows[i]);
        table->setItem(i, 0, new QTableWidgetItem());
    }
    // From here the vector again matches the table row by row.
    m_vecAppItem = rows;
}

// Records the identifier only when a listed row has it, and changes just the first such row; a
// null record or data is ignored.
void CAppScanResultView::SetUninstalling(ST_ItemInfo* item)
{
    if (item == nullptr || item->pData == nullptr) {
        return;
    }
    const QString id = QString::fromStdString(item->pData->strId);
    for (CAppItemInfo* row : m_vecAppItem) {
        if (row->GetAppDataUUID() == id) {
            m_setUninstalling.insert(id);
            row->ChangetoUnstallView();
            return;
        }
    }
}

// A null record gives an empty identifier, which skips the search but still refreshes the title;
// the search runs from the last row and stops at the first match.
void CAppScanResultView::UpdateUninstallStatus(ST_ItemInfo* item, bool success, const QString& reason)
{
    const QString id = item && item->pData ? QString::fromStdString(item->pData->strId) : QString();
    QTableWidget* table = ui->tableWidget_applist;
    for (int i = m_vecAppItem.size() - 1; i >= 0 && !id.isEmpty(); --i) {
        CAppItemInfo* row = m_vecAppItem[i];
        if (row->GetAppDataUUID() != id) {
            continue;
        }
        // Removed whether it worked or failed, so a later sort no longer restores the uninstalling
        // look.
        m_setUninstalling.remove(id);
        if (success) {
            const ST_AppFiles* files = row->GetAppInfo() && row->GetAppInfo()->pData
                ? row->GetAppInfo()->pData->pAppFiles
                : nullptr;
            // The key is copied before the row goes, because removing the row deletes the widget
            // that leads to it.
            const std::string appKey = files ? files->strAppKey : std::string();
            m_vecAppItem.remove(i);
            table->removeRow(i);  // deletes the table item and the row widget
            CountLeftoversOfLastCopies(appKey);
            if (m_vecAppItem.isEmpty()) {
                ShowNodataView(true);  // the last one went: "No Results", as after a scan that found none
            }
        } else {
            // The row stays listed and shows the reason as its failure tip.
            row->UninstallFailed(reason);
        }
        break;
    }
    UpdateTitle();
}

// The failure title shows only when the list is non-empty and no row's GetUninstallStatus returns
// true; an empty list keeps the normal title.
void CAppScanResultView::UpdateTitle()
{
    const bool allFailed = !m_vecAppItem.isEmpty()
        && std::none_of(m_vecAppItem.begin(), m_vecAppItem.end(),
                        [](CAppItemInfo* row) { return row->GetUninstallStatus(); });
    ui->label_title->setText(allFailed ? tr("Uninstall failed. Please return to Home page and try again.")
                                       : tr("Manage All Apps on Your Computer"));
}

// The path comes from the record as UTF-8; a test hook set by SetQuitCheck takes the place of the
// default quit prompt.
void CAppScanResultView::slotUninstallApp(ST_ItemInfo* pData)
{
    if (pData == nullptr || pData->pData == nullptr) {
        return;
    }
    const QString path = QString::fromUtf8(pData->pData->strPath.c_str());
    const QuitCheck& check = QuitCheckHook();
    // The prompt and the confirmation run their own event loops, in which
    // the page may be dropped; the controller checks that the record is
    // still one of its own.
    const QPointer<CAppScanResultView> self(this);
    const bool proceed = check ? check(path) : QuitRunningApplication(path);
    // The confirmation shows only while the page exists and the quit check allowed it, and the
    // signal goes out only if the page also survived the confirmation.
    if (self && proceed && ConfirmUninstall(pData) && self) {
        emit signalUninstallApp(pData);
    }
}

// Expects a record with data, as slotUninstallApp checks before ConfirmUninstall calls this;
// without a file list it gives one line, the bundle path with the record's total size.
QString CAppScanResultView::UninstallDetails(const ST_ItemInfo* item) const
{
    const ST_BaseData& data = *item->pData;
    const auto line = [](const std::string& path, long long size) {
        // The size first: it stays in view however long the path is.
        return CommonTools::TrasnferSizeToQString(size) + QStringLiteral("  ") + QString::fromUtf8(path.c_str());
    };
    const ST_AppFiles* files = data.pAppFiles;
    if (files == nullptr || files->vecFiles.empty()) {
        return line(data.strPath, data.llSize);
    }
    // While another copy of the application stays listed, the engine
    // removes this bundle alone (the data is the other copy's): the bundle
    // is listed first, the leftovers after it.
    const bool otherCopy = OtherCopyListed(item);
    QStringList lines;
    // E.g. files bundle 200 MB and cache 5 MB give both lines, but only the bundle line while
    // another copy stays listed.
    for (const ST_AppFile& file : files->vecFiles) {
        lines.append(line(file.strPath, file.llSize));
        if (otherCopy) {
            break;
        }
    }
    return lines.join(QLatin1Char('\n'));
}

// An empty key means the record belongs to no group of copies, so it never counts as having
// another.
bool CAppScanResultView::OtherCopyListed(const ST_ItemInfo* item) const
{
    const ST_AppFiles* files = item && item->pData ? item->pData->pAppFiles : nullptr;
    if (files == nullptr || files->strAppKey.empty()) {
        return false;
    }
    for (CAppItemInfo* row : m_vecAppItem) {
        const ST_ItemInfo* other = row->GetAppInfo();
        // A copy whose uninstall is queued goes before this one does.
        if (other == item || m_setUninstalling.contains(row->GetAppDataUUID())) {
            continue;
        }
        if (other != nullptr && other->pData != nullptr && other->pData->pAppFiles != nullptr
            && other->pData->pAppFiles->strAppKey == files->strAppKey) {
            return true;
        }
    }
    return false;
}

// For each remaining row with this key that now has no other listed copy, its size becomes the sum
// of its files, written into the controller's record and redrawn only when it changed.
void CAppScanResultView::CountLeftoversOfLastCopies(const std::string& appKey)
{
    if (appKey.empty()) {
        return;
    }
    for (CAppItemInfo* row : m_vecAppItem) {
        ST_ItemInfo* item = row->GetAppInfo();
        ST_BaseData* data = item ? item->pData : nullptr;
        if (data == nullptr || data->pAppFiles == nullptr || data->pAppFiles->strAppKey != appKey
            || OtherCopyListed(item)) {
            continue;
        }
        // E.g. copies A and B share a key; A goes, B is now the last, so B's bundle of 100 plus
        // leftovers of 30 makes its size 130.
        long long takes = 0;
        for (const ST_AppFile& file : data->pAppFiles->vecFiles) {
            takes += file.llSize;
        }
        if (takes != data->llSize) {
            data->llSize = takes;
            row->ShowSize();
        }
    }
}

// item->pData is dereferenced, so the caller must have checked it; exec blocks in a nested event
// loop until the user answers.
bool CAppScanResultView::ConfirmUninstall(const ST_ItemInfo* item)
{
    // The user sees what goes (the bundle and every leftover with its size)
    // and nothing is removed unless they answer Yes.
    ZxMessageBox box(tr("Uninstall %1 permanently? Its files cannot be restored.").arg(QString::fromUtf8(item->pData->strName.c_str())), QString(),
                     ZxMessageBox::MSGBOX_YES | ZxMessageBox::MSGBOX_NO, this);
    box.SetDetailsList(UninstallDetails(item));
    box.exec();
    return box.GetClickedBtn() == ZxMessageBox::MSGBOX_YES;
}

// Leaves only on Yes; anything else keeps the results page.
void CAppScanResultView::slotBackHome()
{
    ZxMessageBox box(LeaveResultsQuestion::Text(), QString(),
                     ZxMessageBox::MSGBOX_YES | ZxMessageBox::MSGBOX_NO, this, true);
    QString details = LeaveResultsQuestion::Details();
    box.setDetailsText(details);
    box.exec();
    if (box.GetClickedBtn() == ZxMessageBox::MSGBOX_YES) {
        emit signalBackHome();
    }
}

// Walks both lists only as far as the shorter one, marking the widgets of selected rows and
// clearing only widgets that still report a selection.
void CAppScanResultView::SlotitemSelectionChanged()
{
    QTableWidget* table = ui->tableWidget_applist;
    for (int row = 0; row < table->rowCount() && row < m_vecAppItem.size(); ++row) {
        QTableWidgetItem* item = table->item(row, 0);
        CAppItemInfo* widget = m_vecAppItem[row];
        if (item != nullptr && item->isSelected()) {
            widget->SetItemSelected(true);
        } else if (widget->IsSelected()) {
            widget->SetItemSelected(false);
        }
    }
}
