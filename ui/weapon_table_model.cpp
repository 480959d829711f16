/*
 * Presents the document's weapon list as a flat four-column table, and every list change goes
 * through it so that each step is bracketed by the matching Qt begin/end notice. Normally row i
 * reads element i of the list through RecordAt. ShowPreview shows a vector of glances instead, and
 * after it every editing method returns its refusal value until ReplaceList or EndPreview resets
 * the model. rowCount, data and RowChanged all branch on previewing_, so the flag and preview_
 * change only inside a reset.
 */
#include "ui/weapon_table_model.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "ui/display_text.h"

namespace ordwright {
namespace {

// Indexed by Column, so the order must follow the enum; headerData range-checks the section before
// indexing.
constexpr const char *kHeadings[WeaponTableModel::kColumnCount] = {"Name", "Data Type", "Station",
                                                                   "Weight (kg)"};

}  // namespace

WeaponTableModel::WeaponTableModel(WeaponList &list, QObject *parent) : QAbstractTableModel(parent), list_(list) {}

// Null during a preview although the list still holds its records, so SwapRecord refuses edits
// while the rows are glances.
WeaponRecord *WeaponTableModel::RecordAt(int row) const { return previewing_ ? nullptr : list_.RecordAt(row); }

std::string WeaponTableModel::CellText(const WeaponRecord &record, int column) {
  const WeaponHeader &header = record.header();
  switch (column) {
    case kNameColumn: return std::string(TextOf(header.TypeName));
    case kDataTypeColumn: return std::string(TextForCode(kWeaponDataTypeNames, header.WeaponDataType));
    case kWeightColumn: {
      char text[64];
      // For example a Mass of 1234.6 gives "1235".
      std::snprintf(text, sizeof text, "%.0f", static_cast<double>(header.Mass));
      return text;
    }
    // The Station column and any out-of-range column fall here and show empty text.
    default: return {};
  }
}

void WeaponTableModel::ShowPreview(std::vector<WeaponGlance> rows) {
  // A reset rather than row notices, because the row count switches from the list's size to the
  // glance count in one step.
  beginResetModel();
  preview_ = std::move(rows);
  previewing_ = true;
  endResetModel();
}

void WeaponTableModel::EndPreview() {
  // A no-op change run through ReplaceList gives the one reset that clears the glances and the
  // flag; outside a preview nothing is signalled.
  if (previewing_) ReplaceList([](WeaponList &) {});
}

void WeaponTableModel::Clear() {
  ReplaceList([](WeaponList &list) { list.DeleteAll(); });
}

int WeaponTableModel::Append(std::unique_ptr<WeaponRecord> record) {
  // Refused during a preview, where the views count rows from preview_ and an insert notice would
  // not match them.
  if (record == nullptr || previewing_) return -1;
  const int row = list_.Count();
  beginInsertRows(QModelIndex(), row, row);
  list_.Add(std::move(record));
  endInsertRows();
  return row;
}

int WeaponTableModel::InsertAt(int row, std::vector<std::unique_ptr<WeaponRecord>> records) {
  // Nulls go first so that the range announced to the views equals the records actually inserted;
  // the clamp turns row 50 on a 10-row list into 10 (append) and -3 into 0.
  std::erase(records, nullptr);
  if (records.empty() || previewing_) return -1;
  const int first = std::clamp(row, 0, list_.Count());
  beginInsertRows(QModelIndex(), first, first + static_cast<int>(records.size()) - 1);
  int index = first;
  for (auto &record : records) list_.InsertAt(index++, std::move(record));
  endInsertRows();
  return first;
}

std::vector<std::unique_ptr<WeaponRecord>> WeaponTableModel::TakeRows(int row, int count) {
  std::vector<std::unique_ptr<WeaponRecord>> taken;
  // The range must lie inside the list: with 5 rows, TakeRows(3, 2) takes rows 3 and 4, while
  // TakeRows(4, 2) changes nothing.
  if (previewing_ || row < 0 || count <= 0 || row + count > list_.Count()) return taken;
  beginRemoveRows(QModelIndex(), row, row + count - 1);
  list_.Seek(row);
  for (int i = 0; i < count; ++i) taken.push_back(list_.TakeCurrent());
  endRemoveRows();
  return taken;
}

bool WeaponTableModel::SwapRecord(int row, WeaponRecord &other) {
  WeaponRecord *record = RecordAt(row);
  if (record == nullptr) return false;
  // Swapping contents keeps the record's object and row, so a dataChanged for that row is enough.
  std::swap(*record, other);
  RowChanged(row);
  return true;
}

bool WeaponTableModel::MoveRow(int from, int to) {
  const int count = list_.Count();
  if (previewing_ || from < 0 || from >= count || to < 0 || to >= count || from == to) return false;
  // Qt names the row the moved one goes before, counted before the move.
  const int destination = to > from ? to + 1 : to;
  // Moving row 2 to row 5 passes destination 6, and moving row 5 to row 2 passes 2, while the
  // list's own Move takes the final row.
  if (!beginMoveRows(QModelIndex(), from, from, QModelIndex(), destination)) return false;
  (void)list_.Move(from, to);
  endMoveRows();
  return true;
}

void WeaponTableModel::RowChanged(int row) {
  if (previewing_ || row < 0 || row >= list_.Count()) return;
  // Spans every column, since an edit can change any cell of the row.
  emit dataChanged(index(row, 0), index(row, kColumnCount - 1));
}

int WeaponTableModel::rowCount(const QModelIndex &parent) const {
  if (parent.isValid()) return 0;
  return previewing_ ? static_cast<int>(preview_.size()) : list_.Count();
}

int WeaponTableModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant WeaponTableModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::TextAlignmentRole) {
    // Answered for any valid index, previews included: names left-aligned, the other columns
    // centred.
    return QVariant::fromValue(Qt::AlignVCenter | (index.column() == kNameColumn ? Qt::AlignLeft : Qt::AlignHCenter));
  }
  if (role != Qt::DisplayRole) return {};
  if (previewing_) {
    if (static_cast<std::size_t>(index.row()) >= preview_.size()) return {};
    const WeaponGlance &glance = preview_[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
      case kNameColumn: return DisplayText(glance.name);
      case kDataTypeColumn: return DisplayText(TextForCode(kWeaponDataTypeNames, glance.type));
      default: return {};  // the weight is known once the weapon is read
    }
  }
  const WeaponRecord *record = RecordAt(index.row());
  if (record == nullptr) return {};
  return DisplayText(CellText(*record, index.column()));
}

QVariant WeaponTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount) return {};
  if (role == Qt::DisplayRole) return QString::fromLatin1(kHeadings[section]);
  if (role == Qt::TextAlignmentRole) {
    return QVariant::fromValue(Qt::AlignVCenter | (section == kNameColumn ? Qt::AlignLeft : Qt::AlignHCenter));
  }
  return {};
}

Qt::ItemFlags WeaponTableModel::flags(const QModelIndex &index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

}  // namespace ordwright
