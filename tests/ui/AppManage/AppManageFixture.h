// The world of the application manager's tests: one fixture home and system
// root for the process (the engine library reads its settings once), the
// main window's page stack, the program's bridge with its clean worker
// unpaced and without a task server, a scripted engine the bridge can be
// switched to, and helpers to read and drive the module's pages.
#pragma once

#include "AppBundleProcesses.h"
#include "AppRecordKeeper.h"
#include "CAppItemInfo.h"
#include "CAppManageMgr.h"
#include "CAppManageView.h"
#include "CAppScanResultView.h"
#include "CBrevoxMgr.h"
#include "CDataFactory.h"
#include "CItemData.h"
#include "CScanResult.h"
#include "CSkin.h"
#include "CommonTools.h"
#include "ItemRecords.h"
#include "ScriptedEngine.h"
#include "TestEnv.h"
#include "UiTestUtil.h"
#include "ViewFixture.h"
#include "ZxStyleButton.h"

#include <BrevoxCore/ScanInterfaces.h>
#include <platform/PropertyList.h>

#include <QLabel>
#include <QStackedWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace apptest {

using viewtest::WaitUntil;

class AppWorld
{
public:
    // The one world of this process, made on first use and kept until the
    // process ends (the controller and its pages live that long).
    static AppWorld& Get()
    {
        if (!s_world) {
            s_world = new AppWorld();
        }
        return *s_world;
    }
    static void RemoveFixtureTree()
    {
        if (s_world) {
            testenv::RemoveTree(s_world->env.root());
        }
    }

    testenv::FixtureEnv env;
    QStackedWidget* stack = nullptr;  // the main window's page stack
    CBrevoxMgr* bridge = nullptr;
    IBrevoxMgr* realEngine = nullptr;
    enginetest::ScriptedEngine scripted;
    int rootStarts = 0;  // requests to start the task server

    void UseRealEngine() { bridge->SetEngineManager(realEngine); }
    void UseScriptedEngine() { bridge->SetEngineManager(&scripted); }
    // No task server: cleans that would need root run in this process.
    void NoTaskServer()
    {
        bridge->SetRootProcessStarter(CBrevoxMgr::AnswerAtOnce([this] {
            ++rootStarts;
            return false;
        }));
    }

private:
    static inline AppWorld* s_world = nullptr;
    AppWorld()
    {
        // The engine library reads these on its first scan.
        setenv("HOME", env.home().c_str(), 1);
        setenv("BREVOX_SYSROOT", env.sysroot().c_str(), 1);
        setenv("BREVOX_BUNDLE_DIR", env.bundle().c_str(), 1);
        stack = new QStackedWidget();
        stack->setFixedSize(860, 690);
        stack->show();
        bridge = CBrevoxMgr::GetInstance();
        bridge->SetCleanPacing(0, 0, 0);
        NoTaskServer();
        InitFileCleanMgr(&realEngine);
    }
};

class WorldCleanup : public ::testing::Environment
{
public:
    void TearDown() override { AppWorld::RemoveFixtureTree(); }
};

// An application record as the application scanner reports it.
inline itemtest::RecordSpec AppSpec(const std::string& name, long long size, long long lastUsed,
                                    const std::string& folder = "/Applications")
{
    itemtest::RecordSpec desc;
    desc.first = FIRST_SCAN_APPS;
    desc.second = 0;
    desc.name = name;
    desc.path = folder + "/" + name + ".app";
    desc.size = size;
    desc.count = 1;
    desc.lastUsed = lastUsed;
    return desc;
}

// An application record with both times, owned by the caller.
inline ST_ItemInfo* AppRecord(const std::string& name, long long size, long long installed, long long lastUsed,
                              const std::string& id = std::string())
{
    itemtest::RecordSpec desc = AppSpec(name, size, lastUsed);
    desc.id = id.empty() ? name + "-id" : id;
    ST_ItemInfo* record = itemtest::MakeRecord(desc);
    record->pData->pTimeData->llBirthTime = installed;
    return record;
}

// An extension record of one kind.
inline itemtest::RecordSpec PluginSpec(int kind, const std::string& path, long long size)
{
    itemtest::RecordSpec desc = itemtest::FileSpec(FIRST_SCAN_PLUGINS, kind, path, size);
    desc.name.clear();  // the scanner leaves it to the path
    return desc;
}

// An application bundle with a real Info.plist and an executable.
inline std::string MakeBundle(const std::string& folder, const std::string& bundleName, const std::string& id,
                              const std::string& name)
{
    const std::string bundle = folder + "/" + bundleName;
    platform::PlistDocument doc = platform::PlistDocument::NewDictionary();
    doc.SetString({"CFBundleExecutable"}, name);
    doc.SetString({"CFBundleIdentifier"}, id);
    doc.SetString({"CFBundleName"}, name);
    doc.SetString({"CFBundleVersion"}, "1.0");
    testenv::MakeDirs(bundle + "/Contents/MacOS");
    EXPECT_EQ(doc.SaveAtomic(bundle + "/Contents/Info.plist", false), platform::PlistError::None);
    testenv::WriteFile(bundle + "/Contents/MacOS/" + name, std::string(5000, 'x'));
    return bundle;
}

// The row texts of the list page, in table order.
struct RowTexts {
    QString name, date, size, frequency;
};
inline RowTexts TextsOf(CAppItemInfo* row)
{
    const auto text = [row](const char* label) { return row->findChild<QLabel*>(QLatin1String(label))->text(); };
    return {text("label_name"), text("label_installdate"), text("label_size"), text("label_frequency")};
}

// The row of the application at `path` on the list page; null when none.
inline CAppItemInfo* RowAt(CAppScanResultView* page, const std::string& path)
{
    for (CAppItemInfo* row : page->Rows()) {
        if (row->GetAppInfo()->pData->strPath == path) {
            return row;
        }
    }
    return nullptr;
}

inline QStringList Names(CAppScanResultView* page)
{
    QStringList names;
    for (CAppItemInfo* row : page->Rows()) {
        names.append(row->GetAppName());
    }
    return names;
}

inline CAppItemInfo* RowNamed(CAppScanResultView* page, const QString& name)
{
    for (CAppItemInfo* row : page->Rows()) {
        if (row->GetAppName() == name) {
            return row;
        }
    }
    return nullptr;
}

// What a row shows: its normal state, "Uninstalling..." or failed.
enum class RowState { kNormal, kUninstalling, kFailed };
inline RowState StateOf(CAppItemInfo* row)
{
    const bool button = !row->findChild<QWidget*>(QStringLiteral("pushButton_uninstall"))->isHidden();
    const bool gif = !row->findChild<QWidget*>(QStringLiteral("label_uninstall_gif"))->isHidden();
    const bool warning = !row->findChild<QWidget*>(QStringLiteral("label_failed_icon"))->isHidden();
    if (gif && !button && !warning) {
        return RowState::kUninstalling;
    }
    if (warning && !button && !gif) {
        return RowState::kFailed;
    }
    return RowState::kNormal;
}

// The records a signal carrying one record was emitted with, in order.
class RecordSignals
{
public:
    template <class Sender, class Signal>
    RecordSignals(Sender* sender, Signal signal)
    {
        QObject::connect(sender, signal, &m_context, [this](ST_ItemInfo* record) { m_records.push_back(record); });
    }
    int count() const { return static_cast<int>(m_records.size()); }
    ST_ItemInfo* at(int index) const { return m_records.at(static_cast<size_t>(index)); }

private:
    QObject m_context;
    std::vector<ST_ItemInfo*> m_records;
};

inline QString Title(QWidget* page)
{
    return page->findChild<QLabel*>(QStringLiteral("label_title"))->text();
}

inline void Click(QWidget* widget)
{
    uitest::Click(widget, widget->rect().center());
}

// A press on the row's "Uninstall", answering the confirmation that
// follows with `answer` (its texts into *seen).
inline void ClickUninstall(CAppItemInfo* row, int answer = ZxMessageBox::MSGBOX_YES,
                           viewtest::BoxSeen* seen = nullptr)
{
    viewtest::AnswerNextBox(answer, seen);
    Click(row->findChild<ZxStyleButton*>(QStringLiteral("pushButton_uninstall")));
}

// The sentence of a result page's header (rich text).
inline QString Sentence(CScanResult* page)
{
    QLabel* label = page ? page->findChild<QLabel*>(QStringLiteral("label_clean_result_describe")) : nullptr;
    return label ? label->text() : QString();
}

}  // namespace apptest
