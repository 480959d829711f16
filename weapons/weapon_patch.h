#pragma once

// Applying differences (a change file) to a weapon list.

#include <optional>
#include <string>
#include <vector>

#include "weapons/weapon_diff.h"

namespace ordwright {

// A change that finds the list neither as it expects nor already changed.
struct ApplyConflict {
  std::string weapon;
  // The key, or empty for the weapon as a whole (then `why` says what).
  std::string key;
  std::optional<std::string> expected;  // the value the change expects
  std::optional<std::string> found;     // the value the list holds
  std::optional<std::string> wanted;    // the value the change gives
  std::string why;
  std::int32_t line = 0;  // the change's line in its file, 0 when unknown
};

struct ApplyResult {
  // The list with every change applied; empty when there was a conflict.
  WeaponRecords weapons;
  int applied = 0;
  // Changes the list already held, described as DescribeDifference does.
  std::vector<std::string> skipped;
  std::vector<ApplyConflict> conflicts;
};

// Applies `changes` to `list` (consumed): a key whose old value the list
// holds takes the new one; a key that already holds the new value is
// skipped; any other value is a conflict. An added weapon the list lacks is
// placed after the weapon it follows (a conflict when that weapon is not
// there), one it holds alike is skipped, one it holds otherwise is a
// conflict; a removed weapon the list lacks is skipped; a change or move of
// a weapon the list lacks is a conflict. With any conflict, `weapons` is
// empty and every conflict is listed. Throws std::bad_alloc when memory runs
// out.
[[nodiscard]] ApplyResult ApplyDifferences(const std::vector<WeaponDifference> &changes, WeaponRecords list);

// "GP500: Explosives expected 120.000000, found 130.000000, new 140.000000"
// or "GP600: <why>"; a missing value reads "(none)".
[[nodiscard]] std::string DescribeConflict(const ApplyConflict &conflict);

}  // namespace ordwright
