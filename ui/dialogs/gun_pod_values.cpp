#include "ui/dialogs/gun_pod_values.h"

#include "weapons/weapon_finalize.h"

namespace ordwright {

GunPodValues LoadGunPodValues(const GunPodData &pod) {
  GunPodValues values;
  values.weapon = LoadWeaponData(pod.header);
  values.mission = LoadMissionData(pod.header);
  values.attachment = LoadAttachment(pod.header);
  values.gunTypeName = TextOf(pod.GunTypeName);
  values.maxRounds = pod.MaxRounds;
  values.muzzlePosition = pod.MuzzlePosition;
  values.aimDirection = pod.AimDirection;
  values.lightPosition = pod.LightPosition;
  // Any non-zero value goes to the check box as it is; the dialog shows a value it
  // cannot display as a check (above 2) unchecked.
  values.ejectShells = pod.EjectShells;
  if (pod.EjectShells != 0) {
    values.ejectPosition = pod.EjectPosition;
    values.ejectVelocity = pod.EjectVelocity;
  }
  return values;
}

void StoreGunPodValues(const GunPodValues &values, GunPodData &pod) {
  WeaponHeader &header = pod.header;
  StoreWeaponData(values.weapon, header);
  StoreMissionData(values.mission, header);
  StoreAttachment(values.attachment, header);
  header.weapon_flags = 0;

  SetText(pod.GunTypeName, values.gunTypeName);
  pod.MaxRounds = values.maxRounds;
  pod.MuzzlePosition = values.muzzlePosition;
  pod.LightPosition = values.lightPosition;
  pod.AimDirection = values.aimDirection;
  // The check box gives back an untouched value as it was (any non-zero is on).
  pod.EjectShells = values.ejectShells;
  // Unchecked, the boxes were never meaningful: keep what the record held.
  if (pod.EjectShells != 0) {
    pod.EjectPosition = values.ejectPosition;
    pod.EjectVelocity = values.ejectVelocity;
  }

  FinalizeGunPod(pod);
}

}  // namespace ordwright
