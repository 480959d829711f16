/*
 * Builds the Rocket Pod edit dialog by binding each template control to a field of values_, so the
 * boxes and that struct read and write the same data. The Weapon Data, Attachment and Mission
 * groups come from the shared EditDialog helpers. The dialog has one enabling rule, which ties the
 * export boxes to the Exported check box. That rule runs from ApplyOpeningRules and again on each
 * click of that box.
 */
#include "ui/dialogs/rocket_pod_dialog.h"

#include "ui/resources/rocket_pod_dialog_template.h"

namespace ordwright {

using namespace rocket_pod_ids;

RocketPodDialog::RocketPodDialog(QWidget *parent)
    : EditDialog(kRocketPodDialogTemplate, WeaponDataType::kRocketPod, parent) {
  BindWeaponData(values_.weapon);
  BindCheck(kRailLaunched, values_.rail_launched);
  BindText(kFireEffectName, values_.fire_effect_name);
  BindNumber(kFireEffectTime, values_.fire_effect_time);
  BindText(kRocketTypeName, values_.rocket_type_name);
  // The count's range is given to the binding as 0 to kMaxRockets, the same bounds
  // ClampRocketCount applies when the value is stored.
  BindInteger(kNumRockets, values_.num_rockets, IntegerRange{0, kMaxRockets});
  BindNumber(kRof, values_.rof);
  BindText(kFrontCoverNodeName, values_.front_cover_node_name);
  BindText(kRearCoverNodeName, values_.rear_cover_node_name);
  // Every row is bound and always enabled, whatever the number of rockets.
  for (int row = 1; row <= kPositionRows; ++row) {
    const std::array<int, 3> ids = PositionIds(row);
    // Rows are numbered from 1 in the control ids, but positions is zero-based, so row 1 fills
    // positions[0] and row kPositionRows fills the last slot.
    Vec3 &position = values_.positions[static_cast<std::size_t>(row - 1)];
    BindNumber(ids[0], position.x);
    BindNumber(ids[1], position.y);
    BindNumber(ids[2], position.z);
  }
  BindCheck(kShowRockets, values_.show_rockets);

  BindAttachment(values_.attachment, kRocketPodAttachmentIds);
  BindMissionData(values_.mission, kRocketPodMissionIds);

  OnCheckClicked(kRocketPodMissionIds.exported, [this] { ApplyExportRule(); });
}

void RocketPodDialog::ApplyOpeningRules() { ApplyExportRule(); }

void RocketPodDialog::ApplyExportRule() {
  // The export start, end and availability boxes are enabled only while the Exported value held in
  // values_ is nonzero.
  EnableExportBoxes(kRocketPodMissionIds, values_.mission.exported != 0);
}

}  // namespace ordwright
