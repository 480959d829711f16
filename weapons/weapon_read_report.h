#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ordwright {

// Why a section of a weapon data file is not read as a weapon, so that a save
// of what was read would not write it back.
enum class SkipReason {
  kAfterGap,          // a numbered weapon section after a missing number
  kUnknownDataType,   // its WeaponDataType is not 0 to 6
  kNotWeaponSection,  // any other section name
  kIncludeNotLoaded,  // an include directive whose file did not load
};

// A section, or an include whose file did not load: all it holds is missing.
struct SkippedSection {
  std::string name;       // as the file spells it; for an include, the name it gives
  std::string file;       // the included file it stands in; empty for the data file itself
  std::int32_t line = 0;  // 1-based line of its header, or of the include directive
  SkipReason reason = SkipReason::kNotWeaponSection;
  // The reason in words, e.g. "WeaponDataType 9 is not 0 to 6"; for an
  // include, where it was looked for and why it did not load
  // ("/home/me/part.ini: No such file or directory").
  std::string why;
};

// What one read of a weapon data file found.
struct WeaponReadReport {
  // The file's text was read. A file that is empty or holds only blanks
  // counts as loaded (with `blank` set).
  bool loaded = false;
  // When not loaded: the errno value (ENOENT, EACCES, EIO, ENOMEM, ...) and
  // "path: reason" in words, with the path as the caller gave it.
  int error = 0;
  std::string failure;
  std::string reason;  // the same reason without the path
  bool blank = false;
  std::int32_t weapons = 0;  // weapons appended
  // Every include that did not load, then every section that was not read
  // as a weapon, each in file order.
  std::vector<SkippedSection> skipped;
  // The files "#include" lines pulled in, in load order: their weapons are
  // read as the file's own, and a save writes them into the file itself.
  std::vector<std::string> included;

  // Loaded, not blank, and not one weapon in it: a text file, a settings
  // file, a file whose weapon sections are all skipped.
  [[nodiscard]] bool HoldsNoWeaponData() const { return loaded && !blank && weapons == 0; }
};

// True when one of them is an include that did not load.
[[nodiscard]] bool HasIncludeNotLoaded(std::span<const SkippedSection> sections);

// The sections as lines of a message, "[name] line 12: why\n" each after
// `indent` ("in file" before "line" for a section of an included file); an
// include as "#include name line 3: why\n"; the names as PrintableText.
// Past `max_lines` sections, one last line tells how many more there are.
[[nodiscard]] std::string DescribeSkippedSections(std::span<const SkippedSection> sections,
                                                  std::size_t max_lines, std::string_view indent = {});

}  // namespace ordwright
