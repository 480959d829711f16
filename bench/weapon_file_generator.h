#pragma once

#include <string>

namespace ordwright {

// The text of a weapon data file with `count` weapons that cycle through all
// seven data types with realistic values. Names are `prefix` followed by a
// six-digit number from `first_number` on, so two files can share or avoid
// names as a benchmark needs.
[[nodiscard]] std::string GenerateWeaponFile(int count, const std::string &prefix = "W", int first_number = 0);

}  // namespace ordwright
