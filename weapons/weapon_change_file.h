#pragma once

// The change file: differences (weapons/weapon_diff.h) written down as an
// INI file a modder can read and edit by hand.
//
//   [Ordwright Changes]
//   Old=weapons.ini          ; the files compared, for the reader only
//   New=weapons-mod.ini
//
//   [Change GP500]           ; a weapon both files hold
//   After=GP250              ; only when it moved: the weapon it now follows
//   -Explosives=120.000000   ; the value it held ("-" line absent: no key)
//   +Explosives=140.000000   ; the value it gets ("+" line absent: key removed)
//
//   [Add GP600]              ; a new weapon, every key of it
//   After=GP500              ; "After=" alone: first; no After: at the end
//   +TypeName=GP600
//   ...
//
//   [Remove OLDBOMB]         ; a weapon to remove
//
// Lines starting with ';' or '#' are comments; names and values are trimmed.

#include <string>
#include <string_view>
#include <vector>

#include "util/status.h"
#include "weapons/weapon_diff.h"

namespace ordwright {

// The text of the section that starts a change file.
inline constexpr std::string_view kChangeFileHeader = "[Ordwright Changes]";

// The change file for `differences` (as DiffWeapons gives them), lines ended
// with CR LF; `old_name` and `new_name` go into its header.
[[nodiscard]] std::string ChangeFileText(const std::vector<WeaponDifference> &differences,
                                         std::string_view old_name, std::string_view new_name);

// Reads a change file's `text` into `differences` (each with its line), in
// file order. On a malformed file returns a failure whose path is
// "path:line" and whose reason says what is wrong (an unknown section or
// line, a weapon named twice, a key given twice, an added weapon that does
// not read as one); `differences` is then incomplete.
[[nodiscard]] Status ParseChangeFile(std::string_view text, std::string_view path,
                                     std::vector<WeaponDifference> &differences);

// True when the first line that is not blank or a comment is the header.
[[nodiscard]] bool IsChangeFileText(std::string_view text);

}  // namespace ordwright

namespace ordwright {

// Reads and parses the change file at `path` (ParseChangeFile). Fails with
// the path and the system's reason when it cannot be read or is not a
// regular file.
[[nodiscard]] Status ReadChangeFile(std::string_view path, std::vector<WeaponDifference> &differences);

}  // namespace ordwright
