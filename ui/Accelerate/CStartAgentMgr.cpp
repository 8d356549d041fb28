#include "CStartAgentMgr.h"

#include "ZxMessageBox.h"

#include <QStackedWidget>

CStartAgentMgr* CStartAgentMgr::m_pCStartAgentMgr = nullptr;

CStartAgentMgr* CStartAgentMgr::GetInstance(QStackedWidget* stack)
{
    return ControllerInstance(m_pCStartAgentMgr, stack);
}

CStartAgentMgr::CStartAgentMgr(QStackedWidget* stack)
    : QObject(nullptr)
    , m_pStackedWidget(stack)
{
    CreatWidget();
    InitModel();
}

void CStartAgentMgr::CreatWidget()
{
    if (m_pStackedWidget == nullptr) {
        return;
    }
    if (m_pView != nullptr) {
        UpdateData();
        return;
    }
    m_pView = new CStartAgentView(m_pStackedWidget);
    m_pStackedWidget->addWidget(m_pView);
    connect(m_pView, &CStartAgentView::SignalSetStarAgentItem, this, &CStartAgentMgr::SlotSetStarAgentItem);
}

void CStartAgentMgr::ShowWidget()
{
    if (m_pStackedWidget == nullptr) {
        return;
    }
    if (m_pView == nullptr) {
        CreatWidget();
    }
    m_pStackedWidget->setCurrentWidget(m_pView);
}

int CStartAgentMgr::GetItemNumber() const
{
    return m_pView == nullptr ? 0 : m_pView->GetItemNumber();
}

bool CStartAgentMgr::JudgeIsContained(const ST_StartAgentInfo& info, const StartAgentList& agents)
{
    for (const ST_StartAgentInfo& agent : agents) {
        if (agent.strPlistPath == info.strPlistPath
            && CStartAgentView::SectionOf(agent) == CStartAgentView::SectionOf(info)) {
            return true;
        }
    }
    return false;
}

StartAgentList CStartAgentMgr::ReadAgents()
{
    CAccelarateManager* manager = CAccelarateManager::GetInstance();
    StartAgentList agents = manager->getStartupAgentVec();
    if (m_pView != nullptr) {
        m_pView->SetUnitStateGap(manager->GetUnitStateGap());
    }
    return agents;
}

void CStartAgentMgr::InitModel()
{
    const StartAgentList agents = ReadAgents();
    if (m_pView != nullptr) {
        for (const ST_StartAgentInfo& agent : agents) {
            m_pView->AddItem(agent);
        }
    }
    emit SignalItemNumberChanged(GetItemNumber());
}

void CStartAgentMgr::UpdateData()
{
    m_pView->UpdataData(ReadAgents());
}

void CStartAgentMgr::SlotSetStarAgentItem(const StartAgentList& agents)
{
    // The list belongs to the emitter (its stack, or a row's); copy it
    // before rows change.
    const StartAgentList requested = agents;
    CAccelarateManager* manager = CAccelarateManager::GetInstance();
    m_bIsCleaning = true;
    emit SignalCleaningStateChanged(true);
    // What systemctl said for each request it refused, by the row's name.
    std::vector<std::pair<ST_StartAgentInfo, QString>> refused;
    for (const ST_StartAgentInfo& agent : requested) {
        // A record that cannot be switched (the page offers no button for
        // it) stays as it is.
        if (agent.IsSwitchable()) {
            const std::string said = manager->setStartupAgentIsEnable(agent.strPlistPath, !agent.bIsEnabled);
            if (!said.empty()) {
                refused.emplace_back(agent, QString::fromStdString(said));
            }
        }
    }
    // Every row follows the fresh reading, not only the requested ones:
    // launchctl switches a label, and systemctl a unit name, so the other
    // files of that label or name change with it. A job whose change did not take effect keeps its row
    // as it was (its tick too); one whose property list went leaves.
    m_pView->UpdataData(ReadAgents());
    m_bIsCleaning = false;
    emit SignalCleaningStateChanged(false);
    emit SignalItemNumberChanged(GetItemNumber());
    if (!refused.empty()) {
        ShowRefusals(refused);
    }
}

void CStartAgentMgr::ShowRefusals(const std::vector<std::pair<ST_StartAgentInfo, QString>>& refused)
{
    // The rows stay where they are (the states read again say so); the box
    // says why, in systemctl's own words.
    QString text;
    QString details;
    if (refused.size() == 1) {
        const QString name = QString::fromStdString(refused.front().first.strAgentName);
        text = refused.front().first.bIsEnabled ? tr("\"%1\" could not be disabled.").arg(name)
                                                 : tr("\"%1\" could not be enabled.").arg(name);
        details = refused.front().second;
    } else {
        text = tr("Some services could not be changed.");
        for (const auto& one : refused) {
            details += (details.isEmpty() ? QString() : QStringLiteral("\n"))
                       + QString::fromStdString(one.first.strAgentName) + QStringLiteral(": ") + one.second;
        }
    }
    ZxMessageBox box(text, QString(), ZxMessageBox::MSGBOX_OK, m_pView, true);
    box.ShowAsWarning();
    box.setDetailsText(details);
    box.exec();
}
