#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ordwright {

// File-name and path composition. Names may come from files written on
// Windows, so '\' is read as a separator wherever a name is parsed; '/' is
// what every helper writes. An absolute name (one beginning with a separator)
// is taken as it stands and never made relative.
//
// Each helper has a std::string form that never cuts, and a bounded form that
// writes into a caller's buffer of `capacity` bytes (a path buffer is
// kPathCapacity bytes and holds 259 characters). The bounded forms cut the
// result at capacity - 1 without splitting a UTF-8 sequence, always
// terminate, and return false when the result did not fit (or there was no
// buffer), so a caller never uses a cut path unawares.

inline constexpr std::size_t kPathCapacity = 260;

[[nodiscard]] constexpr bool IsPathSeparator(char c) { return c == '/' || c == '\\'; }

// `path` with every '\' turned into '/'.
[[nodiscard]] std::string ToSlashes(std::string_view path);

// True when `path` begins with a separator.
[[nodiscard]] constexpr bool IsAbsolutePath(std::string_view path) {
  return !path.empty() && IsPathSeparator(path.front());
}

// Composes `name` relative to `folder`:
// - an empty name gives an empty result;
// - a name without separators is joined to the folder ("./" for an empty
//   folder): ("data", "w.ini") gives "data/w.ini", ("", "w") gives "./w";
// - an absolute name, or any name with separators under an empty folder, is
//   taken as it stands (separators written as '/');
// - otherwise the name's leading "." and ".." parts are resolved against the
//   folder ("/games/data" + "../sounds/x.wav" gives "/games/sounds/x.wav");
//   ".." never climbs above "/" and, past the start of a relative folder, is
//   kept ("data" + "../../x" gives "../x"). Later "." and ".." parts are kept
//   as written.
// Then, when `default_extension` is not empty and the last part of the result
// has no '.', the extension is added as by AddExtension.
[[nodiscard]] std::string ComposePath(std::string_view folder, std::string_view name,
                                      std::string_view default_extension = {});
[[nodiscard]] bool ComposePath(std::string_view folder, std::string_view name,
                               std::string_view default_extension, char *output, std::size_t capacity);

// Appends '/' to `output` unless it is empty or already ends with a separator,
// then `name` (separators written as '/'). The bounded form works in place on
// the text in `output` and appends nothing when at most one byte is left.
void JoinPath(std::string &output, std::string_view name);
[[nodiscard]] bool JoinPath(char *output, std::string_view name, std::size_t capacity);

// Appends `extension` ("ini" or ".ini"; one '.' is written before it) in
// lower case. When the last part of the name already ends with that extension
// in any case, the name is left as it is, so "W.INI" stays "W.INI" and "w"
// becomes "w.ini". An empty extension adds nothing.
void AddExtension(std::string &name, std::string_view extension);
[[nodiscard]] bool AddExtension(char *name, std::string_view extension, std::size_t capacity);

// `name` cut at the last '.' of its last part, then `extension` (when not
// empty) appended in lower case: ("data/w.dat", "ini") gives "data/w.ini",
// ("my.dir/w", "ini") gives "my.dir/w.ini". A name whose extension already
// matches in any case is returned as it is ("W.INI" stays "W.INI").
[[nodiscard]] std::string ReplaceExtension(std::string_view name, std::string_view extension);
[[nodiscard]] bool ReplaceExtension(std::string_view name, std::string_view extension, char *output,
                                    std::size_t capacity);

// `name` cut at the last '.' of its last part; unchanged when there is none.
[[nodiscard]] std::string RemoveExtension(std::string_view name);
[[nodiscard]] bool RemoveExtension(std::string_view name, char *output, std::size_t capacity);

// What follows the last '.' of the last part; empty when there is none.
[[nodiscard]] std::string ExtensionOf(std::string_view name);
[[nodiscard]] bool ExtensionOf(std::string_view name, char *output, std::size_t capacity);

// What follows the last separator, or the whole path when there is none.
[[nodiscard]] std::string FileNameOf(std::string_view path);
[[nodiscard]] bool FileNameOf(std::string_view path, char *output, std::size_t capacity);

// The path cut at its last separator, the separator removed: "data/w.ini"
// gives "data". "./" for a path without separators, "/" for a name in the
// root folder, empty for an empty path.
[[nodiscard]] std::string FolderOf(std::string_view path);
[[nodiscard]] bool FolderOf(std::string_view path, char *output, std::size_t capacity);

}  // namespace ordwright
