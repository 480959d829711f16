/*
 * Implements an IniSection's key look-ups, key cursor and numbered-key count. FindKey hands the
 * search to the owning document, which can use the section's own hash index. Each index slot packs
 * a name hash in its high half and the key's position + 1 in its low half, so a zero slot is
 * empty. Reindex rebuilds the index from keys_ and sets keys_need_scan_ when two keys share a
 * name.
 */
#include "config/ini_section.h"

#include <cstdio>
#include <cstring>

#include "config/ini_file.h"
#include "config/ini_name_index.h"
#include "util/text_equal.h"

namespace ordwright {

IniKey *IniSection::FindKey(std::string_view key_name) { return document_->FindKeyIn(*this, key_name); }

namespace {

std::uint32_t NameHash(std::string_view name) {
  // The top 32 bits of the folded hash, with the low bit forced on; it both picks the first slot
  // and is the tag kept in the slot's high half.
  return static_cast<std::uint32_t>(HashFoldedName(nullptr, name) >> 32) | 1u;
}

}  // namespace

IniKey *IniSection::FindIndexed(std::string_view key_name) const {
  // Also keeps `slots_.size() - 1` from wrapping when there are no slots.
  if (key_name.empty() || indexed_ == 0) return nullptr;
  const std::uint32_t hash = NameHash(key_name);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const std::uint64_t slot = slots_[i];
    if (slot == 0) return nullptr;
    if (static_cast<std::uint32_t>(slot >> 32) != hash) continue;
    IniKey *key = keys_[static_cast<std::uint32_t>(slot) - 1];
    if (StoredNameEquals(key->name_text(), key_name)) return key;
  }
}

bool IniSection::Index(std::int32_t position) {
  const std::string_view key_name = keys_[static_cast<std::size_t>(position)]->name();
  if (key_name.empty()) return false;
  // Grows before inserting so that at most half the slots are full and probes end at an empty
  // slot; with 8 slots, adding a fifth key (5 * 2 > 8) grows.
  if ((indexed_ + 1) * 2 > slots_.size()) {
    GrowHashSlots(slots_, 8);
  }
  const std::uint32_t hash = NameHash(key_name);
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = hash & mask;
  for (; slots_[i] != 0; i = (i + 1) & mask) {
    if (static_cast<std::uint32_t>(slots_[i] >> 32) == hash &&
        StoredNameEquals(keys_[static_cast<std::uint32_t>(slots_[i]) - 1]->name_text(), key_name)) {
      return false;
    }
  }
  // For position 3 and hash 0x1234abcd, the slot becomes 0x1234abcd00000004.
  slots_[i] = (std::uint64_t{hash} << 32) | static_cast<std::uint32_t>(position + 1);
  ++indexed_;
  return true;
}

void IniSection::Reindex() {
  slots_.clear();
  indexed_ = 0;
  keys_need_scan_ = false;
  for (std::int32_t i = 0; i < KeyCount(); ++i) {
    // A non-empty name that Index refuses is a duplicate, so the index alone no longer gives the
    // first key of that name.
    if (!keys_[static_cast<std::size_t>(i)]->name().empty() && !Index(i)) keys_need_scan_ = true;
  }
}

// -1 marks that an empty section has no current key.
void IniSection::RewindKeys() { cursor_ = keys_.empty() ? -1 : 0; }

void IniSection::NextKey() {
  if (IsCurrent(cursor_)) ++cursor_;
}

IniKey *IniSection::CurrentKey() const { return IsCurrent(cursor_) ? keys_[static_cast<std::size_t>(cursor_)] : nullptr; }

std::int32_t IniSection::CountNumberedKeys(const char *pattern) {
  // Every counted name is a distinct key, so the run is at most that many
  // long; a name that repeats (a pattern without a conversion) ends it too.
  char previous[260] = "";
  for (std::int32_t n = 1; n <= KeyCount(); ++n) {
    char name[260];
    std::snprintf(name, sizeof name, pattern, n);
    // A pattern without a conversion gives the same name each time; it counts as one key, not
    // KeyCount.
    if (n > 1 && std::strcmp(name, previous) == 0) return n - 1;
    // With keys Key1 and Key2, "Key%d" fails at n = 3 and returns 2.
    if (FindKey(name) == nullptr) return n - 1;
    std::memcpy(previous, name, sizeof name);
  }
  return KeyCount();
}

}  // namespace ordwright
