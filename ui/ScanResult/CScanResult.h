#pragma once

#include <BrevoxCore/ScanTypes.h>

#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "CItemData.h"
class CThirdItem;
class CCleanStopQuestion;
class CleanFailureNote;
class QMovie;
class SecondItem;
class Ui_ScanResult;

// The header pages of the result pages (shared with the duplicate and
// large-file result page).
enum EPageHeaderPage : int {
    HEADER_PAGE_RESULT = 0,    // back button, result sentence or size summary, action button
    HEADER_PAGE_CLEANING = 1,  // cancelling animation or progress bar, in-progress text, Cancel
};

// The result page of a scan by categories, for the junk (type 0, one page
// per quick and deep tree), privacy (1) and extension (4) results: one row
// per category (SecondItem) on the left, the selected category's detail pane
// (CThirdItem) on the right, a header with the summary and the action button
// or, during a clean, a progress bar with Cancel, and a clean-finished page.
// The page never starts or stops work itself: it emits signals to its
// controller, which drives it through the operations below.
//
// While the cleaning header shows, the card is read-only: the check boxes
// and Select All ignore presses (they keep painting), so the selection a
// pass works through cannot change under it.
//
// Interface thread only. The tree belongs to the controller's CDataFactory;
// the page never deletes it and tolerates its deletion (a return home
// deletes the trees before the deferred deletion of the page).
class CScanResult : public QWidget
{
    Q_OBJECT
public:
    CScanResult(QWidget* parent, ENFirstLevelScanType type);
    ~CScanResult() override;

    // Binds the page to a result tree (one row and pane per category, but
    // for an empty category of macOS's data alone: HoldsMacOSDataOnly);
    // false for a null root.
    bool SetItemData(CItemData* root);
    void AddItem(CItemData* category);

    void SetLabelCleanResult(const QString& text);
    // After a clean: the success mark when nothing failed, else the warning
    // mark, on the finished page and before the header's sentence (set
    // after the sentence), with why the failed items were kept under the
    // sentence and as the mark's tip.
    void SetFinishedMark(bool anyFailed);
    // Shows, beside the action button, a button with this text that emits
    // signalReturn (the junk quick page leads to the deep results with it,
    // whatever is ticked). Hidden until asked for.
    void ShowReturnButton(const QString& text);
    void SetLabelCleanedCondition(const QString& text);
    // One plain line under the category card (an empty text hides it).
    void SetNoticeText(const QString& text);
    // A remark in smaller letters under the header's sentence (an empty text
    // hides it).
    void SetLabelCleanNote(const QString& text);
    // The remark of the clean-finished page; an empty text restores the
    // page's own.
    void SetCleanRemark(const QString& text);
    void ShowScanResultView();
    void ShowCleanSuccess(const bool& hideDetails);
    void SetHeaderPage(EPageHeaderPage page);
    void UpdataCleanEnd();
    void UpdataScanEnd();
    // The junk sentence after a clean. remainingSize: the bytes still
    // listed, failed items included (the total shown).
    void UpdataWasteCleanEndTips(int failedCount, qint64 cleanedSize, qint64 failedSize, qint64 remainingSize);
    // The junk header before any clean: the size summary ("X in total, Y
    // selected."), with listedSize as the total; nothing is said to have
    // been cleaned. Also for a page not shown yet (the deep page after a
    // scan).
    void ShowSizeSummary(qint64 listedSize);
    void SetProgressBarTotal();
    qint64 GetSelectedDatasize();
    Qt::CheckState GetCheckBoxAllState();

    ENFirstLevelScanType GetScanType() const { return m_enScanType; }
    bool IsReadOnly() const { return m_bReadOnly; }

signals:
    void signalReturnHome();
    void signalReturn();
    void signalBackScanResultView();
    void signalClean();
    void signalCleanStop();
    // The clean waits (true) while the stop question is open, or goes on
    // (false).
    void signalCleanHold(bool hold);
    void signalViewHide();
    void signalSecondItemClicked(SecondItem* item);
    void signalCheckboxChange(Qt::CheckState state);

public slots:
    void slotChickedWarningIcon(QString sIdentify);
    void slotClickedClean();
    void slotClickedStopClean();
    void slotCheckBoxClicked();
    void slotClickedBackHome();
    void slotCheckBoxSecondAllStateChanged(int state);
    void slotSecondItemClicked(SecondItem* pItem);
    void slotCheckboxAllChange();
    void slotCheckedDataSizeChanged();
    void slotUpdataProgressBar(CItemData*);

protected:
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitView();
    // The header as tall as its sentence and remark need (at least its own
    // 80 px), the card shorter by as much.
    void FitHeaderToNote();
    // The line under the sentence and the header mark's tip (empty: none).
    void ShowFailureReason(const QString& reason);
    void InitConnect();
    // Asks a Yes/No question with a details line; true only for Yes. The box
    // closes by itself when the page is hidden.
    bool Confirm(const QString& text, QString details);
    void SetReadOnly(bool readOnly);
    static bool IsChinese();
    // The size summary's two figures: the total listed, and what is
    // selected now (with the Chinese punctuation after them).
    QString TotalSizeText(qint64 listedSize) const;
    QString SelectedSizeText();

    Ui_ScanResult* ui;
    int m_nCleanTotal = 0;
    int m_nCleanDone = 0;
    ENFirstLevelScanType m_enScanType;
    QMovie* m_pMovie = nullptr;         // child of the animation label
    CCleanStopQuestion* m_pStopQuestion = nullptr;  // child
    QString m_strCleaningTips;
    QPointer<CItemData> m_pRootData;    // not owned
    CleanFailureNote* m_pFailureNote = nullptr;  // child of the header's mark
    QMap<SecondItem*, CThirdItem*> m_mapSecondToThird;
    bool m_bReadOnly = false;
};
