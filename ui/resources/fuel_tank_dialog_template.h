#pragma once

// Template 135, "Edit Fuel Tank Data", and the ids of the Fuel Tank dialog's own
// controls (the Weapon Data ids are in ui/resources/dialog_groups.h).

#include <array>

#include "ui/dialog_template.h"

namespace ordwright {

namespace fuel_tank_ids {
inline constexpr int kCapacity = 1096;
inline constexpr int kAsymmetrical = 1107;
inline constexpr int kRightModelName = 1036;  // created disabled
inline constexpr int kEffectName = 1097;
inline constexpr std::array<int, 3> kEffectPosition = {1098, 1099, 1100};
inline constexpr int kSoundName = 1041;
}  // namespace fuel_tank_ids

inline constexpr int kFuelTankDialogResourceId = 135;

extern const DialogTemplate kFuelTankDialogTemplate;

}  // namespace ordwright
