#include "CommonZxToolTips.h"
#include "ControllerInstance.h"

#include "ZxToolTips.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QScreen>
#include <QMutex>
#include <QMutexLocker>

namespace {

constexpr int kExtraHeight = 20;  // pixels below the wrapped lines
// Pixels between the middle of the pressed icon and the tip's left edge.
constexpr int kAnchorInset = 16;

// The top-left corner for a tool tip of size `size` wanted at `corner`, kept
// within an available area of width x height measured from (0, 0); an area
// of size 0 (no desktop) leaves the corner as it is.
QPoint PlaceOnScreen(const QPoint& corner, const QSize& size, int width, int height)
{
    if (width == 0 || height == 0) {
        return corner;
    }
    const int x = corner.x() < 0 ? 0 : qMin(corner.x(), width - size.width());
    const int y = corner.y() < 0 ? 0 : qMin(corner.y(), height - size.height());
    return QPoint(x, y);
}

}  // namespace

CommonZxToolTips* CommonZxToolTips::m_pCommonZxToolTips = nullptr;

CommonZxToolTips* CommonZxToolTips::GetInstance(QWidget* /*parent*/)
{
    return ControllerInstance(m_pCommonZxToolTips, qApp);
}

CommonZxToolTips::CommonZxToolTips(QObject* parent)
    : QObject(parent)
    , m_pToolTips(new ZxToolTips(nullptr))
{
    connect(m_pToolTips, &ZxToolTips::signalViewIsShow, this, &CommonZxToolTips::SlotlToolTipsIsShow);
}

// The tool tip is CloseToolTips' to delete; the singleton pointer is cleared
// so a later GetInstance does not return a destroyed object.
CommonZxToolTips::~CommonZxToolTips()
{
    if (m_pCommonZxToolTips == this) {
        m_pCommonZxToolTips = nullptr;
    }
}

QPoint CommonZxToolTips::PlaceBeside(const QRect& anchor, const QSize& size, const QRect& area, const QRect& screen)
{
    // The room the tip may take: the area, within the screen.
    const QRect room = screen.isEmpty() ? area : area.intersected(screen);
    // Its left edge a little left of the icon, so the tip points at it.
    int x = anchor.center().x() - kAnchorInset;
    x = qMax(room.left(), qMin(x, room.right() + 1 - size.width()));
    // Above the icon when that stays in the room, else below it.
    int y = anchor.top() - size.height();
    if (y < room.top()) {
        y = anchor.bottom() + 1;
    }
    y = qMax(room.top(), qMin(y, room.bottom() + 1 - size.height()));
    return QPoint(x, y);
}

void CommonZxToolTips::ShowBeside(const QString& text, const QRect& anchor, QWidget* area)
{
    const QPoint requested = anchor.center();
    if (m_bIsShow && requested.x() == m_nLastX && requested.y() == m_nLastY) {
        HideToolTips();
        return;
    }
    if (m_pToolTips == nullptr) {
        m_nLastX = requested.x();
        m_nLastY = requested.y();
        return;
    }
    m_pToolTips->SetToolTipsText(text, kExtraHeight);
    QRect room = area != nullptr ? QRect(area->mapToGlobal(QPoint(0, 0)), area->size()) : QRect();
    QRect screenRect;
    if (const QScreen* screen = QGuiApplication::screenAt(anchor.center())) {
        screenRect = screen->availableGeometry();
    } else if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        screenRect = primary->availableGeometry();
    }
    if (room.isEmpty()) {
        room = screenRect;
    }
    WatchArea(area);
    ShowAt(PlaceBeside(anchor, m_pToolTips->size(), room, screenRect), requested);
}

void CommonZxToolTips::WatchArea(QWidget* area)
{
    if (m_pArea == area) {
        return;
    }
    if (m_pArea != nullptr) {
        m_pArea->removeEventFilter(this);
    }
    m_pArea = area;
    if (area != nullptr) {
        area->installEventFilter(this);
    }
}

bool CommonZxToolTips::eventFilter(QObject* watched, QEvent* event)
{
    // A page switch hides the page and everything on it; the tip is a
    // window of its own and would stay.
    if (watched == m_pArea && event->type() == QEvent::Hide && m_bIsShow) {
        HideToolTips();
    }
    return QObject::eventFilter(watched, event);
}

void CommonZxToolTips::ShowAt(const QPoint& corner, const QPoint& requested)
{
    m_pToolTips->SetBackgroundCircularEnable(true);
    m_pToolTips->move(corner);
    m_bIsShow = true;
    m_pToolTips->show();
    m_pToolTips->raise();
    m_nLastX = requested.x();
    m_nLastY = requested.y();
}

void CommonZxToolTips::SetToolTipsTextShow(QString text, int x, int y, EToolTipsPosType type)
{
    int screenWidth = 0;
    int screenHeight = 0;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        screenWidth = available.width();
        screenHeight = available.height();
    }
    if (m_bIsShow && x == m_nLastX && y == m_nLastY) {
        m_bIsShow = false;
        if (m_pToolTips != nullptr) {
            m_pToolTips->hide();
        }
        return;  // the point is already stored; the text stays
    }
    // After CloseToolTips there is no tool tip: the request is only recorded.
    if (m_pToolTips != nullptr) {
        m_pToolTips->SetToolTipsText(text, kExtraHeight);
        const int top = type == TOOLTIPS_POS_ABOVE ? y - m_pToolTips->height() : y;
        const QPoint corner = PlaceOnScreen(QPoint(x, top), m_pToolTips->size(), screenWidth, screenHeight);
        WatchArea(nullptr);
        ShowAt(corner, QPoint(x, y));
        return;
    }
    m_nLastX = x;
    m_nLastY = y;
}

void CommonZxToolTips::ShowToolTips()
{
    if (m_pToolTips != nullptr) {
        m_bIsShow = true;
        m_pToolTips->show();
        m_pToolTips->raise();
    }
}

void CommonZxToolTips::HideToolTips()
{
    if (m_pToolTips != nullptr) {
        m_bIsShow = false;
        m_pToolTips->hide();
    }
}

void CommonZxToolTips::CloseToolTips()
{
    if (m_pToolTips != nullptr) {
        m_pToolTips->close();
        delete m_pToolTips;
        m_pToolTips = nullptr;
    }
}

void CommonZxToolTips::SlotlToolTipsIsShow(bool isShow)
{
    m_bIsShow = isShow;
}
