#include "weapons/weapon_check_includes.h"

#include "config/ini_file.h"
#include "config/ini_line.h"

namespace ordwright {
namespace {

bool HasIncludeDirective(std::string_view text) {
  IniLineScanner lines(text);
  IniLine line;
  while (lines.Next(line)) {
    if (line.kind == IniLineKind::kDirective && !IncludedName(line.text).empty()) return true;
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
