#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "util/status.h"
#include "weapons/weapon_diff.h"
#include "weapons/weapon_list.h"
#include "weapons/weapon_order.h"

namespace ordwright {

class WeaponFileSource;

// A weapon data file read whole for compare, apply and merge, which match
// weapons by name.
class WeaponSetFile {
 public:
  WeaponSetFile();
  ~WeaponSetFile();
  WeaponSetFile(WeaponSetFile &&) noexcept;
  WeaponSetFile &operator=(WeaponSetFile &&) noexcept;

  // Reads every weapon of the weapon data file at `path` (a path without
  // extension gets "ini"). A weapon whose section text is byte for byte
  // that of the weapon of its name in one of `alike` (files read before)
  // reads as that one does, so it is copied from it instead of read again.
  // Refuses, with the path and why: a file that cannot be read or is not a
  // regular file, one with sections or includes a save of what was read
  // would drop (each named with its line), one that is not blank but holds
  // no weapon data, and one that names a weapon twice (the path becomes
  // "path:line" of the second, and the reason names the first's line). A
  // blank file holds no weapons. Throws std::bad_alloc when memory runs out.
  [[nodiscard]] Status Read(std::string_view path, std::span<const WeaponSetFile *const> alike = {});

  // The weapons in file order.
  [[nodiscard]] WeaponRecords &weapons() { return weapons_; }
  // The file's line ends and opening comments, which a save of its weapons keeps.
  [[nodiscard]] const WeaponFileLayout &layout() const;

 private:
  friend Status ReadForCompare(std::string_view, std::string_view, WeaponSetFile &, WeaponSetFile &);
  enum class Records { kAll, kAlike, kNone };
  // Read without its records, for ReadForCompare.
  Status Open(std::string_view path, Records records, std::span<const WeaponSetFile *const> alike);
  // Each weapon's name as a glance gives it.
  std::vector<std::string> names_in_order_;

  std::unique_ptr<WeaponFileSource> source_;
  WeaponRecords weapons_;
  // Each weapon's section number, and the weapons by name.
  std::vector<std::int32_t> numbers_;
  NamePositions names_;
};

// Reads the two files at `old_path` and `new_path` for DiffWeapons, into
// `old_file` and `new_file`, refusing as WeaponSetFile::Read does. Only
// weapons whose section texts differ are read: a weapon whose section text
// is the same in both files stands in both lists as the same record of its
// data type holding just its name, which compares as the weapon would.
[[nodiscard]] Status ReadForCompare(std::string_view old_path, std::string_view new_path, WeaponSetFile &old_file,
                                    WeaponSetFile &new_file);

// Reads the file at `path` as WeaponSetFile::Read does, into `weapons`, and
// its layout into `layout` when given.
[[nodiscard]] Status ReadWeaponSet(std::string_view path, WeaponRecords &weapons, WeaponFileLayout *layout = nullptr);

// Reads the files at `paths` in order as WeaponSetFile::Read does, each
// alike to the ones before it, into `sets`. Stops at the first refusal.
[[nodiscard]] Status ReadWeaponSets(std::span<const std::string> paths, std::vector<WeaponSetFile> &sets);

}  // namespace ordwright
