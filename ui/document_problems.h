#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "weapons/weapon_checker.h"
#include "weapons/weapon_read_report.h"

namespace ordwright {

class WeaponList;

// What the Problems panel lists for the open document, and which text its
// line numbers refer to.
struct DocumentProblems {
  std::vector<CheckFinding> findings;
  // The sections of the checked text the reader did not read as weapons:
  // they shift the rows of the sections after them.
  std::vector<SkippedSection> skipped;
  // True when the lines are those of the text a save would write (the
  // document has changes), false when they are those of the file on disk.
  bool unsaved_text = false;
  // Set when the document could not be checked; the findings are then empty.
  std::string failure;
};

// The findings of the file at `path` as it stands, with the sections its
// reader skipped. A file that cannot be read gives its reason in `failure`.
[[nodiscard]] DocumentProblems FileProblems(const std::string &path, std::vector<SkippedSection> skipped);

// The findings of the text a save of `list` would write, named `path`, then
// one error per section of the opened file that a save drops (`skipped`,
// with their lines in that file). Marks camera stores in `list` as a save
// does, so give it a copy of the document's. When the text cannot be made,
// `failure` says why.
[[nodiscard]] DocumentProblems UnsavedProblems(WeaponList &list, const std::string &path,
                                               std::span<const SkippedSection> skipped);

// The document row of the weapon a finding is about, or nullopt for a
// finding outside every weapon (a skipped section, a line before the first
// section) or a row that no longer holds that weapon.
[[nodiscard]] std::optional<int> FindingRow(const CheckFinding &finding,
                                            std::span<const SkippedSection> skipped, const WeaponList &list);

// "3 errors, 4 warnings", "1 warning", or an empty text when there is none.
[[nodiscard]] std::string ProblemCountText(std::span<const CheckFinding> findings);

}  // namespace ordwright
