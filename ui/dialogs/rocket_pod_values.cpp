/*
 * Copies a Rocket Pod record into the dialog's value struct and back again. Loading splits the
 * header into the shared Weapon Data, Mission and Attachment groups and turns two weapon flag bits
 * into 0/1 check values. Storing reverses this, clamps the rocket count, and ends with
 * FinalizeRocketPod, so finalization sees every field already written.
 */
#include "ui/dialogs/rocket_pod_values.h"

#include <algorithm>

#include "weapons/weapon_finalize.h"

namespace ordwright {

// Example with a typed count: -3 stores 0, 12 stays 12, and anything above kMaxRockets stores
// kMaxRockets.
std::int32_t ClampRocketCount(std::int32_t typed) { return std::clamp<std::int32_t>(typed, 0, kMaxRockets); }

RocketPodValues LoadRocketPodValues(const RocketPodData &pod) {
  const WeaponHeader &header = pod.header;
  RocketPodValues values;
  values.weapon = LoadWeaponData(header);
  values.mission = LoadMissionData(header);
  values.attachment = LoadAttachment(header);
  // Only whether the bit is present counts, so the check box gets exactly 1 or 0.
  values.rail_launched = (header.weapon_flags & weapon_flags::kRailLaunched) != 0 ? 1 : 0;
  values.show_rockets = (header.weapon_flags & weapon_flags::kShowRockets) != 0 ? 1 : 0;

  values.rocket_type_name = TextOf(pod.RocketTypeName);
  values.num_rockets = pod.NumRockets;
  values.rof = pod.ROF;
  values.fire_effect_name = TextOf(pod.FireEffectName);
  values.fire_effect_time = pod.FireEffectTime;
  values.front_cover_node_name = TextOf(pod.FrontCoverNodeName);
  values.rear_cover_node_name = TextOf(pod.RearCoverNodeName);
  // Every position row is copied, including those past NumRockets, so rows hidden by a small count
  // survive a load and store.
  std::copy(std::begin(pod.RocketPosition), std::end(pod.RocketPosition), values.positions.begin());
  return values;
}

void StoreRocketPodValues(const RocketPodValues &values, RocketPodData &pod) {
  WeaponHeader &header = pod.header;
  StoreWeaponData(values.weapon, header);
  StoreMissionData(values.mission, header);
  StoreAttachment(values.attachment, header);

  // The weapon flags are rebuilt from the two check boxes alone, so any other bit the record held
  // is cleared here.
  header.weapon_flags = 0;
  if (values.rail_launched != 0) header.weapon_flags |= weapon_flags::kRailLaunched;
  if (values.show_rockets != 0) header.weapon_flags |= weapon_flags::kShowRockets;

  SetText(pod.RocketTypeName, values.rocket_type_name);
  // The count is clamped only here, so values.num_rockets may hold an out-of-range number until
  // the record is written.
  pod.NumRockets = ClampRocketCount(values.num_rockets);
  pod.ROF = values.rof;
  SetText(pod.FireEffectName, values.fire_effect_name);
  pod.FireEffectTime = values.fire_effect_time;
  SetText(pod.FrontCoverNodeName, values.front_cover_node_name);
  SetText(pod.RearCoverNodeName, values.rear_cover_node_name);
  // Which rows the data file keeps is the writer's business; the record keeps them all.
  std::copy(values.positions.begin(), values.positions.end(), std::begin(pod.RocketPosition));

  // Runs after every field is written, so finalization works on the complete record.
  FinalizeRocketPod(pod);
}

}  // namespace ordwright
