/*
 * Builds the Misc. Store edit dialog: every control is bound to a field of values_, and three
 * enabling rules decide which groups are active. The Store Type combo switches the jammer, decoy,
 * camera and seeker groups. Search FOV and Search Texture need both a seeker store type and Dual
 * FOV, and the export boxes follow Exported. ApplyOpeningRules runs all three rules, and each
 * later combo selection or check click reruns the rules it affects.
 */
#include "ui/dialogs/store_dialog.h"

#include <array>

#include "ui/resources/store_dialog_template.h"

namespace ordwright {

namespace {

using namespace store_ids;

}  // namespace

StoreDialog::StoreDialog(QWidget *parent)
    : EditDialog(kStoreDialogTemplate, WeaponDataType::kMiscStore, parent) {
  BindWeaponData(values_.weapon);
  BindCombo(kStoreType, values_.store_type_item, kStoreTypeTexts);

  BindNumber(kJammerStrength, values_.jammer_strength);

  BindShortInteger(kNumChaff, values_.num_chaff);
  BindShortInteger(kNumFlares, values_.num_flares);
  BindNumber(kEjectPositionX, values_.eject_position.x);
  BindNumber(kEjectPositionY, values_.eject_position.y);
  BindNumber(kEjectPositionZ, values_.eject_position.z);
  BindNumber(kEjectVelocityX, values_.eject_velocity.x);
  BindNumber(kEjectVelocityY, values_.eject_velocity.y);
  BindNumber(kEjectVelocityZ, values_.eject_velocity.z);

  BindNumber(kCameraPositionX, values_.camera_position.x);
  BindNumber(kCameraPositionY, values_.camera_position.y);
  BindNumber(kCameraPositionZ, values_.camera_position.z);
  BindNumber(kCameraYaw, values_.camera_yaw);
  BindNumber(kCameraPitch, values_.camera_pitch);
  BindNumber(kCameraRoll, values_.camera_roll);
  BindNumber(kCameraFov, values_.camera_fov);
  BindText(kSightTexture, values_.sight_texture);
  BindCheck(kBypassTvFilter, values_.bypass_tv_filter);
  BindCheck(kIrImage, values_.ir_image);
  BindCombo(kTrackingGateDisplay, values_.tracking_gate_item, kTrackingGateDisplayItems);
  BindCombo(kGimbleAngleDisplay, values_.gimble_angle_item, kGimbleAngleDisplayItems);
  BindNumber(kSeekerGimbleLimit, values_.seeker_gimble_limit);
  BindNumber(kSeekerRange, values_.seeker_range);
  BindText(kSeekerNodeName, values_.seeker_node_name);
  BindCheck(kDualFov, values_.dual_fov);
  BindNumber(kSearchFov, values_.search_fov);
  BindText(kSearchTexture, values_.search_texture);

  BindAttachment(values_.attachment, kMiscStoreAttachmentIds);
  BindMissionData(values_.mission, kMiscStoreMissionIds);

  // A new store type can turn the seeker group on or off, so the Dual FOV rule is rerun after the
  // type rules to match it.
  OnComboSelected(kStoreType, [this](int item) {
    ApplyStoreTypeRules(item);
    ApplyDualFovRule();
  });
  OnCheckClicked(kDualFov, [this] { ApplyDualFovRule(); });
  OnCheckClicked(kMiscStoreMissionIds.exported, [this] { ApplyExportRule(); });
}

void StoreDialog::ApplyOpeningRules() {
  // The rules take the combo's current selection, so the enabled groups match the item the dialog
  // shows.
  ApplyStoreTypeRules(ComboSelection(kStoreType));
  ApplyDualFovRule();
  ApplyExportRule();
}

void StoreDialog::ApplyStoreTypeRules(int item) {
  // Each group is enabled from its own predicate, so a store type a predicate rejects leaves that
  // group disabled.
  EnableControl(kJammerStrength, StoreItemUsesJammer(item));
  for (const int id : {kNumChaff, kNumFlares, kEjectPositionX, kEjectPositionY, kEjectPositionZ,
                       kEjectVelocityX, kEjectVelocityY, kEjectVelocityZ}) {
    EnableControl(id, StoreItemUsesDecoys(item));
  }
  // The camera controls are enabled for every camera store type; the seeker controls below only
  // for types StoreItemUsesSeeker accepts.
  for (const int id : {kCameraFov, kCameraPositionX, kCameraPositionY, kCameraPositionZ, kCameraYaw,
                       kCameraPitch, kCameraRoll, kBypassTvFilter, kIrImage, kSightTexture}) {
    EnableControl(id, StoreItemUsesCamera(item));
  }
  for (const int id : {kTrackingGateDisplay, kGimbleAngleDisplay, kSeekerGimbleLimit, kSeekerRange,
                       kSeekerNodeName, kDualFov}) {
    EnableControl(id, StoreItemUsesSeeker(item));
  }
}

void StoreDialog::ApplyDualFovRule() {
  // Both conditions must hold: this reads the combo's current selection and the Dual FOV value
  // held in values_.
  const bool enable = StoreItemUsesSeeker(ComboSelection(kStoreType)) && values_.dual_fov != 0;
  EnableControl(kSearchFov, enable);
  EnableControl(kSearchTexture, enable);
}

void StoreDialog::ApplyExportRule() {
  // Only the export start, end and availability boxes follow Exported; the other mission boxes
  // stay as they are.
  EnableExportBoxes(kMiscStoreMissionIds, values_.mission.exported != 0);
}

}  // namespace ordwright
