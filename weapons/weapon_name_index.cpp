/*
 * Maps names to ascending list positions, and TakeFirst hands those positions out from the front.
 * Each Add appends the folded name bytes to text_ and an entry to entries_. Entries of equal names
 * are chained by `next_same` under one Name, which tracks the first, the first untaken and the
 * last entry. slots_ is a power-of-two, linearly probed table of Name indices plus one, grown to
 * stay at most half full.
 */
#include "weapons/weapon_name_index.h"

#include "config/ini_name_index.h"
#include "util/text_equal.h"

namespace ordwright {
namespace {

// The document's hash of a name, of which the index keeps the low half.
std::uint32_t HashFolded(std::string_view name) {
  // Only the low 32 bits of the hash are kept.
  return static_cast<std::uint32_t>(HashFoldedName(nullptr, name));
}

}  // namespace

// Probing starts at hash & mask and stops at an empty slot. A half-full table always has one, so
// the loop ends. The hash and length are checked before the text.
const WeaponNameIndex::Name *WeaponNameIndex::Find(std::string_view name, std::uint32_t hash) const {
  if (slots_.empty()) return nullptr;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask; slots_[i] != 0; i = (i + 1) & mask) {
    const Name &candidate = names_[slots_[i] - 1];
    const Entry &entry = entries_[candidate.first];
    if (entry.hash == hash && entry.length == name.size() &&
        TextEqual(std::string_view(text_).substr(entry.offset, entry.length), name)) {
      return &candidate;
    }
  }
  return nullptr;
}

// Assumes a free slot exists; Add grows the table before it fills.
void WeaponNameIndex::Place(std::uint32_t name_index) {
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = entries_[names_[name_index].first].hash & mask;
  while (slots_[i] != 0) i = (i + 1) & mask;
  slots_[i] = name_index + 1;
}

void WeaponNameIndex::Add(std::string_view name, std::size_t position) {
  const auto index = static_cast<std::uint32_t>(entries_.size());
  Entry entry;
  entry.offset = text_.size();
  entry.position = static_cast<std::uint32_t>(position);
  entry.length = static_cast<std::uint32_t>(name.size());
  entry.hash = HashFolded(name);
  for (const char c : name) text_.push_back(FoldAscii(c));
  // Find runs before the new entry is pushed, so it can only match earlier names.
  const Name *found = Find(name, entry.hash);
  entries_.push_back(entry);
  if (found != nullptr) {
    Name &same = names_[static_cast<std::size_t>(found - names_.data())];
    entries_[same.last].next_same = index;
    // If every earlier position was taken, the new one becomes the first untaken.
    if (same.first_left == kNone) same.first_left = index;
    same.last = index;
    return;
  }
  names_.push_back(Name{index, index, index});
  // The table is rebuilt when names would pass half the slots. For example, the 33rd distinct name
  // in 64 slots doubles the table to 128 and places every name again.
  if (2 * names_.size() > slots_.size()) {
    slots_.assign(slots_.empty() ? 64 : slots_.size() * 2, 0);
    for (std::uint32_t n = 0; n < names_.size(); ++n) Place(n);
  } else {
    Place(static_cast<std::uint32_t>(names_.size() - 1));
  }
}

bool WeaponNameIndex::Contains(std::string_view name) const {
  const Name *found = Find(name, HashFolded(name));
  // A name whose positions have all been taken reads as absent.
  return found != nullptr && found->first_left != kNone;
}

std::optional<std::size_t> WeaponNameIndex::TakeFirst(std::string_view name) {
  const Name *found = Find(name, HashFolded(name));
  if (found == nullptr || found->first_left == kNone) return std::nullopt;
  Name &same = names_[static_cast<std::size_t>(found - names_.data())];
  const Entry &taken = entries_[same.first_left];
  // Entries are never erased; the name stays findable, and `first_left` advances along the chain
  // until it reaches kNone.
  same.first_left = taken.next_same;
  return taken.position;
}

}  // namespace ordwright
