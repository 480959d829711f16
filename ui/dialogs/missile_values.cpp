#include "ui/dialogs/missile_values.h"

#include "weapons/weapon_finalize.h"

namespace ordwright {

namespace {

// Item of the first bit of `bits` set in `flags`, searched from the last item down; 0
// when none is set.
template <std::size_t N>
std::int32_t HighestItem(std::uint32_t flags, const std::array<std::uint32_t, N> &bits) {
  for (std::size_t item = N - 1; item > 0; --item) {
    if (flags & bits[item]) return static_cast<std::int32_t>(item);
  }
  return 0;
}

// Every bit of `bits`.
template <std::size_t N>
constexpr std::uint32_t AllBits(const std::array<std::uint32_t, N> &bits) {
  std::uint32_t all = 0;
  for (const std::uint32_t bit : bits) all |= bit;
  return all;
}

// The bit of a combo item; item 0, -1 (no item) and beyond the list give the first.
template <std::size_t N>
std::uint32_t ItemBit(std::int32_t item, const std::array<std::uint32_t, N> &bits) {
  return item > 0 && item < static_cast<std::int32_t>(N) ? bits[static_cast<std::size_t>(item)] : bits[0];
}

}  // namespace

MissileValues NewMissileValues() {
  MissileValues values;
  values.releaseAnimation.id = -1;
  return values;
}

MissileValues LoadMissileValues(const MissileData &missile) {
  const WeaponHeader &header = missile.header;
  const MunitionFields &munition = missile.munition;
  MissileValues values;
  values.weapon = LoadWeaponData(header);
  values.mission = LoadMissionData(header);
  values.attachment = LoadAttachment(header);
  values.releaseAnimation = LoadReleaseAnimation(munition);

  const std::uint32_t flags = header.weapon_flags;
  values.railLaunched = (flags & weapon_flags::kRailLaunched) != 0;
  values.rocketPod = (flags & weapon_flags::kRocketPod) != 0;
  values.spinStabilized = (flags & weapon_flags::kSpinStabilized) != 0;
  values.hasGrowl = (flags & weapon_flags::kHasGrowl) != 0;
  values.finStabilized = (flags & weapon_flags::kFinStabilized) != 0;
  values.streamlined = (flags & weapon_flags::kStreamlined) != 0;
  values.releaseDelay = header.ReleaseDelay;

  values.warhead = LoadWarhead(header, munition);
  values.guidanceItem = munition.GuidanceType;
  values.seeker = LoadSeeker(munition);
  values.duration = missile.Duration;
  values.counterCountermeasure = missile.CounterCountermeasure;
  values.noiseRejection = missile.NoiseRejection;
  values.minLaunchRangeKm = MetresToKilometres(missile.MinLaunchRange);
  values.maxLaunchRangeKm = MetresToKilometres(missile.MaxLaunchRange);

  const std::uint32_t capabilities = missile.CapabilityFlags;
  for (std::size_t i = 0; i < kMissileCapabilityBits.size(); ++i) {
    values.capabilities[i] = (capabilities & kMissileCapabilityBits[i]) != 0;
  }
  // Derived whatever the guidance, so a bit left over from another guidance shows.
  values.targetAspectItem = HighestItem(capabilities, kTargetAspectBits);
  values.frequencyCoverageItem = HighestItem(capabilities, kFrequencyCoverageBits);

  values.boosterStart = missile.BoosterStart;
  values.boosterDuration = missile.BoosterDuration;
  values.boosterAccel = missile.BoosterAccel;
  values.boosterEffectName = TextOf(missile.BoosterEffectName);
  values.boosterSoundName = TextOf(missile.BoosterSoundName);
  values.boosterNodeName = TextOf(missile.BoosterNodeName);
  values.boosterPosition = missile.BoosterPosition;
  values.sustainerPosition = missile.SustainerPosition;
  if (capabilities & capability_flags::kSustainer) {
    values.sustainer = 1;
    values.sustainerDuration = missile.SustainerDuration;
    values.sustainerAccel = missile.SustainerAccel;
    values.sustainerEffectName = TextOf(missile.SustainerEffectName);
    values.sustainerSoundName = TextOf(missile.SustainerSoundName);
  }
  values.inFlightEffectName = TextOf(missile.InFlightEffectName);
  values.inFlightSoundName = TextOf(missile.InFlightSoundName);

  values.display = LoadDisplay(munition);
  return values;
}

void StoreMissileValues(const MissileValues &values, MissileData &missile) {
  WeaponHeader &header = missile.header;
  MunitionFields &munition = missile.munition;
  StoreWeaponData(values.weapon, header);
  StoreMissionData(values.mission, header);
  StoreAttachment(values.attachment, header);
  StoreReleaseAnimation(values.releaseAnimation, munition);

  header.ReleaseDelay = values.releaseDelay;
  header.weapon_flags = 0;
  if (values.railLaunched) header.weapon_flags |= weapon_flags::kRailLaunched;
  if (values.rocketPod) header.weapon_flags |= weapon_flags::kRocketPod;
  if (values.finStabilized) header.weapon_flags |= weapon_flags::kFinStabilized;
  if (values.spinStabilized) header.weapon_flags |= weapon_flags::kSpinStabilized;
  if (values.streamlined) header.weapon_flags |= weapon_flags::kStreamlined;
  if (values.hasGrowl) header.weapon_flags |= weapon_flags::kHasGrowl;

  StoreWarhead(values.warhead, header, munition);
  munition.GuidanceType = LowBits16(values.guidanceItem);
  StoreSeeker(values.seeker, munition);
  StoreKilometres(values.minLaunchRangeKm, missile.MinLaunchRange);
  StoreKilometres(values.maxLaunchRangeKm, missile.MaxLaunchRange);
  missile.Duration = values.duration;
  missile.CounterCountermeasure = values.counterCountermeasure;
  missile.NoiseRejection = values.noiseRejection;

  // Bits the dialog has no box or list item for stay as they were.
  constexpr std::uint32_t kShownBits = AllBits(kMissileCapabilityBits) | AllBits(kTargetAspectBits) |
                                       AllBits(kFrequencyCoverageBits) | capability_flags::kSustainer;
  std::uint32_t capabilities = missile.CapabilityFlags & ~kShownBits;
  for (std::size_t i = 0; i < kMissileCapabilityBits.size(); ++i) {
    if (values.capabilities[i]) capabilities |= kMissileCapabilityBits[i];
  }
  // Aspect and frequency bits only for the guidance that uses them, whatever the lists show.
  if (munition.GuidanceType == ToCode(GuidanceType::kHeatSeeking)) {
    capabilities |= ItemBit(values.targetAspectItem, kTargetAspectBits);
  }
  if (munition.GuidanceType == ToCode(GuidanceType::kAntiRadiation)) {
    capabilities |= ItemBit(values.frequencyCoverageItem, kFrequencyCoverageBits);
  }

  missile.BoosterStart = values.boosterStart;
  missile.BoosterDuration = values.boosterDuration;
  missile.BoosterAccel = values.boosterAccel;
  SetText(missile.BoosterEffectName, values.boosterEffectName);
  SetText(missile.BoosterSoundName, values.boosterSoundName);
  SetText(missile.BoosterNodeName, values.boosterNodeName);
  missile.BoosterPosition = values.boosterPosition;
  missile.SustainerPosition = values.sustainerPosition;
  if (values.sustainer) {
    capabilities |= capability_flags::kSustainer;
    missile.SustainerDuration = values.sustainerDuration;
    missile.SustainerAccel = values.sustainerAccel;
    SetText(missile.SustainerEffectName, values.sustainerEffectName);
    SetText(missile.SustainerSoundName, values.sustainerSoundName);
  }
  missile.CapabilityFlags = capabilities;
  SetText(missile.InFlightEffectName, values.inFlightEffectName);
  SetText(missile.InFlightSoundName, values.inFlightSoundName);

  StoreDisplay(values.display, munition);
  FinalizeMissile(missile);
}

}  // namespace ordwright
