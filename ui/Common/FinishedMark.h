#pragma once

#include <QString>

// The mark beside what a finished clean, erase or delete says: the success
// mark only when nothing failed, the warning mark as soon as one item could
// not be taken. Skin-relative image names.
namespace finishedmark {

// The large mark of a finished page (90 x 90).
inline QString PageImage(bool anyFailed)
{
    return anyFailed ? QStringLiteral("Common/incomplete_icon@2x.png") : QStringLiteral("Common/complete_icon@2x.png");
}

// The small mark before a result header's sentence (20 x 20).
inline QString HeaderImage(bool anyFailed)
{
    return anyFailed ? QStringLiteral("Common/warning_icon@2x.png") : QStringLiteral("Common/completed_icon@2x.png");
}

}  // namespace finishedmark
