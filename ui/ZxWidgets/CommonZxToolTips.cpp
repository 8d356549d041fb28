#include "CommonZxToolTips.h"

#include "ZxToolTips.h"

#include <QApplication>
#include <QScreen>
#include <QMutex>
#include <QMutexLocker>

namespace {

constexpr int kExtraHeight = 20;  // pixels below the wrapped lines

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
    if (m_pCommonZxToolTips != nullptr) {
        return m_pCommonZxToolTips;
    }
    static QMutex mutex;
    QMutexLocker locker(&mutex);
    if (m_pCommonZxToolTips == nullptr) {
        m_pCommonZxToolTips = new CommonZxToolTips(qApp);
    }
    return m_pCommonZxToolTips;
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
        m_pToolTips->SetBackgroundCircularEnable(true);
        m_pToolTips->move(corner);
        m_bIsShow = true;
        m_pToolTips->show();
        m_pToolTips->raise();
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
