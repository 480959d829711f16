#pragma once

// The keys of a weapon section, described once. Each data type has one table
// in the order the writer writes its keys; the reader, the writer, the set of
// keys the reader names and the checker all walk it. What a column cannot say
// is a named rule (`FieldRule`), carried out by the walkers.

#include <algorithm>
#include <array>
#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>

#include "weapons/field_unit.h"
#include "weapons/weapon_enums.h"
#include "weapons/weapon_record.h"

namespace ordwright {

// How a key's value is spelled in the file and held in the record.
enum class FieldForm : std::uint8_t {
  kInteger,      // decimal, into a 32-bit member (a bit set is written in decimal too)
  kShort,        // decimal; the 16-bit member keeps the low 16 bits
  kReal,         // "%f" float
  kBoolean,      // TRUE/FALSE, held as 0 or 1
  kFlag,         // TRUE/FALSE, held as one bit (`bit`) of the weapon flags
  kHexadecimal,  // "0x%08x"; read with automatic base
  kText,         // cut to the member's size - 1 bytes
  kTriple,       // "x,y,z"
  kOrientation,  // a triple of degrees, held in radians in another order
  kNations,      // nation names separated by commas, held as nation bits
  kRackCode,     // a rack code's name, held as the code
};

// When a key is read or written, tested on the record as far as it is read
// (or as it stands when written).
enum class FieldWhen : std::uint8_t {
  kAlways,
  kNever,
  kExported,          // `Exported` is true
  kRetarded,          // the Retarded bit is set
  kSustainer,         // `CapabilityFlags` has the sustainer bit
  kReleaseAnimation,  // the weapon has a release animation
  kEjectShells,       // `EjectShells` is nonzero
  kJammerStore,       // `StoreType` is a jammer
  kDecoyStore,        // `StoreType` is a decoy dispenser
  kCameraStore,       // `StoreType` is a camera store
  kSeekerStore,       // `StoreType` is a camera store with a seeker
  kSearchFov,         // a seeker store whose `EODisplayFlags` has the search bit
  kAsymmetrical,      // `Asymmetrical` is true
  kHasEffectClass,    // `EffectClassName` is not empty
};

// The rules that are not a column.
enum class FieldRule : std::uint8_t {
  kNone,
  kDataType,            // read first to create the record; written as the record's data type
  kReleaseAnimation,    // the file counts from 1 and 0 means none; the record counts from 0, -1 none
  kExportEndYear,       // a missing key reads as `EndYear`
  kDragAreaMultiplier,  // read into the effective drag area; written as its quotient by the drag area
  kAlsoSustainer,       // also read into `SustainerPosition`
  kKeepWhenMissing,     // a missing key leaves the member as it is
  kCameraStoreBit,      // the camera store bit is set in the record before it is written
};

// Which read step takes a key: the data type's keys come before the type
// finalization, the common keys after it.
enum class ReadStep : std::uint8_t { kTypeKeys, kCommonKeys };

// The values a weapon can mean, low to high: one outside them is read as
// written, but the checker notes it. A code's range is its table's codes.
struct Plausible {
  float low = -FLT_MAX;
  float high = FLT_MAX;
};
inline constexpr Plausible kNotNegative{0.0f, FLT_MAX};

// Optional columns of a row.
struct FieldOptions {
  ReadStep step = ReadStep::kTypeKeys;
  FieldWhen read_if = FieldWhen::kAlways;
  FieldWhen write_if = FieldWhen::kAlways;
  FieldRule rule = FieldRule::kNone;
  float fallback = 0.0f;   // what a missing key reads as (numbers only)
  std::int32_t clamp = 0;  // a count: below 1 gives 0, this or more gives this; 0 for none
  std::uint32_t bit = 0;   // kFlag: the weapon flags bit
  std::int32_t rows = 0;   // numbered rows: `key` is a pattern such as "Rocket%02dPosition", rows 1 to this
  NumberUnit unit = NumberUnit::kAsTyped;  // kReal: the unit a box shows it in, when not the record's
  Plausible plausible{};                   // numbers only
};

// One key of a weapon section.
struct WeaponField {
  std::string_view key;
  FieldForm form = FieldForm::kInteger;
  std::uint16_t offset = 0;  // of the member in the record image
  std::uint16_t size = 0;    // of the member (of one element for numbered rows)
  FieldOptions options;

  [[nodiscard]] constexpr bool numbered() const { return options.rows != 0; }
};

namespace fields_detail {

// Whether a member of type M can hold a value of form F; keeps a row from
// pointing at a member of the wrong kind.
template <FieldForm F, typename M>
constexpr bool kFits = [] {
  using E = std::remove_all_extents_t<M>;
  switch (F) {
    case FieldForm::kInteger:
      return std::is_same_v<M, std::int32_t> || std::is_same_v<M, std::uint32_t>;
    case FieldForm::kShort:
      return std::is_same_v<M, std::int16_t>;
    case FieldForm::kReal:
      return std::is_same_v<M, float>;
    case FieldForm::kBoolean:
      return std::is_same_v<M, std::int16_t> || std::is_same_v<M, std::int32_t>;
    case FieldForm::kFlag:
    case FieldForm::kHexadecimal:
    case FieldForm::kNations:
    case FieldForm::kRackCode:
      return std::is_same_v<M, std::uint32_t>;
    case FieldForm::kText:
      return std::is_array_v<M> && std::is_same_v<E, char>;
    case FieldForm::kTriple:
    case FieldForm::kOrientation:
      return std::is_same_v<E, Vec3>;
  }
  return false;
}();

template <FieldForm F, typename M>
consteval WeaponField MakeField(std::string_view key, std::size_t offset, FieldOptions options) {
  static_assert(kFits<F, M>, "the member cannot hold a value of this form");
  using Element = std::conditional_t<F == FieldForm::kText, M, std::remove_all_extents_t<M>>;
  return WeaponField{key, F, static_cast<std::uint16_t>(offset), static_cast<std::uint16_t>(sizeof(Element)),
                     options};
}

}  // namespace fields_detail

// A row: key, value form, the member of `Record` that holds it, then the
// optional columns as designated initializers.
#define ORDWRIGHT_FIELD(key, form, Record, member, ...)                                          \
  ::ordwright::fields_detail::MakeField<::ordwright::FieldForm::form, decltype(Record::member)>( \
      key, offsetof(Record, member), ::ordwright::FieldOptions{__VA_ARGS__})

// The key whose value decides the data type, and so the table, of a section.
inline constexpr std::string_view kWeaponDataTypeKey = "WeaponDataType";

// The tables of the data types, in write order, and the pieces they are
// joined from.
namespace field_tables {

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
inline constexpr std::array kCommon = {
    COMMON("TypeName", kText, TypeName),
    COMMON("FullName", kText, FullName),
    COMMON("ModelName", kText, ModelName),
    COMMON("Mass", kReal, Mass, .plausible = kNotNegative),
    COMMON("Diameter", kReal, Diameter, .plausible = kNotNegative),
    COMMON("Length", kReal, Length, .plausible = kNotNegative),
    COMMON("AttachmentType", kNations, AttachmentType),
    COMMON("NationName", kText, NationName),
    COMMON("StartYear", kShort, StartYear),
    COMMON("EndYear", kShort, EndYear),
    COMMON("Availability", kShort, Availability, .plausible = {0, 3}),
    COMMON("BaseQuantity", kShort, BaseQuantity, .plausible = kNotNegative),
    COMMON("Exported", kBoolean, Exported),
    COMMON("ExportStartYear", kShort, ExportStartYear, .read_if = kExported),
    COMMON("ExportEndYear", kShort, ExportEndYear, .read_if = kExported, .rule = FieldRule::kExportEndYear),
    COMMON("ExportAvailability", kShort, ExportAvailability, .read_if = kExported, .plausible = {0, 3}),
    F(kWeaponDataTypeKey, kInteger, WeaponHeader, WeaponDataType, .rule = FieldRule::kDataType),
};

// Every data type reads an effect class and, when Retarded, a drag area
// multiplier. Bomb and Missile write them among their own keys; the other
// data types never write the multiplier (they are never Retarded) and write
// the effect class last, only when there is one, so that it is not lost.
inline constexpr WeaponField kEffectClass = COMMON("EffectClassName", kText, EffectClassName);
inline constexpr WeaponField kDragAreaMultiplier =
    COMMON("DragAreaMultiplier", kReal, effective_drag_area, .read_if = kRetarded,
           .rule = FieldRule::kDragAreaMultiplier, .fallback = 8.0f);
inline constexpr WeaponField WrittenIf(WeaponField field, FieldWhen when) {
  field.options.write_if = when;
  return field;
}
inline constexpr std::array kOtherEnd = {
    WrittenIf(kDragAreaMultiplier, kNever),
    WrittenIf(kEffectClass, kHasEffectClass),
};

// Bomb and Missile share these members at the same offsets.
static_assert(offsetof(BombData, munition) == offsetof(MissileData, munition));

inline constexpr std::array kMunition = {
    F("WarheadType", kInteger, BombData, munition.WarheadType, .plausible = {0, 15}),
    F("Explosives", kReal, BombData, munition.Explosives, .plausible = kNotNegative),
    F("FusingDistance", kReal, BombData, munition.FusingDistance),
    F("ClusterBomblets", kInteger, BombData, munition.ClusterBomblets, .plausible = kNotNegative),
    F("ClusterDispersion", kReal, BombData, munition.ClusterDispersion),
    F("GuidanceType", kShort, BombData, munition.GuidanceType, .plausible = {0, 13}),
    F("Accuracy", kShort, BombData, munition.Accuracy),
    F("MaxTurnRate", kReal, BombData, munition.MaxTurnRate),
    F("MaxLaunchG", kReal, BombData, munition.MaxLaunchG),
    F("LockonChance", kShort, BombData, munition.LockonChance),
    F("LaunchReliability", kShort, BombData, munition.LaunchReliability),
    F("ArmingTime", kReal, BombData, munition.ArmingTime, .plausible = kNotNegative),
    F("SeekerFOV", kReal, BombData, munition.SeekerFOV),
    F("SeekerGimbleLimit", kReal, BombData, munition.SeekerGimbleLimit),
    F("SeekerTrackRate", kReal, BombData, munition.SeekerTrackRate),
    F("SeekerRange", kReal, BombData, munition.SeekerRange, .unit = NumberUnit::kKilometres,
      .plausible = kNotNegative),
};

// Time and delay are read whatever the animation, but written only with one.
inline constexpr std::array kReleaseAnimationAndEo = {
    F("ReleaseAnimationID", kInteger, BombData, munition.ReleaseAnimationID,
      .rule = FieldRule::kReleaseAnimation),
    F("ReleaseAnimationTime", kReal, BombData, munition.ReleaseAnimationTime, .write_if = kReleaseAnimation,
      .plausible = kNotNegative),
    F("ReleaseAnimationDelay", kReal, BombData, munition.ReleaseAnimationDelay,
      .write_if = kReleaseAnimation, .plausible = kNotNegative),
    F("EODisplayFlags", kInteger, BombData, munition.EODisplayFlags),
};

#define FLAG(key, bit_name) F(key, kFlag, WeaponHeader, weapon_flags, .bit = weapon_flags::bit_name)

inline constexpr std::array kBombOwn = {
    FLAG("RailLaunched", kRailLaunched),
    FLAG("Retarded", kRetarded),
    FLAG("Streamlined", kStreamlined),
    FLAG("FinStabilized", kFinStabilized),
    FLAG("SpinStabilized", kSpinStabilized),
    kEffectClass,
    kDragAreaMultiplier,
};

inline constexpr std::array kMissileOwn = {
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

inline constexpr std::array kMissileMotor = {
    F("MinLaunchRange", kReal, MissileData, MinLaunchRange, .unit = NumberUnit::kKilometres,
      .plausible = kNotNegative),
    F("MaxLaunchRange", kReal, MissileData, MaxLaunchRange, .unit = NumberUnit::kKilometres,
      .plausible = kNotNegative),
    F("Duration", kReal, MissileData, Duration, .plausible = kNotNegative),
    F("CounterCountermeasure", kReal, MissileData, CounterCountermeasure),
    F("NoiseRejection", kReal, MissileData, NoiseRejection),
    F("CapabilityFlags", kHexadecimal, MissileData, CapabilityFlags),
    F("BoosterStart", kReal, MissileData, BoosterStart),
    F("BoosterDuration", kReal, MissileData, BoosterDuration, .plausible = kNotNegative),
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

inline constexpr std::array kRocketPodOwn = {
    FLAG("RailLaunched", kRailLaunched),
    F("RocketTypeName", kText, RocketPodData, RocketTypeName),
    F("NumRockets", kInteger, RocketPodData, NumRockets, .clamp = kMaxRockets),
    F("ROF", kReal, RocketPodData, ROF, .plausible = kNotNegative),
    F("FireEffectName", kText, RocketPodData, FireEffectName),
    F("FireEffectTime", kReal, RocketPodData, FireEffectTime),
    F("FrontCoverNodeName", kText, RocketPodData, FrontCoverNodeName),
    F("RearCoverNodeName", kText, RocketPodData, RearCoverNodeName),
    FLAG("ShowRockets", kShowRockets),
    F("Rocket%02dPosition", kTriple, RocketPodData, RocketPosition, .rows = kMaxRockets),
};

inline constexpr std::array kGunPodOwn = {
    F("GunTypeName", kText, GunPodData, GunTypeName),
    F("MaxRounds", kInteger, GunPodData, MaxRounds, .plausible = kNotNegative),
    F("MuzzlePosition", kTriple, GunPodData, MuzzlePosition),
    F("LightPosition", kTriple, GunPodData, LightPosition),
    F("AimDirection", kTriple, GunPodData, AimDirection),
    F("EjectShells", kInteger, GunPodData, EjectShells),
    F("EjectPosition", kTriple, GunPodData, EjectPosition, .read_if = kEjectShells, .write_if = kEjectShells),
    F("EjectVelocity", kTriple, GunPodData, EjectVelocity, .read_if = kEjectShells, .write_if = kEjectShells),
};

#define STORE(key, form, member, when, ...) \
  F(key, form, MiscStoreData, member, .read_if = when, .write_if = when __VA_OPT__(, ) __VA_ARGS__)

inline constexpr std::array kMiscStoreOwn = {
    F("StoreType", kInteger, MiscStoreData, StoreType, .plausible = {0, 6}),
    STORE("JammerStrength", kReal, JammerStrength, kJammerStore),
    STORE("NumChaff", kShort, NumChaff, kDecoyStore, .plausible = kNotNegative),
    STORE("NumFlare", kShort, NumFlare, kDecoyStore, .plausible = kNotNegative),
    STORE("EjectPosition", kTriple, EjectPosition, kDecoyStore),
    STORE("EjectVelocity", kTriple, EjectVelocity, kDecoyStore),
    STORE("CameraFOV", kReal, CameraFOV, kCameraStore),
    STORE("CameraPosition", kTriple, CameraPosition, kCameraStore),
    STORE("CameraYaw", kReal, CameraYaw, kCameraStore),
    STORE("CameraPitch", kReal, CameraPitch, kCameraStore),
    STORE("CameraRoll", kReal, CameraRoll, kCameraStore),
    STORE("SightTexture", kText, SightTexture, kCameraStore),
    F("EODisplayFlags", kInteger, MiscStoreData, EODisplayFlags, .read_if = kCameraStore,
      .write_if = kCameraStore, .rule = FieldRule::kCameraStoreBit),
    STORE("SeekerRange", kReal, SeekerRange, kSeekerStore),
    STORE("SeekerGimbleLimit", kReal, SeekerGimbleLimit, kSeekerStore),
    STORE("SeekerNodeName", kText, SeekerNodeName, kSeekerStore),
    STORE("SearchFOV", kReal, SearchFOV, kSearchFov),
    STORE("SearchTexture", kText, SearchTexture, kSearchFov),
};

inline constexpr std::array kFuelTankOwn = {
    F("MaxFuelAmount", kReal, FuelTankData, MaxFuelAmount, .plausible = kNotNegative),
    F("Asymmetrical", kBoolean, FuelTankData, Asymmetrical),
    F("RightModelName", kText, FuelTankData, RightModelName, .read_if = kAsymmetrical,
      .write_if = kAsymmetrical),
};

// Position and angle rows are written in turn for each attachment.
inline constexpr std::array kWeaponsRackOwn = {
    F("WeaponsRackType", kRackCode, WeaponsRackData, header.weapon_class),
    F("NumWeapons", kInteger, WeaponsRackData, NumWeapons, .clamp = kMaxRackWeapons),
    F("LoadLimit", kReal, WeaponsRackData, LoadLimit, .plausible = kNotNegative),
    F("LengthLimit", kReal, WeaponsRackData, LengthLimit, .plausible = kNotNegative),
    F("MaxFuelAmount", kReal, WeaponsRackData, MaxFuelAmount, .plausible = kNotNegative),
    F("Attachment%02dPosition", kTriple, WeaponsRackData, AttachmentPosition, .rows = kMaxRackWeapons),
    F("Attachment%02dAngle", kOrientation, WeaponsRackData, AttachmentAngle, .rows = kMaxRackWeapons),
};

#undef STORE
#undef FLAG
#undef COMMON
#undef F

inline constexpr auto kBomb = Join(kCommon, kBombOwn, kMunition, kReleaseAnimationAndEo);
inline constexpr auto kMissile = Join(kCommon, kMissileOwn, kMunition, kMissileMotor, kReleaseAnimationAndEo);
inline constexpr auto kRocketPod = Join(kCommon, kRocketPodOwn, kOtherEnd);
inline constexpr auto kGunPod = Join(kCommon, kGunPodOwn, kOtherEnd);
inline constexpr auto kMiscStore = Join(kCommon, kMiscStoreOwn, kOtherEnd);
inline constexpr auto kFuelTank = Join(kCommon, kFuelTankOwn, kOtherEnd);
inline constexpr auto kWeaponsRack = Join(kCommon, kWeaponsRackOwn, kOtherEnd);

}  // namespace field_tables

// The keys of a weapon of `type`, in the order they are written: the common
// block first, then the data type's own keys.
[[nodiscard]] std::span<const WeaponField> WeaponFields(WeaponDataType type);

namespace fields_detail {
[[nodiscard]] bool ConditionHolds(FieldWhen when, const WeaponRecord &record);
}  // namespace fields_detail

// Whether `when` holds for `record` as it stands. Most keys have no
// condition, so that case costs no call.
[[nodiscard]] inline bool FieldWhenHolds(FieldWhen when, const WeaponRecord &record) {
  return when == FieldWhen::kAlways || fields_detail::ConditionHolds(when, record);
}

// The value held at `member`, a place in a record image that a row names.
template <typename T>
[[nodiscard]] T LoadMember(const std::byte *member) {
  T value;
  std::memcpy(&value, member, sizeof value);
  return value;
}
// Replaces the value held at `member`.
template <typename T>
void StoreMember(std::byte *member, T value) {
  std::memcpy(member, &value, sizeof value);
}

// A count as the reader takes it: below 1 gives 0, `limit` or more gives
// `limit`.
[[nodiscard]] constexpr std::int32_t ClampCount(std::int32_t value, std::int32_t limit) {
  if (value < 1) return 0;
  return value >= limit ? limit : value;
}

// The unit a box shows the field's number in: the row's, or degrees for an
// orientation held in radians.
[[nodiscard]] constexpr NumberUnit FieldShownUnit(const WeaponField &field) {
  return field.form == FieldForm::kOrientation ? NumberUnit::kDegrees : field.options.unit;
}

// The integers a box takes for the field: a count's 0 to its limit, what a
// 16-bit member holds, else 32 bits.
[[nodiscard]] constexpr IntegerRange FieldIntegerRange(const WeaponField &field) {
  if (field.options.clamp != 0) return IntegerRange{0, field.options.clamp};
  return field.form == FieldForm::kShort ? k16BitRange : k32BitRange;
}

// How many numbered rows of `field` the record holds: its count, at most
// `field.options.rows`.
[[nodiscard]] std::int32_t FieldRowCount(const WeaponField &field, const WeaponRecord &record);

}  // namespace ordwright
