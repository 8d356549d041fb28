// Shared by the benches that drive the "Delete Duplicate Files" page as a
// user does, offscreen, through the real controller, result page, engine
// bridge and engine library: the fixture home they run in, the process's
// memory figures, a user's click, and waits on the event loop.
#pragma once

#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <platform/Settings.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace duppagebench {

// A scan or delete of these fixtures takes seconds to minutes (a delete of
// tens of thousands of copies on a busy machine, tens of minutes); only a
// hang reaches this.
constexpr int kHangMs = 2 * 60 * 60 * 1000;

// One field of /proc/self/status in bytes ("VmRSS", "VmHWM"); 0 when unknown.
inline long long StatusBytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    const std::string prefix = std::string(field) + ":";
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, prefix.size(), prefix) == 0) {
            return std::atoll(line.c_str() + prefix.size()) * 1024;  // the kernel writes kB
        }
    }
    return 0;
}

// Resets VmHWM to the current resident size (Linux 4.0 on); false when the
// kernel does not take it.
inline bool ResetPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

inline double Mb(long long bytes)
{
    return bytes / 1e6;
}

// A fixture home, system root and bundle in a temporary folder under base
// (removed at the end), which the engine library and the program's settings
// are pointed at: no task server of the machine is reached or waited for.
class FixtureHome
{
public:
    explicit FixtureHome(const std::string& base)
    {
        std::string pattern = base + "/ostrel-dupbench-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            std::fprintf(stderr, "cannot make a folder under %s: %s\n", base.c_str(), std::strerror(errno));
            std::exit(2);
        }
        m_root = pattern;
        m_home = m_root + "/home/tester";
        const std::string bundle = m_root + "/Ostrel.app";
        for (const std::string& dir : {m_home + "/Documents", m_root + "/sysroot", m_root + "/runtime",
                                       bundle + "/Contents/MacOS", bundle + "/Contents/Resources",
                                       bundle + "/Contents/Frameworks"}) {
            std::filesystem::create_directories(dir);
        }
        std::filesystem::permissions(m_root + "/runtime", std::filesystem::perms::owner_all);
        // Read by the engine library and the program's settings when first
        // needed, after this.
        setenv("HOME", m_home.c_str(), 1);
        setenv("BREVOX_SYSROOT", (m_root + "/sysroot").c_str(), 1);
        setenv("BREVOX_BUNDLE_DIR", bundle.c_str(), 1);
        setenv("BREVOX_TASK_SOCKET", (m_root + "/task.sock").c_str(), 1);
        setenv("BREVOX_CLIENT_CONNECT_TRIES", "1", 1);
        setenv("BREVOX_CLIENT_CONNECT_PAUSE_MS", "0", 1);
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_CACHE_HOME");
        setenv("XDG_STATE_HOME", (m_home + "/.local/state").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (m_root + "/runtime").c_str(), 1);
        platform::ResetSettings();
    }
    ~FixtureHome()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }
    FixtureHome(const FixtureHome&) = delete;
    FixtureHome& operator=(const FixtureHome&) = delete;

    const std::string& Root() const { return m_root; }
    // The page's folder at first.
    std::string Documents() const { return m_home + "/Documents"; }

private:
    std::string m_root;
    std::string m_home;
};

// The user's click: a press and a release in the middle of the button.
inline void Click(QWidget* button)
{
    const QPoint at = button->rect().center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, button->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(button, &event);
    }
}

// Runs the event loop (posted events, queued signals, timers, deferred
// deletes) as the program's own loop runs it, until `done` holds, which is
// looked at every 5 ms (`sample` called then too). False when only the hang
// deadline ended the wait.
inline bool WaitUntil(const std::function<bool()>& done, const std::function<void()>& sample = {})
{
    if (done()) {
        return true;
    }
    QEventLoop loop;
    QTimer check;
    check.setInterval(5);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (sample) {
            sample();
        }
        if (done()) {
            loop.quit();
        }
    });
    QTimer::singleShot(kHangMs, &loop, &QEventLoop::quit);
    check.start();
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return done();
}

// One turn of the event loop after everything posted until now: a
// zero-time timer queued behind it has fired.
inline bool Drain(const std::function<void()>& sample = {})
{
    bool fired = false;
    QTimer::singleShot(0, [&fired] { fired = true; });
    return WaitUntil([&fired] { return fired; }, sample);
}

// Answers the page's questions as the bench's user means to: Yes to the
// delete question (the box that has a visible Yes button), while any other
// box is a turn the run did not expect: it is named, closed, and the run
// fails. Looks every 20 ms, also from within a box's own event loop.
class BoxAnswerer : public QObject
{
public:
    BoxAnswerer()
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box) {
                return;
            }
            auto* yes = box->findChild<QWidget*>(QStringLiteral("pushButton_yes"));
            if (m_sayYes && yes && yes->isVisible()) {
                ++m_answered;
                Click(yes);
                return;
            }
            std::fprintf(stderr, "an unexpected box opened: %s\n", qPrintable(box->windowTitle()));
            m_unexpected = true;
            box->close();
        });
        m_timer.start();
    }
    // Whether the next boxes with a Yes button are answered Yes (else closed
    // as unexpected).
    void SayYes(bool yes) { m_sayYes = yes; }
    int Answered() const { return m_answered; }
    bool Unexpected() const { return m_unexpected; }

private:
    QTimer m_timer;
    bool m_sayYes = false;
    int m_answered = 0;
    bool m_unexpected = false;
};

}  // namespace duppagebench
