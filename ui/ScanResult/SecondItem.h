#pragma once

#include <QPointer>
#include <QWidget>

#include "CItemData.h"
class QMovie;
class Ui_SecondItem;

// Looks of SetItemStatus.
enum ESecondItemStatus : int {
    eSecondItemNormal = 0,     // unselected background
    eSecondItemSelected = 1,   // selected background
    eSecondItemEmpty = 2,      // empty category
    eSecondItemUnchecked = 3,  // check box disabled and unchecked
    eSecondItemNoAccess = 4,   // no permission
};

// One row of the category list of a result page (CScanResult): check box,
// category icon, name, remaining size and one status mark (success tick,
// warning mark or a small loading animation). It keeps its box in step with
// the category's check state, follows the category's clean status while a
// clean runs, and shows whether it is the selected row.
//
// Interface thread only. The category node belongs to the module's tree; the
// row only writes its check state.
class SecondItem : public QWidget
{
    Q_OBJECT
public:
    SecondItem(CItemData* item, QWidget* parent = nullptr);
    ~SecondItem() override;

    QString GetItemIdentify();
    // Selects the row (a disabled row does nothing).
    void SetItemClicked();
    void UpdateItemStatus();
    void SetCleaningStatus();
    void SetFailStatus();
    void SetItemStatus(ESecondItemStatus status);
    // The text is the warning mark's tool tip.
    void ShowItemWarning(const QString& text, const bool& enabled);

    // While read-only (a clean runs) the box ignores presses; it keeps
    // painting the category's state.
    void SetReadOnly(bool readOnly);
    // Whether the category still has an item that can be selected.
    bool HasSelectableItems() const;

    CItemData* GetItemData() const { return m_pItemData; }

signals:
    void signalItemClicked(SecondItem* item);
    void signalCheckBoxClick(Qt::CheckState state);
    void signalCheckBoxChanged(Qt::CheckState state);
    void signalChickedWarningIcon(QString identify);

public slots:
    void on_checkBox_seconde_item_clicked();
    void slotItemClicked(SecondItem* pItem);
    void slotCheckBoxState(Qt::CheckState state);
    void slotCheckBoxChanged(Qt::CheckState state);
    // The category's clean status was set.
    void slotChangeCleanStatus(CItemData*);

private:
    void InitView();
    void InitConnect();
    void SetItemData();
    void SetBodyLook(bool selected);
    void SetNoBackground();
    // Sets the box and the category's check state.
    void ApplyCheckState(Qt::CheckState state);

    Ui_SecondItem* ui;
    QMovie* m_pMovie = nullptr;   // child of the loading label
    QPointer<CItemData> m_pItemData;  // not owned; null once the tree is gone
};
