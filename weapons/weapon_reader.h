#pragma once

#include <memory>
#include <string_view>

#include "weapons/weapon_read_observer.h"
#include "weapons/weapon_read_report.h"

namespace ordwright {

class IniSection;
class WeaponFileSource;
class WeaponList;
struct WeaponReadProgress;
class WeaponRecord;

// Appends the weapons of the weapon data file at `path` to `list`, which may
// already hold weapons. A path without extension gets "ini". Sections
// "WeaponData001", "WeaponData002", ... are read in order up to the first
// missing number; a section whose WeaponDataType is not 0 to 6 is skipped.
// Missing or malformed values take their defaults. Keys of a section that the
// weapon's data type does not use are kept with the weapon, in file order,
// and written back after its own keys.
//
// Returns true when `list` holds at least one weapon afterwards (so a file
// that is missing, unreadable or holds no weapon returns whether the list
// already had some). The list's cursor ends on the last weapon appended.
//
// `report`, when given, is overwritten with what the read found: whether
// the file could be loaded and why not, and every section that was not read
// as a weapon. A file that cannot be loaded (also for lack of memory part
// way through) appends nothing.
[[nodiscard]] bool ReadWeaponDataFile(std::string_view path, WeaponList &list,
                                      WeaponReadReport *report = nullptr);

// ReadWeaponDataFile over a file already opened as `source` (from `path`,
// as the report names it), for a caller that glanced at its sections first.
// `progress`, when given, counts the sections read; a read stopped through
// it appends nothing and returns whether the list had weapons before.
[[nodiscard]] bool ReadWeaponsOf(WeaponFileSource &source, std::string_view path, WeaponList &list,
                                 WeaponReadReport *report = nullptr, WeaponReadProgress *progress = nullptr);

// Reads one weapon section: its WeaponDataType chooses the data type and
// the keys read; keys that no read step names are kept with the weapon.
// nullptr when WeaponDataType is not 0 to 6. `observer`, when given, is told
// each key read, passed over or kept, as the reader goes.
[[nodiscard]] std::unique_ptr<WeaponRecord> ReadWeapon(IniSection &section,
                                                       WeaponReadObserver *observer = nullptr);

}  // namespace ordwright
