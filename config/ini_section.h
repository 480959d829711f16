#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "config/ini_key.h"
#include "config/ini_key_list.h"

namespace ordwright {

class IniFile;

// One section of a document: a name and its keys in file order, with a key
// cursor. Sections are owned by their document (IniFile) and keep their
// address until removed, Clear() or Reload().
//
// Look-ups compare names without regard to case (ASCII); an empty name is
// never found. A find moves the key cursor to the key found and clears it when
// nothing is found, as the document's cursor operations expect; Keys() reads
// the keys without touching the cursor.
class IniSection {
 public:
  IniSection() = default;
  IniSection(const IniSection &) = delete;
  IniSection &operator=(const IniSection &) = delete;

  [[nodiscard]] std::string_view name() const { return name_ != nullptr ? name_ : ""; }
  [[nodiscard]] const char *name_text() const { return name_ != nullptr ? name_ : ""; }
  // The document that owns this section.
  [[nodiscard]] IniFile &document() const { return *document_; }
  // Where the section's header stands: the 1-based line, and the file as an
  // index into the document's LoadedFiles() (0 is the document's own file).
  // Line 0 for a section added after loading.
  [[nodiscard]] std::int32_t line() const { return line_; }
  [[nodiscard]] std::int32_t source() const { return source_; }

  // Every key in file order (then in the order added). Not owned.
  [[nodiscard]] std::span<IniKey *const> Keys() const { return keys_.span(); }
  [[nodiscard]] std::int32_t KeyCount() const { return static_cast<std::int32_t>(keys_.size()); }

  // The key of that name, or nullptr. Moves the key cursor.
  [[nodiscard]] IniKey *FindKey(std::string_view key_name);
  [[nodiscard]] bool HasKey(std::string_view key_name) { return FindKey(key_name) != nullptr; }

  // Key cursor: first key / the one after the current. Past the last key
  // there is no current key.
  void RewindKeys();
  void NextKey();
  // The key under the cursor, or nullptr.
  [[nodiscard]] IniKey *CurrentKey() const;

  // Formats `pattern` (one integer conversion, e.g. "Attachment%02dAngle")
  // with 1, 2, 3, ... and returns n - 1 for the first n that names no key:
  // the length of the unbroken run from 1.
  [[nodiscard]] std::int32_t CountNumberedKeys(const char *pattern);

 private:
  friend class IniFile;

  bool IsCurrent(std::int32_t position) const { return position >= 0 && position < KeyCount(); }

  // Sections with more keys than this keep a hash index of them; smaller
  // ones are searched from the key cursor, which costs a step or two per
  // key when keys are read in about the order of the file, and no memory.
  static constexpr std::int32_t kIndexedKeys = 64;

  [[nodiscard]] bool indexed() const { return !slots_.empty(); }
  // The key of that name through the section's own hash index, or nullptr.
  IniKey *FindIndexed(std::string_view key_name) const;
  // Indexes keys_[position]. False (nothing indexed) when its name is empty
  // or another key already has it.
  bool Index(std::int32_t position);
  // Rebuilds the index after keys moved.
  void Reindex();

  const char *name_ = nullptr;
  IniKeyList keys_;
  // Open-addressing index of the keys by folded name: each slot holds the
  // name's hash in the high half and position + 1 in the low half (0 empty).
  // Empty for a section of at most kIndexedKeys keys.
  std::vector<std::uint64_t> slots_;
  std::uint32_t indexed_ = 0;
  // Key cursor: an index into keys_; -1 or KeyCount() means none.
  std::int32_t cursor_ = -1;
  IniFile *document_ = nullptr;
  std::int32_t position_ = -1;
  std::int32_t line_ = 0;
  std::int32_t source_ = 0;
  // Set once two keys of an indexed section share a name (only possible
  // through AddKeyEntry of a caller that did not check); look-ups then walk
  // the list from the cursor.
  bool keys_need_scan_ = false;
};

}  // namespace ordwright
