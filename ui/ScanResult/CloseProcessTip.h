#pragma once

#include <QDialog>
#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class Ui_CloseAppItem;
class Ui_CloseProcessTip;

// One row of the close-applications prompt: the application's icon and
// name and a "Close" button. Interface thread only.
class CloseAppItem : public QWidget
{
    Q_OBJECT
public:
    explicit CloseAppItem(QWidget* parent = nullptr);
    ~CloseAppItem() override;

    // path: the application's bundle path ("/Applications/Safari.app").
    // Its icon is the bundle's, or where no bundle is, the desktop's icon of
    // the application's Linux build (DesktopIconOfApp).
    void SetAppInfo(QString path);
    QString GetAppInfo();
    // The icon the desktop shows for an application by its name: the Icon of
    // the desktop entry that starts its Linux build
    // (platform::LinuxExecutableOfApp), else the icon theme's icon of the
    // name in lower case with dashes for blanks; null when neither shows.
    static QIcon DesktopIconOfApp(const QString& name);

signals:
    void signalCloseProcess(QString path);

public slots:
    void slotCloseProcess();

private:
    Ui_CloseAppItem* ui;
    QString m_strAppPath;
};

// The modal prompt that asks the user to quit running applications before
// an operation that needs them closed (an erase of their data, an
// uninstall). The caller adds the bundle paths of the applications that
// run; the prompt lists them and offers "Quit All" and "Ignore". Quitting an
// application ends the user's processes whose executable bears exactly the
// bundle's name, or that run its Linux build (Chrome's
// /opt/google/chrome/chrome, Chromium's /usr/lib/chromium/chromium), and for
// a browser of Chrome's family the process that holds its profile's lock,
// then waits (a few seconds at most) until they have exited and the lock is let go,
// so the caller's operation does not race an application writing its files
// on the way out. The wait blocks nothing: the prompt stays open, its
// buttons disabled and a close held back, until it is over, and only then
// goes on (a row leaves, or the prompt closes). The prompt tells its caller
// only how it was left.
//
// Interface thread only; ShowDialog runs the prompt's modal event loop.
class CloseProcessTip : public QDialog
{
    Q_OBJECT
public:
    explicit CloseProcessTip(QWidget* parent = nullptr);
    ~CloseProcessTip() override;

    void AddApp(QString path);
    // Shows one row per listed path and runs the prompt; false only when the
    // user chose "Ignore".
    bool ShowDialog();
    // The paths not yet quit through their row's "Close".
    QList<QString>* GetUnCloseList();
    // The paths this prompt was told to quit ("Quit All", a row's "Close"),
    // in order: what the program ended, where they have exited.
    QStringList QuitPaths() const { return m_quitPaths; }

    // How this prompt quits applications (given their bundle paths) in place
    // of QuitApplications by name: the application manager ends only what
    // runs from inside the bundle being uninstalled. It asks them to quit
    // and calls `ended` once they have exited (or its wait gave up), without
    // blocking. Null restores the default.
    using Ended = std::function<void(bool allExited)>;
    using Quitter = std::function<void(const QStringList& bundlePaths, QObject* context, Ended ended)>;
    void SetQuitter(Quitter quitter) { m_quitter = std::move(quitter); }

    // The longest a quit waits for the applications to exit (milliseconds;
    // kDefaultQuitWaitMs unless set). Process-wide; the application
    // manager's quit before an uninstall waits as long.
    static constexpr int kDefaultQuitWaitMs = 5000;
    static void SetQuitWaitTimeout(int milliseconds);
    static int QuitWaitTimeout();
    // Ends the processes of each application name, then waits, on the
    // running event loop (WaitForProcessesToEnd), until none of the user's
    // processes bears one of the names or runs one's Linux build (or the
    // time-out passes) and calls `ended`: true when all have exited. No
    // answer comes once `context` is gone.
    static void QuitApplications(const QStringList& names, QObject* context, Ended ended);

    // A close (Escape, the window's close) while a quit is being waited for
    // takes effect once the wait is over.
    void done(int result) override;

public slots:
    void slotCloseProcess(QString strAppPath);
    void slotCloseAll();
    void slotIgnore();

private:
    // Quits the applications of `paths`, then (once they have exited) does
    // `then`; the prompt takes no answer meanwhile.
    void Quit(const QStringList& paths, std::function<void()> then);
    void SetQuitting(bool quitting);

    Ui_CloseProcessTip* ui;
    QList<QString> m_listAppPath;
    QStringList m_quitPaths;
    Quitter m_quitter;
    bool m_bQuitting = false;           // a quit is being waited for
    std::optional<int> m_closeAfterQuit;  // a close that came meanwhile
};
