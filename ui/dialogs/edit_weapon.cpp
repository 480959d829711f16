#include "ui/dialogs/edit_weapon.h"

#include "ui/dialogs/bomb_dialog.h"
#include "ui/dialogs/fuel_tank_dialog.h"
#include "ui/dialogs/gun_pod_dialog.h"
#include "ui/dialogs/missile_dialog.h"
#include "ui/dialogs/rocket_pod_dialog.h"
#include "ui/dialogs/store_dialog.h"
#include "ui/dialogs/weapons_rack_dialog.h"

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
  return type == WeaponDataType::kBomb || type == WeaponDataType::kMissile ||
         type == WeaponDataType::kRocketPod || type == WeaponDataType::kGunPod ||
         type == WeaponDataType::kFuelTank || type == WeaponDataType::kMiscStore ||
         type == WeaponDataType::kWeaponsRack;
}

bool EditBomb(QWidget *parent, BombData &bomb) {
  return RunDialog<BombDialog>(parent, LoadBombValues(bomb), bomb, &StoreBombValues);
}

bool EditMissile(QWidget *parent, MissileData &missile) {
  return RunDialog<MissileDialog>(parent, LoadMissileValues(missile), missile, &StoreMissileValues);
}

bool EditRocketPod(QWidget *parent, RocketPodData &pod) {
  return RunDialog<RocketPodDialog>(parent, LoadRocketPodValues(pod), pod, &StoreRocketPodValues);
}

bool EditGunPod(QWidget *parent, GunPodData &pod) {
  return RunDialog<GunPodDialog>(parent, LoadGunPodValues(pod), pod, &StoreGunPodValues);
}

bool EditFuelTank(QWidget *parent, FuelTankData &tank) {
  return RunDialog<FuelTankDialog>(parent, LoadFuelTankValues(tank), tank, &StoreFuelTankValues);
}

bool EditMiscStore(QWidget *parent, MiscStoreData &store) {
  return RunDialog<StoreDialog>(parent, LoadMiscStoreValues(store), store, &StoreMiscStoreValues);
}

bool EditWeaponsRack(QWidget *parent, WeaponsRackData &rack) {
  return RunDialog<WeaponsRackDialog>(parent, LoadWeaponsRackValues(rack), rack, &StoreWeaponsRackValues);
}

bool RunEditDialog(QWidget *parent, WeaponRecord &record) {
  switch (record.data_type()) {
    case WeaponDataType::kBomb: return EditBomb(parent, record.As<BombData>());
    case WeaponDataType::kMissile: return EditMissile(parent, record.As<MissileData>());
    case WeaponDataType::kRocketPod: return EditRocketPod(parent, record.As<RocketPodData>());
    case WeaponDataType::kGunPod: return EditGunPod(parent, record.As<GunPodData>());
    case WeaponDataType::kFuelTank: return EditFuelTank(parent, record.As<FuelTankData>());
    case WeaponDataType::kMiscStore: return EditMiscStore(parent, record.As<MiscStoreData>());
    case WeaponDataType::kWeaponsRack: return EditWeaponsRack(parent, record.As<WeaponsRackData>());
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
    case WeaponDataType::kRocketPod:
      accepted = RunDialog<RocketPodDialog>(parent, RocketPodValues{}, record->As<RocketPodData>(),
                                            &StoreRocketPodValues);
      break;
    case WeaponDataType::kGunPod:
      accepted =
          RunDialog<GunPodDialog>(parent, GunPodValues{}, record->As<GunPodData>(), &StoreGunPodValues);
      break;
    case WeaponDataType::kFuelTank:
      accepted = RunDialog<FuelTankDialog>(parent, FuelTankValues{}, record->As<FuelTankData>(),
                                           &StoreFuelTankValues);
      break;
    case WeaponDataType::kMiscStore:
      accepted = RunDialog<StoreDialog>(parent, NewMiscStoreValues(), record->As<MiscStoreData>(),
                                        &StoreMiscStoreValues);
      break;
    case WeaponDataType::kWeaponsRack:
      accepted = RunDialog<WeaponsRackDialog>(parent, NewWeaponsRackValues(), record->As<WeaponsRackData>(),
                                              &StoreWeaponsRackValues);
      break;
    default: break;
  }
  return accepted ? std::move(record) : nullptr;
}

}  // namespace ordwright
