#pragma once

#include "CTreeModel.h"

#include <BrevoxCore/ScanTypes.h>

#include <QWidget>

class CItemData;
class Ui_CThirdItem;
class ZxTreeView;

// The detail pane of one category on a result page (CScanResult): the
// category's description, then its items in a ZxTreeView under a header with
// a select-all box and sort buttons by name and by size. Keeps its box, the
// tree and the category's row in step and relays the tree's notice that the
// selected size changed. When a clean leaves the category empty without a
// failure, the pane shows its success page.
//
// Interface thread only. The category belongs to the module's tree; the
// tree view holds it.
class CThirdItem : public QWidget
{
    Q_OBJECT
public:
    // `page`: the first-level type of the result page the pane is on (junk,
    // privacy or extensions); its tree shows the category as that page does.
    CThirdItem(ENFirstLevelScanType page, QWidget* parent);
    ~CThirdItem() override;

    void InitConnect();
    bool SetRightModel(CItemData* item);
    QString GetDescribeBySecondType(const int& type);
    void SetTitleSize(const QString& text);
    void SetCleanFinishRemark(const QString& text);
    void updateButtonOrderIcon(ENTreeViewSortType type);

    // While read-only (a clean runs) the select-all box and the rows' boxes
    // ignore presses.
    void SetReadOnly(bool readOnly);

    ZxTreeView* GetTreeView() const;

signals:
    void signalCheckBoxAllChanged(Qt::CheckState state);
    void signalCheckBoxAllChanged(ENSecondLevelScanType type, Qt::CheckState state);
    void SignalCheckedDataSizeChanged();

public slots:
    void slotCheckBoxAllClicked();
    void slotTreeNodeCheckBoxChanged(ENSecondLevelScanType enType, int state);
    void on_pushButton_order_byname_clicked();
    void on_pushButton_order_bysize_clicked();
    void slotCheckBoxAllChanged(CItemData* category);
    void slotCheckBoxChanged(Qt::CheckState state);

private:
    void InitView();
    CItemData* Category() const;

    Ui_CThirdItem* ui;
    bool m_bNameAscending = true;
    bool m_bSizeAscending = true;
    bool m_bHadItems = false;  // the category held items when it was bound
};
