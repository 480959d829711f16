/*
 * Builds the Gun Pod edit dialog by binding each template control to a field of values_, including
 * the shared attachment and mission groups. Two check boxes drive enable rules. ApplyOpeningRules
 * runs both rules to set the starting state, and clicks on Eject Shells or on the mission Exported
 * box re-run the matching rule.
 */
#include "ui/dialogs/gun_pod_dialog.h"

#include "ui/resources/gun_pod_dialog_template.h"

namespace ordwright {

namespace {

using namespace gun_pod_ids;

}  // namespace

GunPodDialog::GunPodDialog(QWidget *parent)
    : EditDialog(kGunPodDialogTemplate, WeaponDataType::kGunPod, parent) {
  // Binds ids[0], ids[1] and ids[2] to x, y and z in that order, so each id triple must list its
  // controls as x, y, z.
  const auto BindTriple = [this](const std::array<int, 3> &ids, Vec3 &value) {
    BindNumber(ids[0], value.x);
    BindNumber(ids[1], value.y);
    BindNumber(ids[2], value.z);
  };
  BindWeaponData(values_.weapon);
  BindText(kGunTypeName, values_.gun_type_name);
  BindInteger(kMaxRounds, values_.max_rounds);
  BindTriple(kMuzzlePosition, values_.muzzle_position);
  BindTriple(kAimDirection, values_.aim_direction);
  BindTriple(kLightPosition, values_.light_position);
  BindCheck(kEjectShells, values_.eject_shells);
  BindTriple(kEjectPosition, values_.eject_position);
  BindTriple(kEjectVelocity, values_.eject_velocity);

  BindAttachment(values_.attachment, kGunPodAttachmentIds);
  BindMissionData(values_.mission, kGunPodMissionIds);

  OnCheckClicked(kEjectShells, [this] { ApplyEjectRule(); });
  OnCheckClicked(kGunPodMissionIds.exported, [this] { ApplyExportRule(); });
}

void GunPodDialog::ApplyOpeningRules() {
  ApplyExportRule();
  ApplyEjectRule();
}

// Both ejection triples are enabled together only while eject_shells is non-zero, matching
// StoreGunPodValues, which stores them only in that case.
void GunPodDialog::ApplyEjectRule() {
  const bool enable = values_.eject_shells != 0;
  for (const auto *ids : {&kEjectPosition, &kEjectVelocity}) {
    for (const int id : *ids) EnableControl(id, enable);
  }
}

void GunPodDialog::ApplyExportRule() { EnableExportBoxes(kGunPodMissionIds, values_.mission.exported != 0); }

}  // namespace ordwright
