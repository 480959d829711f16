#pragma once

#include <string_view>

namespace ordwright::testing {

// A weapon data file with an error in a weapon, a section the reader skips
// and a value it changes. [WeaponData002] has no data type, so CHARLIE of
// [WeaponData003] is row 1.
inline constexpr std::string_view kFileWithFindings =
    "[WeaponData001]\r\nTypeName=ALPHA\r\nWeaponDataType=0\r\nMass=10\r\nExplosive=5\r\n\r\n"
    "[WeaponData002]\r\nTypeName=BRAVO\r\nWeaponDataType=9\r\nMass=3\r\n\r\n"
    "[WeaponData003]\r\nTypeName=CHARLIE\r\nWeaponDataType=0\r\nMass=12,5\r\n";

}  // namespace ordwright::testing
