// The groups of controls that recur in the edit dialogs: their bindings and the
// enabling of their boxes.

#include "ui/dialogs/edit_dialog.h"

namespace ordwright {

// These six boxes use fixed ids that take no id table, and Full Name is the only one given an
// explicit capacity.
void EditDialog::BindWeaponData(WeaponDataValues &values) {
  BindText(kTypeNameId, values.typeName);
  BindText(kFullNameId, values.full_name, kFullNameCapacity);
  BindText(kModelNameId, values.model_name);
  BindNumber(kMassId, values.mass);
  BindNumber(kDiameterId, values.diameter);
  BindNumber(kLengthId, values.length);
}

// Nation, start year and both availability combos use fixed ids. End year, base quantity, Exported
// and the export years come from `ids`, so each caller passes its own template's ids.
void EditDialog::BindMissionData(MissionDataValues &values, const MissionDataIds &ids) {
  BindText(kNationNameId, values.nation_name);
  BindShortInteger(kStartYearId, values.start_year);
  BindShortInteger(ids.end_year, values.end_year);
  BindCombo(kAvailabilityId, values.availability_item, kAvailabilityTexts);
  BindShortInteger(ids.base_quantity, values.base_quantity);
  BindCheck(ids.exported, values.exported);
  BindShortInteger(ids.export_start, values.export_start_year);
  BindShortInteger(ids.export_end, values.export_end_year);
  BindCombo(kExportAvailabilityId, values.export_availability_item, kAvailabilityTexts);
}

void EditDialog::BindAttachment(AttachmentValues &values, const AttachmentIds &ids) {
  // Binding runs in kAttachmentDisplayOrder, but each box still writes the slot indexed by its own
  // bit, so the display order never changes which nation a box stores.
  for (const int bit : kAttachmentDisplayOrder) {
    const auto index = static_cast<std::size_t>(bit);
    BindCheck(ids[index], values.checked[index]);
  }
}

// The release animation ids are fixed, so this group takes no id table.
void EditDialog::BindReleaseAnimation(ReleaseAnimationValues &values) {
  BindInteger(kReleaseAnimationId, values.id);
  BindNumber(kReleaseAnimationTimeId, values.time);
  BindNumber(kReleaseAnimationDelayId, values.delay);
}

// The cluster fields are bound whatever the warhead type; EnableClusterBoxes only switches them on
// or off.
void EditDialog::BindWarhead(WarheadValues &values, const WarheadIds &ids) {
  BindCombo(ids.type, values.item, kWarheadTypeTexts);
  BindNumber(ids.explosives, values.explosives);
  BindNumber(ids.fusing_distance, values.fusing_distance);
  BindText(ids.effect_class_name, values.effect_class_name);
  BindInteger(ids.cluster_bomblets, values.cluster_bomblets);
  BindNumber(ids.cluster_dispersion, values.cluster_dispersion);
}

// The combos hold plain item indexes here; the mapping to EODisplayFlags bits is done by
// LoadDisplay and StoreDisplay.
void EditDialog::BindDisplay(DisplayValues &values, const DisplayIds &ids) {
  BindCombo(ids.tracking_gate, values.tracking_gate_item, kTrackingGateDisplayItems);
  BindCombo(ids.gimble_angle, values.gimble_angle_item, kGimbleAngleDisplayItems);
  BindCheck(ids.bypass_tv_filter, values.bypass_tv_filter);
}

// Export availability uses a fixed id, unlike the two export years, which come from `ids`.
void EditDialog::EnableExportBoxes(const MissionDataIds &ids, bool enable) {
  EnableControl(ids.export_start, enable);
  EnableControl(ids.export_end, enable);
  EnableControl(kExportAvailabilityId, enable);
}

// The export years and export availability are not in this list; EnableExportBoxes switches those
// separately.
void EditDialog::EnableMissionBoxes(const MissionDataIds &ids, bool enable) {
  for (const int id :
       {kNationNameId, kStartYearId, ids.end_year, kAvailabilityId, ids.base_quantity, ids.exported}) {
    EnableControl(id, enable);
  }
}

void EditDialog::EnableAttachmentBoxes(const AttachmentIds &ids, bool enable) {
  for (const int id : ids) EnableControl(id, enable);
}

// Enabling follows the warhead item directly: both cluster boxes are on only for items
// IsClusterWarhead accepts, and off for every other item.
void EditDialog::EnableClusterBoxes(const WarheadIds &ids, int warhead_item) {
  const bool enable = IsClusterWarhead(warhead_item);
  EnableControl(ids.cluster_bomblets, enable);
  EnableControl(ids.cluster_dispersion, enable);
}

void EditDialog::EnableDisplayBoxes(const DisplayIds &ids, bool enable) {
  for (const int id : {ids.tracking_gate, ids.gimble_angle, ids.bypass_tv_filter}) EnableControl(id, enable);
}

}  // namespace ordwright
