#include "app/check_mode.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <string>

#include "util/command_line.h"
#include "weapons/weapon_change_check.h"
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
    // Each finding is printed as it comes: a file of any size is checked
    // without holding its findings.
    std::size_t errors = 0;
    std::size_t warnings = 0;
    std::size_t notes = 0;
    Status read;
    try {
      read = CheckWeaponOrChangeFile(path, [&](const CheckFinding &finding) {
        std::fprintf(out, "%s\n", FormatFinding(finding).c_str());
        ++(finding.severity == CheckSeverity::kError     ? errors
           : finding.severity == CheckSeverity::kWarning ? warnings
                                                         : notes);
      });
    } catch (const std::bad_alloc &) {
      read = Status::SystemError(path, ENOMEM);
    }
    if (!read.ok()) {
      std::fprintf(err, "%s: error: cannot be read: %s\n", path.c_str(), read.reason().c_str());
      status = 2;
      continue;
    }
    // Notes tell of values no weapon can mean, which the reader takes as
    // written: they leave the exit status as it is.
    if (errors + warnings + notes == 0) {
      std::fprintf(out, "%s: no findings\n", path.c_str());
    } else {
      std::fprintf(out, "%s: %s, %s%s\n", path.c_str(), Counted(errors, "error").c_str(),
                   Counted(warnings, "warning").c_str(),
                   notes == 0 ? "" : (", " + Counted(notes, "note")).c_str());
      if (errors + warnings > 0) status = std::max(status, 1);
    }
  }
  return status;
}

}  // namespace ordwright
