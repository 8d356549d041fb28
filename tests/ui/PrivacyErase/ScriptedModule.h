// The privacy module on the program's engine bridge with a scripted engine:
// the fixture of the controller's tests and of the screenshots. The
// process table the module asks is a list the test writes, and quitting an
// application takes it off that list.
#pragma once

#include "CBrevoxMgr.h"
#include "CCallBackMgr.h"
#include "CDataFactory.h"
#include "CommonTools.h"
#include "PrivacyFixture.h"
#include "ScriptedEngine.h"
#include "SecondItem.h"
#include "TestEnv.h"

#include <platform/ChromeFamily.h>
#include <platform/ProcessTable.h>
#include <platform/Settings.h>

#include <QLabel>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace privacyui {

using enginetest::Call;
using enginetest::ScanScript;
using itemtest::RecordSpec;
using itemtest::Fields;
using viewtest::ChildById;
using viewtest::WaitUntil;

inline RecordSpec Privacy(int second, int third, int fourth, const std::string& path, int count = 0, long long size = 0)
{
    return Fields(FIRST_SCAN_PRIVACY, second, third, fourth, std::string(), path, size, count);
}

// A privacy scan as the engine reports one: a progress record first, then
// recent items, Wi-Fi, Safari (one kind without entries), Chrome, Mail and
// Messages. 15 entries: Online Traces 10, Chat Data 3, Mail Attachments 1,
// Usage Traces 1, Photo Junk none.
inline std::vector<RecordSpec> FullScan()
{
    return {
        Privacy(SECOND_SCAN_NONE, THIRD_SCAN_NONE, FOURTH_SCAN_NONE, "/home/u/Library/Caches/Google/x/f1"),
        Privacy(SECOND_SCAN_USAGE_TRACES, THIRD_SCAN_RECENT_SERVERS, FOURTH_SCAN_NONE, "/Volumes/FileServer"),
        Privacy(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_SECURE_NETWORKS, FOURTH_SCAN_NONE, "HomeNet"),
        Privacy(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_SAFARI, FOURTH_SCAN_BROWSING_HISTORY, "safari-history", 3),
        Privacy(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_SAFARI, FOURTH_SCAN_AUTOFILL_VALUES, "safari-form", 0),
        Privacy(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROME, FOURTH_SCAN_COOKIES, "chrome-cookies", 2),
        Privacy(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROME, FOURTH_SCAN_BROWSING_HISTORY, "chrome-history", 4),
        Privacy(SECOND_SCAN_MAIL_ATTACHMENTS, THIRD_SCAN_DOWNLOADED_MAIL_ATTACHMENTS, FOURTH_SCAN_NONE,
                "/home/u/Library/Containers/com.apple.mail/Data/Library/Mail Downloads/invoice.pdf", 0, 3),
        Privacy(SECOND_SCAN_CHAT_DATA, THIRD_SCAN_IMESSAGE, FOURTH_SCAN_NONE, "chat-data", 3),
    };
}

// The module at home on its stack, the bridge's engine scripted, the task
// server's start counted, English (the gallery's language in the gallery),
// system version 10.14.
class ScriptedModuleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform::SetOsVersion("10.14");
        viewtest::UseLanguage(uitest::PagesLanguage());
        bridge = CBrevoxMgr::GetInstance();
        ASSERT_NE(bridge, nullptr);
        bridge->SetEngineManager(&engine);
        bridge->SetRootProcessStarter(CBrevoxMgr::AnswerAtOnce([this] {
            ++rootStarts;
            return true;
        }));
        bridge->SetCleanPacing(0, 0, 0);
        CAppleSystemFunction::GetInstance()->SetProcessSource([this] { return running; });
        platform::SetProcessListSource([this] { return running; });
        CommonTools::SetProcessKiller([this](const QString& name) {
            killed.append(name);
            running.erase(std::remove_if(running.begin(), running.end(),
                                         [&](const platform::ProcessInfo& p) { return IsOf(p, name.toStdString()); }),
                          running.end());
        });
        module = ShownModule();
        module->InitData();
        module->CleanResource();
        view = module->GetView();
        ASSERT_NE(view, nullptr);
        view->ShowHomeView();
        recorder = std::make_unique<DisableRecorder>(module);
    }

    void TearDown() override
    {
        engine.ReleaseCleans();
        WaitUntil([this] { return !bridge->IsScanning() && !bridge->IsCleaning() && !module->IsCleanRunning(); });
        recorder.reset();
        module->CleanResource();
        EXPECT_TRUE(bridge->ResetSeams());
        CAppleSystemFunction::GetInstance()->SetProcessSource(nullptr);
        platform::SetProcessListSource(nullptr);
        CommonTools::SetProcessKiller(nullptr);
    }

    // An application of that name runs: a browser of Chrome's family as its
    // Linux package's executable (under the fixture's system root), any
    // other from a bundle.
    void Run(const std::string& name)
    {
        platform::ProcessInfo process;
        process.pid = 100000 + static_cast<int>(running.size());
        platform::ChromeBrowser browser;
        process.exePath = platform::ChromeBrowserOfName(name, &browser)
                              ? platform::SysPath(platform::ChromeBrowserLinuxExecutable(browser))
                              : "/Applications/" + name + ".app/Contents/MacOS/" + name;
        process.exeName = process.exePath.substr(process.exePath.rfind('/') + 1);
        process.shortName = process.exeName.substr(0, 15);
        process.uid = static_cast<long>(getuid());
        running.push_back(process);
    }

    // Whether the listed process is the application of that name, as Quit
    // ends it: a browser of Chrome's family by its builds' executables, any
    // other by its executable's name.
    static bool IsOf(const platform::ProcessInfo& process, const std::string& name)
    {
        platform::ChromeBrowser browser;
        if (platform::ChromeBrowserOfName(name, &browser)) {
            return platform::IsChromeBrowserExecutable(browser, process.exePath);
        }
        return process.exeName == name;
    }

    // Presses "Scan" and waits for the scan's end (the result page, or home
    // after a failure).
    void Scan(std::vector<RecordSpec> items, int result = 0)
    {
        ScanScript script;
        script.items = std::move(items);
        script.result = result;
        engine.SetScan(FIRST_SCAN_PRIVACY, script);
        Button(view, "pushButton_scan")->click();
        ASSERT_TRUE(WaitUntil([this] { return module->GetPageOperateStatus() != kPageScanning; }));
    }

    CScanResult* Page() const { return module->GetScanResult(); }
    CItemData* Root() const { return module->GetDataFactory() ? module->GetDataFactory()->GetItemData() : nullptr; }
    CItemData* Category(int type) const { return ChildById(Root(), type); }

    static ZxStyleButton* Button(QWidget* parent, const char* name)
    {
        return parent->findChild<ZxStyleButton*>(QLatin1String(name));
    }
    static QString LabelText(QWidget* parent, const char* name)
    {
        auto* label = parent->findChild<QLabel*>(QLatin1String(name));
        return label ? label->text() : QStringLiteral("<no label>");
    }

    // Ticks every category through Select All.
    void SelectAll() { ClickBox(SelectAllBox(Page())); }
    // Ticks or unticks one category's row.
    void ClickCategory(int type)
    {
        for (SecondItem* row : Page()->findChildren<SecondItem*>()) {
            if (row->GetItemIdentify() == QString::number(type)) {
                ClickBox(row->findChild<ZxStyleCheckBox*>(QStringLiteral("checkBox_seconde_item")));
            }
        }
    }

    // Scans, ticks everything and presses "Erase"; the first entry's clean
    // is held at the engine's gate.
    void StartHeldErase()
    {
        Scan(FullScan());
        SelectAll();
        engine.HoldCleans(true);
        Button(Page(), "pushButton_clean")->click();
        ASSERT_TRUE(engine.WaitForCleansStarted(1));
    }

    // Presses "Erase" and waits until the run has finished.
    void Erase()
    {
        Button(Page(), "pushButton_clean")->click();
        ASSERT_TRUE(WaitUntil([this] { return !module->IsCleanRunning(); }));
    }

    std::vector<std::string> CleanedPaths() const
    {
        std::vector<std::string> paths;
        for (const Call& call : engine.Calls(Call::kClean)) {
            paths.push_back(call.path);
        }
        return paths;
    }

    testenv::FixtureEnv env;
    enginetest::ScriptedEngine engine;
    CBrevoxMgr* bridge = nullptr;
    CPrivacyEraseMgr* module = nullptr;
    CPrivacyEraseView* view = nullptr;
    std::unique_ptr<DisableRecorder> recorder;
    std::vector<platform::ProcessInfo> running;
    QStringList killed;
    int rootStarts = 0;
};

}  // namespace privacyui
