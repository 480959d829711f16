#pragma once

// The Gun Pod dialog's values and the two transfers between them and a Gun Pod record.

#include <cstdint>
#include <string>

#include "ui/dialogs/shared_values.h"
#include "weapons/weapon_record.h"

namespace ordwright {

struct GunPodValues {
  WeaponDataValues weapon;
  std::string gun_type_name;
  std::int32_t max_rounds = 0;  // stored as typed, no clamp
  Vec3 muzzle_position;
  Vec3 aim_direction;
  Vec3 light_position;
  std::int32_t eject_shells = 0;  // check box
  Vec3 eject_position;
  Vec3 eject_velocity;

  AttachmentValues attachment;
  MissionDataValues mission;
};

// Transfer into the dialog. The ejection boxes show the record's values only when
// `EjectShells` is non-zero, else 0.
[[nodiscard]] GunPodValues LoadGunPodValues(const GunPodData &pod);

// Transfer back into the record, ending with the Gun Pod finalization. `EjectShells`
// becomes the check box value (the record's own while untouched); the ejection position
// and velocity are stored only when it is checked and otherwise keep what the record
// held. The weapon flags are cleared (the gun pod has no flag check boxes).
void StoreGunPodValues(const GunPodValues &values, GunPodData &pod);

}  // namespace ordwright
