#pragma once

// Dialog values of the groups that recur in the edit dialogs, and their transfers from
// and into the weapon record. Plain C++: no widgets.
//
// Texts are held as the record's bytes, so a text nobody edits goes back unchanged.
// Combo boxes hold their item index; a record value that is no item (-1, or beyond the
// list) selects nothing and is kept while the user picks no item.

#include <array>
#include <cstdint>
#include <string>

#include "weapons/field_unit.h"
#include "weapons/weapon_record.h"

namespace ordwright {

// Weapon Data group: "Type", "Full Name", "3D Model Name", "Mass (kg)", "Diameter (m)",
// "Length (m)".
struct WeaponDataValues {
  std::string typeName;
  std::string full_name;
  std::string model_name;
  float mass = 0.0f;
  float diameter = 0.0f;
  float length = 0.0f;
};

// Mission Data group. The availability combos store their item index as the code.
struct MissionDataValues {
  std::string nation_name;
  std::int32_t start_year = 0;
  std::int32_t end_year = 0;
  std::int32_t availability_item = 0;
  std::int32_t base_quantity = 0;
  std::int32_t exported = 0;  // check box
  std::int32_t export_start_year = 0;
  std::int32_t export_end_year = 0;
  std::int32_t export_availability_item = 0;
};

// Attachment Type group: one check box per nation, indexed by its bit.
struct AttachmentValues {
  std::array<std::int32_t, kNations.size()> checked{};
};

// Release Animation group. `id` is the file's one-based number; 0 or less means none.
struct ReleaseAnimationValues {
  std::int32_t id = 0;
  float time = 0.0f;
  float delay = 0.0f;
};

// Integers typed into a box that the record keeps in 16 bits keep their low 16 bits.
[[nodiscard]] constexpr std::int16_t LowBits16(std::int32_t value) {
  return static_cast<std::int16_t>(value);
}

// Stores a range shown in kilometres into `metres`. Kilometres that are what `metres`
// shows leave it as it is, so that a range nobody changed keeps its exact value.
void StoreKilometres(float kilometres, float &metres);

[[nodiscard]] WeaponDataValues LoadWeaponData(const WeaponHeader &header);
// Texts are cut to what the fields hold: 63 bytes, 127 for `FullName`.
void StoreWeaponData(const WeaponDataValues &values, WeaponHeader &header);

[[nodiscard]] MissionDataValues LoadMissionData(const WeaponHeader &header);
// Every value is stored, the export ones too whether or not "Exported" is checked.
void StoreMissionData(const MissionDataValues &values, WeaponHeader &header);

[[nodiscard]] AttachmentValues LoadAttachment(const WeaponHeader &header);
// Rebuilds `AttachmentType` from the checked nations only.
void StoreAttachment(const AttachmentValues &values, WeaponHeader &header);

// A record value below 0 shows as ID -1 with `defaults`' time and delay; otherwise the
// ID shows the record value plus one.
[[nodiscard]] ReleaseAnimationValues LoadReleaseAnimation(const MunitionFields &munition,
                                                          const ReleaseAnimationValues &defaults = {});
// An ID of 0 or less stores no animation (-1, time and delay 0), leaving a record that
// has none as it was; an ID n stores n - 1.
void StoreReleaseAnimation(const ReleaseAnimationValues &values, MunitionFields &munition);

// The display settings of TV- and IIR-guided weapons (Bomb and Missile): "Tracking Gate
// Display", "Gimble Angle Display" and "Bypass TV Filer (Color)".
struct DisplayValues {
  std::int32_t tracking_gate_item = 0;
  std::int32_t gimble_angle_item = 0;
  std::int32_t bypass_tv_filter = 0;  // check box
};

// True for the guidance codes that use the display settings (TV Homing, IIR Homing).
[[nodiscard]] constexpr bool UsesDisplaySettings(std::int32_t guidance_code) {
  return guidance_code == 5 || guidance_code == 6;
}

// The settings shown for a record: read from `EODisplayFlags` only for TV or IIR homing,
// else all at "None" and unchecked.
[[nodiscard]] DisplayValues LoadDisplay(const MunitionFields &munition);
// `EODisplayFlags` from the settings, for the record's stored `GuidanceType`: 0 unless it
// is TV or IIR homing; IIR homing adds the infrared-image bit.
void StoreDisplay(const DisplayValues &values, MunitionFields &munition);

}  // namespace ordwright
