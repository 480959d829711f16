#pragma once

// Whether two weapon lists hold the same weapons: in order, each of the same
// data type with the same record bytes and the same kept keys. Shared by the
// reader's tests and its fuzz target.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "weapons/weapon_list.h"
#include "weapons/weapon_record.h"

namespace ordwright::testing {

inline bool SameWeapons(const WeaponList &a, const WeaponList &b) {
  if (a.Count() != b.Count()) return false;
  for (std::int32_t i = 0; i < a.Count(); ++i) {
    const WeaponRecord &x = *a.RecordAt(i);
    const WeaponRecord &y = *b.RecordAt(i);
    if (x.data_type() != y.data_type() || !std::ranges::equal(x.bytes(), y.bytes())) return false;
    if (x.kept_keys().size() != y.kept_keys().size()) return false;
    for (std::size_t k = 0; k < x.kept_keys().size(); ++k) {
      if (x.kept_keys()[k].name != y.kept_keys()[k].name ||
          x.kept_keys()[k].value != y.kept_keys()[k].value) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace ordwright::testing
