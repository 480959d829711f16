#include "ui/weapon_dialog_dispatch.h"

#include "ui/dialogs/edit_weapon.h"
#include "ui/new_weapon_chooser.h"
#include "weapons/weapon_finalize.h"

namespace ordwright {

std::optional<WeaponDataType> StandardWeaponDialogs::ChooseDataType(QWidget *parent) {
  return RunNewWeaponChooser(parent);
}

std::unique_ptr<WeaponRecord> StandardWeaponDialogs::NewWeapon(QWidget *parent, WeaponDataType type,
                                                               const NameTaken &taken) {
  if (HasEditDialog(type)) return RunNewWeaponDialog(parent, type, taken);
  // No dialog for this type yet: the record as a dialog with its initial
  // values would leave it, finalized so that it carries its data type.
  std::unique_ptr<WeaponRecord> record = WeaponRecord::Create(type);
  if (record != nullptr) FinalizeRecord(*record);
  return record;
}

bool StandardWeaponDialogs::EditWeapon(QWidget *parent, WeaponRecord &record, const NameTaken &taken) {
  return RunEditDialog(parent, record, taken);
}

}  // namespace ordwright
