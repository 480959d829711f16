#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "runtime/application_window.h"

namespace ordwright {

// Starts the engine runtime: the Debug System, the Memory Manager and the
// Interface Manager, then initialises and registers "DBG", "MEM", "DLL",
// "FMG", "RND" (seeded with 1), "CLK", "OPT" and "APP" in that order, takes
// shared references to "DLL", "FMG" and "RND", and counts the display
// monitors. Run it before anything else uses the runtime. Returns true; false
// only when the Interface Manager is not available (the Debug System and the
// Memory Manager then stay started). Starting a running runtime stops it first.
[[nodiscard]] bool StartRuntime();

// Stops the runtime: the application services first (shared references
// released, every plug-in library no longer in use freed, message callbacks
// removed), then "OPT", "CLK", "RND", "FMG", "DLL", "MEM", "DBG" in that
// order, then the Interface Manager (reporting entries still acquired), the
// Memory Manager's heap and the Debug System. Does nothing when not started.
void StopRuntime();

// True between StartRuntime and StopRuntime.
[[nodiscard]] bool IsRuntimeStarted();

// The maker's notice and the engine version text kept by start-up; empty
// while the runtime is not started.
[[nodiscard]] std::string RuntimeMakerNotice();
[[nodiscard]] std::string RuntimeVersionText();

// --- Seams the editor fills in (the runtime layer knows no GUI toolkit) ---

// Counts the display monitors. Without a counter, or in batch mode, the count
// is 0. Installing a counter while the runtime runs counts again at once, so
// the editor may install it after its GUI exists; an empty function removes it.
using MonitorCounter = std::function<std::int32_t()>;
void SetMonitorCounter(MonitorCounter counter);
// The monitors counted (at start-up or when the counter was installed).
[[nodiscard]] std::int32_t CountedMonitors();

// Attaches the editor's main window to the application services: their
// window operations act on it from now on. `window` is not owned and must be
// detached (nullptr) before it is destroyed; StopRuntime detaches it too.
// Does nothing while the runtime is not started.
void AttachApplicationWindow(ApplicationWindow *window);

}  // namespace ordwright
