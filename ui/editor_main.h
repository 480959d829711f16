#pragma once

namespace ordwright {

// Runs the interactive editor: creates the Qt application, shows the main
// window until the user closes it and returns the exit status (0). With one
// argument (argc == 2) the window opens that weapon data file first. The
// engine runtime must already run; the main window is attached to its
// application services for the run and detached before it is destroyed.
int RunEditor(int argc, char **argv);

}  // namespace ordwright
