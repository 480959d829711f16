#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ordwright {

// What the main window keeps in the settings file besides the folders and the
// position: its size, the list's column widths and the recently opened
// files. The keys follow the four that the editor has always written, in the
// same section, so those keep their order and meaning.
struct WindowSettings {
  std::optional<int> width;   // restored size in pixels; nullopt: the default
  std::optional<int> height;
  bool maximized = false;
  std::vector<int> column_widths;         // first column first; empty: defaults
  std::vector<std::string> recent_files;  // most recent first
};

// The most files Open Recent lists.
inline constexpr std::size_t kMaxRecentFiles = 10;

// Reads the window's keys from the settings file in `startup_folder`. Missing
// or malformed keys give the defaults; the file is not changed.
[[nodiscard]] WindowSettings ReadWindowSettings(std::string_view startup_folder);

// Writes the window's keys into the settings file of `startup_folder`, after
// whatever the file holds already, and removes recent-file keys beyond the
// list. Returns false when the file could not be written.
bool WriteWindowSettings(std::string_view startup_folder, const WindowSettings &settings);

// Puts `path` first in `recent`, removing an older entry of the same path and
// any beyond kMaxRecentFiles.
void AddRecentFile(std::vector<std::string> &recent, std::string_view path);

}  // namespace ordwright
