// The language window: preselection from the per-user language property
// list, and what "OK" and "Cancel" store.
#include "ProgramFixture.h"

#include "CommonTools.h"
#include "LanguageSelectView.h"
#include "ZxStyleComboBox.h"

#include <platform/PropertyList.h>

#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The widget is found by object name. The tests dereference the result without a null check, so
// renaming it in the form breaks them.
ZxStyleComboBox* Combo(LanguageSelectView& view)
{
    return view.findChild<ZxStyleComboBox*>(QStringLiteral("comboBox"));
}

ZxStyleButton* ButtonOf(LanguageSelectView& view, const char* name)
{
    return view.findChild<ZxStyleButton*>(QLatin1String(name));
}

// "CurrentLanguage" as stored; empty when the file or key is missing.
QString Stored()
{
    return CPlistSettings(CommonTools::GetLanguagePlistPath()).String(QStringLiteral("CurrentLanguage"));
}

// As in the other helpers, a failed save ends only Store, not the calling test.
void Store(const QString& key)
{
    CPlistSettings settings(CommonTools::GetLanguagePlistPath());
    settings.SetString(QStringLiteral("CurrentLanguage"), key);
    ASSERT_TRUE(settings.Save());
}

TEST(LanguageSelectView, ListsTheTenLanguagesAndPreselectsTheStoredOne)
{
    // position is the expected index in the list checked below. A missing file, an unknown key and
    // a key in the wrong case all fall back to 0 (English), so key matching is case-sensitive.
    const struct {
        const char* stored;  // null: no file
        int position;
    } cases[] = {{nullptr, 0}, {"ChineseTW", 2}, {"German", 9}, {"Japanese", 6},
                 // A key a later version might store, and a key in another case.
                 {"Klingon", 0}, {"german", 0}};
    for (const auto& c : cases) {
        testenv::FixtureEnv env;
        if (c.stored != nullptr) {
            Store(QLatin1String(c.stored));
        }
        LanguageSelectView view;
        EXPECT_EQ(view.objectName(), QStringLiteral("LanguageSelectView"));
        EXPECT_EQ(view.size(), QSize(420, 250));
        ZxStyleComboBox* combo = Combo(view);
        // This is asserted before the loop because shown has ten entries and is indexed by the
        // combo box's count.
        ASSERT_EQ(combo->count(), LanguageSelectView::kLanguageCount);
        const QStringList shown = {"English", "简体中文", "繁體中文", "Español", "Italiano",
                                   "Français", "日本語", "Português", "Nederlands", "Deutsch"};
        for (int i = 0; i < combo->count(); ++i) {
            EXPECT_EQ(combo->itemText(i), shown[i]);
        }
        // For example, "ChineseTW" gives 2 ("繁體中文"), "German" gives 9 ("Deutsch") and "Japanese"
        // gives 6 ("日本語").
        EXPECT_EQ(combo->currentIndex(), c.position) << (c.stored ? c.stored : "(none)");
        EXPECT_EQ(view.CurrentIndex(), c.position);
    }
}

TEST(LanguageSelectView, OkWithTheLanguageInForceStoresNothing)
{
    // "Klingon" preselects 0. OK on that unchanged position emits nothing and leaves "Klingon" in
    // the file, so an unknown stored key survives.
    for (const char* stored : {"ChineseTW", "Klingon"}) {
        testenv::FixtureEnv env;
        Store(QLatin1String(stored));
        LanguageSelectView view;
        QSignalSpy restart(&view, &LanguageSelectView::LanguageChangeCloseService);
        view.show();
        ButtonOf(view, "pushButton")->click();
        EXPECT_EQ(restart.count(), 0);
        // With nothing changed, OK hides the window itself.
        EXPECT_FALSE(view.isVisible());
        EXPECT_EQ(Stored(), QLatin1String(stored));
    }
}

TEST(LanguageSelectView, OkWithANewLanguageStoresItInThePropertyList)
{
    testenv::FixtureEnv env;
    const QString path = CommonTools::GetLanguagePlistPath();
    // The test starts with no file, so the save must create it.
    ASSERT_FALSE(QFileInfo::exists(path));
    LanguageSelectView view;
    QSignalSpy restart(&view, &LanguageSelectView::LanguageChangeCloseService);
    view.show();
    // Index 9 ("Deutsch") is stored under the key "German", as read back below.
    Combo(view)->setCurrentIndex(9);
    ButtonOf(view, "pushButton")->click();
    EXPECT_EQ(restart.count(), 1);
    // The receiver's restart closes the window, not the window itself.
    EXPECT_TRUE(view.isVisible());
    EXPECT_EQ(view.CurrentIndex(), 9);

    // A real property list, as the next start's language start-up reads it.
    platform::PlistDocument document;
    // The file is read with platform::PlistDocument rather than CPlistSettings, so its format is
    // checked independently of the class that wrote it.
    ASSERT_EQ(document.Load(path.toStdString()), platform::PlistError::None) << path.toStdString();
    EXPECT_EQ(document.GetString({"CurrentLanguage"}).value_or(""), "German");

    // The same language again is no change.
    ButtonOf(view, "pushButton")->click();
    // Index 9 is now in force, so the second click emits no second signal.
    EXPECT_EQ(restart.count(), 1);
}

TEST(LanguageSelectView, OtherKeysOfThePropertyListStay)
{
    testenv::FixtureEnv env;
    {
        CPlistSettings settings(CommonTools::GetLanguagePlistPath());
        settings.SetString(QStringLiteral("CurrentLanguage"), QStringLiteral("English"));
        settings.SetString(QStringLiteral("OtherKey"), QStringLiteral("kept"));
        ASSERT_TRUE(settings.Save());
    }
    LanguageSelectView view;
    // Index 1 ("简体中文") is stored as "Chinese". writeText is called directly, with no click and
    // without showing the window.
    Combo(view)->setCurrentIndex(1);
    view.writeText();
    CPlistSettings after(CommonTools::GetLanguagePlistPath());
    EXPECT_EQ(after.String(QStringLiteral("CurrentLanguage")), QStringLiteral("Chinese"));
    EXPECT_EQ(after.String(QStringLiteral("OtherKey")), QStringLiteral("kept"));
}

TEST(LanguageSelectView, CancelStoresNothing)
{
    testenv::FixtureEnv env;
    Store(QStringLiteral("French"));
    LanguageSelectView view;
    QSignalSpy restart(&view, &LanguageSelectView::LanguageChangeCloseService);
    view.show();
    // Index 3 is "Español". Cancel must drop this choice, hide the window and keep "French"
    // stored.
    Combo(view)->setCurrentIndex(3);
    ButtonOf(view, "pushButton_2")->click();
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(restart.count(), 0);
    EXPECT_EQ(Stored(), QStringLiteral("French"));
}

}  // namespace
