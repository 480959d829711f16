#pragma once

// The Fuel Tank dialog's values and the two transfers between them and a Fuel Tank
// record.

#include <cstdint>
#include <string>

#include "ui/dialogs/shared_values.h"
#include "weapons/weapon_record.h"

namespace ordwright {

struct FuelTankValues {
  WeaponDataValues weapon;
  float capacity = 0.0f;
  std::int32_t asymmetrical = 0;  // check box
  std::string right_model_name;

  // Boxes the record has no field for: they must hold numbers for OK, and what they
  // hold goes nowhere.
  std::string effect_name;
  Vec3 effect_position;
  std::string sound_name;
};

// Transfer into the dialog. Right 3D Model Name is filled only for an asymmetrical tank.
[[nodiscard]] FuelTankValues LoadFuelTankValues(const FuelTankData &tank);

// Transfer back into the record, ending with the Fuel Tank finalization. Writes the
// Weapon Data fields, `MaxFuelAmount`, `Asymmetrical` (0 or 1) and, only when
// "Asymmetrical" is checked, `RightModelName`; clears the weapon flags. Mission Data
// and `AttachmentType` are not touched.
void StoreFuelTankValues(const FuelTankValues &values, FuelTankData &tank);

}  // namespace ordwright
