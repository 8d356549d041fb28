// The world of a module test: one fixture home and system root for the
// process (the engine library reads its settings once), the main window's
// page stack, the program's bridge with its clean worker unpaced, and a
// scripted engine the bridge can be switched to.
#pragma once

#include "CBrevoxMgr.h"
#include "CCallBackMgr.h"
#include "CDuplicateFileScanResult.h"
#include "ClippedText.h"
#include "FileResultFixture.h"
#include "GalleryPicture.h"
#include "ScriptedEngine.h"
#include "TestEnv.h"
#include "../ShotCheck.h"

#include <BrevoxCore/ScanInterfaces.h>

#include <QApplication>
#include <QPainter>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace filetest {

class ModuleWorld
{
public:
    // The one world of this process, made on first use.
    static ModuleWorld& Get()
    {
        if (!s_world) {
            s_world = new ModuleWorld();  // lives as long as the controllers do
        }
        return *s_world;
    }
    // Removes the fixture tree at the end of the run (the world itself stays:
    // the controllers and their pages live until the process ends).
    static void RemoveFixtureTree()
    {
        if (s_world) {
            testenv::RemoveTree(s_world->env.root());
        }
    }

    testenv::FixtureEnv env;
    QStackedWidget* stack = nullptr;  // the main window's page stack
    CBrevoxMgr* bridge = nullptr;
    IBrevoxMgr* realEngine = nullptr;
    enginetest::ScriptedEngine scripted;

    // The bridge drives the real engine library, or the scripted engine.
    void UseRealEngine() { bridge->SetEngineManager(realEngine); }
    void UseScriptedEngine() { bridge->SetEngineManager(&scripted); }

private:
    static inline ModuleWorld* s_world = nullptr;
    ModuleWorld()
    {
        // The engine library reads these on its first scan.
        setenv("HOME", env.home().c_str(), 1);
        setenv("BREVOX_SYSROOT", env.sysroot().c_str(), 1);
        setenv("BREVOX_BUNDLE_DIR", env.bundle().c_str(), 1);
        stack = new QStackedWidget();
        stack->setFixedSize(860, 701);
        stack->show();
        bridge = CBrevoxMgr::GetInstance();
        bridge->SetCleanPacing(0, 0, 0);
        InitFileCleanMgr(&realEngine);
    }
};

// Registered by each module test program: the fixture tree goes at the end.
class WorldCleanup : public ::testing::Environment
{
public:
    void TearDown() override { ModuleWorld::RemoveFixtureTree(); }
};

// A module's controller (Mgr) and page (View) in the world's page stack,
// shown as the main window shows them; each test ends at the home page with
// the real engine.
template <class Mgr, class View>
class ModuleTest : public ::testing::Test
{
protected:
    ModuleTest(ENFirstLevelScanType type) : m_type(type) {}

    void SetUp() override
    {
        world = &ModuleWorld::Get();
        CommonTools::SetCurWorkModel(m_type);
        mgr = Mgr::GetInstance(world->stack);
        mgr->ShowWidget();
        view = static_cast<View*>(mgr->View());
        ASSERT_NE(view, nullptr);
        cleansBefore = world->scripted.Calls(enginetest::Call::kClean).size();
        stopsBefore = world->scripted.Calls(enginetest::Call::kStop).size();
    }
    void TearDown() override
    {
        mgr->slotShowHomeView();
        world->UseRealEngine();
    }

    template <class T = QWidget>
    T* Find(const char* name) const
    {
        return view->template findChild<T*>(QLatin1String(name));
    }
    template <class T = QWidget>
    T* OnPage(const char* name) const
    {
        return mgr->ResultPage()->template findChild<T*>(QLatin1String(name));
    }
    void Click(QWidget* button) { uitest::Click(button, button->rect().center()); }
    QWidget* CurrentSubPage() const { return Find<QStackedWidget>("stackedWidget")->currentWidget(); }
    bool WaitForStatus(int status)
    {
        return WaitUntil([this, status] { return mgr->GetPageOperateStatus() == status; });
    }
    bool ScanAndWait()
    {
        Click(Find("pushButton_scan"));
        return WaitForStatus(kPagePreview);
    }
    // Delete, Yes to its question, and the deletion's end.
    bool DeleteAndWait()
    {
        auto yes = Answer(true);
        Click(OnPage("pushButton_clean"));
        return yes->Seen() && WaitForStatus(kPageCleanFinished);
    }
    CItemData* Root() const { return mgr->DataFactory()->GetItemData(); }
    QTreeView* List() const { return OnPage<QTreeView>("treeView_result"); }
    // The tool tip of a file's row.
    QString RowTip(CItemData* file) const
    {
        auto* model = static_cast<CTreeModel*>(List()->model());
        return model->indexFromItem(file, 0).data(Qt::ToolTipRole).toString();
    }
    // Presses the warning mark of a failed file's row: the tip it shows (the
    // mark is pressed again, which closes it).
    QString MarkTip(CItemData* file)
    {
        auto* model = static_cast<CTreeModel*>(List()->model());
        List()->expandAll();
        const QModelIndex index = model->indexFromItem(file, 5);
        List()->scrollTo(index);
        const QPoint mark = List()->visualRect(index).topLeft() + QPoint(60, 30);
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier, mark);
        const QString tip = ShownToolTip();
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier, mark);
        return tip;
    }
    // Calls the scripted engine received during this test.
    size_t Cleans() const { return world->scripted.Calls(enginetest::Call::kClean).size() - cleansBefore; }
    size_t Stops() const { return world->scripted.Calls(enginetest::Call::kStop).size() - stopsBefore; }

    ModuleWorld* world = nullptr;
    Mgr* mgr = nullptr;
    View* view = nullptr;

private:
    ENFirstLevelScanType m_type;
    size_t cleansBefore = 0;
    size_t stopsBefore = 0;
};

// The sentence the result header shows (rich text).
inline QString Sentence(CDuplicateFileScanResult* page)
{
    QLabel* label = page ? page->findChild<QLabel*>(QStringLiteral("label_clean_result_describe")) : nullptr;
    return label ? label->text() : QString();
}

inline QString Figure(long long bytes)
{
    return QStringLiteral("<font style='color: #F07B0C;'>%1</font>").arg(CommonTools::TrasnferSizeToQString(bytes));
}

// A scripted duplicate record.
inline itemtest::RecordSpec DuplicateSpec(const std::string& id, const std::string& path, long long size, int flag)
{
    itemtest::RecordSpec desc = itemtest::FileSpec(FIRST_SCAN_DUPLICATES, SECOND_SCAN_DOCUMENT, path, size);
    desc.id = id;
    desc.flag = flag;
    return desc;
}

inline itemtest::RecordSpec ProgressSpec(int first, const std::string& path)
{
    itemtest::RecordSpec desc = itemtest::FileSpec(first, SECOND_SCAN_NONE, path, 0);
    return desc;
}

// Writes a picture into the gallery's <module>/<name> (GalleryPicture.h).
inline void SaveGalleryPicture(const QPixmap& shot, const char* module, const char* name)
{
    ASSERT_FALSE(shot.isNull()) << name;
    EXPECT_TRUE(shot.save(gallery::Folder(QLatin1String(module)) + QLatin1Char('/') + QLatin1String(name), "PNG"))
        << name;
}

// Saves a widget's picture, at a still moment, into the gallery's
// <module>/<name>; every text the picture shows must be whole (see
// shotcheck::TextsWhole).
inline void SaveShot(QWidget* widget, const char* module, const char* name)
{
    QCoreApplication::processEvents();
    EXPECT_TRUE(shotcheck::TextsWhole(widget)) << name;
    SaveGalleryPicture(gallery::Grab(widget), module, name);
    uitest::ExpectNoClippedText(widget, QLatin1String(module) + QLatin1Char('/') + QLatin1String(name));
}

// The shared tool tip (ZxToolTips) while it shows, or null.
inline QWidget* ShownTipWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("ZxToolTips") && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

// SaveShot of `widget` with the shared tool tip drawn where it shows over
// it (a window of its own, which a widget's picture leaves out); the tip's
// texts must be whole too.
inline void SaveShotWithTip(QWidget* widget, const char* module, const char* name)
{
    QCoreApplication::processEvents();
    QWidget* tip = ShownTipWindow();
    ASSERT_NE(tip, nullptr) << name;
    EXPECT_TRUE(shotcheck::TextsWhole(widget)) << name;
    EXPECT_TRUE(shotcheck::TextsWhole(tip)) << name;
    QPixmap shot = gallery::Grab(widget);
    ASSERT_FALSE(shot.isNull()) << name;
    {
        QPainter painter(&shot);
        painter.drawPixmap(widget->mapFromGlobal(tip->mapToGlobal(QPoint(0, 0))), gallery::Grab(tip));
    }
    SaveGalleryPicture(shot, module, name);
    const QString where = QLatin1String(module) + QLatin1Char('/') + QLatin1String(name);
    uitest::ExpectNoClippedText(widget, where);
    uitest::ExpectNoClippedText(tip, where);
}

// Saves the picture of an open message box (a window of its own) into the
// gallery; its texts must be whole.
inline void SaveBoxShot(QWidget* box, const char* module, const char* name)
{
    EXPECT_TRUE(shotcheck::TextsWhole(box)) << name;
    SaveGalleryPicture(gallery::Grab(box), module, name);
    uitest::ExpectNoClippedText(box, QLatin1String(module) + QLatin1Char('/') + QLatin1String(name));
}

}  // namespace filetest
