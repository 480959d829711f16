/*
 * Reads and writes the main window's size, maximized flag, column widths and recent files as keys
 * of the settings section. Reading turns absent or unusable values into defaults. Writing tries
 * every key, collects the successes, and saves the file once at the end. AddRecentFile keeps the
 * list most recent first and capped at kMaxRecentFiles.
 */
#include "ui/window_settings.h"

#include <algorithm>
#include <charconv>

#include "config/ini_file.h"
#include "config/ini_values.h"
#include "ui/settings_file.h"

namespace ordwright {
namespace {

constexpr std::string_view kWidthKey = "WindowWidth";
constexpr std::string_view kHeightKey = "WindowHeight";
constexpr std::string_view kMaximizedKey = "WindowMaximized";
constexpr std::string_view kColumnWidthsKey = "ColumnWidths";
// Followed by 1 to kMaxRecentFiles.
constexpr std::string_view kRecentFileKey = "RecentFile";

std::string RecentFileKey(std::size_t number) { return std::string(kRecentFileKey) + std::to_string(number); }

std::optional<int> ReadSize(IniFile &ini, std::string_view key) {
  if (!ini.HasKey(kSettingsSection, key)) return std::nullopt;
  const int value = ReadInt(ini, kSettingsSection, key, 0);
  // Zero or less, the default passed to ReadInt included, counts as no stored size.
  if (value <= 0) return std::nullopt;
  return value;
}

// "125,90,90,90": every part a positive number, else no widths at all.
std::vector<int> ParseWidths(std::string_view text) {
  std::vector<int> widths;
  while (!text.empty()) {
    // find gives npos for the last part and min turns that into the text's end; "125,90" yields
    // 125 then 90, while ",90" or "125,x" yields no widths.
    const std::size_t comma = std::min(text.find(','), text.size());
    const std::string_view part = text.substr(0, comma);
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (error != std::errc() || end != part.data() + part.size() || value <= 0) return {};
    widths.push_back(value);
    text.remove_prefix(std::min(comma + 1, text.size()));
  }
  return widths;
}

std::string JoinWidths(const std::vector<int> &widths) {
  std::string text;
  for (const int width : widths) {
    if (!text.empty()) text += ',';
    text += std::to_string(width);
  }
  return text;
}

}  // namespace

WindowSettings ReadWindowSettings(std::string_view startup_folder) {
  IniFile ini(SettingsPath(startup_folder));
  WindowSettings settings;
  settings.width = ReadSize(ini, kWidthKey);
  settings.height = ReadSize(ini, kHeightKey);
  settings.maximized = ReadInt(ini, kSettingsSection, kMaximizedKey, 0) != 0;
  settings.column_widths = ParseWidths(ReadText(ini, kSettingsSection, kColumnWidthsKey, ""));
  for (std::size_t number = 1; number <= kMaxRecentFiles; ++number) {
    const std::string path = ReadText(ini, kSettingsSection, RecentFileKey(number), "");
    // Empty and repeated paths are skipped, so an empty RecentFile1 and two RecentFile keys
    // holding "a" give just ["a"].
    if (!path.empty() && std::ranges::find(settings.recent_files, path) == settings.recent_files.end()) {
      settings.recent_files.push_back(path);
    }
  }
  return settings;
}

bool WriteWindowSettings(std::string_view startup_folder, const WindowSettings &settings) {
  IniFile ini(SettingsPath(startup_folder));
  bool written = true;
  // The size is written only when both halves are known; each write comes before `&& written`, so
  // one failure does not skip the later keys.
  if (settings.width && settings.height) {
    written = WriteInt(ini, kSettingsSection, kWidthKey, *settings.width) && written;
    written = WriteInt(ini, kSettingsSection, kHeightKey, *settings.height) && written;
  }
  written = WriteInt(ini, kSettingsSection, kMaximizedKey, settings.maximized ? 1 : 0) && written;
  if (!settings.column_widths.empty()) {
    written = WriteText(ini, kSettingsSection, kColumnWidthsKey, JoinWidths(settings.column_widths)) && written;
  }
  for (std::size_t number = 1; number <= kMaxRecentFiles; ++number) {
    if (number <= settings.recent_files.size()) {
      written = WriteText(ini, kSettingsSection, RecentFileKey(number), settings.recent_files[number - 1]) && written;
    } else {
      // Removed so that a shorter list is not read back with the old tail.
      ini.RemoveKey(kSettingsSection, RecentFileKey(number));
    }
  }
  // Save runs even when a key failed.
  return ini.Save() && written;
}

void AddRecentFile(std::vector<std::string> &recent, std::string_view path) {
  std::erase(recent, path);
  recent.insert(recent.begin(), std::string(path));
  // Erase, then insert: reopening a listed file moves it to the front, and a full list of 10 drops
  // its oldest entry.
  if (recent.size() > kMaxRecentFiles) recent.resize(kMaxRecentFiles);
}

}  // namespace ordwright
