/*
 * Transfers the groups that recur in the edit dialogs between a weapon record and plain value
 * structs. Each Load builds a struct from the header or munition fields, and its Store writes the
 * struct back. The pairs are built so that untouched values return as they came: texts keep the
 * record's bytes, unchanged kilometres leave metres alone, and bit sets are rebuilt from check
 * boxes. Integers going into 16-bit record fields keep only their low bits.
 */
#include "ui/dialogs/shared_values.h"

namespace ordwright {

void StoreKilometres(float kilometres, float &metres) {
  // If the shown kilometres are exactly what MetresToKilometres gives for the stored metres,
  // metres is left untouched, so converting back cannot drift the exact value by rounding.
  if (kilometres != MetresToKilometres(metres)) metres = KilometresToMetres(kilometres);
}

WeaponDataValues LoadWeaponData(const WeaponHeader &header) {
  WeaponDataValues values;
  values.typeName = TextOf(header.TypeName);
  values.full_name = TextOf(header.FullName);
  values.model_name = TextOf(header.ModelName);
  values.mass = header.Mass;
  values.diameter = header.Diameter;
  values.length = header.Length;
  return values;
}

void StoreWeaponData(const WeaponDataValues &values, WeaponHeader &header) {
  // SetText cuts each text to its field's capacity, as the header comment gives for these fields.
  SetText(header.TypeName, values.typeName);
  // The field holds 127 bytes; a long display name keeps all of them.
  SetText(header.FullName, values.full_name);
  SetText(header.ModelName, values.model_name);
  header.Mass = values.mass;
  header.Diameter = values.diameter;
  header.Length = values.length;
}

MissionDataValues LoadMissionData(const WeaponHeader &header) {
  MissionDataValues values;
  values.nation_name = TextOf(header.NationName);
  values.start_year = header.StartYear;
  values.end_year = header.EndYear;
  values.availability_item = header.Availability;
  values.base_quantity = header.BaseQuantity;
  values.exported = header.Exported;
  values.export_start_year = header.ExportStartYear;
  values.export_end_year = header.ExportEndYear;
  values.export_availability_item = header.ExportAvailability;
  return values;
}

void StoreMissionData(const MissionDataValues &values, WeaponHeader &header) {
  SetText(header.NationName, values.nation_name);
  // Example: a typed start year of 70000 keeps its low 16 bits and stores 4464.
  header.StartYear = LowBits16(values.start_year);
  header.EndYear = LowBits16(values.end_year);
  header.Availability = LowBits16(values.availability_item);
  header.BaseQuantity = LowBits16(values.base_quantity);
  header.Exported = LowBits16(values.exported);
  header.ExportStartYear = LowBits16(values.export_start_year);
  header.ExportEndYear = LowBits16(values.export_end_year);
  header.ExportAvailability = LowBits16(values.export_availability_item);
}

AttachmentValues LoadAttachment(const WeaponHeader &header) {
  AttachmentValues values;
  // Each slot tests its own nation bit, so AttachmentType bits beyond checked.size() are not
  // shown.
  for (std::size_t bit = 0; bit < values.checked.size(); ++bit) {
    values.checked[bit] = (header.AttachmentType & NationBit(bit)) != 0 ? 1 : 0;
  }
  return values;
}

void StoreAttachment(const AttachmentValues &values, WeaponHeader &header) {
  // Cleared first, so only checked slots set bits and no bit without a slot survives the store.
  header.AttachmentType = 0;
  for (std::size_t bit = 0; bit < values.checked.size(); ++bit) {
    if (values.checked[bit] != 0) header.AttachmentType |= NationBit(bit);
  }
}

ReleaseAnimationValues LoadReleaseAnimation(const MunitionFields &munition,
                                            const ReleaseAnimationValues &defaults) {
  ReleaseAnimationValues values = defaults;
  // Any negative record ID counts as no animation and shows as -1, with time and delay taken from
  // `defaults`.
  if (munition.ReleaseAnimationID < 0) {
    values.id = -1;
    return values;
  }
  // Unsigned so that the largest record value wraps instead of overflowing.
  values.id = static_cast<std::int32_t>(static_cast<std::uint32_t>(munition.ReleaseAnimationID) + 1u);
  values.time = munition.ReleaseAnimationTime;
  values.delay = munition.ReleaseAnimationDelay;
  return values;
}

void StoreReleaseAnimation(const ReleaseAnimationValues &values, MunitionFields &munition) {
  // A record without animation stays exactly as it was (its ID may be any negative).
  if (values.id <= 0 && munition.ReleaseAnimationID < 0) return;
  if (values.id <= 0) {
    munition.ReleaseAnimationID = -1;
    munition.ReleaseAnimationTime = 0.0f;
    munition.ReleaseAnimationDelay = 0.0f;
    return;
  }
  // The inverse of the +1 on load; for example, dialog ID 5 stores 4.
  munition.ReleaseAnimationID = values.id - 1;
  munition.ReleaseAnimationTime = values.time;
  munition.ReleaseAnimationDelay = values.delay;
}

DisplayValues LoadDisplay(const MunitionFields &munition) {
  DisplayValues values;
  // For guidance other than TV or IIR homing, all three settings stay at their default of 0.
  if (!UsesDisplaySettings(munition.GuidanceType)) return values;
  const std::uint32_t flags = munition.EODisplayFlags;
  using namespace eo_display_flags;
  // Bits are tested in list order, so if several gate bits are set the first wins. Example: Four
  // Corners and Double Lines both set give item 2.
  if (flags & kCrosshair) {
    values.tracking_gate_item = 1;
  } else if (flags & kFourCorners) {
    values.tracking_gate_item = 2;
  } else if (flags & kDoubleLines) {
    values.tracking_gate_item = 3;
  }
  if (flags & kPointingCross) {
    values.gimble_angle_item = 1;
  } else if (flags & kNoseIndexMarker) {
    values.gimble_angle_item = 2;
  }
  values.bypass_tv_filter = (flags & kBypassTvFilter) != 0 ? 1 : 0;
  return values;
}

void StoreDisplay(const DisplayValues &values, MunitionFields &munition) {
  using namespace eo_display_flags;
  // Cleared before the guidance check, so any guidance without display settings stores 0.
  munition.EODisplayFlags = 0;
  if (!UsesDisplaySettings(munition.GuidanceType)) return;
  std::uint32_t flags = 0;
  // An item outside 1 to 3, including -1 for no selection, adds no tracking gate bit.
  switch (values.tracking_gate_item) {
    case 1:
      flags |= kCrosshair;
      break;
    case 2:
      flags |= kFourCorners;
      break;
    case 3:
      flags |= kDoubleLines;
      break;
    default:
      break;
  }
  switch (values.gimble_angle_item) {
    case 1:
      flags |= kPointingCross;
      break;
    case 2:
      flags |= kNoseIndexMarker;
      break;
    default:
      break;
  }
  if (values.bypass_tv_filter != 0) flags |= kBypassTvFilter;
  // No DisplayValues field sets kIrImage, so for IIR homing it is added from the guidance code
  // alone.
  if (munition.GuidanceType == ToCode(GuidanceType::kIirHoming)) flags |= kIrImage;
  munition.EODisplayFlags = flags;
}

}  // namespace ordwright
