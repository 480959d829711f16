#pragma once

// Differences between two weapon lists as data: weapons matched by name
// (without regard to case), compared key by key as a save writes them. The
// change file is this list written down (weapons/weapon_change_file.h).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "weapons/weapon_key_lines.h"
#include "weapons/weapon_record.h"

namespace ordwright {


// The weapons of one file, in file order, every one with a name no other
// holds (weapons/weapon_set_file.h checks that).
using WeaponRecords = std::vector<std::unique_ptr<WeaponRecord>>;

enum class DifferenceKind {
  kAdded,       // a weapon only the new list holds; `keys` are all its key lines
  kRemoved,     // a weapon only the old list holds
  kMoved,       // a weapon whose place among the others changed
  kKeyChanged,  // one key of a weapon both lists hold
};

struct WeaponDifference {
  DifferenceKind kind = DifferenceKind::kKeyChanged;
  std::string weapon;
  // kKeyChanged: the key and its texts; nothing where a side lacks the key.
  std::string key;
  std::optional<std::string> old_value;
  std::optional<std::string> new_value;
  // kAdded, kMoved: the weapon it follows in the new list ("" when first);
  // nothing for an added weapon that goes at the end.
  std::optional<std::string> after;
  // kAdded: the new weapon's key lines.
  std::vector<KeyLine> keys;
  // Where a change file holds it (1-based), 0 when it came from a compare.
  std::int32_t line = 0;
};

// Everything that turns `old_list` into `new_list`, in the new list's order
// (per weapon: added or moved first, then its changed keys in the order the
// new weapon's keys stand), then the removed weapons in the old list's order.
// Moved weapons are the fewest whose move explains the new order. Empty when
// the lists hold the same weapons, written alike, in the same order. Both
// lists must hold each name once. Throws std::bad_alloc when memory runs out.
[[nodiscard]] std::vector<WeaponDifference> DiffWeapons(const WeaponRecords &old_list,
                                                        const WeaponRecords &new_list);

// "GP500: Explosives 120.000000 -> 140.000000", "GP600: added after GP500",
// "GP100: removed", "GP200: moved after GP500" ("moved to the top" when
// first); a missing value reads "(none)".
[[nodiscard]] std::string DescribeDifference(const WeaponDifference &difference);

}  // namespace ordwright
