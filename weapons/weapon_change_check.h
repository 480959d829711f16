#pragma once

#include <string>

#include "util/status.h"
#include "weapons/weapon_checker.h"

namespace ordwright {

// Checks the file at `path` as a change file when it starts as one
// (weapons/weapon_change_file.h: an error finding where the file is
// malformed, nothing when it reads), and as a weapon data file otherwise
// (CheckWeaponDataFile). Fails as CheckWeaponDataFile does when the file
// cannot be read.
[[nodiscard]] Status CheckWeaponOrChangeFile(const std::string &path, const CheckSink &sink);

}  // namespace ordwright
