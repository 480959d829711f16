/*
 * Recomputes the fields a weapon record derives from its other fields, run after a section is read
 * and after an edit. FinalizeRecord switches on the record's data type and hands the matching view
 * of the record to one of seven per-type functions. Each one stores its own WeaponDataType code,
 * sets the weapon class or keeps it, ORs in role bits, sets some handle slots to -1 and zeroes
 * some reserved fields. Each ends with DeriveAerodynamics, which needs Diameter, the flag bits and
 * the multiplier the caller left in effective_drag_area.
 */
#include "weapons/weapon_finalize.h"

#include <bit>
#include <cmath>

namespace ordwright {

namespace {

// The game reads these as singles; the checks pin their exact bits.
constexpr float kQuarterPi = 0.7853982f;
// The drag factors applied to the quarter-pi area: 0.12 when the Streamlined bit is set, else 0.2.
constexpr float kStreamlinedDrag = 0.12f;
constexpr float kPlainDrag = 0.2f;
constexpr float kUnstabilizedFactor = 1.2f;
constexpr float kStabilizedTerm = -0.2f;
constexpr float kUnstabilizedTerm = 0.2f;
constexpr float kTerm3Factor = -0.1f;
constexpr float kSpinTerm = 0.8f;
constexpr float kNoSpinTerm = 1.4f;
// A changed literal above fails the build here unless its pinned bit pattern is changed with it.
static_assert(std::bit_cast<std::uint32_t>(kQuarterPi) == 0x3F490FDBu);
static_assert(std::bit_cast<std::uint32_t>(kStreamlinedDrag) == 0x3DF5C28Fu);
static_assert(std::bit_cast<std::uint32_t>(kPlainDrag) == 0x3E4CCCCDu);
static_assert(std::bit_cast<std::uint32_t>(kUnstabilizedFactor) == 0x3F99999Au);
static_assert(std::bit_cast<std::uint32_t>(kStabilizedTerm) == 0xBE4CCCCDu);
static_assert(std::bit_cast<std::uint32_t>(kUnstabilizedTerm) == 0x3E4CCCCDu);
static_assert(std::bit_cast<std::uint32_t>(kTerm3Factor) == 0xBDCCCCCDu);
static_assert(std::bit_cast<std::uint32_t>(kSpinTerm) == 0x3F4CCCCDu);
static_assert(std::bit_cast<std::uint32_t>(kNoSpinTerm) == 0x3FB33333u);

// Products keep extended precision and are rounded to single only when stored.
using Extended = long double;

// The factor under the fourth root in ExplosiveRoot.
constexpr float kExplosiveFactor = 8400.0f;

// Bombs and missiles share these three slots; the pod finalizers set their own slots instead.
void SetMunitionHandleSlots(WeaponHeader &header) {
  header.handle_slot_340 = -1;
  header.handle_slot_404 = -1;
  header.handle_slot_408 = -1;
}

// The warhead checks come first, so a fission-or-higher warhead with laser guidance still gives
// kNuclearBomb, and an area weapon dispenser wins over both.
std::uint32_t BombClass(const MunitionFields &munition, std::uint32_t current) {
  if (munition.WarheadType == ToCode(WarheadType::kAreaWeaponDispenser)) return weapon_class::kDispenserBomb;
  if (munition.WarheadType >= ToCode(WarheadType::kNuclearFission)) return weapon_class::kNuclearBomb;
  switch (static_cast<GuidanceType>(munition.GuidanceType)) {
    case GuidanceType::kNone:
      return weapon_class::kUnguidedBomb;
    case GuidanceType::kLaserGuided:
      return weapon_class::kLaserGuidedBomb;
    case GuidanceType::kTvHoming:
    case GuidanceType::kIirHoming:
    case GuidanceType::kGpsHoming:
      return weapon_class::kHomingBomb;
    default:
      return current;  // codes a Bomb does not use leave the class alone
  }
}

struct MissileRole {
  std::uint32_t weapon_class;
  std::uint32_t role_flags;
};

// Guidance codes outside 1 to 13, including 0 and negatives, give an unguided missile with both
// air-to-air and air-to-ground roles.
MissileRole MissileRoleFor(std::int16_t guidance) {
  using namespace weapon_flags;
  switch (guidance) {
    case 1: return {weapon_class::kWireGuidedMissile, kRoleAirToGround};
    case 2:
    case 3: return {weapon_class::kCommandGuidedMissile, kRoleAirToGround};
    case 4: return {weapon_class::kLaserGuidedMissile, kRoleAirToGround};
    case 5:
    case 6:
    case 7:
    case 8: return {weapon_class::kHomingGroundMissile, kRoleAirToGround};
    case 9: return {weapon_class::kAntiRadiationMissile, kRoleAirToGround};
    case 10: return {weapon_class::kHeatSeekingMissile, kRoleAirToAir};
    case 11:
    case 12: return {weapon_class::kBeamRadarMissile, kRoleAirToAir};
    case 13: return {weapon_class::kActiveRadarMissile, kRoleAirToAir};
    default: return {weapon_class::kUnguidedMissile, kRoleAirToAir | kRoleAirToGround};
  }
}

}  // namespace

// The product is formed in long double and rounded to float once, so this helper and the
// derivation give the same bits.
float RetardedDragArea(float drag_area, float multiplier) {
  return static_cast<float>(Extended{drag_area} * Extended{multiplier});
}

void DeriveAerodynamics(WeaponHeader &header) {
  const std::uint32_t flags = header.weapon_flags;
  const bool streamlined = (flags & weapon_flags::kStreamlined) != 0;
  const bool retarded = (flags & weapon_flags::kRetarded) != 0;
  const bool fin = (flags & weapon_flags::kFinStabilized) != 0;
  const bool spin = (flags & weapon_flags::kSpinStabilized) != 0;

  // For Diameter 0.5 the area is 0.25 × 0.7853982 ≈ 0.19635. The drag area is then about 0.023562
  // when streamlined and about 0.039270 when plain.
  const Extended area = Extended{header.Diameter} * Extended{header.Diameter} * Extended{kQuarterPi};
  header.drag_area = static_cast<float>(area * (streamlined ? kStreamlinedDrag : kPlainDrag));

  // The caller leaves the Retarded multiplier in the effective drag area.
  const float multiplier = header.effective_drag_area;
  // The multiplier must be taken before this overwrite. Retarded wins over the stabilization bits.
  // A weapon with none of Retarded, FinStabilized or SpinStabilized gets 1.2 × the drag area, and
  // a stabilized one keeps the drag area as it is.
  header.effective_drag_area = header.drag_area;
  if (retarded) {
    header.effective_drag_area = RetardedDragArea(header.drag_area, multiplier);
  } else if (!fin && !spin) {
    header.effective_drag_area = static_cast<float>(Extended{header.drag_area} * kUnstabilizedFactor);
  }

  // The area terms use the unrounded extended area, not the stored drag area. Term1 uses 0.8 only
  // with the spin bit set, so a fin-only weapon gets 1.4.
  header.area_term2 = static_cast<float>(area * (fin || spin ? kStabilizedTerm : kUnstabilizedTerm));
  header.area_term3 = static_cast<float>(area * kTerm3Factor);
  header.area_term1 = static_cast<float>(area * (spin ? kSpinTerm : kNoSpinTerm));
  header.spin_marker = spin ? 1.0f : 0.0f;
}

float ExplosiveRoot(const MunitionFields &munition) {
  float mass = munition.Explosives;
  // A bomblet count of 0 or below keeps the whole mass, so there is no division by zero. For
  // example, Explosives 100 with 4 bomblets gives 25; 25 × 8400 = 210000, and its fourth root is
  // about 21.41.
  if (IsClusterWarhead(munition.WarheadType) && munition.ClusterBomblets > 0) {
    mass = static_cast<float>(static_cast<double>(mass) / munition.ClusterBomblets);
  }
  // The fourth root of a negative mass is not a number; a record must never
  // carry one into the image file.
  if (!(mass > 0.0f)) return 0.0f;
  return static_cast<float>(std::pow(static_cast<double>(mass) * kExplosiveFactor, 0.25));
}

void FinalizeBomb(BombData &bomb) {
  WeaponHeader &header = bomb.header;
  header.WeaponDataType = ToCode(WeaponDataType::kBomb);
  // The explosive root is taken before the class, but neither step reads the other's result.
  bomb.munition.explosive_root = ExplosiveRoot(bomb.munition);
  header.weapon_class = BombClass(bomb.munition, header.weapon_class);
  // Role bits are only ORed in, so bits set by the file or an earlier run stay.
  header.weapon_flags |= weapon_flags::kRoleAirToGround | weapon_flags::kRoleBomb;
  header.ReleaseDelay = 0.0f;
  SetMunitionHandleSlots(header);
  DeriveAerodynamics(header);
}

void FinalizeMissile(MissileData &missile) {
  WeaponHeader &header = missile.header;
  header.WeaponDataType = ToCode(WeaponDataType::kMissile);
  missile.munition.explosive_root = ExplosiveRoot(missile.munition);
  // Unlike a bomb, a missile's class is always replaced from its guidance code, never kept.
  const MissileRole role = MissileRoleFor(missile.munition.GuidanceType);
  header.weapon_class = role.weapon_class;
  header.weapon_flags |= role.role_flags;
  SetMunitionHandleSlots(header);
  missile.handle_slot_752 = -1;
  missile.handle_slot_756 = -1;
  missile.handle_slot_952 = -1;
  missile.handle_slot_956 = -1;
  missile.handle_slot_1100 = -1;
  missile.handle_slot_1104 = -1;
  DeriveAerodynamics(header);
}

void FinalizeRocketPod(RocketPodData &pod) {
  WeaponHeader &header = pod.header;
  // A rate of fire of 0 gives an interval of +infinity, as IEEE division does.
  pod.fire_interval = 1.0f / pod.ROF;
  header.weapon_flags |= weapon_flags::kRoleAirToGround;
  header.WeaponDataType = ToCode(WeaponDataType::kRocketPod);
  header.weapon_class = weapon_class::kRocketPod;
  header.ReleaseDelay = 0.0f;
  header.reserved_368 = 0.0f;
  pod.handle_slot_564 = -1;
  pod.reserved_568 = 0.0f;
  pod.handle_slot_712 = -1;
  pod.handle_slot_716 = -1;
  pod.handle_slot_1168 = -1;
  DeriveAerodynamics(header);
}

void FinalizeGunPod(GunPodData &pod) {
  WeaponHeader &header = pod.header;
  header.weapon_flags |= weapon_flags::kRoleAirToAir | weapon_flags::kRoleAirToGround;
  header.WeaponDataType = ToCode(WeaponDataType::kGunPod);
  header.weapon_class = weapon_class::kGunPod;
  header.ReleaseDelay = 0.0f;
  pod.handle_slot_564 = -1;
  pod.reserved_568 = 0.0f;
  DeriveAerodynamics(header);
}

void FinalizeMiscStore(MiscStoreData &store) {
  WeaponHeader &header = store.header;
  header.WeaponDataType = ToCode(WeaponDataType::kMiscStore);
  // An unknown StoreType keeps the class already read, so a finalize never clears it.
  switch (store.StoreType) {
    case 0:
    case 1:
    case 2: header.weapon_class = weapon_class::kCountermeasureStore; break;
    case 3: header.weapon_class = weapon_class::kLaserDesignatorStore; break;
    case 4: header.weapon_class = weapon_class::kDataLinkStore; break;
    case 5: header.weapon_class = weapon_class::kNavigationStore; break;
    case 6: header.weapon_class = weapon_class::kReconCameraStore; break;
    default: break;  // an unknown store code leaves the class alone
  }
  header.reserved_368 = 0.0f;
  DeriveAerodynamics(header);
}

void FinalizeFuelTank(FuelTankData &tank) {
  WeaponHeader &header = tank.header;
  header.WeaponDataType = ToCode(WeaponDataType::kFuelTank);
  header.weapon_class = weapon_class::kFuelTank;
  header.reserved_368 = 0.0f;
  DeriveAerodynamics(header);
}

void FinalizeWeaponsRack(WeaponsRackData &rack) {
  WeaponHeader &header = rack.header;
  header.WeaponDataType = ToCode(WeaponDataType::kWeaponsRack);
  header.reserved_368 = 0.0f;
  // The class field holds the rack code and stays as it is.
  if (const RackTypeEntry *entry = FindRackType(header.weapon_class)) {
    rack.carried_classes = entry->carried_classes;
  }
  DeriveAerodynamics(header);
}

void FinalizeRecord(WeaponRecord &record) {
  // The switch has no default, so a data type outside the seven leaves the record unchanged.
  switch (record.data_type()) {
    case WeaponDataType::kBomb: return FinalizeBomb(record.As<BombData>());
    case WeaponDataType::kMissile: return FinalizeMissile(record.As<MissileData>());
    case WeaponDataType::kRocketPod: return FinalizeRocketPod(record.As<RocketPodData>());
    case WeaponDataType::kGunPod: return FinalizeGunPod(record.As<GunPodData>());
    case WeaponDataType::kMiscStore: return FinalizeMiscStore(record.As<MiscStoreData>());
    case WeaponDataType::kFuelTank: return FinalizeFuelTank(record.As<FuelTankData>());
    case WeaponDataType::kWeaponsRack: return FinalizeWeaponsRack(record.As<WeaponsRackData>());
  }
}

}  // namespace ordwright
