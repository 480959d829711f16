#include "weapons/weapon_check_includes.h"

#include "config/ini_file.h"
#include "config/ini_file_text.h"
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

IncludeCheck CheckIncludes(const std::string &path, std::string_view text) {
  IncludeCheck check;
  std::vector<CheckFinding> &findings = check.findings;
  if (!HasIncludeDirective(text)) return check;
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
  // Each included file is read again as the document read it; the document
  // keeps no file's text apart.
  const std::vector<std::string> &loaded = document.LoadedFiles();
  for (std::size_t k = 1; k < loaded.size(); ++k) {
    IniTextStorage storage(1);
    const IniFileText file = ReadIniFileText(loaded[k], storage);
    if (file.text != nullptr) check.included.push_back({loaded[k], std::string(file.text, file.length)});
  }
  return check;
}

}  // namespace ordwright
