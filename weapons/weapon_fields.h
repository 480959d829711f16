#pragma once

// The keys of a weapon section, described once. Each data type has one table
// in the order the writer writes its keys; the reader, the writer, the set of
// keys the reader names and the checker all walk it. What a column cannot say
// is a named rule (`FieldRule`), carried out by the walkers.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>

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

// Optional columns of a row.
struct FieldOptions {
  ReadStep step = ReadStep::kTypeKeys;
  FieldWhen read_if = FieldWhen::kAlways;
  FieldWhen write_if = FieldWhen::kAlways;
  FieldRule rule = FieldRule::kNone;
  float fallback = 0.0f;     // what a missing key reads as (numbers only)
  std::int32_t clamp = 0;    // a count: below 1 gives 0, this or more gives this; 0 for none
  std::uint32_t bit = 0;     // kFlag: the weapon flags bit
  std::int32_t rows = 0;     // numbered rows: `key` is a pattern such as "Rocket%02dPosition", rows 1 to this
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
    case FieldForm::kInteger: return std::is_same_v<M, std::int32_t> || std::is_same_v<M, std::uint32_t>;
    case FieldForm::kShort: return std::is_same_v<M, std::int16_t>;
    case FieldForm::kReal: return std::is_same_v<M, float>;
    case FieldForm::kBoolean: return std::is_same_v<M, std::int16_t> || std::is_same_v<M, std::int32_t>;
    case FieldForm::kFlag:
    case FieldForm::kHexadecimal:
    case FieldForm::kNations:
    case FieldForm::kRackCode: return std::is_same_v<M, std::uint32_t>;
    case FieldForm::kText: return std::is_array_v<M> && std::is_same_v<E, char>;
    case FieldForm::kTriple:
    case FieldForm::kOrientation: return std::is_same_v<E, Vec3>;
  }
  return false;
}();

template <FieldForm F, typename M>
consteval WeaponField MakeField(std::string_view key, std::size_t offset, FieldOptions options) {
  static_assert(kFits<F, M>, "the member cannot hold a value of this form");
  using Element = std::conditional_t<F == FieldForm::kText, M, std::remove_all_extents_t<M>>;
  return WeaponField{key, F, static_cast<std::uint16_t>(offset), static_cast<std::uint16_t>(sizeof(Element)), options};
}

}  // namespace fields_detail

// A row: key, value form, the member of `Record` that holds it, then the
// optional columns as designated initializers.
#define ORDWRIGHT_FIELD(key, form, Record, member, ...)                                             \
  ::ordwright::fields_detail::MakeField<::ordwright::FieldForm::form, decltype(Record::member)>( \
      key, offsetof(Record, member), ::ordwright::FieldOptions{__VA_ARGS__})

// The key whose value decides the data type, and so the table, of a section.
inline constexpr std::string_view kWeaponDataTypeKey = "WeaponDataType";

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

// How many numbered rows of `field` the record holds: its count, at most
// `field.options.rows`.
[[nodiscard]] std::int32_t FieldRowCount(const WeaponField &field, const WeaponRecord &record);

}  // namespace ordwright
