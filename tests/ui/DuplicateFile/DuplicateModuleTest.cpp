// "Delete Duplicate Files" from the user's side: choosing the folder, the
// scan, what gets ticked, what Delete removes from the disk and what the
// sentences say afterwards; with the real engine on a fixture folder, and
// with a scripted engine where a deletion must fail (root is not refused by
// file modes) or a scan must wait for a stop.
#include "CDataFactory.h"
#include "CDuplicateFileMgr.h"
#include "CDuplicateFileView.h"
#include "GalleryPicture.h"
#include "ModuleFixture.h"
#include "Functions.h"
#include "HoldingProcess.h"
#include "ImmutableFile.h"
#include "PlainUser.h"
#include "ReflinkFs.h"
#include "ScopedMount.h"
#include "TestLanguage.h"
#include "Unreadable.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QListView>
#include <QSplitter>
#include <QTreeView>
#include <QUrl>

#include <BrevoxCore/ScanFolderRefusal.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>

#include <gtest/gtest.h>

using namespace filetest;

namespace {

::testing::Environment* const kCleanup = ::testing::AddGlobalTestEnvironment(new WorldCleanup);

class DuplicateModule : public ModuleTest<CDuplicateFileMgr, CDuplicateFileView>
{
protected:
    DuplicateModule() : ModuleTest(FIRST_SCAN_DUPLICATES) {}

    // The page keeps the folder chosen last for as long as the program runs:
    // the next test finds Documents again, as a new user does.
    void TearDown() override
    {
        ModuleTest::TearDown();
        const std::string documents = world->env.home() + "/Documents";
        if (view->ScanPath() != QString::fromStdString(documents)) {
            testenv::MakeDirs(documents);
            Browse(QString::fromStdString(documents));
        }
    }

    using ModuleTest::Click;
    void Click(const char* name)
    {
        QWidget* button = Find(name);
        ASSERT_NE(button, nullptr) << name;
        ModuleTest::Click(button);
    }

    // Picks a folder in Qt's folder dialog through Browse (an empty folder
    // cancels the dialog).
    void Browse(const QString& folder)
    {
        bool answered = false;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || answered) {
                return;
            }
            answered = true;
            if (folder.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->setDirectory(folder);
            dialog->selectFile(folder);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        timer.start(5);
        Click("pushButton_selectfile");
        EXPECT_TRUE(answered);
    }

    // A scripted scan that finds one group and waits for a stop; returns
    // once its records are in.
    void StartWaitingScan(int result = 0)
    {
        world->UseScriptedEngine();
        enginetest::ScanScript script;
        script.items = {DuplicateSpec("z", "/s/z0", 100, 0), DuplicateSpec("z", "/s/z1", 100, 1)};
        script.waitForStop = true;
        script.result = result;
        world->scripted.SetScan(FIRST_SCAN_DUPLICATES, script);
        Click("pushButton_scan");
        ASSERT_TRUE(WaitUntil([this] { return mgr->DataFactory() && Root()->GetItems() == 2; }));
    }

    // Presses the check box of a file of a group.
    void TickFile(CItemData* file)
    {
        auto* model = mgr->ResultPage()->findChild<CTreeModel*>();
        List()->expandAll();
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          List()->visualRect(model->indexFromItem(file, 1)).topLeft() + QPoint(16, 30));
    }
};

std::string RowStates(CItemData* root)
{
    std::string out;
    for (int i = 0; i < root->DataCount(); ++i) {
        CItemData* row = root->At(i);
        out += (i ? " " : "") + std::to_string(row->m_nCheckState) + "[";
        for (int f = 0; f < row->DataCount(); ++f) {
            out += (f ? " " : "") + std::to_string(row->At(f)->m_nCheckState);
        }
        out += "]";
    }
    return out;
}

// --- the home page ---------------------------------------------------------------------------

TEST_F(DuplicateModule, HomePageFolderChoiceAndAccessTip)
{
    EXPECT_EQ(CurrentSubPage()->objectName(), QStringLiteral("page_main"));
    EXPECT_EQ(mgr->GetPageOperateStatus(), kPageHome);
    QLabel* folder = Find<QLabel>("label_filepath");
    const QString documents = QString::fromStdString(world->env.home() + "/Documents");
    EXPECT_EQ(view->ScanPath(), documents);
    // The fixture's Documents path is wider than the label: shortened in the
    // middle, never cut off, and whole in the tool tip.
    EXPECT_EQ(folder->text().left(5), documents.left(5));
    EXPECT_EQ(folder->text().right(9), QStringLiteral("Documents"));
    EXPECT_TRUE(folder->text().contains(QChar(0x2026)));
    EXPECT_EQ(folder->toolTip(), documents);

    // The folder to scan can be read: no tip; there is never a settings
    // link or a question mark with steps on this system.
    EXPECT_TRUE(Find("label_disk_setting")->isHidden());
    EXPECT_TRUE(Find("label_disk_setting2")->isHidden());
    EXPECT_TRUE(Find("label_tips")->isHidden());
    {
        // The user may not read it: the home page names it.
        testenv::MakeDirs(documents.toStdString());
        testenv::UnreadableFolder locked(world->env.root(), documents.toStdString());
        testenv::UnreadableFolder::AsOrdinaryUser([&] {
            mgr->ShowWidget();
            return 0;
        });
        EXPECT_FALSE(Find("label_disk_setting")->isHidden());
        EXPECT_EQ(Find<QLabel>("label_disk_setting")->text(),
                  Functions::UnreadableFolderText(documents, Find<QLabel>("label_disk_setting")->font(), 800));
        EXPECT_TRUE(Find<QLabel>("label_disk_setting")->text().startsWith(QStringLiteral("Ostrel cannot read the folder ")));
        EXPECT_TRUE(Find("label_disk_setting2")->isHidden());
        EXPECT_TRUE(Find("label_tips")->isHidden());
    }
    mgr->ShowWidget();
    EXPECT_TRUE(Find("label_disk_setting")->isHidden());

    // Browse: a cancelled dialog keeps the folder; a long folder is
    // shortened in the middle with the whole path as tool tip.
    Browse(QString());
    EXPECT_EQ(view->ScanPath(), documents);
    const std::string deep = world->env.home() + "/a-rather-long-folder-name/with-another-long-folder-inside/and-more";
    testenv::MakeDirs(deep);
    Browse(QString::fromStdString(deep));
    EXPECT_EQ(view->ScanPath(), QString::fromStdString(deep));
    EXPECT_TRUE(folder->text().contains(QChar(0x2026))) << folder->text().toStdString();
    EXPECT_EQ(folder->toolTip(), QString::fromStdString(deep));
    // A short folder (the fixture's home has a random name, which may or may
    // not fit).
    const QString shortFolder = QStringLiteral("/tmp");
    ASSERT_LT(folder->fontMetrics().horizontalAdvance(shortFolder), folder->width() / 2);
    Browse(shortFolder);
    EXPECT_EQ(folder->text(), shortFolder) << "a folder that fits is shown whole";
    EXPECT_TRUE(folder->toolTip().isEmpty()) << "without the longer folder's tool tip";
}

// --- with the real engine -----------------------------------------------------------------------

TEST_F(DuplicateModule, EndToEndWithTheRealEngine)
{
    world->UseRealEngine();
    const std::string dir = world->env.home() + "/Dups";
    const std::string a(3000, 'a'), b(2000, 'b'), u(500, 'u');
    const std::vector<std::string> aFiles = {dir + "/a1.txt", dir + "/sub/a2.txt", dir + "/sub/deeper/a3.txt"};
    const std::vector<std::string> bFiles = {dir + "/b1.doc", dir + "/sub/b2.doc"};
    for (const std::string& path : aFiles) testenv::WriteFile(path, a);
    for (const std::string& path : bFiles) testenv::WriteFile(path, b);
    testenv::WriteFile(dir + "/unique.bin", u);
    // What deleting a copy frees: the blocks it holds, as every page counts.
    const qint64 aBlocks = testenv::FileAllocatedBytes(aFiles[0]);
    const qint64 bBlocks = testenv::FileAllocatedBytes(bFiles[0]);

    Browse(QString::fromStdString(dir));
    QSignalSpy locks(mgr, &CDuplicateFileMgr::signalIsDisableButton);
    ASSERT_TRUE(ScanAndWait());
    EXPECT_EQ(CurrentSubPage()->objectName(), QStringLiteral("page_scanResult"));
    ASSERT_EQ(Root()->DataCount(), 2) << "two groups; the unique file is none";
    EXPECT_EQ(Root()->At(0)->DataCount(), 3);
    EXPECT_EQ(Root()->At(1)->DataCount(), 2);
    EXPECT_EQ(RowStates(Root()), "1[0 2 2] 1[0 2]") << "every copy ticked, the originals not";
    // Every file but the one that stays in each group.
    EXPECT_EQ(Sentence(mgr->ResultPage()), Figure(2 * aBlocks + bBlocks) + QStringLiteral(" can be deleted."));
    std::vector<std::string> kept;
    for (int g = 0; g < Root()->DataCount(); ++g) {
        kept.push_back(Root()->At(g)->At(0)->GetPath().toStdString());
        EXPECT_TRUE(Root()->At(g)->At(0)->isOriginalFile());
    }

    ASSERT_TRUE(DeleteAndWait());
    for (const std::string& path : kept) {
        EXPECT_TRUE(testenv::Exists(path)) << path << ": the kept file stays";
    }
    int aLeft = 0;
    for (const std::string& path : aFiles) aLeft += testenv::Exists(path) ? 1 : 0;
    int bLeft = 0;
    for (const std::string& path : bFiles) bLeft += testenv::Exists(path) ? 1 : 0;
    EXPECT_EQ(aLeft, 1);
    EXPECT_EQ(bLeft, 1);
    EXPECT_EQ(testenv::ReadFile(kept[0]), a);
    EXPECT_EQ(testenv::ReadFile(kept[1]), b);
    EXPECT_EQ(testenv::ReadFile(dir + "/unique.bin"), u);

    EXPECT_EQ(Sentence(mgr->ResultPage()), Figure(2 * aBlocks + bBlocks) + QStringLiteral(" has been deleted."));
    EXPECT_EQ(Root()->DataCount(), 0) << "a group left with its original alone leaves the results";
    EXPECT_EQ(mgr->ResultPage()->findChild<QLabel*>(QStringLiteral("label_clean_remark"))->text(),
              QStringLiteral("3 files have been deleted."))
        << "the copies deleted, not all files: the kept ones remain";
    const QList<QVariant> expected = {true, false, true, false};
    QList<QVariant> seen;
    for (const auto& call : locks) seen << call.at(0);
    EXPECT_EQ(seen, expected) << "navigation locked during the scan and the deletion";

    // Back without asking (nothing deletable left); the next scan starts afresh.
    Click(OnPage("pushButton_back"));
    EXPECT_EQ(mgr->GetPageOperateStatus(), kPageHome);
    EXPECT_EQ(CurrentSubPage()->objectName(), QStringLiteral("page_main"));
    EXPECT_EQ(mgr->ResultPage(), nullptr);
    EXPECT_EQ(view->ScanPath(), QString::fromStdString(dir)) << "the folder is kept";
}

// Hard links are one file, listed once; a file that keeps other links frees
// nothing, so it counts 0 bytes in "can be deleted", in the selection and in
// what was freed, and its tool tip says why; every other file counts the
// blocks it holds, as the other pages do; "can be deleted" leaves one file
// of each group out, and after a deletion the header states what is left.
TEST_F(DuplicateModule, FiguresCountWhatDeletingFrees)
{
    world->UseRealEngine();
    const std::string dir = world->env.home() + "/Linked";
    const std::string outside = world->env.home() + "/Outside";
    const std::string a(3000, 'a'), b(2000, 'b'), c(1000, 'c');
    testenv::WriteFile(dir + "/a1.txt", a);
    testenv::WriteFile(dir + "/sub/a2.txt", a);
    testenv::WriteFile(dir + "/sub/a3.txt", a);
    testenv::MakeDirs(dir + "/sub/deeper");
    ASSERT_EQ(::link((dir + "/a1.txt").c_str(), (dir + "/sub/deeper/a1-link.txt").c_str()), 0);
    testenv::WriteFile(dir + "/b1.doc", b);
    testenv::WriteFile(dir + "/sub/b2.doc", b);
    testenv::MakeDirs(outside);
    ASSERT_EQ(::link((dir + "/sub/b2.doc").c_str(), (outside + "/b2-link.doc").c_str()), 0);
    testenv::WriteFile(dir + "/c1.bin", c);
    testenv::WriteFile(dir + "/sub/c2.bin", c);
    // The originals: the files accessed longest ago.
    for (const char* original : {"/a1.txt", "/b1.doc", "/c1.bin"}) {
        const struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, (dir + original).c_str(), old, AT_SYMLINK_NOFOLLOW), 0);
    }
    const qint64 aBlocks = testenv::FileAllocatedBytes(dir + "/sub/a2.txt");
    const qint64 bBlocks = testenv::FileAllocatedBytes(dir + "/b1.doc");
    const qint64 cBlocks = testenv::FileAllocatedBytes(dir + "/c1.bin");
    ASSERT_GT(aBlocks, 3000) << "the file system counts whole blocks";

    Browse(QString::fromStdString(dir));
    ASSERT_TRUE(ScanAndWait());
    ASSERT_EQ(Root()->DataCount(), 3);
    std::map<std::string, CItemData*> files;
    for (int g = 0; g < Root()->DataCount(); ++g) {
        for (int f = 0; f < Root()->At(g)->DataCount(); ++f) {
            CItemData* file = Root()->At(g)->At(f);
            files[file->GetPath().toStdString().substr(dir.size())] = file;
        }
    }
    // a1's second link is not listed; a1 and b2 keep other links.
    ASSERT_EQ(files.size(), 7u);
    EXPECT_EQ(files.count("/sub/deeper/a1-link.txt"), 0u);
    const std::map<std::string, qint64> sizes = {
        {"/a1.txt", 0},       {"/sub/a2.txt", aBlocks}, {"/sub/a3.txt", aBlocks}, {"/b1.doc", bBlocks},
        {"/sub/b2.doc", 0},   {"/c1.bin", cBlocks},     {"/sub/c2.bin", cBlocks}};
    const QString otherNames =
        QStringLiteral("Frees nothing: other names of this file, not in this list, keep it on the disk.");
    auto* model = static_cast<CTreeModel*>(List()->model());
    for (const auto& [path, size] : sizes) {
        ASSERT_TRUE(files.count(path)) << path;
        EXPECT_EQ(files[path]->GetSize(), size) << path;
        EXPECT_EQ(files[path]->isOriginalFile(), path == "/a1.txt" || path == "/b1.doc" || path == "/c1.bin") << path;
        // The row's tool tip says why it frees nothing.
        const QString tip = model->indexFromItem(files[path], 0).data(Qt::ToolTipRole).toString();
        EXPECT_EQ(tip.contains(otherNames), size == 0) << path << ": " << tip.toStdString();
    }
    EXPECT_EQ(Sentence(mgr->ResultPage()), Figure(aBlocks + aBlocks + 0 + cBlocks) + QStringLiteral(" can be deleted."));
    List()->expandAll();
    SaveShot(world->stack, "DuplicateFile", "results_hard_links.png");

    // c2 stays for later; the size row then shows the listed total and the
    // selection, which counts b2 as nothing.
    TickFile(files["/sub/c2.bin"]);
    auto* total = OnPage<QLabel>("label_total_size");
    auto* selected = OnPage<QLabel>("label_check_size");
    EXPECT_FALSE(OnPage("widget_checkSize")->isHidden());
    EXPECT_EQ(total->text(), CommonTools::TrasnferSizeToQString(2 * aBlocks + bBlocks + 2 * cBlocks));
    EXPECT_EQ(selected->text(), CommonTools::TrasnferSizeToQString(2 * aBlocks));

    ASSERT_TRUE(DeleteAndWait());
    for (const char* gone : {"/sub/a2.txt", "/sub/a3.txt", "/sub/b2.doc"}) {
        EXPECT_FALSE(testenv::Exists(dir + gone)) << gone;
    }
    for (const char* kept : {"/a1.txt", "/sub/deeper/a1-link.txt", "/b1.doc", "/c1.bin", "/sub/c2.bin"}) {
        EXPECT_TRUE(testenv::Exists(dir + kept)) << kept;
    }
    EXPECT_EQ(testenv::ReadFile(outside + "/b2-link.doc"), b) << "b2's content lives on under its other link";
    // a2's and a3's blocks freed (b2 freed nothing); c2 is what can still be
    // deleted, and the total is what is listed now.
    EXPECT_EQ(Sentence(mgr->ResultPage()), Figure(2 * aBlocks) + QStringLiteral(" has been deleted, ") +
                                               Figure(cBlocks) + QStringLiteral(" can be deleted."));
    EXPECT_FALSE(OnPage("label_clean_result_describe")->isHidden());
    ASSERT_EQ(Root()->DataCount(), 1);
    TickFile(files["/sub/c2.bin"]);
    EXPECT_FALSE(OnPage("widget_checkSize")->isHidden());
    EXPECT_EQ(total->text(), CommonTools::TrasnferSizeToQString(2 * cBlocks));
    EXPECT_EQ(selected->text(), CommonTools::TrasnferSizeToQString(cBlocks));
    SaveShot(world->stack, "DuplicateFile", "results_after_deleting_hard_links.png");
}

// Every row counts the blocks a file holds, as the other pages do (a
// 63,943-byte cv.odt holds 65,536), and a copy made with reflink
// ("cp --reflink=always" on XFS) shares every block with its original, so
// neither frees anything when deleted: both count 0 B, and their tool tips
// say why.
TEST_F(DuplicateModule, RowsCountBlocksAndAReflinkedCopyFreesNothing)
{
    world->UseRealEngine();
    const std::string dir = world->env.home() + "/Reflinked";
    testenv::MakeDirs(dir);
    const std::string imagePath = world->env.root() + "/dup-xfs.img";
    struct RemoveImage {
        std::string path;
        ~RemoveImage() { ::unlink(path.c_str()); }
    } removeImage{imagePath};
    testenv::ReflinkFs fs(imagePath, dir);
    if (!fs.ok()) {
        GTEST_SKIP() << fs.error();
    }
    std::string cv(63943, '\0');
    for (size_t i = 0; i < cv.size(); ++i) {
        cv[i] = static_cast<char>((i * 7919) >> 5);
    }
    testenv::WriteFile(dir + "/cv.odt", cv);
    ASSERT_TRUE(testenv::ReflinkFs::ReflinkCopy(dir + "/cv.odt", dir + "/cv copy.odt"));
    const std::string notes(63943, 'n');
    testenv::WriteFile(dir + "/notes.txt", notes);
    testenv::WriteFile(dir + "/notes copy.txt", notes);
    ::sync();
    const qint64 noteBlocks = testenv::FileAllocatedBytes(dir + "/notes copy.txt");
    EXPECT_EQ(noteBlocks, 65536) << "this file system's blocks of 4 KiB";

    Browse(QString::fromStdString(dir));
    ASSERT_TRUE(ScanAndWait());
    ASSERT_EQ(Root()->DataCount(), 2);
    std::map<std::string, CItemData*> files;
    for (int g = 0; g < Root()->DataCount(); ++g) {
        for (int f = 0; f < Root()->At(g)->DataCount(); ++f) {
            files[Root()->At(g)->At(f)->GetPath().toStdString().substr(dir.size())] = Root()->At(g)->At(f);
        }
    }
    ASSERT_EQ(files.size(), 4u);
    const QString shared = QStringLiteral(
        "Frees nothing: other files share its blocks (reflink copies, snapshots).");
    for (const char* path : {"/cv.odt", "/cv copy.odt"}) {
        EXPECT_EQ(files[path]->GetSize(), 0) << path;
        EXPECT_EQ(files[path]->GetDisplaySize(), CommonTools::TrasnferSizeToQString(0)) << path;
        EXPECT_EQ(RowTip(files[path]), shared) << path;
    }
    for (const char* path : {"/notes.txt", "/notes copy.txt"}) {
        EXPECT_EQ(files[path]->GetSize(), noteBlocks) << path;
        EXPECT_EQ(files[path]->GetDisplaySize(), CommonTools::TrasnferSizeToQString(65536)) << path;
        EXPECT_EQ(RowTip(files[path]), QString()) << path;
    }
    // One of the notes stays; the other can be deleted, and frees its blocks.
    EXPECT_EQ(Sentence(mgr->ResultPage()), Figure(noteBlocks) + QStringLiteral(" can be deleted."));
}

// What a desktop user may not delete says what the system said, never that
// administrator rights are needed (duplicates are never cleaned as root): a
// copy made immutable ("chattr +i"), a copy in a folder the user made
// read-only ("chmod 555"), and, after the scan, a copy and the file kept for
// another made unreadable ("chmod 200"), deleted by the user's program.
TEST_F(DuplicateModule, ACopyTheUserMayNotDeleteShowsTheSystemsReason)
{
    uid_t uid = 0;
    gid_t gid = 0;
    if (geteuid() != 0 || !testenv::AsPlainUser::Ids(&uid, &gid)) {
        GTEST_SKIP() << "needs root and a plain user to act as";
    }
    world->UseRealEngine();
    const std::string dir = world->env.home() + "/Theirs";
    const std::string a(3000, 'a'), b(2000, 'b'), c(1000, 'c'), d(500, 'd');
    testenv::WriteFile(dir + "/a.txt", a);
    testenv::WriteFile(dir + "/zz-stuck/a.txt", a);
    testenv::WriteFile(dir + "/b.txt", b);
    testenv::WriteFile(dir + "/zz-read-only/b.txt", b);
    testenv::WriteFile(dir + "/c.txt", c);
    testenv::WriteFile(dir + "/zz-unreadable/c.txt", c);
    testenv::WriteFile(dir + "/d.txt", d);
    testenv::WriteFile(dir + "/zz-kept-unreadable/d.txt", d);
    // The originals: the files accessed longest ago.
    for (const char* original : {"/a.txt", "/b.txt", "/c.txt", "/d.txt"}) {
        const struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, (dir + original).c_str(), old, AT_SYMLINK_NOFOLLOW), 0);
    }
    testenv::RunCommand("chown -R " + std::to_string(uid) + ":" + std::to_string(gid) + " '" + dir + "'");
    for (const std::string& folder : {world->env.root(), world->env.root() + "/home", world->env.home()}) {
        ASSERT_EQ(::chmod(folder.c_str(), 0755), 0) << folder;  // the user reaches the folder
    }
    testenv::ImmutableFile immutable(dir + "/zz-stuck/a.txt");
    if (!immutable.ok()) {
        GTEST_SKIP() << "the file system cannot make a file immutable";
    }
    ASSERT_EQ(::chmod((dir + "/zz-read-only").c_str(), 0555), 0);
    struct Writable {
        std::string folder;
        ~Writable() { ::chmod(folder.c_str(), 0755); }
    } writable{dir + "/zz-read-only"};
    // The user's own state folder, where a copy's move aside is recorded
    // before the copy moves (the fixture's home is root's): the system's
    // reason is then the copy's own.
    const std::string state = world->env.home() + "/.local/state", records = state + "/Ostrel/copies-moved-aside";
    testenv::MakeDirs(records);
    for (const std::string& folder : {world->env.home() + "/.local", state, state + "/Ostrel"}) {
        ASSERT_EQ(::chmod(folder.c_str(), 0755), 0) << folder;  // made by root's cleans before, maybe 0700
    }
    ASSERT_EQ(::chown(records.c_str(), uid, gid), 0);
    struct RootsAgain {
        std::string folder;
        ~RootsAgain() { (void)::chown(folder.c_str(), 0, 0); }
    } rootsAgain{records};

    {
        // The user's own files: the scan groups no other user's.
        const testenv::AsPlainUser user;
        ASSERT_TRUE(user.Active());
        Browse(QString::fromStdString(dir));
        ASSERT_TRUE(ScanAndWait());
        ASSERT_EQ(Root()->DataCount(), 4);
        // The bytes of a copy, or of the file kept for it, that cannot be
        // read are no proof that the copy is redundant; nor did they change.
        ASSERT_EQ(::chmod((dir + "/zz-unreadable/c.txt").c_str(), 0200), 0);
        ASSERT_EQ(::chmod((dir + "/d.txt").c_str(), 0200), 0);
        ASSERT_TRUE(DeleteAndWait());
    }
    const std::map<std::string, QString> expected = {
        {dir + "/zz-stuck/a.txt", QStringLiteral("Could not be deleted: Operation not permitted")},
        {dir + "/zz-read-only/b.txt", QStringLiteral("Could not be deleted: Permission denied")},
        {dir + "/zz-unreadable/c.txt", QStringLiteral("Could not be deleted: Permission denied")},
        {dir + "/zz-kept-unreadable/d.txt", QStringLiteral("Could not be deleted: Permission denied")}};
    for (const auto& [path, tip] : expected) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(testenv::Exists(path));
        CItemData* row = nullptr;
        for (int g = 0; g < Root()->DataCount(); ++g) {
            for (int f = 0; f < Root()->At(g)->DataCount(); ++f) {
                if (Root()->At(g)->At(f)->GetPath().toStdString() == path) {
                    row = Root()->At(g)->At(f);
                }
            }
        }
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->m_eCleanStatus, CLEAN_STATUS_FAILED);
        EXPECT_EQ(row->GetCleanOutcome(), CLEAN_OUTCOME_SYSTEM_ERROR);
        EXPECT_EQ(MarkTip(row), tip);
    }
}

// Every copy of a content ticked, the kept file too, and "Yes" to the
// question: every file of that group goes, not only the kept one (the engine
// deletes a copy only while the file it duplicates is still there).
TEST_F(DuplicateModule, AWholeGroupConfirmedIsDeletedEntirely)
{
    world->UseRealEngine();
    const std::string dir = world->env.home() + "/WholeGroup";
    const std::string a(3000, 'a'), b(2000, 'b');
    const std::vector<std::string> aFiles = {dir + "/a1.txt", dir + "/sub/a2.txt", dir + "/sub/a3.txt"};
    const std::vector<std::string> bFiles = {dir + "/b1.doc", dir + "/sub/b2.doc"};
    for (const std::string& path : aFiles) testenv::WriteFile(path, a);
    for (const std::string& path : bFiles) testenv::WriteFile(path, b);
    const qint64 aBlocks = testenv::FileAllocatedBytes(aFiles[0]);
    const qint64 bBlocks = testenv::FileAllocatedBytes(bFiles[0]);

    Browse(QString::fromStdString(dir));
    ASSERT_TRUE(ScanAndWait());
    ASSERT_EQ(Root()->DataCount(), 2);
    CItemData* aGroup = Root()->At(0)->DataCount() == 3 ? Root()->At(0) : Root()->At(1);
    CItemData* bGroup = aGroup == Root()->At(0) ? Root()->At(1) : Root()->At(0);
    const std::string bKept = bGroup->At(0)->GetPath().toStdString();
    TickFile(aGroup->At(0));  // the kept file of a: the whole group
    ASSERT_EQ(aGroup->m_nCheckState, Qt::Checked);

    auto yes = Answer(true);
    Click(OnPage("pushButton_clean"));
    ASSERT_TRUE(yes->Seen());
    EXPECT_TRUE(yes->texts.contains(QStringLiteral("No copy of these files will be left on this computer.")))
        << yes->texts.toStdString();
    ASSERT_TRUE(WaitForStatus(kPageCleanFinished));
    for (const std::string& path : aFiles) {
        EXPECT_FALSE(testenv::Exists(path)) << path << ": the user chose every copy";
    }
    for (const std::string& path : bFiles) {
        EXPECT_EQ(testenv::Exists(path), path == bKept) << path;
    }
    EXPECT_EQ(testenv::ReadFile(bKept), b);
    EXPECT_EQ(Sentence(mgr->ResultPage()), Figure(3 * aBlocks + bBlocks) + QStringLiteral(" has been deleted."));
}

enginetest::ScanScript FailureScript();

// A file goes only while another file of its group still holds its bytes:
// whatever the user ticks, a content changed since the scan is never lost
// without the whole-group question.
TEST_F(DuplicateModule, AFileWhoseOtherCopiesChangedStays)
{
    world->UseRealEngine();
    const std::string dir = world->env.home() + "/Changed";
    const std::string a(3000, 'a');
    std::string changed = a;
    changed[1500] = 'x';  // the same length
    struct Case {
        const char* name;
        bool keptTickedCopiesNot;  // else the default: the copies ticked
        int changedMember;         // changed on the disk after the scan: 0 the kept file
    } cases[] = {
        // a2 goes (a3 still holds its bytes), a3 stays.
        {"the copies ticked, the kept file changed", false, 0},
        // a1 stays: a2 changed, a3 gone.
        {"the kept file ticked, its copy changed", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testenv::RemoveTree(dir);
        const std::vector<std::string> files = {dir + "/a1.txt", dir + "/sub/a2.txt", dir + "/sub/deeper/a3.txt"};
        for (const std::string& path : files) testenv::WriteFile(path, a);
        Browse(QString::fromStdString(dir));
        ASSERT_TRUE(ScanAndWait());
        ASSERT_EQ(Root()->DataCount(), 1);
        CItemData* group = Root()->At(0);
        ASSERT_EQ(group->DataCount(), 3);
        if (c.keptTickedCopiesNot) {
            TickFile(group->At(1));
            TickFile(group->At(2));
            TickFile(group->At(0));
            ASSERT_EQ(RowStates(Root()), "1[2 0 0]");
            // One unticked copy changed, the other gone: nothing else holds
            // the kept file's bytes.
            ::unlink(group->At(2)->GetPath().toStdString().c_str());
        }
        testenv::WriteFile(group->At(c.changedMember)->GetPath().toStdString(), changed);

        ASSERT_TRUE(DeleteAndWait());
        int left = 0;
        bool contentLeft = false;
        for (const std::string& path : files) {
            left += testenv::Exists(path) ? 1 : 0;
            contentLeft = contentLeft || testenv::ReadFile(path) == a;
        }
        EXPECT_TRUE(contentLeft) << "a copy of the scanned content stays";
        EXPECT_EQ(left, 2);
        EXPECT_TRUE(Sentence(mgr->ResultPage()).endsWith(QStringLiteral(" failed to be deleted.")))
            << Sentence(mgr->ResultPage()).toStdString();
        mgr->slotShowHomeView();
    }
}

// A copy a running program holds (a document open in its editor) is listed
// unticked, its group too: nothing of it is offered for deletion. Ticked by
// hand and deleted, it stays, and its mark says why; the copy of the other
// group goes.
TEST_F(DuplicateModule, ACopyARunningProgramHoldsIsNeverTickedAndStays)
{
    world->UseRealEngine();
    const std::string dir = world->env.home() + "/Held";
    const std::string a(6000, 'a'), b(2000, 'b');
    const std::string open = dir + "/sub/notes.txt";
    testenv::WriteFile(dir + "/notes.txt", a);
    testenv::WriteFile(open, a);
    testenv::WriteFile(dir + "/b1.doc", b);
    testenv::WriteFile(dir + "/sub/b2.doc", b);
    const qint64 aBlocks = testenv::FileAllocatedBytes(open);
    const qint64 bBlocks = testenv::FileAllocatedBytes(dir + "/sub/b2.doc");
    testenv::HoldingProcess editor(testenv::HoldingProcess::Hold::kWriting, open);
    ASSERT_TRUE(editor.ready());

    Browse(QString::fromStdString(dir));
    ASSERT_TRUE(ScanAndWait());
    ASSERT_EQ(Root()->DataCount(), 2);
    CItemData* held = Root()->At(0);  // the larger group first
    ASSERT_EQ(held->DataCount(), 2);
    EXPECT_EQ(held->At(0)->GetPath(), QString::fromStdString(dir + "/notes.txt")) << "the free file stays";
    EXPECT_EQ(held->At(1)->GetPath(), QString::fromStdString(open));
    EXPECT_EQ(RowStates(Root()), "0[0 0] 1[0 2]") << "the held copy and its group unticked";

    TickFile(held->At(1));
    ASSERT_EQ(RowStates(Root()), "1[0 2] 1[0 2]");
    ASSERT_TRUE(DeleteAndWait());
    EXPECT_EQ(testenv::ReadFile(open), a) << "the held copy stays";
    EXPECT_FALSE(testenv::Exists(dir + "/sub/b2.doc"));
    EXPECT_EQ(Sentence(mgr->ResultPage()), Figure(bBlocks) + QStringLiteral(" has been deleted, ") + Figure(aBlocks)
                                               + QStringLiteral(" failed to be deleted."));
    ASSERT_EQ(Root()->DataCount(), 1);
    ASSERT_EQ(Root()->At(0)->DataCount(), 2);
    CItemData* kept = Root()->At(0)->At(1);
    EXPECT_EQ(kept->m_eCleanStatus, CLEAN_STATUS_FAILED);
    EXPECT_EQ(MarkTip(kept), QStringLiteral("In use by a running program; kept."));
}

// A scan the engine could not complete is told as such, never shown as a
// result that found nothing.
TEST_F(DuplicateModule, AScanThatFailsIsToldAndReturnsHome)
{
    world->UseRealEngine();
    const std::string dir = world->env.home() + "/Vanishing";
    testenv::WriteFile(dir + "/a1.txt", "same");
    testenv::WriteFile(dir + "/sub/a2.txt", "same");
    Browse(QString::fromStdString(dir));
    testenv::RemoveTree(dir);  // gone before the scan reads it
    QSignalSpy locks(mgr, &CDuplicateFileMgr::signalIsDisableButton);
    BoxWatcher told([](ZxMessageBox* box) { ClickButton(box, "pushButton_ok"); });
    Click("pushButton_scan");
    ASSERT_TRUE(WaitUntil([&told] { return told.Seen(); }));
    EXPECT_TRUE(told.texts.contains(QStringLiteral("The scan could not be completed."))) << told.texts.toStdString();
    ASSERT_TRUE(WaitForStatus(kPageHome));
    EXPECT_EQ(CurrentSubPage()->objectName(), QStringLiteral("page_main"));
    EXPECT_EQ(mgr->ResultPage(), nullptr) << "no result page, empty or not";
    ASSERT_GE(locks.count(), 2);
    EXPECT_FALSE(locks.last().at(0).toBool()) << "the navigation is unlocked again";

    // With the scripted engine: records found before the failure are not
    // shown either.
    world->UseScriptedEngine();
    enginetest::ScanScript script = FailureScript();
    script.result = -1;
    world->scripted.SetScan(FIRST_SCAN_DUPLICATES, script);
    BoxWatcher again([](ZxMessageBox* box) { ClickButton(box, "pushButton_ok"); });
    Click("pushButton_scan");
    ASSERT_TRUE(WaitUntil([&again] { return again.Seen(); }));
    EXPECT_TRUE(again.texts.contains(QStringLiteral("The scan could not be completed.")));
    ASSERT_TRUE(WaitForStatus(kPageHome));
    EXPECT_EQ(mgr->ResultPage(), nullptr);
}

// A folder chosen on a disk the desktop mounted for the user (a USB stick
// in /media/<user>) is searched like any folder of the user's. A folder
// that stays protected is refused with a message that names it and says
// why, never shown as a scan that found nothing: the page goes home.
TEST_F(DuplicateModule, AStickMountedForTheUserIsSearchedAndAProtectedFolderIsRefusedWithWhy)
{
    world->UseRealEngine();
    const std::string sys = world->env.sysroot();
    const std::string media = sys + "/media/" + testenv::CurrentUserName();
    const std::string stick = media + "/STICK";
    const std::string library = world->env.home() + "/Pictures/Photos Library.photoslibrary";
    const struct {
        std::string folder;
        const char* why;
    } refused[] = {
        {sys + "/media", " holds the disks mounted on this computer. Choose a disk mounted for you instead, such as "
                         "a USB stick."},
        {media, " holds the disks mounted on this computer. Choose a disk mounted for you instead, such as a USB "
                "stick."},
        {stick, " holds the disks mounted on this computer. Choose a disk mounted for you instead, such as a USB "
                "stick."},  // nothing mounted there yet: no disk
        {sys + "/usr/share", " is one of the system's own folders, which are never searched."},
        {library, " holds backups, a photo library or an application, which are never searched."},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.folder);
        testenv::WriteFile(r.folder + "/a.jpg", "same");
        testenv::WriteFile(r.folder + "/b/a.jpg", "same");
        Browse(QString::fromStdString(r.folder));
        QSignalSpy locks(mgr, &CDuplicateFileMgr::signalIsDisableButton);
        BoxWatcher told([](ZxMessageBox* box) { ClickButton(box, "pushButton_ok"); });
        Click("pushButton_scan");
        ASSERT_TRUE(WaitUntil([&told] { return told.Seen(); }));
        EXPECT_TRUE(told.texts.contains(QStringLiteral("This folder cannot be searched."))) << told.texts.toStdString();
        EXPECT_TRUE(told.texts.contains(QString::fromStdString(r.folder) + QLatin1String(r.why)))
            << told.texts.toStdString();
        ASSERT_TRUE(WaitForStatus(kPageHome));
        EXPECT_EQ(CurrentSubPage()->objectName(), QStringLiteral("page_main"));
        EXPECT_EQ(mgr->ResultPage(), nullptr) << "no result page, empty or not";
        ASSERT_GE(locks.count(), 2);
        EXPECT_FALSE(locks.last().at(0).toBool()) << "the navigation is unlocked again";
        EXPECT_EQ(view->ScanPath(), QString::fromStdString(r.folder)) << "the folder stays chosen";
    }

    // An exFAT stick mounted there for the user (exfat-fuse, as a desktop
    // without the kernel's driver mounts it) is searched and its copy
    // deleted.
    testenv::RemoveTree(stick);
    testenv::MakeDirs(stick);
    const testmount::ScopedMount disk = testmount::ScopedMount::ExfatFuse(world->env.root() + "/stick.img", stick);
    if (!disk.ok()) {
        GTEST_SKIP() << disk.error();
    }
    const std::string photo(5000, 'p');
    testenv::WriteFile(stick + "/DCIM/IMG_0002.JPG", photo);
    testenv::WriteFile(stick + "/Backup/IMG_0002.JPG", photo);
    Browse(QString::fromStdString(stick));
    ASSERT_TRUE(ScanAndWait());
    ASSERT_EQ(Root()->DataCount(), 1) << "the stick's copies are one group";
    EXPECT_EQ(Root()->At(0)->DataCount(), 2);
    ASSERT_TRUE(DeleteAndWait());
    EXPECT_EQ(testenv::Exists(stick + "/DCIM/IMG_0002.JPG") + testenv::Exists(stick + "/Backup/IMG_0002.JPG"), 1)
        << "one copy went, one stays";
}

// --- with the scripted engine -------------------------------------------------------------------

enginetest::ScanScript FailureScript()
{
    enginetest::ScanScript script;
    script.items = {ProgressSpec(FIRST_SCAN_DUPLICATES, "/s/x0"),
                    DuplicateSpec("x", "/s/x0", 1000, 0),
                    DuplicateSpec("x", "/s/x1", 1000, 1),
                    DuplicateSpec("x", "/s/x2", 1000, 1),
                    DuplicateSpec("y", "/s/y0", 500, 0),
                    DuplicateSpec("y", "/s/y1", 500, 1)};
    return script;
}

TEST_F(DuplicateModule, FailedDeletionAndASecondPassWithoutFailures)
{
    world->UseScriptedEngine();
    world->scripted.SetScan(FIRST_SCAN_DUPLICATES, FailureScript());
    world->scripted.SetCleaner([](const ST_ItemInfo& item, bool) { return item.pData->strPath == "/s/x1" ? 13 : 0; });
    ASSERT_TRUE(ScanAndWait());
    ASSERT_EQ(RowStates(Root()), "1[0 2 2] 1[0 2]");
    TickFile(Root()->At(1)->At(1));  // y's copy stays for a second pass
    ASSERT_EQ(RowStates(Root()), "1[0 2 2] 0[0 0]");

    ASSERT_TRUE(DeleteAndWait());
    EXPECT_EQ(Sentence(mgr->ResultPage()),
              Figure(1000) + QStringLiteral(" has been deleted, ") + Figure(1000) + QStringLiteral(" failed to be deleted."));
    // x1 failed and stays, locked with the warning mark; x0 alone cannot be
    // deleted any more and is locked too.
    ASSERT_EQ(Root()->DataCount(), 2);
    EXPECT_EQ(RowStates(Root()), "3[3 3] 0[0 0]");
    CItemData* x1 = Root()->At(0)->At(1);
    EXPECT_EQ(x1->GetPath(), QStringLiteral("/s/x1"));
    EXPECT_EQ(x1->m_eCleanStatus, CLEAN_STATUS_FAILED);
    List()->expandAll();
    QCoreApplication::processEvents();
    auto* model = mgr->ResultPage()->findChild<CTreeModel*>();
    const QRect typeCell = List()->visualRect(model->indexFromItem(x1, 5));
    const QImage shot = mgr->ResultPage()->grab().toImage();
    const QRect mark(List()->viewport()->mapTo(mgr->ResultPage(), typeCell.topLeft() + QPoint(50, 20)), QSize(20, 20));
    const QColor color = MeanColor(shot, mark);
    EXPECT_GT(color.red(), color.blue() + 40) << "the failed file shows the warning mark";
    auto* selectAll = mgr->ResultPage()->findChild<ZxStyleCheckBox*>(QStringLiteral("checkBox_checkAll"));
    EXPECT_EQ(selectAll->checkState(), Qt::Unchecked);

    // Second pass: y's copy; nothing new fails, so the plain form is used.
    TickFile(Root()->At(1)->At(1));
    ASSERT_TRUE(DeleteAndWait());
    EXPECT_EQ(Root()->GetFailedCount(), 1) << "the earlier failure is still counted";
    // What is left is x's original and its failed copy: both locked,
    // nothing more can be deleted.
    EXPECT_EQ(Sentence(mgr->ResultPage()), Figure(500) + QStringLiteral(" has been deleted, ") + Figure(0)
                                               + QStringLiteral(" can be deleted."));
    EXPECT_EQ(RowStates(Root()), "3[3 3]");
    EXPECT_EQ(Cleans(), 3u) << "x1, x2, then y1";
}

// While the files are being deleted, neither a file's box nor "Select All"
// may leave a file looking unticked that is then deleted all the same:
// whatever the list shows ticked when the deletion ends is what went.
TEST_F(DuplicateModule, WhatIsDeletedIsWhatTheListShowsTickedDuringTheDeletion)
{
    struct Case {
        const char* name;
        bool viaSelectAll;
    };
    for (const Case& c : {Case{"a file's box", false}, Case{"Select All", true}}) {
        SCOPED_TRACE(c.name);
        world->UseScriptedEngine();
        world->scripted.SetScan(FIRST_SCAN_DUPLICATES, FailureScript());
        world->scripted.SetCleaner([](const ST_ItemInfo&, bool) { return 0; });
        const size_t before = Cleans();
        ASSERT_TRUE(ScanAndWait());
        ASSERT_EQ(RowStates(Root()), "1[0 2 2] 1[0 2]");
        CItemData* y1 = Root()->At(1)->At(1);
        ASSERT_EQ(y1->GetPath(), QStringLiteral("/s/y1"));

        const size_t start = world->scripted.Calls(enginetest::Call::kClean).size();
        world->scripted.HoldCleans(true);
        auto yes = Answer(true);
        Click(OnPage("pushButton_clean"));
        ASSERT_TRUE(yes->Seen());
        ASSERT_TRUE(WaitUntil([&] { return Cleans() > before; })) << "the first file is being deleted";
        ASSERT_EQ(mgr->GetPageOperateStatus(), kPageCleaning);
        if (c.viaSelectAll) {
            auto* selectAll = OnPage<ZxStyleCheckBox>("checkBox_checkAll");
            auto* box = selectAll->findChild<ZxStyleCheckBoxSubImageWidget*>(QStringLiteral("widgetCheckBoxButton"));
            uitest::Click(box, QPoint(7, 7));
        } else {
            TickFile(y1);
        }
        const bool shownTicked = y1->m_nCheckState == Qt::Checked;
        world->scripted.HoldCleans(false);
        world->scripted.ReleaseCleans();
        ASSERT_TRUE(WaitForStatus(kPageCleanFinished));

        bool deleted = false;
        const auto cleans = world->scripted.Calls(enginetest::Call::kClean);
        for (size_t i = start; i < cleans.size(); ++i) {
            deleted = deleted || cleans[i].path == "/s/y1";
        }
        EXPECT_EQ(deleted, shownTicked) << "y1 shown " << (shownTicked ? "ticked" : "unticked");
        mgr->slotShowHomeView();
    }
}

TEST_F(DuplicateModule, TheWholeGroupQuestionNoDeletesNothing)
{
    world->UseScriptedEngine();
    world->scripted.SetScan(FIRST_SCAN_DUPLICATES, FailureScript());
    ASSERT_TRUE(ScanAndWait());
    TickFile(Root()->At(1)->At(0));  // y's original: every copy of y
    ASSERT_EQ(RowStates(Root()), "1[0 2 2] 2[2 2]");

    auto no = Answer(false);
    Click(OnPage("pushButton_clean"));
    ASSERT_TRUE(no->Seen());
    EXPECT_TRUE(no->texts.contains(QStringLiteral("No copy of these files will be left on this computer.")))
        << no->texts.toStdString();
    // The answer is acted on within the click: a delete would have been
    // handed to the clean worker before it returned.
    EXPECT_FALSE(world->bridge->IsCleaning());
    EXPECT_EQ(Cleans(), 0u) << "No deletes nothing";
    EXPECT_EQ(mgr->GetPageOperateStatus(), kPagePreview);
    EXPECT_EQ(RowStates(Root()), "1[0 2 2] 2[2 2]");
}

// Holds the clean worker in the pause before its n-th item until Open()
// (worker thread: the pause hook).
class ItemGate
{
public:
    explicit ItemGate(int holdAt) : m_holdAt(holdAt) {}
    void operator()(int)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (++m_items == m_holdAt) {
            m_reached = true;
            m_wake.wait(lock, [this] { return m_open; });
        }
    }
    // The worker waits in the gate (its item still queued).
    bool Reached()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_reached;
    }
    void Open()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_wake.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    int m_items = 0;
    const int m_holdAt;
    bool m_open = false;
    bool m_reached = false;
};

// While the stop question is open nothing more is deleted: the file waiting
// out its pause before its deletion, when Cancel is pressed, is the next
// file, not one in hand (the first of the delete, or one after the first
// went). No lets the rest go, Yes keeps it.
TEST_F(DuplicateModule, NothingMoreIsDeletedWhileTheStopQuestionIsOpen)
{
    world->UseRealEngine();
    const std::string content(4000, 'q');
    for (int pausedBefore : {1, 2}) {
        for (bool yes : {false, true}) {
            SCOPED_TRACE(std::string(yes ? "Yes" : "No") + ", asked in the pause before file "
                         + std::to_string(pausedBefore));
            const std::string dir = world->env.home() + "/Hold" + std::to_string(pausedBefore) + (yes ? "Yes" : "No");
            std::vector<std::string> files;
            for (int i = 0; i < 12; ++i) {
                files.push_back(dir + "/copy" + std::to_string(i) + ".txt");
                testenv::WriteFile(files.back(), content);
            }
            const auto left = [&files] {
                int n = 0;
                for (const std::string& path : files) n += testenv::Exists(path) ? 1 : 0;
                return n;
            };
            Browse(QString::fromStdString(dir));
            ASSERT_TRUE(ScanAndWait());
            ASSERT_EQ(Root()->DataCount(), 1);
            ASSERT_EQ(Root()->At(0)->DataCount(), 12);

            // The worker waits in the pause before that file until the
            // question is up.
            auto gate = std::make_shared<ItemGate>(pausedBefore);
            world->bridge->SetCleanPauseHook([gate](int ms) { (*gate)(ms); });
            QSignalSpy held(world->bridge, &CBrevoxMgr::SignalCleanHeld);
            int leftWhenHeld = -1;
            auto deleteIt = Answer(true);
            Click(OnPage("pushButton_clean"));
            ASSERT_TRUE(deleteIt->Seen());
            BoxWatcher answer([&](ZxMessageBox* box) {
                gate->Open();
                if (WaitUntil([&] { return held.count() > 0; })) {
                    leftWhenHeld = left();
                }
                ClickButton(box, yes ? "pushButton_yes" : "pushButton_no");
            });
            ASSERT_EQ(mgr->GetPageOperateStatus(), kPageCleaning);
            ASSERT_TRUE(WaitUntil([&] { return gate->Reached(); }));
            Click(OnPage("pushButton_clean_cancel"));
            ASSERT_TRUE(answer.Seen());
            EXPECT_TRUE(
                answer.texts.contains(QStringLiteral("The remaining files will not be deleted after you stop.")));
            const int goneBefore = pausedBefore - 1;
            EXPECT_EQ(leftWhenHeld, 12 - goneBefore) << "nothing more while the question is open";
            ASSERT_TRUE(WaitForStatus(kPageCleanFinished));
            world->bridge->SetCleanPauseHook(nullptr);
            // One file of the group always stays.
            EXPECT_EQ(left(), yes ? 12 - goneBefore : 1);
            mgr->slotShowHomeView();
        }
    }
}

TEST_F(DuplicateModule, StoppingAScan)
{
    StartWaitingScan();
    EXPECT_EQ(CurrentSubPage()->objectName(), QStringLiteral("page_scanning"));

    auto no = Answer(false);
    Click("pushButton_cancel");
    ASSERT_TRUE(no->Seen());
    EXPECT_TRUE(no->texts.contains(QStringLiteral("The duplicate files on your computer won't be scanned after you stop.")));
    EXPECT_EQ(Stops(), 0u);
    EXPECT_EQ(mgr->GetPageOperateStatus(), kPageScanning);

    auto yes = Answer(true);
    Click("pushButton_cancel");
    ASSERT_TRUE(yes->Seen());
    ASSERT_TRUE(WaitForStatus(kPagePreview));
    EXPECT_EQ(Stops(), 1u);
    EXPECT_EQ(Root()->DataCount(), 1) << "what was found until the stop is shown";
}

TEST_F(DuplicateModule, AStoppedScanIsAStopWhateverItsResult)
{
    StartWaitingScan(-1);
    auto yes = Answer(true);
    Click("pushButton_cancel");
    ASSERT_TRUE(yes->Seen());
    ASSERT_TRUE(WaitForStatus(kPagePreview));
    EXPECT_EQ(OpenBox(), nullptr) << "no failure told";
    EXPECT_EQ(Root()->DataCount(), 1) << "what was found until the stop is shown";
}

TEST_F(DuplicateModule, AScanEndClosesAnOpenStopQuestion)
{
    StartWaitingScan();
    // The scan ends by itself while the question is open (here: the engine
    // is told to finish without the user's answer).
    BoxWatcher ending([this](ZxMessageBox*) { world->bridge->StopScan(); });
    Click("pushButton_cancel");
    EXPECT_TRUE(ending.Seen());
    EXPECT_EQ(OpenBox(), nullptr);
    EXPECT_EQ(mgr->GetPageOperateStatus(), kPagePreview);
    EXPECT_EQ(Stops(), 1u) << "no second stop from the closed box";
}

TEST_F(DuplicateModule, AScanThatCannotStartReturnsHome)
{
    world->bridge->SetEngineManager(nullptr);  // no engine bound
    QSignalSpy locks(mgr, &CDuplicateFileMgr::signalIsDisableButton);
    BoxWatcher told([](ZxMessageBox* box) { ClickButton(box, "pushButton_ok"); });
    Click("pushButton_scan");
    ASSERT_TRUE(WaitUntil([&told] { return told.Seen(); }));
    EXPECT_TRUE(told.texts.contains(QStringLiteral("The scan could not be started.")));
    EXPECT_EQ(mgr->GetPageOperateStatus(), kPageHome);
    EXPECT_EQ(CurrentSubPage()->objectName(), QStringLiteral("page_main"));
    ASSERT_EQ(locks.count(), 2);
    EXPECT_FALSE(locks.at(1).at(0).toBool()) << "the navigation is unlocked again";
}

TEST_F(DuplicateModule, OtherModulesEndsAreIgnored)
{
    world->UseScriptedEngine();
    world->scripted.SetScan(FIRST_SCAN_DUPLICATES, FailureScript());
    ASSERT_TRUE(ScanAndWait());
    const QString sentence = Sentence(mgr->ResultPage());
    emit CCallBackMgr::GetInstance()->signalScanEnd(FIRST_SCAN_LARGE_FILES);
    emit world->bridge->SignalCleanDataEnd(FIRST_SCAN_LARGE_FILES);
    emit world->bridge->SignalCleanDataEnd(FIRST_SCAN_DUPLICATES);  // no pass of ours runs
    QCoreApplication::processEvents();
    EXPECT_EQ(mgr->GetPageOperateStatus(), kPagePreview);
    EXPECT_EQ(Sentence(mgr->ResultPage()), sentence);
    // A record of another module is freed, not filed.
    mgr->slotAddScanData(itemtest::LargeFile("/big.mov", 60000000, 0));
    EXPECT_EQ(Root()->GetItems(), 5);
}

// --- pictures -------------------------------------------------------------------------------------

// The pictures' scan: a photo kept in three places and a spreadsheet
// saved twice, in the pictures' home.
enginetest::ScanScript GalleryScript()
{
    const std::string h = gallery::kHome;
    auto copy = [](const char* group, const std::string& path, long long size, int kind, int flag) {
        itemtest::RecordSpec desc = itemtest::FileSpec(FIRST_SCAN_DUPLICATES, kind, path, size);
        desc.id = group;
        desc.flag = flag;
        return desc;
    };
    enginetest::ScanScript script;
    script.items = {ProgressSpec(FIRST_SCAN_DUPLICATES, h + "/Documents/Trip to Lisbon"),
                    copy("photo", h + "/Documents/Trip to Lisbon/IMG_2041.JPG", 3'400'000, SECOND_SCAN_IMAGE, 0),
                    copy("photo", h + "/Documents/Phone import/IMG_2041.JPG", 3'400'000, SECOND_SCAN_IMAGE, 1),
                    copy("photo", h + "/Documents/Trip to Lisbon/For the album/IMG_2041 (1).JPG", 3'400'000,
                         SECOND_SCAN_IMAGE, 1),
                    copy("budget", h + "/Documents/Budget 2026.ods", 48'200, SECOND_SCAN_DOCUMENT, 0),
                    copy("budget", h + "/Documents/Old/Budget 2026 (copy).ods", 48'200, SECOND_SCAN_DOCUMENT, 1)};
    return script;
}

TEST_F(DuplicateModule, Gallery)
{
    // The folder and the tip as a new user of the pictures' home sees them.
    view->ChooseFolder(gallery::ShownPath("Documents"));
    view->SetUnreadableFolderTip(QString());
    EXPECT_TRUE(shotcheck::ShowsText(world->stack, "label_filepath", gallery::ShownPath("Documents")));
    SaveShot(world->stack, "DuplicateFile", "home.png");
    // The folder to scan cannot be read: the home page names it (found so
    // in HomePageFolderChoiceAndAccessTip).
    view->SetUnreadableFolderTip(gallery::ShownPath("Documents"));
    EXPECT_FALSE(Find("label_disk_setting")->isHidden());
    SaveShot(world->stack, "DuplicateFile", "home_access_tip.png");
    view->SetUnreadableFolderTip(QString());

    view->ShowScaningPage();
    view->UpdateScanningData(std::string(gallery::kHome) +
                             "/Documents/Projects/2019/Client Work/Very Long Folder Name For Testing/Another Level/"
                             "Photos from the summer trip/IMG_20190812_1.JPG");
    SaveShot(world->stack, "DuplicateFile", "scanning_long_path.png");
    view->ShowHomeView();

    world->UseScriptedEngine();
    world->scripted.SetScan(FIRST_SCAN_DUPLICATES, GalleryScript());
    ASSERT_TRUE(ScanAndWait());
    auto* model = mgr->ResultPage()->findChild<CTreeModel*>();
    // The photo's group open, no row chosen.
    List()->expand(model->index(0, 0));
    List()->setCurrentIndex(QModelIndex());
    ASSERT_EQ(Root()->DataCount(), 2);
    EXPECT_EQ(Root()->At(0)->DataCount(), 3);
    SaveShot(world->stack, "DuplicateFile", "results_group_open.png");
    mgr->slotShowHomeView();
    world->scripted.SetScan(FIRST_SCAN_DUPLICATES, enginetest::ScanScript());
    ASSERT_TRUE(ScanAndWait());
    SaveShot(world->stack, "DuplicateFile", "no_data.png");
}

// A deletion of which one copy failed: the header says what was deleted
// and what failed beside the warning mark, and the failed copy is marked.
TEST_F(DuplicateModule, GalleryOfAPartlyFailedDeletion)
{
    world->UseScriptedEngine();
    world->scripted.SetScan(FIRST_SCAN_DUPLICATES, GalleryScript());
    world->scripted.SetCleaner([](const ST_ItemInfo& item, bool) {
        return item.pData->strPath.find("(1)") != std::string::npos ? EACCES : 0;
    });
    ASSERT_TRUE(ScanAndWait());
    ASSERT_TRUE(DeleteAndWait());  // Yes to its question
    EXPECT_EQ(Root()->GetFailedCount(), 1);
    EXPECT_TRUE(shotcheck::Shown(mgr->ResultPage(), "label_clean_mark"));
    List()->expandAll();
    SaveShot(world->stack, "DuplicateFile", "results_partly_failed.png");
    mgr->slotShowHomeView();
}

// A folder the scans never search, refused with its reason, in the pages'
// language.
TEST_F(DuplicateModule, FolderRefusedGallery)
{
    world->UseScriptedEngine();
    enginetest::ScanScript script;
    script.result = SCAN_FOLDER_MOUNTS;
    world->scripted.SetScan(FIRST_SCAN_DUPLICATES, script);
    view->ChooseFolder(QStringLiteral("/media"));
    BoxWatcher told([](ZxMessageBox* box) {
        SaveBoxShot(box, "DuplicateFile", "folder_refused.png");
        ClickButton(box, "pushButton_ok");
    });
    Click("pushButton_scan");
    ASSERT_TRUE(WaitUntil([&told] { return told.Seen(); }));
    ASSERT_TRUE(WaitForStatus(kPageHome));
}

// Qt's own folder chooser speaks the pages' language: the program loads
// Qt's translations with its own (Debian's qttranslations5-l10n). In
// German its label and buttons read "Suchen in:", "Öffnen" and
// "Abbrechen"; the picture shows it in the gallery's language, open on
// Documents (in the pictures' home, as the folder it shows).
TEST_F(DuplicateModule, TheFolderChooserSpeaksThePagesLanguageGallery)
{
    struct PagesLanguageBack {
        ~PagesLanguageBack() { EXPECT_TRUE(uitest::UseBuildLanguage(uitest::PagesLanguage())); }
    } back;
    const std::string documents = world->env.home() + "/Documents";
    for (const char* folder : {"Old", "Phone import", "Trip to Lisbon"}) {
        testenv::MakeDirs(documents + "/" + folder);
    }
    view->ChooseFolder(QString::fromStdString(documents));
    // The chooser's texts (its shortcuts' marks left out) once it lists
    // Documents, and its picture, named when one is wanted.
    auto chooserTexts = [this](const char* picture) {
        QStringList texts;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            auto* list = dialog != nullptr ? dialog->findChild<QTreeView*>(QStringLiteral("treeView")) : nullptr;
            // Active (its typing field with the focus, as the user meets
            // it: on an X server that takes a moment).
            if (list == nullptr || !dialog->isVisible() || !dialog->isActiveWindow() || !texts.isEmpty()) {
                return;
            }
            // Listed and sorted by name (the dialog reads the folder on a
            // thread of its own, and sorts a moment later).
            QStringList names;
            for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
                names << list->model()->index(row, 0, list->rootIndex()).data().toString();
            }
            if (names != QStringList{QStringLiteral("Old"), QStringLiteral("Phone import"), QStringLiteral("Trip to Lisbon")}) {
                return;
            }
            texts << dialog->findChild<QLabel*>(QStringLiteral("lookInLabel"))->text();
            for (QAbstractButton* button : dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->buttons()) {
                texts << button->text().remove(QLatin1Char('&'));
            }
            if (picture != nullptr) {
                // Nothing of the machine: the folder as the pictures' home
                // holds it, no place of the test's in the side bar, and not
                // the day and hour the test made the folders (the kind
                // takes the room of their column, whole in every language).
                auto* lookIn = dialog->findChild<QComboBox*>(QStringLiteral("lookInCombo"));
                lookIn->setItemText(lookIn->currentIndex(), gallery::ShownPath("Documents"));
                dialog->setSidebarUrls({QUrl(QStringLiteral("file:"))});
                list->hideColumn(3);
                list->resizeColumnToContents(2);
                // The side bar as wide as its one place's name ("Ordinateur",
                // "コンピュータ"), as the user would drag it.
                auto* sidebar = dialog->findChild<QListView*>(QStringLiteral("sidebar"));
                auto* splitter = dialog->findChild<QSplitter*>(QStringLiteral("splitter"));
                QList<int> sizes = splitter->sizes();
                const int wider = sidebar->sizeHintForColumn(0) + 2 * sidebar->frameWidth() + 8 - sizes[0];
                if (wider > 0 && sizes.size() == 2) {
                    splitter->setSizes({sizes[0] + wider, sizes[1] - wider});
                }
                SaveBoxShot(dialog, "DuplicateFile", picture);
            }
            dialog->reject();
        });
        timer.start(5);
        Click("pushButton_selectfile");
        return texts;
    };
    ASSERT_TRUE(uitest::UseBuildLanguage(QStringLiteral("German")));
    const QStringList german = chooserTexts(nullptr);
    EXPECT_EQ(german, (QStringList{QStringLiteral("Suchen in:"), QStringLiteral("Öffnen"), QStringLiteral("Abbrechen")}));
    EXPECT_EQ(view->ScanPath(), QString::fromStdString(documents)) << "cancelled: the folder stays";

    ASSERT_TRUE(uitest::UseBuildLanguage(uitest::PagesLanguage()));
    const QStringList shown = chooserTexts("folder_chooser.png");
    if (uitest::PagesLanguage() == QLatin1String("English")) {
        EXPECT_EQ(shown, (QStringList{QStringLiteral("Look in:"), QStringLiteral("Open"), QStringLiteral("Cancel")}));
    }
}

// The one question before a deletion that takes every copy of some
// content, in the pages' language.
TEST_F(DuplicateModule, WholeGroupDeleteQuestionGallery)
{
    world->UseScriptedEngine();
    world->scripted.SetScan(FIRST_SCAN_DUPLICATES, GalleryScript());
    ASSERT_TRUE(ScanAndWait());
    TickFile(Root()->At(1)->At(0));  // the kept spreadsheet too: every copy of the group
    BoxWatcher asked([](ZxMessageBox* box) {
        SaveBoxShot(box, "DuplicateFile", "delete_question_whole_group.png");
        ClickButton(box, "pushButton_no");
    });
    Click(OnPage("pushButton_clean"));
    ASSERT_TRUE(asked.Seen());
    EXPECT_EQ(Cleans(), 0u);
}

}  // namespace
