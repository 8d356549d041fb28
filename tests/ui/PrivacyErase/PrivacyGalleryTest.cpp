// Screenshots of the privacy module for review, into the build's
// ui-gallery/PrivacyErase folder: home with the Full Disk Access tip, a scan
// under way with its item count, the result page, the prompt to quit the
// browsers and Messages, and the page after the erase.
#include "CTreeDelegate.h"
#include "GalleryPicture.h"
#include "ScriptedModule.h"

#include <QApplication>
#include <QStyleOptionViewItem>
#include <QSet>
#include <QStackedWidget>

#include <functional>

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
    view->SetUnreadableFolderTip(gallery::ShownPath("Library/Safari"));
    EXPECT_TRUE(shotcheck::Shown(window, "label_disk_setting"));
    EXPECT_TRUE(shotcheck::Shown(window, "pushButton_scan"));
    SaveShot(window, kModule, "privacy_home.png");

    // A scan held after its items, its first path too long for the page.
    std::vector<RecordSpec> items = FullScan();
    items.front().path = std::string(gallery::kHome) +
                         "/Library/Containers/com.apple.mail/Data/Library/Mail Downloads/"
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
    EXPECT_TRUE(shotcheck::ShowsText(window, "label_path", ViewLabel("label_path")->text()));
    EXPECT_TRUE(shotcheck::ShowsText(window, "label_size", QStringLiteral("15 items")));
    SaveShot(window, kModule, "privacy_scanning.png");
    bridge->StopScan();
    ASSERT_TRUE(WaitUntil([this] { return module->GetPageOperateStatus() == kPagePreview; }));
    EXPECT_TRUE(shotcheck::ShownInside(Page(), window));
    EXPECT_TRUE(shotcheck::Shown(Page(), "pushButton_clean"));
    EXPECT_TRUE(shotcheck::Shown(Page(), "checkBox_sceond_all"));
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
            for (const char* name : {"Google Chrome", "Safari", "Messages"}) {
                EXPECT_TRUE(shotcheck::ShowsPart(prompt, QLatin1String(name))) << name;
            }
            EXPECT_TRUE(shotcheck::Shown(prompt, "pushButton_ignore"));
            SaveShot(prompt, kModule, "privacy_prompt.png");
            prompt->findChild<ZxStyleButton*>(QStringLiteral("pushButton_ignore"))->click();
        }
    });
    Erase();
    EXPECT_TRUE(prompted);
    EXPECT_EQ(module->GetPageOperateStatus(), kPageCleanFinished);
    // The finished page tells of the failure and offers the details.
    EXPECT_TRUE(shotcheck::ShownInside(Page(), window));
    EXPECT_TRUE(shotcheck::Shown(Page(), "label_clean_title"));
    EXPECT_TRUE(shotcheck::ShowsPart(Page(), QStringLiteral("erased")));
    EXPECT_TRUE(shotcheck::Shown(Page(), "pushButton_clean_details"));
    SaveShot(window, kModule, "privacy_erased.png");

    // "View Details": the list after the erase, the failed entry kept.
    Button(Page(), "pushButton_clean_details")->click();
    EXPECT_TRUE(shotcheck::NotShown(Page(), "pushButton_clean_details"));
    SaveShot(window, kModule, "privacy_result_after_erase.png");
}

// Google Chrome runs while the scan reads: the result page says what was
// not read; after an erase with Chrome left running, the finished page and
// the list name what was left and why; after Chrome is quit at the erase
// prompt, the list of what the new scan found.
TEST_F(PrivacyGallery, ChromeRunningDuringTheScan)
{
    QWidget* window = ContentStack();
    Run("Google Chrome");
    PromptSeen scanPrompt;
    AnswerNextPrompt(PromptAnswer::kIgnore, &scanPrompt);
    const std::vector<RecordSpec> whileRunning = {
        Privacy(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_SAFARI, FOURTH_SCAN_BROWSING_HISTORY, "safari-history", 3),
        // While Chrome runs, its cache folders are all of its data read.
        Privacy(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROME, FOURTH_SCAN_HTML5_STORAGE, "chrome-caches", 3),
        Privacy(SECOND_SCAN_CHAT_DATA, THIRD_SCAN_IMESSAGE, FOURTH_SCAN_NONE, "chat-data", 3),
    };
    Scan(whileRunning);
    ASSERT_EQ(module->GetPageOperateStatus(), kPagePreview);
    EXPECT_TRUE(shotcheck::Shown(Page(), "label_clean_result_note"));
    EXPECT_FALSE(shotcheck::VisibleText(shotcheck::Child(Page(), "label_clean_result_note")).isEmpty());
    SaveShot(window, kModule, "privacy_result_chrome_running.png");

    SelectAll();
    PromptSeen ignored;
    AnswerNextPrompt(PromptAnswer::kIgnore, &ignored);
    Erase();
    ASSERT_EQ(module->GetPageOperateStatus(), kPageCleanFinished);
    SaveShot(window, kModule, "privacy_erased_chrome_running.png");
    Button(Page(), "pushButton_clean_back")->click();

    // Again, and this time Chrome is quit at the erase prompt: the new scan
    // reads what Chrome held in use.
    AnswerNextPrompt(PromptAnswer::kIgnore, &scanPrompt);
    Scan(whileRunning);
    SelectAll();
    ScanScript afterQuit;
    afterQuit.items = {
        Privacy(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROME, FOURTH_SCAN_BROWSING_HISTORY, "chrome-history", 4),
        Privacy(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROME, FOURTH_SCAN_DOWNLOAD_HISTORY, "chrome-downloads", 2),
        Privacy(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROME, FOURTH_SCAN_AUTOFILL_VALUES, "chrome-autofill", 5),
        Privacy(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROME, FOURTH_SCAN_COOKIES, "chrome-cookies", 2),
    };
    engine.SetScan(FIRST_SCAN_PRIVACY, afterQuit);
    PromptSeen quit;
    AnswerNextPrompt(PromptAnswer::kQuitAll, &quit);
    Erase();
    ASSERT_TRUE(WaitUntil([this] { return module->GetPageOperateStatus() == kPagePreview; }));
    EXPECT_EQ(killed, QStringList{QStringLiteral("Google Chrome")});
    EXPECT_TRUE(shotcheck::ShownInside(Page(), window));
    EXPECT_TRUE(shotcheck::Shown(Page(), "pushButton_clean"));
    SaveShot(window, kModule, "privacy_result_after_chrome_quit.png");
}

// Google Chrome and Chromium run while the scan reads: the result page,
// the finished page and the list after the erase name both.
TEST_F(PrivacyGallery, ChromeAndChromiumRunningDuringTheScan)
{
    QWidget* window = ContentStack();
    Run("Google Chrome");
    Run("Chromium");
    PromptSeen scanPrompt;
    AnswerNextPrompt(PromptAnswer::kIgnore, &scanPrompt);
    Scan({
        Privacy(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_SAFARI, FOURTH_SCAN_BROWSING_HISTORY, "safari-history", 3),
        Privacy(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROME, FOURTH_SCAN_HTML5_STORAGE, "chrome-caches", 3),
        Privacy(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROMIUM, FOURTH_SCAN_HTML5_STORAGE, "chromium-caches", 2),
        Privacy(SECOND_SCAN_CHAT_DATA, THIRD_SCAN_IMESSAGE, FOURTH_SCAN_NONE, "chat-data", 3),
    });
    ASSERT_EQ(module->GetPageOperateStatus(), kPagePreview);
    EXPECT_EQ(scanPrompt.shown, 1);
    EXPECT_TRUE(shotcheck::Shown(Page(), "label_clean_result_note"));
    EXPECT_FALSE(shotcheck::VisibleText(shotcheck::Child(Page(), "label_clean_result_note")).isEmpty());
    SaveShot(window, kModule, "privacy_result_browsers_running.png");

    SelectAll();
    PromptSeen ignored;
    AnswerNextPrompt(PromptAnswer::kIgnore, &ignored);
    Erase();
    ASSERT_EQ(module->GetPageOperateStatus(), kPageCleanFinished);
    SaveShot(window, kModule, "privacy_erased_browsers_running.png");
    Button(Page(), "pushButton_clean_details")->click();
    SaveShot(window, kModule, "privacy_result_after_erase_browsers_running.png");
}

// Debian's Chromium and the snap's both hold data, one profile with a long
// name: each row says its install, no two read alike, and the long name is
// cut in the kind's name, the profile's still shown.
TEST_F(PrivacyGallery, RowsOfTwoInstallsAndALongProfileName)
{
    QWidget* window = ContentStack();
    auto row = [](int fourth, const char* key, const char* profile, const char* folder, int count) {
        RecordSpec shown = Privacy(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROMIUM, fourth, folder, count);
        shown.id = key;
        shown.name = profile;
        return shown;
    };
    const char* const longName = "Équipe Zoë 日本 ✓";
    Scan({
        row(FOURTH_SCAN_HTML5_STORAGE, "chromium/Default", "Your Chromium", "/home/u/.config/chromium/Default", 12),
        row(FOURTH_SCAN_BROWSING_HISTORY, "chromium/Default", "Your Chromium", "/home/u/.config/chromium/Default", 9),
        row(FOURTH_SCAN_HTML5_STORAGE, "chromium/Profile 1", "Work", "/home/u/.config/chromium/Profile 1", 7),
        row(FOURTH_SCAN_BROWSING_HISTORY, "chromium-snap/Default", "Your Chromium",
            "/home/u/snap/chromium/common/chromium/Default", 5),
        row(FOURTH_SCAN_HTML5_STORAGE, "chromium-snap/Profile 1", "Work",
            "/home/u/snap/chromium/common/chromium/Profile 1", 4),
        row(FOURTH_SCAN_DOWNLOAD_HISTORY, "chromium-snap/Profile 2", longName,
            "/home/u/snap/chromium/common/chromium/Profile 2", 3),
    });
    ASSERT_EQ(module->GetPageOperateStatus(), kPagePreview);
    CItemData* online = Category(SECOND_SCAN_ONLINE_TRACES);
    CItemData* chromium = NodeAt(online, {THIRD_SCAN_CHROMIUM});
    ASSERT_NE(chromium, nullptr);
    QStringList names;
    for (int i = 0; i < chromium->DataCount(); ++i) {
        names << chromium->At(i)->GetDisplayName();
    }
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size()) << names.join(QStringLiteral(" | ")).toStdString();
    CThirdItem* pane = Pane(Page(), online);
    ASSERT_NE(pane, nullptr);
    Page()->findChild<QStackedWidget*>(QStringLiteral("stackedWidget_third"))->setCurrentWidget(pane);
    pane->GetTreeView()->expandAll();
    viewtest::Spin(50);
    SaveShot(window, kModule, "privacy_result_two_installs.png");
}

// Debian's Chromium, the Flatpak's and the snap's hold a profile of one
// long name: each row, cut to fit the pane, keeps its install's name and
// loses the profile's name first, so no two rows read alike as shown.
TEST_F(PrivacyGallery, RowsOfThreeInstallsWithALongProfileNameReadApartWhenCut)
{
    QWidget* window = ContentStack();
    const char* const longName = "Équipe Zoë 日本 ✓";
    auto row = [longName](int fourth, const char* install, const char* folder, int count) {
        RecordSpec shown = Privacy(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROMIUM, fourth,
                                   std::string(folder) + "/Profile 2", count);
        shown.id = std::string(install) + "/Profile 2";
        shown.name = longName;
        return shown;
    };
    const char* const debian = "/home/u/.config/chromium";
    const char* const flatpak = "/home/u/.var/app/org.chromium.Chromium/config/chromium";
    const char* const snap = "/home/u/snap/chromium/common/chromium";
    Scan({
        row(FOURTH_SCAN_HTML5_STORAGE, "chromium", debian, 12),
        row(FOURTH_SCAN_HTML5_STORAGE, "chromium-flatpak", flatpak, 7),
        row(FOURTH_SCAN_HTML5_STORAGE, "chromium-snap", snap, 5),
        row(FOURTH_SCAN_DOWNLOAD_HISTORY, "chromium", debian, 4),
        row(FOURTH_SCAN_DOWNLOAD_HISTORY, "chromium-flatpak", flatpak, 3),
        row(FOURTH_SCAN_DOWNLOAD_HISTORY, "chromium-snap", snap, 2),
    });
    ASSERT_EQ(module->GetPageOperateStatus(), kPagePreview);
    CItemData* online = Category(SECOND_SCAN_ONLINE_TRACES);
    CThirdItem* pane = Pane(Page(), online);
    ASSERT_NE(pane, nullptr);
    Page()->findChild<QStackedWidget*>(QStringLiteral("stackedWidget_third"))->setCurrentWidget(pane);
    ZxTreeView* tree = pane->GetTreeView();
    tree->expandAll();
    viewtest::Spin(50);
    SaveShot(window, kModule, "privacy_result_three_installs.png");

    // The rows' names as the pane paints them.
    const QAbstractItemModel* model = tree->model();
    QStringList shown;
    int cut = 0;
    std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
        for (int r = 0; r < model->rowCount(parent); ++r) {
            const QModelIndex name = model->index(r, 2, parent);
            if (!name.data(CTreeModel::kNameTailRole).toString().isEmpty()) {
                QStyleOptionViewItem option;
                option.initFrom(tree->viewport());
                option.rect = tree->visualRect(name);
                option.font = tree->font();
                option.widget = tree;
                const QString text = tree->GetDelegate()->ShownName(option, name);
                shown << text;
                cut += text != name.data(Qt::DisplayRole).toString();
            }
            walk(model->index(r, 0, parent));
        }
    };
    walk(QModelIndex());
    ASSERT_EQ(shown.size(), 6) << shown.join(QStringLiteral(" | ")).toStdString();
    EXPECT_GT(cut, 0) << "no row needed a cut: the case shows nothing";
    EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()).size(), shown.size())
        << shown.join(QStringLiteral(" | ")).toStdString();
    for (const QString& text : shown) {
        EXPECT_TRUE(text.endsWith(QStringLiteral(", Flatpak)")) || text.endsWith(QStringLiteral(", snap)")) ||
                    !text.contains(QStringLiteral(", ")))
            << text.toStdString();
    }
    EXPECT_EQ(shown.filter(QStringLiteral(", snap)")).size(), 2);
    EXPECT_EQ(shown.filter(QStringLiteral(", Flatpak)")).size(), 2);
}

}  // namespace
