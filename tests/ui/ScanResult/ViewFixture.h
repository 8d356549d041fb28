// Helpers of the result views' tests: junk trees built by the real factory,
// modal boxes answered from the event loop, the interface language, and the
// screenshot folder.
#pragma once

#include "CDataFactory.h"
#include "ClippedText.h"
#include "CItemData.h"
#include "CScanResult.h"
#include "CThirdItem.h"
#include "CTreeModel.h"
#include "CloseProcessTip.h"
#include "CommonTools.h"
#include "GalleryPicture.h"
#include "ItemRecords.h"
#include "../ShotCheck.h"
#include "../UiTestUtil.h"
#include "PlistSettings.h"
#include "QtTestWait.h"
#include "ZxMessageBox.h"
#include "ZxTreeView.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QStackedWidget>
#include <QTest>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace viewtest {

// A junk record of the given category and sub-category.
inline ST_ItemInfo* Junk(int second, int third, const std::string& path, long long size, int count = 1)
{
    itemtest::RecordSpec desc;
    desc.first = FIRST_SCAN_JUNK;
    desc.second = second;
    desc.third = third;
    desc.path = path;
    desc.size = size;
    desc.count = count;
    return itemtest::MakeRecord(desc);
}

// The first child of `node` whose identify is `identify` (a type number).
inline CItemData* ChildById(CItemData* node, int identify)
{
    for (int i = 0; node && i < node->DataCount(); ++i) {
        if (node->At(i)->GetIdentify() == QString::number(identify)) {
            return node->At(i);
        }
    }
    return nullptr;
}

// The leaf whose path is `path`, anywhere under `node`.
inline CItemData* LeafByPath(CItemData* node, const QString& path)
{
    if (node == nullptr) {
        return nullptr;
    }
    if (node->DataCount() == 0) {
        return node->GetPath() == path ? node : nullptr;
    }
    for (int i = 0; i < node->DataCount(); ++i) {
        if (CItemData* found = LeafByPath(node->At(i), path)) {
            return found;
        }
    }
    return nullptr;
}

// What a modal box showed and how it was answered.
struct BoxSeen {
    bool shown = false;
    QString text;
    QString details;
};

// Answers the next modal ZxMessageBox with `button` (MSGBOX_YES, MSGBOX_NO,
// MSGBOX_OK, or 0 to close it without a button) from the event loop,
// recording its texts in *seen. Looks again on later turns of the event loop
// until a box shows (at most testwait::kHangMs).
inline void AnswerNextBox(int button, BoxSeen* seen)
{
    testwait::RetryOnEventLoop([button, seen] {
        auto* box = qobject_cast<ZxMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return false;
        }
        if (seen != nullptr) {
            seen->shown = true;
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("label"))) {
                seen->text = label->text();
            }
            if (auto* details = box->findChild<QLabel*>(QStringLiteral("label_details"))) {
                seen->details = details->text();
            }
        }
        const char* slot = button == ZxMessageBox::MSGBOX_YES  ? "slotClose_yes"
                           : button == ZxMessageBox::MSGBOX_NO ? "slotClose_no"
                           : button == ZxMessageBox::MSGBOX_OK ? "slotClose_ok"
                                                               : "slotCloseView";
        QMetaObject::invokeMethod(box, slot);
        return true;
    },
    uitest::TestScope());
}

// While it lives, a quit of running applications waits for their exits
// however long a busy machine takes (the program gives up after 5 s).
class PatientQuit
{
public:
    PatientQuit() { CloseProcessTip::SetQuitWaitTimeout(testwait::kHangMs); }
    ~PatientQuit() { CloseProcessTip::SetQuitWaitTimeout(CloseProcessTip::kDefaultQuitWaitMs); }
    PatientQuit(const PatientQuit&) = delete;
    PatientQuit& operator=(const PatientQuit&) = delete;
};

// Makes `language` the interface language (a stored choice in the fixture
// home's language file). Needs a FixtureEnv.
inline void UseLanguage(const QString& language)
{
    CPlistSettings settings(CommonTools::GetLanguagePlistPath());
    settings.SetString(QStringLiteral("CurrentLanguage"), language);
    ASSERT_TRUE(settings.Save());
    CommonTools::InitLanguageWith(QString());
    ASSERT_EQ(CommonTools::GetCurLanguage(), language);
}

// Runs the event loop until a condition holds (at most testwait::kHangMs
// unless told); whether it held.
using testwait::WaitUntil;
// Runs the event loop for at least a while (a timer or an animation of the
// code to move on).
using testwait::Spin;

// The interface language is the process's: a fixture that lets its tests
// change it holds one of these, which puts back the language it found.
class KeepLanguage
{
public:
    KeepLanguage() = default;
    KeepLanguage(const KeepLanguage&) = delete;
    KeepLanguage& operator=(const KeepLanguage&) = delete;
    ~KeepLanguage()
    {
        if (CommonTools::GetCurLanguage() != m_language) {
            UseLanguage(m_language);
        }
    }

private:
    const QString m_language = CommonTools::GetCurLanguage();
};

// Saves a widget's picture, at a still moment, into the gallery's
// <module>/<name> (GalleryPicture.h); every text the picture shows must be
// whole (see shotcheck::TextsWhole).
inline void SaveShot(QWidget* widget, const char* module, const char* name)
{
    EXPECT_TRUE(shotcheck::TextsWhole(widget)) << name;
    const QPixmap shot = gallery::Grab(widget);
    ASSERT_FALSE(shot.isNull());
    const QString path = gallery::Folder(QLatin1String(module)) + QLatin1Char('/') + QLatin1String(name);
    EXPECT_TRUE(shot.save(path, "PNG")) << path.toStdString();
    uitest::ExpectNoClippedText(widget, QLatin1String(module) + QLatin1Char('/') + QLatin1String(name));
}

// The pane of a result page that shows `category`, or null.
inline CThirdItem* PaneOf(CScanResult* page, CItemData* category)
{
    for (CThirdItem* pane : page->findChildren<CThirdItem*>()) {
        if (pane->GetTreeView()->GetModel()->GetRootItem() == category) {
            return pane;
        }
    }
    return nullptr;
}

// Shows the pane of `category` with its rows open and presses the failure
// mark of `row` as a user does (the mark of the size column); what the
// shared tool tip then says (uitest::ShownToolTip).
inline QString PressFailureMark(CScanResult* page, CItemData* category, CItemData* row)
{
    CThirdItem* pane = PaneOf(page, category);
    if (pane == nullptr) {
        return QStringLiteral("(no pane)");
    }
    page->findChild<QStackedWidget*>(QStringLiteral("stackedWidget_third"))->setCurrentWidget(pane);
    ZxTreeView* view = pane->GetTreeView();
    view->expandAll();
    QCoreApplication::processEvents();
    constexpr int kSizeColumn = 3;
    const QRect cell = view->visualRect(view->GetModel()->indexFromItem(row, kSizeColumn));
    if (!cell.isValid()) {
        return QStringLiteral("(row not shown)");
    }
    view->scrollTo(view->GetModel()->indexFromItem(row, kSizeColumn));
    const QRect shown = view->visualRect(view->GetModel()->indexFromItem(row, kSizeColumn));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, shown.topLeft() + QPoint(53, 25));
    return uitest::ShownToolTip();
}

}  // namespace viewtest
