/*
 * Builds a controller's plain page lazily. The constructor only keeps the stack, the title and the
 * object name. The first ShowPage makes a white page with the centred, translated title and adds
 * it to the stack, and every call makes that page current.
 */
#include "CModulePlaceholder.h"

#include "CSkin.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

// No QObject parent, so no parent ever deletes the controller.
CModulePlaceholder::CModulePlaceholder(QStackedWidget* stack, const char* title, const char* objectName)
    : QObject(nullptr)
    , m_pStack(stack)
    , m_szTitle(title)
    , m_szObjectName(objectName)
{
}

void CModulePlaceholder::ShowPage()
{
    // Without a stack there is nowhere to put the page, so nothing is made or shown.
    if (m_pStack == nullptr) {
        return;
    }
    if (m_pView == nullptr) {
        m_pView = new QWidget(m_pStack);
        m_pView->setObjectName(QLatin1String(m_szObjectName));
        m_pView->setStyleSheet(QStringLiteral("background-color: #ffffff;"));
        auto* layout = new QVBoxLayout(m_pView);
        layout->setContentsMargins(40, 40, 40, 40);
        auto* title = new QLabel(QCoreApplication::translate("QObject", m_szTitle), m_pView);
        title->setObjectName(QStringLiteral("label_title"));
        title->setAlignment(Qt::AlignCenter);
        title->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX24));
        title->setStyleSheet(QStringLiteral("color: #333333;"));
        layout->addWidget(title);
        m_pStack->addWidget(m_pView);
    }
    m_pStack->setCurrentWidget(m_pView);
}
