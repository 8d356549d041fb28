// The junk page end to end on the real engine over a fixture home and
// system root: a scan, one App Junk entry unticked, the quick clean, then the
// deep clean; the same through a real Scanvoy started by the shell's
// privileged start on the fixture's socket; and a root scan whose server
// cannot be reached.
#include "CAppleSystemFunction.h"
#include "CItemData.h"
#include "CThirdItem.h"
#include "CTreeDelegate.h"
#include "CommonTools.h"
#include "JunkTreeFixture.h"
#include "ModuleFixture.h"
#include "SecondItem.h"
#include "ZxTreeView.h"

#include <platform/ProcessTable.h>

#include <QDate>

using namespace junktest;
using viewtest::AnswerNextBox;
using viewtest::BoxSeen;

namespace {

class JunkEndToEnd : public JunkModule
{
protected:
    JunkEndToEnd() : JunkModule(&testenv::EngineFixture()) {}

    void SetUp() override
    {
        // The engine library reads these on its first scan, for the whole
        // process: the fixture is the process's (EngineFixture), emptied for
        // each test. The socket is the fixture's.
        setenv("HOME", env.home().c_str(), 1);
        setenv("BREVOX_SYSROOT", env.sysroot().c_str(), 1);
        setenv("BREVOX_BUNDLE_DIR", env.bundle().c_str(), 1);
        setenv("BREVOX_TASK_SERVER_UID", std::to_string(geteuid()).c_str(), 1);
        setenv("BREVOX_CLIENT_CONNECT_TRIES", "3", 1);
        setenv("BREVOX_CLIENT_CONNECT_PAUSE_MS", "20", 1);
        setenv("BREVOX_CLIENT_READ_PAUSE_MS", "5", 1);
        setenv("BREVOX_CLIENT_EMPTY_READS", "2000", 1);
        files = WriteJunkTree(env);
        JunkModule::SetUp();
        ASSERT_TRUE(bridge->IsEngineBound());
        // The shell's privileged start, with the launcher as the seam.
        bridge->SetRootProcessStarter(nullptr);
        system = CAppleSystemFunction::GetInstance();
        system->SetProcessSource([] { return std::vector<platform::ProcessInfo>(); });
        system->SetRunsAsRoot([] { return true; });
        system->SetStartWait(20000, 20);
    }
    void TearDown() override
    {
        JunkModule::TearDown();
        if (system != nullptr) {
            system->ResetSeams();  // ends a server the test started
        }
    }

    std::map<std::string, std::string> Listing() const
    {
        // The clean's own record (the last clean's property list and the
        // folder made for it) and the server's files aside.
        return TreeListing(env.root(), {env.home() + "/Library/Preferences", env.root() + "/task.sock",
                                        env.root() + "/scanvoy.err", env.bundle()});
    }

    // The pane of a category on a result page.
    static CThirdItem* PaneOf(CScanResult* page, CItemData* category)
    {
        for (CThirdItem* pane : page->findChildren<CThirdItem*>()) {
            if (pane->GetTreeView()->GetModel()->GetRootItem() == category) {
                return pane;
            }
        }
        return nullptr;
    }

    // Unticks a leaf through its row's box in the category's pane.
    void UntickThroughThePane(CScanResult* page, CItemData* category, CItemData* leaf)
    {
        CThirdItem* pane = PaneOf(page, category);
        ASSERT_NE(pane, nullptr);
        ZxTreeView* view = pane->GetTreeView();
        page->findChild<QStackedWidget*>(QStringLiteral("stackedWidget_third"))->setCurrentWidget(pane);
        view->expandAll();
        QCoreApplication::processEvents();
        const bool child = leaf->parent() != category;
        const QRect cell = view->visualRect(view->GetModel()->indexFromItem(leaf, child ? 1 : 0));
        ASSERT_TRUE(cell.isValid());
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          cell.topLeft() + QPoint(child ? 10 : 14, 27));
        ASSERT_EQ(leaf->m_nCheckState, Qt::Unchecked);
    }

    CItemData* Category(CDataFactory* factory, int type) { return viewtest::ChildById(factory->GetItemData(), type); }

    JunkFiles files;
    CAppleSystemFunction* system = nullptr;
};

TEST_F(JunkEndToEnd, QuickThenDeepCleanRemoveExactlyWhatWasTicked)
{
    auto* refused = new DismissedLauncher;
    system->SetLauncher(std::unique_ptr<IPrivilegedLauncher>(refused));
    ScanAndWait();
    EXPECT_EQ(refused->starts, 1);  // asked, refused: the scan ran in this process
    ASSERT_EQ(mgr->GetPageOperateStatus(), kPagePreview);
    ASSERT_EQ(view->GetCurPage(), ePageQuickClean);

    CDataFactory* quick = mgr->GetQuickDataFactory();
    CDataFactory* deep = mgr->GetDeepDataFactory();
    CItemData* appJunk = Category(quick, SECOND_SCAN_APP_JUNK);
    CItemData* vendorTwo = viewtest::LeafByPath(appJunk, QString::fromStdString(files.vendorTwo));
    ASSERT_NE(vendorTwo, nullptr) << "the scan reports the system's application caches";
    for (const std::string& path : {files.cacheAlpha, files.cacheBeta, files.log}) {
        EXPECT_NE(viewtest::LeafByPath(Category(quick, SECOND_SCAN_SYSTEM_JUNK), QString::fromStdString(path)),
                  nullptr)
            << path;
    }
    EXPECT_NE(viewtest::LeafByPath(Category(quick, SECOND_SCAN_TRASH_BIN), QString::fromStdString(files.trash)),
              nullptr);
    EXPECT_NE(viewtest::LeafByPath(appJunk, QString::fromStdString(files.crashReport)), nullptr);
    EXPECT_NE(viewtest::LeafByPath(Category(deep, SECOND_SCAN_DOWNLOADS), QString::fromStdString(files.download)),
              nullptr);
    EXPECT_NE(viewtest::LeafByPath(Category(deep, SECOND_SCAN_IOS_JUNK), QString::fromStdString(files.backup)),
              nullptr);
    EXPECT_NE(viewtest::LeafByPath(Category(deep, SECOND_SCAN_UNUSED_DISK_IMAGES),
                                   QString::fromStdString(files.diskImage)),
              nullptr);

    UntickThroughThePane(mgr->GetQuickScanResult(), appJunk, vendorTwo);
    const std::vector<std::string> ticked = {files.cacheAlpha, files.cacheBeta,  files.log,
                                             files.trash,      files.vendorOne, files.crashReport};
    long long tickedBytes = 0;
    for (const std::string& path : ticked) {
        tickedBytes += AllocatedBytes(path);
    }
    EXPECT_EQ(quick->GetItemData()->GetSize() - AllocatedBytes(files.vendorTwo), tickedBytes);
    std::map<std::string, std::string> before = Listing();

    CleanAndWait(mgr->GetQuickScanResult());
    ASSERT_EQ(mgr->GetPageOperateStatus(), kPageCleanFinished);
    for (const std::string& path : ticked) {
        EXPECT_FALSE(testenv::Exists(path)) << path;
        const std::string relative = path.substr(env.root().size());
        for (auto it = before.begin(); it != before.end();) {
            it = it->first == relative || it->first.rfind(relative + "/", 0) == 0 ? before.erase(it) : std::next(it);
        }
    }
    // Everything else is byte for byte as it was: the unticked entry, the
    // deep clean's items, the user's files.
    EXPECT_EQ(Listing(), before);
    const QString quickText = CommonTools::TrasnferSizeToQString(tickedBytes);
    EXPECT_EQ(Text("label_quickCleanTips"), quickText + QStringLiteral(" have been quickly cleaned."));
    QString date;
    QString size;
    CommonTools::GetLastCleanDateAndSize(date, size);
    EXPECT_EQ(date, QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    EXPECT_EQ(size, quickText);

    // Deep: Downloads and iOS Junk ticked, the disk image left.
    Press(view, "pushButton_ToDeepCleanView");
    CScanResult* deepPage = mgr->GetDeepScanResult();
    for (int type : {SECOND_SCAN_DOWNLOADS, SECOND_SCAN_IOS_JUNK}) {
        for (SecondItem* row : deepPage->findChildren<SecondItem*>()) {
            if (row->GetItemIdentify() == QString::number(type)) {
                ClickBox(row->findChild<ZxStyleCheckBox*>(QStringLiteral("checkBox_seconde_item")));
            }
        }
    }
    const long long deepBytes = AllocatedBytes(files.download) + AllocatedBytes(files.backup);
    CleanAndWait(deepPage);
    EXPECT_FALSE(testenv::Exists(files.download));
    EXPECT_FALSE(testenv::Exists(files.backup));
    EXPECT_TRUE(testenv::Exists(files.diskImage));
    EXPECT_TRUE(testenv::Exists(files.vendorTwo + "/blob"));
    EXPECT_EQ(testenv::ReadFile(files.keep), "mine");
    EXPECT_EQ(Text("label_deepCleanTips"),
              CommonTools::TrasnferSizeToQString(deepBytes) + QStringLiteral(" have been deeply cleaned."));
    CommonTools::GetLastCleanDateAndSize(date, size);
    EXPECT_EQ(size, CommonTools::TrasnferSizeToQString(tickedBytes + deepBytes));
}

TEST_F(JunkEndToEnd, TheScanAndTheCleanGoThroughARealScanvoy)
{
    auto* launcher = new ScanvoyLauncher(env);
    system->SetLauncher(std::unique_ptr<IPrivilegedLauncher>(launcher));
    ScanAndWait();
    ASSERT_TRUE(launcher->Running()) << launcher->starts << " start(s): " << launcher->ErrorText();
    ASSERT_EQ(mgr->GetPageOperateStatus(), kPagePreview) << launcher->ErrorText();
    EXPECT_EQ(CCallBackMgr::GetInstance()->GetLastScanResult(FIRST_SCAN_JUNK), 0);
    CDataFactory* quick = mgr->GetQuickDataFactory();
    CItemData* appJunk = Category(quick, SECOND_SCAN_APP_JUNK);
    CItemData* vendorTwo = viewtest::LeafByPath(appJunk, QString::fromStdString(files.vendorTwo));
    ASSERT_NE(vendorTwo, nullptr);
    EXPECT_NE(viewtest::LeafByPath(Category(mgr->GetDeepDataFactory(), SECOND_SCAN_IOS_JUNK),
                                   QString::fromStdString(files.backup)),
              nullptr);
    UntickThroughThePane(mgr->GetQuickScanResult(), appJunk, vendorTwo);
    std::map<std::string, std::string> before = Listing();

    CleanAndWait(mgr->GetQuickScanResult());
    EXPECT_TRUE(launcher->Running()) << launcher->ErrorText();
    EXPECT_EQ(quick->GetItemData()->GetFailedCount(), 0);
    for (const std::string& path : {files.cacheAlpha, files.cacheBeta, files.log, files.trash, files.vendorOne,
                                    files.crashReport}) {
        EXPECT_FALSE(testenv::Exists(path)) << path;
        const std::string relative = path.substr(env.root().size());
        for (auto it = before.begin(); it != before.end();) {
            it = it->first == relative || it->first.rfind(relative + "/", 0) == 0 ? before.erase(it) : std::next(it);
        }
    }
    EXPECT_EQ(Listing(), before);
}

TEST_F(JunkEndToEnd, ARootScanWhoseServerCannotBeReachedReportsTheFailure)
{
    // A task server is said to run, but nothing listens on the socket.
    system->SetProcessSource([this] {
        platform::ProcessInfo server;
        server.pid = 4242;
        server.exePath = env.bundle() + "/Contents/MacOS/Scanvoy";
        server.exeName = "Scanvoy";
        server.uid = 0;
        return std::vector<platform::ProcessInfo>{server};
    });
    BoxSeen seen;
    AnswerNextBox(ZxMessageBox::MSGBOX_OK, &seen);
    ScanAndWait();
    ASSERT_TRUE(WaitUntil([&] { return seen.shown; }, 30000));
    EXPECT_EQ(seen.text, QStringLiteral("The scan could not be completed."));
    EXPECT_EQ(seen.details, QStringLiteral("Error code: -10000"));
    EXPECT_FALSE(Shown("label_TipsVeryFast"));
    EXPECT_EQ(view->GetCurPage(), ePageMainView);
    EXPECT_EQ(mgr->GetPageOperateStatus(), kPageHome);
    EXPECT_EQ(testenv::ReadFile(files.keep), "mine");
}

}  // namespace
