#include "weapons/weapon_check_includes.h"

#include "config/ini_file.h"
#include "config/ini_line.h"

namespace ordwright {
namespace {

bool HasIncludeDirective(std::string_view text) {
  for (std::size_t start = text.find('#'); start != std::string_view::npos;
       start = text.find('#', start + 1)) {
    // Only a '#' that begins a line, after blanks, is a directive.
    std::size_t before = start;
    while (before > 0 && IsIniLineSpace(text[before - 1])) --before;
    if (before != 0 && text[before - 1] != '\n' && text[before - 1] != '\r') continue;
    const std::size_t end = text.find_first_of("\r\n", start);
    const std::string_view line =
        TrimIniLine(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (!IncludedName(line).empty()) return true;
  }
  return false;
}

}  // namespace

std::vector<CheckFinding> CheckIncludes(const std::string &path, std::string_view text) {
  std::vector<CheckFinding> findings;
  if (!HasIncludeDirective(text)) return findings;
  // The document loads the file and its includes as the editor does.
  const IniFile document(path);
  for (const IniIncludeFailure &include : document.FailedIncludes()) {
    CheckFinding finding;
    finding.file = include.file == document.LoadedFiles().front() ? path : include.file;
    finding.line = include.line;
    finding.severity = CheckSeverity::kError;
    finding.message = "`#include " + include.name + "` is not loaded: " + include.looked_up + ": " +
                      include.reason + "; what it holds is missing, and a save drops it";
    findings.push_back(std::move(finding));
  }
  return findings;
}

}  // namespace ordwright
