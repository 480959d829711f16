#pragma once

// The Bomb dialog's values and the two transfers between them and a Bomb record.

#include <array>
#include <cstdint>
#include <string>

#include "ui/dialogs/munition_values.h"
#include "ui/dialogs/shared_values.h"
#include "weapons/weapon_record.h"

namespace ordwright {

struct BombValues {
  WeaponDataValues weapon;
  std::int32_t retarded = 0;  // check boxes hold 0 or 1
  float drag_area_multiplier = 0.0f;
  std::int32_t rail_launched = 0;
  std::int32_t fin_stabilized = 0;
  std::int32_t streamlined = 0;

  WarheadValues warhead;

  std::int32_t guidance_item = 0;  // index into kBombGuidanceTypes
  SeekerValues seeker;
  DisplayValues display;

  ReleaseAnimationValues release_animation;
  AttachmentValues attachment;
  MissionDataValues mission;
};

// The multiplier a Retarded record shows when its drag area is 0 (the quotient would
// be undefined): the weapon data file's default.
inline constexpr float kDefaultDragAreaMultiplier = 8.0f;

// The Guidance Type list: item i stands for kBombGuidanceTypes[i].
[[nodiscard]] std::int32_t BombGuidanceItem(std::int32_t guidance_code);  // any other code: -1, no item
[[nodiscard]] std::int16_t BombGuidanceCode(std::int32_t item);          // -1 or beyond the list: 0

// Defaults of a new Bomb dialog (New Weapon): everything 0 or empty, release animation -1.
[[nodiscard]] BombValues NewBombValues();

// Transfer into the dialog.
[[nodiscard]] BombValues LoadBombValues(const BombData &bomb);

// Transfer back into the record, ending with the Bomb finalization. Fields without a
// control keep what `bomb` held; the weapon flags are rebuilt from the check boxes.
void StoreBombValues(const BombValues &values, BombData &bomb);

}  // namespace ordwright
