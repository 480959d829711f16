/*
 * Brings the engine services up and down in a fixed order, and keeps in one locked record the
 * references and texts that stay valid in between. StartRuntime starts the Debug System first so
 * every later step can report, then initialises and registers each service. It also takes
 * references to "DLL", "FMG" and "RND", which StopRuntime releases before unregistering them.
 * StopRuntime undoes the steps in reverse order and closes the Debug System last.
 */
#include "runtime/runtime_startup.h"

#include <mutex>

#include "files/file_manager.h"
#include "runtime/application_services.h"
#include "runtime/clock_service.h"
#include "runtime/debug_system.h"
#include "runtime/dll_library_manager.h"
#include "runtime/file_manager_interface.h"
#include "runtime/interface_manager.h"
#include "runtime/memory_manager.h"
#include "runtime/option_ini_holder.h"
#include "runtime/random_table.h"
#include "util/debug_message.h"
#include "util/version.h"

namespace ordwright {
namespace {

// What start-up keeps between start and stop.
struct RuntimeState {
  bool started = false;
  bool debug_started = false;
  bool memory_started = false;
  InterfaceManager *interfaces = nullptr;
  EngineInterface *dll = nullptr;
  EngineInterface *fmg = nullptr;
  EngineInterface *rnd = nullptr;
  ApplicationServices *app = nullptr;
  std::string maker_notice;
  std::string version_text;
  // Installed by SetMonitorCounter and kept across stop and start, because StopRuntime does not
  // clear it.
  MonitorCounter monitor_counter;
  std::int32_t monitor_count = 0;
};

// Start and stop run on the main thread; the lock only keeps the accessors
// below consistent when another thread asks.
std::recursive_mutex &StateLock() {
  // Recursive because StartRuntime calls StopRuntime while already holding it.
  static std::recursive_mutex lock;
  return lock;
}

RuntimeState &State() {
  static RuntimeState state;
  return state;
}

FileManagerInterface &TheFileManagerInterface() {
  // Wraps the File Manager so that it can be registered under "FMG". It is built on first use, at
  // the first start.
  static FileManagerInterface adapter(TheFileManager());
  return adapter;
}

std::string AssembleMakerNotice() {
  static constexpr char kLetters[] = "Ordwright engine runtime - made by the Ordwright developers";
  std::string notice;
  // The range loop also visits the literal's terminating NUL, and this check leaves it out of the
  // text.
  for (char letter : kLetters) {
    if (letter != '\0') notice.push_back(letter);
  }
  return notice;
}

void CountMonitors(RuntimeState &state) {
  const std::int32_t monitors = state.monitor_counter ? state.monitor_counter() : 0;
  // A missing counter and a negative result both give 0, and 0 is also what the application
  // services receive.
  state.monitor_count = monitors > 0 ? monitors : 0;
  TheApplicationServices().SetMonitorCount(state.monitor_count);
}

}  // namespace

bool StartRuntime() {
  std::lock_guard guard(StateLock());
  RuntimeState &state = State();
  // A running runtime is torn down first, so each Initialize below starts from empty state and no
  // id is registered twice.
  if (state.started) StopRuntime();

  DebugSystem &debug = TheDebugSystem();
  debug.Initialize("debug.out");
  DebugMessage(1, "Debug System initialized...");
  state.debug_started = true;

  MemoryManager &memory = TheMemoryManager();
  memory.Initialize();
  state.memory_started = true;

  InterfaceManager &interfaces = TheInterfaceManager();
  interfaces.Initialize();
  state.interfaces = &interfaces;

  (void)interfaces.Register("DBG", &debug, 0);
  DebugMessage(1, "Debug System interface registered...");
  (void)interfaces.Register("MEM", &memory, 0);
  DebugMessage("Memory Manager interface registered...");

  DllLibraryManager &dll = TheDllLibraryManager();
  dll.Initialize();
  (void)interfaces.Register("DLL", &dll, 0);
  DebugMessage("DLL Library Manager initialized...");

  TheFileManager().Initialize();
  (void)interfaces.Register("FMG", &TheFileManagerInterface(), 0);

  RandomTable &random = TheRandomTable();
  random.Seed(1);
  (void)interfaces.Register("RND", &random, 0);

  ClockService &clock = TheClock();
  (void)clock.Initialize();
  (void)interfaces.Register("CLK", &clock, 0);

  OptionIniFileHolder &options = TheOptionIniFileHolder();
  options.Initialize();
  (void)interfaces.Register("OPT", &options, 0);

  ApplicationServices &app = TheApplicationServices();
  // Once "APP" is registered, the three Gets raise the counts of "DLL", "FMG" and "RND" to 1.
  // StopRuntime's Releases bring them back to 0 so that Unregister finds no reference left.
  app.Initialize();
  (void)interfaces.Register("APP", &app, 0);
  (void)interfaces.Get("DLL", state.dll);
  (void)interfaces.Get("FMG", state.fmg);
  (void)interfaces.Get("RND", state.rnd);
  state.app = &app;
  state.maker_notice = AssembleMakerNotice();
  state.version_text = VersionText();

  CountMonitors(state);
  state.started = true;
  return true;
}

void StopRuntime() {
  std::lock_guard guard(StateLock());
  RuntimeState &state = State();
  if (!state.started) return;
  InterfaceManager &interfaces = *state.interfaces;

  ApplicationServices &app = TheApplicationServices();
  // The main window is detached before any service stops.
  app.AttachMainWindow(nullptr);
  state.maker_notice.clear();
  state.version_text.clear();
  state.app = nullptr;
  (void)interfaces.Release("RND", state.rnd);
  (void)interfaces.Release("FMG", state.fmg);
  // Plug-in libraries are unloaded while "DLL" is still registered, before the reference taken at
  // start-up is released.
  TheDllLibraryManager().UnloadAll();
  (void)interfaces.Release("DLL", state.dll);
  app.RemoveAllMessageCallbacks();
  (void)interfaces.Unregister("APP");

  TheOptionIniFileHolder().Shutdown();
  (void)interfaces.Unregister("OPT");

  TheClock().Shutdown();
  (void)interfaces.Unregister("CLK");

  (void)interfaces.Unregister("RND");

  // The File Manager reports its own "File Manager deinitialized...".
  TheFileManager().Shutdown();
  (void)interfaces.Unregister("FMG");

  TheDllLibraryManager().Shutdown();
  (void)interfaces.Unregister("DLL");

  (void)interfaces.Unregister("MEM");
  DebugMessage("Memory Manager interface unregistered...");
  (void)interfaces.Unregister("DBG");
  DebugMessage(1, "Debug System interface unregistered...");

  // Any entry still registered, such as one a plug-in left behind, is reported if it is still
  // acquired and is then freed.
  interfaces.Shutdown();
  state.interfaces = nullptr;

  TheMemoryManager().Shutdown();
  state.memory_started = false;

  // Reported before Close so that the message still reaches debug.out.
  DebugMessage(1, "Debug System deinitialized...");
  TheDebugSystem().Close();
  state.debug_started = false;
  state.started = false;
}

bool IsRuntimeStarted() {
  std::lock_guard guard(StateLock());
  return State().started;
}

std::string RuntimeMakerNotice() {
  std::lock_guard guard(StateLock());
  return State().maker_notice;
}

std::string RuntimeVersionText() {
  std::lock_guard guard(StateLock());
  return State().version_text;
}

void SetMonitorCounter(MonitorCounter counter) {
  std::lock_guard guard(StateLock());
  RuntimeState &state = State();
  state.monitor_counter = std::move(counter);
  if (state.started) CountMonitors(state);
}

std::int32_t CountedMonitors() {
  std::lock_guard guard(StateLock());
  return State().monitor_count;
}

void AttachApplicationWindow(ApplicationWindow *window) {
  std::lock_guard guard(StateLock());
  // Refused while stopped, because StopRuntime is what detaches the window and would not run again
  // to do it.
  if (!State().started) return;
  TheApplicationServices().AttachMainWindow(window);
}

}  // namespace ordwright
