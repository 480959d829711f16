// The groups of controls that recur in the edit dialogs: their bindings and the
// enabling of their boxes.

#include "ui/dialogs/edit_dialog.h"

namespace ordwright {

void EditDialog::bindWeaponData(WeaponDataValues &values) {
  bindText(kTypeNameId, values.typeName);
  bindText(kFullNameId, values.fullName, kFullNameCapacity);
  bindText(kModelNameId, values.modelName);
  bindNumber(kMassId, values.mass);
  bindNumber(kDiameterId, values.diameter);
  bindNumber(kLengthId, values.length);
}

void EditDialog::bindMissionData(MissionDataValues &values, const MissionDataIds &ids) {
  bindText(kNationNameId, values.nationName);
  bindInteger(kStartYearId, values.startYear);
  bindInteger(ids.endYear, values.endYear);
  bindCombo(kAvailabilityId, values.availabilityItem, kAvailabilityTexts);
  bindInteger(ids.baseQuantity, values.baseQuantity);
  bindCheck(ids.exported, values.exported);
  bindInteger(ids.exportStart, values.exportStartYear);
  bindInteger(ids.exportEnd, values.exportEndYear);
  bindCombo(kExportAvailabilityId, values.exportAvailabilityItem, kAvailabilityTexts);
}

void EditDialog::bindAttachment(AttachmentValues &values, const AttachmentIds &ids) {
  for (const int bit : kAttachmentDisplayOrder) {
    const auto index = static_cast<std::size_t>(bit);
    bindCheck(ids[index], values.checked[index]);
  }
}

void EditDialog::bindReleaseAnimation(ReleaseAnimationValues &values) {
  bindInteger(kReleaseAnimationId, values.id);
  bindNumber(kReleaseAnimationTimeId, values.time);
  bindNumber(kReleaseAnimationDelayId, values.delay);
}

void EditDialog::bindWarhead(WarheadValues &values, const WarheadIds &ids) {
  bindCombo(ids.type, values.item, kWarheadTypeTexts);
  bindNumber(ids.explosives, values.explosives);
  bindNumber(ids.fusingDistance, values.fusingDistance);
  bindText(ids.effectClassName, values.effectClassName);
  bindInteger(ids.clusterBomblets, values.clusterBomblets);
  bindNumber(ids.clusterDispersion, values.clusterDispersion);
}

void EditDialog::bindDisplay(DisplayValues &values, const DisplayIds &ids) {
  bindCombo(ids.trackingGate, values.trackingGateItem, kTrackingGateDisplayItems);
  bindCombo(ids.gimbleAngle, values.gimbleAngleItem, kGimbleAngleDisplayItems);
  bindCheck(ids.bypassTvFilter, values.bypassTvFilter);
}

void EditDialog::enableExportBoxes(const MissionDataIds &ids, bool enable) {
  enableControl(ids.exportStart, enable);
  enableControl(ids.exportEnd, enable);
  enableControl(kExportAvailabilityId, enable);
}

void EditDialog::enableMissionBoxes(const MissionDataIds &ids, bool enable) {
  for (const int id :
       {kNationNameId, kStartYearId, ids.endYear, kAvailabilityId, ids.baseQuantity, ids.exported}) {
    enableControl(id, enable);
  }
}

void EditDialog::enableAttachmentBoxes(const AttachmentIds &ids, bool enable) {
  for (const int id : ids) enableControl(id, enable);
}

void EditDialog::enableClusterBoxes(const WarheadIds &ids, int warheadItem) {
  const bool enable = IsClusterWarhead(warheadItem);
  enableControl(ids.clusterBomblets, enable);
  enableControl(ids.clusterDispersion, enable);
}

void EditDialog::enableDisplayBoxes(const DisplayIds &ids, bool enable) {
  for (const int id : {ids.trackingGate, ids.gimbleAngle, ids.bypassTvFilter}) enableControl(id, enable);
}

}  // namespace ordwright
