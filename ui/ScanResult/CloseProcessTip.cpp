/*
 * Asks the user to quit the applications that stand in the way and ends them: CloseProcessTip
 * lists each application path as a CloseAppItem row with its icon, its name and a Close button,
 * under the dialog's own Ignore and Quit All buttons. Closing one or all goes through Quit, which
 * ends the processes by name (or through an injected quitter) and waits, for a timeout shared by
 * every dialog, until StillRunning finds none of them left. During that wait the dialog's controls
 * are disabled, and a close request is only remembered by done and carried out when the wait ends.
 * ShowDialog runs the dialog modally and tells whether the user did anything but ignore.
 */
#include "CloseProcessTip.h"

#include "AddressOpener.h"
#include "CSkin.h"
#include "CommonTools.h"
#include "EntryIcon.h"
#include "FormBuild.h"
#include "ProcessEndWait.h"
#include "ZxDrawLabel.h"
#include "ZxLabel.h"
#include "ZxStyleButton.h"
#include "ZxStyleWidget.h"

#include <platform/ChromeFamily.h>
#include <platform/DesktopApplications.h>
#include <platform/LinuxPlaces.h>
#include <platform/ProcessTable.h>
#include <platform/Settings.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSet>
#include <QSpacerItem>
#include <QPointer>
#include <QTableWidget>
#include <QVBoxLayout>

#include <unistd.h>

#include <atomic>
#include <memory>

namespace {

// The wait for quitting applications, in milliseconds, shared by every dialog and by
// QuitApplications; each wait reads it once, when it begins.
std::atomic<int> g_quitWaitMs{CloseProcessTip::kDefaultQuitWaitMs};

// The names among `names` of which some process of the user still runs: a
// browser of Chrome's family as the privacy page tells it (its profile's
// lock held, or a process of its builds' executables, by their paths:
// platform::ChromeBrowserRuns), any other application by its executable's
// name.
QSet<QString> StillRunning(const QSet<QString>& names)
{
    QSet<QString> running;
    QSet<QString> byName;
    // A name of Chrome's family is checked right away, through its profile lock or its
    // executables; every other name is kept for a single pass over the process table.
    for (const QString& name : names) {
        platform::ChromeBrowser browser;
        if (!platform::ChromeBrowserOfName(name.toUtf8().toStdString(), &browser)) {
            byName.insert(name);
        } else if (platform::ChromeBrowserRuns(browser, platform::HomeDir())) {
            running.insert(name);
        }
    }
    // With no name left to match by executable, the process table is not read at all.
    if (byName.isEmpty()) {
        return running;
    }
    // Only processes whose uid is the current user's are matched.
    const long uid = static_cast<long>(getuid());
    for (const platform::ProcessInfo& process : platform::RunningProcesses()) {
        if (process.uid != uid || process.exeName.empty()) {
            continue;  // exited (a zombie has no executable any more) or not ours to end
        }
        // The executable's name is decoded the way QFile decodes file names, so it compares with
        // the application names as given.
        const QString name = QFile::decodeName(QByteArray::fromStdString(process.exeName));
        if (byName.contains(name)) {
            running.insert(name);
        }
    }
    return running;
}

}  // namespace

using formbuild::Image;

// --- CloseAppItem -----------------------------------------------------------------

class Ui_CloseAppItem
{
public:
    QHBoxLayout* horizontalLayout;
    ZxDrawLabel* label_icon;
    QLabel* label_name;
    ZxStyleButton* pushButton_close;

    // Builds the row by hand: a fixed 400 by 50 bar holding the icon, the name stretched to fill
    // the room, and an 80 by 20 Close button, with its texts translated under the context
    // CloseAppItem.
    void setupUi(QWidget* form)
    {
        form->setObjectName(QStringLiteral("CloseAppItem"));
        form->setFixedSize(400, 50);
        form->setAttribute(Qt::WA_StyledBackground, true);
        form->setStyleSheet(QStringLiteral("background-color: #efefef;"));
        horizontalLayout = formbuild::Make<QHBoxLayout>(form, "horizontalLayout");
        horizontalLayout->setSpacing(20);
        horizontalLayout->setContentsMargins(20, 0, 20, 0);
        label_icon = formbuild::Make<ZxDrawLabel>(form, "label_icon");
        label_icon->setFixedSize(32, 32);
        horizontalLayout->addWidget(label_icon);
        label_name = formbuild::Make<QLabel>(form, "label_name");
        horizontalLayout->addWidget(label_name, 1);
        pushButton_close = formbuild::Make<ZxStyleButton>(form, "pushButton_close");
        pushButton_close->setFixedSize(80, 20);
        horizontalLayout->addWidget(pushButton_close);
        form->setWindowTitle(QCoreApplication::translate("CloseAppItem", "Form"));
        pushButton_close->setText(QCoreApplication::translate("CloseAppItem", "Close"));
    }
};

// Styles the row's texts and button from the skin, and turns a click of Close into
// signalCloseProcess carrying this row's path.
CloseAppItem::CloseAppItem(QWidget* parent) : QWidget(parent), ui(new Ui_CloseAppItem)
{
    ui->setupUi(this);
    ui->label_name->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX14));
    ui->pushButton_close->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX12));
    ui->pushButton_close->setImages(Image("Button/button80_white_normal@2x.png"),
                                    Image("Button/button80_white_hover@2x.png"),
                                    Image("Button/button80_white_pressing@2x.png"),
                                    Image("Button/button80_white_normal@2x.png"));
    ui->pushButton_close->setTextColor(QStringLiteral("#333333"), QStringLiteral("#333333"),
                                       QStringLiteral("#ffffff"), QString());
    connect(ui->pushButton_close, &QPushButton::clicked, this, &CloseAppItem::slotCloseProcess);
}

CloseAppItem::~CloseAppItem()
{
    delete ui;
}

// Shows an existing file's own icon; for a path that names no file, the desktop's icon for the
// application of that name; and the skin's default picture when neither is found.
void CloseAppItem::SetAppInfo(QString path)
{
    m_strAppPath = path;
    const QString name = CommonTools::GetAppName(path);
    bool shown = false;
    if (QFileInfo::exists(path)) {
        ui->label_icon->setFilePath(path);
        // shown is true only when the icon provider finds an icon for the file; otherwise the
        // default picture is drawn instead.
        shown = !QFileIconProvider().icon(QFileInfo(path)).isNull();
    } else {
        // A bundle's path names no file on this desktop: the icon the
        // desktop shows for the application's Linux build (its entry's Icon
        // in the icon theme).
        ui->label_icon->setIcon(DesktopIconOfApp(name));
        shown = desktopicon::Shows(ui->label_icon->icon());
    }
    if (!shown) {
        // No icon for it on this desktop: the skin's application picture.
        ui->label_icon->setImages(Image("DataIcon/app_default@2x.png"));
    }
    ui->label_icon->update();
    ui->label_name->setText(name);
}

// Looks the name up as a Linux executable and takes the icon its desktop entry names; failing
// that, the theme icon of the lowered, hyphenated name. Returns a null icon when neither shows.
QIcon CloseAppItem::DesktopIconOfApp(const QString& name)
{
    QIcon icon;
    const std::string executable = platform::LinuxExecutableOfApp(name.toUtf8().toStdString());
    if (!executable.empty()) {
        // The desktop entries are read once, on the first call that finds an executable, and kept
        // for the rest of the program's life.
        static platform::DesktopApplications applications;
        icon = desktopicon::EntryIcon(applications.IconFor(executable));
    }
    if (!desktopicon::Shows(icon)) {
        // The theme's icon of the name ("Google Chrome": google-chrome).
        icon = desktopicon::EntryIcon(name.toLower().replace(QLatin1Char(' '), QLatin1Char('-')).toStdString());
    }
    return desktopicon::Shows(icon) ? icon : QIcon();
}

QString CloseAppItem::GetAppInfo()
{
    return m_strAppPath;
}

void CloseAppItem::slotCloseProcess()
{
    emit signalCloseProcess(m_strAppPath);
}

// --- CloseProcessTip --------------------------------------------------------------

class Ui_CloseProcessTip
{
public:
    QVBoxLayout* verticalLayout;
    ZxStyleWidget* widget;
    QVBoxLayout* layout_body;
    QVBoxLayout* layout_texts;
    QLabel* label_title;
    ZxLabel* label_subtitle;
    QLabel* label_line;
    QVBoxLayout* layout_table;
    QTableWidget* tableWidget_appinfo;
    QHBoxLayout* layout_buttons;
    ZxStyleButton* pushButton_ignore;
    ZxStyleButton* pushButton_exitall;

    // Builds the fixed 460 by 280 dialog: a title and a wrapping subtitle over a rule, a
    // one-column table 110 pixels high with rows of 50 pixels, so about two rows show before it
    // scrolls, and then Ignore at the left and Quit All at the right.
    void setupUi(QDialog* dialog)
    {
        dialog->setObjectName(QStringLiteral("CloseProcessTip"));
        dialog->setFixedSize(460, 280);
        dialog->setStyleSheet(QStringLiteral("background-color: #efefef;"));
        verticalLayout = formbuild::MakeBox<QVBoxLayout>(dialog, 0, 0, 0, 0, 0);
        widget = formbuild::Make<ZxStyleWidget>(dialog, "widget");
        verticalLayout->addWidget(widget);

        layout_body = formbuild::MakeBox<QVBoxLayout>(widget, 10, 20, 20, 20, 16);

        layout_texts = formbuild::MakeBox<QVBoxLayout>(nullptr, 0, 5, 0, 5, 0);
        label_title = formbuild::Make<QLabel>(widget, "label_title");
        label_title->setMinimumWidth(395);
        label_title->setWordWrap(true);
        label_title->setStyleSheet(QStringLiteral("color: #333333;"));
        layout_texts->addWidget(label_title);
        label_subtitle = formbuild::Make<ZxLabel>(widget, "label_subtitle");
        label_subtitle->setMinimumWidth(395);
        label_subtitle->setStyleSheet(QStringLiteral("color: #808080;"));
        layout_texts->addWidget(label_subtitle);
        layout_texts->addSpacing(16);
        label_line = formbuild::Make<QLabel>(widget, "label_line");
        label_line->setFixedHeight(1);
        label_line->setStyleSheet(QStringLiteral("background-color: #d8d8d8;"));
        layout_texts->addWidget(label_line);
        layout_body->addLayout(layout_texts);

        layout_table = new QVBoxLayout();
        layout_table->setSpacing(0);
        tableWidget_appinfo = formbuild::Make<QTableWidget>(widget, "tableWidget_appinfo");
        tableWidget_appinfo->setFixedHeight(110);
        tableWidget_appinfo->setMaximumWidth(400);
        tableWidget_appinfo->setStyleSheet(QStringLiteral("border:transparent;\nbackground-color: #efefef;"));
        tableWidget_appinfo->setFrameShape(QFrame::NoFrame);
        tableWidget_appinfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        tableWidget_appinfo->setColumnCount(1);
        tableWidget_appinfo->setShowGrid(false);
        tableWidget_appinfo->horizontalHeader()->setFixedHeight(51);
        tableWidget_appinfo->horizontalHeader()->hide();
        tableWidget_appinfo->horizontalHeader()->setStretchLastSection(true);
        tableWidget_appinfo->verticalHeader()->hide();
        tableWidget_appinfo->verticalHeader()->setDefaultSectionSize(50);
        tableWidget_appinfo->setSelectionMode(QAbstractItemView::NoSelection);
        tableWidget_appinfo->setEditTriggers(QAbstractItemView::NoEditTriggers);
        tableWidget_appinfo->setFocusPolicy(Qt::NoFocus);
        tableWidget_appinfo->verticalScrollBar()->setStyleSheet(QStringLiteral(
            "QScrollBar{background: transparent; width: 6px; border: 0px;}QScrollBar::handle{background:#c6c6c6; "
            "border:0px; border-radius:3px;}QScrollBar::handle:hover{background: #7f7f7f;}QScrollBar::sub-line{"
            "background: transparent; height: 0px;}QScrollBar::add-line{background: transparent; height: 0px;}"
            "QScrollBar::sub-page{background: transparent;}QScrollBar::add-page{background: transparent;}"));
        layout_table->addWidget(tableWidget_appinfo);
        layout_table->addStretch();
        layout_body->addLayout(layout_table);

        layout_buttons = new QHBoxLayout();
        pushButton_ignore = formbuild::Make<ZxStyleButton>(widget, "pushButton_ignore");
        pushButton_ignore->setFixedSize(100, 26);
        layout_buttons->addWidget(pushButton_ignore);
        layout_buttons->addStretch();
        pushButton_exitall = formbuild::Make<ZxStyleButton>(widget, "pushButton_exitall");
        pushButton_exitall->setFixedSize(100, 26);
        pushButton_exitall->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
        layout_buttons->addWidget(pushButton_exitall);
        layout_body->addLayout(layout_buttons);

        dialog->setWindowTitle(QCoreApplication::translate("CloseProcessTip", "Dialog"));
        label_title->setText(QCoreApplication::translate("CloseProcessTip", "Please Quit the Following Application(s)"));
        pushButton_ignore->setText(QCoreApplication::translate("CloseProcessTip", "Ignore"));
        pushButton_exitall->setText(QCoreApplication::translate("CloseProcessTip", "Quit All"));
    }
};

// The window is frameless, so the body widget is made draggable to move the dialog.
CloseProcessTip::CloseProcessTip(QWidget* parent) : QDialog(parent), ui(new Ui_CloseProcessTip)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    ui->widget->setEnabledMouseDrag(this, true);
    ui->label_title->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX16));
    ui->label_subtitle->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX14));
    ui->label_subtitle->resize(410, ui->label_subtitle->height());  // the body's width: wrap at it
    ui->label_subtitle->SetPaddingWidth(0);
    ui->label_subtitle->SetContent(tr("Please quit the following application(s) before proceeding."));
    ui->pushButton_ignore->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX14));
    ui->pushButton_ignore->setImages(Image("Button/button100_white_normal@2x.png"),
                                     Image("Button/button100_white_hover@2x.png"),
                                     Image("Button/button100_white_pressing@2x.png"),
                                     Image("Button/button100_white_normal@2x.png"));
    ui->pushButton_ignore->setTextColor(QStringLiteral("#333333"), QStringLiteral("#333333"),
                                        QStringLiteral("#ffffff"), QString());
    ui->pushButton_exitall->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX14));
    ui->pushButton_exitall->setImages(Image("Button/button100_normal@2x.png"), Image("Button/button100_hover@2x.png"),
                                      Image("Button/button100_pressing@2x.png"),
                                      Image("Button/button100_normal@2x.png"));
    connect(ui->pushButton_exitall, &QPushButton::clicked, this, &CloseProcessTip::slotCloseAll);
    connect(ui->pushButton_ignore, &QPushButton::clicked, this, &CloseProcessTip::slotIgnore);
}

CloseProcessTip::~CloseProcessTip()
{
    delete ui;
}

// Appends a path to the list; duplicates are kept, and rows are made from the list only when
// ShowDialog runs.
void CloseProcessTip::AddApp(QString path)
{
    m_listAppPath.append(path);
}

// Returns the list itself, not a copy: after the dialog it holds the paths whose row was not
// closed one by one, and a caller's change shows in the next ShowDialog.
QList<QString>* CloseProcessTip::GetUnCloseList()
{
    return &m_listAppPath;
}

// Changes the wait of every later quit, from any dialog; a wait already under way keeps the value
// it read when it began.
void CloseProcessTip::SetQuitWaitTimeout(int milliseconds)
{
    g_quitWaitMs.store(milliseconds);
}

int CloseProcessTip::QuitWaitTimeout()
{
    return g_quitWaitMs.load();
}

// Asks the processes of each non-empty name to end, then hands WaitForProcessesToEnd a check that
// returns the names still running, along with the shared wait and ended. An empty name is skipped,
// so a list of only empty names waits on nothing.
void CloseProcessTip::QuitApplications(const QStringList& names, QObject* context, Ended ended)
{
    auto pending = std::make_shared<QSet<QString>>();
    for (const QString& name : names) {
        if (!name.isEmpty()) {
            CommonTools::KillProcess(name);
            pending->insert(name);
        }
    }
    WaitForProcessesToEnd(
        context, QStringLiteral("CloseProcessTip"),
        [pending]() {
            *pending = StillRunning(*pending);
            return QStringList(pending->begin(), pending->end());
        },
        g_quitWaitMs.load(), std::move(ended));
}

// Rebuilds the rows from the list each time it runs, then shows the dialog modally; it returns
// true unless Ignore accepted it, so closing each application, Quit All or any other reject all
// give true.
bool CloseProcessTip::ShowDialog()
{
    ui->tableWidget_appinfo->clearContents();
    ui->tableWidget_appinfo->setRowCount(m_listAppPath.size());
    for (int i = 0; i < m_listAppPath.size(); ++i) {
        // A click on a row's Close quits just that row's path.
        auto* item = new CloseAppItem(this);
        connect(item, &CloseAppItem::signalCloseProcess, this, &CloseProcessTip::slotCloseProcess);
        item->SetAppInfo(m_listAppPath.at(i));
        ui->tableWidget_appinfo->setCellWidget(i, 0, item);
    }
    return exec() != QDialog::Accepted;
}

// Disables the dialog, ends the applications of paths (through m_quitter when one is set, else by
// their names through QuitApplications), and when the wait ends enables it again, runs then, and
// carries out any close asked for meanwhile. m_quitPaths collects every path handed in.
void CloseProcessTip::Quit(const QStringList& paths, std::function<void()> then)
{
    m_quitPaths.append(paths);
    SetQuitting(true);
    // A browser the desktop's opener started for an address of the program
    // may be among what goes: its opener's end is then no failure to open.
    CAddressOpener::Instance()->ProgramEndsProcesses();
    // The dialog may be deleted before the wait ends; the guarded pointer makes the end do nothing
    // then, then included.
    const QPointer<CloseProcessTip> self(this);
    Ended ended = [self, then = std::move(then)](bool) {
        if (!self) {
            return;
        }
        // The dialog takes answers again before then runs, so a reject inside then closes it at
        // once instead of being deferred.
        self->SetQuitting(false);
        then();
        // A close asked for during the wait is carried out now, unless then has already closed the
        // dialog.
        if (self->m_closeAfterQuit && self->isVisible()) {
            self->QDialog::done(*self->m_closeAfterQuit);
        }
        self->m_closeAfterQuit.reset();
    };
    if (m_quitter) {
        m_quitter(paths, this, std::move(ended));
        return;
    }
    // The default quitter ends applications by the name derived from each path, not by the path
    // itself.
    QStringList names;
    for (const QString& path : paths) {
        names.append(CommonTools::GetAppName(path));
    }
    QuitApplications(names, this, std::move(ended));
}

void CloseProcessTip::SetQuitting(bool quitting)
{
    // Until the applications have exited the prompt takes no answer (what
    // was pressed before the wait began is answered after it).
    m_bQuitting = quitting;
    // Only the table and the two buttons are disabled; a close such as Escape's reject still
    // reaches done and is deferred there.
    ui->tableWidget_appinfo->setEnabled(!quitting);
    ui->pushButton_ignore->setEnabled(!quitting);
    ui->pushButton_exitall->setEnabled(!quitting);
}

void CloseProcessTip::done(int result)
{
    // While quitting, a close is only remembered, the last one winning, and Quit's end carries it
    // out; otherwise the dialog closes as usual.
    if (m_bQuitting) {
        m_closeAfterQuit = result;
        return;
    }
    QDialog::done(result);
}

void CloseProcessTip::slotCloseProcess(QString strAppPath)
{
    // When the wait ends, the path's row and its first entry in the list go, and removing the last
    // entry rejects the dialog, which ShowDialog reports as not ignored.
    Quit({strAppPath}, [this, strAppPath] {
        for (int row = 0; row < ui->tableWidget_appinfo->rowCount(); ++row) {
            // The row is found again by its path, not by its index, since other rows may have gone
            // during the wait; with a duplicated path only the first matching row goes.
            auto* item = qobject_cast<CloseAppItem*>(ui->tableWidget_appinfo->cellWidget(row, 0));
            if (item != nullptr && item->GetAppInfo() == strAppPath) {
                ui->tableWidget_appinfo->removeRow(row);  // deletes the row's widget
                break;
            }
        }
        m_listAppPath.removeOne(strAppPath);
        if (m_listAppPath.isEmpty()) {
            reject();
        }
    });
}

void CloseProcessTip::slotCloseAll()
{
    // Quits every listed path in one wait, then rejects; the list itself is left as it was, so
    // GetUnCloseList still names them all afterwards.
    Quit(m_listAppPath, [this] { reject(); });
}

void CloseProcessTip::slotIgnore()
{
    // Ignore leaves the applications running and makes ShowDialog return false.
    accept();
}
