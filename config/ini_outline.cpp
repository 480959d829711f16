/*
 * Maps the sections of a configuration file without building a document. The constructor reads the
 * file whole, and Scan records each header's offset, name length and line number. Names go into an
 * open-addressing table of 64-bit slots: hash tag bits above, the section's position plus one
 * below, and 0 for an empty slot. A name seen before is kept with its line number negated, and
 * Scan leaves it out of the table when Repeated reports it. Text() gives a section's bytes up to
 * the next header, and FindValues reads keys from them on demand.
 */
#include "config/ini_outline.h"

#include <algorithm>
#include <cstring>

#include "config/ini_file_text.h"
#include "config/ini_line.h"
#include "config/ini_name_index.h"
#include "util/debug_message.h"
#include "util/path.h"
#include "util/text_equal.h"

namespace ordwright {
IniOutline::IniOutline(std::string_view file_name)
    : file_name_(ComposePath("", file_name, "ini")), storage_(1) {
  // A file that cannot be read leaves text_ null and the outline empty, with file.error kept in
  // load_error_.
  const IniFileText file = ReadIniFileText(file_name_, storage_);
  load_error_ = file.error;
  text_ = file.text;
  length_ = file.length;
  if (text_ != nullptr) Scan();
}

void IniOutline::Scan() {
  IniLineScanner lines(std::string_view(text_, length_));
  IniLine line;
  while (lines.Next(line)) {
    if (line.kind == IniLineKind::kBlank) continue;
    // Any non-blank line clears only_blanks_, comments and other text included.
    only_blanks_ = false;
    if (line.kind == IniLineKind::kDirective) {
      // Only #include directives are noted; any other directive is passed over.
      if (!IncludedName(line.text).empty()) has_includes_ = true;
      continue;
    }
    if (line.kind != IniLineKind::kHeader) continue;
    const std::string_view name = IniHeaderName(line.text);
    Section section;
    // The offset of the trimmed header, so a section's text starts at '[' and blanks before it
    // fall into the previous section's text.
    section.begin = static_cast<std::uint64_t>(line.text.data() - text_);
    section.name_length = static_cast<std::uint32_t>(name.size());
    section.line = line.number;
    // Hashed with no owner; one hash serves both the duplicate check and the index.
    const std::uint64_t hash = HashFoldedName(nullptr, name);
    if (Find(name, hash) != nullptr) {
      DebugMessage("Deleting duplicate section %.*s from %s...", static_cast<int>(name.size()), name.data(),
                   file_name_.c_str());
      section.line = -line.number;
    }
    sections_.push_back(section);
    if (!Repeated(section)) Index(static_cast<std::uint32_t>(sections_.size() - 1), hash);
  }
}

void IniOutline::Index(std::uint32_t position, std::uint64_t hash) {
  if (sections_[position].name_length == 0) return;
  // Kept at most half full, e.g. with 32 of 64 slots used, a 33rd doubles the table to 128 first.
  if (2 * (indexed_ + 1) > slots_.size()) {
    // Doubling puts every slot in again; a slot holds what places it.
    std::vector<std::uint64_t> old(slots_.empty() ? 64 : slots_.size() * 2, 0);
    old.swap(slots_);
    for (const std::uint64_t slot : old) {
      if (slot != 0) Place(slot);
    }
  }
  // Position plus one keeps section 0 nonzero. Place takes the home from the slot's upper half, as
  // Find does from the hash, so old slots are placed again without their names.
  Place((hash & kTagBits) | (position + 1));
  ++indexed_;
}

void IniOutline::Place(std::uint64_t slot) {
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = (slot >> 32) & mask;
  while (slots_[i] != 0) i = (i + 1) & mask;
  slots_[i] = slot;
}

const IniOutline::Section *IniOutline::Find(std::string_view name, std::uint64_t hash) const {
  if (name.empty() || slots_.empty()) return nullptr;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = (hash >> 32) & mask; slots_[i] != 0; i = (i + 1) & mask) {
    // Slots whose tag bits differ are passed over without looking at the section.
    if (((slots_[i] ^ hash) & kTagBits) != 0) continue;
    const Section &section = sections_[static_cast<std::uint32_t>(slots_[i]) - 1];
    // A tag match is confirmed by name, compared as HashFoldedName folds it.
    if (TextEqual(Name(section), name)) return &section;
  }
  return nullptr;
}

const IniOutline::Section *IniOutline::FindSection(std::string_view name) const {
  return Find(name, HashFoldedName(nullptr, name));
}

std::string_view IniOutline::Text(const Section &section) const {
  const auto position = static_cast<std::size_t>(&section - sections_.data());
  // The last section runs to the end of the file text.
  const std::size_t end = position + 1 < sections_.size() ? sections_[position + 1].begin : length_;
  return {text_ + section.begin, end - section.begin};
}

std::vector<std::optional<std::string_view>> IniOutline::FindValues(
    const Section &section, std::initializer_list<std::string_view> keys) const {
  std::vector<std::optional<std::string_view>> values(keys.size());
  // The header line is passed over; the keys end at the next header or
  // directive line.
  IniLineScanner lines(Text(section));
  IniLine line;
  // The first line handed out is the section's own header.
  lines.Next(line);
  std::size_t found = 0;
  // Stops as soon as every key has a value.
  while (found < values.size() && lines.Next(line)) {
    if (line.kind == IniLineKind::kHeader || line.kind == IniLineKind::kDirective) break;
    if (line.kind != IniLineKind::kKey) continue;
    const IniKeyLine key_line = SplitIniKeyLine(line.text);
    std::size_t k = 0;
    for (const std::string_view key : keys) {
      // Only a key's first line counts; when `keys` names a key twice, one line fills both.
      if (!values[k] && !key_line.name.empty() && TextEqual(key_line.name, key)) {
        // The values point into the file text the outline holds.
        values[k] = key_line.value;
        ++found;
      }
      ++k;
    }
  }
  return values;
}

}  // namespace ordwright
