// "Delete Large Files" from the user's side: the scan of the system root,
// the rows of the files that hold 50 MiB of the disk (and not of those that
// hold less, whatever their length), what each figure counts, the scanning
// labels, what Delete removes, and pictures of the result, cleaning and
// closing views.
#include "CDataFactory.h"
#include "CLargeFileMgr.h"
#include "CLargeFileView.h"
#include "ChildSorter.h"
#include "CleanOutcomeText.h"
#include "CommonZxToolTips.h"
#include "CompressedFs.h"
#include "ImmutableFile.h"
#include "DeleteQuestion.h"
#include "HoldingProcess.h"
#include "ModuleFixture.h"
#include "OtherUser.h"
#include "PlainUser.h"
#include "ReflinkFs.h"

#include <QFileInfo>
#include <QMovie>
#include <QProgressBar>
#include <QSignalSpy>
#include <QToolTip>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace filetest;

namespace {

::testing::Environment* const kCleanup = ::testing::AddGlobalTestEnvironment(new WorldCleanup);

// Removes a test's files from the shared fixture root when the test ends,
// however it ends, so the next test's scan does not list them.
class FixtureFiles
{
public:
    explicit FixtureFiles(std::string folder) : m_folder(std::move(folder)) {}
    ~FixtureFiles() { testenv::RemoveTree(m_folder); }
    FixtureFiles(const FixtureFiles&) = delete;
    FixtureFiles& operator=(const FixtureFiles&) = delete;

private:
    std::string m_folder;
};

// The files of the gallery's result pages.
const char* const kGalleryNames[] = {"Holiday 2019.mov",        "Ubuntu-22.04-desktop-amd64.iso",
                                     "Backup of the photo library.zip", "Lecture recording.mp4",
                                     "Project archive.tar.gz",  "Virtual machine disk.vdi"};

class LargeModule : public ModuleTest<CLargeFileMgr, CLargeFileView>
{
protected:
    LargeModule() : ModuleTest(FIRST_SCAN_LARGE_FILES) {}

    CDuplicateFileScanResult* Page() const { return mgr->ResultPage(); }
    // A label of the scanning page (the result page has labels of the same
    // names).
    QLabel* Scanning(const char* name) const
    {
        return Find("page_scanning")->findChild<QLabel*>(QLatin1String(name));
    }
    // The pictures' rows are typed as the engine types a file of that name:
    // the file kinds of a real scan of files of the gallery's names.
    std::map<std::string, int> EngineKinds()
    {
        std::map<std::string, int> kinds;
        world->UseRealEngine();
        const std::string data = world->env.sysroot() + "/gallery-kinds";
        for (const char* name : kGalleryNames) {
            testenv::MakeAllocatedFile(data + "/" + name, 60000000, 60000000);
        }
        if (ScanAndWait()) {
            for (int i = 0; i < Root()->DataCount(); ++i) {
                const CItemData* row = Root()->At(i);
                for (int kind = SECOND_SCAN_IMAGE; kind <= SECOND_SCAN_OTHER; ++kind) {
                    if (row->GetType() == CDataFactory::GetDisplayTypeByType(kind)) {
                        kinds[QFileInfo(row->GetPath()).fileName().toStdString()] = kind;
                    }
                }
            }
        }
        testenv::RemoveTree(data);
        return kinds;
    }

    void ClickSelectAll()
    {
        auto* box = OnPage<ZxStyleCheckBox>("checkBox_checkAll")
                        ->findChild<ZxStyleCheckBoxSubImageWidget*>(QStringLiteral("widgetCheckBoxButton"));
        uitest::Click(box, QPoint(7, 7));
    }
};

// Every figure of the page is what the disk gets back: a file is listed when
// it holds 50 MiB of blocks, whatever its length (a 20 GiB virtual machine
// image holding 80 MiB shows those 80 MiB; a 15 TiB file holding nothing is
// not listed, nor a swap file the kernel's list names); its row, the
// scanning counter, the header total, the selection and the sentences
// before and after Delete all count its blocks.
TEST_F(LargeModule, EndToEndWithTheRealEngine)
{
    world->UseRealEngine();
    const std::string data = world->env.sysroot() + "/data/end-to-end";
    const FixtureFiles files(data);
    const FixtureFiles swaps(world->env.sysroot() + "/proc");
    const std::string image = data + "/machine.qcow2";
    const std::string exact = data + "/exactly-50MiB.mov";
    testenv::MakeAllocatedFile(image, 20LL << 30, 80LL << 20);
    testenv::MakeAllocatedFile(exact, 52428800, 52428800);
    testenv::MakeAllocatedFile(data + "/one-block-short.mov", 52428800, 52428800 - 65536);
    testenv::MakeAllocatedFile(data + "/hollow.img", 15LL << 40, 0);
    testenv::MakeAllocatedFile(data + "/swap.img", 52428800, 52428800);
    testenv::WriteFile(world->env.sysroot() + "/proc/swaps",
                       "Filename\t\t\t\tType\t\tSize\t\tUsed\t\tPriority\n/data/end-to-end/swap.img   "
                       "file\t\t51200\t\t0\t\t-2\n");
    testenv::WriteFile(data + "/small.txt", "small");
    ASSERT_LT(testenv::FileAllocatedBytes(image), 100LL << 20) << "this file system keeps holes";
    const std::map<QString, qint64> onDisk{{QString::fromStdString(image), testenv::FileAllocatedBytes(image)},
                                           {QString::fromStdString(exact), testenv::FileAllocatedBytes(exact)}};
    const qint64 total = onDisk.begin()->second + onDisk.rbegin()->second;

    // The home page names the scan's own limit, in the program's units:
    // the file of exactly 50 MiB is listed, the one a block short is not.
    EXPECT_EQ(Find<QLabel>("label_remark")->text(),
              QStringLiteral("Locate all the files that take 52.43MB or more on your computer. You can delete them as "
                             "needed to get more free space."));
    ASSERT_TRUE(ScanAndWait());
    std::map<QString, qint64> rows;
    for (int i = 0; i < Root()->DataCount(); ++i) {
        rows[Root()->At(i)->GetPath()] = Root()->At(i)->GetSize();
        EXPECT_EQ(Root()->At(i)->m_nCheckState, Qt::Unchecked) << "nothing is ticked for the user";
    }
    EXPECT_EQ(rows, onDisk) << "rows show the blocks each file holds";
    ASSERT_EQ(Root()->DataCount(), 2);
    EXPECT_EQ(Root()->At(0)->GetPath(), QString::fromStdString(image)) << "largest on the disk first";
    EXPECT_EQ(Root()->At(0)->GetDisplaySize(), CommonTools::TrasnferSizeToQString(onDisk.at(QString::fromStdString(image))));
    // The counter shows the running total of the rows met: never a length.
    const QString counter = Scanning("label_size")->text();
    const QStringList counted{CommonTools::TrasnferSizeToQString(0),
                              CommonTools::TrasnferSizeToQString(onDisk.begin()->second),
                              CommonTools::TrasnferSizeToQString(onDisk.rbegin()->second),
                              CommonTools::TrasnferSizeToQString(total)};
    EXPECT_TRUE(counted.contains(counter)) << counter.toStdString();
    EXPECT_EQ(mgr->DataFactory()->GetSize(), total) << "what the counter counts";
    EXPECT_EQ(OnPage<QLabel>("label_total_size")->text(), CommonTools::TrasnferSizeToQString(total));
    EXPECT_EQ(Sentence(Page()), Figure(total) + QStringLiteral(" can be deleted."));
    EXPECT_FALSE(OnPage<QPushButton>("pushButton_clean")->isEnabled());
    EXPECT_EQ(Find<QStackedWidget>("stackedWidget")->currentWidget()->objectName(), QStringLiteral("page_scanResult"));

    ClickSelectAll();
    EXPECT_EQ(Root()->At(0)->m_nCheckState, Qt::Checked);
    EXPECT_EQ(OnPage<QLabel>("label_check_size")->text(), CommonTools::TrasnferSizeToQString(total)) << "selected";
    ASSERT_TRUE(DeleteAndWait());
    EXPECT_FALSE(testenv::Exists(exact));
    EXPECT_FALSE(testenv::Exists(image));
    for (const char* kept : {"/one-block-short.mov", "/hollow.img", "/swap.img", "/small.txt"}) {
        EXPECT_TRUE(testenv::Exists(data + kept)) << kept;
    }
    EXPECT_EQ(Sentence(Page()), Figure(total) + QStringLiteral(" has been deleted."));
    EXPECT_EQ(OnPage<QLabel>("label_clean_remark")->text(), QStringLiteral("2 files have been deleted."));
    EXPECT_EQ(OnPage<QStackedWidget>("stackedWidget_title")->currentIndex(), HEADER_PAGE_RESULT);
}

// Deleting one name of a file with another frees nothing: its row shows 0,
// the selection and the sentences count nothing for it, whatever its
// length; the other name keeps the file.
TEST_F(LargeModule, AFileWithOtherNamesFreesNothing)
{
    world->UseRealEngine();
    const std::string data = world->env.sysroot() + "/data/linked";
    const FixtureFiles files(data);
    const std::string plain = data + "/plain.mov";
    testenv::MakeAllocatedFile(data + "/linked.mov", 320LL << 20, 320LL << 20);
    ASSERT_EQ(::link((data + "/linked.mov").c_str(), (data + "/other-name.mov").c_str()), 0);
    testenv::MakeAllocatedFile(plain, 52428800, 52428800);
    const qint64 plainBytes = testenv::FileAllocatedBytes(plain);

    ASSERT_TRUE(ScanAndWait());
    ASSERT_EQ(Root()->DataCount(), 2) << "one row per file, whatever number of names it has";
    std::map<QString, qint64> rows;
    for (int i = 0; i < Root()->DataCount(); ++i) {
        rows[Root()->At(i)->GetPath()] = Root()->At(i)->GetSize();
    }
    EXPECT_EQ(rows.at(QString::fromStdString(plain)), plainBytes);
    rows.erase(QString::fromStdString(plain));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.begin()->second, 0) << rows.begin()->first.toStdString();
    EXPECT_EQ(OnPage<QLabel>("label_total_size")->text(), CommonTools::TrasnferSizeToQString(plainBytes));
    EXPECT_EQ(Sentence(Page()), Figure(plainBytes) + QStringLiteral(" can be deleted."));

    ClickSelectAll();
    EXPECT_EQ(OnPage<QLabel>("label_check_size")->text(), CommonTools::TrasnferSizeToQString(plainBytes))
        << "selected";
    ASSERT_TRUE(DeleteAndWait());
    EXPECT_FALSE(testenv::Exists(plain));
    EXPECT_NE(testenv::Exists(data + "/linked.mov"), testenv::Exists(data + "/other-name.mov"))
        << "the listed name is gone, the other keeps the file";
    EXPECT_EQ(Sentence(Page()), Figure(plainBytes) + QStringLiteral(" has been deleted."));
    EXPECT_EQ(OnPage<QLabel>("label_clean_remark")->text(), QStringLiteral("2 files have been deleted."));
}

// A copy made with reflink ("cp --reflink=always" on XFS) holds its blocks
// by its own count but shares every one with its original: deleting either
// frees nothing, so both rows show 0 B, the total and the sentence count
// neither, and each row's tool tip says why beside its path.
TEST_F(LargeModule, AReflinkedCopyFreesNothingAndSaysWhy)
{
    world->UseRealEngine();
    const std::string sysroot = world->env.sysroot();
    const FixtureFiles image(world->env.root() + "/xfs.img");
    // The system's disk of this scan is the image's file system.
    testenv::ReflinkFs fs(world->env.root() + "/xfs.img", sysroot);
    if (!fs.ok()) {
        GTEST_SKIP() << fs.error();
    }
    const std::string original = sysroot + "/vm/disk.img";
    const std::string copy = sysroot + "/vm/disk-copy.img";
    const std::string film = sysroot + "/vm/film.mov";
    std::string content(60 << 20, '\0');
    for (size_t i = 0; i < content.size(); i += 4096) {
        content[i] = static_cast<char>(i >> 12);
    }
    testenv::WriteFile(original, content);
    ASSERT_TRUE(testenv::ReflinkFs::ReflinkCopy(original, copy));
    testenv::WriteFile(film, content);
    ::sync();
    const qint64 filmBlocks = testenv::FileAllocatedBytes(film);
    ASSERT_GE(testenv::FileAllocatedBytes(copy), 60LL << 20) << "the copy holds its blocks by its own count";

    ASSERT_TRUE(ScanAndWait());
    std::map<std::string, CItemData*> rows;
    for (int i = 0; i < Root()->DataCount(); ++i) {
        rows[Root()->At(i)->GetPath().toStdString()] = Root()->At(i);
    }
    ASSERT_EQ(rows.size(), 3u);
    const QString shared = QStringLiteral(
        "Frees nothing: other files share its blocks (reflink copies, snapshots).");
    for (const std::string& path : {original, copy}) {
        ASSERT_TRUE(rows.count(path)) << path;
        EXPECT_EQ(rows[path]->GetSize(), 0) << path;
        EXPECT_EQ(rows[path]->GetDisplaySize(), CommonTools::TrasnferSizeToQString(0)) << path;
        EXPECT_EQ(RowTip(rows[path]), QString::fromStdString(path) + QLatin1Char('\n') + shared) << path;
    }
    ASSERT_TRUE(rows.count(film));
    EXPECT_EQ(rows[film]->GetSize(), filmBlocks);
    EXPECT_EQ(RowTip(rows[film]), QString::fromStdString(film)) << "a file of its own says nothing more";
    EXPECT_EQ(OnPage<QLabel>("label_total_size")->text(), CommonTools::TrasnferSizeToQString(filmBlocks));
    EXPECT_EQ(Sentence(Page()), Figure(filmBlocks) + QStringLiteral(" can be deleted."));
}

// The whole process acts as another user (its effective ids and groups:
// its own and the teams' it is a member of, which every thread takes), for
// the life of the object; root again after.
class ActingAs
{
public:
    ActingAs(uid_t uid, gid_t gid, std::vector<gid_t> groups = {})
    {
        m_groups.resize(static_cast<size_t>(std::max(getgroups(0, nullptr), 0)));
        if (!m_groups.empty() && getgroups(static_cast<int>(m_groups.size()), m_groups.data()) < 0) {
            m_groups.clear();
        }
        groups.insert(groups.begin(), gid);
        m_active = setgroups(groups.size(), groups.data()) == 0 && setegid(gid) == 0 && seteuid(uid) == 0;
    }
    ~ActingAs()
    {
        if (seteuid(0) != 0 || setegid(0) != 0 || setgroups(m_groups.size(), m_groups.data()) != 0) {
            std::abort();  // the rest of the run must not go on as the user
        }
    }
    ActingAs(const ActingAs&) = delete;
    ActingAs& operator=(const ActingAs&) = delete;
    bool Active() const { return m_active; }

private:
    std::vector<gid_t> m_groups;
    bool m_active = false;
};

// On a btrfs mounted with compress=zstd (here the system's disk of this
// scan) a 200 MiB log holds a few MiB, though it counts 200 MiB of blocks:
// its row's tool tip says so beside its path, and the header's figure,
// which counts it, says "Up to". A film of random bytes is stored as it is
// and says nothing more; once it is deleted, what can still be deleted is
// the log alone, "up to" its size.
TEST_F(LargeModule, ACompressedFileSaysItFreesLessThanItsSize)
{
    world->UseRealEngine();
    const std::string sysroot = world->env.sysroot();
    const FixtureFiles image(world->env.root() + "/btrfs.img");
    testenv::CompressedFs fs(world->env.root() + "/btrfs.img", sysroot);
    if (!fs.ok()) {
        GTEST_SKIP() << fs.error();
    }
    const std::string log = sysroot + "/data/app.log";
    const std::string film = sysroot + "/data/film.mov";
    std::string lines;
    while (lines.size() < (200u << 20)) {
        lines += "2026-01-01 12:00:00 INFO request handled in 12 ms\n";
    }
    testenv::WriteFile(log, lines);
    int status = -1;
    testenv::RunCommand("head -c 62914560 /dev/urandom > '" + film + "'", &status);
    ASSERT_EQ(status, 0);

    ASSERT_TRUE(ScanAndWait());
    ASSERT_EQ(Root()->DataCount(), 2);
    const qint64 logBytes = testenv::FileAllocatedBytes(log);
    const qint64 filmBytes = testenv::FileAllocatedBytes(film);
    CItemData* logRow = Root()->At(0);  // the larger
    CItemData* filmRow = Root()->At(1);
    ASSERT_EQ(logRow->GetPath(), QString::fromStdString(log));
    EXPECT_EQ(logRow->GetSize(), logBytes) << "what its status counts, at most what deleting it frees";
    EXPECT_EQ(RowTip(logRow), QString::fromStdString(log) + QLatin1Char('\n')
                                  + QStringLiteral("Compressed on disk: deleting it frees less than its size."));
    EXPECT_EQ(RowTip(filmRow), QString::fromStdString(film));
    EXPECT_EQ(Sentence(Page()), QStringLiteral("Up to ") + Figure(logBytes + filmBytes)
                                    + QStringLiteral(" can be deleted."));

    QTreeView* list = List();
    const QRect cell = list->visualRect(list->model()->index(1, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.topLeft() + QPoint(20, 30));
    ASSERT_TRUE(DeleteAndWait());
    EXPECT_FALSE(testenv::Exists(film));
    EXPECT_EQ(Sentence(Page()), Figure(filmBytes) + QStringLiteral(" has been deleted, up to ") + Figure(logBytes)
                                    + QStringLiteral(" can be deleted."));
}

// What a desktop user may not delete says what the system said, never that
// administrator rights are needed (large files are never cleaned as root):
// an immutable film ("chattr +i") and a film in a folder the user made
// read-only ("chmod 555") after the scan, deleted by the user's program
// that scanned them; the other goes.
TEST_F(LargeModule, AFileTheUserMayNotDeleteShowsTheSystemsReason)
{
    uid_t uid = 0;
    gid_t gid = 0;
    if (geteuid() != 0 || !testenv::AsPlainUser::Ids(&uid, &gid)) {
        GTEST_SKIP() << "needs root and a plain user to act as";
    }
    world->UseRealEngine();
    const std::string data = world->env.sysroot() + "/data/theirs";
    const FixtureFiles files(data);
    const std::string stuck = data + "/stuck.mov";
    const std::string readOnly = data + "/read-only";
    const std::string locked = readOnly + "/locked.mov";
    const std::string free = data + "/free.mov";
    for (const std::string& path : {stuck, locked, free}) {
        testenv::MakeAllocatedFile(path, 60000000, 60000000);
    }
    testenv::RunCommand("chown -R " + std::to_string(uid) + ":" + std::to_string(gid) + " '" + data + "'");
    ASSERT_EQ(::chmod(world->env.root().c_str(), 0755), 0);  // the user reaches the system root
    testenv::ImmutableFile immutable(stuck);
    if (!immutable.ok()) {
        GTEST_SKIP() << "the file system cannot make a file immutable";
    }
    {
        // The user's own files, offered to the user.
        ActingAs asUser(uid, gid);
        ASSERT_TRUE(asUser.Active());
        ASSERT_TRUE(ScanAndWait());
    }
    ASSERT_EQ(Root()->DataCount(), 3);
    ASSERT_EQ(::chmod(readOnly.c_str(), 0555), 0);
    struct Writable {
        std::string folder;
        ~Writable() { ::chmod(folder.c_str(), 0755); }
    } writable{readOnly};
    ClickSelectAll();
    {
        const testenv::AsPlainUser user;
        ASSERT_TRUE(user.Active());
        ASSERT_TRUE(DeleteAndWait());
    }
    EXPECT_FALSE(testenv::Exists(free));
    EXPECT_TRUE(testenv::Exists(stuck));
    EXPECT_TRUE(testenv::Exists(locked));
    ASSERT_EQ(Root()->DataCount(), 2);
    for (int i = 0; i < Root()->DataCount(); ++i) {
        CItemData* row = Root()->At(i);
        const std::string path = row->GetPath().toStdString();
        SCOPED_TRACE(path);
        EXPECT_EQ(row->m_eCleanStatus, CLEAN_STATUS_FAILED);
        EXPECT_EQ(row->GetCleanOutcome(), CLEAN_OUTCOME_SYSTEM_ERROR);
        EXPECT_EQ(row->GetCleanError(), path == stuck ? EPERM : EACCES);
        EXPECT_EQ(MarkTip(row), path == stuck ? QStringLiteral("Could not be deleted: Operation not permitted")
                                              : QStringLiteral("Could not be deleted: Permission denied"));
    }
}

// Delete removes files for good, so it asks first: No, Escape and Enter
// (No is the default) delete nothing; Yes deletes what is ticked, but a
// file written since the scan is not the file the user chose: it stays, and
// the mark beside it says why.
TEST_F(LargeModule, OnlyYesDeletesAndAFileWrittenSinceTheScanIsKeptWithItsReason)
{
    world->UseRealEngine();
    const std::string data = world->env.sysroot() + "/data";
    const std::string film = data + "/film.mov";
    const std::string recording = data + "/recording.mov";
    testenv::MakeAllocatedFile(film, 60000000, 60000000);
    testenv::MakeAllocatedFile(recording, 70000000, 70000000);
    ASSERT_TRUE(ScanAndWait());
    ASSERT_EQ(Root()->DataCount(), 2);
    ClickSelectAll();
    const QString question = QStringLiteral("Delete 2 files (%1) permanently? They cannot be restored.")
                                 .arg(CommonTools::TrasnferSizeToQString(130000000));

    const struct Reply {
        const char* what;
        std::function<void(ZxMessageBox*)> answer;
    } refusals[] = {
        {"No", [](ZxMessageBox* box) { ClickButton(box, "pushButton_no"); }},
        {"Escape", [](ZxMessageBox* box) { QTest::keyClick(box->focusWidget(), Qt::Key_Escape); }},
        {"Enter", [](ZxMessageBox* box) { QTest::keyClick(box->focusWidget(), Qt::Key_Return); }},
    };
    for (const Reply& reply : refusals) {
        SCOPED_TRACE(reply.what);
        BoxWatcher asked(reply.answer);
        Click(OnPage("pushButton_clean"));
        ASSERT_TRUE(asked.Seen());
        EXPECT_TRUE(asked.texts.contains(question)) << asked.texts.toStdString();
        EXPECT_FALSE(world->bridge->IsCleaning()) << "nothing was handed to the clean worker";
        EXPECT_EQ(mgr->GetPageOperateStatus(), kPagePreview);
        EXPECT_TRUE(testenv::Exists(film));
        EXPECT_TRUE(testenv::Exists(recording));
        EXPECT_EQ(Root()->DataCount(), 2);
    }

    // The recording grows after the scan; Yes.
    {
        std::ofstream grow(recording, std::ios::app | std::ios::binary);
        grow << "more";
    }
    ASSERT_TRUE(DeleteAndWait());
    EXPECT_FALSE(testenv::Exists(film));
    EXPECT_TRUE(testenv::Exists(recording));
    ASSERT_EQ(Root()->GetFailedCount(), 1);
    ASSERT_EQ(Root()->DataCount(), 1);
    CItemData* kept = Root()->At(0);
    EXPECT_EQ(kept->GetPath(), QString::fromStdString(recording));
    EXPECT_EQ(kept->m_eCleanStatus, CLEAN_STATUS_FAILED);
    QTreeView* list = List();
    const QRect cell = list->visualRect(list->model()->index(0, 5));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.topLeft() + QPoint(60, 30));
    EXPECT_EQ(ShownToolTip(), QStringLiteral("Changed since the scan; kept."));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.topLeft() + QPoint(60, 30));
    ::unlink(recording.c_str());
}

// A file moved to another folder after the scan still holds its 62.91MB
// there: Delete and Yes delete nothing in its place, the sentence counts
// nothing of it as deleted (only the file deleted beside it), nothing of it
// is counted freed, and its row stays with the reason.
TEST_F(LargeModule, AFileMovedAwaySinceTheScanIsNeverCountedAsDeleted)
{
    world->UseRealEngine();
    const std::string data = world->env.sysroot() + "/data/moved";
    const FixtureFiles files(data);
    const std::string moved = data + "/moved.mkv";
    const std::string film = data + "/film.mov";
    const std::string elsewhere = world->env.root() + "/elsewhere/moved.mkv";
    testenv::MakeAllocatedFile(moved, 62910000, 62910000);
    testenv::MakeAllocatedFile(film, 60000000, 60000000);
    const qint64 movedBytes = testenv::FileAllocatedBytes(moved);
    const qint64 filmBytes = testenv::FileAllocatedBytes(film);
    ASSERT_TRUE(ScanAndWait());
    ASSERT_EQ(Root()->DataCount(), 2);
    ClickSelectAll();
    testenv::MakeDirs(world->env.root() + "/elsewhere");
    ASSERT_EQ(::rename(moved.c_str(), elsewhere.c_str()), 0);

    ASSERT_TRUE(DeleteAndWait());
    EXPECT_FALSE(testenv::Exists(film));
    EXPECT_EQ(testenv::FileAllocatedBytes(elsewhere), movedBytes) << "the moved file keeps its blocks";
    EXPECT_EQ(Root()->GetCleanedSize(), filmBytes) << "nothing of the moved file counts as freed";
    EXPECT_EQ(Root()->GetCleanedCount(), 1);
    EXPECT_EQ(Sentence(Page()), Figure(filmBytes) + QStringLiteral(" has been deleted, ") + Figure(movedBytes)
                                    + QStringLiteral(" failed to be deleted."));
    ASSERT_EQ(Root()->DataCount(), 1);
    CItemData* kept = Root()->At(0);
    EXPECT_EQ(kept->GetPath(), QString::fromStdString(moved));
    EXPECT_EQ(kept->m_eCleanStatus, CLEAN_STATUS_FAILED);
    EXPECT_EQ(MarkTip(kept), QStringLiteral("Not found; nothing was deleted."));
    ::unlink(elsewhere.c_str());
}

// A file a running program holds (a recording still being written) is
// kept, "In use by a running program; kept.", and counts nothing freed.
TEST_F(LargeModule, AFileARunningProgramHoldsIsKeptWithItsReason)
{
    world->UseRealEngine();
    const std::string data = world->env.sysroot() + "/data/held";
    const FixtureFiles files(data);
    const std::string recording = data + "/recording.mkv";
    testenv::MakeAllocatedFile(recording, 60000000, 60000000);
    ASSERT_TRUE(ScanAndWait());
    ASSERT_EQ(Root()->DataCount(), 1);
    ClickSelectAll();
    testenv::HoldingProcess recorder(testenv::HoldingProcess::Hold::kWriting, recording);
    ASSERT_TRUE(recorder.ready());
    ASSERT_TRUE(DeleteAndWait());
    EXPECT_TRUE(testenv::Exists(recording));
    EXPECT_EQ(Root()->GetCleanedSize(), 0);
    ASSERT_EQ(Root()->DataCount(), 1);
    EXPECT_EQ(Root()->At(0)->m_eCleanStatus, CLEAN_STATUS_FAILED);
    EXPECT_EQ(MarkTip(Root()->At(0)), QStringLiteral("In use by a running program; kept."));
}

// Run as an ordinary user on a shared machine, many large files are other
// users': their builds under /tmp, and a team's folder (root:team, mode
// 2775) where bob's render.mkv (664) and private.iso (600) lie, which the
// folder would let the user unlink. The scan lists them, each greyed,
// unticked and not selectable, with a tip that says whose it is, and none
// counts in what can be deleted; bob's home, made 755 with a group-writable
// folder in it, is not entered at all. Run as root, the scan offers root's
// files only: the user's film is as greyed as bob's. Select All and Delete
// take the user's own files, and the files of others stay.
TEST_F(LargeModule, OtherUsersFilesAreListedButNeitherSelectableNorCounted)
{
    if (!testenv::OtherUser::Available()) {
        GTEST_SKIP() << "needs root and useradd to scan as an ordinary user";
    }
    world->UseRealEngine();
    const std::string data = world->env.sysroot() + "/data/shared-machine";
    const FixtureFiles files(data);
    const FixtureFiles homes(world->env.sysroot() + "/people");
    testenv::OtherUser user;
    testenv::OtherUser bob;
    testenv::OtherGroup team;
    ASSERT_TRUE(user.Create("bxlarge", world->env.root() + "/home-bxlarge"));
    ASSERT_TRUE(bob.Create("bxbob", world->env.sysroot() + "/people/bob"));
    ASSERT_TRUE(team.Create("bxteam"));
    for (const std::string& folder : {world->env.root(), world->env.sysroot()}) {
        ASSERT_EQ(chmod(folder.c_str(), 0755), 0);  // the user walks the system root
    }
    const std::string mine = data + "/alex/film.mov";
    const std::string build = data + "/build-bob/out.img";    // root's folder and file
    const std::string shared = data + "/tmp/cache-bob.iso";   // root's file in a sticky folder
    const std::string render = data + "/team/render.mkv";     // bob's, 664, in the team's folder
    const std::string secret = data + "/team/private.iso";    // bob's, 600
    const std::string inHome = bob.home() + "/shared/take.mkv";  // bob's, in his home's team folder
    testenv::MakeAllocatedFile(mine, 60000000, 60000000);
    testenv::MakeAllocatedFile(build, 900000000, 900000000);
    testenv::MakeAllocatedFile(shared, 70000000, 70000000);
    testenv::MakeAllocatedFile(render, 80000000, 80000000);
    testenv::MakeAllocatedFile(secret, 90000000, 90000000);
    testenv::MakeAllocatedFile(inHome, 100000000, 100000000);
    for (const std::string& path : {data + "/alex", mine}) {
        ASSERT_EQ(chown(path.c_str(), user.uid(), user.gid()), 0);
    }
    ASSERT_EQ(chmod((data + "/tmp").c_str(), 01777), 0);
    const struct Given {
        std::string path;
        uid_t owner;
        mode_t mode;
    } given[] = {
        {data + "/team", 0, 02775},       {render, bob.uid(), 0664}, {secret, bob.uid(), 0600},
        {bob.home(), bob.uid(), 0755}, {bob.home() + "/shared", bob.uid(), 02775}, {inHome, bob.uid(), 0664},
    };
    for (const Given& g : given) {
        ASSERT_EQ(chown(g.path.c_str(), g.owner, team.gid()), 0) << g.path;
        ASSERT_EQ(chmod(g.path.c_str(), g.mode), 0) << g.path;
    }
    const QString tipText = CDataFactory::OtherUsersFileText();
    ASSERT_EQ(tipText, QStringLiteral("This file belongs to another user; it cannot be deleted from your account."));
    // The rows the scan shows: every listed file, greyed or not, with its
    // tip; what can be deleted is what is not greyed.
    auto checkRows = [&](const std::vector<std::string>& offered, const std::vector<std::string>& greyed) {
        ASSERT_EQ(Root()->DataCount(), static_cast<int>(offered.size() + greyed.size())) << "every large file is listed";
        QTreeView* list = List();
        std::map<QString, int> rows;
        for (int i = 0; i < Root()->DataCount(); ++i) {
            rows[Root()->At(i)->GetPath()] = i;
        }
        EXPECT_EQ(rows.count(QString::fromStdString(inHome)), 0u) << "bob's home is not entered";
        qint64 deletable = 0;
        for (const std::string& theirs : greyed) {
            SCOPED_TRACE(theirs);
            const int row = rows.at(QString::fromStdString(theirs));
            EXPECT_EQ(Root()->At(row)->m_nCheckState, CHECK_STATE_DISABLED) << "unticked, not selectable";
            EXPECT_EQ(list->model()->data(list->model()->index(row, 0)).toInt(), CHECK_STATE_DISABLED);
            EXPECT_EQ(list->model()->data(list->model()->index(row, 2), Qt::ToolTipRole).toString(),
                      QString::fromStdString(theirs) + QLatin1Char('\n') + tipText);
            // Its box ignores a press.
            const QRect cell = list->visualRect(list->model()->index(row, 0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.topLeft() + QPoint(20, 30));
            EXPECT_EQ(Root()->At(row)->m_nCheckState, CHECK_STATE_DISABLED);
        }
        for (const std::string& own : offered) {
            SCOPED_TRACE(own);
            const int row = rows.at(QString::fromStdString(own));
            EXPECT_EQ(Root()->At(row)->m_nCheckState, Qt::Unchecked);
            EXPECT_EQ(list->model()->data(list->model()->index(row, 2), Qt::ToolTipRole).toString(),
                      QString::fromStdString(own));
            deletable += testenv::FileAllocatedBytes(own);
        }
        EXPECT_EQ(Sentence(Page()), Figure(deletable) + QStringLiteral(" can be deleted."));
        EXPECT_EQ(OnPage<QLabel>("label_total_size")->text(), CommonTools::TrasnferSizeToQString(deletable));
    };
    {
        SCOPED_TRACE("as root");
        ASSERT_TRUE(ScanAndWait());
        checkRows({build, shared}, {mine, render, secret});
        mgr->slotShowHomeView();
    }
    const qint64 mineBytes = testenv::FileAllocatedBytes(mine);
    {
        SCOPED_TRACE("as the user, a member of the team");
        ActingAs asUser(user.uid(), user.gid(), {team.gid()});
        ASSERT_TRUE(asUser.Active());
        ASSERT_TRUE(ScanAndWait());
        checkRows({mine}, {build, shared, render, secret});
        // The tip as the pointer rests on the name.
        QTreeView* list = List();
        int buildRow = 0;
        while (Root()->At(buildRow)->GetPath() != QString::fromStdString(build)) {
            ++buildRow;
        }
        const QRect name = list->visualRect(list->model()->index(buildRow, 2));
        const QPoint at = name.topLeft() + QPoint(5, 5);
        QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(list->viewport(), &help);
        EXPECT_TRUE(QToolTip::text().contains(tipText)) << QToolTip::text().toStdString();
        QToolTip::hideText();

        ClickSelectAll();
        EXPECT_EQ(OnPage<QLabel>("label_check_size")->text(), CommonTools::TrasnferSizeToQString(mineBytes));
        ASSERT_TRUE(DeleteAndWait());
        EXPECT_FALSE(testenv::Exists(mine));
        // The other users' files are still listed, and none of them can be
        // deleted.
        EXPECT_EQ(Root()->DataCount(), 4);
        EXPECT_EQ(Sentence(Page()), Figure(mineBytes) + QStringLiteral(" has been deleted, ") + Figure(0)
                      + QStringLiteral(" can be deleted."));
    }
    for (const std::string& theirs : {build, shared, render, secret, inHome}) {
        EXPECT_TRUE(testenv::Exists(theirs)) << theirs;
    }
}

// A long list is sorted in steps after the scan's end (here from 20 files
// on): the page shows it, largest first, once the order is in place.
TEST_F(LargeModule, ALongListIsShownLargestFirstAfterSortingInSteps)
{
    struct Threshold {
        const int saved = CChildSorter::InStepsFrom();
        Threshold() { CChildSorter::SetInStepsFrom(20); }
        ~Threshold() { CChildSorter::SetInStepsFrom(saved); }
    } threshold;
    world->UseScriptedEngine();
    enginetest::ScanScript script;
    long long total = 0;
    for (int i = 0; i < 200; ++i) {
        const long long size = 60000000 + (i * 37) % 101;
        total += size;
        script.items.push_back(itemtest::FileSpec(FIRST_SCAN_LARGE_FILES, SECOND_SCAN_VIDEO,
                                                  "/Users/x/f" + std::to_string(i) + ".mov", size));
    }
    world->scripted.SetScan(FIRST_SCAN_LARGE_FILES, script);
    ASSERT_TRUE(ScanAndWait());
    ASSERT_EQ(Root()->DataCount(), 200);
    for (int i = 1; i < Root()->DataCount(); ++i) {
        ASSERT_GE(Root()->ChildRef(i - 1).Size(), Root()->ChildRef(i).Size()) << i;
    }
    EXPECT_EQ(Find<QStackedWidget>("stackedWidget")->currentWidget()->objectName(), QStringLiteral("page_scanResult"));
    EXPECT_EQ(Sentence(Page()), Figure(total) + QStringLiteral(" can be deleted."));
}

TEST_F(LargeModule, ScanningLabelsShowThePathAndTheRunningTotal)
{
    world->UseScriptedEngine();
    enginetest::ScanScript script;
    script.items = {ProgressSpec(FIRST_SCAN_LARGE_FILES, "/Users"),
                    itemtest::FileSpec(FIRST_SCAN_LARGE_FILES, SECOND_SCAN_VIDEO, "/Users/x/a.mov", 60000000)};
    script.waitForStop = true;
    world->scripted.SetScan(FIRST_SCAN_LARGE_FILES, script);
    Click(Find("pushButton_scan"));
    EXPECT_TRUE(Scanning("label_size")->text().isEmpty()) << "each scan starts with empty labels";
    ASSERT_TRUE(WaitUntil([this] { return mgr->DataFactory() && Root()->DataCount() == 1; }));
    // The scan's first record always shows; the second does only when it came
    // more than 70 ms later, which depends on the machine.
    const QString shown = Scanning("label_path")->text();
    ASSERT_TRUE(shown == QStringLiteral("/Users") || shown == QStringLiteral("/Users/x/a.mov")) << shown.toStdString();
    EXPECT_EQ(Scanning("label_size")->text(),
              CommonTools::TrasnferSizeToQString(shown == QStringLiteral("/Users") ? 0 : 60000000));
    // Past the 70 ms the next record shows with the running total.
    Spin(80);
    mgr->slotAddScanData(itemtest::MakeRecord(ProgressSpec(FIRST_SCAN_LARGE_FILES, "/Users/x/Movies")));
    EXPECT_EQ(Scanning("label_path")->text(), QStringLiteral("/Users/x/Movies"));
    EXPECT_EQ(Scanning("label_size")->text(), CommonTools::TrasnferSizeToQString(60000000));
    // One right after it, before the event loop turns, is within the 70 ms
    // whatever the machine: the labels stay.
    mgr->slotAddScanData(itemtest::MakeRecord(ProgressSpec(FIRST_SCAN_LARGE_FILES, "/Users/x/Music")));
    EXPECT_EQ(Scanning("label_path")->text(), QStringLiteral("/Users/x/Movies"));
    world->bridge->StopScan();
    ASSERT_TRUE(WaitForStatus(kPagePreview));
}

TEST_F(LargeModule, StopQuestionOfTheScan)
{
    world->UseScriptedEngine();
    enginetest::ScanScript script;
    script.waitForStop = true;
    world->scripted.SetScan(FIRST_SCAN_LARGE_FILES, script);
    Click(Find("pushButton_scan"));
    ASSERT_TRUE(WaitUntil([this] { return world->bridge->IsScanning(); }));
    auto yes = Answer(true);
    Click(Find("pushButton_cancel"));
    ASSERT_TRUE(yes->Seen());
    EXPECT_TRUE(
        yes->texts.contains(QStringLiteral("The program will only display the currently scanned data after you stop.")));
    ASSERT_TRUE(WaitForStatus(kPagePreview));
    EXPECT_EQ(OnPage<QLabel>("label_clean_remark")->text(), QStringLiteral("No large files found."));
}

// --- pictures -------------------------------------------------------------------------------------

enginetest::ScanScript GalleryScan(int files, const std::map<std::string, int>& kinds)
{
    enginetest::ScanScript script;
    for (int i = 0; i < files; ++i) {
        const std::string name = kGalleryNames[i % 6];
        const auto kind = kinds.find(name);
        itemtest::RecordSpec desc =
            itemtest::FileSpec(FIRST_SCAN_LARGE_FILES, kind == kinds.end() ? SECOND_SCAN_OTHER : kind->second,
                               std::string(gallery::kHome) + "/Downloads/" + name, 52428800LL * (i + 1));
        desc.lastUsed = 1546300800LL + 86400LL * 37 * i;
        script.items.push_back(desc);
    }
    return script;
}

TEST_F(LargeModule, Gallery)
{
    const std::map<std::string, int> kinds = EngineKinds();
    EXPECT_EQ(kinds, (std::map<std::string, int>{{"Holiday 2019.mov", SECOND_SCAN_VIDEO},
                                                 {"Ubuntu-22.04-desktop-amd64.iso", SECOND_SCAN_OTHER},
                                                 {"Backup of the photo library.zip", SECOND_SCAN_ARCHIVE},
                                                 {"Lecture recording.mp4", SECOND_SCAN_VIDEO},
                                                 {"Project archive.tar.gz", SECOND_SCAN_ARCHIVE},
                                                 {"Virtual machine disk.vdi", SECOND_SCAN_OTHER}}));
    mgr->slotShowHomeView();
    SaveShot(world->stack, "LargeFile", "home.png");
    view->ShowScaningPage();
    view->UpdateScanningData(gallery::ShownPath(".local/share/Steam/steamapps/common/Portal 2"),
                             3221225472LL);
    SaveShot(world->stack, "LargeFile", "scanning.png");
    view->ShowHomeView();

    world->UseScriptedEngine();
    world->scripted.SetScan(FIRST_SCAN_LARGE_FILES, GalleryScan(6, kinds));
    world->scripted.HoldCleans(true);
    ASSERT_TRUE(ScanAndWait());
    SaveShot(world->stack, "LargeFile", "results_last_used.png");

    // Two files ticked, Delete: the cleaning header while the first is held.
    auto* list = OnPage<QTreeView>("treeView_result");
    for (int row : {0, 1}) {
        const QRect cell = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.topLeft() + QPoint(20, 30));
    }
    SaveShot(world->stack, "LargeFile", "results_selected.png");
    // The question asks about the two files ticked in that picture.
    QString question;
    BoxWatcher deleteIt([&question](ZxMessageBox* box) {
        question = box->findChild<QLabel*>(QStringLiteral("label"))->text();
        SaveBoxShot(box, "LargeFile", "delete_question.png");
        ClickButton(box, "pushButton_yes");
    });
    Click(OnPage("pushButton_clean"));
    ASSERT_TRUE(deleteIt.Seen());
    EXPECT_EQ(question, DeleteQuestion::Text(2, 52428800LL * (6 + 5)));
    ASSERT_TRUE(world->scripted.WaitForCleansStarted(1));
    SaveShot(world->stack, "LargeFile", "cleaning_header.png");
    auto yes = Answer(true);
    Click(OnPage("pushButton_clean_cancel"));
    ASSERT_TRUE(yes->Seen());
    SaveShot(world->stack, "LargeFile", "cancelling.png");
    world->scripted.HoldCleans(false);
    world->scripted.ReleaseCleans();
    ASSERT_TRUE(WaitForStatus(kPageCleanFinished));
    SaveShot(world->stack, "LargeFile", "after_stop.png");
    EXPECT_EQ(Root()->DataCount(), 5) << "the stop came after the first file";

    Page()->ShowCleanSuccessView(1);
    Page()->SetLabelCleanResult(Figure(52428800) + QStringLiteral(" ") +
                                QCoreApplication::translate("CLargeFileMgr", "has been deleted."));
    SaveShot(world->stack, "LargeFile", "success.png");
    mgr->slotShowHomeView();

    world->scripted.SetScan(FIRST_SCAN_LARGE_FILES, enginetest::ScanScript());
    ASSERT_TRUE(ScanAndWait());
    SaveShot(world->stack, "LargeFile", "no_data.png");
}

// Files of other users among the user's: greyed and without a box to
// tick, counted in nothing the header says can be deleted.
TEST_F(LargeModule, GalleryOfOtherUsersFiles)
{
    const std::map<std::string, int> kinds = EngineKinds();
    world->UseScriptedEngine();
    enginetest::ScanScript script = GalleryScan(4, kinds);
    for (const char* build : {"/tmp/build-sam/linux-6.1/vmlinux.o", "/tmp/build-sam/chromium/out/libbase.a"}) {
        itemtest::RecordSpec desc = itemtest::FileSpec(FIRST_SCAN_LARGE_FILES, SECOND_SCAN_OTHER, build, 734003200LL);
        desc.lastUsed = 1546300800LL;
        desc.flag = kLargeFlagNotUsersToDelete;
        script.items.push_back(desc);
    }
    world->scripted.SetScan(FIRST_SCAN_LARGE_FILES, script);
    ASSERT_TRUE(ScanAndWait());
    EXPECT_EQ(Root()->DataCount(), 6);
    EXPECT_EQ(Sentence(Page()), Figure(52428800LL * 10) + QStringLiteral(" can be deleted."));
    List()->setCurrentIndex(QModelIndex());
    SaveShot(world->stack, "LargeFile", "results_other_users_files.png");
    mgr->slotShowHomeView();
}

// A file stored compressed among the others: the header's figure says
// "Up to".
TEST_F(LargeModule, GalleryOfACompressedFile)
{
    const std::map<std::string, int> kinds = EngineKinds();
    world->UseScriptedEngine();
    enginetest::ScanScript script = GalleryScan(4, kinds);
    itemtest::RecordSpec log = itemtest::FileSpec(FIRST_SCAN_LARGE_FILES, SECOND_SCAN_OTHER,
                                                  std::string(gallery::kHome) + "/Downloads/server.log", 209715200LL);
    log.lastUsed = 1546300800LL;
    log.flag = kFreedAtMostCompressed;
    script.items.push_back(log);
    world->scripted.SetScan(FIRST_SCAN_LARGE_FILES, script);
    ASSERT_TRUE(ScanAndWait());
    EXPECT_EQ(Sentence(Page()), QStringLiteral("Up to ") + Figure(52428800LL * 10 + 209715200LL)
                                    + QStringLiteral(" can be deleted."));
    List()->setCurrentIndex(QModelIndex());
    SaveShot(world->stack, "LargeFile", "results_compressed_file.png");
    mgr->slotShowHomeView();
}

// A deletion of which one file failed: the header says what was deleted
// and what failed beside the warning mark, and the failed row is marked.
TEST_F(LargeModule, GalleryOfAPartlyFailedDeletion)
{
    const std::map<std::string, int> kinds = EngineKinds();
    world->UseScriptedEngine();
    world->scripted.SetScan(FIRST_SCAN_LARGE_FILES, GalleryScan(6, kinds));
    world->scripted.SetCleaner([](const ST_ItemInfo& item, bool) {
        return item.pData->strPath.find("Lecture recording") != std::string::npos ? EACCES : 0;
    });
    ASSERT_TRUE(ScanAndWait());
    auto* list = OnPage<QTreeView>("treeView_result");
    for (int row : {0, 1, 2}) {
        const QRect cell = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.topLeft() + QPoint(20, 30));
    }
    ASSERT_TRUE(DeleteAndWait());  // Yes to its question
    EXPECT_EQ(Root()->GetFailedCount(), 1);
    EXPECT_TRUE(shotcheck::Shown(Page(), "label_clean_mark"));
    // Why, under the sentence and as the mark's tip.
    const QString denied = QStringLiteral("Could not be deleted: Permission denied");
    EXPECT_TRUE(shotcheck::ShowsText(Page(), "label_clean_reason", denied));
    auto* mark = Page()->findChild<QLabel*>(QStringLiteral("label_clean_mark"));
    QTest::mousePress(mark, Qt::LeftButton);
    EXPECT_EQ(uitest::ShownToolTip(), denied);
    QTest::mousePress(mark, Qt::LeftButton);  // a second press takes the tip away again
    list->setCurrentIndex(QModelIndex());  // the rows as they rest, none chosen
    SaveShot(world->stack, "LargeFile", "results_partly_failed.png");
    mgr->slotShowHomeView();
}

// The files a deletion kept with their marks, and the tip of each reason a
// file is kept, in the pages' language: the same files as the other
// pictures, every one ticked.
TEST_F(LargeModule, KeptFilesGallery)
{
    const std::map<std::string, int> kinds = EngineKinds();  // a scan of the real engine
    world->UseScriptedEngine();
    world->scripted.SetScan(FIRST_SCAN_LARGE_FILES, GalleryScan(6, kinds));
    // The holiday film was written since the scan, the lecture meets a disk
    // error; the others go.
    world->scripted.SetCleaner([](const ST_ItemInfo& item, bool) {
        const std::string& path = item.pData->strPath;
        if (path.find("Holiday") != std::string::npos) {
            return int(CLEAN_RESULT_CHANGED);
        }
        return path.find("Lecture") != std::string::npos ? EIO : 0;
    });
    ASSERT_TRUE(ScanAndWait());
    ClickSelectAll();
    ASSERT_TRUE(DeleteAndWait());  // Yes to its question
    world->scripted.SetCleaner(nullptr);
    ASSERT_EQ(Root()->DataCount(), 2);
    SaveShot(world->stack, "LargeFile", "kept_files.png");

    // The marks of the two kept files, as the user presses them: the
    // lecture (the larger, listed first) and the film.
    QTreeView* list = List();
    const char* shots[] = {"tip_system_error.png", "tip_changed_since_scan.png"};
    for (int row = 0; row < 2; ++row) {
        const QRect cell = list->visualRect(list->model()->index(row, 5));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.topLeft() + QPoint(60, 30));
        SaveShotWithTip(world->stack, "LargeFile", shots[row]);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.topLeft() + QPoint(60, 30));
    }
    // Every other reason a page's mark can give, in the same tip beside the
    // first mark.
    const struct Reason {
        const char* shot;
        QString text;
    } reasons[] = {
        {"tip_needs_administrator.png", CleanOutcomeText::Text(CLEAN_OUTCOME_NEEDS_ADMINISTRATOR, 0, QString())},
        {"tip_app_running.png", CleanOutcomeText::Text(CLEAN_OUTCOME_APP_RUNNING, 0, QStringLiteral("Google Chrome"))},
        {"tip_server_unreachable.png", CleanOutcomeText::Text(CLEAN_OUTCOME_SERVER_UNREACHABLE, 0, QString())},
        {"tip_no_duplicate_group.png", CleanOutcomeText::Text(CLEAN_OUTCOME_NO_DUPLICATE_GROUP, 0, QString())},
        {"tip_wrong_item.png", CleanOutcomeText::Text(CLEAN_OUTCOME_WRONG_ITEM, 0, QString())},
        {"tip_not_finished.png", CleanOutcomeText::Text(CLEAN_OUTCOME_NOT_FINISHED, 0, QString())},
        {"tip_system_error_permission.png", CleanOutcomeText::Text(CLEAN_OUTCOME_SYSTEM_ERROR, EACCES, QString())},
        {"tip_waits_aside.png", CleanOutcomeText::Text(CLEAN_OUTCOME_WAITS_ASIDE, EROFS, QString(),
                                                       QStringLiteral(".ostrel-aside-k3Vq9ZtB2mXa"))},
        {"tip_category.png", CleanOutcomeText::ForCategory(nullptr)},
    };
    const QRect cell = list->visualRect(list->model()->index(0, 5));
    const QRect mark(list->viewport()->mapToGlobal(cell.topLeft() + QPoint(53, 25)), QSize(18, 15));
    for (const Reason& reason : reasons) {
        CommonZxToolTips::GetInstance()->ShowBeside(reason.text, mark, list->viewport());
        SaveShotWithTip(world->stack, "LargeFile", reason.shot);
        CommonZxToolTips::GetInstance()->HideToolTips();
    }
}

}  // namespace
