/*
 * Maps each weapon data type that has an edit dialog to its dialog class and to the functions that
 * load a record into a values struct and store values back. RunDialog is the common path: it
 * builds the dialog, gives it the values and the name check, runs it modally, and only when it is
 * not rejected passes the dialog's values to the store function. RunEditDialog dispatches an
 * existing record by its data type, while RunNewWeaponDialog first creates a record of the type
 * and starts from new-weapon values. HasEditDialog lists the same seven types that both switches
 * handle.
 */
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
bool RunDialog(QWidget *parent, const Values &values, Data &data, void (*store)(const Values &, Data &),
               const NameTaken &taken) {
  // A local, so the dialog is destroyed when RunDialog returns; its values are read before that.
  Dialog dialog(parent);
  // Set before exec, so the first show, which initializes the dialog, displays them.
  dialog.SetValues(values);
  dialog.SetNameCheck(taken);
  // Anything but Cancel counts as OK.
  if (dialog.exec() == QDialog::Rejected) return false;
  // Writes the dialog's edited values, not the `values` passed in. Because it runs only on
  // acceptance, a cancelled dialog leaves `data` untouched.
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

bool EditBomb(QWidget *parent, BombData &bomb, const NameTaken &taken) {
  // The loaded values are a temporary that lives for the whole call; on OK the store function
  // writes the edited copy back into the same record.
  return RunDialog<BombDialog>(parent, LoadBombValues(bomb), bomb, &StoreBombValues, taken);
}

bool EditMissile(QWidget *parent, MissileData &missile, const NameTaken &taken) {
  return RunDialog<MissileDialog>(parent, LoadMissileValues(missile), missile, &StoreMissileValues, taken);
}

bool EditRocketPod(QWidget *parent, RocketPodData &pod, const NameTaken &taken) {
  return RunDialog<RocketPodDialog>(parent, LoadRocketPodValues(pod), pod, &StoreRocketPodValues, taken);
}

bool EditGunPod(QWidget *parent, GunPodData &pod, const NameTaken &taken) {
  return RunDialog<GunPodDialog>(parent, LoadGunPodValues(pod), pod, &StoreGunPodValues, taken);
}

bool EditFuelTank(QWidget *parent, FuelTankData &tank, const NameTaken &taken) {
  return RunDialog<FuelTankDialog>(parent, LoadFuelTankValues(tank), tank, &StoreFuelTankValues, taken);
}

bool EditMiscStore(QWidget *parent, MiscStoreData &store, const NameTaken &taken) {
  return RunDialog<StoreDialog>(parent, LoadMiscStoreValues(store), store, &StoreMiscStoreValues, taken);
}

bool EditWeaponsRack(QWidget *parent, WeaponsRackData &rack, const NameTaken &taken) {
  return RunDialog<WeaponsRackDialog>(parent, LoadWeaponsRackValues(rack), rack, &StoreWeaponsRackValues,
                                      taken);
}

bool RunEditDialog(QWidget *parent, WeaponRecord &record, const NameTaken &taken) {
  // Each case calls As with the data struct of the type it matched.
  switch (record.data_type()) {
    case WeaponDataType::kBomb:
      return EditBomb(parent, record.As<BombData>(), taken);
    case WeaponDataType::kMissile:
      return EditMissile(parent, record.As<MissileData>(), taken);
    case WeaponDataType::kRocketPod:
      return EditRocketPod(parent, record.As<RocketPodData>(), taken);
    case WeaponDataType::kGunPod:
      return EditGunPod(parent, record.As<GunPodData>(), taken);
    case WeaponDataType::kFuelTank:
      return EditFuelTank(parent, record.As<FuelTankData>(), taken);
    case WeaponDataType::kMiscStore:
      return EditMiscStore(parent, record.As<MiscStoreData>(), taken);
    case WeaponDataType::kWeaponsRack:
      return EditWeaponsRack(parent, record.As<WeaponsRackData>(), taken);
    // A type without a dialog returns false and leaves the record untouched.
    default: return false;
  }
}

std::unique_ptr<WeaponRecord> RunNewWeaponDialog(QWidget *parent, WeaponDataType type,
                                                 const NameTaken &taken) {
  // Checked before Create, so no record is made for a type that has no dialog.
  if (!HasEditDialog(type)) return nullptr;
  std::unique_ptr<WeaponRecord> record = WeaponRecord::Create(type);
  // A failed Create is reported to the caller as a nullptr, the same as a Cancel.
  if (record == nullptr) return nullptr;
  bool accepted = false;
  // Bomb, missile, misc store and weapons rack start from their New...Values functions; rocket
  // pod, gun pod and fuel tank start from a value-initialized values struct.
  switch (type) {
    case WeaponDataType::kBomb:
      accepted =
          RunDialog<BombDialog>(parent, NewBombValues(), record->As<BombData>(), &StoreBombValues, taken);
      break;
    case WeaponDataType::kMissile:
      accepted = RunDialog<MissileDialog>(parent, NewMissileValues(), record->As<MissileData>(),
                                          &StoreMissileValues, taken);
      break;
    case WeaponDataType::kRocketPod:
      accepted = RunDialog<RocketPodDialog>(parent, RocketPodValues{}, record->As<RocketPodData>(),
                                            &StoreRocketPodValues, taken);
      break;
    case WeaponDataType::kGunPod:
      accepted = RunDialog<GunPodDialog>(parent, GunPodValues{}, record->As<GunPodData>(), &StoreGunPodValues,
                                         taken);
      break;
    case WeaponDataType::kFuelTank:
      accepted = RunDialog<FuelTankDialog>(parent, FuelTankValues{}, record->As<FuelTankData>(),
                                           &StoreFuelTankValues, taken);
      break;
    case WeaponDataType::kMiscStore:
      accepted = RunDialog<StoreDialog>(parent, NewMiscStoreValues(), record->As<MiscStoreData>(),
                                        &StoreMiscStoreValues, taken);
      break;
    case WeaponDataType::kWeaponsRack:
      accepted = RunDialog<WeaponsRackDialog>(parent, NewWeaponsRackValues(), record->As<WeaponsRackData>(),
                                              &StoreWeaponsRackValues, taken);
      break;
    default: break;
  }
  // On Cancel the created record is destroyed here; on OK ownership passes to the caller.
  return accepted ? std::move(record) : nullptr;
}

}  // namespace ordwright
