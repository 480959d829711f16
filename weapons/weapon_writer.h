#pragma once

#include <string>
#include <string_view>

namespace ordwright {

class WeaponList;

// Saves `list` as the weapon image file (path with extension "dat") and the
// weapon data file (path with extension "ini"; an extension that already
// reads "ini" in another case keeps its spelling, so "W.INI" rewrites
// "W.INI"). Both files are written completely under temporary names beside
// their targets, flushed, and only then renamed over the old files.
//
// Writing the text marks every camera store (Misc. Store with store type 3
// to 6) with the camera store bit of its EODisplayFlags; the image file,
// written first, holds that bit from the next save on.
//
// Returns true when both files were replaced. On failure (a folder that does
// not exist or cannot be written, a full disk, a file size limit) returns
// false, leaves both old files exactly as they were, removes the temporary
// files and, when `error` is given, stores "path: reason" in it. The list's
// cursor ends past the last weapon.
[[nodiscard]] bool WriteWeaponDataFile(std::string_view path, WeaponList &list,
                                       std::string *error = nullptr);

// The names the two files get for `path`: the image file's and the text
// file's.
[[nodiscard]] std::string WeaponImageFilePath(std::string_view path);
[[nodiscard]] std::string WeaponDataFilePath(std::string_view path);

}  // namespace ordwright
