#pragma once

#include <BrevoxCore/ScanRecords.h>

#include <QString>

#include <memory>
#include <string_view>
#include <unordered_map>

class CItemData;
class ChildIndex;

// Builds the CItemData tree of one scan from the records a module receives,
// and names the type numbers (display name, icon, file kind).
//
// Every insertion takes the record: it ends in exactly one leaf, which owns
// it (a record without data is freed at once). The leaves of found files
// (junk, large files, duplicates, extensions) are compact ones, which keep
// the record in a compact form and free the one handed in (see CItemData).
// Groups and sub-groups are found again by their identify text (a type
// number in decimal, or the duplicate set's or mail account's strId) through
// a lookup table, never a walk over the siblings, so a million top-level
// duplicate groups cost nothing extra.
//
// Ownership: the factory owns the root and with it every node and record.
// Threads: interface thread only.
class CDataFactory
{
public:
    CDataFactory();
    ~CDataFactory();
    CDataFactory(const CDataFactory&) = delete;
    CDataFactory& operator=(const CDataFactory&) = delete;

    // Junk: group per second-level type, sub-group per third-level type
    // (none for THIRD_SCAN_NONE), leaf.
    // A leaf that is not selectable (another user's entry of the home,
    // kJunkFlagNotUsersFile; or one the desktop user may not delete when no
    // task server ran the scan) is listed locked (CHECK_STATE_DISABLED) and
    // left out of its ancestors' sizes and counts: it is not among what can
    // be cleaned.
    void Push_Back4Weste(ST_ItemInfo* item, bool selectable = true);
    // Once the junk scan has ended: a category beside whose locked rows the
    // rows that may be selected hold no bytes (nothing it would free is
    // counted) starts unticked, those rows with it; its figure is then its
    // locked rows' bytes (CItemData::GetDisplaySize), as a category of
    // locked rows alone shows them.
    void UntickCategoriesThatFreeNothing();
    // Large files: one leaf per file directly under the root. A file the
    // user may not delete (kLargeFlagNotUsersToDelete) is listed locked and
    // left out of the root's size and count, as Push_Back4Weste's.
    void Push_Back4LargeFile(ST_ItemInfo* item);
    // Duplicates: group per strId, one leaf per copy (copies checked, the
    // original, nFlag 0, unchecked).
    void Push_Back4DuplicateFile(ST_ItemInfo* item);
    // Privacy: group per second-level type, sub-group per third-level type
    // or mail account, leaf named after its browser data kind.
    // A leaf that is not selectable is listed as Push_Back4Weste's.
    void Push_Back4Privacy(ST_ItemInfo* item, bool selectable = true);
    // Extensions: group per second-level type, leaf.
    void Push_Back4App(ST_ItemInfo* item);
    // An empty category under the root unless one with that number exists.
    void AddItemInfo(const ENSecondLevelScanType& type, const bool& isItemFlag);

    // The root (still owned by the factory).
    CItemData* GetItemData() const { return m_pRoot; }
    int GetNumber() const;
    qint64 GetSize() const;

    // Every level of the tree, largest first (stable for equal keys).
    void SortBySize();
    void SortByNumber();
    // Names the rows of the browsers of Chrome's family (under Online
    // Traces) once all are in, so that no two rows of a browser read alike:
    // where two of its installs hold data, each row of an install but the
    // browser's Linux package says which ("(Work, snap)", "(Flatpak)");
    // where two profiles of one install share a name, its folder follows
    // the name ("(Work, Profile 2)").
    void NameBrowserRows();

    // --- the vocabulary of type numbers ---------------------------------------
    // Checked (2) for 1001 to 1004, else unchecked (0).
    static int GetCheckStateByType(const ENSecondLevelScanType& type);
    // Whether a category holds only data that exists at macOS's own places
    // (iTunes's and iOS devices' leftovers, disk images, Messages' chats,
    // Mail's attachments, the Photos library's caches, the five kinds of
    // browser and system extensions): on a Linux desktop
    // its row is shown only when the scan found such data (a copied
    // ~/Library). The category stays in the tree, with its number.
    static bool HoldsMacOSDataOnly(int type);
    // Translated display name (context "QObject"); empty for an unknown number.
    static QString GetDisplayNameByType(const int& type);
    // Icon path under the skin's image root; empty for a number without one.
    static QString GetDisplayIconByType(const int& type);
    // Translated file-kind name of 1020 to 1025; empty otherwise.
    static QString GetDisplayTypeByType(const int& type);
    // The state a privacy record of a database's kind carries in its
    // kPrivacyFlag* bits, as the row's tool tip (context "CDataFactory"):
    // the unreadable database first, since it is also why an erase of it
    // fails; empty for any other record and for null.
    // The row's name of a kind of a browser's profile: the kind, and for
    // every profile but the default one the name the user gave it; with
    // withFolder the profile's folder after its name (for any profile);
    // with an install's label, that last ("Cookies (Work, snap)").
    static QString WithBrowserProfile(const QString& kind, const ST_ItemInfo* record, bool withFolder = false,
                                      const QString& install = QString());
    // The end of a browser's row name that a cut keeps longest: what
    // follows its kind (" (Work, snap)"); empty for any other row.
    static QString BrowserRowTail(const QString& name, const ST_ItemInfo* record);
    // The part of that tail a cut takes first: the name the user gave the
    // profile, where the tail holds it (" (Équipe Zoë 日本 ✓, snap)" gives
    // "Équipe Zoë 日本 ✓"), so that the install's name and the folder after
    // it still show; empty otherwise.
    static QString BrowserRowTailCutFirst(const QString& tail, const ST_ItemInfo* record);
    static QString GetPrivacyStateText(const ST_ItemInfo* record);
    // What tells a privacy row from others of its name: a recent item's
    // target path (a server's /Volumes/ path), a Wi-Fi network's key in the
    // system's preferences, the profile of a Google Chrome or Chromium kind
    // ("Profile: Work" and its folder on a second line). Empty for other
    // records, for null, and for a recent item whose path is only its name
    // again.
    static QString GetPrivacyEntryText(const ST_ItemInfo* record);
    // The tool tip of a privacy row: its entry text and its state text, one
    // a line ("\n"); empty when it has neither.
    static QString GetPrivacyToolTip(const ST_ItemInfo* record);
    // The tool tip of a found item listed locked because the desktop user
    // may not delete it (context "CDataFactory").
    static QString AdministratorNeededText();
    // Why a large file the user may not delete, or another user's junk
    // entry of the home, is locked.
    static QString OtherUsersFileText();
    // Why a row of that page whose record carries `recordFlag` was listed
    // locked by its scan: another user's file (every locked large file, a
    // junk entry with kJunkFlagNotUsersFile), else administrator rights are
    // needed (a junk row of a scan without the task server).
    static QString LockedRowText(ENFirstLevelScanType page, int recordFlag);
    // Why a found item frees less than it holds on the disk, from the
    // kFreed* bits of its record's flag (ScanRecords.h), a line per reason;
    // empty when none is set.
    static QString GetFreedToolTip(int flag);

private:
    static std::string_view IdentifyOf(const CItemData* node);
    // The lookup table of a parent's children, made when first needed.
    ChildIndex& IndexOf(CItemData* parent);
    // The first child of `parent` whose identify is `key` (UTF-8), or null.
    CItemData* FindChild(CItemData* parent, std::string_view key);
    // The group `key` under `parent`, made (and appended) when missing.
    CItemData* FindOrAddGroup(CItemData* parent, const QString& key, const QString& name, const QString& icon,
                              bool isItem, int checkState);
    // The group of a type number (its display name and icon) under `parent`.
    CItemData* FindOrAddTypeGroup(CItemData* parent, int number, bool isItem, int checkState);
    // Appends a node and records it in the lookup table.
    void Append(CItemData* parent, CItemData* child);
    // A compact leaf named after its record (strName, else the file name of
    // strPath) with its path as icon, appended to `parent`; takes the record.
    void AddLeaf(CItemData* parent, ST_ItemInfo* item, bool isItem, int checkState);
    // Frees a record that has no data; true when it did.
    static bool DropWithoutData(ST_ItemInfo* item);

    CItemData* m_pRoot;
    // Per parent: identify text to the first child carrying it. Forgotten
    // when a node leaves the tree (the root's structure epoch changes).
    std::unordered_map<const CItemData*, std::unique_ptr<ChildIndex>> m_index;
    quint32 m_nIndexEpoch = 0;
};
