#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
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

// A light, line-aware look at the text of a weapon data file, taken the way
// the configuration document parses it, but keeping what the document drops
// or merges (repeated sections and keys, lines it passes over) together with
// their line numbers. Views point into the text given to ScanWeaponText.

struct ScannedKey {
  std::string_view name;   // trimmed
  std::string_view value;  // blanks before it removed, as the document loads it
  std::int32_t line = 0;
  std::size_t hash = 0;  // FoldedNameHash of the name
  // Another key of this name (without regard to case) stands earlier in the
  // section; that one is read.
  std::int32_t first_line = 0;  // 0 when this key is the first of its name
};

struct ScannedSection {
  std::string_view name;  // between '[' and a closing ']', as spelled
  std::int32_t line = 0;
  // Line of the earlier header of the same name; 0 when this one is first.
  // The document keeps only the first section of a name.
  std::int32_t first_line = 0;
  std::vector<ScannedKey> keys;
  // Lines of the section that hold text but no '=' (and are no comment).
  std::vector<std::int32_t> lines_without_equals;
};

// Key lines that belong to no section, so the document never reads them.
struct StrayKeys {
  std::int32_t line = 0;            // the first such line of the run
  std::int32_t count = 0;           // key lines in the run
  std::int32_t directive_line = 0;  // the '#' line that ended the section; 0 before the first section
  std::int32_t section = -1;        // index of the section that '#' line ended
};

struct ScannedText {
  std::vector<ScannedSection> sections;  // in file order, repeated ones too
  std::vector<StrayKeys> stray;
};

// Scans `text`: lines end at LF, CR, CR LF (or a NUL byte); blanks around a
// line are ignored; ';' starts a comment line inside a section; a line that
// starts with '#' is a directive and ends the keys of the section it stands
// in; '[' starts a section header.
[[nodiscard]] ScannedText ScanWeaponText(std::string_view text);

}  // namespace ordwright
