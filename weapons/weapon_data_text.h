#pragma once

#include <string>

#include "util/status.h"

namespace ordwright {

class WeaponList;

// The text a save of `list` would write as the weapon data file, byte for
// byte, without touching any file of the caller: the list is saved into a
// private temporary folder, which is removed again. As a save does, this
// marks the camera stores in `list` (pass a copy to keep the document's
// records as they are). On success `text` holds the file's content; on
// failure (no temporary folder, a full disk, no memory) the status says why
// and `text` is empty.
[[nodiscard]] Status WeaponDataText(WeaponList &list, std::string &text);

}  // namespace ordwright
