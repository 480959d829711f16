#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "config/ini_name_index.h"
#include "util/text_equal.h"

namespace ordwright {

// Hashing and equality of names without regard to case, as the document
// finds sections and keys.
struct FoldedNameHash {
  std::size_t operator()(std::string_view name) const { return HashFoldedName(nullptr, name); }
};
struct FoldedNameEqual {
  bool operator()(std::string_view a, std::string_view b) const { return TextEqual(a, b); }
};

// Names compared without regard to case, each with a value, for the checker's
// many look-ups: open addressing over a power-of-two table, so a look-up is
// one or two probes of a flat array and no name costs an allocation. The
// names are views; what they point into must outlive the map. Every look-up
// takes the name's FoldedNameHash, which callers mostly have already.
template <typename Value>
class FoldedNameMap {
 public:
  // Room for `count` names without growing.
  void Reserve(std::size_t count) {
    std::size_t size = 16;
    while (size < count * 2) size *= 2;
    if (size > slots_.size()) Rehash(size);
  }

  // The value of `name`, after adding it with `value` when it is new; the
  // flag is true when it was added. The pointer holds until the next add.
  std::pair<Value *, bool> TryEmplace(std::string_view name, std::size_t hash, Value value) {
    if ((used_ + 1) * 2 > slots_.size()) Rehash(slots_.empty() ? 16 : slots_.size() * 2);
    Slot &slot = SlotOf(slots_, name, hash);
    if (slot.used) return {&slot.value, false};
    slot = Slot{hash, name, std::move(value), true};
    ++used_;
    return {&slot.value, true};
  }

  // The value of `name`; nullptr when the map does not hold it.
  [[nodiscard]] const Value *Find(std::string_view name, std::size_t hash) const {
    if (slots_.empty()) return nullptr;
    const Slot &slot = SlotOf(slots_, name, hash);
    return slot.used ? &slot.value : nullptr;
  }

 private:
  struct Slot {
    std::size_t hash = 0;
    std::string_view name;
    Value value{};
    bool used = false;
  };

  // The slot of `slots` that holds `name`, or the free slot where it would go.
  template <typename Slots>
  static auto &SlotOf(Slots &slots, std::string_view name, std::size_t hash) {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      auto &slot = slots[i];
      if (!slot.used || (slot.hash == hash && FoldedNameEqual()(slot.name, name))) return slot;
    }
  }

  void Rehash(std::size_t size) {
    std::vector<Slot> old(size);
    old.swap(slots_);
    const std::size_t mask = size - 1;
    for (Slot &slot : old) {
      if (!slot.used) continue;
      std::size_t i = slot.hash & mask;
      while (slots_[i].used) i = (i + 1) & mask;
      slots_[i] = std::move(slot);
    }
  }

  std::vector<Slot> slots_;
  std::size_t used_ = 0;
};

}  // namespace ordwright
