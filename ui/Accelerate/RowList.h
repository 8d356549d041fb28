#pragma once

// The rules every speed-up list applies to its row widgets, whatever the row
// class (it has CheckedState, SetCheckedState, IsSelected and
// SetItemSelected). Interface thread only.

#include "AccelerateLook.h"

#include <QListWidget>

#include <vector>

namespace accelerate {

// Every row takes part in "Select All" and the one-key request.
struct EveryRow {
    template <class Row>
    bool operator()(const Row*) const
    {
        return true;
    }
};

// The row widget of an entry; null when there is none.
template <class Row>
Row* RowAt(const QListWidget* list, int index)
{
    QListWidgetItem* entry = list->item(index);
    return entry == nullptr ? nullptr : qobject_cast<Row*>(list->itemWidget(entry));
}

// The row widgets of a list, top to bottom.
template <class Row>
std::vector<Row*> RowsOf(const QListWidget* list)
{
    std::vector<Row*> rows;
    rows.reserve(static_cast<size_t>(list->count()));
    for (int i = 0; i < list->count(); ++i) {
        rows.push_back(RowAt<Row>(list, i));
    }
    return rows;
}

// The "Select All" state the rows call for (see SelectAllState), over the
// rows that take part.
template <class Row, class TakesPart = EveryRow>
Qt::CheckState SelectAllStateOf(const std::vector<Row*>& rows, TakesPart takesPart = {})
{
    int taking = 0;
    int partly = 0;
    int checked = 0;
    for (const Row* row : rows) {
        if (!takesPart(row)) {
            continue;
        }
        const Qt::CheckState state = row->CheckedState();
        ++taking;
        partly += state == Qt::PartiallyChecked ? 1 : 0;
        checked += state == Qt::Checked ? 1 : 0;
    }
    return SelectAllState(taking, partly, checked);
}

template <class Row, class TakesPart = EveryRow>
Qt::CheckState SelectAllStateOf(const QListWidget* list, TakesPart takesPart = {})
{
    return SelectAllStateOf(RowsOf<Row>(list), takesPart);
}

// A click on "Select All" gave it this state: every row that takes part
// follows, unless the box is partly checked.
template <class Row, class TakesPart = EveryRow>
void SpreadCheckState(const std::vector<Row*>& rows, Qt::CheckState state, TakesPart takesPart = {})
{
    if (state == Qt::PartiallyChecked) {
        return;
    }
    for (Row* row : rows) {
        if (takesPart(row) && row->CheckedState() != state) {
            row->SetCheckedState(state);
        }
    }
}

template <class Row, class TakesPart = EveryRow>
void SpreadCheckState(const QListWidget* list, Qt::CheckState state, TakesPart takesPart = {})
{
    SpreadCheckState(RowsOf<Row>(list), state, takesPart);
}

// The list's selection shown on its rows: the selected entry highlighted,
// any other row that still is not. An entry being taken out has lost its
// row widget already when the list tells of the selection it takes along.
template <class Row>
void ShowSelection(const QListWidget* list)
{
    for (int i = 0; i < list->count(); ++i) {
        Row* row = RowAt<Row>(list, i);
        if (row == nullptr) {
            continue;
        }
        if (list->item(i)->isSelected()) {
            row->SetItemSelected(true);
        } else if (row->IsSelected()) {
            row->SetItemSelected(false);
        }
    }
}

}  // namespace accelerate
