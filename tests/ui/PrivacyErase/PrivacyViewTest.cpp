// The privacy module's page on its own: its three pages, the scanning
// labels (elided path, count and its word), the Full Disk Access tip as one
// piece, and the signals of its buttons and link.
#include "CPrivacyEraseView.h"
#include "CSkin.h"
#include "ViewFixture.h"
#include "ZxLabel.h"
#include "ZxStyleButton.h"
#include "ZxToolTips.h"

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
    EXPECT_EQ(Text("label_remark"), QStringLiteral("Erase Mac usage traces and private data."));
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

TEST_F(PrivacyViewTest, TheFullDiskAccessTipIsShownAndHiddenAsOne)
{
    view.show();
    const char* const parts[] = {"label_disk_setting", "label_disk_setting2", "label_tips"};
    view.SetFullDiskTipStatus(true);
    for (const char* part : parts) {
        EXPECT_TRUE(Find<QWidget>(part)->isVisible()) << part;
    }
    EXPECT_TRUE(Text("label_disk_setting2").contains(QStringLiteral("Click here to set now.")));
    view.SetFullDiskTipStatus(false);
    for (const char* part : parts) {
        EXPECT_FALSE(Find<QWidget>(part)->isVisible()) << part;
    }
}

TEST_F(PrivacyViewTest, ButtonsAndTheLinkBecomeSignals)
{
    QSignalSpy scan(&view, &CPrivacyEraseView::signalScanStart);
    QSignalSpy stop(&view, &CPrivacyEraseView::signalScanStop);
    QSignalSpy link(&view, &CPrivacyEraseView::signalShowDiskSetting);
    Find<ZxStyleButton>("pushButton_scan")->click();
    Find<ZxStyleButton>("pushButton_cancel")->click();
    emit Find<QLabel>("label_disk_setting2")->linkActivated(QStringLiteral("dowork"));
    EXPECT_EQ(scan.count(), 1);
    EXPECT_EQ(stop.count(), 1);
    ASSERT_EQ(link.count(), 1);
    EXPECT_EQ(link.at(0).at(0).toString(), QStringLiteral("dowork"));
    // The page switches nothing itself: the controller decides.
    EXPECT_EQ(view.GetCurPage(), CPrivacyEraseView::kPageMain);
}

TEST_F(PrivacyViewTest, TheQuestionIconShowsTheStepsAndKeepsThem)
{
    view.show();
    auto* icon = Find<ZxLabel>("label_tips");
    emit icon->signal_labelMouseEnter();
    auto* tips = view.findChild<ZxToolTips*>();
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(tips->isVisible());
    EXPECT_EQ(tips->width(), 430);
    emit icon->signal_labelMouseLeave();
    EXPECT_FALSE(tips->isVisible());
    emit icon->signal_labelMouseEnter();
    EXPECT_EQ(view.findChildren<ZxToolTips*>().size(), 1);  // made once
    EXPECT_TRUE(tips->isVisible());
}

}  // namespace
