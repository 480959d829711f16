#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <QAbstractTableModel>

#include "weapons/weapon_file_source.h"
#include "weapons/weapon_list.h"

namespace ordwright {

// The main window's four columns over the document's weapon list: row i shows
// element i of the list, so rows and list can never disagree. Every change to
// the list goes through this model, which tells its views exactly which rows
// changed (one insert, move or removal per step, no reset), so lists of
// 100,000 weapons stay instant. The model does not own the list.
class WeaponTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column : int { kNameColumn = 0, kDataTypeColumn, kStationColumn, kWeightColumn, kColumnCount };

  explicit WeaponTableModel(WeaponList &list, QObject *parent = nullptr);

  [[nodiscard]] WeaponList &list() { return list_; }
  [[nodiscard]] const WeaponList &list() const { return list_; }

  // The record shown in `row`, or nullptr outside the list and while the
  // rows are a preview.
  [[nodiscard]] WeaponRecord *RecordAt(int row) const;

  // The text of one cell, as the row shows it: the record's TypeName, the name
  // of its data type (empty for an unknown type), nothing for Station, and the
  // Mass rounded to whole kilograms ("%.0f").
  [[nodiscard]] static std::string CellText(const WeaponRecord &record, int column);

  // Deletes every weapon (freeing the records) and shows no rows.
  void Clear();
  // Runs `change` on the list as one wholesale change: the views get a single
  // reset instead of a notice per row. Ends a preview.
  template <typename Change>
  void ReplaceList(Change change) {
    beginResetModel();
    preview_.clear();
    previewing_ = false;
    change(list_);
    endResetModel();
  }
  // Shows `rows` (the weapons of a file still being read, at a glance:
  // name and data type, no weight) instead of the list, which stays as it
  // is: until ReplaceList or EndPreview no row has a record, and every
  // change below is refused.
  void ShowPreview(std::vector<WeaponGlance> rows);
  // Shows the list's rows again.
  void EndPreview();
  [[nodiscard]] bool Previewing() const { return previewing_; }
  // Appends the record as a new last row. Returns its row, or -1 for null.
  int Append(std::unique_ptr<WeaponRecord> record);
  // Inserts the records in order as rows `row`, `row` + 1, ... (a row past
  // the end appends), in one insertion. Returns the first row, or -1 when
  // there is nothing to insert.
  int InsertAt(int row, std::vector<std::unique_ptr<WeaponRecord>> records);
  // Removes `count` rows from `row` on and hands their records to the caller,
  // in order. Empty, with nothing changed, when the range is outside the list.
  [[nodiscard]] std::vector<std::unique_ptr<WeaponRecord>> TakeRows(int row, int count);
  // Exchanges the contents of the weapon of `row` with `other`; the record
  // stays the same object in the same place. False outside the list.
  bool SwapRecord(int row, WeaponRecord &other);
  // Moves the weapon of row `from` to row `to` (both valid rows). False, with
  // nothing changed, when either is outside the list or they are equal.
  bool MoveRow(int from, int to);
  // Tells the views that the record of `row` changed (after an edit).
  void RowChanged(int row);

  int rowCount(const QModelIndex &parent = QModelIndex()) const override;
  int columnCount(const QModelIndex &parent = QModelIndex()) const override;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;

 private:
  WeaponList &list_;
  std::vector<WeaponGlance> preview_;
  bool previewing_ = false;
};

}  // namespace ordwright
