#pragma once

// Three-way merge of weapon lists that both started from a base list.

#include <optional>
#include <string>
#include <vector>

#include "weapons/weapon_diff.h"

namespace ordwright {

enum class MergeSide { kMine, kTheirs };

// Two sides that changed the same thing differently.
struct MergeConflict {
  std::string weapon;
  // The key, with its three values; empty for the weapon as a whole (then
  // `why` says what each side did).
  std::string key;
  std::optional<std::string> base;
  std::optional<std::string> mine;
  std::optional<std::string> theirs;
  std::string why;
};

struct MergeResult {
  // The merged list; empty unless every conflict has a choice.
  WeaponRecords weapons;
  // Every conflict, in the same order for the same three lists, whatever
  // the choices.
  std::vector<MergeConflict> conflicts;
};

// Merges `mine` and `theirs`, which both started from `base` (each list
// holding each name once): a key changed on one side takes that side's
// value, the same change on both sides is taken once, and different changes
// of a key are a conflict. Weapons added on either side are appended, mine
// first (added alike on both: once; added differently: a conflict); a weapon
// removed on one side and changed on the other is a conflict; order changes
// on one side are kept, and a weapon moved differently on both sides is a
// conflict. `choices[i]` settles conflict i; the list is merged when every
// conflict is settled. Throws std::bad_alloc when memory runs out.
[[nodiscard]] MergeResult MergeWeapons(const WeaponRecords &base, const WeaponRecords &mine,
                                       const WeaponRecords &theirs, const std::vector<MergeSide> &choices = {});

// "GP500: Explosives base 120.000000, mine 130.000000, theirs 140.000000" or
// "GP500: <why>"; a missing value reads "(none)".
[[nodiscard]] std::string DescribeConflict(const MergeConflict &conflict);

}  // namespace ordwright
