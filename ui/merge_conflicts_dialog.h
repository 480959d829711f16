#pragma once

#include <vector>

#include <QDialog>

#include "weapons/weapon_merge.h"

class QComboBox;
class QTableWidget;

namespace ordwright {

// Lists the conflicts of a merge, one row each (weapon, key, base, mine,
// theirs) with a choice of side per row, mine at first. It edits the choices
// only; the caller merges with values().
class MergeConflictsDialog : public QDialog {
  Q_OBJECT

 public:
  enum Column { kWeaponColumn, kKeyColumn, kBaseColumn, kMineColumn, kTheirsColumn, kChoiceColumn, kColumnCount };

  explicit MergeConflictsDialog(const std::vector<MergeConflict> &conflicts, QWidget *parent = nullptr);

  // The side chosen for each conflict, in order.
  [[nodiscard]] std::vector<MergeSide> values() const;
  // The choice box of conflict `row`.
  [[nodiscard]] QComboBox *Choice(int row) const;
  [[nodiscard]] QTableWidget *View() const { return view_; }

 private:
  QTableWidget *view_ = nullptr;
  std::vector<QComboBox *> choices_;
};

}  // namespace ordwright
