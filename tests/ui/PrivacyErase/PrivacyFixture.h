// Helpers of the privacy module's tests: the module on a content stack of its
// own, the close-applications prompt answered from the event loop, clicks on
// the result page's boxes, and the nodes of a privacy tree.
#pragma once

#include "CAppleSystemFunction.h"
#include "CItemData.h"
#include "CPrivacyEraseMgr.h"
#include "CPrivacyEraseView.h"
#include "CScanResult.h"
#include "CThirdItem.h"
#include "CTreeModel.h"
#include "CloseProcessTip.h"
#include "ViewFixture.h"
#include "ZxStyleButton.h"
#include "ZxStyleCheckBox.h"
#include "ZxTreeView.h"

#include <QApplication>
#include <QStackedWidget>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace privacyui {

// A number in orange, as the module's sentences show one, without and with
// a blank after it.
inline const QString kOrange = QStringLiteral("<font style='color: #F07B0C;'>%1</font>");
inline const QString kOrangeBlank = QStringLiteral("<font style='color: #F07B0C;'>%1 </font>");

// The main window's content stack, as the program has one: made once and
// kept for the process, since the module keeps it.
inline QStackedWidget* ContentStack()
{
    static QStackedWidget* stack = [] {
        auto* s = new QStackedWidget;
        s->setFixedSize(860, 690);
        s->show();
        return s;
    }();
    return stack;
}

// The module, shown on its stack.
inline CPrivacyEraseMgr* ShownModule()
{
    CPrivacyEraseMgr* module = CPrivacyEraseMgr::GetInstance(ContentStack());
    module->ShowWidget();
    return module;
}

// What a close-applications prompt listed.
struct PromptSeen {
    int shown = 0;
    QStringList apps;  // the bundle paths of its rows, in order
};

enum class PromptAnswer { kQuitAll, kIgnore, kEscape };

// Answers the next close-applications prompt from the event loop, recording
// its rows; looks again on later turns until one shows (at most
// testwait::kHangMs).
inline void AnswerNextPrompt(PromptAnswer answer, PromptSeen* seen)
{
    testwait::RetryOnEventLoop([answer, seen] {
        auto* prompt = qobject_cast<CloseProcessTip*>(QApplication::activeModalWidget());
        if (prompt == nullptr) {
            return false;
        }
        ++seen->shown;
        seen->apps.clear();
        for (CloseAppItem* row : prompt->findChildren<CloseAppItem*>()) {
            seen->apps.append(row->GetAppInfo());
        }
        switch (answer) {
        case PromptAnswer::kQuitAll:
            prompt->findChild<ZxStyleButton*>(QStringLiteral("pushButton_exitall"))->click();
            break;
        case PromptAnswer::kIgnore:
            prompt->findChild<ZxStyleButton*>(QStringLiteral("pushButton_ignore"))->click();
            break;
        case PromptAnswer::kEscape:
            prompt->reject();
            break;
        }
        return true;
    },
    uitest::TestScope());
}

// Clicks a check box as a user does (press and release on its image box).
inline void ClickBox(ZxStyleCheckBox* box)
{
    ASSERT_NE(box, nullptr);
    auto* image = box->findChild<QWidget*>(QStringLiteral("widgetCheckBoxButton"));
    ASSERT_NE(image, nullptr);
    QTest::mouseClick(image, Qt::LeftButton, Qt::NoModifier, image->rect().center());
}

inline ZxStyleCheckBox* SelectAllBox(CScanResult* page)
{
    return page->findChild<ZxStyleCheckBox*>(QStringLiteral("checkBox_sceond_all"));
}

// The pane that shows `category`.
inline CThirdItem* Pane(CScanResult* page, CItemData* category)
{
    return viewtest::PaneOf(page, category);
}

// Unticks (or ticks) one row of a category's pane as a click on its box
// does: the row takes the state, the view carries it down and up the tree.
inline void ClickRow(CScanResult* page, CItemData* category, CItemData* node)
{
    CThirdItem* pane = Pane(page, category);
    ASSERT_NE(pane, nullptr);
    ZxTreeView* view = pane->GetTreeView();
    const QModelIndex index = view->GetModel()->indexFromItem(node);
    ASSERT_TRUE(index.isValid());
    node->setData(0, node->m_nCheckState == Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
    view->SlotTreeViewCheckBoxClicked(index);
}

// The path of child identifies from `node` down (type numbers), or null.
inline CItemData* NodeAt(CItemData* node, std::initializer_list<int> identifies)
{
    for (int identify : identifies) {
        node = viewtest::ChildById(node, identify);
    }
    return node;
}

// Every leaf under `node`.
inline void Leaves(CItemData* node, std::vector<CItemData*>& out)
{
    for (int i = 0; node != nullptr && i < node->DataCount(); ++i) {
        CItemData* child = node->At(i);
        if (child->DataCount() == 0) {
            out.push_back(child);
        } else {
            Leaves(child, out);
        }
    }
}

// The identifies of the root's categories, in the tree's order.
inline QStringList CategoryOrder(CItemData* root)
{
    QStringList order;
    for (int i = 0; root != nullptr && i < root->DataCount(); ++i) {
        order.append(root->At(i)->GetIdentify());
    }
    return order;
}

// The module's status, statuses it went through and the navigation lock it
// asked for, recorded from its signals.
struct DisableRecorder {
    std::vector<bool> values;
    QMetaObject::Connection connection;
    explicit DisableRecorder(CPrivacyEraseMgr* module)
    {
        connection = QObject::connect(module, &CPrivacyEraseMgr::signalIsDisableButton,
                                      [this](bool flag) { values.push_back(flag); });
    }
    ~DisableRecorder() { QObject::disconnect(connection); }
};

}  // namespace privacyui
