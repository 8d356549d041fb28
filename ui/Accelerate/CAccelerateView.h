#pragma once

// The "Speed Up Your Computer" page in the main window's page stack. It has two
// pages of its own: the intro page (the four tasks as tiles, "Start Now")
// and the preview page (a menu of the four sub-pages, each with its item
// count, beside the sub-page stack that the sub-pages' controllers fill).
// It holds no data: the hub controller writes the counts, and the page
// reports menu choices, a confirmed return and being hidden by signals.
// Interface thread only.

#include <QWidget>

#include <memory>

class QLabel;
class QStackedWidget;
class ZxStyleButtonWidget;
namespace Ui {
class AccelerateView;
}

// The hub's sub-pages, also the ids of the preview page's menu entries.
enum MainViewPageAccelerate : int {
    ePageStartApp = 0,           // login items
    ePageStartAgent = 1,         // launch agents
    ePageRunningAccelerate = 2,  // heavy consumers
    ePageRamAccelerate = 3,      // memory
};

class CAccelerateView : public QWidget
{
    Q_OBJECT

public:
    explicit CAccelerateView(QWidget* parent);
    ~CAccelerateView() override;

    // The sub-page stack, where the sub-pages' controllers put their pages.
    QStackedWidget* GetCurWidgetMgr() const;
    // Selects the login items entry (and so its page), whatever was chosen.
    void ResetView();
    // Back to the intro page; nothing else changes.
    void ReturnHome();
    void UpdateStartAppNumber(int number);
    void UpdateStartAgenpNumber(int number);
    void UpdateRunningAccelerateNumber(int number);
    void UpdateRamAccelerateNumber(int number);
    // Swaps the menu images of the old entry (unselected) and the new one
    // (selected); ids outside 0 to 3 change nothing.
    void UpdateWidgetButtomImages(int oldId, int newId);
    void InitView();
    void InitInitialView();
    void InitScanPreviewView();

    // The menu entry selected now.
    MainViewPageAccelerate CurrentPage() const { return m_enCurPage; }

signals:
    void SignalSwitchToStartAppView();
    void SignalSwitchTorunningAccelerateView();
    void SignalSwitchToRamAccelerateView();
    void SignalSwitchToStartAgentView();
    // The user confirmed leaving the preview.
    void SignalReturnHome();
    void SignalHideView();

public slots:
    // "Start Now": the controller prepares the sub-pages, then the preview
    // page shows.
    void on_btn_startScan_clicked();
    // The back button: asks before leaving the preview.
    void slotClickReturn();
    // Selects a menu entry; choosing the selected one does nothing.
    void slotClickWidgetButtonId(MainViewPageAccelerate id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    ZxStyleButtonWidget* EntryOf(int id) const;
    void EmitSwitch(MainViewPageAccelerate id);
    // Shows a count beside an entry's name and lays the entry out at once.
    static void SetCount(QLabel* count, int number);

    std::unique_ptr<Ui::AccelerateView> ui;
    MainViewPageAccelerate m_enCurPage = ePageStartApp;
};
