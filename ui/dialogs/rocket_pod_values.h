#pragma once

// The Rocket Pod dialog's values and the two transfers between them and a Rocket Pod
// record.

#include <array>
#include <cstdint>
#include <string>

#include "ui/dialogs/shared_values.h"
#include "weapons/weapon_record.h"

namespace ordwright {

struct RocketPodValues {
  WeaponDataValues weapon;
  std::int32_t rail_launched = 0;  // check boxes hold 0 or 1
  std::int32_t show_rockets = 0;
  std::string fire_effect_name;
  float fire_effect_time = 0.0f;

  std::string rocket_type_name;
  std::int32_t num_rockets = 0;  // as typed; clamped when stored
  float rof = 0.0f;
  std::string front_cover_node_name;
  std::string rear_cover_node_name;

  // Every row, whatever the count: rows past it are kept, not dropped.
  std::array<Vec3, kMaxRockets> positions{};

  AttachmentValues attachment;
  MissionDataValues mission;
};

// The count a typed Num. Rockets stores: 0 or less is 0, 32 or more is 32.
[[nodiscard]] std::int32_t ClampRocketCount(std::int32_t typed);

// Transfer into the dialog.
[[nodiscard]] RocketPodValues LoadRocketPodValues(const RocketPodData &pod);

// Transfer back into the record, ending with the Rocket Pod finalization. The weapon
// flags are rebuilt from the two check boxes; all 32 position rows are stored.
void StoreRocketPodValues(const RocketPodValues &values, RocketPodData &pod);

}  // namespace ordwright
