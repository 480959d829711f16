/*
 * Implements single-row selection purely through a QItemSelectionModel reference. SelectRow and
 * Clear change the selection, SelectedRow reads it back, and EnsureSelection combines the two so
 * that a selection is left only when the list has rows.
 */
#include "ui/row_selection.h"

#include <algorithm>

namespace ordwright {

std::optional<int> RowSelection::SelectedRow() const {
  const QModelIndexList rows = selection_.selectedRows();
  if (rows.isEmpty()) return std::nullopt;
  // selectedRows lists rows in the order they were selected, not their order on screen, so the
  // smallest index is searched for.
  int first = rows.front().row();
  for (const QModelIndex &index : rows) first = std::min(first, index.row());
  return first;
}

void RowSelection::SelectRow(int row) {
  const QAbstractItemModel *model = selection_.model();
  // A row outside 0 to rowCount - 1, or a selection model without a model, leaves nothing
  // selected.
  if (model == nullptr || row < 0 || row >= model->rowCount()) {
    Clear();
    return;
  }
  // ClearAndSelect with Rows drops every other selected cell, selects all of `row` and makes
  // column 0 of that row the current index.
  selection_.setCurrentIndex(model->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void RowSelection::Clear() { selection_.clearSelection(); }

void RowSelection::EnsureSelection() {
  const QAbstractItemModel *model = selection_.model();
  if (model == nullptr) return;
  // Selecting the topmost selected row again reduces a multi-row selection to that one row and
  // makes it current.
  if (const std::optional<int> row = SelectedRow()) {
    SelectRow(*row);
  } else if (model->rowCount() > 0) {
    // With nothing selected on a non-empty list, the last row is chosen. For 5 rows, that is row
    // 4.
    SelectRow(model->rowCount() - 1);
  }
}

}  // namespace ordwright
