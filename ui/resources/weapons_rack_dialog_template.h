#pragma once

// Template 136, "Edit Weapons Rack Data", and the ids of the Weapons Rack dialog's own
// controls (the shared groups' ids are in ui/resources/dialog_groups.h).

#include "ui/dialog_template.h"
#include "weapons/weapon_record.h"

namespace ordwright {

namespace weapons_rack_ids {
inline constexpr int kRackType = 1222;
inline constexpr int kNumWeapons = 1223;
inline constexpr int kLoadLimit = 1224;
inline constexpr int kLengthLimit = 1225;
inline constexpr int kFuelCapacity = 1096;

// The attachment grid, rows 1 to 6 as `row` 0 to 5, components 0 to 2 left to right.
// Positions: row 1 is 1092, 1116, 1117; row k from 2 on is 1112 + 3k to 1114 + 3k.
[[nodiscard]] constexpr int PositionId(int row, int component) {
  if (row == 0) return component == 0 ? 1092 : 1115 + component;
  const int k = row + 1;
  return 1112 + 3 * k + component;
}
// Angles ("Yaw", "Pitch", "Roll"): row k is 1135 + 3k to 1137 + 3k.
[[nodiscard]] constexpr int AngleId(int row, int column) { return 1135 + 3 * (row + 1) + column; }
}  // namespace weapons_rack_ids

inline constexpr int kWeaponsRackDialogResourceId = 136;

extern const DialogTemplate kWeaponsRackDialogTemplate;

}  // namespace ordwright
