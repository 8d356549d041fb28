// Screenshots of the privacy module for review, into the build's
// ui-gallery/PrivacyErase folder: home with the Full Disk Access tip, a scan
// under way with its item count, the result page, the prompt to quit the
// browsers and Messages, and the page after the erase.
#include "ScriptedModule.h"

#include <QApplication>

using namespace privacyui;
using viewtest::SaveShot;

namespace {

constexpr const char* kModule = "PrivacyErase";

class PrivacyGallery : public ScriptedModuleTest
{
protected:
    QLabel* ViewLabel(const char* name) { return view->findChild<QLabel*>(QLatin1String(name)); }
};

TEST_F(PrivacyGallery, AScanAndAnErase)
{
    QWidget* window = ContentStack();
    view->SetFullDiskTipStatus(true);
    SaveShot(window, kModule, "privacy_home.png");

    // A scan held after its items, its first path too long for the page.
    std::vector<RecordSpec> items = FullScan();
    items.front().path = "/Users/tester/Library/Containers/com.apple.mail/Data/Library/Mail Downloads/"
                         "Quarterly planning meeting notes and attachments from the regional offices/"
                         "Scanned contracts signed in March/Appendix B - revised delivery schedule.pdf";
    ScanScript script;
    script.items = items;
    script.waitForStop = true;
    engine.SetScan(FIRST_SCAN_PRIVACY, script);
    view->findChild<ZxStyleButton*>(QStringLiteral("pushButton_scan"))->click();
    ASSERT_TRUE(WaitUntil([this] { return module->GetDataFactory() && module->GetDataFactory()->GetNumber() == 15; }));
    // The labels changed with the first record (a path, no entry yet); show
    // where the scan has got to.
    view->UpdateScanningData(items.front().path, module->GetDataFactory()->GetNumber());
    EXPECT_TRUE(ViewLabel("label_path")->text().contains(QChar(0x2026)));
    EXPECT_EQ(ViewLabel("label_size")->text(), QStringLiteral("15 items"));
    viewtest::Spin(50);  // the rows take the labels' new widths
    SaveShot(window, kModule, "privacy_scanning.png");
    bridge->StopScan();
    ASSERT_TRUE(WaitUntil([this] { return module->GetPageOperateStatus() == kPagePreview; }));
    SaveShot(window, kModule, "privacy_result.png");

    // Everything ticked, the browsers and Messages running: the prompt. The
    // cookies fail, so the page after the erase tells of a failure.
    engine.SetCleaner([](const ST_ItemInfo& item, bool) { return item.nFourthType == FOURTH_SCAN_COOKIES ? -1 : 0; });
    SelectAll();
    for (const char* name : {"Google Chrome", "Safari", "Messages"}) {
        Run(name);
    }
    bool prompted = false;
    QTimer::singleShot(0, [&] {
        WaitUntil([] { return qobject_cast<CloseProcessTip*>(QApplication::activeModalWidget()) != nullptr; });
        auto* prompt = qobject_cast<CloseProcessTip*>(QApplication::activeModalWidget());
        if (prompt != nullptr) {
            prompted = true;
            SaveShot(prompt, kModule, "privacy_prompt.png");
            prompt->findChild<ZxStyleButton*>(QStringLiteral("pushButton_ignore"))->click();
        }
    });
    Erase();
    EXPECT_TRUE(prompted);
    EXPECT_EQ(module->GetPageOperateStatus(), kPageCleanFinished);
    SaveShot(window, kModule, "privacy_erased.png");

    // "View Details": the list after the erase, the failed entry kept.
    Button(Page(), "pushButton_clean_details")->click();
    SaveShot(window, kModule, "privacy_result_after_erase.png");
}

}  // namespace
