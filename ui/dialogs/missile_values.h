#pragma once

// The Missile dialog's values and the two transfers between them and a Missile record.

#include <array>
#include <cstdint>
#include <string>

#include "ui/dialogs/munition_values.h"
#include "ui/dialogs/shared_values.h"
#include "weapons/weapon_record.h"

namespace ordwright {

// The capability check boxes of the Guidance Data group, in the order of
// kMissileCapabilityBits.
inline constexpr std::array<std::uint32_t, 10> kMissileCapabilityBits = {
    capability_flags::kTerminalGuidance, capability_flags::kMidCourseCorrection,
    capability_flags::kTargetMemory,     capability_flags::kHomeOnJam,
    capability_flags::kOpticalBackup,    capability_flags::kIffInterrogator,
    capability_flags::kSeekerUncage,     capability_flags::kSeekerSlave,
    capability_flags::kSeaSkimming,      capability_flags::kTerminalPopUp};

// "Target Aspect" items and "Frequency Coverage" items, with their bits.
inline constexpr std::array<std::uint32_t, 3> kTargetAspectBits = {
    capability_flags::kRear60Aspect, capability_flags::kRear180Aspect, capability_flags::kAllAspect};
inline constexpr std::array<std::uint32_t, 5> kFrequencyCoverageBits = {
    capability_flags::kLowFrequency, capability_flags::kMidFrequency, capability_flags::kHighFrequency,
    capability_flags::kVeryHighFrequency, capability_flags::kMicrowaveFrequency};

struct MissileValues {
  WeaponDataValues weapon;
  float release_delay = 0.0f;
  std::int32_t rail_launched = 0;  // check boxes hold 0 or 1
  std::int32_t rocket_pod = 0;
  std::int32_t spin_stabilized = 0;
  std::int32_t has_growl = 0;
  std::int32_t fin_stabilized = 0;
  std::int32_t streamlined = 0;

  std::int32_t guidance_item = 0;  // = GuidanceType
  SeekerValues seeker;
  float noise_rejection = 0.0f;
  float counter_countermeasure = 0.0f;
  float min_launch_range_km = 0.0f;
  float max_launch_range_km = 0.0f;
  float duration = 0.0f;
  std::int32_t frequency_coverage_item = 0;
  std::int32_t target_aspect_item = 0;
  std::array<std::int32_t, kMissileCapabilityBits.size()> capabilities{};
  DisplayValues display;

  WarheadValues warhead;

  float booster_start = 0.0f;
  float booster_duration = 0.0f;
  float booster_accel = 0.0f;
  std::string booster_effect_name;
  std::string booster_sound_name;
  Vec3 booster_position;
  std::string booster_node_name;
  std::int32_t sustainer = 0;
  float sustainer_duration = 0.0f;
  float sustainer_accel = 0.0f;
  std::string sustainer_effect_name;
  std::string sustainer_sound_name;
  Vec3 sustainer_position;
  std::string in_flight_effect_name;
  std::string in_flight_sound_name;

  ReleaseAnimationValues release_animation;
  AttachmentValues attachment;
  MissionDataValues mission;
};

// Defaults of a new Missile dialog (New Weapon): everything 0 or empty, release
// animation -1.
[[nodiscard]] MissileValues NewMissileValues();

// Transfer into the dialog.
[[nodiscard]] MissileValues LoadMissileValues(const MissileData &missile);

// Transfer back into the record, ending with the Missile finalization. Fields without a
// control keep what `missile` held; so do the four sustainer values when "Sustainer
// Motor" is unchecked. The weapon flags and `CapabilityFlags` are rebuilt.
void StoreMissileValues(const MissileValues &values, MissileData &missile);

}  // namespace ordwright
