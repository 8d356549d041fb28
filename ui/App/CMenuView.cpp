/*
 * Builds the main window's menu bar once, from the constructor: a Window menu with Minimize, a
 * disabled Zoom, the product name and Quit, and a Help menu whose web items pass through
 * CommonTools::IsLinkOpen first. Dialog items only emit this object's signals for a receiver to
 * act on, while web items call CommonTools directly. When the bar is drawn inside the window, the
 * window then grows by the bar's height. Every action is a child of this object.
 */
#include "CMenuView.h"

#include "CommonTools.h"
#include "ProductInfo.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

CMenuView::CMenuView(QMainWindow* mainWindow, QPushButton* menuButton)
    : QWidget(nullptr)
    , m_pMainWindow(mainWindow)
    , m_pMenuButton(menuButton)
{
    InitMenuForMac();
}

void CMenuView::InitMenuForMac()
{
    // With no main window nothing is built, and once the Window menu exists a second call adds no
    // duplicate menus.
    if (m_pMainWindow == nullptr || m_pWindowMenu != nullptr) {
        return;
    }
    QMenuBar* bar = m_pMainWindow->menuBar();

    m_pWindowMenu = bar->addMenu(tr("Window"));
    auto* minimize = new QAction(tr("Minimize"), this);
    connect(minimize, &QAction::triggered, m_pMainWindow, &QWidget::showMinimized);
    auto* zoom = new QAction(tr("Zoom"), this);
    zoom->setEnabled(false);
    auto* product = new QAction(QString::fromLatin1(ProductInfo::kProductName), this);
    m_pWindowMenu->addAction(minimize);
    m_pWindowMenu->addAction(zoom);
    m_pWindowMenu->addSeparator();
    m_pWindowMenu->addAction(product);
    // The desktop's habit: Quit with Ctrl+Q. The window's own close asks
    // first (and stops a running clean); the shortcut is the window's, so it
    // works with the menu closed.
    m_pActQuit = new QAction(tr("Quit"), this);
    // Spelled out: the standard Quit key is empty where the platform theme
    // names none.
    m_pActQuit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // WindowShortcut makes Ctrl+Q fire while focus is anywhere in the main window, not only in a
    // widget that holds the action.
    m_pActQuit->setShortcutContext(Qt::WindowShortcut);
    connect(m_pActQuit, &QAction::triggered, m_pMainWindow, &QWidget::close);
    m_pWindowMenu->addSeparator();
    m_pWindowMenu->addAction(m_pActQuit);
    m_pMainWindow->addAction(m_pActQuit);

    auto* guide = new QAction(tr("Guide"), this);
    auto* support = new QAction(tr("Technical Support"), this);
    auto* feedback = new QAction(tr("Feedback"), this);
    auto* update = new QAction(tr("Check for Updates"), this);
    auto* facebook = new QAction(tr("Facebook"), this);
    auto* twitter = new QAction(tr("Twitter"), this);
    auto* review = new QAction(tr("Review"), this);
    auto* about = new QAction(tr("&About"), this);
    m_pActLanguage = new QAction(tr("Language"), this);

    // The three dialog items only forward as signals; whoever connects to them opens the dialogs.
    connect(update, &QAction::triggered, this, &CMenuView::signalShowUpdateDlg);
    connect(m_pActLanguage, &QAction::triggered, this, &CMenuView::signalShowLanguagePopDlg);
    connect(about, &QAction::triggered, this, &CMenuView::signalShowAboutDlg);
    connect(guide, &QAction::triggered, this, [] { CommonTools::LinkWebTutorial(); });
    connect(review, &QAction::triggered, this, [] { CommonTools::LinkWebWriteProductReview(); });
    connect(support, &QAction::triggered, this, [] { CommonTools::LinkWebContactUs(); });
    connect(facebook, &QAction::triggered, this, [] { CommonTools::LinkWebViewFacebookFanPage(); });
    connect(twitter, &QAction::triggered, this, [] { CommonTools::LinkWebFollowUsTwitter(); });
    connect(feedback, &QAction::triggered, this, [] { CommonTools::FeedbackWindow(); });

    m_pHelpMenu = bar->addMenu(tr("Help"));
    // Each link item is asked about once, as it is added.
    const auto addIfOpen = [this](QAction* action, const char* entry) {
        if (CommonTools::IsLinkOpen(QLatin1String(entry))) {
            m_pHelpMenu->addAction(action);
        }
    };
    addIfOpen(guide, "Guide");
    addIfOpen(support, "Support");
    // Feedback, About and Language skip the link check and are always present.
    m_pHelpMenu->addAction(feedback);
    addIfOpen(update, "CheckNewVersion");
    m_pHelpMenu->addSeparator();
    addIfOpen(facebook, "Facebook");
    addIfOpen(twitter, "Twitter");
    m_pHelpMenu->addSeparator();
    addIfOpen(review, "Review");
    m_pHelpMenu->addAction(about);
    m_pHelpMenu->addAction(m_pActLanguage);

    MakeRoomForMenuBar();
}

void CMenuView::MakeRoomForMenuBar()
{
    QMenuBar* bar = m_pMainWindow->menuBar();
    // A native bar lives outside the window, so it takes none of its height and nothing changes.
    if (bar->isNativeMenuBar()) {
        return;
    }
    // Minimum, maximum and current heights all grow by the same amount and widths stay, so a
    // window fixed at 690 rows (minimum equal to maximum) with a 24-row bar becomes fixed at 714,
    // leaving 690 below the bar.
    const int extra = bar->sizeHint().height();
    const QSize minimum = m_pMainWindow->minimumSize();
    const QSize maximum = m_pMainWindow->maximumSize();
    m_pMainWindow->setMinimumSize(minimum.width(), minimum.height() + extra);
    m_pMainWindow->setMaximumSize(maximum.width(), maximum.height() + extra);
    m_pMainWindow->resize(m_pMainWindow->width(), m_pMainWindow->height() + extra);
}
