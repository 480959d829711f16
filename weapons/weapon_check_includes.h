#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "weapons/weapon_checker.h"

namespace ordwright {

// One error per include directive of the weapon data file `path` (whose
// text is `text`), or of the files it includes, whose file does not load as
// the editor would load it: not found, unreadable, too large for memory or
// nested too deep. What such a file holds is missing from the document, and
// a save drops it. Also the texts of the included files that loaded. Files
// that include nothing cost nothing more.
// The text of an included file that loaded, as the document read it.
struct IncludedText {
  std::string file;  // as the document names it
  std::string text;
};
struct IncludeCheck {
  std::vector<CheckFinding> findings;
  std::vector<IncludedText> included;  // in load order
};
[[nodiscard]] IncludeCheck CheckIncludes(const std::string &path, std::string_view text);

}  // namespace ordwright
