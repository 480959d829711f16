/*
 * Tests the round trip between a bomb record and the dialog's values. LoadBombValues maps record
 * codes to combo items and metres to kilometres. StoreBombValues maps them back, clears fields the
 * chosen items do not use, and rebuilds flags and drag areas. The sample is finalized first, so an
 * untouched round trip must reproduce it byte for byte.
 */
#include "ui/dialogs/bomb_values.h"

#include <gtest/gtest.h>

#include <cstring>

#include "weapons/weapon_finalize.h"

namespace ordwright {
namespace {

// A consistent, finalized laser-guided cluster bomb.
BombData SampleBomb() {
  BombData bomb{};
  SetText(bomb.header.TypeName, "CBU-87");
  SetText(bomb.header.FullName, "Combined effects munition");
  SetText(bomb.header.NationName, "USA");
  SetText(bomb.header.ModelName, "cbu87");
  SetText(bomb.header.EffectClassName, "ClusterBurst");
  bomb.header.StartYear = 1986;
  bomb.header.EndYear = 2020;
  bomb.header.Availability = 2;
  bomb.header.BaseQuantity = 40;
  bomb.header.Exported = 1;
  bomb.header.ExportStartYear = 1990;
  bomb.header.ExportEndYear = 2010;
  bomb.header.ExportAvailability = 1;
  bomb.header.AttachmentType = 0x1 | 0x4 | 0x20000;
  bomb.header.Mass = 430.0f;
  bomb.header.Diameter = 0.4f;
  bomb.header.Length = 2.3f;
  // Fin-stabilised and rail-launched load as checked boxes. With no retarded bit, no multiplier is
  // shown.
  bomb.header.weapon_flags = weapon_flags::kFinStabilized | weapon_flags::kRailLaunched;
  bomb.header.drag_area = 1.0f;
  bomb.header.effective_drag_area = 1.0f;
  bomb.munition.WarheadType = 10;
  bomb.munition.Explosives = 200.0f;
  bomb.munition.FusingDistance = 300.0f;
  bomb.munition.ClusterBomblets = 202;
  bomb.munition.ClusterDispersion = 0.5f;
  // Guidance code 4 loads as combo item 1.
  bomb.munition.GuidanceType = 4;
  bomb.munition.Accuracy = 80;
  bomb.munition.ArmingTime = 2.0f;
  bomb.munition.MaxTurnRate = 3.0f;
  bomb.munition.MaxLaunchG = 4.0f;
  bomb.munition.SeekerFOV = 10.0f;
  bomb.munition.SeekerGimbleLimit = 30.0f;
  bomb.munition.SeekerTrackRate = 15.0f;
  bomb.munition.SeekerRange = 3000.0f;
  bomb.munition.LockonChance = 90;
  bomb.munition.LaunchReliability = 95;
  bomb.munition.ReleaseAnimationID = 2;
  bomb.munition.ReleaseAnimationTime = 1.5f;
  bomb.munition.ReleaseAnimationDelay = 0.25f;
  // The round-trip test compares whole records, so the sample must already be in the finalized
  // form that a store writes.
  FinalizeBomb(bomb);
  return bomb;
}

TEST(BombValues, UntouchedValuesWriteBackTheSameRecord) {
  const BombData original = SampleBomb();
  BombData written = original;
  StoreBombValues(LoadBombValues(original), written);
  EXPECT_EQ(std::memcmp(&original, &written, sizeof original), 0);
}

TEST(BombValues, TransferIntoTheDialog) {
  const BombValues values = LoadBombValues(SampleBomb());
  EXPECT_EQ(values.weapon.typeName, "CBU-87");
  // Code 4 is item 1, 3000 m shows as 3 km, and release animation id 2 shows as 3.
  EXPECT_EQ(values.guidance_item, 1);
  EXPECT_EQ(values.seeker.seeker_range_km, 3.0f);
  EXPECT_EQ(values.warhead.cluster_bomblets, 202);
  EXPECT_EQ(values.rail_launched, 1);
  EXPECT_EQ(values.fin_stabilized, 1);
  EXPECT_EQ(values.retarded, 0);
  EXPECT_EQ(values.drag_area_multiplier, 0.0f);
  EXPECT_EQ(values.release_animation.id, 3);
  EXPECT_EQ(values.attachment.checked[17], 1);
}

TEST(BombValues, GuidanceListMapsToTheBombCodes) {
  struct Case {
    std::int16_t record_code;
    std::int32_t item;
    std::int16_t saved_code;
  };
  // Codes a bomb does not use select no item and are kept.
  const Case cases[] = {{0, 0, 0},  {1, -1, 1}, {4, 1, 4},    {5, 2, 5},   {6, 3, 6},
                        {7, -1, 7}, {8, 4, 8},  {13, -1, 13}, {-1, -1, -1}};
  // Items 1 to 4 map to codes 4, 5, 6 and 8. A code with no item loads as -1 and StoreBombValues
  // keeps the record's code, while BombGuidanceCode alone gives 0 for -1.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.record_code);
    // Each case starts from a fresh sample, so one store cannot affect the next.
    BombData bomb = SampleBomb();
    bomb.munition.GuidanceType = c.record_code;
    const BombValues values = LoadBombValues(bomb);
    EXPECT_EQ(values.guidance_item, c.item);
    StoreBombValues(values, bomb);
    EXPECT_EQ(bomb.munition.GuidanceType, c.saved_code);
  }
  EXPECT_EQ(BombGuidanceCode(-1), 0) << "typed text in the combo";
  EXPECT_EQ(BombGuidanceCode(5), 0);
}

TEST(BombValues, ClusterValuesOnlyForClusterWarheads) {
  struct Case {
    const char *name;
    std::int32_t warhead;
    bool kept;
  };
  // Warheads 8 and 13 keep both the loaded and the typed cluster values. Warheads 7 and 14 and
  // typed text clear them on load and on store.
  const Case cases[] = {{"runway cratering", 7, false},
                        {"first cluster", 8, true},
                        {"area weapon dispenser", 13, true},
                        {"nuclear fission", 14, false},
                        {"typed text", -1, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    BombData bomb = SampleBomb();
    bomb.munition.WarheadType = c.warhead;
    const BombValues shown = LoadBombValues(bomb);
    EXPECT_EQ(shown.warhead.cluster_bomblets, c.kept ? 202 : 0);
    // Cluster values typed for a non-cluster warhead must not reach the record, and the warhead
    // code itself must not change.
    BombValues typed = shown;
    typed.warhead.cluster_bomblets = 50;
    typed.warhead.cluster_dispersion = 2.0f;
    StoreBombValues(typed, bomb);
    EXPECT_EQ(bomb.munition.WarheadType, c.warhead);
    EXPECT_EQ(bomb.munition.ClusterBomblets, c.kept ? 50 : 0);
    EXPECT_EQ(bomb.munition.ClusterDispersion, c.kept ? 2.0f : 0.0f);
  }
}

TEST(BombValues, DisplayBitsOnlyForTvAndIirHoming) {
  struct Case {
    const char *name;
    std::int32_t guidance_item;
    std::int32_t gate;
    std::int32_t gimbal;
    std::int32_t bypass;
    std::uint32_t flags;
  };
  // Laser and gps store no display flags whatever is chosen. A typed (-1) list item adds nothing
  // to the flags and loads back as item 0.
  const Case cases[] = {
      {"laser guided drops a chosen gate", 1, 1, 0, 0, 0},
      {"iir with double lines and nose index", 3, 3, 2, 0, 0x10204},
      {"tv with crosshair, pointing cross, bypass", 2, 1, 1, 1, 0x20101},
      {"tv with four corners only", 2, 2, 0, 0, 0x2},
      {"iir with typed text in both lists", 3, -1, -1, 0, 0x10000},
      {"gps homing", 4, 1, 1, 1, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    BombData bomb = SampleBomb();
    BombValues values = LoadBombValues(bomb);
    values.guidance_item = c.guidance_item;
    values.display = {c.gate, c.gimbal, c.bypass};
    StoreBombValues(values, bomb);
    EXPECT_EQ(bomb.munition.EODisplayFlags, c.flags);
    // And back into the dialog: only TV and IIR homing show the bits.
    const DisplayValues shown = LoadBombValues(bomb).display;
    const bool used = c.guidance_item == 2 || c.guidance_item == 3;
    EXPECT_EQ(shown.tracking_gate_item, used ? std::max(c.gate, 0) : 0);
    EXPECT_EQ(shown.gimble_angle_item, used ? std::max(c.gimbal, 0) : 0);
    EXPECT_EQ(shown.bypass_tv_filter, used ? c.bypass : 0);
  }
}

TEST(BombValues, RangeIsShownInKilometresAndStoredInMetres) {
  // Load divides by 1000 and store multiplies by 1000, so 12000 m shows as 12 km and 2.5 km is
  // stored as 2500 m.
  BombData bomb = SampleBomb();
  bomb.munition.SeekerRange = 12000.0f;
  BombValues values = LoadBombValues(bomb);
  EXPECT_EQ(values.seeker.seeker_range_km, 12.0f);
  values.seeker.seeker_range_km = 2.5f;
  StoreBombValues(values, bomb);
  EXPECT_EQ(bomb.munition.SeekerRange, 2500.0f);
}

TEST(BombValues, FlagsAreRebuiltFromTheCheckBoxes) {
  BombData bomb = SampleBomb();
  // Spin, growl and rocket-pod have no check box, so the store drops them and sets the role bits
  // itself.
  bomb.header.weapon_flags |=
      weapon_flags::kSpinStabilized | weapon_flags::kHasGrowl | weapon_flags::kRocketPod;
  BombValues values = LoadBombValues(bomb);
  values.rail_launched = 0;
  values.streamlined = 1;
  StoreBombValues(values, bomb);
  // The check boxes' bits plus the bomb's role bits; nothing else survives.
  EXPECT_EQ(bomb.header.weapon_flags, weapon_flags::kStreamlined | weapon_flags::kFinStabilized |
                                          weapon_flags::kRoleAirToGround | weapon_flags::kRoleBomb);
}

TEST(BombValues, RetardedMultiplierTravelsOnlyWhenChecked) {
  BombData bomb = SampleBomb();
  // Clearing the flags also clears fin stabilisation, so unchecking retarded later leaves an
  // unstabilised bomb.
  bomb.header.Diameter = 0.5f;
  bomb.header.weapon_flags = 0;
  BombValues values = LoadBombValues(bomb);
  values.retarded = 1;
  values.drag_area_multiplier = 8.0f;
  StoreBombValues(values, bomb);
  // drag_area is the diameter squared times pi/4 times 0.2, so 0.5 * 0.5 * 0.785 * 0.2 is about
  // 0.0393. The retarded effective area is 8 times that.
  const float drag_area = 0.5f * 0.5f * 0.7853982f * 0.2f;
  EXPECT_FLOAT_EQ(bomb.header.drag_area, drag_area);
  EXPECT_FLOAT_EQ(bomb.header.effective_drag_area, 8.0f * drag_area);
  // Load recovers the multiplier as effective_drag_area / drag_area = 8.
  EXPECT_FLOAT_EQ(LoadBombValues(bomb).drag_area_multiplier, 8.0f);

  // Unchecked: whatever the box holds is not stored; the multiplier becomes 1.0, so an
  // unstabilised bomb gets 1.2 times its drag area.
  values.retarded = 0;
  values.drag_area_multiplier = 5.0f;
  StoreBombValues(values, bomb);
  EXPECT_EQ(bomb.header.weapon_flags & weapon_flags::kRetarded, 0u);
  EXPECT_FLOAT_EQ(bomb.header.effective_drag_area, 1.2f * drag_area);
  EXPECT_EQ(LoadBombValues(bomb).drag_area_multiplier, 0.0f);
}

TEST(BombValues, RetardedBombWithoutDragAreaShowsTheDefaultMultiplier) {
  BombData bomb = SampleBomb();
  // With zero diameter FinalizeBomb leaves drag_area at 0, so 4.0 cannot be divided by it. The
  // dialog shows kDefaultDragAreaMultiplier instead.
  bomb.header.Diameter = 0.0f;
  bomb.header.weapon_flags = weapon_flags::kRetarded;
  bomb.header.effective_drag_area = 4.0f;
  FinalizeBomb(bomb);
  ASSERT_EQ(bomb.header.drag_area, 0.0f);
  EXPECT_EQ(LoadBombValues(bomb).drag_area_multiplier, kDefaultDragAreaMultiplier);
}

TEST(BombValues, NewBombStartsWithoutReleaseAnimation) {
  const BombValues values = NewBombValues();
  // A new bomb's release animation id is -1 rather than the id of any animation, and it starts on
  // guidance item 0.
  EXPECT_EQ(values.release_animation.id, -1);
  EXPECT_EQ(values.guidance_item, 0);
  EXPECT_TRUE(values.weapon.typeName.empty());
}

}  // namespace
}  // namespace ordwright
