#include "ui/dialogs/rocket_pod_values.h"

#include <algorithm>

#include "weapons/weapon_finalize.h"

namespace ordwright {

std::int32_t ClampRocketCount(std::int32_t typed) { return std::clamp<std::int32_t>(typed, 0, kMaxRockets); }

RocketPodValues LoadRocketPodValues(const RocketPodData &pod) {
  const WeaponHeader &header = pod.header;
  RocketPodValues values;
  values.weapon = LoadWeaponData(header);
  values.mission = LoadMissionData(header);
  values.attachment = LoadAttachment(header);
  values.railLaunched = (header.weapon_flags & weapon_flags::kRailLaunched) != 0 ? 1 : 0;
  values.showRockets = (header.weapon_flags & weapon_flags::kShowRockets) != 0 ? 1 : 0;

  values.rocketTypeName = TextOf(pod.RocketTypeName);
  values.numRockets = pod.NumRockets;
  values.rof = pod.ROF;
  values.fireEffectName = TextOf(pod.FireEffectName);
  values.fireEffectTime = pod.FireEffectTime;
  values.frontCoverNodeName = TextOf(pod.FrontCoverNodeName);
  values.rearCoverNodeName = TextOf(pod.RearCoverNodeName);
  std::copy(std::begin(pod.RocketPosition), std::end(pod.RocketPosition), values.positions.begin());
  return values;
}

void StoreRocketPodValues(const RocketPodValues &values, RocketPodData &pod) {
  WeaponHeader &header = pod.header;
  StoreWeaponData(values.weapon, header);
  StoreMissionData(values.mission, header);
  StoreAttachment(values.attachment, header);

  header.weapon_flags = 0;
  if (values.railLaunched != 0) header.weapon_flags |= weapon_flags::kRailLaunched;
  if (values.showRockets != 0) header.weapon_flags |= weapon_flags::kShowRockets;

  SetText(pod.RocketTypeName, values.rocketTypeName);
  pod.NumRockets = ClampRocketCount(values.numRockets);
  pod.ROF = values.rof;
  SetText(pod.FireEffectName, values.fireEffectName);
  pod.FireEffectTime = values.fireEffectTime;
  SetText(pod.FrontCoverNodeName, values.frontCoverNodeName);
  SetText(pod.RearCoverNodeName, values.rearCoverNodeName);
  // Which rows the data file keeps is the writer's business; the record keeps them all.
  std::copy(values.positions.begin(), values.positions.end(), std::begin(pod.RocketPosition));

  FinalizeRocketPod(pod);
}

}  // namespace ordwright
