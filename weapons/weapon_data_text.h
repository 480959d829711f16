#pragma once

#include <string>

#include "util/status.h"

namespace ordwright {

class WeaponList;

// The text a save of `list` would write as the weapon data file, byte for
// byte, formatted in memory. As a save does, this marks the camera stores in
// `list` (pass a copy to keep the document's records as they are). On
// success `text` holds the file's content; when memory runs out the status
// says so and `text` is empty.
[[nodiscard]] Status WeaponDataText(WeaponList &list, std::string &text);

}  // namespace ordwright
