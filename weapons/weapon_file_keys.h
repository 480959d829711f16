#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "weapons/weapon_enums.h"

namespace ordwright {

struct WeaponField;

// The sections of a weapon data file: "WeaponData001", "WeaponData002", ...
inline constexpr const char *kWeaponSectionPattern = "WeaponData%03d";
inline constexpr std::string_view kWeaponSectionPrefix = "WeaponData";

// The section name of weapon `number` ("WeaponData007").
[[nodiscard]] std::string WeaponSectionName(std::int32_t number);
// The number n when `name` is the section name of weapon n (any case), as
// the reader looks sections up; nullopt for every other name.
[[nodiscard]] std::optional<std::int32_t> WeaponSectionNumber(std::string_view name);

// A numbered key name such as "Rocket07Position" from `pattern` (one %d
// conversion) and `number`, formatted into `name` and cut to fit it.
[[nodiscard]] std::string_view NumberedKey(std::span<char> name, const char *pattern, int number);

// True when the reader names `key` (compared without regard to case) for a
// weapon of `type`: the common keys and every key of that data type's read
// steps, also those it reads only under a condition (sustainer keys, export
// keys, "Rocket01Position" to "Rocket32Position", ...). Every other key of a
// section is kept with the weapon and written back after its own keys.
[[nodiscard]] bool IsWeaponFileKey(WeaponDataType type, std::string_view key);
// Calls `visit(field, key, row)` for every key the reader names for a weapon
// of `type`, in the table's order, numbered rows spelled out (`row` 1, 2, ...;
// 0 for a key without a number).
void ForEachWeaponFileKey(WeaponDataType type,
                          const std::function<void(const WeaponField &, std::string_view, int)> &visit);

// Nation list: the names of the nation table, separated by commas, blanks
// around a name ignored, case ignored, unknown names skipped. "" gives 0.
[[nodiscard]] std::uint32_t ParseNationList(std::string_view text);
// The names of the set bits 0 to 18 in bit order, joined by ","; empty for 0
// and for the value -1 (every bit set).
[[nodiscard]] std::string FormatNationList(std::uint32_t bits);

// Rack code: the short names, then the long names, case ignored; 0 when the
// text is empty or matches no name.
[[nodiscard]] std::uint32_t ParseRackCode(std::string_view text);

}  // namespace ordwright
