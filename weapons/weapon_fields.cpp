#include "weapons/weapon_fields.h"

#include <array>
#include <cstddef>

namespace ordwright {
namespace {

using enum FieldWhen;
using enum ReadStep;

// Concatenates tables into one, at compile time.
template <std::size_t... N>
consteval auto Join(const std::array<WeaponField, N> &...parts) {
  std::array<WeaponField, (N + ...)> joined{};
  std::size_t at = 0;
  ((std::copy(parts.begin(), parts.end(), joined.begin() + static_cast<std::ptrdiff_t>(at)), at += N), ...);
  return joined;
}

#define F ORDWRIGHT_FIELD
// A key of the header that the common read step takes.
#define COMMON(key, form, member, ...) \
  F(key, form, WeaponHeader, member, .step = kCommonKeys __VA_OPT__(, ) __VA_ARGS__)

// Every section starts with these. The export keys are written whatever
// `Exported` says. The data type is read before any other key, to make the
// record.
constexpr std::array kCommon = {
    COMMON("TypeName", kText, TypeName),
    COMMON("FullName", kText, FullName),
    COMMON("ModelName", kText, ModelName),
    COMMON("Mass", kReal, Mass),
    COMMON("Diameter", kReal, Diameter),
    COMMON("Length", kReal, Length),
    COMMON("AttachmentType", kNations, AttachmentType),
    COMMON("NationName", kText, NationName),
    COMMON("StartYear", kShort, StartYear),
    COMMON("EndYear", kShort, EndYear),
    COMMON("Availability", kShort, Availability),
    COMMON("BaseQuantity", kShort, BaseQuantity),
    COMMON("Exported", kBoolean, Exported),
    COMMON("ExportStartYear", kShort, ExportStartYear, .read_if = kExported),
    COMMON("ExportEndYear", kShort, ExportEndYear, .read_if = kExported, .rule = FieldRule::kExportEndYear),
    COMMON("ExportAvailability", kShort, ExportAvailability, .read_if = kExported),
    F(kWeaponDataTypeKey, kInteger, WeaponHeader, WeaponDataType, .rule = FieldRule::kDataType),
};

// Every data type reads an effect class and, when Retarded, a drag area
// multiplier. Bomb and Missile write them among their own keys; the other
// data types never write the multiplier (they are never Retarded) and write
// the effect class last, only when there is one, so that it is not lost.
constexpr WeaponField kEffectClass = COMMON("EffectClassName", kText, EffectClassName);
constexpr WeaponField kDragAreaMultiplier = COMMON("DragAreaMultiplier", kReal, effective_drag_area,
                                                   .read_if = kRetarded, .rule = FieldRule::kDragAreaMultiplier,
                                                   .fallback = 8.0f);
constexpr WeaponField WrittenIf(WeaponField field, FieldWhen when) {
  field.options.write_if = when;
  return field;
}
constexpr std::array kOtherEnd = {
    WrittenIf(kDragAreaMultiplier, kNever),
    WrittenIf(kEffectClass, kHasEffectClass),
};

// Bomb and Missile share these members at the same offsets.
static_assert(offsetof(BombData, munition) == offsetof(MissileData, munition));

constexpr std::array kMunition = {
    F("WarheadType", kInteger, BombData, munition.WarheadType),
    F("Explosives", kReal, BombData, munition.Explosives),
    F("FusingDistance", kReal, BombData, munition.FusingDistance),
    F("ClusterBomblets", kInteger, BombData, munition.ClusterBomblets),
    F("ClusterDispersion", kReal, BombData, munition.ClusterDispersion),
    F("GuidanceType", kShort, BombData, munition.GuidanceType),
    F("Accuracy", kShort, BombData, munition.Accuracy),
    F("MaxTurnRate", kReal, BombData, munition.MaxTurnRate),
    F("MaxLaunchG", kReal, BombData, munition.MaxLaunchG),
    F("LockonChance", kShort, BombData, munition.LockonChance),
    F("LaunchReliability", kShort, BombData, munition.LaunchReliability),
    F("ArmingTime", kReal, BombData, munition.ArmingTime),
    F("SeekerFOV", kReal, BombData, munition.SeekerFOV),
    F("SeekerGimbleLimit", kReal, BombData, munition.SeekerGimbleLimit),
    F("SeekerTrackRate", kReal, BombData, munition.SeekerTrackRate),
    F("SeekerRange", kReal, BombData, munition.SeekerRange),
};

// Time and delay are read whatever the animation, but written only with one.
constexpr std::array kReleaseAnimationAndEo = {
    F("ReleaseAnimationID", kInteger, BombData, munition.ReleaseAnimationID, .rule = FieldRule::kReleaseAnimation),
    F("ReleaseAnimationTime", kReal, BombData, munition.ReleaseAnimationTime, .write_if = kReleaseAnimation),
    F("ReleaseAnimationDelay", kReal, BombData, munition.ReleaseAnimationDelay, .write_if = kReleaseAnimation),
    F("EODisplayFlags", kInteger, BombData, munition.EODisplayFlags),
};

#define FLAG(key, bit_name) F(key, kFlag, WeaponHeader, weapon_flags, .bit = weapon_flags::bit_name)

constexpr std::array kBombOwn = {
    FLAG("RailLaunched", kRailLaunched),
    FLAG("Retarded", kRetarded),
    FLAG("Streamlined", kStreamlined),
    FLAG("FinStabilized", kFinStabilized),
    FLAG("SpinStabilized", kSpinStabilized),
    kEffectClass,
    kDragAreaMultiplier,
};

constexpr std::array kMissileOwn = {
    FLAG("RailLaunched", kRailLaunched),
    FLAG("RocketPod", kRocketPod),
    FLAG("Retarded", kRetarded),
    FLAG("Streamlined", kStreamlined),
    FLAG("FinStabilized", kFinStabilized),
    FLAG("SpinStabilized", kSpinStabilized),
    FLAG("HasGrowl", kHasGrowl),
    kEffectClass,
    // Written only when it counts, so a Retarded Missile reads back its own.
    WrittenIf(kDragAreaMultiplier, kRetarded),
    F("ReleaseDelay", kReal, MissileData, header.ReleaseDelay),
};

constexpr std::array kMissileMotor = {
    F("MinLaunchRange", kReal, MissileData, MinLaunchRange),
    F("MaxLaunchRange", kReal, MissileData, MaxLaunchRange),
    F("Duration", kReal, MissileData, Duration),
    F("CounterCountermeasure", kReal, MissileData, CounterCountermeasure),
    F("NoiseRejection", kReal, MissileData, NoiseRejection),
    F("CapabilityFlags", kHexadecimal, MissileData, CapabilityFlags),
    F("BoosterStart", kReal, MissileData, BoosterStart),
    F("BoosterDuration", kReal, MissileData, BoosterDuration),
    F("BoosterAccel", kReal, MissileData, BoosterAccel),
    F("BoosterEffectName", kText, MissileData, BoosterEffectName),
    F("BoosterSoundName", kText, MissileData, BoosterSoundName),
    F("BoosterNodeName", kText, MissileData, BoosterNodeName),
    F("BoosterPosition", kTriple, MissileData, BoosterPosition, .rule = FieldRule::kAlsoSustainer),
    // Without a sustainer stage these do not count; they are written anyway.
    F("SustainerDuration", kReal, MissileData, SustainerDuration, .read_if = kSustainer),
    F("SustainerAccel", kReal, MissileData, SustainerAccel, .read_if = kSustainer),
    F("SustainerEffectName", kText, MissileData, SustainerEffectName, .read_if = kSustainer),
    F("SustainerSoundName", kText, MissileData, SustainerSoundName, .read_if = kSustainer),
    F("SustainerPosition", kTriple, MissileData, SustainerPosition, .read_if = kSustainer,
      .rule = FieldRule::kKeepWhenMissing),
    F("InFlightEffectName", kText, MissileData, InFlightEffectName),
    F("InFlightSoundName", kText, MissileData, InFlightSoundName),
};

constexpr std::array kRocketPodOwn = {
    FLAG("RailLaunched", kRailLaunched),
    F("RocketTypeName", kText, RocketPodData, RocketTypeName),
    F("NumRockets", kInteger, RocketPodData, NumRockets, .clamp = kMaxRockets),
    F("ROF", kReal, RocketPodData, ROF),
    F("FireEffectName", kText, RocketPodData, FireEffectName),
    F("FireEffectTime", kReal, RocketPodData, FireEffectTime),
    F("FrontCoverNodeName", kText, RocketPodData, FrontCoverNodeName),
    F("RearCoverNodeName", kText, RocketPodData, RearCoverNodeName),
    FLAG("ShowRockets", kShowRockets),
    F("Rocket%02dPosition", kTriple, RocketPodData, RocketPosition, .rows = kMaxRockets),
};

constexpr std::array kGunPodOwn = {
    F("GunTypeName", kText, GunPodData, GunTypeName),
    F("MaxRounds", kInteger, GunPodData, MaxRounds),
    F("MuzzlePosition", kTriple, GunPodData, MuzzlePosition),
    F("LightPosition", kTriple, GunPodData, LightPosition),
    F("AimDirection", kTriple, GunPodData, AimDirection),
    F("EjectShells", kInteger, GunPodData, EjectShells),
    F("EjectPosition", kTriple, GunPodData, EjectPosition, .read_if = kEjectShells, .write_if = kEjectShells),
    F("EjectVelocity", kTriple, GunPodData, EjectVelocity, .read_if = kEjectShells, .write_if = kEjectShells),
};

#define STORE(key, form, member, when) F(key, form, MiscStoreData, member, .read_if = when, .write_if = when)

constexpr std::array kMiscStoreOwn = {
    F("StoreType", kInteger, MiscStoreData, StoreType),
    STORE("JammerStrength", kReal, JammerStrength, kJammerStore),
    STORE("NumChaff", kShort, NumChaff, kDecoyStore),
    STORE("NumFlare", kShort, NumFlare, kDecoyStore),
    STORE("EjectPosition", kTriple, EjectPosition, kDecoyStore),
    STORE("EjectVelocity", kTriple, EjectVelocity, kDecoyStore),
    STORE("CameraFOV", kReal, CameraFOV, kCameraStore),
    STORE("CameraPosition", kTriple, CameraPosition, kCameraStore),
    STORE("CameraYaw", kReal, CameraYaw, kCameraStore),
    STORE("CameraPitch", kReal, CameraPitch, kCameraStore),
    STORE("CameraRoll", kReal, CameraRoll, kCameraStore),
    STORE("SightTexture", kText, SightTexture, kCameraStore),
    F("EODisplayFlags", kInteger, MiscStoreData, EODisplayFlags, .read_if = kCameraStore, .write_if = kCameraStore,
      .rule = FieldRule::kCameraStoreBit),
    STORE("SeekerRange", kReal, SeekerRange, kSeekerStore),
    STORE("SeekerGimbleLimit", kReal, SeekerGimbleLimit, kSeekerStore),
    STORE("SeekerNodeName", kText, SeekerNodeName, kSeekerStore),
    STORE("SearchFOV", kReal, SearchFOV, kSearchFov),
    STORE("SearchTexture", kText, SearchTexture, kSearchFov),
};

constexpr std::array kFuelTankOwn = {
    F("MaxFuelAmount", kReal, FuelTankData, MaxFuelAmount),
    F("Asymmetrical", kBoolean, FuelTankData, Asymmetrical),
    F("RightModelName", kText, FuelTankData, RightModelName, .read_if = kAsymmetrical, .write_if = kAsymmetrical),
};

// Position and angle rows are written in turn for each attachment.
constexpr std::array kWeaponsRackOwn = {
    F("WeaponsRackType", kRackCode, WeaponsRackData, header.weapon_class),
    F("NumWeapons", kInteger, WeaponsRackData, NumWeapons, .clamp = kMaxRackWeapons),
    F("LoadLimit", kReal, WeaponsRackData, LoadLimit),
    F("LengthLimit", kReal, WeaponsRackData, LengthLimit),
    F("MaxFuelAmount", kReal, WeaponsRackData, MaxFuelAmount),
    F("Attachment%02dPosition", kTriple, WeaponsRackData, AttachmentPosition, .rows = kMaxRackWeapons),
    F("Attachment%02dAngle", kOrientation, WeaponsRackData, AttachmentAngle, .rows = kMaxRackWeapons),
};

#undef STORE
#undef FLAG
#undef COMMON
#undef F

constexpr auto kBomb = Join(kCommon, kBombOwn, kMunition, kReleaseAnimationAndEo);
constexpr auto kMissile = Join(kCommon, kMissileOwn, kMunition, kMissileMotor, kReleaseAnimationAndEo);
constexpr auto kRocketPod = Join(kCommon, kRocketPodOwn, kOtherEnd);
constexpr auto kGunPod = Join(kCommon, kGunPodOwn, kOtherEnd);
constexpr auto kMiscStore = Join(kCommon, kMiscStoreOwn, kOtherEnd);
constexpr auto kFuelTank = Join(kCommon, kFuelTankOwn, kOtherEnd);
constexpr auto kWeaponsRack = Join(kCommon, kWeaponsRackOwn, kOtherEnd);

constexpr std::array<std::span<const WeaponField>, kWeaponDataTypeCount> kTables = {
    kBomb, kMissile, kRocketPod, kGunPod, kMiscStore, kFuelTank, kWeaponsRack};

}  // namespace

std::span<const WeaponField> WeaponFields(WeaponDataType type) {
  return kTables[static_cast<std::size_t>(ToCode(type))];
}

bool fields_detail::ConditionHolds(FieldWhen when, const WeaponRecord &record) {
  const WeaponHeader &header = record.header();
  switch (when) {
    case kAlways: return true;
    case kNever: return false;
    case kExported: return header.Exported != 0;
    case kRetarded: return (header.weapon_flags & weapon_flags::kRetarded) != 0;
    case kSustainer: {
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
    case kSearchFov: {
      const MiscStoreData *store = record.TryAs<MiscStoreData>();
      if (store == nullptr) return false;
      const std::int32_t code = store->StoreType;
      if (when == kJammerStore) return IsJammerStore(code);
      if (when == kDecoyStore) return IsDecoyStore(code);
      if (when == kCameraStore) return IsCameraStore(code);
      return HasSeekerStore(code) && (when == kSeekerStore || (store->EODisplayFlags & eo_display_flags::kDualFov) != 0);
    }
    case kAsymmetrical: {
      const FuelTankData *tank = record.TryAs<FuelTankData>();
      return tank != nullptr && tank->Asymmetrical != 0;
    }
    case kHasEffectClass: return !TextOf(header.EffectClassName).empty();
  }
  return false;
}

std::int32_t FieldRowCount(const WeaponField &field, const WeaponRecord &record) {
  std::int32_t count = 0;
  if (const RocketPodData *pod = record.TryAs<RocketPodData>()) count = pod->NumRockets;
  if (const WeaponsRackData *rack = record.TryAs<WeaponsRackData>()) count = rack->NumWeapons;
  // The count is clamped when read, but a record may come from elsewhere.
  return ClampCount(count, field.options.rows);
}

}  // namespace ordwright
