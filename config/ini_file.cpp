/*
 * Keeps a configuration file as an ordered list of pooled sections, each holding its keys, with
 * names stored through StoreText into storage_. A section lookup tries the cursor and its
 * neighbour, then the hashed section_index_, and falls back to a wrapping linear scan once the
 * index refuses a name. Keys do the same within a section, and a section is reindexed once its key
 * count passes IniSection::kIndexedKeys. Lookups move the file's or the section's cursor, which
 * the Rewind, Next and Current calls walk, so a lookup made between iteration steps changes where
 * iteration stands. Removals renumber the position_ fields that both lookups and cursors rely on.
 */
#include "config/ini_file.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "config/ini_values.h"
#include "files/file_manager.h"
#include "util/debug_message.h"
#include "util/path.h"
#include "util/text.h"

namespace ordwright {
namespace {

std::size_t FirstCapacity(const std::string &file_name, std::size_t extra_capacity) {
  const std::int64_t size = file_name.empty() ? 0 : TheFileManager().Size(file_name);
  // Capacity is the file size plus extra_capacity plus one; an empty name or a negative size
  // counts as 0. A 1000-byte file with 64 extra gives 1065.
  return static_cast<std::size_t>(size > 0 ? size : 0) + extra_capacity + 1;
}

// Bounded copy into a caller's buffer; an empty buffer receives nothing.
void CopyOut(std::span<char> out, std::string_view text) {
  if (!out.empty()) CopyText(out.data(), text, out.size());
}

}  // namespace

// The storage initialiser reads file_name_, the composed path, so file_name_ must stay declared
// before storage_. A kParts load reserves only extra_capacity + 1, and not_loaded_ is set only for
// kLoad.
IniFile::IniFile(std::string_view file_name, IniAutoAdd auto_add, IniLoad load, std::size_t extra_capacity)
    : file_name_(ComposePath("", file_name, "ini")),
      storage_(load == IniLoad::kParts ? extra_capacity + 1 : FirstCapacity(file_name_, extra_capacity)),
      auto_add_(auto_add == IniAutoAdd::kOn),
      keep_key_indexes_(load == IniLoad::kParts) {
  if (load == IniLoad::kLoad) not_loaded_ = !LoadTop();
}

IniFile::~IniFile() = default;

bool IniFile::SetAutoAdd(bool on) {
  const bool previous = auto_add_;
  auto_add_ = on;
  return previous;
}

bool IniFile::Reload() {
  // Clear also resets the cursor and the fall-back to scanning, so a reloaded file starts indexed
  // again.
  Clear();
  return LoadTop();
}

void IniFile::Clear() {
  // The file name and the auto-add setting are kept.
  sections_.clear();
  loaded_files_.clear();
  failed_includes_.clear();
  loaded_only_blanks_ = true;
  cursor_ = -1;
  sections_need_scan_ = false;
  section_index_.Clear();
  section_pool_.Clear();
  key_pool_.Clear();
  key_arena_.Clear();
  storage_.Clear();
}

// --- Sections ---

IniSection *IniFile::FindSection(std::string_view name) {
  if (name.empty() || sections_.empty()) return nullptr;
  // The fast path holds only while the index has accepted every non-empty section name.
  if (!sections_need_scan_) {
    // Sections are mostly read in file order: try the current one and the
    // next before hashing the name.
    for (const std::int32_t near : {cursor_, cursor_ + 1}) {
      if (near >= 0 && near < SectionCount() &&
          StoredNameEquals(sections_[static_cast<std::size_t>(near)]->name_text(), name)) {
        cursor_ = near;
        return sections_[static_cast<std::size_t>(near)];
      }
    }
    IniSection *section = section_index_.Find(nullptr, name);
    cursor_ = section != nullptr ? section->position_ : -1;
    return section;
  }
  // Two sections share a name: the first match from the cursor on, wrapping.
  const std::int32_t count = SectionCount();
  // A match leaves the cursor on itself, so calling again with the same name returns the same
  // section; another section of that name is reached only after the cursor moves past the first,
  // for example with NextSection.
  const std::int32_t start = (cursor_ >= 0 && cursor_ < count) ? cursor_ : 0;
  for (std::int32_t step = 0; step < count; ++step) {
    const std::int32_t i = (start + step) % count;
    if (TextEqual(sections_[static_cast<std::size_t>(i)]->name(), name)) {
      cursor_ = i;
      return sections_[static_cast<std::size_t>(i)];
    }
  }
  cursor_ = -1;
  return nullptr;
}

void IniFile::RewindSections() { cursor_ = sections_.empty() ? -1 : 0; }

void IniFile::NextSection() {
  // Stops one past the last section, where CurrentSection yields null.
  if (cursor_ >= 0 && cursor_ < SectionCount()) ++cursor_;
}

IniSection *IniFile::CurrentSection() const {
  return (cursor_ >= 0 && cursor_ < SectionCount()) ? sections_[static_cast<std::size_t>(cursor_)] : nullptr;
}

bool IniFile::CurrentSectionName(std::span<char> out) const {
  const IniSection *section = CurrentSection();
  if (section == nullptr) return false;
  CopyOut(out, section->name());
  return true;
}

std::int32_t IniFile::CountNumberedSections(const char *pattern) {
  // Every counted name is a distinct section, so the run is at most that many
  // long; a name that repeats (a pattern without a conversion) ends it too.
  char previous[260] = "";
  // With Weapon1 and Weapon2 present and Weapon3 absent, the pattern "Weapon%d" returns 2. Each
  // probe moves the cursor.
  for (std::int32_t n = 1; n <= SectionCount(); ++n) {
    char name[260];
    std::snprintf(name, sizeof name, pattern, n);
    if (n > 1 && std::strcmp(name, previous) == 0) return n - 1;
    if (FindSection(name) == nullptr) return n - 1;
    std::memcpy(previous, name, sizeof name);
  }
  return SectionCount();
}

IniSection *IniFile::NewSection(const char *name) {
  // The position is left to the caller, which sets it before the section joins sections_.
  IniSection *section = section_pool_.Acquire();
  section->name_ = name;
  section->document_ = this;
  return section;
}

bool IniFile::RenameSection(std::string_view name, std::string_view new_name) {
  IniSection *section = FindSection(name);
  if (section == nullptr) return false;
  // The new name is stored first, so a failed store returns false with the section and the index
  // unchanged.
  const char *stored = StoreText(new_name);
  if (stored == nullptr) return false;
  section_index_.Erase(section);
  section->name_ = stored;
  // An empty name stays out of the index; a refused insert switches every section lookup to
  // scanning until Clear.
  if (!new_name.empty() && !section_index_.Insert(section)) sections_need_scan_ = true;
  return true;
}

void IniFile::RemoveSection(std::string_view name) {
  IniSection *section = FindSection(name);
  if (section != nullptr) RemoveSectionAt(section->position_);
}

void IniFile::RemoveSectionAt(std::int32_t position) {
  // The position must be valid. The section's keys return to the pool before the section itself
  // does.
  IniSection *section = sections_[static_cast<std::size_t>(position)];
  for (IniKey *key : section->keys_) key_pool_.Release(key);
  section_index_.Erase(section);
  sections_.erase(sections_.begin() + position);
  for (std::size_t i = static_cast<std::size_t>(position); i < sections_.size(); ++i) {
    sections_[i]->position_ = static_cast<std::int32_t>(i);
  }
  // The cursor moves to the successor, or back to the new last section.
  cursor_ = position < SectionCount() ? position : SectionCount() - 1;
  section_pool_.Release(section);
}

bool IniFile::CopySection(IniFile &other, std::string_view name) {
  IniSection *source = other.FindSection(name);
  if (source == nullptr) return false;
  bool copied = false;
  source->RewindKeys();
  const std::int32_t count = source->KeyCount();
  for (std::int32_t i = 0; i < count; ++i) {
    const IniKey *key = source->CurrentKey();
    if (key == nullptr) break;
    // Names are cut to 259 characters. The result is true when at least one write succeeded, so a
    // section without keys yields false.
    const std::string key_name(key->name().substr(0, 259));
    const std::string value = ReadText(other, name, key_name, "");
    if (WriteText(*this, name, key_name, value)) copied = true;
    source->NextKey();
  }
  return copied;
}

// --- Keys ---

IniKey *IniFile::FindKeyIn(IniSection &section, std::string_view key) {
  if (key.empty() || section.keys_.empty()) return nullptr;
  if (section.indexed() && !section.keys_need_scan_) {
    // Keys are mostly asked for in about the order of the file: the one
    // after the cursor is tried before hashing the name.
    for (const std::int32_t near : {section.cursor_ + 1, section.cursor_}) {
      if (section.IsCurrent(near) &&
          StoredNameEquals(section.keys_[static_cast<std::size_t>(near)]->name_text(), key)) {
        section.cursor_ = near;
        return section.keys_[static_cast<std::size_t>(near)];
      }
    }
    IniKey *found = section.FindIndexed(key);
    section.cursor_ = found != nullptr ? found->position_ : -1;
    return found;
  }
  // The first match from the cursor on, wrapping: the keys after the cursor,
  // then those before it.
  const std::int32_t count = section.KeyCount();
  const std::int32_t start = section.IsCurrent(section.cursor_) ? section.cursor_ : 0;
  IniKey *const *keys = section.keys_.begin();
  // With the cursor at 3 of 5 keys, positions 3 and 4 are tried, then 0, 1 and 2.
  for (const auto &[first, last] : {std::pair{start, count}, std::pair{0, start}}) {
    for (std::int32_t i = first; i < last; ++i) {
      if (StoredNameEquals(keys[i]->name_text(), key)) {
        section.cursor_ = i;
        return keys[i];
      }
    }
  }
  section.cursor_ = -1;
  return nullptr;
}

IniKey *IniFile::FindKey(std::string_view section, std::string_view key) {
  IniSection *found = FindSection(section);
  return found != nullptr ? found->FindKey(key) : nullptr;
}

std::int32_t IniFile::KeyCount(std::string_view section) {
  IniSection *found = FindSection(section);
  return found != nullptr ? found->KeyCount() : 0;
}

void IniFile::RewindKeys(std::string_view section) {
  if (IniSection *found = FindSection(section)) found->RewindKeys();
}

bool IniFile::NextKey(std::string_view section) {
  // True whenever the section exists, whatever the key cursor then does.
  IniSection *found = FindSection(section);
  if (found == nullptr) return false;
  found->NextKey();
  return true;
}

IniKey *IniFile::CurrentKey(std::string_view section) {
  IniSection *found = FindSection(section);
  return found != nullptr ? found->CurrentKey() : nullptr;
}

bool IniFile::CurrentKeyName(std::string_view section, std::span<char> out) {
  const IniKey *key = CurrentKey(section);
  if (key == nullptr) return false;
  CopyOut(out, key->name());
  return true;
}

std::int32_t IniFile::CountNumberedKeys(std::string_view section, const char *pattern) {
  IniSection *found = FindSection(section);
  return found != nullptr ? found->CountNumberedKeys(pattern) : 0;
}

void IniFile::RemoveKey(std::string_view section, std::string_view key) {
  IniSection *found = FindSection(section);
  if (found == nullptr) return;
  if (IniKey *entry = found->FindKey(key)) RemoveKeyAt(*found, entry->position_);
}

void IniFile::RemoveKeyAt(IniSection &section, std::int32_t position) {
  IniKey *key = section.keys_[static_cast<std::size_t>(position)];
  section.keys_.Erase(static_cast<std::size_t>(position));
  for (std::size_t i = static_cast<std::size_t>(position); i < section.keys_.size(); ++i) {
    section.keys_[i]->position_ = static_cast<std::int32_t>(i);
  }
  // Positions moved; an indexed section without duplicate names is indexed
  // again (one that had them keeps walking its list).
  if (section.indexed() && !section.keys_need_scan_) section.Reindex();
  // Same rule as for sections: the successor becomes current, or else the new last key, or -1 when
  // none is left.
  section.cursor_ = position < section.KeyCount() ? position : section.KeyCount() - 1;
  key_pool_.Release(key);
}

// Callers treat a null result as a failed store.
char *IniFile::StoreText(std::string_view text) { return storage_.Append(text); }

void IniFile::AppendKey(IniSection &section, IniKey *key) {
  key->section_ = &section;
  // The key takes the next position and becomes current, so a following find tries it and its
  // neighbour first.
  key->position_ = section.KeyCount();
  section.keys_.PushBack(key, key_arena_);
  section.cursor_ = key->position_;
  if (section.indexed()) {
    // Keys with empty names are never indexed; a key the index refuses switches the section to
    // scanning.
    if (!key->name().empty() && !section.Index(key->position_)) section.keys_need_scan_ = true;
  } else if (section.KeyCount() > IniSection::kIndexedKeys) {
    // An unindexed section is indexed once its count passes kIndexedKeys.
    section.Reindex();
  }
}

IniKey *IniFile::AddKeyEntry(std::string_view section_name, const IniKey &entry) {
  IniSection *section = FindSection(section_name);
  // A missing section is created at the end and made current; its name is stored here, once.
  if (section == nullptr) {
    const char *name = StoreText(section_name);
    if (name == nullptr) {
      DebugMessage("Unable to append string %.*s to the buffer!", static_cast<int>(section_name.size()),
                   section_name.data());
      return nullptr;
    }
    section = NewSection(name);
    section->position_ = SectionCount();
    sections_.push_back(section);
    cursor_ = section->position_;
    if (!section->name().empty() && !section_index_.Insert(section)) sections_need_scan_ = true;
  }
  return AddKeyEntry(*section, entry);
}

IniKey *IniFile::AddKeyEntry(IniSection &section, const IniKey &entry) {
  // Every value field is copied over; the section and the position come from AppendKey, which puts
  // the key last.
  IniKey *key = key_pool_.Acquire();
  key->name_ = entry.name_;
  key->kind_ = entry.kind_;
  key->text_ = entry.text_;
  key->integer_ = entry.integer_;
  key->real_ = entry.real_;
  key->integer_pending_ = entry.integer_pending_;
  key->real_pending_ = entry.real_pending_;
  AppendKey(section, key);
  return key;
}

}  // namespace ordwright
