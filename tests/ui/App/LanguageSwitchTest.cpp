// The language window switches the whole interface. The user picks
// "Deutsch"; nothing runs, so the program ends at once, without a question,
// and starts its own executable again. Here that executable is this test program: the
// restart starts it with the one test below that plays the new copy, on the
// same fixture home and bundle, whose start-up takes the stored choice and
// builds the main window, its menu and the junk page from a small German
// translation placed in the fixture bundle. The new copy reports what it
// shows; the first test checks it.
#include "ProgramFixture.h"

#include "CCommonModuleMgr.h"
#include "CMainMgr.h"
#include "CMenuView.h"
#include "CommonTools.h"
#include "LanguageSelectView.h"
#include "LockSingtonRun.h"
#include "ProductInfo.h"
#include "ZxStyleComboBox.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QProcessEnvironment>

#include <memory>

#include <gtest/gtest.h>

namespace {

using programtest::AnswerNextModal;

// Where the new copy writes what it shows; set only for that copy.
constexpr const char* kReportVariable = "OSTREL_RESTARTED_COPY_REPORT";
constexpr const char* kNewCopyTest = "LanguageSwitch.NewCopyReportsWhatItShows";

QAction* HelpItem(CCommonModuleMgr* modules, const char* text)
{
    for (QAction* action : modules->GetMenuView()->HelpMenu()->actions()) {
        if (action->text() == QLatin1String(text)) {
            return action;
        }
    }
    return nullptr;
}

// Every text the main window shows: the visible labels (navigation and the
// page in front) and the menu titles.
QStringList ShownTexts(CCommonModuleMgr* modules)
{
    QStringList texts;
    MainView* window = modules->GetMainWindow();
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->isVisibleTo(window) && !label->text().isEmpty()) {
            texts << label->text();
        }
    }
    texts << modules->GetMenuView()->HelpMenu()->title();
    return texts;
}

TEST(LanguageSwitch, TheRestartedProgramShowsTheChosenLanguage)
{
    if (qEnvironmentVariableIsSet(kReportVariable)) {
        GTEST_SKIP() << "this copy plays the restarted program";
    }
    testenv::FixtureEnv env;
    std::vector<shelltest::LinkEntry> links = programtest::AllMenuLinks();
    links[2].flag = QStringLiteral("0");  // no update check at start-up
    programtest::WriteLanguageFiles(env, links);
    const QString languageDir = QString::fromStdString(shelltest::LanguageDir(env));
    ASSERT_TRUE(QFile::copy(QStringLiteral(OSTREL_LANGUAGE_SWITCH_QM), languageDir + QStringLiteral("/German.qm")));
    const QString report = QString::fromStdString(env.root()) + QStringLiteral("/new-copy.txt");

    // The single-instance lock as main takes it, in the fixture's temporary
    // folder: the restart must release it for the new copy.
    qputenv("TMPDIR", QByteArray::fromStdString(env.root()));
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(env.root()));
    ASSERT_TRUE(gCheck.lock(QString::fromLatin1(ProductInfo::kProductName)));

    QProcess newCopy;
    QStringList restarted;
    CCommonModuleMgr::SetRestartLauncher([&](const QString& program) {
        restarted << program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), QString::fromStdString(env.home()));
        environment.insert(QStringLiteral("BREVOX_SYSROOT"), QString::fromStdString(env.sysroot()));
        environment.insert(QStringLiteral("BREVOX_BUNDLE_DIR"), QString::fromStdString(env.bundle()));
        environment.insert(QStringLiteral("TMPDIR"), QString::fromStdString(env.root()));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(env.root()));
        environment.insert(QString::fromLatin1(kReportVariable), report);
        newCopy.setProcessEnvironment(environment);
        newCopy.setProcessChannelMode(QProcess::ForwardedChannels);
        newCopy.start(program, {QStringLiteral("--gtest_filter=") + QLatin1String(kNewCopyTest)});
        return newCopy.waitForStarted(testwait::kHangMs);
    });
    CommonTools::SetProcessKiller([](const QString&) {});

    auto mainMgr = std::make_unique<CMainMgr>();
    CCommonModuleMgr* modules = mainMgr->GetCommonModuleMgr();
    EXPECT_TRUE(ShownTexts(modules).contains(QStringLiteral("Clean Up Junk")));
    AnswerNextModal([&](QWidget* modal) {
        auto* view = qobject_cast<LanguageSelectView*>(modal);
        ASSERT_NE(view, nullptr);
        auto* combo = view->findChild<ZxStyleComboBox*>(QStringLiteral("comboBox"));
        combo->setCurrentIndex(combo->findText(QStringLiteral("Deutsch")));
        view->findChild<ZxStyleButton*>(QStringLiteral("pushButton"))->click();
    });
    HelpItem(modules, "Language")->trigger();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no question, no window left open";
    ASSERT_EQ(restarted, QStringList{QCoreApplication::applicationFilePath()});
    mainMgr.reset();
    CCommonModuleMgr::SetRestartLauncher(nullptr);
    CommonTools::SetProcessKiller(nullptr);

    ASSERT_TRUE(newCopy.waitForFinished(testwait::kHangMs));
    EXPECT_EQ(newCopy.exitCode(), 0);
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList shown = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    EXPECT_TRUE(shown.contains(QStringLiteral("language German"))) << shown.join('|').toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("lock taken"))) << shown.join('|').toStdString();
    // Translated texts of the main window's form, the menu bar (set in code)
    // and the junk page's form, a category name among them.
    for (const char* german : {"Datenmüll entfernen", "Hilfe", "Räumen Sie Ihren Computer auf", "Systemmüll"}) {
        EXPECT_TRUE(shown.contains(QString::fromUtf8(german))) << german << ": " << shown.join('|').toStdString();
    }
    for (const char* english : {"Clean Up Junk", "Help", "Clean Up Your Computer", "System Junk"}) {
        EXPECT_FALSE(shown.contains(QLatin1String(english))) << english;
    }
    // Texts the small translation leaves out stay English.
    EXPECT_TRUE(shown.contains(QStringLiteral("Delete Large Files")));
}

// The restarted program: main's lock and start-up, then a report of what the
// main window shows.
TEST(LanguageSwitch, NewCopyReportsWhatItShows)
{
    const QString report = qEnvironmentVariable(kReportVariable);
    if (report.isEmpty()) {
        GTEST_SKIP() << "started by TheRestartedProgramShowsTheChosenLanguage";
    }
    QStringList lines;
    if (gCheck.lock(QString::fromLatin1(ProductInfo::kProductName))) {
        lines << QStringLiteral("lock taken");
    }
    CommonTools::SetProcessKiller([](const QString&) {});
    {
        CMainMgr mainMgr;
        lines << QStringLiteral("language ") + CommonTools::GetCurLanguage();
        lines << ShownTexts(mainMgr.GetCommonModuleMgr());
    }
    gCheck.unlock();
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    file.write(lines.join(QLatin1Char('\n')).toUtf8());
}

}  // namespace
