#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLabel;
class QMovie;
class QWidget;

// What a result page does when the user presses Cancel during a clean, the
// same on every page (the category pages' CScanResult, the file pages'
// CDuplicateFileScanResult): the clean is held while the question is open,
// so nothing more is cleaned behind it (signalHold: the page's controller
// holds its CCleanRun); only Yes stops it (signalStop), and the cleaning
// header then shows it winding down: Cancel hidden, the in-progress text
// saying so, the cancelling animation in place of the progress bar, until
// the page shows its cleaning header again or is hidden. Anything but Yes
// (No, the box closed, or closed by the page) lets the clean go on.
//
// Interface thread only; the page owns it (its child) and its widgets.
class CCleanStopQuestion : public QObject
{
    Q_OBJECT
public:
    // The widgets of the page's cleaning header.
    struct Header {
        QWidget* cancel = nullptr;      // the Cancel button
        QLabel* tips = nullptr;         // the in-progress text
        QLabel* animation = nullptr;    // shows `movie` while the clean winds down
        QMovie* movie = nullptr;
        QWidget* progress = nullptr;    // the progress bar
    };
    CCleanStopQuestion(const Header& header, QObject* parent);

    // Asks with `confirm` (the page's Yes/No box; true for Yes) while the
    // clean is held. Yes: the clean stops and the header says
    // `cancellingText`. True when it stopped.
    bool Ask(const std::function<bool()>& confirm, const QString& cancellingText);

signals:
    // The clean waits (true) while the question is open, or goes on (false).
    void signalHold(bool hold);
    void signalStop();

private:
    Header m_header;
};
