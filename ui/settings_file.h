#pragma once

#include <string>
#include <string_view>

namespace ordwright {

// The editor's settings file "Ordwright.ini" in the start-up folder: section
// "Ordwright" with TargetDirectory, ImportDirectory, PositionX, PositionY.
inline constexpr std::string_view kSettingsFileName = "Ordwright.ini";
inline constexpr std::string_view kSettingsSection = "Ordwright";

struct EditorSettings {
  std::string target_directory;
  std::string import_directory;
  int position_x = 0;
  int position_y = 0;
};

// The settings file's path in `startup_folder` ("." when empty).
[[nodiscard]] std::string SettingsPath(std::string_view startup_folder);

// Reads the settings file in `startup_folder`, adding each missing key with
// its default (TargetDirectory: the start-up folder; ImportDirectory: the
// target directory; positions 0) in that order, and writes the file back at
// once, so that after the first start it holds all four keys. A missing or
// unreadable file gives the defaults; a failed write is not reported.
[[nodiscard]] EditorSettings ReadSettingsFile(std::string_view startup_folder);

// Sets the four keys in the settings file of `startup_folder`, keeping every
// other section and key and the place of keys already present. Returns false
// when the file could not be written.
bool WriteSettingsFile(std::string_view startup_folder, const EditorSettings &settings);

}  // namespace ordwright
