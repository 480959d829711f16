#pragma once

// Dialog values that Bomb and Missile share field for field: the Warhead group and the
// seeker values whose meaning does not depend on the guidance list. Each type keeps its
// own guidance mapping, flags and extra values. Plain C++: no widgets.

#include <cstdint>
#include <string>

#include "weapons/weapon_record.h"

namespace ordwright {

// Warhead group: "Warhead Type", explosives, fusing distance, effect class and, for
// cluster warheads only, bomblets and dispersion.
struct WarheadValues {
  std::int32_t item = 0;  // = WarheadType
  float explosives = 0.0f;
  float fusing_distance = 0.0f;
  std::string effect_class_name;
  std::int32_t cluster_bomblets = 0;
  float cluster_dispersion = 0.0f;
};

// The seeker and launch values both guided types show.
struct SeekerValues {
  std::int32_t accuracy = 0;
  float max_turn_rate = 0.0f;
  float max_launch_g = 0.0f;
  float seeker_fov = 0.0f;
  std::int32_t launch_reliability = 0;
  float seeker_gimble_limit = 0.0f;
  std::int32_t lockon_chance = 0;
  float seeker_track_rate = 0.0f;
  float arming_time = 0.0f;
  float seeker_range_km = 0.0f;
};

// The cluster values show only for a cluster warhead; otherwise they show 0.
[[nodiscard]] WarheadValues LoadWarhead(const WeaponHeader &header, const MunitionFields &munition);
// A warhead that is not a cluster stores bomblets and dispersion as 0, whatever the
// (disabled) boxes hold. The effect class is cut to what the field holds.
void StoreWarhead(const WarheadValues &values, WeaponHeader &header, MunitionFields &munition);

[[nodiscard]] SeekerValues LoadSeeker(const MunitionFields &munition);
// Integers the record keeps in 16 bits keep their low 16 bits; the range is typed in km.
void StoreSeeker(const SeekerValues &values, MunitionFields &munition);

}  // namespace ordwright
