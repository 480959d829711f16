#include "ui/dialogs/edit_weapon.h"

#include "ui/dialogs/bomb_dialog.h"
#include "ui/dialogs/missile_dialog.h"

namespace ordwright {

namespace {

// Runs `Dialog` on `values`; on OK stores the dialog's values into `data` with `store`.
template <typename Dialog, typename Values, typename Data>
bool RunDialog(QWidget *parent, const Values &values, Data &data, void (*store)(const Values &, Data &)) {
  Dialog dialog(parent);
  dialog.setValues(values);
  // Anything but Cancel counts as OK.
  if (dialog.exec() == QDialog::Rejected) return false;
  store(dialog.values(), data);
  return true;
}

}  // namespace

bool HasEditDialog(WeaponDataType type) {
  return type == WeaponDataType::kBomb || type == WeaponDataType::kMissile;
}

bool EditBomb(QWidget *parent, BombData &bomb) {
  return RunDialog<BombDialog>(parent, LoadBombValues(bomb), bomb, &StoreBombValues);
}

bool EditMissile(QWidget *parent, MissileData &missile) {
  return RunDialog<MissileDialog>(parent, LoadMissileValues(missile), missile, &StoreMissileValues);
}

bool RunEditDialog(QWidget *parent, WeaponRecord &record) {
  switch (record.data_type()) {
    case WeaponDataType::kBomb: return EditBomb(parent, record.As<BombData>());
    case WeaponDataType::kMissile: return EditMissile(parent, record.As<MissileData>());
    default: return false;
  }
}

std::unique_ptr<WeaponRecord> RunNewWeaponDialog(QWidget *parent, WeaponDataType type) {
  if (!HasEditDialog(type)) return nullptr;
  std::unique_ptr<WeaponRecord> record = WeaponRecord::Create(type);
  if (record == nullptr) return nullptr;
  bool accepted = false;
  switch (type) {
    case WeaponDataType::kBomb:
      accepted = RunDialog<BombDialog>(parent, NewBombValues(), record->As<BombData>(), &StoreBombValues);
      break;
    case WeaponDataType::kMissile:
      accepted =
          RunDialog<MissileDialog>(parent, NewMissileValues(), record->As<MissileData>(), &StoreMissileValues);
      break;
    default: break;
  }
  return accepted ? std::move(record) : nullptr;
}

}  // namespace ordwright
