// The privacy module's page on its own: its three pages, the scanning
// labels (elided path, count and its word), the Full Disk Access tip as one
// piece, and the signals of its buttons and link.
#include "CPrivacyEraseView.h"
#include "CSkin.h"
#include "ViewFixture.h"
#include "ZxLabel.h"
#include "ZxStyleButton.h"

#include <BrevoxCore/ScanTypes.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMovie>
#include <QSignalSpy>
#include <QStackedWidget>

#include <gtest/gtest.h>

namespace {

class PrivacyViewTest : public ::testing::Test
{
protected:
    template <class W = QLabel>
    W* Find(const char* name)
    {
        return view.findChild<W*>(QLatin1String(name));
    }
    QString Text(const char* name) { return Find<QLabel>(name)->text(); }

    CPrivacyEraseView view;
};

TEST_F(PrivacyViewTest, TheHomePageShowsTheFiveKindsAndScan)
{
    EXPECT_EQ(view.objectName(), QStringLiteral("PrivacyEraseView"));
    EXPECT_EQ(view.GetCurPage(), CPrivacyEraseView::kPageMain);
    EXPECT_EQ(Text("label_title"), QStringLiteral("Erase Private Data"));
    EXPECT_EQ(Text("label_remark"), QStringLiteral("Erase usage traces and private data from this computer."));
    const char* const titles[][2] = {{"label_title_online", "Online Traces"},
                                     {"label_title_usage", "Usage Traces"},
                                     {"label_title_chat", "Chat Data"},
                                     {"label_title_photo", "Photo Junk"},
                                     {"label_title_mail", "Mail Attachments"}};
    for (const auto& title : titles) {
        EXPECT_EQ(Text(title[0]), QLatin1String(title[1]));
    }
    for (const char* logo : {"label_logo_online", "label_logo_usage", "label_logo_chat", "label_logo_photo",
                             "label_logo_mail", "label_logo_private"}) {
        EXPECT_FALSE(Find<QLabel>(logo)->pixmap(Qt::ReturnByValue).isNull()) << logo;
    }
    EXPECT_EQ(Find<ZxStyleButton>("pushButton_scan")->text(), QStringLiteral("Scan"));
    EXPECT_EQ(Find<ZxStyleButton>("pushButton_cancel")->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(Text("label_status"), QStringLiteral("Scanning..."));
    EXPECT_TRUE(Text("label_path").isEmpty());
    EXPECT_TRUE(Text("label_size").isEmpty());
    // The animation runs for the life of the page.
    EXPECT_EQ(Find<QLabel>("label_gif")->movie()->state(), QMovie::Running);
}

// On a Linux desktop the home page names the kinds of data it has: the
// cards of macOS's data alone (Messages, Photos, Mail) show only for what a
// scan found, and take no room otherwise.
TEST_F(PrivacyViewTest, TheCardsOfMacOSDataShowOnlyWhenSuchDataWasFound)
{
    view.show();
    const struct {
        const char* card;
        int category;
    } macOnly[] = {{"widget_chat", SECOND_SCAN_CHAT_DATA},
                   {"widget_photo", SECOND_SCAN_PHOTO_JUNK},
                   {"widget_mail", SECOND_SCAN_MAIL_ATTACHMENTS}};
    for (const char* card : {"widget_online", "widget_usage"}) {
        EXPECT_TRUE(Find<QWidget>(card)->isVisible()) << card;
    }
    for (const auto& m : macOnly) {
        EXPECT_FALSE(Find<QWidget>(m.card)->isVisible()) << m.card << " before any scan";
    }
    view.ShowCardsOfMacOSData({SECOND_SCAN_MAIL_ATTACHMENTS});
    for (const auto& m : macOnly) {
        EXPECT_EQ(Find<QWidget>(m.card)->isVisible(), m.category == SECOND_SCAN_MAIL_ATTACHMENTS) << m.card;
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(Find<QWidget>("widget_mail")->geometry().top(), Find<QWidget>("widget_usage")->geometry().bottom() + 1 + 12)
        << "right under the others";
    view.ShowCardsOfMacOSData({});
    EXPECT_FALSE(Find<QWidget>("widget_mail")->isVisible());
}

TEST_F(PrivacyViewTest, ThePagesFollowTheController)
{
    view.ShowScaningPage();
    EXPECT_EQ(view.GetCurPage(), CPrivacyEraseView::kPageScanning);
    view.ShowScanResult();
    EXPECT_EQ(view.GetCurPage(), CPrivacyEraseView::kPageScanResult);
    EXPECT_EQ(view.getStackedWidgetScanResult()->objectName(), QStringLiteral("stackedWidget_scanResult"));
    EXPECT_TRUE(view.findChild<QWidget*>(QStringLiteral("page_scanResult"))
                    ->isAncestorOf(view.getStackedWidgetScanResult()));
    view.ShowHomeView();
    EXPECT_EQ(view.GetCurPage(), CPrivacyEraseView::kPageMain);
}

TEST_F(PrivacyViewTest, TheCountStandsApartFromItsWordAndALongPathIsElidedInTheMiddle)
{
    struct Case {
        int count;
        const char* shown;
    };
    for (const Case& c : {Case{0, "0 item"}, Case{1, "1 item"}, Case{2, "2 items"}, Case{1234, "1234 items"}}) {
        view.UpdateScanningData("/Users/u/Library/Safari", c.count);
        EXPECT_EQ(Text("label_size"), QLatin1String(c.shown));
    }
    EXPECT_EQ(Text("label_path"), QStringLiteral("/Users/u/Library/Safari"));

    std::string longPath = "/Users/u/Library/Containers/com.apple.mail/Data/Library/Mail Downloads";
    for (int i = 0; i < 12; ++i) {
        longPath += "/a folder with a long name " + std::to_string(i);
    }
    longPath += "/the last file.pdf";
    view.UpdateScanningData(longPath, 3);
    const QString shown = Text("label_path");
    const QFontMetrics metrics(Find<QLabel>("label_path")->font());
    EXPECT_TRUE(shown.contains(QChar(0x2026)));
    EXPECT_LE(metrics.horizontalAdvance(shown), 698);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("/Users/u/")));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("file.pdf")));

    // A new scan starts from empty labels.
    view.ShowScaningPage();
    EXPECT_TRUE(Text("label_path").isEmpty());
    EXPECT_TRUE(Text("label_size").isEmpty());
}

// A folder of private data the scan cannot read: the tip names it and says
// what to do on this system (no settings page, no steps to follow).
TEST_F(PrivacyViewTest, TheTipNamesTheFolderThatCannotBeRead)
{
    view.show();
    EXPECT_FALSE(Find<QWidget>("label_disk_setting")->isVisible()) << "nothing to say at first";
    EXPECT_EQ(view.findChild<QWidget*>(QStringLiteral("label_disk_setting2")), nullptr) << "no settings link";
    EXPECT_EQ(view.findChild<QWidget*>(QStringLiteral("label_tips")), nullptr) << "no steps to show";
    view.SetUnreadableFolderTip(QStringLiteral("/home/u/Library/Safari"));
    EXPECT_TRUE(Find<QWidget>("label_disk_setting")->isVisible());
    EXPECT_EQ(Text("label_disk_setting"),
              QStringLiteral("Ostrel cannot read the folder /home/u/Library/Safari. Fix its permissions to scan it."));
    // A long folder is shortened in the middle; the sentence stays on the page.
    const QString deep = QStringLiteral("/home/u/") + QString(QStringLiteral("very long folder name/")).repeated(20) +
                         QStringLiteral("Safari");
    view.SetUnreadableFolderTip(deep);
    QLabel* tip = Find<QLabel>("label_disk_setting");
    EXPECT_TRUE(tip->text().contains(QChar(0x2026)));
    EXPECT_TRUE(tip->text().contains(QStringLiteral("/home/u/")));
    EXPECT_TRUE(tip->text().contains(QStringLiteral("Safari. Fix its permissions")));
    EXPECT_LE(tip->heightForWidth(tip->width()), 2 * QFontMetrics(tip->font()).lineSpacing() + 2);
    view.SetUnreadableFolderTip(QString());
    EXPECT_FALSE(Find<QWidget>("label_disk_setting")->isVisible());
}

TEST_F(PrivacyViewTest, ButtonsBecomeSignals)
{
    QSignalSpy scan(&view, &CPrivacyEraseView::signalScanStart);
    QSignalSpy stop(&view, &CPrivacyEraseView::signalScanStop);
    Find<ZxStyleButton>("pushButton_scan")->click();
    Find<ZxStyleButton>("pushButton_cancel")->click();
    EXPECT_EQ(scan.count(), 1);
    EXPECT_EQ(stop.count(), 1);
    // The page switches nothing itself: the controller decides.
    EXPECT_EQ(view.GetCurPage(), CPrivacyEraseView::kPageMain);
}

}  // namespace
