// The junk page end to end on the real engine over a fixture home and
// system root: a scan, one App Junk entry unticked, the quick clean, then the
// deep clean; the same through a real Scanvoy started by the shell's
// privileged start on the fixture's socket; and a root scan whose server
// cannot be reached.
#include "CAppleSystemFunction.h"
#include "CItemData.h"
#include "CThirdItem.h"
#include "CTreeDelegate.h"
#include "CTreeModel.h"
#include "CommonTools.h"
#include "DeleteQuestion.h"
#include "ImmutableFile.h"
#include "JunkTreeFixture.h"
#include "NamedProcess.h"
#include "OtherUser.h"
#include "PlainUser.h"
#include "ModuleFixture.h"
#include "SecondItem.h"
#include "ZxTreeView.h"

#include <platform/FileSystemIdentity.h>
#include <platform/ProcessTable.h>

#include <QColor>
#include <pwd.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDate>

#include <atomic>
#include <iostream>
#include <set>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>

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
        enginetest::UseEngineFixture(env);  // the socket is the fixture's
        files = WriteJunkTree(env);
        JunkModule::SetUp();
        ASSERT_TRUE(bridge->IsEngineBound());
        // The shell's privileged start, with the launcher as the seam.
        bridge->SetRootProcessStarter(nullptr);
        system = CAppleSystemFunction::GetInstance();
        system->SetProcessSource([] { return std::vector<platform::ProcessInfo>(); });
        system->SetRunsAsRoot([] { return true; });
        system->SetStartWait(testwait::kHangMs, 20);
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
        // folder made for it) and the server's files (its log in root's
        // home) aside.
        return TreeListing(env.root(), {env.home() + "/.config", env.root() + "/task.sock",
                                        env.root() + "/scanvoy.err", env.bundle(), testenv::RootHomeIn(env)});
    }

    // The pane of a category on a result page.
    static CThirdItem* PaneOf(CScanResult* page, CItemData* category) { return viewtest::PaneOf(page, category); }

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

    // "Clean" on a result page as the plain desktop user, the question it
    // asks first (the Trash's, the Downloads folder's) answered Yes.
    void CleanAsThePlainUser(CScanResult* page)
    {
        BoxSeen asked;
        AnswerNextBox(ZxMessageBox::MSGBOX_YES, &asked);
        const testenv::AsPlainUser user;
        ASSERT_TRUE(user.Active());
        CleanAndWait(page);
        EXPECT_TRUE(asked.shown) << "the question before the clean";
    }

    // The fixture home as a plain desktop user's (theirs, and reachable by
    // them); false without root or such a user.
    bool GiveTheHomeToThePlainUser(uid_t* uid, gid_t* gid)
    {
        if (geteuid() != 0 || !testenv::AsPlainUser::Ids(uid, gid)) {
            return false;
        }
        for (const std::string& folder : {env.root(), env.root() + "/home"}) {
            if (chmod(folder.c_str(), 0755) != 0) {
                ADD_FAILURE() << folder;
            }
        }
        testenv::RunCommand("chown -R " + std::to_string(*uid) + ":" + std::to_string(*gid) + " '" + env.home() + "'");
        return true;
    }

    // A real Scanvoy, started when the page asks for it, that serves the
    // plain desktop user (its socket is theirs): the user named in the
    // bundle's username.plist, written after the launcher's own.
    ScanvoyLauncher* ServeThePlainUser()
    {
        auto* launcher = new ScanvoyLauncher(env);
        testenv::WriteFile(env.bundle() + "/Contents/Resources/username.plist",
                           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                           "<key>UserName</key><string>" +
                               testenv::AsPlainUser::Name() + "</string></dict></plist>\n");
        system->SetLauncher(std::unique_ptr<IPrivilegedLauncher>(launcher));
        return launcher;
    }

    // A scan of the plain user's home: through a real Scanvoy serving them,
    // or, its start refused, in the program with the user's identity.
    void ScanForThePlainUser(bool throughTheServer)
    {
        if (throughTheServer) {
            ServeThePlainUser();
            ScanAndWait();
            ASSERT_FALSE(mgr->ScannedWithoutRoot());
            return;
        }
        system->SetLauncher(std::unique_ptr<IPrivilegedLauncher>(new DismissedLauncher));
        const testenv::AsPlainUser user;
        ASSERT_TRUE(user.Active());
        ScanAndWait();
        ASSERT_TRUE(mgr->ScannedWithoutRoot());
    }

    // A scan through a real Scanvoy, as most users scan, then the deep
    // results, reached through the summary as the user goes there.
    ScanvoyLauncher* ScanThroughScanvoyToTheDeepResults()
    {
        auto* launcher = new ScanvoyLauncher(env);
        system->SetLauncher(std::unique_ptr<IPrivilegedLauncher>(launcher));
        ScanAndWait();
        EXPECT_TRUE(launcher->Running()) << launcher->ErrorText();
        EXPECT_FALSE(mgr->ScannedWithoutRoot());
        Press(mgr->GetQuickScanResult(), "pushButton_return");
        Press(view, "pushButton_ToDeepCleanView");
        return launcher;
    }

    // Ticks (or unticks) a category through its row's box on a result page.
    void ClickCategoryBox(CScanResult* page, int type)
    {
        for (SecondItem* row : page->findChildren<SecondItem*>()) {
            if (row->GetItemIdentify() == QString::number(type)) {
                ClickBox(row->findChild<ZxStyleCheckBox*>(QStringLiteral("checkBox_seconde_item")));
            }
        }
    }

    // The home's system junk and trash are listed in the quick tree.
    void ExpectTheHomesJunk(CDataFactory* quick)
    {
        for (const std::string& path : {files.cacheAlpha, files.cacheBeta, files.log}) {
            EXPECT_NE(viewtest::LeafByPath(Category(quick, SECOND_SCAN_SYSTEM_JUNK), QString::fromStdString(path)),
                      nullptr)
                << path;
        }
        EXPECT_NE(viewtest::LeafByPath(Category(quick, SECOND_SCAN_TRASH_BIN), QString::fromStdString(files.trash)),
                  nullptr);
    }

    // The results of a scan as the user: the fixture's junk, and the line
    // that the system folders were not scanned, and why, on the pages.
    void ExpectTheUsersResults(ERootStartFailure why)
    {
        CDataFactory* quick = mgr->GetQuickDataFactory();
        ASSERT_NE(quick, nullptr);
        ExpectTheHomesJunk(quick);
        const QString sentence = CWasteCleanMgr::SystemFoldersNotScannedText(why);
        auto* notice = mgr->GetQuickScanResult()->findChild<QLabel*>(QStringLiteral("label_notice"));
        ASSERT_NE(notice, nullptr);
        EXPECT_FALSE(notice->isHidden());
        EXPECT_EQ(notice->text(), sentence);
        EXPECT_EQ(Text("label_systemNotice"), sentence);
    }

    // What another program under the server's name, or a server on another
    // socket, must not change: the program starts its own server; when the
    // password is refused the page scans as the user and says so, and when
    // its own server runs the scan runs as root and says nothing of it.
    void ExpectTheProgramToStartItsOwnServer()
    {
        system->SetProcessSource(nullptr);  // the machine's own processes
        auto* refused = new DismissedLauncher;
        system->SetLauncher(std::unique_ptr<IPrivilegedLauncher>(refused));
        BoxSeen box;
        AnswerNextBox(ZxMessageBox::MSGBOX_OK, &box);
        ScanAndWait();
        EXPECT_EQ(refused->starts, 1) << "the program did not try to start its own server";
        ASSERT_EQ(view->GetCurPage(), ePageQuickClean);
        EXPECT_TRUE(mgr->ScannedWithoutRoot());
        ExpectTheUsersResults(ERootStartFailure::PasswordRefused);
        EXPECT_FALSE(box.shown) << box.text.toStdString() << " " << box.details.toStdString();
        mgr->SlotReturnMainview();
        ASSERT_EQ(mgr->GetPageOperateStatus(), kPageHome);

        auto* own = new ScanvoyLauncher(env);
        system->SetLauncher(std::unique_ptr<IPrivilegedLauncher>(own));
        ScanAndWait();
        EXPECT_EQ(own->starts, 1);
        ASSERT_TRUE(own->Running()) << own->ErrorText();
        ASSERT_EQ(view->GetCurPage(), ePageQuickClean) << own->ErrorText();
        EXPECT_FALSE(mgr->ScannedWithoutRoot());
        EXPECT_TRUE(mgr->GetQuickScanResult()->findChild<QLabel*>(QStringLiteral("label_notice"))->isHidden());
        EXPECT_NE(viewtest::LeafByPath(Category(mgr->GetQuickDataFactory(), SECOND_SCAN_TRASH_BIN),
                                       QString::fromStdString(files.trash)),
                  nullptr);
    }

    // The server answered when the program looked and is gone when asked
    // (its start says it runs; nothing listens on the socket): "Scan", a
    // box the page shows answered with Ok (seen in *box).
    void ScanWhileTheServerIsGone(BoxSeen* box)
    {
        bridge->SetRootProcessStarter(CBrevoxMgr::AnswerAtOnce([this] {
            ++rootStarts;
            return true;
        }));
        AnswerNextBox(ZxMessageBox::MSGBOX_OK, box);
        ScanAndWait();
    }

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
    ExpectTheHomesJunk(quick);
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

    // The Trash is emptied for good: asked first, for its one entry.
    const QString trashQuestion = DeleteQuestion::TrashText(1, AllocatedBytes(files.trash));
    BoxSeen trashAsked;
    AnswerNextBox(ZxMessageBox::MSGBOX_YES, &trashAsked);
    CleanAndWait(mgr->GetQuickScanResult());
    EXPECT_EQ(trashAsked.text, trashQuestion);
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
        ClickCategoryBox(deepPage, type);
    }
    const long long deepBytes = AllocatedBytes(files.download) + AllocatedBytes(files.backup);
    const QString question = DeleteQuestion::Text(1, AllocatedBytes(files.download));
    BoxSeen asked;
    AnswerNextBox(ZxMessageBox::MSGBOX_YES, &asked);
    CleanAndWait(deepPage);
    EXPECT_EQ(asked.text, question) << "asked for the download alone";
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

// "Deep Clean" on the quick page leads to the deep results whether or not
// anything is ticked there: with nothing ticked ("Clean" disabled) the user
// reaches the summary, then the deep page, and cleans the download alone;
// every quick item stays.
// Scanned without the task server by a plain user (the interface thread
// takes the fixture user's file-system identity, as the program has it; the
// home is theirs, the system root root's): the system's caches and logs the
// user may not delete are listed locked and greyed, with the reason as their
// tool tip, and are not among what can be cleaned; the clean leaves them and
// removes the user's own junk.
TEST_F(JunkEndToEnd, AScanAsTheUserLocksWhatOnlyAnAdministratorMayDelete)
{
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to act as another user";
    }
    const struct passwd* nobody = getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    const std::string installLog = env.sysroot() + "/Library/Logs/install.log";
    const std::string rotatedLog = env.sysroot() + "/private/var/log/system.log.0.gz";
    WriteBytes(installLog, 2000, 'i');
    WriteBytes(rotatedLog, 1500, 'z');
    for (const std::string& folder : {env.root(), env.root() + "/home"}) {
        ASSERT_EQ(chmod(folder.c_str(), 0755), 0) << folder;
    }
    testenv::RunCommand("chown -R " + std::to_string(nobody->pw_uid) + ":" + std::to_string(nobody->pw_gid) + " '" +
                        env.home() + "'");
    auto* refused = new DismissedLauncher;
    system->SetLauncher(std::unique_ptr<IPrivilegedLauncher>(refused));
    {
        platform::ScopedFileSystemIds asUser(true, nobody->pw_uid, nobody->pw_gid);
        ASSERT_TRUE(asUser.Active());
        ScanAndWait();
    }
    ASSERT_EQ(view->GetCurPage(), ePageQuickClean);
    ASSERT_TRUE(mgr->ScannedWithoutRoot());
    CDataFactory* quick = mgr->GetQuickDataFactory();
    CItemData* appJunk = Category(quick, SECOND_SCAN_APP_JUNK);
    CItemData* systemJunk = Category(quick, SECOND_SCAN_SYSTEM_JUNK);
    struct Locked {
        CItemData* category;
        std::string path;
    };
    std::vector<Locked> locked = {{appJunk, files.vendorOne}, {appJunk, files.vendorTwo}};
    for (const std::string& path : {installLog, rotatedLog}) {
        if (viewtest::LeafByPath(systemJunk, QString::fromStdString(path)) != nullptr) {
            locked.push_back({systemJunk, path});
        }
    }
    long long lockedBytes = 0;
    for (const Locked& item : locked) {
        CItemData* leaf = viewtest::LeafByPath(item.category, QString::fromStdString(item.path));
        ASSERT_NE(leaf, nullptr) << item.path;
        EXPECT_EQ(leaf->m_nCheckState, CHECK_STATE_DISABLED) << item.path;
        lockedBytes += leaf->GetSize();
        CThirdItem* pane = PaneOf(mgr->GetQuickScanResult(), item.category);
        ASSERT_NE(pane, nullptr);
        const QModelIndex index =
            pane->GetTreeView()->GetModel()->indexFromItem(leaf, leaf->parent() != item.category ? 1 : 0);
        EXPECT_EQ(index.data(Qt::ToolTipRole).toString(), "Administrator rights are needed to delete this item.")
            << item.path;
        EXPECT_EQ(index.sibling(index.row(), 2).data(Qt::ForegroundRole).value<QColor>(), QColor("#b3b3b3"));
    }
    EXPECT_GT(lockedBytes, 0);
    // The group of the system's caches holds locked rows alone: greyed,
    // neither ticked nor counted, its figure their bytes.
    CItemData* vendors = viewtest::LeafByPath(appJunk, QString::fromStdString(files.vendorOne))->parent();
    ASSERT_NE(vendors, appJunk) << "the system's caches have a group of their own";
    EXPECT_EQ(vendors->m_nCheckState, CHECK_STATE_DISABLED);
    EXPECT_EQ(vendors->GetSize(), 0);
    {
        CThirdItem* pane = PaneOf(mgr->GetQuickScanResult(), appJunk);
        ASSERT_NE(pane, nullptr);
        const QModelIndex group = pane->GetTreeView()->GetModel()->indexFromItem(vendors, 0);
        EXPECT_EQ(group.sibling(group.row(), 3).data().toString(),
                  CommonTools::TrasnferSizeToQString(AllocatedBytes(files.vendorOne) + AllocatedBytes(files.vendorTwo)));
        EXPECT_EQ(group.sibling(group.row(), 2).data(Qt::ForegroundRole).value<QColor>(), QColor("#b3b3b3"));
    }
    // The user's own junk stays ticked, without a tool tip.
    const std::vector<std::string> mine = {files.cacheAlpha, files.cacheBeta, files.log, files.trash,
                                           files.crashReport};
    long long mineBytes = 0;
    for (const std::string& path : mine) {
        CItemData* leaf = nullptr;
        for (int type : {SECOND_SCAN_SYSTEM_JUNK, SECOND_SCAN_TRASH_BIN, SECOND_SCAN_APP_JUNK}) {
            leaf = leaf != nullptr ? leaf : viewtest::LeafByPath(Category(quick, type), QString::fromStdString(path));
        }
        ASSERT_NE(leaf, nullptr) << path;
        EXPECT_EQ(leaf->m_nCheckState, Qt::Checked) << path;
        mineBytes += leaf->GetSize();
    }
    // What can be cleaned is the user's junk alone.
    EXPECT_EQ(quick->GetItemData()->GetSize(), mineBytes);

    AnswerNextBox(ZxMessageBox::MSGBOX_YES, nullptr);  // the Trash's question
    CleanAndWait(mgr->GetQuickScanResult());
    ASSERT_EQ(mgr->GetPageOperateStatus(), kPageCleanFinished);
    for (const Locked& item : locked) {
        EXPECT_TRUE(testenv::Exists(item.path)) << "never handed to a clean: " << item.path;
    }
    for (const std::string& path : mine) {
        EXPECT_FALSE(testenv::Exists(path)) << path;
    }
    EXPECT_EQ(Category(quick, SECOND_SCAN_APP_JUNK)->GetFailedCount(), 0) << "nothing was tried and failed";
}

TEST_F(JunkEndToEnd, TheDeepResultsAreReachedWithNothingTickedOrCleaned)
{
    auto* refused = new DismissedLauncher;
    system->SetLauncher(std::unique_ptr<IPrivilegedLauncher>(refused));
    ScanAndWait();
    ASSERT_EQ(view->GetCurPage(), ePageQuickClean);
    CScanResult* quickPage = mgr->GetQuickScanResult();
    auto* deepButton = Find<ZxStyleButton>(quickPage, "pushButton_return");
    auto* clean = Find<ZxStyleButton>(quickPage, "pushButton_clean");
    ASSERT_NE(deepButton, nullptr);
    EXPECT_TRUE(deepButton->isVisible()) << "shown with items ticked";
    EXPECT_TRUE(clean->isEnabled());
    EXPECT_EQ(deepButton->text(), QStringLiteral("Deep Clean"));
    auto* selectAll = Find<ZxStyleCheckBox>(quickPage, "checkBox_sceond_all");
    for (int i = 0; i < 3 && selectAll->checkState() != Qt::Unchecked; ++i) {
        ClickBox(selectAll);
    }
    ASSERT_EQ(selectAll->checkState(), Qt::Unchecked);
    EXPECT_FALSE(clean->isEnabled());
    EXPECT_TRUE(deepButton->isVisible() && deepButton->isEnabled()) << "and with nothing ticked";
    const std::map<std::string, std::string> before = Listing();

    QTest::mouseClick(deepButton, Qt::LeftButton, Qt::NoModifier, deepButton->rect().center());
    EXPECT_EQ(view->GetCurPage(), ePageQuickCleanResult);
    const qint64 deepListed = mgr->GetDeepDataFactory()->GetItemData()->GetSize();
    EXPECT_EQ(Text("label_deepCleanTips"),
              CommonTools::TrasnferSizeToQString(deepListed) + QStringLiteral(" can be deeply cleaned."));
    EXPECT_FALSE(Shown("label_quickCleanTips")) << "nothing was quickly cleaned";
    EXPECT_TRUE(Shown("pushButton_ToDeepCleanView"));
    EXPECT_EQ(Listing(), before) << "nothing was cleaned on the way";

    Press(view, "pushButton_ToDeepCleanView");
    ASSERT_EQ(view->GetCurPage(), ePageDeepClean);
    CScanResult* deepPage = mgr->GetDeepScanResult();
    for (SecondItem* row : deepPage->findChildren<SecondItem*>()) {
        if (row->GetItemIdentify() == QString::number(SECOND_SCAN_DOWNLOADS)) {
            ClickBox(row->findChild<ZxStyleCheckBox*>(QStringLiteral("checkBox_seconde_item")));
        }
    }
    AnswerNextBox(ZxMessageBox::MSGBOX_YES, nullptr);
    CleanAndWait(deepPage);
    EXPECT_FALSE(testenv::Exists(files.download));
    std::map<std::string, std::string> expected = before;
    const std::string relative = files.download.substr(env.root().size());
    for (auto it = expected.begin(); it != expected.end();) {
        it = it->first == relative || it->first.rfind(relative + "/", 0) == 0 ? expected.erase(it) : std::next(it);
    }
    EXPECT_EQ(Listing(), expected) << "the download alone went";
    for (const std::string& path : {files.cacheAlpha, files.cacheBeta, files.log, files.trash, files.vendorOne,
                                    files.vendorTwo, files.crashReport, files.backup, files.diskImage}) {
        EXPECT_TRUE(testenv::Exists(path)) << path;
    }
}

// The user's ~/.cache holds the applications' caches, and the packages apt
// downloaded are the system's: each is listed where a Linux user looks for
// it, under the names and with the description of its category.
TEST_F(JunkEndToEnd, TheUsersCachesAreAppJunkAndAptsPackagesSystemJunk)
{
    const std::string thumbnails = env.home() + "/.cache/thumbnails";
    const std::string deb = env.sysroot() + "/var/cache/apt/archives/vim_9.0_amd64.deb";
    WriteBytes(thumbnails + "/normal/a.png", 6000, 'p');
    WriteBytes(deb, 7000, 'v');
    auto* refused = new DismissedLauncher;
    system->SetLauncher(std::unique_ptr<IPrivilegedLauncher>(refused));
    ScanAndWait();
    ASSERT_EQ(view->GetCurPage(), ePageQuickClean);
    CScanResult* page = mgr->GetQuickScanResult();
    CDataFactory* quick = mgr->GetQuickDataFactory();
    const struct {
        std::string path;
        int category;
        int group;
        QString shownCategory;
        QString shownGroup;
        QString description;
    } cases[] = {
        {thumbnails, SECOND_SCAN_APP_JUNK, THIRD_SCAN_APP_CACHE, "App Junk", "App Cache",
         "Erase the caches and crash reports of your applications that take up disk space."},
        {deb, SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_SYSTEM_CACHE, "System Junk", "System Cache",
         "Clean up the system's old logs, the software packages it downloaded and login items whose program is "
         "gone."},
    };
    for (const auto& c : cases) {
        CItemData* category = Category(quick, c.category);
        ASSERT_NE(category, nullptr) << c.path;
        CItemData* leaf = viewtest::LeafByPath(category, QString::fromStdString(c.path));
        ASSERT_NE(leaf, nullptr) << c.path;
        ASSERT_NE(leaf->parent(), category) << "in a sub-group: " << c.path;
        EXPECT_EQ(leaf->parent()->GetIdentify(), QString::number(c.group)) << c.path;
        // What the page shows: the category's row, its pane's description
        // and the sub-group's row there.
        QString rowName;
        for (SecondItem* row : page->findChildren<SecondItem*>()) {
            if (row->GetItemIdentify() == QString::number(c.category)) {
                rowName = row->findChild<QLabel*>(QStringLiteral("label_second_name"))->text();
            }
        }
        EXPECT_EQ(rowName, c.shownCategory) << c.path;
        CThirdItem* pane = PaneOf(page, category);
        ASSERT_NE(pane, nullptr);
        EXPECT_EQ(pane->findChild<QLabel*>(QStringLiteral("label_describe"))->text(), c.description);
        EXPECT_EQ(pane->GetTreeView()->GetModel()->indexFromItem(leaf->parent(), 2).data().toString(), c.shownGroup);
    }
}

// The files of the Downloads folder (a document saved minutes ago among
// them) show when each was last changed, and go only after the large-file
// page's question: No keeps every file and the page as it was, Yes deletes
// the ticked ones.
TEST_F(JunkEndToEnd, DownloadsShowTheirDatesAndGoOnlyAfterTheQuestion)
{
    const std::string report = env.home() + "/Downloads/report.pdf";
    WriteBytes(report, 3000, 'r');
    // Noon (UTC) of two days: the same dates in any time zone the test runs in.
    const struct {
        std::string path;
        time_t modified;
        QString shown;
    } dated[] = {{files.download, 1709640000, "Modified 2024-03-05"}, {report, 1735732800, "Modified 2025-01-01"}};
    for (const auto& f : dated) {
        const struct timespec times[2] = {{f.modified, 0}, {f.modified, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, f.path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << f.path;
    }
    // Through the task server, as most users scan: the dates travel with the
    // items.
    ScanThroughScanvoyToTheDeepResults();
    ASSERT_EQ(view->GetCurPage(), ePageDeepClean);
    CScanResult* deepPage = mgr->GetDeepScanResult();
    CItemData* downloads = Category(mgr->GetDeepDataFactory(), SECOND_SCAN_DOWNLOADS);
    ASSERT_NE(downloads, nullptr);
    EXPECT_EQ(PaneOf(deepPage, downloads)->findChild<QLabel*>(QStringLiteral("label_describe"))->text(),
              "Clean up the files of the Downloads folder to release more disk space. You are asked before they are "
              "deleted for good.");
    long long bytes = 0;
    for (const auto& f : dated) {
        CItemData* leaf = viewtest::LeafByPath(downloads, QString::fromStdString(f.path));
        ASSERT_NE(leaf, nullptr) << f.path;
        const QModelIndex name = PaneOf(deepPage, downloads)->GetTreeView()->GetModel()->indexFromItem(leaf, 2);
        EXPECT_EQ(name.data(CTreeModel::kModifiedRole).toString(), f.shown) << f.path;
        bytes += AllocatedBytes(f.path);
    }
    // Nothing else of the junk carries a date.
    CItemData* backups = Category(mgr->GetDeepDataFactory(), SECOND_SCAN_IOS_JUNK);
    CItemData* backup = viewtest::LeafByPath(backups, QString::fromStdString(files.backup));
    ASSERT_NE(backup, nullptr);
    EXPECT_TRUE(PaneOf(deepPage, backups)
                    ->GetTreeView()
                    ->GetModel()
                    ->indexFromItem(backup, 3)
                    .sibling(backup->row(), 2)
                    .data(CTreeModel::kModifiedRole)
                    .isNull());

    ClickCategoryBox(deepPage, SECOND_SCAN_DOWNLOADS);
    const std::map<std::string, std::string> before = Listing();
    BoxSeen declined;
    AnswerNextBox(ZxMessageBox::MSGBOX_NO, &declined);
    Press(deepPage, "pushButton_clean");
    EXPECT_TRUE(declined.shown);
    EXPECT_EQ(declined.text, DeleteQuestion::Text(2, bytes));
    EXPECT_EQ(declined.text,
              QStringLiteral("Delete 2 files (%1) permanently? They cannot be restored.")
                  .arg(CommonTools::TrasnferSizeToQString(bytes)));
    EXPECT_EQ(mgr->GetPageOperateStatus(), kPagePreview) << "no clean started";
    EXPECT_EQ(view->GetCurPage(), ePageDeepClean);
    EXPECT_EQ(Listing(), before) << "No deletes nothing";

    BoxSeen accepted;
    AnswerNextBox(ZxMessageBox::MSGBOX_YES, &accepted);
    CleanAndWait(deepPage);
    EXPECT_EQ(accepted.text, declined.text);
    for (const auto& f : dated) {
        EXPECT_FALSE(testenv::Exists(f.path)) << f.path;
    }
    EXPECT_TRUE(testenv::Exists(files.backup)) << "unticked";
    EXPECT_TRUE(testenv::Exists(files.diskImage)) << "unticked";
}

// A folder of the Downloads folder, listed by a scan through a real
// Scanvoy; the user saves an edited photo into it afterwards. The deep
// clean takes what the scan walked of it and leaves the new photo in its
// folder, whose row says why it stays.
TEST_F(JunkEndToEnd, AFolderOfTheDownloadsFolderKeepsAPhotoSavedIntoItAfterTheScan)
{
    const std::string trip = env.home() + "/Downloads/trip-photos";
    WriteBytes(trip + "/IMG_0001.jpg", 40000, 'p');
    ScanvoyLauncher* launcher = ScanThroughScanvoyToTheDeepResults();
    ASSERT_EQ(view->GetCurPage(), ePageDeepClean);
    CScanResult* deepPage = mgr->GetDeepScanResult();
    CItemData* downloads = Category(mgr->GetDeepDataFactory(), SECOND_SCAN_DOWNLOADS);
    ASSERT_NE(downloads, nullptr);
    CItemData* folder = viewtest::LeafByPath(downloads, QString::fromStdString(trip));
    ASSERT_NE(folder, nullptr) << "the folder is listed";
    ClickCategoryBox(deepPage, SECOND_SCAN_DOWNLOADS);
    const long long bytes = AllocatedBytes(files.download) + testenv::TreeAllocatedBytes(trip);
    WriteBytes(trip + "/IMG_0002-edited.jpg", 30000, 'e');

    // A folder among them: the question counts items, not files.
    BoxSeen asked;
    AnswerNextBox(ZxMessageBox::MSGBOX_YES, &asked);
    CleanAndWait(deepPage);
    EXPECT_EQ(asked.text, QStringLiteral("Delete 2 items (%1) permanently? They cannot be restored.")
                              .arg(CommonTools::TrasnferSizeToQString(bytes)));
    EXPECT_EQ(asked.text, DeleteQuestion::Text(2, bytes, DeleteQuestion::Entries::kFoldersAmong));
    EXPECT_TRUE(launcher->Running()) << launcher->ErrorText();
    EXPECT_FALSE(testenv::Exists(files.download)) << "the file the scan listed goes";
    EXPECT_FALSE(testenv::Exists(trip + "/IMG_0001.jpg")) << "what the scan walked goes";
    EXPECT_EQ(testenv::ReadFile(trip + "/IMG_0002-edited.jpg"), std::string(30000, 'e'));
    ASSERT_EQ(folder->m_eCleanStatus, CLEAN_STATUS_FAILED);
    EXPECT_EQ(folder->GetCleanOutcome(), CLEAN_OUTCOME_CHANGED_SINCE_SCAN);
    Press(view, "pushButton_ToDeepCleanView");
    EXPECT_EQ(viewtest::PressFailureMark(deepPage, downloads, folder), QStringLiteral("Changed since the scan; kept."));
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

    AnswerNextBox(ZxMessageBox::MSGBOX_YES, nullptr);  // the Trash's question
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

// A crash report of 20 MiB with 550 more names in /var/crash (root's, or
// the user's: another user's would not be listed): the root scan lists
// every name, and App Log Files, its category and the page count the file
// once.
TEST_F(JunkEndToEnd, HardLinkedCrashReportsCountOnceInTheRootScan)
{
    const std::string crash = env.sysroot() + "/var/crash";
    const std::string report = crash + "/_usr_bin_hostile.1001.crash";
    testenv::MakeAllocatedFile(report, 20 << 20, 20 << 20);
    for (int i = 0; i < 550; ++i) {
        const std::string name = crash + "/_usr_bin_hostile.1001." + std::to_string(i) + ".crash";
        ASSERT_EQ(::link(report.c_str(), name.c_str()), 0);
    }
    auto* launcher = new ScanvoyLauncher(env);
    system->SetLauncher(std::unique_ptr<IPrivilegedLauncher>(launcher));
    ScanAndWait();
    ASSERT_TRUE(launcher->Running()) << launcher->starts << " start(s): " << launcher->ErrorText();
    ASSERT_EQ(mgr->GetPageOperateStatus(), kPagePreview) << launcher->ErrorText();

    CDataFactory* quick = mgr->GetQuickDataFactory();
    CItemData* appJunk = Category(quick, SECOND_SCAN_APP_JUNK);
    CItemData* appLogs = viewtest::ChildById(appJunk, THIRD_SCAN_APP_LOG_FILES);
    ASSERT_NE(appLogs, nullptr);
    EXPECT_EQ(appLogs->DataCount(), 552) << "every name, and the application's own crash report";
    const long long logBytes = AllocatedBytes(report) + AllocatedBytes(files.crashReport);
    EXPECT_EQ(appLogs->GetSize(), logBytes);
    EXPECT_EQ(appLogs->GetDisplaySize(), CommonTools::TrasnferSizeToQString(logBytes)) << "the App Log Files row";
    long long appJunkBytes = logBytes;
    for (const std::string& cache : {files.vendorOne, files.vendorTwo}) {
        appJunkBytes += AllocatedBytes(cache);
    }
    EXPECT_EQ(appJunk->GetSize(), appJunkBytes) << "App Junk";
    long long everything = 0;
    for (int i = 0; i < quick->GetItemData()->DataCount(); ++i) {
        everything += quick->GetItemData()->At(i)->GetSize();
    }
    EXPECT_EQ(quick->GetItemData()->GetSize(), everything);
    EXPECT_LT(everything, 2 * AllocatedBytes(report)) << "the page counts the report once";
}

// The server answered when the program looked, then went away: the root
// scan's client cannot reach it (-10000), and the page scans as the user at
// once and reaches its results, saying the system folders were not scanned.
TEST_F(JunkEndToEnd, ARootScanWhoseServerCannotBeReachedRunsAgainAsTheUser)
{
    BoxSeen box;
    ScanWhileTheServerIsGone(&box);
    ASSERT_EQ(view->GetCurPage(), ePageQuickClean);
    EXPECT_EQ(mgr->GetPageOperateStatus(), kPagePreview);
    EXPECT_EQ(rootStarts, 1);
    EXPECT_TRUE(mgr->ScannedWithoutRoot());
    ExpectTheUsersResults(ERootStartFailure::Other);
    EXPECT_FALSE(box.shown) << box.text.toStdString() << " " << box.details.toStdString();
    EXPECT_EQ(testenv::ReadFile(files.keep), "mine");
}

// Without administrator rights the page says why, each reason apart, and
// the way on, each in words of its own: no program to ask
// for the password (no pkexec, or pkexec ending with 127 where no polkit
// agent runs), the password not given (126), and an application folder a
// plain user owns, from which no task server is started at all: neither
// through pkexec (whose password would be asked for a server that refuses
// to run) nor by the program run as root.
TEST_F(JunkEndToEnd, WithoutAdministratorRightsThePageSaysWhyAndTheWayOn)
{
    uid_t uid = 0;
    gid_t gid = 0;
    const bool canOwn = geteuid() == 0 && testenv::AsPlainUser::Ids(&uid, &gid);
    const struct Case {
        const char* what;
        int pkexecExit;      // what the fake pkexec ends with; -1: none to start
        bool realServer;     // the build's Scanvoy from a folder a plain user owns instead
        ERootStartFailure why;
    } cases[] = {
        {"no polkit agent", 127, false, ERootStartFailure::NoPasswordProgram},
        {"no pkexec", -1, false, ERootStartFailure::NoPasswordProgram},
        {"the password not given", 126, false, ERootStartFailure::PasswordRefused},
        {"a folder the user owns, through pkexec", 126, true, ERootStartFailure::NotRootsFolder},
        {"a folder the user owns, as root", 0, true, ERootStartFailure::NotRootsFolder},
    };
    // The fixture's bundle is every test's: root's again at the end.
    struct RootsBundle {
        std::string bundle;
        ~RootsBundle() { testenv::RunCommand("chown -R 0:0 '" + bundle + "'"); }
    } rootsAgain{env.bundle()};
    std::set<QString> sentences;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int* starts = nullptr;
        if (c.realServer) {
            if (!canOwn) {
                std::cerr << "[  SKIPPED ] " << c.what << ": needs root and a plain user to own the folder\n";
                continue;
            }
            const bool asRoot = c.pkexecExit == 0;
            system->SetRunsAsRoot([asRoot] { return asRoot; });
            auto* server = new ScanvoyLauncher(env);
            starts = &server->starts;
            system->SetLauncher(std::unique_ptr<IPrivilegedLauncher>(server));
            testenv::RunCommand("chown -R " + std::to_string(uid) + ":" + std::to_string(gid) + " '" + env.bundle() +
                                "'");
        } else {
            system->SetRunsAsRoot([] { return false; });  // asked through pkexec
            system->SetLauncher(std::make_unique<DismissedLauncher>(c.pkexecExit));
        }
        BoxSeen box;
        AnswerNextBox(ZxMessageBox::MSGBOX_OK, &box);
        ScanAndWait();
        ASSERT_EQ(view->GetCurPage(), ePageQuickClean);
        ASSERT_TRUE(mgr->ScannedWithoutRoot());
        EXPECT_EQ(bridge->RootStartFailure(), c.why);
        if (starts != nullptr) {
            EXPECT_EQ(*starts, 0) << "a task server started from a folder the user owns";
        }
        ExpectTheUsersResults(c.why);
        EXPECT_FALSE(box.shown) << box.text.toStdString();
        const QString sentence = CWasteCleanMgr::SystemFoldersNotScannedText(c.why);
        // The reason, then the way on in the program's own words: an
        // installed program has no source tree to point into.
        const QStringList lines = sentence.split(QLatin1Char('\n'));
        EXPECT_EQ(lines.size(), 2) << sentence.toStdString();
        EXPECT_FALSE(sentence.contains(QStringLiteral("docs/"))) << sentence.toStdString();
        sentences.insert(sentence);
        mgr->SlotReturnMainview();
        ASSERT_EQ(mgr->GetPageOperateStatus(), kPageHome);
    }
    EXPECT_EQ(sentences.size(), canOwn ? 3u : 2u) << "one sentence for each reason";
    EXPECT_EQ(sentences.count(CWasteCleanMgr::SystemFoldersNotScannedText(ERootStartFailure::Other)), 0u);
}

// The server answered when the program looked and is gone when the clean
// comes: every ticked item goes to the task server, which cannot be
// reached, then is cleaned in the program's own process. One item (the log,
// immutable: not even root may delete it) cannot go there either: its mark,
// and its category's, say the task server could not be reached, which is
// what kept it.
TEST_F(JunkEndToEnd, AnItemLeftBecauseTheTaskServerCouldNotBeReachedSaysSo)
{
    BoxSeen box;
    ScanWhileTheServerIsGone(&box);
    ASSERT_EQ(view->GetCurPage(), ePageQuickClean);
    testenv::ImmutableFile stuck(files.log);
    if (!stuck.ok()) {
        GTEST_SKIP() << "the file system or the user cannot make a file immutable";
    }
    CDataFactory* quick = mgr->GetQuickDataFactory();
    CItemData* systemJunk = Category(quick, SECOND_SCAN_SYSTEM_JUNK);
    CItemData* log = viewtest::LeafByPath(systemJunk, QString::fromStdString(files.log));
    ASSERT_NE(log, nullptr);
    ASSERT_EQ(log->m_nCheckState, Qt::Checked);
    const int startsBefore = rootStarts;

    AnswerNextBox(ZxMessageBox::MSGBOX_YES, nullptr);  // the Trash's question
    CleanAndWait(mgr->GetQuickScanResult());
    EXPECT_GT(rootStarts, startsBefore) << "the clean asked for the server";
    EXPECT_FALSE(testenv::Exists(files.cacheAlpha)) << "cleaned in the program's own process";
    EXPECT_TRUE(testenv::Exists(files.log));
    ASSERT_EQ(log->m_eCleanStatus, CLEAN_STATUS_FAILED);
    EXPECT_EQ(log->GetCleanOutcome(), CLEAN_OUTCOME_SERVER_UNREACHABLE);

    // What the user sees: the results again, the category's mark, the row's.
    Press(view, "pushButton_ToQuickCleanView");
    CScanResult* page = mgr->GetQuickScanResult();
    for (SecondItem* row : page->findChildren<SecondItem*>()) {
        if (row->GetItemIdentify() == QString::number(SECOND_SCAN_SYSTEM_JUNK)) {
            QWidget* mark = row->findChild<QWidget*>(QStringLiteral("label_pic_cleanFailed"));
            ASSERT_NE(mark, nullptr);
            ASSERT_TRUE(mark->isVisible());
            QTest::mousePress(mark, Qt::LeftButton);
            EXPECT_EQ(uitest::ShownToolTip(), QStringLiteral("The task server could not be reached."));
        }
    }
    EXPECT_EQ(viewtest::PressFailureMark(page, systemJunk, log), QStringLiteral("The task server could not be reached."));
}

// Through a real Scanvoy, for a home that is a plain user's, as that
// user's program: what even the task server may not delete as the user who
// found it shows the system's reason, never that administrator rights are
// needed (the server ran for the scan): an immutable log ("chattr +i"), a
// cache folder the user made read-only ("chmod 555") and a file of a
// read-only Downloads folder. The rest goes.
TEST_F(JunkEndToEnd, WhatTheUserMayNotDeleteThroughTheTaskServerShowsTheSystemsReason)
{
    uid_t uid = 0;
    gid_t gid = 0;
    if (!GiveTheHomeToThePlainUser(&uid, &gid)) {
        GTEST_SKIP() << "needs root and a plain user to act as";
    }
    // The desktop user the server serves: the home's.
    ScanvoyLauncher* launcher = ServeThePlainUser();
    ScanAndWait();
    ASSERT_TRUE(launcher->Running()) << launcher->ErrorText();
    ASSERT_EQ(mgr->GetPageOperateStatus(), kPagePreview) << launcher->ErrorText();
    ASSERT_FALSE(mgr->ScannedWithoutRoot());
    testenv::ImmutableFile stuck(files.log);
    if (!stuck.ok()) {
        GTEST_SKIP() << "the file system or the user cannot make a file immutable";
    }
    ASSERT_EQ(chmod(files.cacheBeta.c_str(), 0555), 0);
    struct Writable {
        std::string folder;
        ~Writable() { chmod(folder.c_str(), 0755); }
    } writable{files.cacheBeta};
    CDataFactory* quick = mgr->GetQuickDataFactory();
    CItemData* systemJunk = Category(quick, SECOND_SCAN_SYSTEM_JUNK);
    CItemData* log = viewtest::LeafByPath(systemJunk, QString::fromStdString(files.log));
    CItemData* beta = viewtest::LeafByPath(systemJunk, QString::fromStdString(files.cacheBeta));
    ASSERT_NE(log, nullptr);
    ASSERT_NE(beta, nullptr);

    CleanAsThePlainUser(mgr->GetQuickScanResult());
    EXPECT_TRUE(launcher->Running()) << launcher->ErrorText();
    EXPECT_FALSE(testenv::Exists(files.cacheAlpha));
    EXPECT_TRUE(testenv::Exists(files.log));
    EXPECT_TRUE(testenv::Exists(files.cacheBeta + "/data.bin"));
    const struct Kept {
        CItemData* row;
        int error;
        QString tip;
    } kept[] = {{log, EPERM, QStringLiteral("Could not be deleted: Operation not permitted")},
                {beta, EACCES, QStringLiteral("Could not be deleted: Permission denied")}};
    // Two reasons: the summary sends the user to each row's mark.
    const QString eachMark = QStringLiteral("Some items could not be deleted; the mark of each tells why.");
    EXPECT_TRUE(Shown("label_cleanReason"));
    EXPECT_EQ(Text("label_cleanReason"), eachMark);
    Press(view, "pushButton_ToQuickCleanView");
    for (const Kept& k : kept) {
        SCOPED_TRACE(k.tip.toStdString());
        ASSERT_EQ(k.row->m_eCleanStatus, CLEAN_STATUS_FAILED);
        EXPECT_EQ(k.row->GetCleanOutcome(), CLEAN_OUTCOME_SYSTEM_ERROR);
        EXPECT_EQ(k.row->GetCleanError(), k.error);
        EXPECT_EQ(viewtest::PressFailureMark(mgr->GetQuickScanResult(), systemJunk, k.row), k.tip);
    }
    EXPECT_EQ(Find<QLabel>(mgr->GetQuickScanResult(), "label_clean_reason")->text(), eachMark);

    // A file of the Downloads folder the user made read-only ("chmod 555
    // ~/Downloads"), cleaned in the deep clean: the server tried it as the
    // user and the system refused. That is the row's reason, and what the
    // line under the summary's sentence, the header of the deep page and
    // the tips of their marks say; never the reason of a second attempt in
    // this process, which never listed the file ("Changed since the scan").
    const std::string downloads = env.home() + "/Downloads";
    ASSERT_EQ(chmod(downloads.c_str(), 0555), 0);
    struct Open {
        std::string folder;
        ~Open() { chmod(folder.c_str(), 0755); }
    } open{downloads};
    CScanResult* deepPage = mgr->GetDeepScanResult();
    CItemData* downloadsCategory = Category(mgr->GetDeepDataFactory(), SECOND_SCAN_DOWNLOADS);
    CItemData* download = viewtest::LeafByPath(downloadsCategory, QString::fromStdString(files.download));
    ASSERT_NE(download, nullptr);
    Press(mgr->GetQuickScanResult(), "pushButton_return");
    Press(view, "pushButton_ToDeepCleanView");
    ASSERT_EQ(view->GetCurPage(), ePageDeepClean);
    for (SecondItem* row : deepPage->findChildren<SecondItem*>()) {
        if (row->GetItemIdentify() == QString::number(SECOND_SCAN_DOWNLOADS)) {
            ClickBox(row->findChild<ZxStyleCheckBox*>(QStringLiteral("checkBox_seconde_item")));
        }
    }
    ASSERT_EQ(download->m_nCheckState, Qt::Checked);
    CleanAsThePlainUser(deepPage);
    EXPECT_TRUE(launcher->Running()) << launcher->ErrorText();
    EXPECT_TRUE(testenv::Exists(files.download));
    const QString denied = QStringLiteral("Could not be deleted: Permission denied");
    ASSERT_EQ(download->m_eCleanStatus, CLEAN_STATUS_FAILED);
    EXPECT_EQ(download->GetCleanOutcome(), CLEAN_OUTCOME_SYSTEM_ERROR);
    EXPECT_EQ(download->GetCleanError(), EACCES);
    // The summary: its sentence, the reason under it, the mark's tip.
    ASSERT_EQ(view->GetCurPage(), ePageQuickCleanResult);
    EXPECT_EQ(Text("label_deepCleanTips"),
              CommonTools::TrasnferSizeToQString(0) + QStringLiteral(" have been deeply cleaned. ") +
                  CommonTools::TrasnferSizeToQString(download->GetSize()) + QStringLiteral(" could not be cleaned."));
    EXPECT_TRUE(Shown("label_cleanReason"));
    EXPECT_EQ(Text("label_cleanReason"), denied);
    auto* summaryMark = Find<QLabel>(view, "label_cleanMark");
    ASSERT_TRUE(summaryMark->isVisible());
    QTest::mousePress(summaryMark, Qt::LeftButton);
    EXPECT_EQ(uitest::ShownToolTip(), denied);
    // The deep page: the row's mark, the header's line and mark.
    Press(view, "pushButton_ToDeepCleanView");
    EXPECT_EQ(viewtest::PressFailureMark(deepPage, downloadsCategory, download), denied);
    auto* reason = Find<QLabel>(deepPage, "label_clean_reason");
    EXPECT_TRUE(reason->isVisible());
    EXPECT_EQ(reason->text(), denied);
    auto* headerMark = Find<QLabel>(deepPage, "label_clean_mark");
    ASSERT_TRUE(headerMark->isVisible());
    QTest::mousePress(headerMark, Qt::LeftButton);
    EXPECT_EQ(uitest::ShownToolTip(), denied);
}

// Without the task server (its password refused), a plain user who made
// folders of their own read-only ("chmod 555 ~/Downloads", a cache folder)
// is told the system's reason, as with the server: the scan lists those
// files to tick, and the clean's rows, the summary's line and the page's
// header say "Permission denied", never that administrator rights are
// needed. What only root may delete is still locked with that reason.
TEST_F(JunkEndToEnd, WithoutTheTaskServerAFolderOfTheUsersOwnGivesTheSystemsReason)
{
    uid_t uid = 0;
    gid_t gid = 0;
    if (!GiveTheHomeToThePlainUser(&uid, &gid)) {
        GTEST_SKIP() << "needs root and a plain user to act as";
    }
    const std::string downloads = env.home() + "/Downloads";
    const std::string secondDownload = downloads + "/notes.pdf";
    WriteBytes(secondDownload, 7000, 'n');
    ASSERT_EQ(chown(secondDownload.c_str(), uid, gid), 0);
    struct Writable {
        std::vector<std::string> folders;
        ~Writable()
        {
            for (const std::string& folder : folders) {
                chmod(folder.c_str(), 0755);
            }
        }
    } writable{{downloads, files.cacheBeta}};
    for (const std::string& folder : writable.folders) {
        ASSERT_EQ(chmod(folder.c_str(), 0555), 0) << folder;
    }
    auto* refused = new DismissedLauncher;
    system->SetLauncher(std::unique_ptr<IPrivilegedLauncher>(refused));
    {
        const testenv::AsPlainUser user;
        ASSERT_TRUE(user.Active());
        ScanAndWait();
    }
    ASSERT_EQ(view->GetCurPage(), ePageQuickClean);
    ASSERT_TRUE(mgr->ScannedWithoutRoot());
    CDataFactory* quick = mgr->GetQuickDataFactory();
    CItemData* systemJunk = Category(quick, SECOND_SCAN_SYSTEM_JUNK);
    CItemData* beta = viewtest::LeafByPath(systemJunk, QString::fromStdString(files.cacheBeta));
    ASSERT_NE(beta, nullptr);
    EXPECT_EQ(beta->m_nCheckState, Qt::Checked) << "the user's own, to tick";
    // The system's caches only root may delete stay locked with the reason.
    CItemData* appJunk = Category(quick, SECOND_SCAN_APP_JUNK);
    CItemData* vendor = viewtest::LeafByPath(appJunk, QString::fromStdString(files.vendorOne));
    ASSERT_NE(vendor, nullptr);
    EXPECT_EQ(vendor->m_nCheckState, CHECK_STATE_DISABLED);
    {
        CThirdItem* pane = PaneOf(mgr->GetQuickScanResult(), appJunk);
        ASSERT_NE(pane, nullptr);
        const QModelIndex index =
            pane->GetTreeView()->GetModel()->indexFromItem(vendor, vendor->parent() != appJunk ? 1 : 0);
        EXPECT_EQ(index.data(Qt::ToolTipRole).toString(), "Administrator rights are needed to delete this item.");
    }

    const QString denied = QStringLiteral("Could not be deleted: Permission denied");
    CleanAsThePlainUser(mgr->GetQuickScanResult());
    EXPECT_TRUE(testenv::Exists(files.cacheBeta + "/data.bin"));
    EXPECT_FALSE(testenv::Exists(files.cacheAlpha));
    ASSERT_EQ(beta->m_eCleanStatus, CLEAN_STATUS_FAILED);
    EXPECT_EQ(beta->GetCleanOutcome(), CLEAN_OUTCOME_SYSTEM_ERROR);
    EXPECT_EQ(beta->GetCleanError(), EACCES);
    EXPECT_EQ(Text("label_cleanReason"), denied);

    // Deep Clean: the Downloads folder ticked, both files, Yes.
    CScanResult* deepPage = mgr->GetDeepScanResult();
    CItemData* downloadsCategory = Category(mgr->GetDeepDataFactory(), SECOND_SCAN_DOWNLOADS);
    std::vector<CItemData*> rows;
    for (const std::string& path : {files.download, secondDownload}) {
        CItemData* row = viewtest::LeafByPath(downloadsCategory, QString::fromStdString(path));
        ASSERT_NE(row, nullptr) << path;
        EXPECT_NE(row->m_nCheckState, CHECK_STATE_DISABLED) << path;
        rows.push_back(row);
    }
    Press(view, "pushButton_ToDeepCleanView");
    ASSERT_EQ(view->GetCurPage(), ePageDeepClean);
    ClickCategoryBox(deepPage, SECOND_SCAN_DOWNLOADS);
    CleanAsThePlainUser(deepPage);
    for (CItemData* row : rows) {
        SCOPED_TRACE(row->GetPath().toStdString());
        EXPECT_TRUE(testenv::Exists(row->GetPath().toStdString()));
        ASSERT_EQ(row->m_eCleanStatus, CLEAN_STATUS_FAILED);
        EXPECT_EQ(row->GetCleanOutcome(), CLEAN_OUTCOME_SYSTEM_ERROR);
        EXPECT_EQ(row->GetCleanError(), EACCES);
    }
    EXPECT_EQ(Text("label_cleanReason"), denied);
    Press(view, "pushButton_ToDeepCleanView");
    for (CItemData* row : rows) {
        EXPECT_EQ(viewtest::PressFailureMark(deepPage, downloadsCategory, row), denied);
    }
    EXPECT_EQ(Find<QLabel>(deepPage, "label_clean_reason")->text(), denied);
}

// A folder `sudo pip` left in the user's ~/.cache belongs to root: it is
// another user's entry of the home, with or without the task server. Its
// row is greyed, unticked, says whose it is, and counts in nothing that can
// be cleaned; a clean of everything ticked leaves it whole, and takes the
// user's own cache beside it.
TEST_F(JunkEndToEnd, RootsFolderInTheUsersCacheIsAnotherUsersEntry)
{
    const std::string cache = env.home() + "/.cache";
    const std::string pip = cache + "/pip";
    const std::string fonts = cache + "/fontconfig";
    testenv::MakeDirs(cache);
    uid_t uid = 0;
    gid_t gid = 0;
    if (!GiveTheHomeToThePlainUser(&uid, &gid)) {
        GTEST_SKIP() << "needs root and a plain user to act as";
    }
    // Root's, made as root (the test runs as root), as sudo leaves it.
    WriteBytes(pip + "/http/v2/a/b/wheel-0.42.0-py3-none-any.whl", 60000, 'w');
    WriteBytes(pip + "/selfcheck/state.json", 500, 's');
    const std::string pipContent = testenv::ReadFile(pip + "/http/v2/a/b/wheel-0.42.0-py3-none-any.whl");
    struct Case {
        const char* what;
        bool throughTheServer;
    };
    for (const Case c : {Case{"through the task server", true}, Case{"without the task server", false}}) {
        SCOPED_TRACE(c.what);
        // The user's own cache, and a Trash entry (its question comes first).
        for (const std::string& file : {fonts + "/cache.bin", files.trash}) {
            WriteBytes(file, 7000, 'f');
            ASSERT_EQ(chown(file.c_str(), uid, gid), 0);
        }
        ASSERT_EQ(chown(fonts.c_str(), uid, gid), 0);
        ASSERT_NO_FATAL_FAILURE(ScanForThePlainUser(c.throughTheServer));
        ASSERT_EQ(view->GetCurPage(), ePageQuickClean);
        CDataFactory* quick = mgr->GetQuickDataFactory();
        CItemData* appJunk = Category(quick, SECOND_SCAN_APP_JUNK);
        CItemData* pipRow = viewtest::LeafByPath(appJunk, QString::fromStdString(pip));
        CItemData* fontsRow = viewtest::LeafByPath(appJunk, QString::fromStdString(fonts));
        ASSERT_NE(pipRow, nullptr);
        ASSERT_NE(fontsRow, nullptr);
        EXPECT_EQ(pipRow->m_nCheckState, CHECK_STATE_DISABLED);
        EXPECT_EQ(fontsRow->m_nCheckState, Qt::Checked);
        CThirdItem* pane = PaneOf(mgr->GetQuickScanResult(), appJunk);
        ASSERT_NE(pane, nullptr);
        const QModelIndex index =
            pane->GetTreeView()->GetModel()->indexFromItem(pipRow, pipRow->parent() != appJunk ? 1 : 0);
        EXPECT_EQ(index.data(Qt::ToolTipRole).toString(),
                  "This file belongs to another user; it cannot be deleted from your account.");
        EXPECT_EQ(index.sibling(index.row(), 2).data(Qt::ForegroundRole).value<QColor>(), QColor("#b3b3b3"));
        // Counted in nothing that can be cleaned: its group's figure is
        // the bytes of its rows that may be ticked.
        CItemData* group = pipRow->parent();
        EXPECT_EQ(fontsRow->parent(), group);
        EXPECT_EQ(pipRow->GetSize(), AllocatedBytes(pip));
        long long tickable = 0;
        for (int i = 0; i < group->DataCount(); ++i) {
            const CItemRef row = group->ChildRef(i);
            tickable += row.CheckState() == CHECK_STATE_DISABLED ? 0 : row.Size();
        }
        EXPECT_EQ(group->GetSize(), tickable);
        EXPECT_GE(group->GetLockedSize(), AllocatedBytes(pip));

        CleanAsThePlainUser(mgr->GetQuickScanResult());
        ASSERT_EQ(mgr->GetPageOperateStatus(), kPageCleanFinished);
        EXPECT_FALSE(testenv::Exists(fonts)) << "the user's own cache goes";
        EXPECT_EQ(testenv::ReadFile(pip + "/http/v2/a/b/wheel-0.42.0-py3-none-any.whl"), pipContent);
        EXPECT_TRUE(testenv::Exists(pip + "/selfcheck/state.json"));
        EXPECT_EQ(appJunk->GetFailedCount(), 0) << "never handed to a clean";
        mgr->SlotReturnMainview();
    }
}

// A folder of the Downloads folder that another user shares files in
// (mode 1777): the deep clean through the task server takes the user's own
// files, keeps the other user's, and counts what went as cleaned: the row
// (which stays, its mark saying what stayed), the summary's "deeply
// cleaned" sentence and the home page's "Last Cleaned Size".
TEST_F(JunkEndToEnd, AFolderThatKeptAnotherUsersFilesCountsWhatWentAsCleaned)
{
    if (!testenv::OtherUser::Available()) {
        GTEST_SKIP() << "needs root and useradd for a throw-away user";
    }
    testenv::OtherUser bob;
    ASSERT_TRUE(bob.Create("bxkept", env.root() + "/bob"));
    const std::string shared = env.home() + "/Downloads/shared";
    testenv::MakeDirs(shared);
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    WriteBytes(shared + "/slides.pdf", 60000, 'm');
    WriteBytes(shared + "/theirs.bin", 90000, 't');
    ASSERT_EQ(chown((shared + "/theirs.bin").c_str(), bob.uid(), bob.gid()), 0);
    // What deleting frees: the user's file; the folder stays, holding theirs.
    const long long mine = AllocatedBytes(shared + "/slides.pdf");

    ScanThroughScanvoyToTheDeepResults();
    ASSERT_EQ(view->GetCurPage(), ePageDeepClean);
    CScanResult* deepPage = mgr->GetDeepScanResult();
    CItemData* downloads = Category(mgr->GetDeepDataFactory(), SECOND_SCAN_DOWNLOADS);
    ASSERT_NE(downloads, nullptr);
    CItemData* folder = viewtest::LeafByPath(downloads, QString::fromStdString(shared));
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->GetSize(), mine) << "the other user's file is not counted";
    const long long cleaned = mine + AllocatedBytes(files.download);
    ClickCategoryBox(deepPage, SECOND_SCAN_DOWNLOADS);
    AnswerNextBox(ZxMessageBox::MSGBOX_YES, nullptr);  // the Downloads folder's question
    CleanAndWait(deepPage);

    EXPECT_FALSE(testenv::Exists(shared + "/slides.pdf"));
    EXPECT_FALSE(testenv::Exists(files.download));
    EXPECT_EQ(testenv::ReadFile(shared + "/theirs.bin"), std::string(90000, 't'));
    ASSERT_EQ(folder->m_eCleanStatus, CLEAN_STATUS_PARTLY_CLEANED);
    EXPECT_EQ(folder->GetCleanOutcome(), CLEAN_OUTCOME_OTHER_USERS_ENTRIES_KEPT);
    EXPECT_EQ(downloads->GetCleanedSize(), cleaned);
    EXPECT_EQ(downloads->GetFailedCount(), 0);
    // The summary: what went, and no failure.
    const QString size = CommonTools::TrasnferSizeToQString(cleaned);
    ASSERT_EQ(view->GetCurPage(), ePageQuickCleanResult);
    EXPECT_EQ(Text("label_deepCleanTips"), size + QStringLiteral(" have been deeply cleaned."));
    EXPECT_FALSE(Shown("label_cleanReason"));
    // The deep page: the row stays, and its mark says what stayed.
    Press(view, "pushButton_ToDeepCleanView");
    EXPECT_EQ(viewtest::PressFailureMark(deepPage, downloads, folder),
              QStringLiteral("Another user's files in it were kept, with the folders that hold them."));
    // The home page.
    Press(deepPage, "pushButton_return");
    Press(view, "pushButton_BackMainView");
    ASSERT_EQ(view->GetCurPage(), ePageMainView);
    EXPECT_EQ(Text("label_cleansize"), size);
}

// A cache folder of the plain user's own holding what `sudo tool` left (a
// file and a folder of root's, one of its folders 700) and a file another
// account wrote in a shared-group folder of the user's (2775): through a
// real Scanvoy serving the user and without the task server, the row
// counts the user's bytes alone, the quick clean takes the user's entries
// and keeps the others' byte for byte with the folders that hold them, and
// the row, the category and the summary count what went as cleaned, the
// row staying with its note.
TEST_F(JunkEndToEnd, AnotherUsersEntriesInTheUsersCacheFolderAreNeitherCountedNorDeleted)
{
    if (!testenv::OtherUser::Available()) {
        GTEST_SKIP() << "needs root and useradd for throw-away users";
    }
    testenv::OtherUser carol;
    ASSERT_TRUE(carol.Create("bxcarol", env.root() + "/carol"));
    const std::string tool = env.home() + "/.cache/tool";
    testenv::MakeDirs(tool);
    uid_t uid = 0;
    gid_t gid = 0;
    if (!GiveTheHomeToThePlainUser(&uid, &gid)) {
        GTEST_SKIP() << "needs root and a plain user to act as";
    }
    // Root's (the test runs as root), as sudo leaves them, and carol's.
    const std::map<std::string, std::string> others = {
        {tool + "/root-owned-file", std::string(90000, 'r')},
        {tool + "/sudo-run/state", std::string(40000, 's')},
        {tool + "/sudo-run/private/key", std::string(700, 'k')},
        {tool + "/team/carol.log", std::string(30000, 'c')},
    };
    for (const auto& file : others) {
        testenv::WriteFile(file.first, file.second);
    }
    ASSERT_EQ(chmod((tool + "/sudo-run/private").c_str(), 0700), 0);
    ASSERT_EQ(chown((tool + "/team").c_str(), uid, carol.gid()), 0);
    ASSERT_EQ(chmod((tool + "/team").c_str(), 02775), 0);
    ASSERT_EQ(chown((tool + "/team/carol.log").c_str(), carol.uid(), carol.gid()), 0);
    struct Case {
        const char* what;
        bool throughTheServer;
    };
    for (const Case c : {Case{"through the task server", true}, Case{"without the task server", false}}) {
        SCOPED_TRACE(c.what);
        // The user's own: the cache's files, and a Trash entry (its
        // question comes first).
        for (const std::string& file : {tool + "/index.db", tool + "/blobs/a/1.bin", tool + "/team/mine.txt", files.trash}) {
            WriteBytes(file, 7000, 'u');
            ASSERT_EQ(chown(file.c_str(), uid, gid), 0);
        }
        for (const std::string& folder : {tool + "/blobs/a", tool + "/blobs"}) {
            ASSERT_EQ(chown(folder.c_str(), uid, gid), 0);
        }
        const long long mine =
            AllocatedBytes(tool + "/index.db") + AllocatedBytes(tool + "/blobs") + AllocatedBytes(tool + "/team/mine.txt");
        ASSERT_NO_FATAL_FAILURE(ScanForThePlainUser(c.throughTheServer));
        ASSERT_EQ(view->GetCurPage(), ePageQuickClean);
        CDataFactory* quick = mgr->GetQuickDataFactory();
        CItemData* appJunk = Category(quick, SECOND_SCAN_APP_JUNK);
        CItemData* toolRow = viewtest::LeafByPath(appJunk, QString::fromStdString(tool));
        ASSERT_NE(toolRow, nullptr);
        EXPECT_EQ(toolRow->m_nCheckState, Qt::Checked);
        EXPECT_EQ(toolRow->GetSize(), mine) << "the others' entries and the folders holding them are not counted";
        const long long appJunkTicked = appJunk->GetSize();
        const long long ticked = quick->GetItemData()->GetSize();

        CleanAsThePlainUser(mgr->GetQuickScanResult());
        ASSERT_EQ(mgr->GetPageOperateStatus(), kPageCleanFinished);
        for (const auto& file : others) {
            EXPECT_EQ(testenv::ReadFile(file.first), file.second) << file.first;
        }
        for (const char* gone : {"/index.db", "/blobs", "/team/mine.txt"}) {
            EXPECT_FALSE(testenv::Exists(tool + gone)) << gone;
        }
        EXPECT_EQ(toolRow->m_eCleanStatus, CLEAN_STATUS_PARTLY_CLEANED);
        EXPECT_EQ(toolRow->GetCleanOutcome(), CLEAN_OUTCOME_OTHER_USERS_ENTRIES_KEPT);
        EXPECT_EQ(appJunk->GetCleanedSize(), appJunkTicked);
        EXPECT_EQ(appJunk->GetFailedCount(), 0);
        const QString size = CommonTools::TrasnferSizeToQString(ticked);
        EXPECT_EQ(Text("label_quickCleanTips"), size + QStringLiteral(" have been quickly cleaned."));
        EXPECT_FALSE(Shown("label_cleanReason"));
        mgr->SlotReturnMainview();
    }
}

// Scanned without the task server, cleaned with it: the server refuses what
// its own scan for the user did not list, and the row says so (here a log
// that the program itself cannot delete either: immutable); what the
// program may delete itself goes.
TEST_F(JunkEndToEnd, WhatTheTaskServersScanDidNotListIsRefusedAndTheRowSaysSo)
{
    auto* refused = new DismissedLauncher;
    system->SetLauncher(std::unique_ptr<IPrivilegedLauncher>(refused));
    ScanAndWait();
    ASSERT_EQ(view->GetCurPage(), ePageQuickClean);
    ASSERT_TRUE(mgr->ScannedWithoutRoot());
    testenv::ImmutableFile stuck(files.log);
    if (!stuck.ok()) {
        GTEST_SKIP() << "the file system or the user cannot make a file immutable";
    }
    // The password is given at the clean.
    auto* launcher = new ScanvoyLauncher(env);
    system->SetLauncher(std::unique_ptr<IPrivilegedLauncher>(launcher));
    CDataFactory* quick = mgr->GetQuickDataFactory();
    CItemData* systemJunk = Category(quick, SECOND_SCAN_SYSTEM_JUNK);
    CItemData* log = viewtest::LeafByPath(systemJunk, QString::fromStdString(files.log));
    ASSERT_NE(log, nullptr);
    ASSERT_EQ(log->m_nCheckState, Qt::Checked);

    AnswerNextBox(ZxMessageBox::MSGBOX_YES, nullptr);  // the Trash's question
    CleanAndWait(mgr->GetQuickScanResult());
    EXPECT_TRUE(launcher->Running()) << launcher->ErrorText();
    EXPECT_FALSE(testenv::Exists(files.cacheAlpha)) << "cleaned in the program's own process";
    EXPECT_TRUE(testenv::Exists(files.log));
    ASSERT_EQ(log->m_eCleanStatus, CLEAN_STATUS_FAILED);
    EXPECT_EQ(log->GetCleanOutcome(), CLEAN_OUTCOME_NOT_LISTED);
    Press(view, "pushButton_ToQuickCleanView");
    EXPECT_EQ(viewtest::PressFailureMark(mgr->GetQuickScanResult(), systemJunk, log),
              QStringLiteral("The task server's scan did not list it; scan again to delete it."));
}

// A Trash entry that is another name of a file in Documents frees nothing
// when the Trash is emptied: it counts 0 B and its row says why. A file
// whose every name lies in the Trash counts once, with its first entry; the
// other entry's row says so.
TEST_F(JunkEndToEnd, ATrashEntryWhoseFileLivesOnElsewhereCountsNothing)
{
    const std::string trash = env.home() + "/.Trash";
    const std::string document = env.home() + "/Documents/report.pdf";
    testenv::MakeDirs(env.home() + "/Documents");
    ASSERT_EQ(::link(files.trash.c_str(), document.c_str()), 0);
    WriteBytes(trash + "/draft.odt", 18000, 'd');
    ASSERT_EQ(::link((trash + "/draft.odt").c_str(), (trash + "/draft (copy).odt").c_str()), 0);
    const long long draftBytes = AllocatedBytes(trash + "/draft.odt");
    auto* refused = new DismissedLauncher;
    system->SetLauncher(std::unique_ptr<IPrivilegedLauncher>(refused));
    ScanAndWait();
    ASSERT_EQ(view->GetCurPage(), ePageQuickClean);

    CItemData* trashBin = Category(mgr->GetQuickDataFactory(), SECOND_SCAN_TRASH_BIN);
    ASSERT_NE(trashBin, nullptr);
    CItemData* report = viewtest::LeafByPath(trashBin, QString::fromStdString(files.trash));
    CItemData* draft = viewtest::LeafByPath(trashBin, QString::fromStdString(trash + "/draft.odt"));
    CItemData* draftCopy = viewtest::LeafByPath(trashBin, QString::fromStdString(trash + "/draft (copy).odt"));
    ASSERT_NE(report, nullptr);
    ASSERT_NE(draft, nullptr);
    ASSERT_NE(draftCopy, nullptr);
    EXPECT_EQ(report->GetSize(), 0);
    EXPECT_EQ(draft->GetSize() + draftCopy->GetSize(), draftBytes) << "once, with one of its entries";
    EXPECT_EQ(trashBin->GetSize(), draftBytes) << "the Trash counts what emptying it frees";
    CThirdItem* pane = PaneOf(mgr->GetQuickScanResult(), trashBin);
    ASSERT_NE(pane, nullptr);
    auto tipOf = [&](CItemData* leaf) {
        return pane->GetTreeView()->GetModel()->indexFromItem(leaf, leaf->parent() != trashBin ? 1 : 0)
            .data(Qt::ToolTipRole)
            .toString();
    };
    EXPECT_EQ(tipOf(report),
              QStringLiteral("Frees nothing: other names of this file, not in this list, keep it on the disk."));
    CItemData* secondDraft = draft->GetSize() == 0 ? draft : draftCopy;
    CItemData* firstDraft = secondDraft == draft ? draftCopy : draft;
    EXPECT_EQ(tipOf(secondDraft),
              QStringLiteral("Counted once, with another name of this file in this list."));
    EXPECT_EQ(tipOf(firstDraft), QString());
}

// While the engine's client waits for a server that does not answer as the
// required user (here a listener of the wrong user, seen by its connections:
// a throw-away user's where the test runs as root, whose client believes
// root alone, else a listener of this user while another is required),
// Cancel ends the wait at once: the page goes home, nothing is scanned. With
// the product's pauses (11 tries, 5 s apart) and longer, only a hang reaches
// the deadline.
TEST_F(JunkEndToEnd, CancelWorksWhileTheClientWaitsForTheServer)
{
    setenv("BREVOX_CLIENT_CONNECT_TRIES", "11", 1);
    setenv("BREVOX_CLIENT_CONNECT_PAUSE_MS", "600000", 1);
    setenv("BREVOX_TASK_SERVER_UID", std::to_string(geteuid() + 1).c_str(), 1);
    const std::string socketPath = env.root() + "/task.sock";
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    struct sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(bind(listener, reinterpret_cast<struct sockaddr*>(&address), sizeof address), 0);
    uid_t uid = 65534;  // without a throw-away account: nobody's
    gid_t gid = 65534;
    testenv::AsPlainUser::Ids(&uid, &gid);
    ASSERT_TRUE(geteuid() == 0 ? testenv::ListenAsUser(listener, uid, gid, 8) : listen(listener, 8) == 0);
    std::atomic<int> connections{0};
    std::thread acceptor([&] {
        for (;;) {
            const int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) {
                return;  // the listener was shut down
            }
            ++connections;
            close(client);
        }
    });
    bridge->SetRootProcessStarter(CBrevoxMgr::AnswerAtOnce([this] {
        ++rootStarts;
        return true;
    }));
    Press(view, "pushButton_quickscan");
    ASSERT_TRUE(WaitUntil([&] { return connections.load() >= 1; })) << "the client never tried";
    BoxSeen seen;
    AnswerNextBox(ZxMessageBox::MSGBOX_YES, &seen);
    Find<ZxStyleButton>(view, "pushButton_cancel")->click();
    const bool home = WaitUntil([this] { return mgr->GetPageOperateStatus() == kPageHome; });
    shutdown(listener, SHUT_RDWR);
    acceptor.join();
    close(listener);
    ASSERT_TRUE(home) << "the wait for the server did not end";
    EXPECT_EQ(seen.text, QStringLiteral("Are you sure you want to stop the process?"));
    EXPECT_EQ(view->GetCurPage(), ePageMainView);
    EXPECT_EQ(connections.load(), 1) << "no further try after the cancel";
    EXPECT_EQ(mgr->GetQuickDataFactory(), nullptr);
}

// Another user runs a program under the task server's name, from a bundle
// named like this one: it is looked at by nobody, and the junk page works.
TEST_F(JunkEndToEnd, AFakeTaskServerOfAnotherUserStopsNothing)
{
    if (!testenv::OtherUser::Available()) {
        GTEST_SKIP() << "needs root and useradd to run a program as another user";
    }
    // The other user reaches a home of theirs in the fixture.
    chmod(env.root().c_str(), 0755);
    testenv::OtherUser other;
    ASSERT_TRUE(other.Create("bxfake", env.root() + "/other"));
    const std::string fake = other.home() + "/Ostrel.app/Contents/MacOS/Scanvoy";
    testenv::MakeDirs(other.home() + "/Ostrel.app/Contents/MacOS");
    const std::string sleeper = testenv::SleepBinary();
    ASSERT_FALSE(sleeper.empty());
    testenv::WriteFile(fake, testenv::ReadFile(sleeper));
    for (const std::string& path : {other.home() + "/Ostrel.app", other.home() + "/Ostrel.app/Contents",
                                    other.home() + "/Ostrel.app/Contents/MacOS", fake}) {
        ASSERT_EQ(chown(path.c_str(), other.uid(), other.gid()), 0);
    }
    ASSERT_EQ(chmod(fake.c_str(), 0755), 0);
    ASSERT_TRUE(other.Start({fake, "300"}, {"PATH=/usr/bin:/bin"}));
    const std::string comm = "/proc/" + std::to_string(other.Started().front()) + "/comm";
    ASSERT_TRUE(WaitUntil([&] { return testenv::ReadFile(comm) == "Scanvoy\n"; })) << "the fake never ran";

    ExpectTheProgramToStartItsOwnServer();
}

// A real task server of another bundle serves another socket: it is not the
// program's, and the junk page works.
TEST_F(JunkEndToEnd, ARealTaskServerOnAnotherSocketStopsNothing)
{
    enginetest::ScanvoyProcess elsewhere(env, env.root() + "/elsewhere.sock");
    ASSERT_TRUE(elsewhere.Start()) << elsewhere.ErrorText();
    ExpectTheProgramToStartItsOwnServer();
    EXPECT_TRUE(elsewhere.Running());
}

}  // namespace
