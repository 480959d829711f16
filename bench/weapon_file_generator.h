#pragma once

#include <cstddef>
#include <string>

namespace ordwright {

// The text of a weapon data file with `count` weapons that cycle through all
// seven data types with realistic values. Names are `prefix` followed by a
// six-digit number from `first_number` on, so two files can share or avoid
// names as a benchmark needs.
[[nodiscard]] std::string GenerateWeaponFile(int count, const std::string &prefix = "W", int first_number = 0);

// One Bomb whose section holds `keys` more keys that no data type reads,
// each kept with the weapon and written back.
[[nodiscard]] std::string GenerateWeaponWithKeys(int keys);

// What the long line of GenerateLongLine is.
enum class LongLine { kKeyName, kHeader };
// One Bomb, then a line of about `bytes` bytes: a key whose name is that
// long, or the header of a section of that name with one key under it.
[[nodiscard]] std::string GenerateLongLine(std::size_t bytes, LongLine line);

// `count` minimal sections, TypeName and WeaponDataType only, named
// `prefix` and a number: a list of weapons as small as they come.
[[nodiscard]] std::string GenerateMinimalWeapons(int count, const std::string &prefix);

}  // namespace ordwright
