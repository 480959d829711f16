#include "ui/document_problems.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <utility>

#include "util/text_equal.h"
#include "weapons/weapon_data_text.h"
#include "weapons/weapon_list.h"
#include "weapons/weapon_record.h"

namespace ordwright {
namespace {

// The number n of a section named WeaponData<n> (any case), or nullopt.
std::optional<int> SectionNumber(std::string_view name) {
  constexpr std::string_view kPrefix = "WeaponData";
  if (name.size() <= kPrefix.size() || name.size() > kPrefix.size() + 9) return std::nullopt;
  if (!TextEqual(name.substr(0, kPrefix.size()), kPrefix)) return std::nullopt;
  int number = 0;
  for (const char c : name.substr(kPrefix.size())) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
  }
  return number >= 1 ? std::optional<int>(number) : std::nullopt;
}

std::string Plural(std::size_t count, std::string_view word) {
  return std::to_string(count) + " " + std::string(word) + (count == 1 ? "" : "s");
}

// What a save of `list` would write, checked.
DocumentProblems UnsavedProblemsOf(WeaponList &list, const std::string &path,
                                   std::span<const SkippedSection> skipped) {
  DocumentProblems problems;
  problems.unsaved_text = true;
  std::string text;
  if (Status made = WeaponDataText(list, text); !made) {
    problems.failure = made.message();
    return problems;
  }
  problems.findings = CheckWeaponText(path, text);
  // The save drops these; the text it writes no longer shows them.
  for (const SkippedSection &section : skipped) {
    CheckFinding finding;
    finding.file = section.file.empty() ? path : section.file;
    finding.line = section.line;
    finding.severity = CheckSeverity::kError;
    if (section.reason == SkipReason::kIncludeNotLoaded) {
      finding.message = "`#include " + section.name + "` is not loaded: " + section.why +
                        "; a save drops what it holds (line " + std::to_string(section.line) +
                        " of the file as opened)";
    } else {
      finding.section = section.name;
      finding.message = "not read: " + section.why + "; a save drops this section (line " +
                        std::to_string(section.line) + " of the file as opened)";
    }
    problems.findings.push_back(std::move(finding));
  }
  return problems;
}

// The check runs on a worker thread: a file too large to check in the
// memory left is told as not checked, never an abort.
DocumentProblems OutOfMemory(const std::string &path, bool unsaved_text) {
  DocumentProblems problems;
  problems.unsaved_text = unsaved_text;
  problems.failure = Status::SystemError(path, ENOMEM).message();
  return problems;
}

}  // namespace

DocumentProblems FileProblems(const std::string &path, std::vector<SkippedSection> skipped) {
  DocumentProblems problems;
  try {
    if (Status checked = CheckWeaponDataFile(path, problems.findings); !checked) {
      problems.failure = checked.message();
      return problems;
    }
  } catch (const std::bad_alloc &) {
    return OutOfMemory(path, false);
  }
  problems.skipped = std::move(skipped);
  return problems;
}

DocumentProblems UnsavedProblems(WeaponList &list, const std::string &path,
                                 std::span<const SkippedSection> skipped) {
  try {
    return UnsavedProblemsOf(list, path, skipped);
  } catch (const std::bad_alloc &) {
    return OutOfMemory(path, true);
  }
}

std::optional<int> FindingRow(const CheckFinding &finding, std::span<const SkippedSection> skipped,
                              const WeaponList &list) {
  const std::optional<int> number = SectionNumber(finding.section);
  if (!number) return std::nullopt;
  // Sections the reader skipped hold no weapon; one with an unknown data
  // type before this one leaves no row, so the rows after it move up.
  int row = *number - 1;
  for (const SkippedSection &section : skipped) {
    if (!section.file.empty() || section.reason == SkipReason::kIncludeNotLoaded) continue;
    if (TextEqual(section.name, finding.section)) return std::nullopt;
    const std::optional<int> skipped_number = SectionNumber(section.name);
    if (section.reason == SkipReason::kUnknownDataType && skipped_number && *skipped_number < *number) --row;
  }
  const WeaponRecord *record = list.RecordAt(row);
  if (record == nullptr) return std::nullopt;
  // A finding names the weapon as the file spelled it (a name too long for
  // its field is held cut); a row that holds another one by now is not it.
  const std::string_view name = TextOf(record->header().TypeName);
  if (!finding.weapon.empty() && (name.empty() || !finding.weapon.starts_with(name))) return std::nullopt;
  return row;
}

std::string ProblemCountText(std::span<const CheckFinding> findings) {
  const auto count = [findings](CheckSeverity severity) {
    return static_cast<std::size_t>(
        std::count_if(findings.begin(), findings.end(),
                      [severity](const CheckFinding &f) { return f.severity == severity; }));
  };
  const std::size_t errors = count(CheckSeverity::kError);
  const std::size_t notes = count(CheckSeverity::kNote);
  const std::size_t warnings = findings.size() - errors - notes;
  std::string text;
  if (errors > 0) text = Plural(errors, "error");
  if (warnings > 0) text += (text.empty() ? "" : ", ") + Plural(warnings, "warning");
  if (notes > 0) text += (text.empty() ? "" : ", ") + Plural(notes, "note");
  return text;
}

}  // namespace ordwright
