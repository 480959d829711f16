#include "ui/dialogs/rocket_pod_dialog.h"

#include "ui/resources/rocket_pod_dialog_template.h"

namespace ordwright {

using namespace rocket_pod_ids;

RocketPodDialog::RocketPodDialog(QWidget *parent)
    : EditDialog(kRocketPodDialogTemplate, WeaponDataType::kRocketPod, parent) {
  bindWeaponData(values_.weapon);
  bindCheck(kRailLaunched, values_.railLaunched);
  bindText(kFireEffectName, values_.fireEffectName);
  bindNumber(kFireEffectTime, values_.fireEffectTime);
  bindText(kRocketTypeName, values_.rocketTypeName);
  bindInteger(kNumRockets, values_.numRockets);
  bindNumber(kRof, values_.rof);
  bindText(kFrontCoverNodeName, values_.frontCoverNodeName);
  bindText(kRearCoverNodeName, values_.rearCoverNodeName);
  // Every row is bound and always enabled, whatever the number of rockets.
  for (int row = 1; row <= kPositionRows; ++row) {
    const std::array<int, 3> ids = PositionIds(row);
    Vec3 &position = values_.positions[static_cast<std::size_t>(row - 1)];
    bindNumber(ids[0], position.x);
    bindNumber(ids[1], position.y);
    bindNumber(ids[2], position.z);
  }
  bindCheck(kShowRockets, values_.showRockets);

  bindAttachment(values_.attachment, kRocketPodAttachmentIds);
  bindMissionData(values_.mission, kRocketPodMissionIds);

  onCheckClicked(kRocketPodMissionIds.exported, [this] { applyExportRule(); });
}

void RocketPodDialog::applyOpeningRules() { applyExportRule(); }

void RocketPodDialog::applyExportRule() {
  enableExportBoxes(kRocketPodMissionIds, values_.mission.exported != 0);
}

}  // namespace ordwright
