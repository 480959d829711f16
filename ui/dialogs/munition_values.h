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
  float fusingDistance = 0.0f;
  std::string effectClassName;
  std::int32_t clusterBomblets = 0;
  float clusterDispersion = 0.0f;
};

// The seeker and launch values both guided types show.
struct SeekerValues {
  std::int32_t accuracy = 0;
  float maxTurnRate = 0.0f;
  float maxLaunchG = 0.0f;
  float seekerFov = 0.0f;
  std::int32_t launchReliability = 0;
  float seekerGimbleLimit = 0.0f;
  std::int32_t lockonChance = 0;
  float seekerTrackRate = 0.0f;
  float armingTime = 0.0f;
  float seekerRangeKm = 0.0f;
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
