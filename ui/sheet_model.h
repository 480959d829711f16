#pragma once

// The weapon sheet: the weapons of one data type as rows, that data type's
// keys as columns (weapons/weapon_cells.h, from the field table), over the
// document's own list. Cells are computed from the records as they are
// drawn; nothing of the weapons is copied. A cell shows what a save writes.
//
// Every change goes through EditCells: each cell is read with the dialog's
// checks, every weapon it touches is worked out first, and only when no cell
// is refused is the whole change pushed as one step on the document's undo
// stack (shared with the list). A refused change changes nothing and gives
// the message that names the weapon and the key.
//
// Sorting orders the sheet's rows only; the document keeps its order.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QAbstractTableModel>
#include <QModelIndexList>

#include "weapons/weapon_cells.h"
#include "weapons/weapon_enums.h"

namespace ordwright {

class EditorState;
class WeaponRecord;

class SheetModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit SheetModel(EditorState &editor, QObject *parent = nullptr);
  ~SheetModel() override;

  // Shows the weapons of `type`, in document order.
  void SetDataType(WeaponDataType type);
  [[nodiscard]] WeaponDataType DataType() const { return type_; }
  [[nodiscard]] const std::vector<WeaponColumn> &Columns() const { return columns_; }
  // The document row of sheet row `row`.
  [[nodiscard]] int DocumentRow(int row) const { return rows_[static_cast<std::size_t>(row)]; }

  // The bytes a cell shows: what a save writes for its key, empty when a save
  // writes none.
  [[nodiscard]] std::string CellText(int row, int column) const;

  // A new text for a cell of the sheet, as bytes.
  struct Cell {
    int row = 0;
    int column = 0;
    std::string text;
  };
  // Sets every cell as one undo step named `what`. Returns the refusal that
  // stopped it (nothing changed then), or an empty text when it was done or
  // changed no value (no step then).
  [[nodiscard]] std::string EditCells(const std::vector<Cell> &cells, const QString &what);

  // The bulk edits over the cells of `selection`, each one step, refused whole.
  [[nodiscard]] std::string SetValue(const QModelIndexList &selection, const QString &text);
  // Multiplies each number (a triple number by number) by `factor`.
  [[nodiscard]] std::string Scale(const QModelIndexList &selection, double factor);
  // Gives each selected cell the value of the topmost selected cell of its column.
  [[nodiscard]] std::string FillDown(const QModelIndexList &selection);
  // The selection's bounding rectangle as tab-separated text, rows ended by
  // line ends; cells outside the selection are empty.
  [[nodiscard]] QString CopyText(const QModelIndexList &selection) const;
  // Pastes tab-separated text with its top left cell at the selection's top
  // left; a single value fills every selected cell.
  [[nodiscard]] std::string Paste(const QModelIndexList &selection, const QString &text);

  int rowCount(const QModelIndex &parent = QModelIndex()) const override;
  int columnCount(const QModelIndex &parent = QModelIndex()) const override;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

 signals:
  // An edit in place was refused; the message names the weapon and the key.
  void Refused(const QString &message);

 private:
  void Rebuild();
  void OnSourceRowsChanged(const QModelIndex &top_left, const QModelIndex &bottom_right);
  [[nodiscard]] const WeaponRecord &Record(int row) const;
  [[nodiscard]] const WrittenKeys &Written(int row) const;
  [[nodiscard]] std::optional<std::string> OffReason(int row, int column) const;

  EditorState &editor_;
  WeaponDataType type_ = WeaponDataType::kBomb;
  std::vector<WeaponColumn> columns_;
  std::vector<int> rows_;
  // The sheet row of each document row; -1 for a weapon of another data type.
  std::vector<int> sheet_row_of_;
  // The keys of the row drawn last: a row's cells are drawn one after another.
  mutable std::unique_ptr<WrittenKeys> written_;
  mutable const WeaponRecord *written_record_ = nullptr;
};

}  // namespace ordwright
