#pragma once

// Looks and small rules the four speed-up sub-pages share: their lists, the
// one-key buttons above the lists, the rows' operation buttons and
// highlight, and the "Select All" rule. Interface thread only.

#include <QString>
#include <Qt>

#include <initializer_list>

class QLabel;
class QListWidget;
class QWidget;
class ZxStyleButton;

namespace accelerate {

// Height of every row of the speed-up lists (pixels).
constexpr int kListRowHeight = 48;

// A list of row widgets: no frame, no editing, white entries 48 pixels high,
// the vertical scroll bar (thin, grey handle) shown only while the rows do
// not fit, no horizontal one.
void ApplyListLook(QListWidget* list);

// A one-key button (" Disable ", " Deactivate ", ...): the blue 90 x 20
// images with white text; the pressing picture shows on hover and the hover
// picture while held down. Disabled until a row is ticked.
void ApplyOnekeyButtonLook(ZxStyleButton* button);

// A row's own button ("Disable", "Deactivate", ...): the outlined 90 x 20
// images with blue text, hover and pressing pictures swapped as above.
void ApplyOperationButtonLook(ZxStyleButton* button);

// The empty-state page of a sub-page: the tip (12 px; may be null), the
// "running fast" picture, "Your Mac is running very fast!" (16 px) and the
// page's own line below it (14 px).
struct EmptyPage {
    QLabel* tips = nullptr;
    QLabel* picture = nullptr;
    QLabel* veryFast = nullptr;
    QLabel* noData = nullptr;
};
void ApplyEmptyPageLook(const EmptyPage& page);

// The 12 px skin font on each widget.
void SetSmallFont(std::initializer_list<QWidget*> widgets);

// The row's background: the selection colour with round corners, or white.
void SetRowHighlight(QWidget* background, bool selected);

// A row's failure mark: the warning icon (16 x 16) just left of the row's
// button, with the reason as the tool tip of the row, its button and the
// mark, so a request that did not take effect is seen without pointing at
// the row. An empty reason hides the mark and clears the tool tips. The
// mark ("label_failed", a child of the row) is made on first use.
void SetRowFailure(QWidget* row, ZxStyleButton* button, const QString& reason);

// The "Select All" state of a list: partly checked when any row is partly
// checked; else unchecked when no row is checked (so also for a list
// without rows, or whose rows all are greyed: the one-key button then has
// nothing to act on); else checked when every row is; else partly checked.
Qt::CheckState SelectAllState(int rows, int partlyChecked, int checked);

}  // namespace accelerate
