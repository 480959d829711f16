#include "ui/weapon_dialog_dispatch.h"

#include "ui/new_weapon_chooser.h"

namespace ordwright {

std::optional<WeaponDataType> StandardWeaponDialogs::ChooseDataType(QWidget *parent) {
  return RunNewWeaponChooser(parent);
}

std::unique_ptr<WeaponRecord> StandardWeaponDialogs::NewWeapon(QWidget *parent, WeaponDataType type) {
  (void)parent;
  return WeaponRecord::Create(type);
}

bool StandardWeaponDialogs::EditWeapon(QWidget *parent, WeaponRecord &record) {
  (void)parent;
  (void)record;
  return false;
}

}  // namespace ordwright
