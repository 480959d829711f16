#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "util/text_equal.h"

namespace ordwright {

class IniSection;

// Hash of a name as names compare: ASCII letters folded.
std::uint64_t HashFoldedName(const IniSection *owner, std::string_view name);

// Tables of 64-bit slots, a hash in the upper 32 bits and a position below
// (0 for an empty slot), probed linearly: makes `slots` twice as large, or
// `first_size` when empty, with every slot placed anew. The new table is
// built aside first, so a failed allocation leaves `slots` whole.
void GrowHashSlots(std::vector<std::uint64_t> &slots, std::size_t first_size);

// True when the stored NUL-terminated name `stored` equals `name` as names
// compare (TextEqual), without measuring `stored` first. Names are nearly
// always spelled alike, so equal bytes are checked before folding.
inline bool StoredNameEquals(const char *stored, std::string_view name) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = stored[i];
    if (c == name[i]) {
      if (c == '\0') return false;  // `stored` ends here; `name` goes on
      continue;
    }
    if (c == '\0' || FoldAscii(c) != FoldAscii(name[i])) return false;
  }
  return stored[name.size()] == '\0';
}

// A flat (open addressing) index from (owner section, name) to an element,
// names compared without regard to case. It holds one element per name: the
// caller keeps names unique or stops using the index for a list. Nothing is
// allocated per element; the slot array doubles when half full.
//
// `Traits` gives: static const IniSection *Owner(const T &); static
// std::string_view Name(const T &); static const char *NameText(const T &)
// (the same name, NUL-terminated).
template <typename T, typename Traits>
class IniNameIndex {
 public:
  // The element of that name under `owner`, or nullptr. Empty names are
  // never indexed.
  [[nodiscard]] T *Find(const IniSection *owner, std::string_view name) const {
    if (name.empty() || count_ == 0) return nullptr;
    const std::uint64_t hash = HashFoldedName(owner, name);
    for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
      const Slot &slot = slots_[i];
      if (slot.element == nullptr) return nullptr;
      if (slot.hash == hash && Traits::Owner(*slot.element) == owner &&
          StoredNameEquals(Traits::NameText(*slot.element), name)) {
        return slot.element;
      }
    }
  }

  // Indexes `element` under its owner and name. Returns false (and indexes
  // nothing) when the name is empty or another element already has it.
  bool Insert(T *element) {
    const std::string_view name = Traits::Name(*element);
    if (name.empty()) return false;
    if ((count_ + 1) * 2 > slots_.size()) Grow();
    const IniSection *owner = Traits::Owner(*element);
    const std::uint64_t hash = HashFoldedName(owner, name);
    std::size_t i = hash & mask_;
    for (; slots_[i].element != nullptr; i = (i + 1) & mask_) {
      const Slot &slot = slots_[i];
      if (slot.hash == hash && Traits::Owner(*slot.element) == owner &&
          StoredNameEquals(Traits::NameText(*slot.element), name)) {
        return false;
      }
    }
    slots_[i] = Slot{hash, element};
    ++count_;
    return true;
  }

  // Removes `element` when it is the one indexed under its name.
  void Erase(const T *element) {
    const std::string_view name = Traits::Name(*element);
    if (name.empty() || count_ == 0) return;
    const std::uint64_t hash = HashFoldedName(Traits::Owner(*element), name);
    std::size_t i = hash & mask_;
    for (; slots_[i].element != element; i = (i + 1) & mask_) {
      if (slots_[i].element == nullptr) return;
    }
    // Backward-shift deletion keeps every probe run unbroken without tombstones.
    std::size_t hole = i;
    for (std::size_t j = (i + 1) & mask_; slots_[j].element != nullptr; j = (j + 1) & mask_) {
      const std::size_t home = slots_[j].hash & mask_;
      // Move j into the hole unless its home lies cyclically in (hole, j].
      const bool home_after_hole = hole <= j ? (home > hole && home <= j) : (home > hole || home <= j);
      if (!home_after_hole) {
        slots_[hole] = slots_[j];
        hole = j;
      }
    }
    slots_[hole] = Slot{};
    --count_;
  }

  void Clear() {
    slots_.clear();
    mask_ = 0;
    count_ = 0;
  }

  [[nodiscard]] std::size_t size() const { return count_; }

 private:
  struct Slot {
    std::uint64_t hash = 0;
    T *element = nullptr;
  };

  // The larger table is filled before it replaces the old one, so that an
  // allocation that fails leaves the index as it was.
  void Grow() {
    const std::size_t size = slots_.empty() ? 16 : slots_.size() * 2;
    std::vector<Slot> grown(size, Slot{});
    const std::size_t mask = size - 1;
    for (const Slot &slot : slots_) {
      if (slot.element == nullptr) continue;
      std::size_t i = slot.hash & mask;
      while (grown[i].element != nullptr) i = (i + 1) & mask;
      grown[i] = slot;
    }
    slots_.swap(grown);
    mask_ = mask;
  }

  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
  std::size_t count_ = 0;
};

}  // namespace ordwright
