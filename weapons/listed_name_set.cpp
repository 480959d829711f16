/*
 * Adds a name by linear probing on its folded hash, growing the table before it passes half full
 * and fetching a stored name only on a hash match.
 */
#include "weapons/listed_name_set.h"

#include "config/ini_name_index.h"
#include "util/text_equal.h"

namespace ordwright {

bool ListedNameSet::Insert(std::string_view name, std::int32_t number) {
  if ((count_ + 1) * 2 > slots_.size()) {
    GrowHashSlots(slots_, 64);
  }
  const std::uint64_t hash = HashFoldedName(nullptr, name) >> 32;
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = hash & mask;
  for (; slots_[i] != 0; i = (i + 1) & mask) {
    if ((slots_[i] >> 32) == hash &&
        TextEqual(name_of_(static_cast<std::int32_t>(slots_[i] & 0xffffffffu)), name)) {
      return false;
    }
  }
  // The number is 1 or more, so the slot is nonzero even when the hash is zero.
  slots_[i] = (hash << 32) | static_cast<std::uint32_t>(number);
  ++count_;
  return true;
}

}  // namespace ordwright
