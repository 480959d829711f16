/*
 * Tests the two-way transfer between a finalized MissileData record and the MissileValues the
 * missile dialog edits. SampleMissile builds one consistent record. Each test loads values from
 * it, may change some, stores them back into a record, and checks fields or flag bits. The tests
 * cover an unchanged byte-for-byte round trip, the aspect and frequency items taken from
 * capability bits, which guidance types keep those bits, sustainer handling, kilometre-to-metre
 * conversion, weapon and display flags, and cluster bomblets.
 */
#include "ui/dialogs/missile_values.h"

#include <gtest/gtest.h>

#include <cstring>

#include "weapons/weapon_finalize.h"

namespace ordwright {
namespace {

// A consistent, finalized heat-seeking missile with a sustainer.
MissileData SampleMissile() {
  // Starts every field at zero, so any field not set below holds zero in both the original and the
  // stored copy.
  MissileData missile{};
  SetText(missile.header.TypeName, "AIM-9L");
  SetText(missile.header.FullName, "Short range air-to-air missile");
  SetText(missile.header.NationName, "USA");
  missile.header.StartYear = 1977;
  missile.header.Availability = 3;
  missile.header.AttachmentType = 0x1 | 0x8;
  missile.header.Mass = 85.0f;
  missile.header.Diameter = 0.125f;
  missile.header.Length = 2.875f;
  missile.header.ReleaseDelay = 0.5f;
  missile.header.weapon_flags =
      weapon_flags::kRailLaunched | weapon_flags::kHasGrowl | weapon_flags::kFinStabilized;
  missile.munition.WarheadType = 0;
  missile.munition.Explosives = 9.5f;
  missile.munition.FusingDistance = 5.0f;
  missile.munition.GuidanceType = 10;
  missile.munition.Accuracy = 85;
  missile.munition.MaxTurnRate = 35.0f;
  missile.munition.SeekerFOV = 2.5f;
  missile.munition.SeekerRange = 16000.0f;
  missile.munition.ReleaseAnimationID = -1;
  missile.MinLaunchRange = 500.0f;
  missile.MaxLaunchRange = 18000.0f;
  missile.Duration = 60.0f;
  // With guidance 10 these bits load back cleanly: 0x1 and 0x4 appear as check boxes 0 and 2,
  // 0x400 as target aspect item 2, and kSustainer as the sustainer box.
  missile.CapabilityFlags = 0x1 | 0x4 | 0x400 | capability_flags::kSustainer;
  missile.BoosterStart = 0.25f;
  missile.BoosterDuration = 2.25f;
  missile.BoosterAccel = 20.0f;
  SetText(missile.BoosterEffectName, "BoosterFlame");
  SetText(missile.BoosterNodeName, "nozzle");
  missile.BoosterPosition = {0.0f, 0.0f, -1.5f};
  missile.SustainerPosition = {0.0f, 0.0f, -1.25f};
  missile.SustainerDuration = 5.0f;
  missile.SustainerAccel = 3.0f;
  SetText(missile.SustainerEffectName, "SustainerSmoke");
  SetText(missile.SustainerSoundName, "sustain.wav");
  SetText(missile.InFlightSoundName, "flight.wav");
  // Finalized so the record already holds whatever a store derives. The first test compares whole
  // bytes, so any derived field left unset would differ after the store.
  FinalizeMissile(missile);
  return missile;
}

// Loading then storing with no edits must reproduce every byte. Fields the dialog does not show
// must pass through unchanged, and each shown field must convert back exactly, for example 0.5 km
// back to 500 m.
TEST(MissileValues, UntouchedValuesWriteBackTheSameRecord) {
  const MissileData original = SampleMissile();
  MissileData written = original;
  // written starts as a copy, so fields the store never touches already match.
  StoreMissileValues(LoadMissileValues(original), written);
  EXPECT_EQ(std::memcmp(&original, &written, sizeof original), 0);
}

TEST(MissileValues, TransferIntoTheDialog) {
  const MissileValues values = LoadMissileValues(SampleMissile());
  EXPECT_EQ(values.guidance_item, 10);
  // Comes from the 0x400 bit, the highest aspect bit in the sample.
  EXPECT_EQ(values.target_aspect_item, 2);
  EXPECT_EQ(values.frequency_coverage_item, 0);
  EXPECT_EQ(values.capabilities[0], 1);
  EXPECT_EQ(values.capabilities[2], 1);
  EXPECT_EQ(values.capabilities[1], 0);
  // Ranges are shown in kilometres: 500 m loads as 0.5 and 18000 m as 18.
  EXPECT_EQ(values.min_launch_range_km, 0.5f);
  EXPECT_EQ(values.max_launch_range_km, 18.0f);
  EXPECT_EQ(values.sustainer, 1);
  EXPECT_EQ(values.sustainer_effect_name, "SustainerSmoke");
  EXPECT_EQ(values.has_growl, 1);
  EXPECT_EQ(values.release_delay, 0.5f);
  EXPECT_EQ(values.release_animation.id, -1);
}

TEST(MissileValues, AspectAndFrequencyItemsFromTheHighestBit) {
  struct Case {
    std::uint32_t flags;
    std::int32_t aspect;
    std::int32_t frequency;
  };
  // Only the highest bit of each group counts. 0x600 holds 0x200 and 0x400, so aspect is 2. 0x9000
  // holds 0x1000 and 0x8000, so frequency is 3. 0x1F000 tops out at 0x10000, giving 4. No aspect
  // bit and 0x100 both load as 0.
  const Case cases[] = {{0, 0, 0},      {0x100, 0, 0},  {0x200, 1, 0},   {0x600, 2, 0},  {0x2000, 0, 1},
                        {0x4000, 0, 2}, {0x9000, 0, 3}, {0x1F000, 0, 4}, {0x10400, 2, 4}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.flags);
    MissileData missile = SampleMissile();
    // Guidance 3 keeps neither group on a store, yet a load still derives both items from the
    // bits.
    missile.munition.GuidanceType = 3;  // derived whatever the guidance
    missile.CapabilityFlags = c.flags;
    const MissileValues values = LoadMissileValues(missile);
    EXPECT_EQ(values.target_aspect_item, c.aspect);
    EXPECT_EQ(values.frequency_coverage_item, c.frequency);
  }
}

// A store writes aspect bits only for guidance 10 and frequency bits only for guidance 9; every
// other guidance value, including the typed -1, writes none. A value of -1 meaning no choice
// stores the same bit as item 0: 0x100 for aspect, 0x1000 for frequency.
TEST(MissileValues, AspectAndFrequencyBitsOnlyForTheirGuidance) {
  struct Case {
    const char *name;
    std::int32_t guidance;
    std::int32_t aspect;
    std::int32_t frequency;
    std::uint32_t bits;
  };
  const Case cases[] = {
      {"heat seeking, no aspect chosen", 10, -1, 0, 0x100},
      {"heat seeking, rear 60", 10, 0, 0, 0x100},
      {"heat seeking, rear 180", 10, 1, 0, 0x200},
      {"heat seeking, all aspect", 10, 2, 4, 0x400},
      {"laser guided keeps no aspect", 4, 2, 4, 0},
      {"anti-radiation, microwave", 9, 2, 4, 0x10000},
      {"anti-radiation, mid", 9, 0, 1, 0x2000},
      {"anti-radiation, no frequency chosen", 9, 0, -1, 0x1000},
      {"semi-auto command loses all aspect", 3, 2, 0, 0},
      {"typed guidance text", -1, 2, 4, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    MissileData missile = SampleMissile();
    MissileValues values = LoadMissileValues(missile);
    // Clearing the boxes and the sustainer leaves only the aspect and frequency bits in
    // CapabilityFlags for the comparison.
    values.capabilities = {};
    values.sustainer = 0;
    values.guidance_item = c.guidance;
    values.target_aspect_item = c.aspect;
    values.frequency_coverage_item = c.frequency;
    StoreMissileValues(values, missile);
    EXPECT_EQ(missile.CapabilityFlags, c.bits);
    EXPECT_EQ(missile.munition.GuidanceType, c.guidance);
  }
}

// Guidance 13 writes no aspect or frequency bits, so with every box checked and the sustainer off,
// the result is exactly the bits the check boxes map to.
TEST(MissileValues, CapabilityCheckBoxesSetTheirBits) {
  MissileData missile = SampleMissile();
  MissileValues values = LoadMissileValues(missile);
  values.guidance_item = 13;
  values.sustainer = 0;
  values.capabilities.fill(1);
  StoreMissileValues(values, missile);
  EXPECT_EQ(missile.CapabilityFlags, 0xFFu | 0x100000u | 0x200000u);
}

// Unchecking the sustainer clears its bit but keeps the stored duration, acceleration and names. A
// later check can bring them back unchanged.
TEST(MissileValues, UncheckedSustainerKeepsTheStoredSustainerValues) {
  MissileData missile = SampleMissile();
  MissileValues values = LoadMissileValues(missile);
  values.sustainer = 0;
  values.sustainer_duration = 99.0f;
  values.sustainer_effect_name = "Changed";
  values.sustainer_position = {1.0f, 2.0f, 3.0f};
  StoreMissileValues(values, missile);
  EXPECT_EQ(missile.CapabilityFlags & capability_flags::kSustainer, 0u);
  EXPECT_EQ(missile.SustainerDuration, 5.0f);
  EXPECT_EQ(missile.SustainerAccel, 3.0f);
  EXPECT_EQ(TextOf(missile.SustainerEffectName), "SustainerSmoke");
  EXPECT_EQ(TextOf(missile.SustainerSoundName), "sustain.wav");
  // The position is stored either way.
  EXPECT_EQ(missile.SustainerPosition.z, 3.0f);

  // A record without the sustainer bit shows the defaults, not its stored values.
  const MissileValues shown = LoadMissileValues(missile);
  // On load, with the bit clear, the sustainer fields show defaults, except the position, which
  // always loads.
  EXPECT_EQ(shown.sustainer, 0);
  EXPECT_EQ(shown.sustainer_duration, 0.0f);
  EXPECT_TRUE(shown.sustainer_effect_name.empty());
  EXPECT_EQ(shown.sustainer_position.z, 3.0f);
}

// Ranges go back to metres: 0.5 km becomes 500 and 2.5 km becomes 2500. The weapon flags are
// rebuilt from the boxes, so kRetarded and kShowRockets drop out. kRoleAirToAir appears although
// the sample never set it.
TEST(MissileValues, RangesAndFlagsOnTheWayBack) {
  MissileData missile = SampleMissile();
  missile.header.weapon_flags |= weapon_flags::kRetarded | weapon_flags::kShowRockets;
  MissileValues values = LoadMissileValues(missile);
  values.min_launch_range_km = 0.5f;
  values.seeker.seeker_range_km = 2.5f;
  values.rocket_pod = 1;
  values.spin_stabilized = 1;
  values.streamlined = 1;
  StoreMissileValues(values, missile);
  EXPECT_EQ(missile.MinLaunchRange, 500.0f);
  EXPECT_EQ(missile.munition.SeekerRange, 2500.0f);
  EXPECT_EQ(missile.header.weapon_flags, weapon_flags::kRailLaunched | weapon_flags::kRocketPod |
                                             weapon_flags::kFinStabilized | weapon_flags::kSpinStabilized |
                                             weapon_flags::kStreamlined | weapon_flags::kHasGrowl |
                                             weapon_flags::kRoleAirToAir);
}

// Guidance 6 turns the three display items into EODisplayFlags, and loading those flags gives the
// tracking gate item back. Switching to guidance 4 clears the display flags to zero.
TEST(MissileValues, DisplayBitsForTvAndIirHoming) {
  MissileData missile = SampleMissile();
  MissileValues values = LoadMissileValues(missile);
  values.guidance_item = 6;
  values.display = {3, 2, 0};
  StoreMissileValues(values, missile);
  EXPECT_EQ(missile.munition.EODisplayFlags, 0x10204u);
  EXPECT_EQ(LoadMissileValues(missile).display.tracking_gate_item, 3);

  values.guidance_item = 4;
  StoreMissileValues(values, missile);
  EXPECT_EQ(missile.munition.EODisplayFlags, 0u);
}

// Warhead type 14 loads as 0 bomblets and stores 0 over the 30 held. After warhead item 9 is
// chosen, the typed 12 is stored.
TEST(MissileValues, ClusterValuesOnlyForClusterWarheads) {
  MissileData missile = SampleMissile();
  missile.munition.WarheadType = 14;
  missile.munition.ClusterBomblets = 30;
  MissileValues values = LoadMissileValues(missile);
  EXPECT_EQ(values.warhead.cluster_bomblets, 0);
  values.warhead.cluster_bomblets = 12;
  StoreMissileValues(values, missile);
  EXPECT_EQ(missile.munition.ClusterBomblets, 0);
  values.warhead.item = 9;
  StoreMissileValues(values, missile);
  EXPECT_EQ(missile.munition.ClusterBomblets, 12);
}

}  // namespace
}  // namespace ordwright
