#pragma once

#include <functional>

namespace ordwright {

// Runs the interactive editor and returns the process's exit status. The
// editor lives in the ui layer; the application start only calls it.
using EditorEntry = std::function<int(int argc, char **argv)>;

// The application start: starts the engine runtime, then runs batch mode
// when the command line has a first argument ("--check" runs the weapon
// checker instead, see check_mode.h), and otherwise the editor (or,
// when no editor is built in, prints the usage text), and stops the runtime.
// Batch mode creates no GUI objects and needs no display. Returns the exit
// status (batch mode: 0 when the output was saved, 1 otherwise).
[[nodiscard]] int RunApplication(int argc, char **argv, const EditorEntry &editor);

}  // namespace ordwright
