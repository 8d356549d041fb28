// What a page does with the engine bridge, for the tests that drive the
// bridge directly: the selection under a node taken and marked as a page's
// clean run does for a category (the node itself is left to its page), its
// requests handed to the bridge and the answers shown on its rows; and
// uninstalls of the tests' records, whose answers are kept beside them.
#pragma once

#include "CBrevoxMgr.h"
#include "CItemData.h"
#include "CleanSelection.h"

#include <QObject>

#include <list>
#include <map>
#include <utility>
#include <vector>

namespace enginetest {

class BridgeClient
{
public:
    // Shows the answers of `bridge` on this client's rows and records.
    void Listen(CBrevoxMgr* bridge)
    {
        QObject::connect(bridge, &CBrevoxMgr::SignalItemsCleaned, &m_context,
                         [this](const ItemCleanAnswers& answers) { OnAnswers(answers); });
    }

    // Cleans what a clean of `node` takes (CCleanSelection) on `bridge`.
    bool Clean(CBrevoxMgr* bridge, CItemData* node, ENFirstLevelScanType type, bool askForTaskServer)
    {
        m_selections.push_back(CCleanSelection::Take(node));
        m_selections.back().MarkCleaning();
        return bridge->StartClean(m_selections.back().TakeRequests(), type, askForTaskServer);
    }

    // Uninstalls the application of `app` (which stays the test's) on `bridge`.
    bool Uninstall(CBrevoxMgr* bridge, ST_ItemInfo* app)
    {
        ItemCleanRequest request = ItemCleanRequest::Of(*app);
        m_apps[request.key] = app;
        return bridge->AddCleanData(std::move(request));
    }

    // The uninstalls' answers, in the order they came.
    std::vector<std::pair<ST_ItemInfo*, CleanOutcome>> results;

private:
    void OnAnswers(const ItemCleanAnswers& answers)
    {
        CItemData::NoticeBatch notices;
        for (const ItemCleanAnswer& answer : answers) {
            const auto app = m_apps.find(answer.key);
            if (app != m_apps.end()) {
                // An uninstall is always answered with an outcome: one
                // without shows as an error number no system gives.
                results.emplace_back(app->second, answer.outcome.value_or(CleanOutcome(CLEAN_OUTCOME_SYSTEM_ERROR, -1)));
                m_apps.erase(app);
                continue;
            }
            for (CCleanSelection& selection : m_selections) {
                if (CItemData* row = selection.TakeRow(answer.key)) {
                    CCleanSelection::Show(row, answer);
                    break;
                }
            }
        }
    }

    QObject m_context;  // owns the connections
    std::list<CCleanSelection> m_selections;
    std::map<CleanItemKey, ST_ItemInfo*> m_apps;
};

}  // namespace enginetest
