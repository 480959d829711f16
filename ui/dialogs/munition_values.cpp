/*
 * Copies the warhead and seeker fields between a munition record and the value structs that Bomb
 * and Missile share. Cluster values travel only for a cluster warhead type. Seeker integers narrow
 * to 16 bits on store, and the seeker range converts between metres and kilometres.
 */
#include "ui/dialogs/munition_values.h"

#include "ui/dialogs/shared_values.h"

namespace ordwright {

WarheadValues LoadWarhead(const WeaponHeader &header, const MunitionFields &munition) {
  WarheadValues values;
  values.item = munition.WarheadType;
  values.explosives = munition.Explosives;
  values.fusing_distance = munition.FusingDistance;
  values.effect_class_name = TextOf(header.EffectClassName);
  // For a non-cluster type both values stay 0, matching what StoreWarhead writes for such a type.
  if (IsClusterWarhead(munition.WarheadType)) {
    values.cluster_bomblets = munition.ClusterBomblets;
    values.cluster_dispersion = munition.ClusterDispersion;
  }
  return values;
}

void StoreWarhead(const WarheadValues &values, WeaponHeader &header, MunitionFields &munition) {
  munition.WarheadType = values.item;
  munition.Explosives = values.explosives;
  munition.FusingDistance = values.fusing_distance;
  // The choice follows the dialog's item, not the record's old type, so switching from a cluster
  // warhead to another type zeroes bomblets and dispersion.
  const bool cluster = IsClusterWarhead(values.item);
  munition.ClusterBomblets = cluster ? values.cluster_bomblets : 0;
  munition.ClusterDispersion = cluster ? values.cluster_dispersion : 0.0f;
  SetText(header.EffectClassName, values.effect_class_name);
}

SeekerValues LoadSeeker(const MunitionFields &munition) {
  SeekerValues values;
  values.accuracy = munition.Accuracy;
  values.max_turn_rate = munition.MaxTurnRate;
  values.max_launch_g = munition.MaxLaunchG;
  values.lockon_chance = munition.LockonChance;
  values.launch_reliability = munition.LaunchReliability;
  values.arming_time = munition.ArmingTime;
  values.seeker_fov = munition.SeekerFOV;
  values.seeker_gimble_limit = munition.SeekerGimbleLimit;
  values.seeker_track_rate = munition.SeekerTrackRate;
  values.seeker_range_km = MetresToKilometres(munition.SeekerRange);
  return values;
}

void StoreSeeker(const SeekerValues &values, MunitionFields &munition) {
  // For example, an accuracy of 70000 keeps its low 16 bits, 70000 - 65536 = 4464.
  munition.Accuracy = LowBits16(values.accuracy);
  munition.MaxTurnRate = values.max_turn_rate;
  munition.MaxLaunchG = values.max_launch_g;
  munition.LockonChance = LowBits16(values.lockon_chance);
  munition.LaunchReliability = LowBits16(values.launch_reliability);
  munition.ArmingTime = values.arming_time;
  munition.SeekerFOV = values.seeker_fov;
  munition.SeekerGimbleLimit = values.seeker_gimble_limit;
  munition.SeekerTrackRate = values.seeker_track_rate;
  StoreKilometres(values.seeker_range_km, munition.SeekerRange);
}

}  // namespace ordwright
