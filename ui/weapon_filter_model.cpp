#include "ui/weapon_filter_model.h"

#include "ui/display_text.h"
#include "ui/weapon_table_model.h"

namespace ordwright {

WeaponFilterModel::WeaponFilterModel(QObject *parent) : QSortFilterProxyModel(parent) {
  // Rows are never sorted, and an edited weapon stays in view until the
  // filter changes rather than vanishing under the user's selection.
  setDynamicSortFilter(false);
}

void WeaponFilterModel::SetText(const QString &text) {
  if (text == text_) return;
  text_ = text;
  invalidateRowsFilter();
}

void WeaponFilterModel::SetDataType(std::optional<WeaponDataType> type) {
  if (type == type_) return;
  type_ = type;
  invalidateRowsFilter();
}

bool WeaponFilterModel::filterAcceptsRow(int source_row, const QModelIndex &) const {
  if (!Active()) return true;
  const auto *weapons = qobject_cast<const WeaponTableModel *>(sourceModel());
  const WeaponRecord *record = weapons != nullptr ? weapons->RecordAt(source_row) : nullptr;
  if (record == nullptr) return false;
  const WeaponHeader &header = record->header();
  if (type_ && header.WeaponDataType != ToCode(*type_)) return false;
  if (text_.isEmpty()) return true;
  return DisplayText(TextOf(header.TypeName)).contains(text_, Qt::CaseInsensitive) ||
         DisplayText(TextOf(header.FullName)).contains(text_, Qt::CaseInsensitive);
}

}  // namespace ordwright
