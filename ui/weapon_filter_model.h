#pragma once

#include <optional>

#include <QSortFilterProxyModel>

#include "weapons/weapon_record.h"

namespace ordwright {

// The rows the main window's filter lets through: weapons whose name or full
// name contains the filter text without regard to case, of one data type or
// of any. Never sorts, so the rows keep the document's order.
class WeaponFilterModel : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  explicit WeaponFilterModel(QObject *parent = nullptr);

  // Shows only weapons whose TypeName or FullName contains `text` (all when
  // empty).
  void SetText(const QString &text);
  // Shows only weapons of `type`; nullopt shows every data type.
  void SetDataType(std::optional<WeaponDataType> type);
  // True while the filter may hide rows.
  [[nodiscard]] bool Active() const { return !text_.isEmpty() || type_.has_value(); }

 protected:
  bool filterAcceptsRow(int source_row, const QModelIndex &source_parent) const override;

 private:
  QString text_;
  std::optional<WeaponDataType> type_;
};

}  // namespace ordwright
