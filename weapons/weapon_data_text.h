#pragma once

#include <string>

#include "util/status.h"

namespace ordwright {

class WeaponList;

// The text a save of `list` would write as the weapon data file, byte for
// byte, without touching the list or any file of the caller: the records are
// copied and saved into a private temporary folder, which is removed again.
// On success `text` holds the file's content; on failure (no temporary
// folder, a full disk, no memory) the status says why and `text` is empty.
[[nodiscard]] Status WeaponDataText(const WeaponList &list, std::string &text);

}  // namespace ordwright
