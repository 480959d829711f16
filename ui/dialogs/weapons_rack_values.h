#pragma once

// The Weapons Rack dialog's values and the two transfers between them and a Weapons Rack
// record.

#include <array>
#include <cstdint>

#include "ui/dialogs/shared_values.h"
#include "weapons/weapon_record.h"

namespace ordwright {

// One row of the attachment angle grid in the order of its columns: "Yaw", "Pitch",
// "Roll". The record holds the triple as pitch, yaw, roll; both are radians.
struct RackAngleRow {
  float yaw = 0.0f;
  float pitch = 0.0f;
  float roll = 0.0f;
};

struct WeaponsRackValues {
  WeaponDataValues weapon;        // the "Rack Data" group
  std::int32_t rack_type_item = 0;  // index into kRackTypes; -1 when no item is selected
  std::int32_t num_weapons = 0;
  float load_limit = 0.0f;
  float length_limit = 0.0f;
  float fuel_capacity = 0.0f;                      // only for "BFT (BOMB+Fuel)"
  std::array<Vec3, kMaxRackWeapons> positions{};  // columns "X", "Y", "Z"
  std::array<RackAngleRow, kMaxRackWeapons> angles{};

  AttachmentValues attachment;
  MissionDataValues mission;
};

// The item of the "BFT (BOMB+Fuel)" rack, the only one with a Fuel Capacity.
inline constexpr std::int32_t kFuelRackItem = 6;

// The Rack Type item of a rack code: its position among the eight codes 1 << (24 + i),
// or -1 for a code that is none of them (nothing selected; the record keeps its code).
[[nodiscard]] std::int32_t RackTypeItem(std::uint32_t rack_code);

// The count a typed Num Weapons stores: 0 or less stores 0, more than 5 stores 6.
[[nodiscard]] constexpr std::int32_t ClampRackWeapons(std::int32_t typed) {
  return typed <= 0 ? 0 : (typed > 5 ? kMaxRackWeapons : typed);
}

// Defaults of a new Weapons Rack dialog (New Weapon): item 0, everything 0 or empty.
[[nodiscard]] WeaponsRackValues NewWeaponsRackValues();

// Transfer into the dialog: all six rows whatever `NumWeapons` is; Fuel Capacity only
// for the fuel rack, else 0.
[[nodiscard]] WeaponsRackValues LoadWeaponsRackValues(const WeaponsRackData &rack);

// Transfer back into the record, ending with the rack finalization. The weapon class
// becomes the chosen rack code (an item of -1 keeps the record's); `NumWeapons` is
// clamped; all six rows are stored whatever the count; `MaxFuelAmount` only for the
// fuel rack, else it keeps what `rack` held.
void StoreWeaponsRackValues(const WeaponsRackValues &values, WeaponsRackData &rack);

}  // namespace ordwright
