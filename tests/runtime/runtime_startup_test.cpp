/*
 * Checks the runtime's start and stop order. StartRuntime logs each subsystem and registers eight
 * interfaces in a fixed order, keeping its own reference on DLL, FMG and RND only. StopRuntime
 * unregisters them in reverse, reports any interface still held, and frees plug-in libraries so
 * their ExitDLL runs. Debug output is captured with ScopedDebugCapture and either compared whole
 * or searched. The fixture stops the runtime and clears the monitor counter after each test.
 */
#include "runtime/runtime_startup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/file_manager.h"
#include "runtime/dll_library_manager.h"
#include "runtime/file_manager_interface.h"
#include "runtime/interface_manager.h"
#include "tests/runtime/test_plugin_api.h"
#include "util/debug_message.h"

namespace ordwright {
namespace {

using Strings = std::vector<std::string>;

// Every test leaves the runtime stopped, whatever it asserted.
class RuntimeStartupTest : public testing::Test {
 protected:
  // TearDown runs even after a failed ASSERT, so a test that returned early cannot leave services
  // registered or a monitor counter for the next test's StartRuntime.
  void TearDown() override {
    StopRuntime();
    SetMonitorCounter({});
  }
};

TEST_F(RuntimeStartupTest, StartRegistersTheServicesInOrderAndHoldsDllFmgAndRnd) {
  ScopedDebugCapture capture;
  ASSERT_TRUE(StartRuntime());
  EXPECT_EQ(capture.messages(),
            (Strings{"Debug System initialized...", "Interface Manager initialized...",
                     "Debug System interface registered...", "Memory Manager interface registered...",
                     "DLL Library Manager initialized...", "FileManager initialized..."}));

  InterfaceManager &interfaces = TheInterfaceManager();
  const Strings order = {"DBG", "MEM", "DLL", "FMG", "RND", "CLK", "OPT", "APP"};
  EXPECT_EQ(interfaces.RegisteredIds(), order);
  for (const std::string &id : order) {
    SCOPED_TRACE(id);
    // Start holds one reference on these three; the others are registered but never acquired.
    const bool shared = id == "DLL" || id == "FMG" || id == "RND";
    EXPECT_EQ(interfaces.ReferenceCount(id), shared ? 1 : 0);
  }
  EXPECT_TRUE(IsRuntimeStarted());
  EXPECT_FALSE(RuntimeMakerNotice().empty());
  EXPECT_EQ(RuntimeVersionText(), "v04.24.06");
  EXPECT_TRUE(TheFileManager().IsInitialized());
}

TEST_F(RuntimeStartupTest, StartUpsOwnReferenceCountsBesideOtherHolders) {
  ASSERT_TRUE(StartRuntime());
  InterfaceManager &interfaces = TheInterfaceManager();
  FileManagerInterface *a = nullptr;
  FileManagerInterface *b = nullptr;
  ASSERT_TRUE(interfaces.Get("FMG", a));
  ASSERT_TRUE(interfaces.Get("FMG", b));
  // Both Gets return the wrapper whose Manager is the global File Manager.
  EXPECT_EQ(&a->Manager(), &TheFileManager());
  ASSERT_TRUE(interfaces.Release("FMG", a));
  // Start's own reference plus b remain after releasing a, so 1 + 2 - 1 = 2.
  EXPECT_EQ(interfaces.ReferenceCount("FMG"), 2);
  ASSERT_TRUE(interfaces.Release("FMG", b));
}

TEST_F(RuntimeStartupTest, StopUnregistersInReverseWithTheApplicationServicesFirst) {
  ASSERT_TRUE(StartRuntime());
  ScopedDebugCapture capture;
  StopRuntime();
  // The File and DLL Library Managers deinitialize before their interfaces are removed. The Debug
  // System goes last, so every earlier step is still logged.
  EXPECT_EQ(capture.messages(), (Strings{
                                    "Interface APP successfully unregistered.",
                                    "Interface OPT successfully unregistered.",
                                    "Interface CLK successfully unregistered.",
                                    "Interface RND successfully unregistered.",
                                    "File Manager deinitialized...",
                                    "Interface FMG successfully unregistered.",
                                    "DLL Library Manager deinitialized...",
                                    "Interface DLL successfully unregistered.",
                                    "Interface MEM successfully unregistered.",
                                    "Memory Manager interface unregistered...",
                                    "Interface DBG successfully unregistered.",
                                    "Debug System interface unregistered...",
                                    "Interface Manager deinitialized...",
                                    "Debug System deinitialized...",
                                }));

  EngineInterface *fmg = nullptr;
  EXPECT_FALSE(TheInterfaceManager().Get("FMG", fmg));
  EXPECT_FALSE(IsRuntimeStarted());
  EXPECT_TRUE(RuntimeMakerNotice().empty());
  EXPECT_FALSE(TheFileManager().IsInitialized());
}

TEST_F(RuntimeStartupTest, StopReportsAnInterfaceLeftAcquired) {
  ASSERT_TRUE(StartRuntime());
  class Extra : public EngineInterface {
  } extra;
  InterfaceManager &interfaces = TheInterfaceManager();
  ASSERT_TRUE(interfaces.Register("XYZ", &extra, 0));
  EngineInterface *held = nullptr;
  // Three Gets and no Release leave a count of 3. Stop reports it by id and still removes the
  // interface.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(interfaces.Get("XYZ", held));

  ScopedDebugCapture capture;
  StopRuntime();
  EXPECT_TRUE(capture.Contains("...Interface XYZ has reference count of 3."));
  EXPECT_TRUE(interfaces.RegisteredIds().empty());
}

TEST_F(RuntimeStartupTest, StopFreesPluginLibrariesNoLongerInUse) {
  class Log : public test::PluginEventLog {
   public:
    void Record(const char *event) override { events.emplace_back(event); }
    Strings events;
  } log;
  ASSERT_TRUE(StartRuntime());
  // LOG must be registered before the load, because the plug-in looks it up only in its InitDLL.
  ASSERT_TRUE(TheInterfaceManager().Register("LOG", &log, 0));
  DllLibraryManager &dll = TheDllLibraryManager();
  dll.SetFolder(ORDWRIGHT_TEST_PLUGIN_DIR);
  ASSERT_EQ(dll.Load("ordwright_test_plugin"), 1);

  ScopedDebugCapture capture;
  StopRuntime();
  // Stop ran the plug-in's ExitDLL and then freed the library, leaving none loaded.
  EXPECT_EQ(log.events, (Strings{"InitDLL", "ExitDLL"}));
  EXPECT_TRUE(capture.Contains("Freeing DLL library ordwright_test_plugin."));
  EXPECT_EQ(dll.LibraryCount(), 0);
}

TEST_F(RuntimeStartupTest, MonitorsAreCountedAtStartOrWhenTheCounterArrives) {
  ASSERT_TRUE(StartRuntime());
  EXPECT_EQ(CountedMonitors(), 0) << "no counter: batch mode";
  // Without a counter the result is 0. A counter set while running is used at once, and one set
  // before Start is used by that Start.
  SetMonitorCounter([] { return 2; });
  EXPECT_EQ(CountedMonitors(), 2);
  StopRuntime();
  SetMonitorCounter([] { return 1; });
  ASSERT_TRUE(StartRuntime());
  EXPECT_EQ(CountedMonitors(), 1);
}

}  // namespace
}  // namespace ordwright
