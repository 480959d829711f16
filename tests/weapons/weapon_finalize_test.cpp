/*
 * Checks what FinalizeRecord writes into a record: data type code, class, flag bits, handle slots
 * set to -1, cleared release delays and reserved floats, rocket pod fire interval, rack carried
 * classes, drag areas and explosive root. DeriveAerodynamics is also tested on a bare header.
 * Float results are compared as bit patterns, so any change in rounding order fails.
 */
#include "weapons/weapon_finalize.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace ordwright {
namespace {

// Comparing raw bits tells +0 from -0 and matches infinities exactly, which float equality alone
// does not.
std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

// The root as the game expects it: (m x 8400) ^ 0.25 in double, rounded to single.
float RootInDouble(double mass) { return static_cast<float>(std::pow(mass * 8400.0, 0.25)); }

// For a bomb the warhead decides first: 13 gives 0x8, and 14 or 15 give 0x10. Otherwise the
// guidance decides: 0 gives 0x1, 4 gives 0x2, and 5, 6 or 8 give 0x4. Guidance 12 keeps the
// earlier class, and guidance 7 leaves a class that starts at 0 as 0.
TEST(WeaponFinalize, BombClassFollowsWarheadThenGuidance) {
  struct Case {
    const char *name;
    std::int32_t warhead;
    std::int16_t guidance;
    std::uint32_t class_before;
    std::uint32_t expected_class;
  };
  const Case cases[] = {
      {"unguided", 0, 0, 0, 0x1},
      {"laser guided", 7, 4, 0, 0x2},
      {"tv homing", 12, 5, 0, 0x4},
      {"iir homing", 1, 6, 0, 0x4},
      {"gps homing", 3, 8, 0, 0x4},
      {"dispenser whatever the guidance", 13, 4, 0, 0x8},
      {"fusion", 15, 0, 0, 0x10},
      {"fission", 14, 6, 0, 0x10},
      {"inertial on a fresh record", 0, 7, 0, 0},
      {"unknown guidance keeps class", 2, 12, 0x4, 0x4},
      {"negative warhead goes by guidance", -1, 0, 0, 0x1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    auto record = WeaponRecord::Create(WeaponDataType::kBomb);
    BombData &bomb = record->As<BombData>();
    bomb.munition.WarheadType = c.warhead;
    bomb.munition.GuidanceType = c.guidance;
    // Presetting the class lets a case show whether finalization replaces the class or keeps it.
    bomb.header.weapon_class = c.class_before;
    // A nonzero delay makes the expectation of 0 prove that a bomb's delay is cleared.
    bomb.header.ReleaseDelay = 2.5f;
    FinalizeRecord(*record);
    EXPECT_EQ(bomb.header.weapon_class, c.expected_class);
    // Every bomb case ends with flags exactly 0x12, whatever its warhead or guidance.
    EXPECT_EQ(bomb.header.weapon_flags, 0x12u);
    EXPECT_EQ(bomb.header.WeaponDataType, 0);
    EXPECT_EQ(bomb.header.ReleaseDelay, 0.0f);
    EXPECT_EQ(bomb.header.handle_slot_340, -1);
    EXPECT_EQ(bomb.header.handle_slot_404, -1);
    EXPECT_EQ(bomb.header.handle_slot_408, -1);
  }
}

// Missile class comes from guidance alone. Role flags are 0x3 for guidance 0, 0x2 for 1 to 9 and
// 0x1 for 10 to 13. Out-of-range codes such as 14 and -3 are handled like 0.
TEST(WeaponFinalize, MissileClassAndRoleBitsFollowGuidance) {
  struct Case {
    std::int16_t guidance;
    std::uint32_t expected_class;
    std::uint32_t expected_flags;
  };
  const Case cases[] = {
      {0, 0x20, 0x3},     {1, 0x40, 0x2},     {2, 0x80, 0x2},     {3, 0x80, 0x2},    {4, 0x100, 0x2},
      {5, 0x200, 0x2},    {6, 0x200, 0x2},    {7, 0x200, 0x2},    {8, 0x200, 0x2},   {9, 0x400, 0x2},
      {10, 0x1000, 0x1},  {11, 0x2000, 0x1},  {12, 0x2000, 0x1},  {13, 0x4000, 0x1}, {14, 0x20, 0x3},
      {-3, 0x20, 0x3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE("guidance " + std::to_string(c.guidance));
    auto record = WeaponRecord::Create(WeaponDataType::kMissile);
    MissileData &missile = record->As<MissileData>();
    missile.munition.GuidanceType = c.guidance;
    missile.header.weapon_class = 0x8000;  // replaced, not combined
    missile.header.ReleaseDelay = 0.75f;
    FinalizeRecord(*record);
    EXPECT_EQ(missile.header.weapon_class, c.expected_class);
    EXPECT_EQ(missile.header.weapon_flags, c.expected_flags);
    EXPECT_EQ(missile.header.WeaponDataType, 1);
    EXPECT_EQ(missile.header.ReleaseDelay, 0.75f);  // a Missile keeps its delay
    // All nine handle slots, three in the header and six in the missile data, must end at -1.
    for (std::int32_t slot : {missile.header.handle_slot_340, missile.header.handle_slot_404,
                              missile.header.handle_slot_408, missile.handle_slot_752, missile.handle_slot_756,
                              missile.handle_slot_952, missile.handle_slot_956, missile.handle_slot_1100,
                              missile.handle_slot_1104}) {
      EXPECT_EQ(slot, -1);
    }
  }
}

// Rocket pods get class 0x8000 and flags 0x2, gun pods 0x10000 and 0x3. A Misc. Store's class
// follows StoreType: 0 to 2 give 0x20000 and 3 to 6 give their own bits, while 9 keeps the earlier
// class. Fuel tanks get 0x800000, and a rack keeps its code.
TEST(WeaponFinalize, PodsStoresTanksAndRacksGetTheirClassAndFlags) {
  struct Case {
    const char *name;
    WeaponDataType type;
    std::int32_t store_type;   // Misc. Store only
    std::uint32_t class_before;
    std::uint32_t expected_class;
    std::uint32_t expected_flags;
  };
  const Case cases[] = {
      {"rocket pod", WeaponDataType::kRocketPod, 0, 0, 0x8000, 0x2},
      {"gun pod", WeaponDataType::kGunPod, 0, 0, 0x10000, 0x3},
      {"noise jammer", WeaponDataType::kMiscStore, 0, 0, 0x20000, 0},
      {"deceptive jammer", WeaponDataType::kMiscStore, 1, 0, 0x20000, 0},
      {"decoy dispenser", WeaponDataType::kMiscStore, 2, 0, 0x20000, 0},
      {"laser designator", WeaponDataType::kMiscStore, 3, 0, 0x40000, 0},
      {"data link", WeaponDataType::kMiscStore, 4, 0, 0x80000, 0},
      {"navigation", WeaponDataType::kMiscStore, 5, 0, 0x100000, 0},
      {"recon camera", WeaponDataType::kMiscStore, 6, 0, 0x200000, 0},
      {"unknown store keeps class", WeaponDataType::kMiscStore, 9, 0x40000, 0x40000, 0},
      {"fuel tank", WeaponDataType::kFuelTank, 0, 0, 0x800000, 0},
      {"rack keeps its code", WeaponDataType::kWeaponsRack, 0, 0x08000000, 0x08000000, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    auto record = WeaponRecord::Create(c.type);
    WeaponHeader &header = record->header();
    header.weapon_class = c.class_before;
    // A nonzero reserved float shows which types clear it.
    header.reserved_368 = 3.0f;
    header.ReleaseDelay = 1.5f;
    // The case's store_type reaches only Misc. Store records; the other types ignore it.
    if (auto *store = record->TryAs<MiscStoreData>()) store->StoreType = c.store_type;
    FinalizeRecord(*record);
    EXPECT_EQ(header.WeaponDataType, ToCode(c.type));
    EXPECT_EQ(header.weapon_class, c.expected_class);
    EXPECT_EQ(header.weapon_flags, c.expected_flags);
    // Pods drop the release delay; the reserved float stays only on a Gun Pod.
    const bool pod = c.type == WeaponDataType::kRocketPod || c.type == WeaponDataType::kGunPod;
    EXPECT_EQ(header.ReleaseDelay, pod ? 0.0f : 1.5f);
    EXPECT_EQ(header.reserved_368, c.type == WeaponDataType::kGunPod ? 3.0f : 0.0f);
  }
}

// Rocket pods clear reserved_568 and set four pod handle slots to -1; gun pods clear the same
// float and set slot 564.
TEST(WeaponFinalize, PodHandleSlotsAndReservedFloats) {
  auto rockets = WeaponRecord::Create(WeaponDataType::kRocketPod);
  RocketPodData &pod = rockets->As<RocketPodData>();
  pod.reserved_568 = 7.0f;
  FinalizeRecord(*rockets);
  EXPECT_EQ(pod.reserved_568, 0.0f);
  for (std::int32_t slot : {pod.handle_slot_564, pod.handle_slot_712, pod.handle_slot_716, pod.handle_slot_1168}) {
    EXPECT_EQ(slot, -1);
  }
  // Common handle slots are -1 only for Bomb and Missile.
  EXPECT_EQ(pod.header.handle_slot_340, 0);

  auto gun = WeaponRecord::Create(WeaponDataType::kGunPod);
  GunPodData &gun_pod = gun->As<GunPodData>();
  gun_pod.reserved_568 = 7.0f;
  FinalizeRecord(*gun);
  EXPECT_EQ(gun_pod.reserved_568, 0.0f);
  EXPECT_EQ(gun_pod.handle_slot_564, -1);
}

// Finalization ORs bits into the preset flags and never clears them, so a second call finds every
// bit already set.
TEST(WeaponFinalize, FinalizationOnlyAddsFlagBits) {
  auto record = WeaponRecord::Create(WeaponDataType::kMissile);
  MissileData &missile = record->As<MissileData>();
  missile.header.weapon_flags = weapon_flags::kRailLaunched | weapon_flags::kHasGrowl | weapon_flags::kRoleBomb;
  missile.munition.GuidanceType = ToCode(GuidanceType::kHeatSeeking);
  FinalizeRecord(*record);
  // The three preset bits stay, and finalization adds only 0x1.
  EXPECT_EQ(missile.header.weapon_flags, 0x20u | 0x200u | 0x10u | 0x1u);
  FinalizeRecord(*record);  // finalizing twice changes nothing further
  EXPECT_EQ(missile.header.weapon_flags, 0x20u | 0x200u | 0x10u | 0x1u);
}

// fire_interval is 1 / ROF in single precision with no guard, so an ROF of 0 gives +infinity. Bit
// comparison makes the rounding of 1/3 count.
TEST(WeaponFinalize, RocketPodFireInterval) {
  struct Case {
    const char *name;
    float rof;
    float expected;
  };
  const Case cases[] = {
      {"ten per second", 10.0f, 1.0f / 10.0f},
      {"three per second", 3.0f, 1.0f / 3.0f},
      {"zero gives +infinity", 0.0f, std::numeric_limits<float>::infinity()},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    auto record = WeaponRecord::Create(WeaponDataType::kRocketPod);
    record->As<RocketPodData>().ROF = c.rof;
    FinalizeRecord(*record);
    EXPECT_EQ(Bits(record->As<RocketPodData>().fire_interval), Bits(c.expected));
  }
}

// A rack's carried classes are copied from the kRackTypes entry whose code is its class; code
// 0x40000000 gives 0x1.
TEST(WeaponFinalize, RackCarriesTheClassesOfItsCode) {
  for (const RackTypeEntry &entry : kRackTypes) {
    SCOPED_TRACE(std::string(entry.short_name));
    auto record = WeaponRecord::Create(WeaponDataType::kWeaponsRack);
    record->header().weapon_class = entry.code;
    FinalizeRecord(*record);
    EXPECT_EQ(record->As<WeaponsRackData>().carried_classes, entry.carried_classes);
  }
  auto bft = WeaponRecord::Create(WeaponDataType::kWeaponsRack);
  bft->header().weapon_class = 0x40000000;
  FinalizeRecord(*bft);
  EXPECT_EQ(bft->As<WeaponsRackData>().carried_classes, 0x1u);

  // 0x00400000 is bit 22, below the rack codes, which start at bit 24, so it matches no entry and
  // both class and carried classes stay as set.
  auto unknown = WeaponRecord::Create(WeaponDataType::kWeaponsRack);
  unknown->header().weapon_class = 0x00400000;
  unknown->As<WeaponsRackData>().carried_classes = 0x1234;
  FinalizeRecord(*unknown);
  EXPECT_EQ(unknown->As<WeaponsRackData>().carried_classes, 0x1234u);
  EXPECT_EQ(unknown->header().weapon_class, 0x00400000u);
}

// Expected bits were worked out with exact rational arithmetic, rounded once
// to single precision.
TEST(WeaponFinalize, AerodynamicDerivation) {
  using namespace weapon_flags;
  // Each case gives diameter, flags and entry multiplier, with the expected bits of five outputs;
  // spin_marker is 1 only in the spin-stabilized case.
  struct Case {
    const char *name;
    float diameter;
    std::uint32_t flags;
    float multiplier;  // in the effective drag area on entry
    std::uint32_t drag, effective, term1, term2, term3;
    float spin;
  };
  const Case cases[] = {
      {"retarded x8", 0.5f, kRetarded, 8.0f, 0x3D20D97C, 0x3EA0D97C, 0x3E8CBE4C, 0x3D20D97C, 0xBCA0D97C, 0.0f},
      {"unstabilized x1.2", 0.5f, 0, 1.0f, 0x3D20D97C, 0x3D4104FC, 0x3E8CBE4C, 0x3D20D97C, 0xBCA0D97C, 0.0f},
      {"fin stabilized", 0.5f, kFinStabilized, 1.0f, 0x3D20D97C, 0x3D20D97C, 0x3E8CBE4C, 0xBD20D97C, 0xBCA0D97C,
       0.0f},
      {"streamlined spin", 0.5f, kStreamlined | kSpinStabilized, 1.0f, 0x3CC104FB, 0x3CC104FB, 0x3E20D97C,
       0xBD20D97C, 0xBCA0D97C, 1.0f},
      {"retarded beats fins", 0.3f, kRetarded | kFinStabilized, 4.0f, 0x3C679F95, 0x3D679F95, 0x3DCAABA2,
       0xBC679F95, 0xBBE79F95, 0.0f},
      {"inexact diameter", 0.2731f, 0, 1.0f, 0x3C3FF2A5, 0x3C665660, 0x3DA7F450, 0x3C3FF2A5, 0xBBBFF2A5, 0.0f},
      {"streamlined unstabilized", 1.337f, kStreamlined, 1.0f, 0x3E2C848E, 0x3E4F0578, 0x3FFB96A5, 0x3E8FC3CC,
       0xBE0FC3CC, 0.0f},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // A value-initialized header means only the fields set below can affect the derivation.
    WeaponHeader header{};
    header.Diameter = c.diameter;
    header.weapon_flags = c.flags;
    // Every case starts with drag_area at 1, so differences in the results come from diameter,
    // flags and multiplier.
    header.drag_area = 1.0f;
    header.effective_drag_area = c.multiplier;
    DeriveAerodynamics(header);
    EXPECT_EQ(Bits(header.drag_area), c.drag);
    EXPECT_EQ(Bits(header.effective_drag_area), c.effective);
    EXPECT_EQ(Bits(header.area_term1), c.term1);
    EXPECT_EQ(Bits(header.area_term2), c.term2);
    EXPECT_EQ(Bits(header.area_term3), c.term3);
    EXPECT_EQ(header.spin_marker, c.spin);
  }
}

// Through FinalizeRecord, a retarded bomb gets drag area 0.5 × 0.5 × 0.7853982 × 0.2 ≈ 0.03927,
// and its effective area is that times the entry multiplier 8.
TEST(WeaponFinalize, RetardedBombDragAreaRelations) {
  auto record = WeaponRecord::Create(WeaponDataType::kBomb);
  WeaponHeader &header = record->header();
  header.Diameter = 0.5f;
  header.weapon_flags = weapon_flags::kRetarded;
  header.drag_area = 1.0f;
  header.effective_drag_area = 8.0f;
  FinalizeRecord(*record);
  EXPECT_FLOAT_EQ(header.drag_area, 0.5f * 0.5f * 0.7853982f * 0.2f);
  EXPECT_EQ(header.effective_drag_area, header.drag_area * 8.0f);  // exact: a power of two
}

// explosive_root is (m × 8400)^0.25 computed in double and rounded to float. For warheads 8 to 13
// with a positive bomblet count, m is the explosives mass per bomblet: 100 / 4 = 25, and
// 210000^0.25 ≈ 21.41. A mass of zero or below gives 0, never NaN.
TEST(WeaponFinalize, ExplosiveRootIsBitExact) {
  struct Case {
    const char *name;
    std::int32_t warhead;
    float explosives;
    std::int32_t bomblets;
    float expected;
  };
  // The dispenser case rounds 100/3 to float before taking the root, and the fractional case
  // widens 226.8f rather than using the exact decimal, so both expectations match single-precision
  // input.
  const Case cases[] = {
      {"cluster per bomblet", 10, 100.0f, 4, RootInDouble(25.0)},
      {"cluster without bomblets", 10, 100.0f, 0, RootInDouble(100.0)},
      {"cluster negative bomblets", 8, 100.0f, -2, RootInDouble(100.0)},
      {"dispenser is a cluster code", 13, 100.0f, 3, RootInDouble(static_cast<float>(100.0 / 3.0))},
      {"not a cluster code below", 7, 100.0f, 4, RootInDouble(100.0)},
      {"not a cluster code above", 14, 100.0f, 4, RootInDouble(100.0)},
      {"fractional mass", 0, 226.8f, 0, RootInDouble(static_cast<double>(226.8f))},
      {"no explosives", 0, 0.0f, 0, 0.0f},
      {"negative mass gives no NaN", 0, -50.0f, 0, 0.0f},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Bombs and missiles share the munition fields, so each case must give the same bits for both.
    for (WeaponDataType type : {WeaponDataType::kBomb, WeaponDataType::kMissile}) {
      auto record = WeaponRecord::Create(type);
      MunitionFields &munition = *record->munition();
      munition.WarheadType = c.warhead;
      munition.Explosives = c.explosives;
      munition.ClusterBomblets = c.bomblets;
      FinalizeRecord(*record);
      EXPECT_EQ(Bits(munition.explosive_root), Bits(c.expected));
    }
  }
}

}  // namespace
}  // namespace ordwright
