#pragma once

#include <BrevoxCore/ScanRecords.h>

#include <QSet>
#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>

class CAppItemInfo;
class Ui_CAppScanResultView;

// How the application list is ordered.
enum EnSortPlan : int {
    eSortByName = 0,
    eSortByInstallDate = 1,
    eSortBySize = 2,
    eSortByFrequency = 3,
};

// The list of installed applications the application scan found, one row
// (CAppItemInfo) per application: grows while the scan runs, is sorted by
// last use when it ends, can be sorted by each header, and lets the user
// uninstall the applications one by one. Before it asks for an uninstall it
// has the user quit the application when it is running, then shows what the
// uninstall takes and asks for a Yes.
//
// Rows refer to the controller's records and find them by the identifier in
// strId; the page owns no record. Interface thread only.
class CAppScanResultView : public QWidget
{
    Q_OBJECT
public:
    explicit CAppScanResultView(QWidget* parent = nullptr);
    ~CAppScanResultView() override;

    // Appends a row for the record.
    void AddData(ST_ItemInfo* item);
    // The progress bar moves on by one (up to 99).
    void UpdateScanNumbers();
    // The scan ended: no-data page or the list ordered by last use.
    void ScanOver();
    // The row of the record shows "Uninstalling..." until its result comes.
    void SetUninstalling(ST_ItemInfo* item);
    // Removes the row on success, marks it failed otherwise (reason: its
    // failure tip); then the title.
    void UpdateUninstallStatus(ST_ItemInfo* item, bool success, const QString& reason = QString());

    // The rows in table order (tests and the controller read them).
    const QVector<CAppItemInfo*>& Rows() const { return m_vecAppItem; }

    static bool CompareApp(CAppItemInfo* a, CAppItemInfo* b);

    // How the page learns whether an application runs and has the user quit
    // it: true when the uninstall may go on. The default looks for the
    // user's processes running from inside the bundle and, when there are
    // any, shows the close-applications prompt, whose "Quit All" ends them by
    // pid. Tests replace it; null restores.
    using QuitCheck = std::function<bool(const QString& bundlePath)>;
    static void SetQuitCheck(QuitCheck check);

signals:
    void signalUninstallApp(ST_ItemInfo* pData);
    void signalBackHome();

public slots:
    void slotBackHome();
    void slotSortByInstallDate();
    void slotSortBySize();
    void slotSortByFrequency();
    void slotSortByName();
    void slotUpdateScanStatus();
    void slotUninstallApp(ST_ItemInfo* pData);
    void SlotitemSelectionChanged();

private:
    void InitView();
    void InitConnection();
    void ConnectRow(CAppItemInfo* row);
    void ShowNodataView(bool noData);
    void SortData(EnSortPlan plan, bool desc);
    void SortBy(EnSortPlan plan, int& state);
    void UpdateSortIconStatus();
    void SetScrollHandleVisible(bool visible);
    void UpdateTitle();
    // Asks "Uninstall <name>?" with what goes as details; true on Yes.
    bool ConfirmUninstall(const ST_ItemInfo* item);
    // One line per file the uninstall takes ("size  path"): the bundle, then
    // its leftovers unless another listed copy keeps them.
    QString UninstallDetails(const ST_ItemInfo* item) const;
    // Whether another copy of the application (the same key) stays listed,
    // not counting copies whose uninstall is queued.
    bool OtherCopyListed(const ST_ItemInfo* item) const;
    // After a copy left the list: a copy of the same application that is now
    // the last one listed counts the leftovers its uninstall takes too.
    void CountLeftoversOfLastCopies(const std::string& appKey);

    Ui_CAppScanResultView* ui;
    int m_nInstallDateSortState = 0;
    int m_nSizeSortState = 0;
    int m_nFrequencySortState = 0;
    int m_nNameSortState = 0;
    QString m_strImagePath;
    int m_nProgressValue = 1;
    QVector<CAppItemInfo*> m_vecAppItem;  // children of the table's viewport
    // Identifiers of the rows whose uninstall was asked for and has not
    // reported yet: a sort rebuilds the rows and must keep them in their
    // uninstalling state (else the button would offer a second uninstall).
    QSet<QString> m_setUninstalling;

    static EnSortPlan s_SortPlan;
    static bool s_bDesc;
};
