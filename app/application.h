#pragma once

#include <functional>
#include <string_view>

namespace ordwright {

// Runs the interactive editor and returns the process's exit status. The
// editor lives in the ui layer; the application start only calls it.
using EditorEntry = std::function<int(int argc, char **argv)>;

// The application start: starts the engine runtime, then prints the help
// for "--help" and the version for "--version" (with `qt_version`, the Qt
// version the editor runs on, when one is built in), runs the weapon checker
// for "--check FILE..." (see check_mode.h), the editor on FILE for
// `ordwright FILE` (one argument, no option) when there is a display, batch
// mode when the command line has any other first argument, and otherwise the
// editor (or, when no editor is built in, prints the usage text), and stops
// the runtime.
// Batch mode creates no GUI objects and needs no display. Returns the exit
// status (batch mode: 0 when the output was saved, 1 otherwise).
[[nodiscard]] int RunApplication(int argc, char **argv, const EditorEntry &editor,
                                 std::string_view qt_version = {});

}  // namespace ordwright
