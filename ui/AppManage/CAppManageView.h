#pragma once

#include <QWidget>

class QMovie;
class QStackedWidget;
class Ui_AppManageView;

// The pages of the application manager's surface.
enum EnPageAppManagerView : int {
    ePageMainView = 0,          // home: the application and extension panels
    ePageMainViewAppStore = 1,  // home with the application panel only
    ePageScaningView = 2,       // loading
    ePageAppScanResult = 3,     // result page showing the application list
    ePagePluginScanResult = 4,  // result page showing the extension results
};

// The "Manage Apps & Extensions" page in the main window's page stack: the
// home panels, the loading page and the result page, whose inner stack holds
// the two result pages the controller makes. The page decides nothing: a
// "View Items" press emits one of its two signals and then shows the loading
// page; every other change of page comes from the controller.
// Interface thread only.
class CAppManageView : public QWidget
{
    Q_OBJECT
public:
    explicit CAppManageView(QWidget* parent = nullptr);
    ~CAppManageView() override;

    void SetCurrentPage(EnPageAppManagerView page);
    // The loading page, for applications (true) or extensions.
    void ShowScaningView(bool apps);
    // The stack inside the result page where the result pages go.
    QStackedWidget* GetParentWidget() const;

signals:
    void signalStartScanApp();
    void signalStartScanPlugin();

public slots:
    void OnClickScanApp();
    void OnClickScanPlugin();

private:
    void InitView();

    Ui_AppManageView* ui;
    QMovie* m_pMovie = nullptr;  // child of the animation label
};
