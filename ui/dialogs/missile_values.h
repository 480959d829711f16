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
  float releaseDelay = 0.0f;
  std::int32_t railLaunched = 0;  // check boxes hold 0 or 1
  std::int32_t rocketPod = 0;
  std::int32_t spinStabilized = 0;
  std::int32_t hasGrowl = 0;
  std::int32_t finStabilized = 0;
  std::int32_t streamlined = 0;

  std::int32_t guidanceItem = 0;  // = GuidanceType
  SeekerValues seeker;
  float noiseRejection = 0.0f;
  float counterCountermeasure = 0.0f;
  float minLaunchRangeKm = 0.0f;
  float maxLaunchRangeKm = 0.0f;
  float duration = 0.0f;
  std::int32_t frequencyCoverageItem = 0;
  std::int32_t targetAspectItem = 0;
  std::array<std::int32_t, kMissileCapabilityBits.size()> capabilities{};
  DisplayValues display;

  WarheadValues warhead;

  float boosterStart = 0.0f;
  float boosterDuration = 0.0f;
  float boosterAccel = 0.0f;
  std::string boosterEffectName;
  std::string boosterSoundName;
  Vec3 boosterPosition;
  std::string boosterNodeName;
  std::int32_t sustainer = 0;
  float sustainerDuration = 0.0f;
  float sustainerAccel = 0.0f;
  std::string sustainerEffectName;
  std::string sustainerSoundName;
  Vec3 sustainerPosition;
  std::string inFlightEffectName;
  std::string inFlightSoundName;

  ReleaseAnimationValues releaseAnimation;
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
