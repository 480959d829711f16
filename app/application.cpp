#include "app/application.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <string>

#include "app/batch_mode.h"
#include "app/batch_usage.h"
#include "app/check_mode.h"
#include "app/command_help.h"
#include "app/compare_mode.h"
#include "app/csv_mode.h"
#include "runtime/runtime_startup.h"
#include "util/command_line.h"

namespace ordwright {
namespace {

// Stops the runtime however the run ends.
class RuntimeScope {
 public:
  RuntimeScope() { (void)StartRuntime(); }
  ~RuntimeScope() { StopRuntime(); }
  RuntimeScope(const RuntimeScope &) = delete;
  RuntimeScope &operator=(const RuntimeScope &) = delete;
};

// The GUI toolkit aborts when it finds no display; a user who started the
// editor over ssh or in a container should learn why, and about batch mode.
bool HasDisplay() {
  return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr ||
         std::getenv("QT_QPA_PLATFORM") != nullptr;
}

// `ordwright FILE`: one argument that is no option opens FILE in the editor.
bool NamesFileToEdit(const CommandLine &arguments) {
  if (arguments.WordCount() != 1) return false;
  const std::optional<std::string> word = arguments.Word(0);
  return word && !word->empty() && word->front() != '-';
}

// The exit status of a run that only printed: 1 when standard output could
// not take the text (a full disk, a closed pipe), said on standard error.
int PrintedStatus() {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
  std::fprintf(stderr, "Ordwright: cannot write to standard output: %s\n", std::strerror(errno));
  return 1;
}

int Run(int argc, char **argv, const EditorEntry &editor, std::string_view qt_version) {
  RuntimeScope runtime;
  const CommandLine arguments(argc, argv);
  if (arguments.WordCount() > 0 && arguments.Word(0) == kHelpOption) {
    PrintHelp(stdout, static_cast<bool>(editor));
    return PrintedStatus();
  }
  if (arguments.WordCount() > 0 && arguments.Word(0) == kVersionOption) {
    PrintVersion(stdout, qt_version);
    return PrintedStatus();
  }
  if (arguments.WordCount() > 0 && arguments.Word(0) == kCheckOption) {
    const int status = RunCheckMode(arguments, stdout, stderr);
    std::fflush(stdout);
    return status;
  }
  if (IsCompareMode(arguments)) {
    const int status = RunCompareMode(arguments, stdout, stderr);
    std::fflush(stdout);
    return status;
  }
  if (arguments.WordCount() > 0 &&
      (arguments.Word(0) == kExportCsvOption || arguments.Word(0) == kImportCsvOption)) {
    const int status = RunCsvMode(arguments, stdout, stderr);
    std::fflush(stdout);
    return status;
  }
  // Without a display a file argument goes to batch mode, which prints the
  // usage as it always has.
  if (editor && HasDisplay() && NamesFileToEdit(arguments)) return editor(argc, argv);
  if (arguments.WordCount() > 0) {
    const int status = RunBatchMode(arguments, stdout, stderr);
    std::fflush(stdout);
    return status;
  }
  if (editor) {
    if (HasDisplay()) return editor(argc, argv);
    std::fputs("Ordwright: no display to show the editor on (DISPLAY and WAYLAND_DISPLAY are not set).\n"
               "Start it in a desktop session, or use batch mode:\n",
               stderr);
    PrintBatchUsage(stderr);
    return 1;
  }
  PrintBatchUsage(stdout);
  return 1;
}

}  // namespace

int RunApplication(int argc, char **argv, const EditorEntry &editor, std::string_view qt_version) {
  try {
    return Run(argc, argv, editor, qt_version);
  } catch (const std::bad_alloc &) {
    // Each mode names the file it ran out of memory on; this is the last
    // word for what lies outside them, never an abort.
    std::fflush(stdout);
    std::fputs("ERROR! Out of memory! Nothing was written.\n", stderr);
    return 1;
  }
}

}  // namespace ordwright
