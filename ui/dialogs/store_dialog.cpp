#include "ui/dialogs/store_dialog.h"

#include <array>

#include "ui/resources/store_dialog_template.h"

namespace ordwright {

namespace {

using namespace store_ids;

}  // namespace

StoreDialog::StoreDialog(QWidget *parent)
    : EditDialog(kStoreDialogTemplate, WeaponDataType::kMiscStore, parent) {
  bindWeaponData(values_.weapon);
  bindCombo(kStoreType, values_.storeTypeItem, kStoreTypeTexts);

  bindNumber(kJammerStrength, values_.jammerStrength);

  bindInteger(kNumChaff, values_.numChaff);
  bindInteger(kNumFlares, values_.numFlares);
  bindNumber(kEjectPositionX, values_.ejectPosition.x);
  bindNumber(kEjectPositionY, values_.ejectPosition.y);
  bindNumber(kEjectPositionZ, values_.ejectPosition.z);
  bindNumber(kEjectVelocityX, values_.ejectVelocity.x);
  bindNumber(kEjectVelocityY, values_.ejectVelocity.y);
  bindNumber(kEjectVelocityZ, values_.ejectVelocity.z);

  bindNumber(kCameraPositionX, values_.cameraPosition.x);
  bindNumber(kCameraPositionY, values_.cameraPosition.y);
  bindNumber(kCameraPositionZ, values_.cameraPosition.z);
  bindNumber(kCameraYaw, values_.cameraYaw);
  bindNumber(kCameraPitch, values_.cameraPitch);
  bindNumber(kCameraRoll, values_.cameraRoll);
  bindNumber(kCameraFov, values_.cameraFov);
  bindText(kSightTexture, values_.sightTexture);
  bindCheck(kBypassTvFilter, values_.bypassTvFilter);
  bindCheck(kIrImage, values_.irImage);
  bindCombo(kTrackingGateDisplay, values_.trackingGateItem, kTrackingGateDisplayItems);
  bindCombo(kGimbleAngleDisplay, values_.gimbleAngleItem, kGimbleAngleDisplayItems);
  bindNumber(kSeekerGimbleLimit, values_.seekerGimbleLimit);
  bindNumber(kSeekerRange, values_.seekerRange);
  bindText(kSeekerNodeName, values_.seekerNodeName);
  bindCheck(kDualFov, values_.dualFov);
  bindNumber(kSearchFov, values_.searchFov);
  bindText(kSearchTexture, values_.searchTexture);

  bindAttachment(values_.attachment, kMiscStoreAttachmentIds);
  bindMissionData(values_.mission, kMiscStoreMissionIds);

  onComboSelected(kStoreType, [this](int item) {
    applyStoreTypeRules(item);
    applyDualFovRule();
  });
  onCheckClicked(kDualFov, [this] { applyDualFovRule(); });
  onCheckClicked(kMiscStoreMissionIds.exported, [this] { applyExportRule(); });
}

void StoreDialog::applyOpeningRules() {
  applyStoreTypeRules(comboSelection(kStoreType));
  applyDualFovRule();
  applyExportRule();
}

void StoreDialog::applyStoreTypeRules(int item) {
  enableControl(kJammerStrength, StoreItemUsesJammer(item));
  for (const int id : {kNumChaff, kNumFlares, kEjectPositionX, kEjectPositionY, kEjectPositionZ,
                       kEjectVelocityX, kEjectVelocityY, kEjectVelocityZ}) {
    enableControl(id, StoreItemUsesDecoys(item));
  }
  for (const int id : {kCameraFov, kCameraPositionX, kCameraPositionY, kCameraPositionZ, kCameraYaw,
                       kCameraPitch, kCameraRoll, kBypassTvFilter, kIrImage, kSightTexture}) {
    enableControl(id, StoreItemUsesCamera(item));
  }
  for (const int id : {kTrackingGateDisplay, kGimbleAngleDisplay, kSeekerGimbleLimit, kSeekerRange,
                       kSeekerNodeName, kDualFov}) {
    enableControl(id, StoreItemUsesSeeker(item));
  }
}

void StoreDialog::applyDualFovRule() {
  const bool enable = StoreItemUsesSeeker(comboSelection(kStoreType)) && values_.dualFov != 0;
  enableControl(kSearchFov, enable);
  enableControl(kSearchTexture, enable);
}

void StoreDialog::applyExportRule() {
  enableExportBoxes(kMiscStoreMissionIds, values_.mission.exported != 0);
}

}  // namespace ordwright
