#include "ui/dialogs/gun_pod_values.h"

#include "weapons/weapon_finalize.h"

namespace ordwright {

GunPodValues LoadGunPodValues(const GunPodData &pod) {
  GunPodValues values;
  values.weapon = LoadWeaponData(pod.header);
  values.mission = LoadMissionData(pod.header);
  values.attachment = LoadAttachment(pod.header);
  values.gun_type_name = TextOf(pod.GunTypeName);
  values.max_rounds = pod.MaxRounds;
  values.muzzle_position = pod.MuzzlePosition;
  values.aim_direction = pod.AimDirection;
  values.light_position = pod.LightPosition;
  // Any non-zero value goes to the check box as it is; the dialog shows a value it
  // cannot display as a check (above 2) unchecked.
  values.eject_shells = pod.EjectShells;
  if (pod.EjectShells != 0) {
    values.eject_position = pod.EjectPosition;
    values.eject_velocity = pod.EjectVelocity;
  }
  return values;
}

void StoreGunPodValues(const GunPodValues &values, GunPodData &pod) {
  WeaponHeader &header = pod.header;
  StoreWeaponData(values.weapon, header);
  StoreMissionData(values.mission, header);
  StoreAttachment(values.attachment, header);
  header.weapon_flags = 0;

  SetText(pod.GunTypeName, values.gun_type_name);
  pod.MaxRounds = values.max_rounds;
  pod.MuzzlePosition = values.muzzle_position;
  pod.LightPosition = values.light_position;
  pod.AimDirection = values.aim_direction;
  // The check box gives back an untouched value as it was (any non-zero is on).
  pod.EjectShells = values.eject_shells;
  // Unchecked, the boxes were never meaningful: keep what the record held.
  if (pod.EjectShells != 0) {
    pod.EjectPosition = values.eject_position;
    pod.EjectVelocity = values.eject_velocity;
  }

  FinalizeGunPod(pod);
}

}  // namespace ordwright
