#include "ZxTreeView.h"

#include "CDataFactory.h"
#include "CSkin.h"
#include "CTreeDelegate.h"
#include "CleanOutcomeText.h"
#include "CommonZxToolTips.h"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

namespace {

// Change notices while a state is pushed down stop after this many rows per
// level; the stored states are always complete.
constexpr int kRootNoticeRows = 100;
constexpr int kChildNoticeRows = 101;
// The size column, where a failed row shows its mark (the delegate's order).
constexpr int kSizeColumn = 3;

// The aggregate check state of a node's children.
int ChildrenState(const CItemData* node)
{
    const int n = node->DataCount();
    int unchecked = 0;
    int checked = 0;
    int disabled = 0;
    for (int i = 0; i < n; ++i) {
        const int state = node->ChildRef(i).CheckState();
        unchecked += state == Qt::Unchecked;
        checked += state == Qt::Checked;
        disabled += state == CHECK_STATE_DISABLED;
    }
    return CTreeModel::AggregateCheckState(n, unchecked, checked, disabled);
}

}  // namespace

ZxTreeView::ZxTreeView(ENFirstLevelScanType page, QWidget* parent)
    : QTreeView(parent), m_pModel(new CTreeModel(page, this))
{
    InitView();
    connect(m_pDelegate, &CTreeDelegate::SignalCheckBoxClicked, this, &ZxTreeView::SlotTreeViewCheckBoxClicked);
    connect(m_pDelegate, &CTreeDelegate::SignalItemClicked, this, &ZxTreeView::SlotItemClicked);
    connect(m_pDelegate, &CTreeDelegate::SignalClickWarningIcon, this, &ZxTreeView::SlotClickWarningIcon);
}

ZxTreeView::~ZxTreeView()
{
    // The delegate and the model go with the view; detach first so the view
    // does not paint through a half-destroyed model.
    setModel(nullptr);
}

void ZxTreeView::InitView()
{
    if (m_pDelegate == nullptr) {
        m_pDelegate = new CTreeDelegate(this);
    }
    setItemDelegate(m_pDelegate);
    setModel(m_pModel);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFocusPolicy(Qt::WheelFocus);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->hide();

    const QString root = gSkin.GetImagePath();
    setStyleSheet(
        QStringLiteral(
            "QTreeView::item{height: 48px;background-color: transparent; background:transparent;color:#333333;}"
            "QTreeView::item:selected {background-color: transparent; background: #e8f1f8;color:#333333;}"
            "QTreeView::branch:selected {background-color: transparent; background: #e8f1f8;color:#333333;}"
            "QTreeView{border:0px transparent; border:transparent;}") +
        QStringLiteral("QTreeView::branch:open:has-children:!has-siblings,QTreeView::branch:open:has-children:"
                       "has-siblings{image: url(%1);}QTreeView::branch:has-children:!has-siblings:closed,"
                       "QTreeView::branch:closed:has-children:has-siblings {image: url(%2);}")
            .arg(root + QStringLiteral("Combox/dropdown_open.png"),
                 root + QStringLiteral("Combox/dropdown_collapse.png")));
    verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar{background: transparent; width: 6px; border: 0px;}QScrollBar::handle{background:#c6c6c6; "
        "border:0px; border-radius:3px;min-height:6;}QScrollBar::handle:hover{background: #7f7f7f;}"
        "QScrollBar::sub-line{background: transparent; height: 0px;}QScrollBar::add-line{background: transparent; "
        "height: 0px;}QScrollBar::sub-page{background: transparent;}QScrollBar::add-page{background: "
        "transparent;}"));
    UpdataModelColumnSet();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalScrollBar()->setEnabled(false);
    horizontalScrollBar()->hide();
    setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX12));
    // A name too long for its column loses its middle, so a file's extension
    // stays in sight; the whole name is the cell's tool tip.
    setTextElideMode(Qt::ElideMiddle);
}

void ZxTreeView::UpdataModelColumnSet()
{
    setColumnWidth(0, 58);
    setColumnWidth(1, 46);
    setColumnWidth(2, 220);
    setColumnWidth(3, 85);
    setColumnWidth(4, 28);
    setColumnWidth(5, 0);
    setColumnHidden(5, true);
}

void ZxTreeView::SetTreeData(CItemData* root)
{
    m_pModel->SetTreeData(root);
    UpdataModelColumnSet();
}

void ZxTreeView::SortDataShow(ENTreeViewSortType type)
{
    m_pModel->SortModel(type);
    setModel(nullptr);
    setModel(m_pModel);
    UpdataModelColumnSet();
}

void ZxTreeView::SetReadOnly(bool readOnly)
{
    m_pDelegate->SetReadOnly(readOnly);
}

void ZxTreeView::SetCheckAllStateRecursion(const QModelIndex& index, CItemData* node, bool& checked)
{
    const int value = checked ? Qt::Checked : Qt::Unchecked;
    const int n = node->DataCount();
    for (int i = 0; i < n; ++i) {
        const CItemRef child = node->ChildRef(i);
        child.SetData(0, value);  // a locked child keeps CHECK_STATE_DISABLED
        const QModelIndex first = m_pModel->index(i, 0, index);
        if (i < kChildNoticeRows && first.isValid()) {
            m_pModel->valueChanged(first, m_pModel->index(i, 1, index));
        }
        if (child.DataCount() > 0) {
            SetCheckAllStateRecursion(first, child.Object(), checked);
        }
    }
}

void ZxTreeView::SynchronizeAllCheckboxState(QModelIndex index, bool checked, CTreeModel* model)
{
    CTreeModel* used = model ? model : m_pModel;
    CItemData* node = index.isValid() ? used->itemFromIndex(index) : used->GetRootItem();
    if (node != nullptr) {
        SetCheckAllStateRecursion(index, node, checked);
    }
}

void ZxTreeView::SetRootNodeCheckState(Qt::CheckState state)
{
    if (state == Qt::PartiallyChecked) {
        return;
    }
    CItemData* root = m_pModel->GetRootItem();
    if (root != nullptr) {
        bool checked = state == Qt::Checked;
        const int n = root->DataCount();
        for (int i = 0; i < n; ++i) {
            const CItemRef node = root->ChildRef(i);
            node.SetData(0, static_cast<int>(state));
            const QModelIndex first = m_pModel->index(i, 0);
            if (i < kRootNoticeRows) {
                m_pModel->valueChanged(first);
            }
            if (node.DataCount() > 0) {
                SetCheckAllStateRecursion(first, node.Object(), checked);
            }
        }
    }
    emit SignalCheckedDataSizeChanged();
}

void ZxTreeView::SlotTreeViewCheckBoxClicked(const QModelIndex& index)
{
    if (!index.isValid()) {
        return;
    }
    CItemData* node = m_pModel->itemFromIndex(index);
    if (node == nullptr) {
        return;
    }
    bool checked = node->m_nCheckState != Qt::Unchecked;
    if (node->DataCount() > 0) {
        SetCheckAllStateRecursion(index.sibling(index.row(), 0), node, checked);
    }
    // Every ancestor up to the top of the whole result tree, past the
    // model's root: the category node and the module's root too.
    for (CItemData* x = node; x->parent() != nullptr; x = x->parent()) {
        CItemData* parentNode = x->parent();
        parentNode->setData(0, ChildrenState(parentNode));
        const QModelIndex shown = m_pModel->indexFromItem(parentNode);
        if (shown.isValid()) {
            m_pModel->valueChanged(shown);
        } else {
            viewport()->update();
        }
    }
    NoticeRootNodeCheckState();
    emit SignalCheckedDataSizeChanged();
    viewport()->update();
}

void ZxTreeView::NoticeRootNodeCheckState()
{
    CItemData* root = m_pModel->GetRootItem();
    const int state = root ? ChildrenState(root) : CHECK_STATE_DISABLED;
    emit SignalRootNodeCheckStateChanged(m_enType, state);
}

void ZxTreeView::UpdateCheckedDataSize()
{
    emit SignalCheckedDataSizeChanged();
}

void ZxTreeView::UpdateCleanResult()
{
    emit SignalCheckedDataSizeChanged();
    NoticeRootNodeCheckState();
}

int ZxTreeView::GetCheckedDataNumber()
{
    CItemData* root = m_pModel->GetRootItem();
    if (root == nullptr) {
        return 0;
    }
    int number = 0;
    for (int i = 0; i < root->DataCount(); ++i) {
        const CItemRef top = root->ChildRef(i);
        if (m_nMode == 0) {
            number += top.CheckState() == Qt::Checked;
        } else if (m_nMode == 1 && top.DataCount() > 0) {
            const CItemData* group = top.Object();
            for (int j = 0; j < group->DataCount(); ++j) {
                number += group->ChildRef(j).CheckState() == Qt::Checked;
            }
        }
    }
    return number;
}

void ZxTreeView::SlotItemClicked(const QModelIndex& index)
{
    if (!index.isValid()) {
        return;
    }
    const QModelIndex parentIndex = index.parent();
    m_pModel->valueChanged(m_pModel->index(index.row(), 0, parentIndex));
    m_pModel->valueChanged(m_pModel->index(index.row(), 1, parentIndex));
}

QString ZxTreeView::GetWarningToolTipsText(const QModelIndex& index) const
{
    // A failed row has its object: the clean worker made it.
    const CItemData* node = index.isValid() && m_pModel ? m_pModel->itemFromIndex(index) : nullptr;
    // A row whose state explains a store left unchanged (a privacy database
    // locked or damaged, an erase not finished) gives that as the reason.
    return CleanOutcomeText::ForNode(node, CDataFactory::GetPrivacyStateText(node ? node->GetItemInfo() : nullptr));
}

void ZxTreeView::SlotClickWarningIcon(ENItemCleanStatus, int Ypos)
{
    // The mark of the size column (the delegate's box: 44 to 62 pixels into
    // the cell, Ypos its middle), in the list's own coordinates; the tip
    // stays on the list.
    const int left = header()->sectionViewportPosition(kSizeColumn);
    const QRect mark(viewport()->mapToGlobal(QPoint(left + 44, Ypos - 7)), QSize(18, 14));
    CommonZxToolTips::GetInstance()->ShowBeside(GetWarningToolTipsText(indexAt(QPoint(left + 50, Ypos))), mark,
                                                viewport());
}
