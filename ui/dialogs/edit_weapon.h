#pragma once

// What the main window calls to edit a weapon or make a new one: one entry per data
// type, and a dispatch on the data type. Each runs the type's edit dialog modally.

#include <memory>

#include "ui/name_taken.h"
#include "weapons/weapon_record.h"

class QWidget;

namespace ordwright {

// True when `type` has an edit dialog here.
[[nodiscard]] bool HasEditDialog(WeaponDataType type);

// Edit Weapon: fills the dialog of the record's data type from `record` and runs it. On
// OK writes the values back into `record` (finalized) and returns true. On Cancel, or for
// a data type without a dialog, returns false and leaves `record` as it was. A Type
// name that `taken` finds keeps the dialog open.
[[nodiscard]] bool RunEditDialog(QWidget *parent, WeaponRecord &record, const NameTaken &taken = {});

// New Weapon: runs the dialog of `type` with the new-weapon defaults (release animation
// -1). On OK returns a new record of `type` made from the values (finalized); its
// `TypeName` is the typed Type text. nullptr on Cancel or for a type without a dialog. A
// Type name that `taken` finds keeps the dialog open.
[[nodiscard]] std::unique_ptr<WeaponRecord> RunNewWeaponDialog(QWidget *parent, WeaponDataType type,
                                                               const NameTaken &taken = {});

// The per-type entries behind the two above.
[[nodiscard]] bool EditBomb(QWidget *parent, BombData &bomb, const NameTaken &taken = {});
[[nodiscard]] bool EditMissile(QWidget *parent, MissileData &missile, const NameTaken &taken = {});
[[nodiscard]] bool EditRocketPod(QWidget *parent, RocketPodData &pod, const NameTaken &taken = {});
[[nodiscard]] bool EditGunPod(QWidget *parent, GunPodData &pod, const NameTaken &taken = {});
[[nodiscard]] bool EditFuelTank(QWidget *parent, FuelTankData &tank, const NameTaken &taken = {});
[[nodiscard]] bool EditMiscStore(QWidget *parent, MiscStoreData &store, const NameTaken &taken = {});
[[nodiscard]] bool EditWeaponsRack(QWidget *parent, WeaponsRackData &rack, const NameTaken &taken = {});

}  // namespace ordwright
