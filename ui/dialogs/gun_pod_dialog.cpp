#include "ui/dialogs/gun_pod_dialog.h"

#include "ui/resources/gun_pod_dialog_template.h"

namespace ordwright {

namespace {

using namespace gun_pod_ids;

}  // namespace

GunPodDialog::GunPodDialog(QWidget *parent)
    : EditDialog(kGunPodDialogTemplate, WeaponDataType::kGunPod, parent) {
  const auto bindTriple = [this](const std::array<int, 3> &ids, Vec3 &value) {
    bindNumber(ids[0], value.x);
    bindNumber(ids[1], value.y);
    bindNumber(ids[2], value.z);
  };
  bindWeaponData(values_.weapon);
  bindText(kGunTypeName, values_.gunTypeName);
  bindInteger(kMaxRounds, values_.maxRounds);
  bindTriple(kMuzzlePosition, values_.muzzlePosition);
  bindTriple(kAimDirection, values_.aimDirection);
  bindTriple(kLightPosition, values_.lightPosition);
  bindCheck(kEjectShells, values_.ejectShells);
  bindTriple(kEjectPosition, values_.ejectPosition);
  bindTriple(kEjectVelocity, values_.ejectVelocity);

  bindAttachment(values_.attachment, kGunPodAttachmentIds);
  bindMissionData(values_.mission, kGunPodMissionIds);

  onCheckClicked(kEjectShells, [this] { applyEjectRule(); });
  onCheckClicked(kGunPodMissionIds.exported, [this] { applyExportRule(); });
}

void GunPodDialog::applyOpeningRules() {
  applyExportRule();
  applyEjectRule();
}

void GunPodDialog::applyEjectRule() {
  const bool enable = values_.ejectShells != 0;
  for (const auto *ids : {&kEjectPosition, &kEjectVelocity}) {
    for (const int id : *ids) enableControl(id, enable);
  }
}

void GunPodDialog::applyExportRule() { enableExportBoxes(kGunPodMissionIds, values_.mission.exported != 0); }

}  // namespace ordwright
