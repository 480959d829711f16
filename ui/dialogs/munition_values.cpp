#include "ui/dialogs/munition_values.h"

#include "ui/dialogs/shared_values.h"

namespace ordwright {

WarheadValues LoadWarhead(const WeaponHeader &header, const MunitionFields &munition) {
  WarheadValues values;
  values.item = munition.WarheadType;
  values.explosives = munition.Explosives;
  values.fusingDistance = munition.FusingDistance;
  values.effectClassName = TextOf(header.EffectClassName);
  if (IsClusterWarhead(munition.WarheadType)) {
    values.clusterBomblets = munition.ClusterBomblets;
    values.clusterDispersion = munition.ClusterDispersion;
  }
  return values;
}

void StoreWarhead(const WarheadValues &values, WeaponHeader &header, MunitionFields &munition) {
  munition.WarheadType = values.item;
  munition.Explosives = values.explosives;
  munition.FusingDistance = values.fusingDistance;
  const bool cluster = IsClusterWarhead(values.item);
  munition.ClusterBomblets = cluster ? values.clusterBomblets : 0;
  munition.ClusterDispersion = cluster ? values.clusterDispersion : 0.0f;
  SetText(header.EffectClassName, values.effectClassName);
}

SeekerValues LoadSeeker(const MunitionFields &munition) {
  SeekerValues values;
  values.accuracy = munition.Accuracy;
  values.maxTurnRate = munition.MaxTurnRate;
  values.maxLaunchG = munition.MaxLaunchG;
  values.lockonChance = munition.LockonChance;
  values.launchReliability = munition.LaunchReliability;
  values.armingTime = munition.ArmingTime;
  values.seekerFov = munition.SeekerFOV;
  values.seekerGimbleLimit = munition.SeekerGimbleLimit;
  values.seekerTrackRate = munition.SeekerTrackRate;
  values.seekerRangeKm = MetresToKilometres(munition.SeekerRange);
  return values;
}

void StoreSeeker(const SeekerValues &values, MunitionFields &munition) {
  munition.Accuracy = LowBits16(values.accuracy);
  munition.MaxTurnRate = values.maxTurnRate;
  munition.MaxLaunchG = values.maxLaunchG;
  munition.LockonChance = LowBits16(values.lockonChance);
  munition.LaunchReliability = LowBits16(values.launchReliability);
  munition.ArmingTime = values.armingTime;
  munition.SeekerFOV = values.seekerFov;
  munition.SeekerGimbleLimit = values.seekerGimbleLimit;
  munition.SeekerTrackRate = values.seekerTrackRate;
  StoreKilometres(values.seekerRangeKm, munition.SeekerRange);
}

}  // namespace ordwright
