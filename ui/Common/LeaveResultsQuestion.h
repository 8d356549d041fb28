#pragma once

// The question a page asks before the user leaves results that a scan
// found (its back button): what leaving loses. One text for every page:
// the category pages, the file pages, the application list and the
// speed-up pages. Interface thread only.

#include <QCoreApplication>
#include <QString>

class LeaveResultsQuestion
{
    Q_DECLARE_TR_FUNCTIONS(LeaveResultsQuestion)

public:
    static QString Text() { return tr("Leave the results?"); }
    // Under the question.
    static QString Details() { return tr("The scan's results will be discarded."); }
};
