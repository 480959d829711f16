#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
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
// many look-ups: the entries stand one after another, and an open
// addressing table over a power of two of 8-byte slots finds them, so a
// look-up is one or two probes of a flat array and no name costs an
// allocation; a file of a million weapons costs its entries and 16 bytes a
// name. The names are views; what they point into must outlive the map.
// Every look-up takes the name's FoldedNameHash, which callers mostly have
// already.
template <typename Value>
class FoldedNameMap {
 public:
  struct Entry {
    std::string_view name;
    Value value{};
  };

  // Forgets every name and keeps the room.
  void Clear() {
    entries_.clear();
    std::fill(slots_.begin(), slots_.end(), 0);
  }

  // Room for `count` names without growing.
  void Reserve(std::size_t count) {
    entries_.reserve(count);
    std::size_t size = 16;
    while (size < count * 2) size *= 2;
    if (size > slots_.size()) Rehash(size);
  }

  // The entry of `name`, after adding it with `value` when it is new; the
  // flag is true when it was added. The pointer holds until the next add.
  std::pair<Entry *, bool> TryEmplace(std::string_view name, std::size_t hash, Value value) {
    if ((entries_.size() + 1) * 2 > slots_.size()) Rehash(slots_.empty() ? 16 : slots_.size() * 2);
    std::uint64_t &slot = slots_[SlotOf(name, hash)];
    if (slot != 0) return {&entries_[static_cast<std::uint32_t>(slot) - 1], false};
    entries_.push_back(Entry{name, std::move(value)});
    slot = (hash & kTagBits) | static_cast<std::uint32_t>(entries_.size());
    return {&entries_.back(), true};
  }

  // The value of `name`; nullptr when the map does not hold it.
  [[nodiscard]] const Value *Find(std::string_view name, std::size_t hash) const {
    if (slots_.empty()) return nullptr;
    const std::uint64_t slot = slots_[SlotOf(name, hash)];
    return slot != 0 ? &entries_[static_cast<std::uint32_t>(slot) - 1].value : nullptr;
  }

 private:
  // A slot holds the high half of the name's hash, which also chooses the
  // slot, and its entry's index + 1; 0 is a free slot.
  static constexpr std::uint64_t kTagBits = 0xffffffff00000000ull;

  // The slot that holds `name`, or the free slot where it would go.
  [[nodiscard]] std::size_t SlotOf(std::string_view name, std::size_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = (hash >> 32) & mask;; i = (i + 1) & mask) {
      const std::uint64_t slot = slots_[i];
      if (slot == 0) return i;
      if ((slot & kTagBits) == (hash & kTagBits) &&
          FoldedNameEqual()(entries_[static_cast<std::uint32_t>(slot) - 1].name, name)) {
        return i;
      }
    }
  }

  void Rehash(std::size_t size) {
    std::vector<std::uint64_t> old(size, 0);
    old.swap(slots_);
    const std::size_t mask = size - 1;
    for (const std::uint64_t slot : old) {
      if (slot == 0) continue;
      std::size_t i = (slot >> 32) & mask;
      while (slots_[i] != 0) i = (i + 1) & mask;
      slots_[i] = slot;
    }
  }

  std::vector<Entry> entries_;
  std::vector<std::uint64_t> slots_;
};

}  // namespace ordwright
