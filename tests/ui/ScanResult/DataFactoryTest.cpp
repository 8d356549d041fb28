// The item tree factory: the trees of each module, the categories added up
// front, sorting at every level and the vocabulary of type numbers.
#include "CDataFactory.h"
#include "CItemData.h"
#include "ItemRecords.h"
#include "CommonTools.h"

#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

using namespace itemtest;

namespace {

// Resource prefix for icons; tests expect each category or kind icon to be this prefix plus a file
// under DataIcon/, while file rows use their own path as icon.
const QString kImages = QStringLiteral(":/Ostrel/skin/");

// "name[check,size]" of each child, for compact expectations.
QStringList Children(const CItemData* node)
{
    QStringList out;
    for (int i = 0; i < node->DataCount(); ++i) {
        const CItemData* child = node->At(i);
        // Qt's Unchecked, PartiallyChecked and Checked print as 0, 1 and 2; locked rows print 3 in
        // these expectations.
        out << QStringLiteral("%1[%2,%3]").arg(child->GetDisplayName()).arg(child->m_nCheckState).arg(child->GetSize());
    }
    return out;
}

// Looks only at direct children and returns the first whose identify string matches, or nullptr;
// nested lookups chain calls, and callers assert before dereferencing.
CItemData* ChildById(const CItemData* node, const QString& identify)
{
    for (int i = 0; i < node->DataCount(); ++i) {
        if (node->At(i)->GetIdentify() == identify) {
            return node->At(i);
        }
    }
    return nullptr;
}

// Fixes the first level to privacy so every record built here is filed by Push_Back4Privacy under
// a privacy category; size defaults to 0, and id and flag keep RecordSpec's defaults unless the
// caller sets them afterwards.
RecordSpec Privacy(int second, int third, int fourth, const std::string& name, const std::string& path, int count,
                   long long size = 0)
{
    RecordSpec desc;
    desc.first = FIRST_SCAN_PRIVACY;
    desc.second = second;
    desc.third = third;
    desc.fourth = fourth;
    desc.name = name;
    desc.path = path;
    desc.count = count;
    desc.size = size;
    return desc;
}

// Trace: a (100) and b (200) share second and third level, so they form one sub-group of 300;
// x.log (5) has no third level and hangs directly under System Junk, 305 in all; Downloads holds
// 7, the factory 312.
TEST(DataFactory, JunkGroupsBySecondAndThirdLevel)
{
    CDataFactory factory;
    // The trailing arguments are the entry count and the display name; the third record passes
    // neither.
    factory.Push_Back4Weste(Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_SYSTEM_CACHE, "/u/Library/Caches/a", 100, 1, "a"));
    factory.Push_Back4Weste(Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_SYSTEM_CACHE, "/u/Library/Caches/b", 200, 2, "b"));
    factory.Push_Back4Weste(Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_NONE, "/u/Library/Logs/x.log", 5));
    factory.Push_Back4Weste(Junk(SECOND_SCAN_DOWNLOADS, THIRD_SCAN_NONE, "/u/Downloads/old.dmg", 7, 0, "old.dmg"));

    CItemData* root = factory.GetItemData();
    // With no sort called, categories keep the order of their first record; the check states
    // differ by category type, not by content.
    EXPECT_EQ(Children(root), QStringList({"System Junk[2,305]", "Downloads[0,7]"}));
    EXPECT_EQ(factory.GetSize(), 312);
    EXPECT_EQ(factory.GetNumber(), 5);  // 1 + 2 + 1 + (0 counts one)
    CItemData* system = root->At(0);
    // A category's identify is its second-level number as text; a sub-group's is its third-level
    // number, "2006" below.
    EXPECT_EQ(system->GetIdentify(), QStringLiteral("1001"));
    EXPECT_EQ(system->GetIcon(), kImages + "DataIcon/system_junk_icon@2x.png");
    // GetItems adds entry counts, 1 + 2 + 1 = 4, apart from the bytes added up in GetSize.
    EXPECT_EQ(system->GetItems(), 4);
    // The sub-group, then the leaf without a sub-category (named after its
    // file), all checked like the group.
    EXPECT_EQ(Children(system), QStringList({"System Cache[2,300]", "x.log[2,5]"}));
    EXPECT_EQ(Children(system->At(0)), QStringList({"a[2,100]", "b[2,200]"}));
    EXPECT_EQ(system->At(0)->GetIdentify(), QStringLiteral("2006"));
    // A leaf takes its own path as icon and as path, unlike groups, which take resource icons.
    EXPECT_EQ(system->At(1)->GetIcon(), QStringLiteral("/u/Library/Logs/x.log"));
    EXPECT_EQ(system->At(1)->GetPath(), QStringLiteral("/u/Library/Logs/x.log"));
    EXPECT_FALSE(system->GetIsItemFlag());
}

// Rows locked from a scan without administrator rights (apt's packages)
// keep their bytes on their rows; a group or category all of whose rows are
// locked agrees with them: neither ticked nor counted, and its figure their
// bytes. One row that may be selected gives it its usual state and figure.
TEST(DataFactory, AGroupOfLockedRowsIsNeitherTickedNorCounted)
{
    CDataFactory factory;
    factory.AddItemInfo(SECOND_SCAN_SYSTEM_JUNK, false);
    // The trailing false files the row as locked; it keeps its bytes and prints state 3.
    factory.Push_Back4Weste(Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_SYSTEM_CACHE, "/v/apt/a.deb", 1000), false);
    factory.Push_Back4Weste(Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_SYSTEM_CACHE, "/v/apt/b.deb", 3000), false);
    CItemData* system = factory.GetItemData()->At(0);
    CItemData* cache = system->At(0);
    EXPECT_EQ(Children(cache), QStringList({"a.deb[3,1000]", "b.deb[3,3000]"})) << "rows with their bytes";
    for (const CItemData* group : {system, cache}) {
        SCOPED_TRACE(group->GetDisplayName().toStdString());
        EXPECT_EQ(group->m_nCheckState, CHECK_STATE_DISABLED);
        EXPECT_EQ(group->GetSize(), 0);
        EXPECT_EQ(group->GetItems(), 0);
        // Size and item count are zero, yet the figure shown is the locked rows' 1000 + 3000 =
        // 4000.
        EXPECT_EQ(group->GetDisplaySize(), CommonTools::TrasnferSizeToQString(4000));
    }
    EXPECT_EQ(factory.GetSize(), 0) << "counted in nothing";

    // A tickable row under a new third level lands in its own sub-group; System Junk then shows 50
    // only, not 4050, since locked bytes stop showing once one row may be selected.
    factory.Push_Back4Weste(Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_SYSTEM_LOG_FILES, "/v/log/syslog.1", 50));
    EXPECT_EQ(system->m_nCheckState, Qt::Checked);
    EXPECT_EQ(system->GetSize(), 50);
    EXPECT_EQ(system->GetDisplaySize(), CommonTools::TrasnferSizeToQString(50));
    EXPECT_EQ(cache->m_nCheckState, CHECK_STATE_DISABLED) << "its rows are all locked still";
    EXPECT_EQ(factory.GetSize(), 50);
}

// Once the scan has ended, a category beside whose locked rows the rows
// that may be ticked hold no bytes (a damaged login item beside the
// system's logs of a scan without the task server) starts unticked, those
// rows with it, and shows its locked rows' bytes; a category whose rows that
// may be ticked hold bytes, or that holds no locked row, keeps its state.
TEST(DataFactory, ACategoryWhoseTickableRowsFreeNothingStartsUnticked)
{
    CDataFactory factory;
    // Locked log of 1720000000 bytes beside a tickable row of 0 bytes: System Junk is the category
    // that frees nothing.
    factory.Push_Back4Weste(Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_SYSTEM_LOG_FILES, "/v/log/syslog.1",
                                 1720000000LL), false);
    factory.Push_Back4Weste(Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_DAMAGED_LOGIN_ITEMS, "old.desktop", 0));
    // App Junk mixes a locked 9000 with a tickable 100, so it stays ticked and shows 100; the
    // trash category holds no locked row and stays ticked at 0.
    factory.Push_Back4Weste(Junk(SECOND_SCAN_APP_JUNK, THIRD_SCAN_APP_CACHE, "/h/.cache/pip", 9000), false);
    factory.Push_Back4Weste(Junk(SECOND_SCAN_APP_JUNK, THIRD_SCAN_APP_CACHE, "/h/.cache/thumbnails", 100));
    factory.Push_Back4Weste(Junk(SECOND_SCAN_TRASH_BIN, THIRD_SCAN_NONE, "/h/.local/share/Trash/files/empty", 0));
    // Called once after all records are in; pushes alone leave every category in its usual state.
    factory.UntickCategoriesThatFreeNothing();
    CItemData* root = factory.GetItemData();
    struct Case {
        int category;
        int checked;          // the category's state, and its rows' that may be ticked
        qint64 shown;         // the bytes its figure shows
    };
    for (const Case& c : {Case{SECOND_SCAN_SYSTEM_JUNK, Qt::Unchecked, 1720000000LL},
                          Case{SECOND_SCAN_APP_JUNK, Qt::Checked, 100}, Case{SECOND_SCAN_TRASH_BIN, Qt::Checked, 0}}) {
        CItemData* category = ChildById(root, QString::number(c.category));
        ASSERT_NE(category, nullptr) << c.category;
        SCOPED_TRACE(category->GetDisplayName().toStdString());
        EXPECT_EQ(category->m_nCheckState, c.checked);
        EXPECT_EQ(category->GetDisplaySize(), CommonTools::TrasnferSizeToQString(c.shown));
        // Depth-first walk over the whole category with an explicit stack; ChildRef gives a view
        // of each row, and rows with children are pushed to be visited in turn.
        std::vector<const CItemData*> nodes{category};
        while (!nodes.empty()) {
            const CItemData* node = nodes.back();
            nodes.pop_back();
            for (int i = 0; i < node->DataCount(); ++i) {
                const CItemRef row = node->ChildRef(i);
                if (row.DataCount() > 0) {
                    nodes.push_back(node->At(i));
                }
                // Locked rows keep their disabled state and are skipped; every other row at any
                // depth must share the category's state.
                if (row.CheckState() != CHECK_STATE_DISABLED) {
                    EXPECT_EQ(row.CheckState(), c.checked) << node->At(i)->GetDisplayName().toStdString();
                }
            }
        }
    }
    // Only App Junk's tickable 100 counts: locked bytes and the unticked category's rows add
    // nothing.
    EXPECT_EQ(factory.GetSize(), 100) << "what may be cleaned";
}

TEST(DataFactory, DuplicateSetsGroupByTheirId)
{
    CDataFactory factory;
    // Arguments after size: 0 marks the original, 1 a copy; the last, when given, is the kind.
    factory.Push_Back4DuplicateFile(Duplicate("set1", "/u/a/report.pdf", 1000, 0));
    factory.Push_Back4DuplicateFile(Duplicate("set2", "/u/p/1.jpg", 10, 0, SECOND_SCAN_IMAGE));
    // A later record with an id already seen joins that set, so set1 stays first though set2 came
    // between.
    factory.Push_Back4DuplicateFile(Duplicate("set1", "/u/b/report.pdf", 1000, 1));
    factory.Push_Back4DuplicateFile(Duplicate("set1", "/u/c/report copy.pdf", 1000, 1));

    CItemData* root = factory.GetItemData();
    ASSERT_EQ(root->DataCount(), 2);
    CItemData* set = root->At(0);
    EXPECT_EQ(set->GetIdentify(), QStringLiteral("set1"));
    EXPECT_EQ(set->GetDisplayName(), QStringLiteral("report.pdf"));  // the first file's name
    EXPECT_EQ(set->GetIcon(), QStringLiteral("/u/a/report.pdf"));
    EXPECT_EQ(set->GetPath(), QString());
    EXPECT_EQ(set->GetType(), QStringLiteral("Document"));
    // One unticked original beside two ticked copies makes the set partly checked.
    EXPECT_EQ(set->m_nCheckState, Qt::PartiallyChecked);
    EXPECT_EQ(Children(set), QStringList({"/u/a/report.pdf[0,1000]", "/u/b/report.pdf[2,1000]",
                                          "/u/c/report copy.pdf[2,1000]"}));
    EXPECT_TRUE(set->At(0)->isOriginalFile());
    EXPECT_FALSE(set->At(1)->isOriginalFile());
    EXPECT_EQ(set->At(1)->GetIcon(), QString());
    EXPECT_EQ(set->GetItems(), 3);
    EXPECT_EQ(root->At(1)->GetType(), QStringLiteral("Image"));
    // 3 × 1000 for set1 plus 10 for set2; the unticked originals' bytes are included.
    EXPECT_EQ(factory.GetSize(), 3010);
}

TEST(DataFactory, DuplicateGroupGoneFromTheTreeIsMadeAgain)
{
    CDataFactory factory;
    factory.Push_Back4DuplicateFile(Duplicate("k", "/u/1", 5, 0));
    // Removing the group from the tree and deleting it leaves the factory's id lookup to notice
    // that the group is gone.
    delete factory.GetItemData()->takaChild(0);
    // The lookup must not hand back the deleted group.
    factory.Push_Back4DuplicateFile(Duplicate("k", "/u/2", 5, 1));
    ASSERT_EQ(factory.GetItemData()->DataCount(), 1);
    EXPECT_EQ(factory.GetItemData()->At(0)->DataCount(), 1);
    // The new group holds only the new file and takes its name, "2" from "/u/2".
    EXPECT_EQ(factory.GetItemData()->At(0)->GetDisplayName(), QStringLiteral("2"));
}

TEST(DataFactory, LargeFilesAndExtensions)
{
    CDataFactory large;
    // Arguments are path, size and last-used time; a large file becomes a direct child of the root
    // with no category above it.
    large.Push_Back4LargeFile(LargeFile("/u/m/film.mkv", 60000000, 1600000000));
    CItemData* file = large.GetItemData()->At(0);
    EXPECT_EQ(file->parent(), large.GetItemData());
    EXPECT_EQ(file->GetDisplayName(), QStringLiteral("film.mkv"));
    EXPECT_EQ(file->GetIcon(), QStringLiteral("/u/m/film.mkv"));
    // The kind is expected as Video for the .mkv file, and the file starts unticked.
    EXPECT_EQ(file->GetType(), QStringLiteral("Video"));
    EXPECT_EQ(file->m_nCheckState, Qt::Unchecked);
    EXPECT_EQ(file->GetLastUsedDate(), 1600000000);

    CDataFactory extensions;
    RecordSpec desc;
    desc.first = FIRST_SCAN_PLUGINS;
    desc.second = SECOND_SCAN_QUICKLOOK_EXTENSIONS;
    desc.path = "/u/Library/QuickLook/Preview.qlgenerator";
    desc.size = 40;
    // Plugin records are grouped by second level; the group is flagged as an item, its file rows
    // are not and start unticked.
    extensions.Push_Back4App(MakeRecord(desc));
    CItemData* group = extensions.GetItemData()->At(0);
    EXPECT_EQ(group->GetDisplayName(), QStringLiteral("Quicklook Extensions"));
    EXPECT_TRUE(group->GetIsItemFlag());
    EXPECT_EQ(group->At(0)->GetDisplayName(), QStringLiteral("Preview.qlgenerator"));
    EXPECT_FALSE(group->At(0)->GetIsItemFlag());
    EXPECT_EQ(group->At(0)->m_nCheckState, Qt::Unchecked);
}

TEST(DataFactory, PrivacyItemsByBrowserAccountAndKind)
{
    CDataFactory factory;
    for (ENSecondLevelScanType type : {SECOND_SCAN_CHAT_DATA, SECOND_SCAN_MAIL_ATTACHMENTS, SECOND_SCAN_PHOTO_JUNK,
                                       SECOND_SCAN_ONLINE_TRACES, SECOND_SCAN_USAGE_TRACES}) {
        // The second argument true registers each privacy category up front; the filled ones are
        // exactly these five.
        factory.AddItemInfo(type, true);
    }
    factory.Push_Back4Privacy(MakeRecord(Privacy(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_SAFARI, FOURTH_SCAN_COOKIES,
                                                 "Cookies.binarycookies", "/u/Library/Cookies", 37)));
    RecordSpec mail = Privacy(SECOND_SCAN_MAIL_ATTACHMENTS, THIRD_SCAN_NONE, FOURTH_SCAN_NONE, "me@example.org",
                              "/u/Library/Mail/V2/acct/INBOX/a/Attachments/1/invoice.pdf", 1, 2500);
    mail.id = "acct-1";
    factory.Push_Back4Privacy(MakeRecord(mail));
    factory.Push_Back4Privacy(MakeRecord(Privacy(SECOND_SCAN_CHAT_DATA, THIRD_SCAN_IMESSAGE, FOURTH_SCAN_NONE,
                                                 "Chat with Ann", "chat.db", 12)));
    factory.Push_Back4Privacy(MakeRecord(Privacy(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_OPEN_NETWORKS,
                                                 FOURTH_SCAN_NONE, "Cafe", "Cafe", 1)));
    factory.Push_Back4Privacy(MakeRecord(Privacy(SECOND_SCAN_USAGE_TRACES, THIRD_SCAN_RECENT_APPLICATIONS,
                                                 FOURTH_SCAN_NONE, "Notes", "/Applications/Notes.app", 1)));
    factory.Push_Back4Privacy(MakeRecord(Privacy(SECOND_SCAN_PHOTO_JUNK, THIRD_SCAN_PHOTO_CACHE, FOURTH_SCAN_NONE, "",
                                                 "/u/Pictures/Photos Library.photoslibrary/x.jpg", 1, 77)));

    CItemData* root = factory.GetItemData();
    EXPECT_EQ(root->DataCount(), 5);  // the categories added up front are the ones filled
    CItemData* online = ChildById(root, "1011");
    ASSERT_NE(online, nullptr);
    // Online traces starts unticked, as privacy categories added this way do here.
    EXPECT_EQ(online->m_nCheckState, Qt::Unchecked);
    CItemData* safari = ChildById(online, "2018");
    ASSERT_NE(safari, nullptr);
    EXPECT_EQ(safari->GetDisplayName(), QStringLiteral("Safari"));
    EXPECT_TRUE(safari->GetIsItemFlag());
    CItemData* cookies = safari->At(0);
    // Rows under a browser are named after their fourth-level kind, not the record's file name,
    // with the kind's resource icon and no path.
    EXPECT_EQ(cookies->GetDisplayName(), QStringLiteral("Cookies"));
    EXPECT_EQ(cookies->GetIcon(), kImages + "DataIcon/cookies_icon@2x.png");
    // Privacy rows show their entry count, 37, where junk rows show bytes.
    EXPECT_EQ(cookies->GetDisplaySize(), QStringLiteral("37"));  // shows its count
    EXPECT_EQ(cookies->GetPath(), QString());

    CItemData* wifi = ChildById(online, "2020");
    ASSERT_NE(wifi, nullptr);
    EXPECT_EQ(wifi->At(0)->GetIcon(), kImages + "DataIcon/open_networks_icon@2x.png");
    // The resource icon chosen for the row is also written back into the record's own icon path.
    EXPECT_EQ(wifi->At(0)->GetItemInfo()->pData->strIconPath,
              (kImages + "DataIcon/open_networks_icon@2x.png").toStdString());

    // Mail is grouped by account id, the group named after the record's name; the leaf below is
    // named after the last part of its path.
    CItemData* account = ChildById(ChildById(root, "1009"), "acct-1");
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->GetDisplayName(), QStringLiteral("me@example.org"));
    EXPECT_EQ(account->At(0)->GetDisplayName(), QStringLiteral("invoice.pdf"));  // the file name, not strName
    EXPECT_FALSE(account->At(0)->GetIsItemFlag());
    // 2500 bytes with no count shown is expected as "2.50KB", so sizes here are shown in thousands
    // of bytes.
    EXPECT_EQ(account->At(0)->GetDisplaySize(), QStringLiteral("2.50KB"));

    CItemData* chat = ChildById(root, "1008");
    ASSERT_EQ(chat->DataCount(), 1);
    // Chat rows sit straight under their category with no third-level group and take the
    // category's icon.
    EXPECT_EQ(chat->At(0)->GetItemInfo()->nThirdType, THIRD_SCAN_IMESSAGE);  // no sub-group
    EXPECT_EQ(chat->At(0)->GetIcon(), kImages + "DataIcon/chat_data_icon@2x.png");
    EXPECT_EQ(chat->At(0)->GetDisplayName(), QStringLiteral("Chat with Ann"));

    CItemData* recent = ChildById(ChildById(root, "1012"), "2022");
    // Recent applications get the default app icon, not the icon of the path they name.
    EXPECT_EQ(recent->At(0)->GetIcon(), kImages + "DataIcon/app_default@2x.png");

    // Photo junk has its sub-group "2016"; its empty-named leaf takes the file's name and its path
    // as icon.
    CItemData* photo = ChildById(ChildById(root, "1010"), "2016")->At(0);
    EXPECT_EQ(photo->GetDisplayName(), QStringLiteral("x.jpg"));
    EXPECT_FALSE(photo->GetIsItemFlag());
    EXPECT_EQ(photo->GetIcon(), QStringLiteral("/u/Pictures/Photos Library.photoslibrary/x.jpg"));
}

TEST(DataFactory, CategoriesAddedUpFrontAreFilledNotRepeated)
{
    CDataFactory factory;
    for (ENSecondLevelScanType type : {SECOND_SCAN_SYSTEM_JUNK, SECOND_SCAN_APP_JUNK, SECOND_SCAN_ITUNES_JUNK,
                                       SECOND_SCAN_TRASH_BIN}) {
        factory.AddItemInfo(type, false);
    }
    // Repeating a category already added adds nothing; a new one is appended at the end, in call
    // order.
    factory.AddItemInfo(SECOND_SCAN_APP_JUNK, false);  // already there: nothing added
    factory.AddItemInfo(SECOND_SCAN_IOS_JUNK, false);
    // Only App Junk receives a record, so only it carries bytes; the others stay at zero with
    // their starting states.
    factory.Push_Back4Weste(Junk(SECOND_SCAN_APP_JUNK, THIRD_SCAN_NONE, "/u/x", 10));
    CItemData* root = factory.GetItemData();
    EXPECT_EQ(Children(root), QStringList({"System Junk[2,0]", "App Junk[2,10]", "iTunes Junk[2,0]",
                                           "Trash Bin[2,0]", "iOS Junk[0,0]"}));
    // The resource name, with its space before "@2x", is matched exactly.
    EXPECT_EQ(root->At(1)->GetIcon(), kImages + "DataIcon/app_junk @2x.png");
}

TEST(DataFactory, SortingOrdersEveryLevel)
{
    CDataFactory factory;
    factory.Push_Back4Weste(Junk(SECOND_SCAN_TRASH_BIN, THIRD_SCAN_NONE, "/u/t1", 5));
    factory.Push_Back4Weste(Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_SYSTEM_CACHE, "/u/s1", 1));
    factory.Push_Back4Weste(Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_SYSTEM_CACHE, "/u/s2", 30));
    factory.Push_Back4Weste(Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_APP_CACHE, "/u/s3", 2, 5));
    factory.Push_Back4Weste(Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_NONE, "/u/s4", 2, 1));
    // Sorts every level by size, largest first; System Junk holds 1 + 30 + 2 + 2 = 35.
    factory.SortBySize();
    CItemData* root = factory.GetItemData();
    EXPECT_EQ(Children(root), QStringList({"System Junk[2,35]", "Trash Bin[2,5]"}));
    // Equal sizes: more items first.
    EXPECT_EQ(Children(root->At(0)), QStringList({"System Cache[2,31]", "App Cache[2,2]", "s4[2,2]"}));
    // Sorting reaches the leaves inside sub-groups too: 30 before 1.
    EXPECT_EQ(Children(root->At(0)->At(0)), QStringList({"s2[2,30]", "s1[2,1]"}));

    // Re-sorts the same tree in place; System Junk keeps first place (8 entries against 1), so
    // root->At(0) is still it.
    factory.SortByNumber();
    // By count: App Cache (5) before System Cache (2 items).
    EXPECT_EQ(Children(root->At(0)), QStringList({"App Cache[2,2]", "System Cache[2,31]", "s4[2,2]"}));
}

TEST(DataFactory, Vocabulary)
{
    struct Case {
        int number;
        const char* name;
        const char* icon;
        const char* kind;
    };
    // Numbers with empty fields expect empty strings for name, icon and kind; 1020 and 1025 expect
    // a kind alone.
    const Case cases[] = {
        {1001, "System Junk", "DataIcon/system_junk_icon@2x.png", ""},
        {1005, "iOS Junk", "DataIcon/ios_junk_icon @2x.png", ""},
        {1018, "Safari Extensions", "DataIcon/safari _extensions@2x.png", ""},
        {2016, "Photo Cache", "DataIcon/photo_cashe_icon@2x.png", ""},
        {2022, "Recently Launched Applications", "DataIcon/app_cache@2x.png", ""},
        {2023, "Recently Accessed Servers", "DataIcon/recently_server_icon@2x.png", ""},
        {2024, "Recently Opened Documents", "DataIcon/recently_document_icon@2x.png", ""},
        {3005, "Cookies", "DataIcon/cookies_icon@2x.png", ""},
        {1013, "", "", ""},
        {1000, "", "", ""},
        {2000, "", "", ""},
        {1020, "", "", "Image"},
        {1025, "", "", "Other"},
        {1026, "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CDataFactory::GetDisplayNameByType(c.number), QString::fromUtf8(c.name)) << c.number;
        // An empty icon in the table means an empty QString, not the bare resource prefix.
        EXPECT_EQ(CDataFactory::GetDisplayIconByType(c.number),
                  *c.icon ? kImages + QString::fromUtf8(c.icon) : QString())
            << c.number;
        EXPECT_EQ(CDataFactory::GetDisplayTypeByType(c.number), QString::fromUtf8(c.kind)) << c.number;
    }
    // Each category has a starting state by type: checked for iTunes junk, unchecked for iOS junk.
    EXPECT_EQ(CDataFactory::GetCheckStateByType(SECOND_SCAN_ITUNES_JUNK), Qt::Checked);
    EXPECT_EQ(CDataFactory::GetCheckStateByType(SECOND_SCAN_IOS_JUNK), Qt::Unchecked);
}

TEST(DataFactory, MessagesRowIsNamed)
{
    // The engine's Messages record counts conversations and carries no name
    // and no path.
    CDataFactory factory;
    // A chat record with no name and no path gets the fixed name "Messages", and its figure is the
    // count, 3.
    factory.Push_Back4Privacy(
        MakeRecord(Privacy(SECOND_SCAN_CHAT_DATA, THIRD_SCAN_IMESSAGE, FOURTH_SCAN_NONE, "", "", 3)));
    CItemData* chat = ChildById(factory.GetItemData(), "1008");
    ASSERT_NE(chat, nullptr);
    ASSERT_EQ(chat->DataCount(), 1);
    EXPECT_EQ(chat->At(0)->GetDisplayName(), QStringLiteral("Messages"));
    EXPECT_EQ(chat->At(0)->GetDisplaySize(), QStringLiteral("3"));
}

TEST(DataFactory, PrivacyToolTipsShowWhatIdentifiesTheEntry)
{
    struct Case {
        const char* what;
        RecordSpec record;
        const char* tip;
    };
    RecordSpec cafe = Privacy(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_SECURE_NETWORKS, FOURTH_SCAN_NONE, "Cafe", "", 1);
    // The network's id, not its name, is what the tooltip is expected to show.
    cafe.id = "wifi.network.ssid.Cafe.2";
    RecordSpec openCafe = Privacy(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_OPEN_NETWORKS, FOURTH_SCAN_NONE, "Cafe", "", 1);
    openCafe.id = "wifi.network.ssid.Cafe";
    RecordSpec locked = Privacy(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROME, FOURTH_SCAN_BROWSING_HISTORY, "Work",
                                "/u/Library/Application Support/Google/Chrome/Profile 1", 1);
    // The unreadable flag adds a third tooltip line after the profile's name and folder.
    locked.flag = kPrivacyFlagUnreadable;
    const RecordSpec chromiumCookies = Privacy(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROMIUM, FOURTH_SCAN_COOKIES,
                                               "Person 1", "/u/.config/chromium/Default", 3);
    const RecordSpec unnamed = Privacy(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROMIUM, FOURTH_SCAN_COOKIES, "", "", 3);
    // The tooltip shows the path for recent items unless the path only repeats the name, the id
    // for networks, the profile and folder for a browser kind with a profile name, and nothing
    // otherwise.
    const Case cases[] = {
        {"recent document", Privacy(SECOND_SCAN_USAGE_TRACES, THIRD_SCAN_RECENT_DOCUMENTS, FOURTH_SCAN_NONE,
                                    "Report.pdf", "/u/Work/Report.pdf", 1),
         "/u/Work/Report.pdf"},
        {"recent application", Privacy(SECOND_SCAN_USAGE_TRACES, THIRD_SCAN_RECENT_APPLICATIONS, FOURTH_SCAN_NONE,
                                       "Notes", "/Applications/Notes.app", 1),
         "/Applications/Notes.app"},
        {"recent server", Privacy(SECOND_SCAN_USAGE_TRACES, THIRD_SCAN_RECENT_SERVERS, FOURTH_SCAN_NONE, "share",
                                  "/Volumes/share", 1),
         "/Volumes/share"},
        {"recent item of unknown target", Privacy(SECOND_SCAN_USAGE_TRACES, THIRD_SCAN_RECENT_DOCUMENTS,
                                                  FOURTH_SCAN_NONE, "Report.pdf", "Report.pdf", 1),
         ""},
        {"secure network", cafe, "wifi.network.ssid.Cafe.2"},
        {"open network", openCafe, "wifi.network.ssid.Cafe"},
        {"unreadable database, of a profile", locked,
         "Profile: Work\n/u/Library/Application Support/Google/Chrome/Profile 1\nThe database is locked or damaged."},
        {"a browser's kind of a profile", chromiumCookies, "Profile: Person 1\n/u/.config/chromium/Default"},
        {"a browser's kind that names no profile", unnamed, ""},
        {"cookies", Privacy(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_SAFARI, FOURTH_SCAN_COOKIES, "Cookies.binarycookies",
                            "/u/Library/Cookies", 37),
         ""},
    };
    for (const Case& c : cases) {
        // The record is built and freed here for each case, around the lookup of its tooltip.
        ST_ItemInfo* record = MakeRecord(c.record);
        EXPECT_EQ(CDataFactory::GetPrivacyToolTip(record), QString::fromUtf8(c.tip)) << c.what;
        FreeRecord(record);
    }
    // No record at all gives an empty tooltip.
    EXPECT_EQ(CDataFactory::GetPrivacyToolTip(nullptr), QString());
}

// The rows of a browser of Chrome's family never read alike: where two of
// its installs hold data each row of the install that is not the browser's
// Linux package says which it is, where two profiles of one install share a
// name each says its folder too; a browser whose data lies in one install
// keeps its short names. What follows the kind is the tail a cut keeps.
TEST(DataFactory, BrowserRowsOfTwoInstallsAndOfProfilesOfOneNameReadApart)
{
    struct Row {
        int third;
        int fourth;
        const char* key;
        const char* profile;
        const char* folder;
        const char* name;  // as shown after the scan
    };
    // Insertion order, browser by browser, matches the expected names, since no sort runs.
    const Row rows[] = {
        {THIRD_SCAN_CHROMIUM, FOURTH_SCAN_HTML5_STORAGE, "chromium/Default", "Your Chromium",
         "/u/.config/chromium/Default", "HTML5 Storage"},
        {THIRD_SCAN_CHROMIUM, FOURTH_SCAN_HTML5_STORAGE, "chromium/Profile 1", "Work", "/u/.config/chromium/Profile 1",
         "HTML5 Storage (Work, Profile 1)"},
        {THIRD_SCAN_CHROMIUM, FOURTH_SCAN_HTML5_STORAGE, "chromium/Profile 3", "Work", "/u/.config/chromium/Profile 3",
         "HTML5 Storage (Work, Profile 3)"},
        {THIRD_SCAN_CHROMIUM, FOURTH_SCAN_BROWSING_HISTORY, "chromium/Profile 1", "Work",
         "/u/.config/chromium/Profile 1", "Browsing History (Work)"},
        {THIRD_SCAN_CHROMIUM, FOURTH_SCAN_HTML5_STORAGE, "chromium-snap/Default", "Your Chromium",
         "/u/snap/chromium/common/chromium/Default", "HTML5 Storage (snap)"},
        {THIRD_SCAN_CHROMIUM, FOURTH_SCAN_HTML5_STORAGE, "chromium-snap/Profile 1", "Équipe Zoë 日本 ✓",
         "/u/snap/chromium/common/chromium/Profile 1", "HTML5 Storage (Équipe Zoë 日本 ✓, snap)"},
        {THIRD_SCAN_CHROME, FOURTH_SCAN_COOKIES, "google-chrome/Default", "Person 1",
         "/u/.config/google-chrome/Default", "Cookies"},
        {THIRD_SCAN_CHROME, FOURTH_SCAN_COOKIES, "google-chrome/Profile 1", "Work",
         "/u/.config/google-chrome/Profile 1", "Cookies (Work)"},
    };
    // Each row holds 2 entries and no bytes; its key goes in the record's id.
    CDataFactory factory;
    for (const Row& row : rows) {
        RecordSpec shown = Privacy(SECOND_SCAN_ONLINE_TRACES, row.third, row.fourth, row.profile, row.folder, 2);
        shown.id = row.key;
        factory.Push_Back4Privacy(MakeRecord(shown));
    }
    // Rewrites display names once every row is in; rows pushed after this call keep their short
    // names.
    factory.NameBrowserRows();
    const CItemData* online = ChildById(factory.GetItemData(), QString::number(SECOND_SCAN_ONLINE_TRACES));
    ASSERT_NE(online, nullptr);
    QStringList names;
    for (int browser : {THIRD_SCAN_CHROMIUM, THIRD_SCAN_CHROME}) {
        const CItemData* group = ChildById(online, QString::number(browser));
        ASSERT_NE(group, nullptr);
        for (int i = 0; i < group->DataCount(); ++i) {
            // Rows under both browser groups are collected in order and compared with the table.
            names << group->At(i)->GetDisplayName();
        }
    }
    QStringList expected;
    for (const Row& row : rows) {
        expected << QString::fromUtf8(row.name);
    }
    EXPECT_EQ(names, expected);
    // A set no smaller than the list proves all eight names distinct.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());

    // At(5) is the snap row of profile "Équipe Zoë 日本 ✓", by insertion order.
    const CItemData* snap = ChildById(online, QString::number(THIRD_SCAN_CHROMIUM))->At(5);
    // The tail is what follows the kind in the shown name, its leading space and parentheses
    // included.
    EXPECT_EQ(CDataFactory::BrowserRowTail(snap->GetDisplayName(), snap->GetItemInfo()),
              QStringLiteral(" (Équipe Zoë 日本 ✓, snap)"));
    // A cut takes the profile's name first, the install's name stays.
    EXPECT_EQ(CDataFactory::BrowserRowTailCutFirst(QStringLiteral(" (Équipe Zoë 日本 ✓, snap)"), snap->GetItemInfo()),
              QStringLiteral("Équipe Zoë 日本 ✓"));
    // At(1) reads "HTML5 Storage (Work, Profile 1)"; the cut drops the folder and the parentheses
    // and keeps "Work".
    const CItemData* workFolder = ChildById(online, QString::number(THIRD_SCAN_CHROMIUM))->At(1);
    EXPECT_EQ(CDataFactory::BrowserRowTailCutFirst(
                  CDataFactory::BrowserRowTail(workFolder->GetDisplayName(), workFolder->GetItemInfo()),
                  workFolder->GetItemInfo()),
              QStringLiteral("Work"));
    const CItemData* chromeDefault = ChildById(online, QString::number(THIRD_SCAN_CHROME))->At(0);
    // A row shown by its kind alone has an empty tail.
    EXPECT_EQ(CDataFactory::BrowserRowTail(chromeDefault->GetDisplayName(), chromeDefault->GetItemInfo()), QString());
}

// A kind listed for its unfinished erase alone, with nothing left in it,
// shows no number and counts nothing, up to the root; it is still left to
// erase. Cleaned, it leaves nothing behind; failed, it counts as one failed
// item, and nothing is left to erase.
TEST(DataFactory, AnUnfinishedKindWithNothingLeftCountsNothingYetIsLeftToErase)
{
    // Each end state gets a fresh factory, so nothing carries over from the cleaned pass into the
    // failed one.
    for (const ENItemCleanStatus end : {CLEAN_STATUS_CLEANED, CLEAN_STATUS_FAILED}) {
        SCOPED_TRACE(static_cast<int>(end));
        CDataFactory factory;
        factory.AddItemInfo(SECOND_SCAN_ONLINE_TRACES, true);
        RecordSpec empty = Privacy(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROMIUM, FOURTH_SCAN_BROWSING_HISTORY, "Work",
                                   "/u/.config/chromium/Profile 1", 0);
        empty.id = "chromium/Profile 1";
        // The flag lists the row for an unfinished erase; its count of 0 means no entry remains.
        empty.flag = kPrivacyFlagEraseUnfinished;
        factory.Push_Back4Privacy(MakeRecord(empty));
        CItemData* root = factory.GetItemData();
        CItemData* online = ChildById(root, QString::number(SECOND_SCAN_ONLINE_TRACES));
        CItemData* group = ChildById(online, QString::number(THIRD_SCAN_CHROMIUM));
        CItemData* row = group->At(0);
        // Zero entries count nothing at any level: no items, no figure shown, nothing in the
        // factory's total.
        EXPECT_EQ(factory.GetNumber(), 0);
        for (const CItemData* node : {online, group, row}) {
            EXPECT_EQ(node->GetItems(), 0);
            EXPECT_EQ(node->GetDisplaySize(), QString());
        }
        for (const CItemData* node : {root, online, group}) {
            // Yet the row counts as one without entries at each level up to the root, and so as
            // something left.
            EXPECT_EQ(node->GetRowsWithoutEntries(), 1);
            EXPECT_TRUE(node->HasItemsLeft());
        }
        // The status set on the row is seen by its group, its category and the root.
        row->SetCleanStatus(end);
        for (const CItemData* node : {root, online, group}) {
            EXPECT_FALSE(node->HasItemsLeft());
            EXPECT_EQ(node->GetFailedCount(), end == CLEAN_STATUS_FAILED ? 1 : 0);
            // Failing counts as one failed row; cleaning counts nothing as cleaned, there being no
            // entries to count.
            EXPECT_EQ(node->GetCleanedCount(), 0);
        }
    }
    // With its entries it counts them, as every row does.
    CDataFactory factory;
    // No category is added up front here; the record creates it.
    RecordSpec left = Privacy(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROMIUM, FOURTH_SCAN_BROWSING_HISTORY, "Work",
                              "/u/.config/chromium/Profile 1", 3);
    left.flag = kPrivacyFlagEraseUnfinished;
    factory.Push_Back4Privacy(MakeRecord(left));
    // Three entries count 3 like any row, and none is counted as a row without entries.
    EXPECT_EQ(factory.GetNumber(), 3);
    EXPECT_EQ(factory.GetItemData()->GetRowsWithoutEntries(), 0);
}

TEST(DataFactory, RecordWithoutDataIsFreedNotFiled)
{
    CDataFactory factory;
    // A bare default-constructed record, handed to the factory that must free it.
    auto* empty = new ST_ItemInfo;
    factory.Push_Back4Weste(empty);  // freed; a leak would show under the sanitizer
    // A null record is ignored just the same.
    factory.Push_Back4DuplicateFile(nullptr);
    EXPECT_EQ(factory.GetItemData()->DataCount(), 0);
    // Neither call leaves a row or a count behind.
    EXPECT_EQ(factory.GetNumber(), 0);
}

}  // namespace
