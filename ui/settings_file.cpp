/*
 * Reads and writes the editor's four settings in an INI file in the start-up folder. Both
 * directions build the same path with SettingsPath and use the same section and key names.
 */
#include "ui/settings_file.h"

#include "config/ini_file.h"
#include "config/ini_values.h"
#include "util/path.h"

namespace ordwright {
std::string SettingsPath(std::string_view startup_folder) {
  // An empty start-up folder becomes ".", so the file is looked for in the current directory.
  std::string path(startup_folder.empty() ? std::string_view(".") : startup_folder);
  JoinPath(path, kSettingsFileName);
  return path;
}

EditorSettings ReadSettingsFile(std::string_view startup_folder) {
  IniFile ini(SettingsPath(startup_folder), IniAutoAdd::kOn);
  EditorSettings settings;
  settings.target_directory = ReadText(ini, kSettingsSection, "TargetDirectory", startup_folder);
  // ImportDirectory defaults to the TargetDirectory value just read, not to the start-up folder,
  // so these two reads must stay in this order.
  settings.import_directory = ReadText(ini, kSettingsSection, "ImportDirectory", settings.target_directory);
  settings.position_x = ReadInt(ini, kSettingsSection, "PositionX", 0);
  settings.position_y = ReadInt(ini, kSettingsSection, "PositionY", 0);
  (void)ini.Save();
  return settings;
}

bool WriteSettingsFile(std::string_view startup_folder, const EditorSettings &settings) {
  IniFile ini(SettingsPath(startup_folder));
  // Each `&& written` comes after the write call, so every key is still written after an earlier
  // one fails; the failure is only carried into the result.
  bool written = WriteText(ini, kSettingsSection, "TargetDirectory", settings.target_directory);
  written = WriteText(ini, kSettingsSection, "ImportDirectory", settings.import_directory) && written;
  written = WriteInt(ini, kSettingsSection, "PositionX", settings.position_x) && written;
  written = WriteInt(ini, kSettingsSection, "PositionY", settings.position_y) && written;
  return ini.Save().ok() && written;
}

}  // namespace ordwright
