#pragma once

#include <BrevoxCore/CleanOutcome.h>
#include <BrevoxCore/ScanRecords.h>

#include <QCoreApplication>
#include <QString>

#include <initializer_list>

class CItemData;

// What the failure mark of a result row tells: why the item was not
// cleaned, from the outcome the clean worker answered, kept on the row
// (CItemData::GetCleanOutcome). Texts in the interface language (context
// "CleanOutcomeText"). Interface thread.
class CleanOutcomeText
{
    Q_DECLARE_TR_FUNCTIONS(CleanOutcomeText)

public:
    // The text of an outcome. systemError: the errno of
    // CLEAN_OUTCOME_SYSTEM_ERROR and CLEAN_OUTCOME_WAITS_ASIDE; program: the
    // program to quit for CLEAN_OUTCOME_APP_RUNNING; hiddenName: the name a
    // copy of CLEAN_OUTCOME_WAITS_ASIDE waits under in its folder.
    static QString Text(ENCleanOutcome outcome, int systemError, const QString& program,
                        const QString& hiddenName = QString());

    // The tip of a failed row. A row without an outcome of its own, or whose
    // store could not be changed, says what its state tells (rowState, e.g. a
    // database locked or damaged) when it tells anything.
    static QString ForNode(const CItemData* node, const QString& rowState = QString());

    // The tip of a category some of whose items failed: the reason they share,
    // or that each mark tells its own.
    static QString ForCategory(const CItemData* category);
    // The same for the failed items below all of `nodes` (a page's trees):
    // the reason under a finished page's sentence and in its mark's tip.
    // Empty when none failed.
    static QString ForNodes(std::initializer_list<const CItemData*> nodes);

    // The program whose data a record is, as its name is shown ("Google
    // Chrome", "Chromium", "Safari"); empty when the record names none.
    static QString ProgramOf(const ST_ItemInfo* record);

    // The system's text for an error number, in the interface language where
    // the C library has that language (and the system its locale), else in
    // English.
    static QString SystemErrorText(int error);
};
