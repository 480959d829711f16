#include "app/check_mode.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <string>
#include <vector>

#include "util/command_line.h"
#include "weapons/weapon_checker.h"

namespace ordwright {
namespace {

std::string Counted(std::size_t count, const char *what) {
  return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

}  // namespace

int RunCheckMode(const CommandLine &arguments, std::FILE *out, std::FILE *err) {
  if (arguments.WordCount() < 2) {
    std::fputs("Usage: ordwright --check FILE...\n", err);
    return 2;
  }
  int status = 0;
  for (int index = 1; index < arguments.WordCount(); ++index) {
    const std::string path = arguments.Word(index).value_or("");
    std::vector<CheckFinding> findings;
    Status read;
    try {
      read = CheckWeaponDataFile(path, findings);
    } catch (const std::bad_alloc &) {
      findings = {};
      read = Status::SystemError(path, ENOMEM);
    }
    if (!read.ok()) {
      std::fprintf(err, "%s: error: cannot be read: %s\n", path.c_str(), read.reason().c_str());
      status = 2;
      continue;
    }
    for (const CheckFinding &finding : findings) std::fprintf(out, "%s\n", FormatFinding(finding).c_str());
    const auto errors = static_cast<std::size_t>(std::count_if(
        findings.begin(), findings.end(), [](const CheckFinding &f) { return f.severity == CheckSeverity::kError; }));
    const std::size_t warnings = findings.size() - errors;
    if (findings.empty()) {
      std::fprintf(out, "%s: no findings\n", path.c_str());
    } else {
      std::fprintf(out, "%s: %s, %s\n", path.c_str(), Counted(errors, "error").c_str(),
                   Counted(warnings, "warning").c_str());
      status = std::max(status, 1);
    }
  }
  return status;
}

}  // namespace ordwright
