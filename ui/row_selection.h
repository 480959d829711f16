#pragma once

#include <optional>

#include <QItemSelectionModel>

namespace ordwright {

// Single-row selection over the main window's list. The selected row is the
// first selected row from the top; selecting a row also makes it current
// (focused). Works on the selection model alone, so commands can be driven
// without a view.
class RowSelection {
 public:
  explicit RowSelection(QItemSelectionModel &selection) : selection_(selection) {}

  // The first selected row, or nullopt when none is selected.
  [[nodiscard]] std::optional<int> SelectedRow() const;
  // Selects and focuses `row` alone; clears the selection outside the rows.
  void SelectRow(int row);
  void Clear();
  // Selects the selected row again, or the last row when none is; on an
  // empty list nothing is selected.
  void EnsureSelection();

  [[nodiscard]] QItemSelectionModel &model() { return selection_; }

 private:
  QItemSelectionModel &selection_;
};

}  // namespace ordwright
