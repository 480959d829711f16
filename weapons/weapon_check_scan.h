#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "config/ini_line.h"
#include "weapons/weapon_check_name_map.h"

namespace ordwright {

// A light, line-aware look at the text of a weapon data file, taken the way
// the configuration document parses it, but keeping what the document drops
// or merges (repeated sections and keys, lines it passes over) together with
// their line numbers. Views point into the scanned text.

struct ScannedKey {
  std::string_view name;   // trimmed
  std::string_view value;  // blanks before it removed, as the document loads it
  std::size_t hash = 0;    // FoldedNameHash of the name
  std::int32_t line = 0;
  // Another key of this name (without regard to case) stands earlier in the
  // section; that one is read.
  std::int32_t first_line = 0;  // 0 when this key is the first of its name
};

// Key lines that belong to no section, so the document never reads them.
struct StrayKeys {
  std::int32_t line = 0;            // the first such line of the run
  std::int32_t count = 0;           // key lines in the run
  std::int32_t directive_line = 0;  // the '#' line that ended the section's keys; 0 before the first section
};

// A section header and the lines up to the next one.
struct ScannedSection {
  std::string_view name;  // between '[' and a closing ']', as spelled
  std::int32_t line = 0;  // 0 for the text before the first header, which has no name
  // Line of the earlier header of the same name; 0 when this one is first.
  // The document keeps only the first section of a name, so a repeated one
  // has no keys here.
  std::int32_t first_line = 0;
  // The section's text: its header line through the line before the next
  // header, as a document of that one part reads it.
  std::string_view text;
  std::vector<ScannedKey> keys;
  // Lines of the section that hold text but no '=' (and are no comment),
  // trimmed.
  struct Line {
    std::int32_t number = 0;
    std::string_view text;
  };
  std::vector<Line> lines_without_equals;
  std::vector<StrayKeys> stray;
};

// Hands out the sections of a text one at a time, the text before the first
// header first, its lines told apart as the document tells them.
class WeaponTextScanner {
 public:
  // `numbered`, the number of weapon section headers in `text` when known
  // (ForEachSectionHeader), lets the scanner tell repeated weapon sections
  // by their numbers, in 4 bytes a section rather than a look-up by name.
  explicit WeaponTextScanner(std::string_view text, std::size_t numbered = 0)
      : text_(text), lines_(text), first_numbered_(numbered + 1, 0) {}

  // Fills `section` with the next section, reusing its storage, so a file
  // of any size is scanned in the room of its largest section; false at
  // the end of the text.
  bool Next(ScannedSection &section);

 private:
  // The line of the first header named `name` (not empty), which is
  // remembered at `line` when it is the first: then 0.
  std::int32_t FirstHeaderLine(std::string_view name, std::int32_t line);

  std::string_view text_;
  IniLineScanner lines_;
  std::size_t header_start_ = 0;  // of the header line that starts the next section
  bool started_ = false;
  std::string_view header_;  // the header line that starts the next section; empty at the end
  std::int32_t header_line_ = 0;
  // The line of the first section of each name: by weapon section number,
  // whose every spelling is one name without regard to case, up to the
  // number of weapon section headers; by name for the others. 0 where none
  // is seen yet.
  std::vector<std::int32_t> first_numbered_;
  FoldedNameMap<std::int32_t> first_header_;
};

// Calls `visit` with the name of every section header of `text` in file
// order, as the scanner finds them.
void ForEachSectionHeader(std::string_view text, const std::function<void(std::string_view)> &visit);

}  // namespace ordwright
