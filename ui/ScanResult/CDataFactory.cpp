/*
 * Builds the tree of scan results that the result pages show, under one root CItemData that this
 * object owns. Records are filed by page: junk, large files, duplicate sets, private data and
 * apps. Each filing method takes the ST_ItemInfo the caller hands over, finds or adds its category
 * and group nodes by key, and adds the record's size and count to the nodes above it. Key lookups
 * go through a ChildIndex built lazily for each parent and cached until the root's structure epoch
 * changes. Once the records are in, the sorting, row-naming and unticking passes reorder or
 * relabel the finished tree. The static helpers supply the display names, icons, tooltips and row
 * texts that the pages read.
 */
#include "CDataFactory.h"

#include "CleanOutcomeText.h"

#include "CItemData.h"
#include "ChildIndex.h"
#include "CSkin.h"
#include "CommonTools.h"
#include "Functions.h"

#include <platform/ChromeProfiles.h>
#include <platform/Settings.h>

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <memory>
#include <string>

namespace {

// One entry of the table that FindType searches; a type number of any level (second, third or
// fourth) maps to its untranslated name and its icon file.
struct TypeName {
    int number;
    const char* name;  // translated in the context "QObject"
    const char* icon;  // under the skin's image root; null for none
};

// The display names and icons of the type numbers. Three icon file names
// carry a blank and one says "cashe": they are the resource names.
const TypeName kTypeNames[] = {
    {SECOND_SCAN_SYSTEM_JUNK, QT_TRANSLATE_NOOP("QObject", "System Junk"), "DataIcon/system_junk_icon@2x.png"},
    {SECOND_SCAN_TRASH_BIN, QT_TRANSLATE_NOOP("QObject", "Trash Bin"), "DataIcon/trash_bin_icon@2x.png"},
    {SECOND_SCAN_APP_JUNK, QT_TRANSLATE_NOOP("QObject", "App Junk"), "DataIcon/app_junk @2x.png"},
    {SECOND_SCAN_ITUNES_JUNK, QT_TRANSLATE_NOOP("QObject", "iTunes Junk"), "DataIcon/itunes_junk_icon@2x.png"},
    {SECOND_SCAN_IOS_JUNK, QT_TRANSLATE_NOOP("QObject", "iOS Junk"), "DataIcon/ios_junk_icon @2x.png"},
    {SECOND_SCAN_DOWNLOADS, QT_TRANSLATE_NOOP("QObject", "Downloads"), "DataIcon/downloads_icon@2x.png"},
    {SECOND_SCAN_UNUSED_DISK_IMAGES, QT_TRANSLATE_NOOP("QObject", "Unused Disk Images"),
     "DataIcon/unused_disk_icon@2x.png"},
    {SECOND_SCAN_CHAT_DATA, QT_TRANSLATE_NOOP("QObject", "Chat Data"), "DataIcon/chat_data_icon@2x.png"},
    {SECOND_SCAN_MAIL_ATTACHMENTS, QT_TRANSLATE_NOOP("QObject", "Mail Attachments"),
     "DataIcon/mail_attachment_icon@2x.png"},
    {SECOND_SCAN_PHOTO_JUNK, QT_TRANSLATE_NOOP("QObject", "Photo Junk"), "DataIcon/photo_junk_icon@2x.png"},
    {SECOND_SCAN_ONLINE_TRACES, QT_TRANSLATE_NOOP("QObject", "Online Traces"), "DataIcon/online_traces_icon@2x.png"},
    {SECOND_SCAN_USAGE_TRACES, QT_TRANSLATE_NOOP("QObject", "Usage Traces"), "DataIcon/usage_traces_icon@2x.png"},
    {SECOND_SCAN_INTERNET_EXTENSIONS, QT_TRANSLATE_NOOP("QObject", "Internet Extensions"),
     "DataIcon/internet_extensions@2x.png"},
    {SECOND_SCAN_QUICKLOOK_EXTENSIONS, QT_TRANSLATE_NOOP("QObject", "Quicklook Extensions"),
     "DataIcon/quicklook_extensions@2x.png"},
    {SECOND_SCAN_SPOTLIGHT_EXTENSIONS, QT_TRANSLATE_NOOP("QObject", "Spotlight Extensions"),
     "DataIcon/spotlight_extensions@2x.png"},
    {SECOND_SCAN_SAFARI_EXTENSIONS, QT_TRANSLATE_NOOP("QObject", "Safari Extensions"),
     "DataIcon/safari _extensions@2x.png"},
    {SECOND_SCAN_DICTIONARY_EXTENSIONS, QT_TRANSLATE_NOOP("QObject", "Dictionary Extensions"),
     "DataIcon/dictionary_extensions@2x.png"},
    {THIRD_SCAN_SYSTEM_LOG_FILES, QT_TRANSLATE_NOOP("QObject", "System Log Files"), "DataIcon/system_log_files@2x.png"},
    {THIRD_SCAN_XCODE_JUNK, QT_TRANSLATE_NOOP("QObject", "Xcode Junk"), "DataIcon/xcode_junk@2x.png"},
    {THIRD_SCAN_OUTDATED_UPDATES, QT_TRANSLATE_NOOP("QObject", "Outdated Updates"), "DataIcon/outdated_updates@2x.png"},
    {THIRD_SCAN_CORRUPTED_PREFERENCES, QT_TRANSLATE_NOOP("QObject", "Corrupted Preferences"),
     "DataIcon/corrupted_preferences@2x.png"},
    {THIRD_SCAN_DAMAGED_LOGIN_ITEMS, QT_TRANSLATE_NOOP("QObject", "Damaged Login Items"),
     "DataIcon/damaged_login@2x.png"},
    {THIRD_SCAN_SYSTEM_CACHE, QT_TRANSLATE_NOOP("QObject", "System Cache"), "DataIcon/system_cache@2x.png"},
    {THIRD_SCAN_DOCUMENTS, QT_TRANSLATE_NOOP("QObject", "Documents"), "DataIcon/documents@2x.png"},
    {THIRD_SCAN_ITUNES_CACHE, QT_TRANSLATE_NOOP("QObject", "iTunes Cache"), "DataIcon/itunes_cache@2x.png"},
    {THIRD_SCAN_BROKEN_DOWNLOADS, QT_TRANSLATE_NOOP("QObject", "Broken Downloads"), "DataIcon/broken_downloads@2x.png"},
    {THIRD_SCAN_APP_CACHE, QT_TRANSLATE_NOOP("QObject", "App Cache"), "DataIcon/app_cache@2x.png"},
    {THIRD_SCAN_APP_LOG_FILES, QT_TRANSLATE_NOOP("QObject", "App Log Files"), "DataIcon/app_log_files@2x.png"},
    {THIRD_SCAN_IOS_DEVICE_BACKUPS, QT_TRANSLATE_NOOP("QObject", "iOS Device Backups"), "DataIcon/ios_backups@2x.png"},
    {THIRD_SCAN_IOS_APPS, QT_TRANSLATE_NOOP("QObject", "iOS Apps"), "DataIcon/ios_apps_icon@2x.png"},
    {THIRD_SCAN_IOS_SOFTWARE_UPDATES, QT_TRANSLATE_NOOP("QObject", "iOS Software Updates"),
     "DataIcon/ios_updates_icon@2x.png"},
    {THIRD_SCAN_DOWNLOADED_MAIL_ATTACHMENTS, QT_TRANSLATE_NOOP("QObject", "Downloaded Mail Attachments"),
     "DataIcon/downloaded_email_icon@2x.png"},
    {THIRD_SCAN_PHOTO_CACHE, QT_TRANSLATE_NOOP("QObject", "Photo Cache"), "DataIcon/photo_cashe_icon@2x.png"},
    {THIRD_SCAN_FACE_CACHE, QT_TRANSLATE_NOOP("QObject", "Face Cache"), "DataIcon/face_cache@2x.png"},
    {THIRD_SCAN_SAFARI, QT_TRANSLATE_NOOP("QObject", "Safari"), "DataIcon/safari@2x.png"},
    {THIRD_SCAN_CHROME, QT_TRANSLATE_NOOP("QObject", "Chrome"), "DataIcon/chrome@2x.png"},
    // Chromium's profile: Chrome's kinds, Chrome's picture of the family.
    {THIRD_SCAN_CHROMIUM, QT_TRANSLATE_NOOP("QObject", "Chromium"), "DataIcon/chrome@2x.png"},
    {THIRD_SCAN_OPEN_NETWORKS, QT_TRANSLATE_NOOP("QObject", "Open Networks"), "DataIcon/open_networks_icon@2x.png"},
    {THIRD_SCAN_SECURE_NETWORKS, QT_TRANSLATE_NOOP("QObject", "Secure Networks"), "DataIcon/secure_wifi_icon@2x.png"},
    {THIRD_SCAN_RECENT_APPLICATIONS, QT_TRANSLATE_NOOP("QObject", "Recently Launched Applications"),
     "DataIcon/app_cache@2x.png"},
    {THIRD_SCAN_RECENT_SERVERS, QT_TRANSLATE_NOOP("QObject", "Recently Accessed Servers"),
     "DataIcon/recently_server_icon@2x.png"},
    {THIRD_SCAN_RECENT_DOCUMENTS, QT_TRANSLATE_NOOP("QObject", "Recently Opened Documents"),
     "DataIcon/recently_document_icon@2x.png"},
    {THIRD_SCAN_IMESSAGE, QT_TRANSLATE_NOOP("QObject", "iMessage"), "DataIcon/chat_data_icon@2x.png"},
    {THIRD_SCAN_DOWNLOADS, QT_TRANSLATE_NOOP("QObject", "Downloads"), "DataIcon/downloads_icon@2x.png"},
    {THIRD_SCAN_UNUSED_DISK_IMAGES, QT_TRANSLATE_NOOP("QObject", "Unused Disk Images"),
     "DataIcon/unused_disk_icon@2x.png"},
    {FOURTH_SCAN_HTML5_STORAGE, QT_TRANSLATE_NOOP("QObject", "HTML5 Storage"), "DataIcon/html5_icon@2x.png"},
    {FOURTH_SCAN_AUTOFILL_VALUES, QT_TRANSLATE_NOOP("QObject", "Autofill Values"), "DataIcon/autofill_value_icon@2x.png"},
    {FOURTH_SCAN_LAST_SESSION, QT_TRANSLATE_NOOP("QObject", "Last Session"), "DataIcon/last_session_icon@2x.png"},
    {FOURTH_SCAN_BROWSING_HISTORY, QT_TRANSLATE_NOOP("QObject", "Browsing History"),
     "DataIcon/browsing_history_icon@2x.png"},
    {FOURTH_SCAN_COOKIES, QT_TRANSLATE_NOOP("QObject", "Cookies"), "DataIcon/cookies_icon@2x.png"},
    {FOURTH_SCAN_DOWNLOAD_HISTORY, QT_TRANSLATE_NOOP("QObject", "Download History"),
     "DataIcon/download_history_icon@2x.png"},
};

// The row of the Messages conversations.
const char* const kMessagesRowName = QT_TRANSLATE_NOOP("QObject", "Messages");

// Indexed by GetDisplayTypeByType as type minus SECOND_SCAN_IMAGE, so its six names must follow
// the numbers from SECOND_SCAN_IMAGE up to SECOND_SCAN_OTHER in order.
const char* const kFileKinds[] = {
    QT_TRANSLATE_NOOP("QObject", "Image"), QT_TRANSLATE_NOOP("QObject", "Document"),
    QT_TRANSLATE_NOOP("QObject", "Audio"), QT_TRANSLATE_NOOP("QObject", "Video"),
    QT_TRANSLATE_NOOP("QObject", "Archive"), QT_TRANSLATE_NOOP("QObject", "Other"),
};

// Linear search of kTypeNames that returns the first entry with the number; null for an unknown
// number, which the name and icon getters turn into an empty string.
const TypeName* FindType(int number)
{
    for (const TypeName& entry : kTypeNames) {
        if (entry.number == number) {
            return &entry;
        }
    }
    return nullptr;
}

QString FromUtf8(const std::string& text)
{
    // Reads the std::string as UTF-8, which is how the records' texts are decoded everywhere in
    // this file.
    return QString::fromStdString(text);
}

// The item count a record stands for: 0 counts as one.
int CountOf(const ST_BaseData* data)
{
    // For example, nCount 0 gives 1 and nCount 5 gives 5; any other nonzero value passes through
    // unchanged.
    return data->nCount != 0 ? data->nCount : 1;
}

}  // namespace

// The root has no name, icon or key and is not an item; every category, group and row hangs below
// it, and the destructor's delete of it is the only release this class makes.
CDataFactory::CDataFactory() : m_pRoot(new CItemData(QString(), QString(), nullptr, QString(), false)) {}

CDataFactory::~CDataFactory()
{
    delete m_pRoot;
}

int CDataFactory::GetNumber() const
{
    // The root's total, to which every filing method adds the count of each selectable record it
    // files.
    return m_pRoot->GetItems();
}

qint64 CDataFactory::GetSize() const
{
    // The root's total of selectable bytes; locked rows add to the locked size instead
    // (Push_Back4Weste).
    return m_pRoot->GetSize();
}

// --- lookup -----------------------------------------------------------------------

std::string_view CDataFactory::IdentifyOf(const CItemData* node)
{
    // The key bytes a node keeps under kIdentify; the view points into the node and is only valid
    // while the node lives.
    return node->ExtraBytes(CItemData::kIdentify);
}

ChildIndex& CDataFactory::IndexOf(CItemData* parent)
{
    // The root's epoch changes when the tree's structure changes, and the cache then drops every
    // index, because a parent pointer used as a key may have been freed.
    const quint32 epoch = m_pRoot->StructureEpoch();
    if (epoch != m_nIndexEpoch) {
        // Some node left the tree: a remembered pointer may be gone.
        m_index.clear();
        m_nIndexEpoch = epoch;
    }
    auto it = m_index.find(parent);
    // The first lookup under a parent builds its index from the children it already has; later
    // Append calls keep that index current.
    if (it == m_index.end()) {
        auto index = std::make_unique<ChildIndex>(&CDataFactory::IdentifyOf);
        // Leaves have no key: only the nodes among the children are filed.
        const int count = parent->DataCount();
        for (int i = 0; i < count; ++i) {
            // A child that is not held as an object yields null here and gets no index entry.
            CItemData* child = parent->ChildRef(i).ExistingObject();
            if (!child || child->m_pLeaf) {
                continue;
            }
            const std::string_view key = IdentifyOf(child);
            const uint32_t hash = ChildIndex::Hash(key);
            // When two children share a key, the first one keeps the slot, so lookups always
            // return the earliest.
            if (!index->Find(key, hash)) {
                index->Insert(hash, child);
            }
        }
        it = m_index.emplace(parent, std::move(index)).first;
    }
    return *it->second;
}

CItemData* CDataFactory::FindChild(CItemData* parent, std::string_view key)
{
    // Null when no non-leaf child of the parent carries the key.
    return IndexOf(parent).Find(key, ChildIndex::Hash(key));
}

void CDataFactory::Append(CItemData* parent, CItemData* child)
{
    // The index is fetched, and if needed built, before the push; the Find below then leaves an
    // earlier sibling with the same key as the one that lookups return.
    ChildIndex& index = IndexOf(parent);
    parent->Push_Back(child);
    const std::string_view key = IdentifyOf(child);
    const uint32_t hash = ChildIndex::Hash(key);
    if (!index.Find(key, hash)) {
        index.Insert(hash, child);
    }
}

CItemData* CDataFactory::FindOrAddTypeGroup(CItemData* parent, int number, bool isItem, int checkState)
{
    // A type group's key is the decimal number, e.g. 2018 becomes "2018"; this is the same text
    // that KeepChromiumAfterChrome compares identifiers against.
    const std::string key = std::to_string(number);
    CItemData* group = FindChild(parent, key);
    if (!group) {
        group = new CItemData(GetDisplayNameByType(number), GetDisplayIconByType(number), parent,
                              QString::fromLatin1(key.c_str()), isItem);
        // The check state and isItem apply only to a newly made group; a group found by its key
        // keeps whatever state it already has.
        group->m_nCheckState = checkState;
        Append(parent, group);
    }
    return group;
}

CItemData* CDataFactory::FindOrAddGroup(CItemData* parent, const QString& key, const QString& name,
                                        const QString& icon, bool isItem, int checkState)
{
    // Keys are looked up as UTF-8 bytes, which is the form IdentifyOf hands to the index.
    const QByteArray bytes = key.toUtf8();
    CItemData* group = FindChild(parent, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    if (!group) {
        group = new CItemData(name, icon, parent, key, isItem);
        group->m_nCheckState = checkState;
        Append(parent, group);
    }
    return group;
}

void CDataFactory::AddLeaf(CItemData* parent, ST_ItemInfo* item, bool isItem, int checkState)
{
    // Named strName, or the file name of strPath when that is empty; its icon
    // is its path. Both are read from the record.
    const ST_ItemInfoPtr record(item);
    // The record is wrapped in ST_ItemInfoPtr for the length of this call, so the caller hands
    // over its ownership here and must read anything it needs from it beforehand.
    parent->AppendLeaf(*record,
                       record->pData->strName.empty() ? CItemData::kTextRecordFileName : CItemData::kTextRecordName,
                       CItemData::kTextRecordPath, checkState, isItem, 0);
}

bool CDataFactory::DropWithoutData(ST_ItemInfo* item)
{
    // False only when there is both a record and its data; the caller then keeps ownership and
    // goes on.
    if (item && item->pData) {
        return false;
    }
    qWarning() << "CDataFactory: a record without data is not filed";
    // A null item also reaches this line, and deleting null does nothing; on true the caller must
    // return at once, because the item no longer exists.
    delete item;
    return true;
}

// --- insertions -----------------------------------------------------------------------

void CDataFactory::Push_Back4Weste(ST_ItemInfo* item, bool selectable)
{
    if (DropWithoutData(item)) {
        return;
    }
    ST_ItemInfoPtr record(item);
    const ST_BaseData* data = item->pData;
    // A locked row, one that is not selectable, adds no size and no count, so the totals and the
    // tick state only reflect what can be deleted.
    const qint64 size = selectable ? data->llSize : 0;
    const int count = selectable ? CountOf(data) : 0;
    // The default tick of the category: the junk categories are ticked and the others are not
    // (GetCheckStateByType).
    const int check = GetCheckStateByType(item->nSecondType);

    const int second = item->nSecondType;
    CItemData* parent = FindOrAddTypeGroup(m_pRoot, second, false, check);
    const int third = item->nThirdType;
    if (third != THIRD_SCAN_NONE) {
        parent = FindOrAddTypeGroup(parent, third, false, check);
    }
    // Read before AddLeaf takes over the record, because the loop below still needs the listed
    // size after the record's owner has changed.
    const qint64 listed = data->llSize;
    AddLeaf(parent, record.release(), false, selectable ? check : CHECK_STATE_DISABLED);
    // Walks from the row's group up to the root, root included. For example, a locked row of 4096
    // bytes adds 0 to the size and 0 to the count of its group, category and root, and 4096 to
    // each node's locked size.
    for (CItemData* node = parent; node; node = node->parent()) {
        node->AddSizeAndCount(size, count);
        if (!selectable) {
            node->AddLockedSize(listed);
        }
        // The root takes the totals but never changes its own check state.
        if (node == m_pRoot) {
            break;
        }
        // A category or group agrees with its rows: while every row is
        // locked it can be neither ticked nor counted; one row that may be
        // selected gives it its usual state.
        if (node->GetItems() == 0) {
            // A group whose rows are all locked has a count of 0 and is disabled; the first
            // selectable row to arrive raises its count and gives it the category's default tick,
            // not any state it held before.
            node->m_nCheckState = CHECK_STATE_DISABLED;
        } else if (node->m_nCheckState == CHECK_STATE_DISABLED) {
            node->m_nCheckState = check;
        }
    }
}

// Meant for the junk page after filing: a category whose selectable rows free 0 bytes while its
// locked rows hold some data would otherwise stay ticked even though cleaning it frees nothing.
void CDataFactory::UntickCategoriesThatFreeNothing()
{
    for (int i = 0; i < m_pRoot->DataCount(); ++i) {
        CItemData* category = m_pRoot->At(i);
        // Skipped: empty categories, disabled ones, ones that free something, and ones with no
        // locked size, because those already read correctly.
        if (category->DataCount() == 0 || category->m_nCheckState == CHECK_STATE_DISABLED ||
            category->GetSize() != 0 || category->GetLockedSize() == 0) {
            continue;
        }
        // Every row that may be selected, at any depth, and the groups
        // holding them; locked rows stay as they are.
        category->m_nCheckState = Qt::Unchecked;
        // An explicit stack replaces recursion; only children that hold children of their own are
        // pushed, and each of them is unticked before it is visited.
        std::vector<CItemData*> inner{category};
        while (!inner.empty()) {
            CItemData* node = inner.back();
            inner.pop_back();
            for (int c = 0; c < node->DataCount(); ++c) {
                const CItemRef child = node->ChildRef(c);
                // A locked row or group stays disabled, and nothing below it is visited.
                if (child.CheckState() == CHECK_STATE_DISABLED) {
                    continue;
                }
                child.SetCheckState(Qt::Unchecked);
                if (child.DataCount() > 0) {
                    inner.push_back(child.Object());
                }
            }
        }
    }
}

void CDataFactory::Push_Back4LargeFile(ST_ItemInfo* item)
{
    if (DropWithoutData(item)) {
        return;
    }
    const ST_ItemInfoPtr record(item);
    // The file kind is numbered from 1, e.g. SECOND_SCAN_IMAGE gives 1 and SECOND_SCAN_OTHER gives
    // 6; 0 stands for a type outside that range.
    const int typeKind = item->nSecondType >= SECOND_SCAN_IMAGE && item->nSecondType <= SECOND_SCAN_OTHER
        ? item->nSecondType - SECOND_SCAN_IMAGE + 1
        : 0;
    // Listed by what deleting it frees (CItemData), not by its length.
    const bool selectable = (item->pData->nFlag & kLargeFlagNotUsersToDelete) == 0;
    // Large files sit flat under the root, with no category; a locked file is shown disabled and
    // adds nothing to the totals.
    const CItemRef leaf = m_pRoot->AppendLeaf(*record, CItemData::kTextRecordName, CItemData::kTextRecordPath,
                                              selectable ? Qt::Unchecked : CHECK_STATE_DISABLED, false, typeKind);
    if (selectable) {
        // The size is the leaf's own, taken from what the row reports it frees, not the record's
        // llSize.
        m_pRoot->AddSizeAndCount(leaf.Size(), CountOf(item->pData));
    }
}

void CDataFactory::Push_Back4DuplicateFile(ST_ItemInfo* item)
{
    if (DropWithoutData(item)) {
        return;
    }
    const ST_ItemInfoPtr record(item);
    const ST_BaseData* data = item->pData;
    const qint64 size = data->llSize;
    const int count = CountOf(data);

    // Every file of one set carries the same strId, so the set's group is found by that key
    // directly under the root.
    const std::string_view key(data->strId.data(), data->strId.size());
    CItemData* group = FindChild(m_pRoot, key);
    if (!group) {
        // Named after the set's first file; its icon is that file's path,
        // read from the file's record.
        auto made = std::make_unique<CItemData>(QString(), QString(), m_pRoot, QString(), false);
        // The group is named after the strName of the first file to arrive, and keeps the set's id
        // as its key.
        made->SetExplicitTexts(std::string_view(data->strName.data(), data->strName.size()), std::string_view(), key);
        // Partly ticked once a ticked copy joins it (below).
        made->m_nCheckState = Qt::Unchecked;
        made->SetTypeKind(item->nSecondType);
        made->SetTextSources(CItemData::kTextExplicit, CItemData::kTextFirstChildPath);
        made->ReserveChildren(2);
        group = made.get();
        Append(m_pRoot, made.release());
    }
    // The file's id is its group's key: kept once, by the group. Copies are
    // ticked, but never one a running program holds (the engine refuses it).
    const bool ticked = DupRole(data->nFlag) != 0 && (data->nFlag & kDupFlagInUse) == 0;
    group->AppendLeaf(*record, CItemData::kTextRecordPath, CItemData::kTextExplicit,
                      ticked ? Qt::Checked : Qt::Unchecked, false, 0);
    if (ticked) {
        group->m_nCheckState = Qt::PartiallyChecked;  // its kept file is never ticked
    }
    // Every file of the set, ticked or not, adds its size and count to both the group and the
    // root.
    group->AddSizeAndCount(size, count);
    m_pRoot->AddSizeAndCount(size, count);
}

void CDataFactory::Push_Back4Privacy(ST_ItemInfo* item, bool selectable)
{
    if (DropWithoutData(item)) {
        return;
    }
    // The data is not const because the private-data cases below write the icon path, and
    // sometimes the name, into the record before the leaf takes it over.
    ST_BaseData* data = item->pData;
    const qint64 size = selectable ? data->llSize : 0;
    // A kind listed for its unfinished erase alone counts nothing; its row
    // is still one to erase.
    const bool noEntries = CItemData::ListsNoEntries(item);
    const int count = selectable && !noEntries ? CountOf(data) : 0;
    const int emptyRows = selectable && noEntries ? 1 : 0;
    // The totals go to the root, the category and the sub-group before the leaf exists; the order
    // does not matter, because the leaf adds nothing to them itself.
    m_pRoot->AddSizeAndCount(size, count);
    m_pRoot->AddRowsWithoutEntries(emptyRows);

    const int second = item->nSecondType;
    // Private-data categories are items and start unticked, whatever the type's junk default is.
    CItemData* parent = FindOrAddTypeGroup(m_pRoot, second, true, Qt::Unchecked);
    parent->AddSizeAndCount(size, count);
    parent->AddRowsWithoutEntries(emptyRows);

    const int third = item->nThirdType;
    QString subName = GetDisplayNameByType(third);
    QString subIcon = GetDisplayIconByType(third);
    QString subKey = QString::number(third);
    bool subGroup = true;
    const QString imageRoot = gSkin.GetImagePath();
    switch (third) {
    // Messages rows sit directly in their category, with no sub-group, and get the table's chat
    // icon.
    case THIRD_SCAN_IMESSAGE:
        data->strIconPath = GetDisplayIconByType(third).toStdString();
        // The record counts conversations; it names nothing itself.
        if (data->strName.empty() && data->strPath.empty()) {
            data->strName = QCoreApplication::translate("QObject", kMessagesRowName).toStdString();
        }
        subGroup = false;
        break;
    // A record with no third level only gets a sub-group under Mail Attachments, keyed by strId
    // and named and iconed from the record; elsewhere its row sits in the category.
    case THIRD_SCAN_NONE:
        // Mail attachments without a kind are filed per mail account.
        subGroup = second == SECOND_SCAN_MAIL_ATTACHMENTS;
        subName = FromUtf8(data->strName);
        subIcon = FromUtf8(data->strPath);
        subKey = FromUtf8(data->strId);
        break;
    // Network rows use their kind's table icon as the row icon.
    case THIRD_SCAN_OPEN_NETWORKS:
    case THIRD_SCAN_SECURE_NETWORKS:
        data->strIconPath = GetDisplayIconByType(third).toStdString();
        break;
    case THIRD_SCAN_RECENT_APPLICATIONS:
        // The recent applications, servers and documents rows get fixed default pictures under the
        // skin's image root.
        data->strIconPath = (imageRoot + QStringLiteral("DataIcon/app_default@2x.png")).toStdString();
        break;
    case THIRD_SCAN_RECENT_SERVERS:
        data->strIconPath = (imageRoot + QStringLiteral("DataIcon/recently_server_icon@2x.png")).toStdString();
        break;
    case THIRD_SCAN_RECENT_DOCUMENTS:
        data->strIconPath = (imageRoot + QStringLiteral("DataIcon/document_default@2x.png")).toStdString();
        break;
    default:
        break;
    }
    if (subGroup) {
        parent = FindOrAddGroup(parent, subKey, subName, subIcon, true, Qt::Unchecked);
        parent->AddSizeAndCount(size, count);
        parent->AddRowsWithoutEntries(emptyRows);
    }

    QString icon = FromUtf8(data->strIconPath);
    QString name = FromUtf8(data->strName);
    const int fourth = item->nFourthType;
    // A browser's kind of data is named from the table and then given its profile
    // (WithBrowserProfile), e.g. "Cookies (Work)"; it uses the fourth level's icon.
    if (fourth != FOURTH_SCAN_NONE) {
        name = GetDisplayNameByType(fourth);
        icon = GetDisplayIconByType(fourth);
        name = WithBrowserProfile(name, item);
    }
    if (icon.isEmpty()) {
        icon = FromUtf8(data->strPath);
    }
    // Mail Attachments rows are always named by the file name in their path, whatever the record's
    // name says; other rows fall back to that name only when they have none.
    if (name.isEmpty() || second == SECOND_SCAN_MAIL_ATTACHMENTS) {
        name = Functions::getNameFormPath(FromUtf8(data->strPath));
    }
    // Mail Attachments and Photo Junk rows are created without a shown count; the rest show
    // theirs.
    const bool showsCount = second != SECOND_SCAN_MAIL_ATTACHMENTS && second != SECOND_SCAN_PHOTO_JUNK;
    CItemData* leaf = new CItemData(name, icon, parent, QString(), showsCount);
    Append(parent, leaf);
    // From here the leaf holds the record; the caller must not delete it after filing.
    leaf->SetItemInfo(item);
    if (!selectable) {
        leaf->m_nCheckState = CHECK_STATE_DISABLED;
    }
}

void CDataFactory::Push_Back4App(ST_ItemInfo* item)
{
    if (DropWithoutData(item)) {
        return;
    }
    const ST_BaseData* data = item->pData;
    const qint64 size = data->llSize;
    const int count = CountOf(data);
    const int second = item->nSecondType;
    CItemData* group = FindOrAddTypeGroup(m_pRoot, second, true, Qt::Unchecked);
    AddLeaf(group, item, false, Qt::Unchecked);
    group->AddSizeAndCount(size, count);
    m_pRoot->AddSizeAndCount(size, count);
}

void CDataFactory::AddItemInfo(const ENSecondLevelScanType& type, const bool& isItemFlag)
{
    // Makes sure the category exists, even with no records, using the type's default tick; an
    // existing category is left as it is.
    const int number = type;
    FindOrAddTypeGroup(m_pRoot, number, isItemFlag, GetCheckStateByType(type));
}

// --- sorting --------------------------------------------------------------------------

namespace {

// Chromium's rows follow Google Chrome's under Online Traces, whatever their
// counts: the browser and its open-source base side by side.
void KeepChromiumAfterChrome(CItemData* node)
{
    // Only the Online Traces category holds the browser groups; every other node returns at once.
    if (node->GetIdentify() != QString::number(SECOND_SCAN_ONLINE_TRACES)) {
        return;  // only the category's sub-groups; no leaf is made into an object
    }
    int chrome = -1;
    int chromium = -1;
    for (int i = 0; i < node->DataCount(); ++i) {
        const QString id = node->At(i)->GetIdentify();
        if (id == QString::number(THIRD_SCAN_CHROME)) {
            chrome = i;
        } else if (id == QString::number(THIRD_SCAN_CHROMIUM)) {
            chromium = i;
        }
    }
    // Nothing to do when either browser is missing or Chromium already sits right after Chrome.
    if (chrome < 0 || chromium < 0 || chromium == chrome + 1) {
        return;
    }
    // Rebuilds the order with Chromium moved to sit right after Chrome, e.g. [A, Chrome, B,
    // Chromium] becomes [A, Chrome, Chromium, B], and [Chromium, A, Chrome] becomes [A, Chrome,
    // Chromium].
    std::vector<CItemData*> order;
    for (int i = 0; i < node->DataCount(); ++i) {
        if (i == chromium) {
            continue;
        }
        order.push_back(node->At(i));
        if (i == chrome) {
            order.push_back(node->At(chromium));
        }
    }
    node->ReorderChildren(order);
}

template <typename SortOne>
void SortEveryLevel(CItemData* root, SortOne sortOne)
{
    // A single LayoutChange scope covers the whole walk, so every level is reordered within one
    // change of the root.
    CItemData::LayoutChange change(root);
    std::vector<CItemData*> queue{root};
    for (size_t next = 0; next < queue.size(); ++next) {
        CItemData* node = queue[next];
        // Each node is sorted before its inner children are queued, so a breadth-first walk visits
        // every level in its new order.
        sortOne(node);
        node->AppendInnerChildren(&queue);
    }
}

}  // namespace

void CDataFactory::SortBySize()
{
    // Sorts by size only; unlike SortByNumber it does not move Chromium back after Chrome.
    SortEveryLevel(m_pRoot, [](CItemData* node) { node->SortBySize(); });
}

void CDataFactory::NameBrowserRows()
{
    // Relabels the Chrome and Chromium rows of Online Traces only; a tree without that category,
    // or without a given browser's group, is left unchanged.
    const CItemData* online = FindChild(m_pRoot, std::to_string(SECOND_SCAN_ONLINE_TRACES));
    for (int browser : {THIRD_SCAN_CHROME, THIRD_SCAN_CHROMIUM}) {
        CItemData* group = online ? FindChild(const_cast<CItemData*>(online), std::to_string(browser)) : nullptr;
        if (group == nullptr) {
            continue;
        }
        std::vector<CItemData*> rows;
        QSet<QString> installs;
        for (int i = 0; i < group->DataCount(); ++i) {
            CItemData* row = group->At(i);
            const ST_ItemInfo* record = row->GetItemInfo();
            // Only rows of one profile's kind of data take part; rows without a record, data or
            // fourth level keep their names.
            if (record == nullptr || record->pData == nullptr || record->nFourthType == FOURTH_SCAN_NONE) {
                continue;
            }
            rows.push_back(row);
            // The install is the part of the profile key before the first '/', e.g. "chromium" for
            // "chromium/Profile 1".
            installs.insert(FromUtf8(record->pData->strId).section(QLatin1Char('/'), 0, 0));
        }
        const platform::ChromeBrowser family =
            browser == THIRD_SCAN_CHROMIUM ? platform::ChromeBrowser::kChromium : platform::ChromeBrowser::kGoogleChrome;
        auto nameOf = [&](const ST_ItemInfo* record, bool withFolder) {
            QString install;
            platform::ChromeBrowserPlace place;
            // The install's label is added only when rows from more than one install sit in the
            // group; a key that FindChromeProfile cannot resolve leaves the label out.
            if (installs.size() > 1 &&
                platform::FindChromeProfile(family, platform::HomeDir(), record->pData->strId, &place, nullptr)) {
                // The Linux package's label is empty: its rows keep their names.
                install = QString::fromStdString(place.label);
            }
            return WithBrowserProfile(GetDisplayNameByType(record->nFourthType), record, withFolder, install);
        };
        // Two profiles of one install may share a name: those rows name
        // their folders too.
        QHash<QString, int> seen;
        std::vector<QString> names;
        // For example, two profiles both named "Work" in one install each give "Cookies (Work)",
        // which seen counts twice, so both are renamed "Cookies (Work, Profile 1)" and "Cookies
        // (Work, Profile 2)".
        for (CItemData* row : rows) {
            names.push_back(nameOf(row->GetItemInfo(), false));
            ++seen[names.back()];
        }
        for (size_t i = 0; i < rows.size(); ++i) {
            const QString name = seen.value(names[i]) > 1 ? nameOf(rows[i]->GetItemInfo(), true) : names[i];
            // A row whose name would not change is skipped; a changed one gets an explicit name
            // stored as UTF-8 bytes, which replaces the name taken from its source.
            if (name == rows[i]->GetDisplayName()) {
                continue;
            }
            const QByteArray bytes = name.toUtf8();
            rows[i]->m_nNameSource = CItemData::kTextExplicit;
            rows[i]->SetExtraBytes(CItemData::kName, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
        }
    }
}

void CDataFactory::SortByNumber()
{
    SortEveryLevel(m_pRoot, [](CItemData* node) {
        node->SortByNumber();
        // Runs after each node's own sort, so Chromium's place is the last thing decided at that
        // level.
        KeepChromiumAfterChrome(node);
    });
}

// --- vocabulary -------------------------------------------------------------------------

int CDataFactory::GetCheckStateByType(const ENSecondLevelScanType& type)
{
    // The numbers from SECOND_SCAN_SYSTEM_JUNK to SECOND_SCAN_ITUNES_JUNK, inclusive, start
    // ticked; every other type starts unticked.
    return (type >= SECOND_SCAN_SYSTEM_JUNK && type <= SECOND_SCAN_ITUNES_JUNK) ? Qt::Checked : Qt::Unchecked;
}

bool CDataFactory::HoldsMacOSDataOnly(int type)
{
    // True for these eleven second-level types only; any other number, unknown ones included,
    // gives false.
    switch (type) {
    case SECOND_SCAN_ITUNES_JUNK:
    case SECOND_SCAN_IOS_JUNK:
    case SECOND_SCAN_UNUSED_DISK_IMAGES:
    case SECOND_SCAN_CHAT_DATA:
    case SECOND_SCAN_MAIL_ATTACHMENTS:
    case SECOND_SCAN_PHOTO_JUNK:
    case SECOND_SCAN_INTERNET_EXTENSIONS:
    case SECOND_SCAN_QUICKLOOK_EXTENSIONS:
    case SECOND_SCAN_SPOTLIGHT_EXTENSIONS:
    case SECOND_SCAN_SAFARI_EXTENSIONS:
    case SECOND_SCAN_DICTIONARY_EXTENSIONS:
        return true;
    default:
        return false;
    }
}

QString CDataFactory::GetDisplayNameByType(const int& type)
{
    const TypeName* entry = FindType(type);
    // Translated in the "QObject" context, the one QT_TRANSLATE_NOOP marked the table's names
    // with; an unknown type gives an empty name.
    return entry ? QCoreApplication::translate("QObject", entry->name) : QString();
}

QString CDataFactory::GetDisplayIconByType(const int& type)
{
    const TypeName* entry = FindType(type);
    if (!entry || !entry->icon) {
        return QString();
    }
    // The skin's image root followed by the table's file name; empty for an unknown type.
    return gSkin.GetImagePath() + QLatin1String(entry->icon);
}

QString CDataFactory::WithBrowserProfile(const QString& kind, const ST_ItemInfo* record, bool withFolder,
                                        const QString& install)
{
    // Two profiles of one browser have the same kinds: a row of any profile
    // but the one the browser makes first ("Default") says whose it is, by
    // the name the user gave the profile, so no two rows read alike.
    if (record == nullptr || record->pData == nullptr
        || (record->nThirdType != THIRD_SCAN_CHROME && record->nThirdType != THIRD_SCAN_CHROMIUM)) {
        // Any record that is not of Chrome or Chromium keeps the plain kind name.
        return kind;
    }
    const ST_BaseData& data = *record->pData;
    const QString path = FromUtf8(data.strPath);
    const QString folder = path.section(QLatin1Char('/'), -1);
    // The profile's name, its folder, its install: each that tells it apart.
    QStringList parts;
    // The profile's name is shown unless the row belongs to the "Default" folder and no folder is
    // asked for; a folder equal to the profile's name is not repeated.
    if (!data.strName.empty() && !path.isEmpty() && (withFolder || folder != QLatin1String("Default"))) {
        parts << FromUtf8(data.strName);
        if (withFolder && folder != parts.last()) {
            parts << folder;
        }
    }
    if (!install.isEmpty()) {
        parts << install;
    }
    if (parts.isEmpty()) {
        return kind;
    }
    // Parts are folded left into "%1, %2", then wrapped in "%1 (%2)", e.g. "Cookies" with "Work",
    // "Profile 1" and install "L" gives "Cookies (Work, Profile 1, L)"; with no parts the kind
    // comes back unchanged.
    QString named = parts.takeFirst();
    for (const QString& part : parts) {
        named = QCoreApplication::translate("CDataFactory", "%1, %2",
                                            "a browser's profile's name, then its folder or its install")
                    .arg(named, part);
    }
    return QCoreApplication::translate("CDataFactory", "%1 (%2)", "a browser's kind of data, then the name of the profile")
        .arg(kind, named);
}

QString CDataFactory::BrowserRowTail(const QString& name, const ST_ItemInfo* record)
{
    if (record == nullptr || record->nFourthType == FOURTH_SCAN_NONE
        || (record->nThirdType != THIRD_SCAN_CHROME && record->nThirdType != THIRD_SCAN_CHROMIUM)) {
        return QString();
    }
    // Where a language puts the kind first, the rest is what tells the row
    // from its neighbours.
    const QString kind = GetDisplayNameByType(record->nFourthType);
    // For example, name "Cookies (Work)" with kind "Cookies" gives " (Work)"; a name that does not
    // start with the kind, or is no longer than it, gives an empty string.
    return name.size() > kind.size() && name.startsWith(kind) ? name.mid(kind.size()) : QString();
}

QString CDataFactory::BrowserRowTailCutFirst(const QString& tail, const ST_ItemInfo* record)
{
    if (tail.isEmpty() || record == nullptr || record->pData == nullptr || record->pData->strName.empty()) {
        return QString();
    }
    // The default profile's row names no profile unless its folder shows
    // beside the name (WithBrowserProfile).
    const QString folder = FromUtf8(record->pData->strPath).section(QLatin1Char('/'), -1);
    // A "Default" folder's tail carries the profile's name only when it also shows the folder, so
    // without that the tail names no profile.
    if (folder == QLatin1String("Default") && !tail.contains(folder)) {
        return QString();
    }
    const QString profile = FromUtf8(record->pData->strName);
    // Gives back the profile's name when the tail contains it, e.g. tail " (Work)" with strName
    // "Work" gives "Work"; otherwise an empty string.
    return tail.contains(profile) ? profile : QString();
}

QString CDataFactory::GetPrivacyStateText(const ST_ItemInfo* record)
{
    // nFlag holds these bits only on the items of a database's kind.
    if (record == nullptr || record->pData == nullptr || record->nFirstType != FIRST_SCAN_PRIVACY ||
        (record->nThirdType != THIRD_SCAN_SAFARI && record->nThirdType != THIRD_SCAN_CHROME &&
         record->nThirdType != THIRD_SCAN_CHROMIUM && record->nThirdType != THIRD_SCAN_IMESSAGE)) {
        return QString();
    }
    const int flags = record->pData->nFlag;
    // An unreadable database takes precedence: a record with both bits shows only this text.
    if (flags & kPrivacyFlagUnreadable) {
        return QCoreApplication::translate("CDataFactory", "The database is locked or damaged.");
    }
    if (flags & kPrivacyFlagEraseUnfinished) {
        return QCoreApplication::translate("CDataFactory", "Erase not finished.");
    }
    return QString();
}

QString CDataFactory::GetPrivacyEntryText(const ST_ItemInfo* record)
{
    if (record == nullptr || record->pData == nullptr || record->nFirstType != FIRST_SCAN_PRIVACY) {
        return QString();
    }
    const ST_BaseData& data = *record->pData;
    switch (record->nThirdType) {
    case THIRD_SCAN_RECENT_APPLICATIONS:
    case THIRD_SCAN_RECENT_SERVERS:
    case THIRD_SCAN_RECENT_DOCUMENTS:
        // An entry whose target the list does not know carries its name.
        return data.strPath == data.strName ? QString() : FromUtf8(data.strPath);
    case THIRD_SCAN_OPEN_NETWORKS:
    case THIRD_SCAN_SECURE_NETWORKS:
        return FromUtf8(data.strId);
    case THIRD_SCAN_CHROME:
    case THIRD_SCAN_CHROMIUM:
        // A kind of one profile: the name the user gave the profile in the
        // browser, then its folder (two installs may both have "Person 1").
        if (record->nFourthType == FOURTH_SCAN_NONE || data.strName.empty()) {
            return QString();
        }
        // For example, "Profile: Work" followed by a newline and the record's path; the second
        // line is left out when the path is empty.
        return QCoreApplication::translate("CDataFactory", "Profile: %1").arg(FromUtf8(data.strName)) +
               (data.strPath.empty() ? QString() : QLatin1Char('\n') + FromUtf8(data.strPath));
    default:
        return QString();
    }
}

QString CDataFactory::GetPrivacyToolTip(const ST_ItemInfo* record)
{
    QStringList lines;
    // The entry's line comes first and its state second; empty lines are dropped, so a record with
    // neither gives an empty tooltip.
    for (const QString& line : {GetPrivacyEntryText(record), GetPrivacyStateText(record)}) {
        if (!line.isEmpty()) {
            lines << line;
        }
    }
    return lines.join(QLatin1Char('\n'));
}

QString CDataFactory::GetFreedToolTip(int flag)
{
    QStringList lines;
    // Each bit set adds one line, always in this order; a flag of 0 gives an empty string.
    if (flag & kFreedKeptByOtherNames) {
        lines << QCoreApplication::translate("CDataFactory",
                                             "Frees nothing: other names of this file, not in this list, keep it on the disk.");
    }
    if (flag & kFreedSharedBlocks) {
        lines << QCoreApplication::translate("CDataFactory",
                                             "Frees nothing: other files share its blocks (reflink copies, snapshots).");
    }
    if (flag & kFreedCountedElsewhere) {
        lines << QCoreApplication::translate("CDataFactory", "Counted once, with another name of this file in this list.");
    }
    if (flag & kFreedAtMostCompressed) {
        lines << QCoreApplication::translate("CDataFactory", "Compressed on disk: deleting it frees less than its size.");
    }
    return lines.join(QLatin1Char('\n'));
}

QString CDataFactory::AdministratorNeededText()
{
    // The same text that the clean outcome CLEAN_OUTCOME_NEEDS_ADMINISTRATOR shows, so the locked
    // rows and the outcome read alike.
    return CleanOutcomeText::Text(CLEAN_OUTCOME_NEEDS_ADMINISTRATOR, 0, QString());
}

QString CDataFactory::OtherUsersFileText()
{
    return QCoreApplication::translate("CDataFactory",
                                       "This file belongs to another user; it cannot be deleted from your account.");
}

QString CDataFactory::LockedRowText(ENFirstLevelScanType page, int recordFlag)
{
    // Every locked row on the large-files page, and junk rows carrying kJunkFlagNotUsersFile,
    // belong to another user; any other locked row needs an administrator.
    const bool othersFile = page == FIRST_SCAN_LARGE_FILES ||
                            (page == FIRST_SCAN_JUNK && (recordFlag & kJunkFlagNotUsersFile) != 0);
    return othersFile ? OtherUsersFileText() : AdministratorNeededText();
}

QString CDataFactory::GetDisplayTypeByType(const int& type)
{
    // For example, SECOND_SCAN_IMAGE gives "Image"; numbers outside the range give an empty string
    // instead of reading past kFileKinds.
    if (type < SECOND_SCAN_IMAGE || type > SECOND_SCAN_OTHER) {
        return QString();
    }
    return QCoreApplication::translate("QObject", kFileKinds[type - SECOND_SCAN_IMAGE]);
}
