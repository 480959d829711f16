/*
 * Chooses the key table for a weapon's data type, tests the conditions that rows carry against a
 * record, and counts the numbered rows a record holds. `kTables` is indexed by a data type's code,
 * so its order must follow the codes. `ConditionHolds` reads only the header or the data type's
 * own block. A condition that names another type's member is false for that record.
 */
#include "weapons/weapon_fields.h"

#include <array>
#include <cstddef>
#include <span>

namespace ordwright {
namespace {

// Position i must hold the table of the type whose code is i. Listing two tables in the wrong
// order would give one type the other's keys.
constexpr std::array<std::span<const WeaponField>, kWeaponDataTypeCount> kTables = {
    field_tables::kBomb,      field_tables::kMissile,  field_tables::kRocketPod,  field_tables::kGunPod,
    field_tables::kMiscStore, field_tables::kFuelTank, field_tables::kWeaponsRack};

}  // namespace

std::span<const WeaponField> WeaponFields(WeaponDataType type) {
  return kTables[static_cast<std::size_t>(ToCode(type))];
}

bool fields_detail::ConditionHolds(FieldWhen when, const WeaponRecord &record) {
  using enum FieldWhen;
  const WeaponHeader &header = record.header();
  switch (when) {
    case kAlways:
      return true;
    case kNever:
      return false;
    case kExported:
      return header.Exported != 0;
    case kRetarded:
      return (header.weapon_flags & weapon_flags::kRetarded) != 0;
    case kSustainer: {
      // `TryAs` yields null when the record is not of that type. Each typed case below therefore
      // fails instead of reading another type's member.
      const MissileData *missile = record.TryAs<MissileData>();
      return missile != nullptr && (missile->CapabilityFlags & capability_flags::kSustainer) != 0;
    }
    case kReleaseAnimation: {
      const MunitionFields *munition = record.munition();
      return munition != nullptr && munition->ReleaseAnimationID >= 0;
    }
    case kEjectShells: {
      const GunPodData *pod = record.TryAs<GunPodData>();
      return pod != nullptr && pod->EjectShells != 0;
    }
    case kJammerStore:
    case kDecoyStore:
    case kCameraStore:
    case kSeekerStore:
    // These five share one store lookup. For example, a seeker store whose `EODisplayFlags` lacks
    // the dual FOV bit passes `kSeekerStore` but fails `kSearchFov`.
    case kSearchFov: {
      const MiscStoreData *store = record.TryAs<MiscStoreData>();
      if (store == nullptr) return false;
      const std::int32_t code = store->StoreType;
      if (when == kJammerStore) return IsJammerStore(code);
      if (when == kDecoyStore) return IsDecoyStore(code);
      if (when == kCameraStore) return IsCameraStore(code);
      return HasSeekerStore(code) &&
             (when == kSeekerStore || (store->EODisplayFlags & eo_display_flags::kDualFov) != 0);
    }
    case kAsymmetrical: {
      const FuelTankData *tank = record.TryAs<FuelTankData>();
      return tank != nullptr && tank->Asymmetrical != 0;
    }
    case kHasEffectClass:
      return !TextOf(header.EffectClassName).empty();
  }
  // Reached only for a value outside the enum, which then never holds.
  return false;
}

std::int32_t FieldRowCount(const WeaponField &field, const WeaponRecord &record) {
  std::int32_t count = 0;
  // At most one of these matches. Any other data type keeps the count 0, so it has no rows.
  if (const RocketPodData *pod = record.TryAs<RocketPodData>()) count = pod->NumRockets;
  if (const WeaponsRackData *rack = record.TryAs<WeaponsRackData>()) count = rack->NumWeapons;
  // The count is clamped when read, but a record may come from elsewhere.
  return ClampCount(count, field.options.rows);
}

}  // namespace ordwright
