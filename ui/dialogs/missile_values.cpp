/*
 * Converts between a Missile record and the Missile dialog's values. Loading fills the shared
 * groups through their helpers, splits weapon_flags into check boxes, and turns CapabilityFlags
 * into capability boxes plus the aspect and frequency list items. Storing reverses this: it
 * rebuilds weapon_flags from zero, rebuilds CapabilityFlags from the bits the dialog does not show
 * plus the boxes and items, then finalizes the record. The local helpers map between bit arrays
 * and list items.
 */
#include "ui/dialogs/missile_values.h"

#include "weapons/weapon_finalize.h"

namespace ordwright {

namespace {

// Item of the first bit of `bits` set in `flags`, searched from the last item down; 0
// when none is set.
template <std::size_t N>
std::int32_t HighestItem(std::uint32_t flags, const std::array<std::uint32_t, N> &bits) {
  // The loop stops before item 0, so 0 is returned both when item 0's bit is set and when no bit
  // is set. For example, with kTargetAspectBits and flags holding both the Rear 180 and All Aspect
  // bits, item 2 is found first and returned.
  for (std::size_t item = N - 1; item > 0; --item) {
    if (flags & bits[item]) return static_cast<std::int32_t>(item);
  }
  return 0;
}

// Every bit of `bits`.
template <std::size_t N>
constexpr std::uint32_t AllBits(const std::array<std::uint32_t, N> &bits) {
  // Being constexpr lets kShownBits be computed at compile time.
  std::uint32_t all = 0;
  for (const std::uint32_t bit : bits) all |= bit;
  return all;
}

// The bit of a combo item; item 0, -1 (no item) and beyond the list give the first.
template <std::size_t N>
std::uint32_t ItemBit(std::int32_t item, const std::array<std::uint32_t, N> &bits) {
  // For example, with kFrequencyCoverageBits, item 3 gives bits[3], while -1 or 7 falls back to
  // bits[0], so every item stores exactly one bit.
  return item > 0 && item < static_cast<std::int32_t>(N) ? bits[static_cast<std::size_t>(item)] : bits[0];
}

}  // namespace

MissileValues NewMissileValues() {
  MissileValues values;
  // Only the release animation id differs from the value-initialized defaults, starting at -1.
  values.release_animation.id = -1;
  return values;
}

MissileValues LoadMissileValues(const MissileData &missile) {
  const WeaponHeader &header = missile.header;
  const MunitionFields &munition = missile.munition;
  MissileValues values;
  values.weapon = LoadWeaponData(header);
  values.mission = LoadMissionData(header);
  values.attachment = LoadAttachment(header);
  values.release_animation = LoadReleaseAnimation(munition);

  const std::uint32_t flags = header.weapon_flags;
  // Each flag becomes 0 or 1. Bits of weapon_flags without a check box are not loaded, and
  // StoreMissileValues rebuilds weapon_flags from 0.
  values.rail_launched = (flags & weapon_flags::kRailLaunched) != 0;
  values.rocket_pod = (flags & weapon_flags::kRocketPod) != 0;
  values.spin_stabilized = (flags & weapon_flags::kSpinStabilized) != 0;
  values.has_growl = (flags & weapon_flags::kHasGrowl) != 0;
  values.fin_stabilized = (flags & weapon_flags::kFinStabilized) != 0;
  values.streamlined = (flags & weapon_flags::kStreamlined) != 0;
  values.release_delay = header.ReleaseDelay;

  values.warhead = LoadWarhead(header, munition);
  values.guidance_item = munition.GuidanceType;
  values.seeker = LoadSeeker(munition);
  values.duration = missile.Duration;
  values.counter_countermeasure = missile.CounterCountermeasure;
  values.noise_rejection = missile.NoiseRejection;
  // Record ranges are converted to the kilometres the range boxes show.
  values.min_launch_range_km = MetresToKilometres(missile.MinLaunchRange);
  values.max_launch_range_km = MetresToKilometres(missile.MaxLaunchRange);

  const std::uint32_t capabilities = missile.CapabilityFlags;
  for (std::size_t i = 0; i < kMissileCapabilityBits.size(); ++i) {
    values.capabilities[i] = (capabilities & kMissileCapabilityBits[i]) != 0;
  }
  // Derived whatever the guidance, so a bit left over from another guidance shows.
  values.target_aspect_item = HighestItem(capabilities, kTargetAspectBits);
  values.frequency_coverage_item = HighestItem(capabilities, kFrequencyCoverageBits);

  values.booster_start = missile.BoosterStart;
  values.booster_duration = missile.BoosterDuration;
  values.booster_accel = missile.BoosterAccel;
  values.booster_effect_name = TextOf(missile.BoosterEffectName);
  values.booster_sound_name = TextOf(missile.BoosterSoundName);
  values.booster_node_name = TextOf(missile.BoosterNodeName);
  values.booster_position = missile.BoosterPosition;
  values.sustainer_position = missile.SustainerPosition;
  // The four sustainer values load only when the Sustainer bit is set and otherwise stay 0 or
  // empty; the sustainer position loads regardless.
  if (capabilities & capability_flags::kSustainer) {
    values.sustainer = 1;
    values.sustainer_duration = missile.SustainerDuration;
    values.sustainer_accel = missile.SustainerAccel;
    values.sustainer_effect_name = TextOf(missile.SustainerEffectName);
    values.sustainer_sound_name = TextOf(missile.SustainerSoundName);
  }
  values.in_flight_effect_name = TextOf(missile.InFlightEffectName);
  values.in_flight_sound_name = TextOf(missile.InFlightSoundName);

  values.display = LoadDisplay(munition);
  return values;
}

void StoreMissileValues(const MissileValues &values, MissileData &missile) {
  WeaponHeader &header = missile.header;
  MunitionFields &munition = missile.munition;
  StoreWeaponData(values.weapon, header);
  StoreMissionData(values.mission, header);
  StoreAttachment(values.attachment, header);
  StoreReleaseAnimation(values.release_animation, munition);

  header.ReleaseDelay = values.release_delay;
  // Starting from 0 makes a cleared check box remove its flag.
  header.weapon_flags = 0;
  if (values.rail_launched) header.weapon_flags |= weapon_flags::kRailLaunched;
  if (values.rocket_pod) header.weapon_flags |= weapon_flags::kRocketPod;
  if (values.fin_stabilized) header.weapon_flags |= weapon_flags::kFinStabilized;
  if (values.spin_stabilized) header.weapon_flags |= weapon_flags::kSpinStabilized;
  if (values.streamlined) header.weapon_flags |= weapon_flags::kStreamlined;
  if (values.has_growl) header.weapon_flags |= weapon_flags::kHasGrowl;

  StoreWarhead(values.warhead, header, munition);
  // Only the low 16 bits of the item reach the record field.
  munition.GuidanceType = LowBits16(values.guidance_item);
  StoreSeeker(values.seeker, munition);
  StoreKilometres(values.min_launch_range_km, missile.MinLaunchRange);
  StoreKilometres(values.max_launch_range_km, missile.MaxLaunchRange);
  missile.Duration = values.duration;
  missile.CounterCountermeasure = values.counter_countermeasure;
  missile.NoiseRejection = values.noise_rejection;

  // Bits the dialog has no box or list item for stay as they were.
  constexpr std::uint32_t kShownBits = AllBits(kMissileCapabilityBits) | AllBits(kTargetAspectBits) |
                                       AllBits(kFrequencyCoverageBits) | capability_flags::kSustainer;
  // Clears every bit the dialog shows and keeps the rest, so the boxes and list items below decide
  // each shown bit. For example, an unchecked Home On Jam box leaves that bit clear whatever the
  // record held.
  std::uint32_t capabilities = missile.CapabilityFlags & ~kShownBits;
  for (std::size_t i = 0; i < kMissileCapabilityBits.size(); ++i) {
    if (values.capabilities[i]) capabilities |= kMissileCapabilityBits[i];
  }
  // Aspect and frequency bits only for the guidance that uses them, whatever the lists show.
  if (munition.GuidanceType == ToCode(GuidanceType::kHeatSeeking)) {
    capabilities |= ItemBit(values.target_aspect_item, kTargetAspectBits);
  }
  if (munition.GuidanceType == ToCode(GuidanceType::kAntiRadiation)) {
    capabilities |= ItemBit(values.frequency_coverage_item, kFrequencyCoverageBits);
  }

  missile.BoosterStart = values.booster_start;
  missile.BoosterDuration = values.booster_duration;
  missile.BoosterAccel = values.booster_accel;
  SetText(missile.BoosterEffectName, values.booster_effect_name);
  SetText(missile.BoosterSoundName, values.booster_sound_name);
  SetText(missile.BoosterNodeName, values.booster_node_name);
  missile.BoosterPosition = values.booster_position;
  missile.SustainerPosition = values.sustainer_position;
  // When unchecked, the Sustainer bit stays cleared and the four sustainer fields keep the
  // record's values.
  if (values.sustainer) {
    capabilities |= capability_flags::kSustainer;
    missile.SustainerDuration = values.sustainer_duration;
    missile.SustainerAccel = values.sustainer_accel;
    SetText(missile.SustainerEffectName, values.sustainer_effect_name);
    SetText(missile.SustainerSoundName, values.sustainer_sound_name);
  }
  missile.CapabilityFlags = capabilities;
  SetText(missile.InFlightEffectName, values.in_flight_effect_name);
  SetText(missile.InFlightSoundName, values.in_flight_sound_name);

  StoreDisplay(values.display, munition);
  // Finalization runs last, after every field is written.
  FinalizeMissile(missile);
}

}  // namespace ordwright
