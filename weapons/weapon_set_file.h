#pragma once

#include <string_view>

#include "util/status.h"
#include "weapons/weapon_diff.h"

namespace ordwright {

// Reads every weapon of the weapon data file at `path` (a path without
// extension gets "ini") into `weapons`, for compare, apply and merge, which
// match weapons by name. Refuses, with the path and why: a file that cannot
// be read or is not a regular file, one with sections or includes a save of
// what was read would drop (each named with its line), one that is not blank
// but holds no weapon data, and one that names a weapon twice (the path
// becomes "path:line" of the second, and the reason names the first's
// line). A blank file holds no weapons. Throws std::bad_alloc when memory
// runs out.
[[nodiscard]] Status ReadWeaponSet(std::string_view path, WeaponRecords &weapons);

}  // namespace ordwright
