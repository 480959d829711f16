#pragma once

#include <string>
#include <vector>

#include <QDockWidget>

#include "weapons/weapon_diff.h"

class QLabel;
class QTableWidget;

namespace ordwright {

// The Compare panel: the differences between the open document and another
// weapon data file, one row each (weapon, key, this file's value, the
// other's), under a line that names the other file. It holds the list of
// differences only; the main window feeds it and selects the weapon of a row
// that is double-clicked or chosen with Enter.
class ComparePanel : public QDockWidget {
  Q_OBJECT

 public:
  enum Column { kWeaponColumn, kKeyColumn, kThisColumn, kOtherColumn, kColumnCount };

  explicit ComparePanel(QWidget *parent = nullptr);

  // Lists `differences` between the document and the file `other`.
  void ShowDifferences(std::vector<WeaponDifference> differences, const std::string &other);
  [[nodiscard]] const std::vector<WeaponDifference> &differences() const { return differences_; }
  [[nodiscard]] QTableWidget *View() const { return view_; }
  [[nodiscard]] QLabel *Header() const { return header_; }

 signals:
  // The weapon of a row was double-clicked or chosen with Enter.
  void weaponActivated(const std::string &weapon);

 private:
  std::vector<WeaponDifference> differences_;
  QTableWidget *view_ = nullptr;
  QLabel *header_ = nullptr;
};

}  // namespace ordwright
