#pragma once

#include <QWidget>

class QLabel;
class QMovie;
class QPushButton;
class QStackedWidget;
class ZxLabel;

// What the duplicate-file and large-file pages share: three sub-pages in a
// stack (home, scanning, the host of the result page), the tip of the home
// page naming a folder the scan cannot read, and the scanning page's Cancel. A page builds its form, then hands its parts over
// with BindParts.
//
// Interface thread only.
class CFileModuleView : public QWidget
{
    Q_OBJECT
public:
    void ShowHomeView();
    // Shows the scanning sub-page with its labels cleared.
    void ShowScaningPage();
    void ShowScanResult();
    // The inner stack the result page goes into.
    QStackedWidget* getStackedWidgetScanResult();
    // The tip naming a folder the scan cannot read (its permissions keep the
    // program out); an empty folder hides it.
    void SetUnreadableFolderTip(const QString& folder);

signals:
    void signalScanStop();

protected:
    struct Parts {
        QStackedWidget* stack;
        QWidget* homePage;
        QWidget* scanningPage;
        QWidget* resultPage;
        QStackedWidget* resultHost;
        QLabel* tipSentence;
        QLabel* tipLink;      // kept hidden: no settings page to link to
        ZxLabel* tipQuestion;  // kept hidden: no steps to explain
        QPushButton* cancel;
        QLabel* gif;
        QLabel* status;
        QList<QLabel*> scanningLabels;  // emptied by ShowScaningPage; the first shows the path
    };

    explicit CFileModuleView(QWidget* parent);
    ~CFileModuleView() override;
    // The page's background, the tip's looks and texts, the scanning page's
    // looks (its animation starts and runs from then on) and the shared
    // connections.
    void BindParts(const Parts& parts);
    // The path label of the scanning page, shortened in the middle when
    // wider than the label.
    void ShowScanningPath(const QString& path);

    QMovie* m_pMovie = nullptr;         // child of the animation label

private:
    Parts m_parts{};
};
