/*
 * Loads real shared libraries built beside the tests through DllLibraryManager, which shares an
 * InterfaceManager with the test. The plug-in's entry points record InitDLL and ExitDLL in
 * EventLog, reached through the "LOG" interface. The test plug-in registers "TPL", whose
 * acquisition blocks unloading. The tests check load counting, when the library is really freed,
 * and how the file path is composed from folder and name.
 */
#include "runtime/dll_library_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/interface_manager.h"
#include "tests/runtime/test_plugin_api.h"
#include "tests/support/temporary_folder.h"
#include "util/debug_message.h"

namespace ordwright {
namespace {

using Strings = std::vector<std::string>;

// Collects the event names the plug-in reports, so a test can check how often InitDLL and ExitDLL
// ran.
class EventLog : public test::PluginEventLog {
 public:
  void Record(const char *event) override { events.emplace_back(event); }
  Strings events;
};

// A real plug-in library (built beside the tests) loaded with the real loader
// into a manager of its own.
class DllLibraryManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registered under owner tag 0 before any load, so the plug-in can find it during InitDLL.
    ASSERT_TRUE(interfaces_.Register("LOG", &log_, 0));
    dll_.SetFolder(ORDWRIGHT_TEST_PLUGIN_DIR);
  }

  InterfaceManager interfaces_;
  EventLog log_;
  // Declared after interfaces_ because it keeps a reference to it; members are built in
  // declaration order.
  DllLibraryManager dll_{interfaces_};
};

TEST_F(DllLibraryManagerTest, LoadCallsInitDllWhichRegistersTheLibrarysInterfaces) {
  ASSERT_EQ(dll_.Load("ordwright_test_plugin"), 1);
  // The composed path is the folder, a slash, the name, and ".so" added because the name has no
  // extension.
  EXPECT_EQ(dll_.ComposedPath(), std::string(ORDWRIGHT_TEST_PLUGIN_DIR) + "/ordwright_test_plugin.so");
  EXPECT_EQ(log_.events, Strings{"InitDLL"});
  EXPECT_EQ(dll_.ReferenceCount("ordwright_test_plugin"), 1);

  test::PluginService *service = nullptr;
  ASSERT_TRUE(interfaces_.Get("TPL", service));
  EXPECT_EQ(service->Answer(), 42);
  EXPECT_TRUE(interfaces_.Release("TPL", service));
}

// Two loads call InitDLL once and count twice. The first Unload only lowers the count and logs
// "still in use (1)". The second frees the library, and its ExitDLL unregisters TPL. A third
// Unload finds nothing and returns 0.
TEST_F(DllLibraryManagerTest, UnloadFreesOnlyWhenTheLastLoadIsMatched) {
  ASSERT_EQ(dll_.Load("ordwright_test_plugin"), 1);
  ASSERT_EQ(dll_.Load("ordwright_test_plugin"), 1);
  EXPECT_EQ(log_.events, Strings{"InitDLL"}) << "a second load only counts";

  ScopedDebugCapture capture;
  EXPECT_EQ(dll_.Unload("ordwright_test_plugin"), 1);
  EXPECT_EQ(capture.messages(), Strings{"...DLL library ordwright_test_plugin still in use (1)."});
  EXPECT_TRUE(dll_.IsLoaded("ordwright_test_plugin"));

  EXPECT_EQ(dll_.Unload("ordwright_test_plugin"), 1);
  EXPECT_EQ(log_.events, (Strings{"InitDLL", "ExitDLL"}));
  EXPECT_FALSE(dll_.IsLoaded("ordwright_test_plugin"));
  EXPECT_EQ(interfaces_.ReferenceCount("TPL"), std::nullopt) << "ExitDLL unregistered it";
  EXPECT_EQ(interfaces_.ReferenceCount("LOG"), 0);

  EXPECT_EQ(dll_.Unload("ordwright_test_plugin"), 0);
  EXPECT_TRUE(capture.Contains("...unable to free DLL library ordwright_test_plugin."));
}

// While TPL is acquired, Unload is refused and the library stays loaded, although its count
// already drops to 0. Once TPL is released, the next Unload frees it even from count 0.
TEST_F(DllLibraryManagerTest, UnloadIsRefusedWhileTheLibrarysInterfaceIsAcquired) {
  ASSERT_EQ(dll_.Load("ordwright_test_plugin"), 1);
  test::PluginService *service = nullptr;
  ASSERT_TRUE(interfaces_.Get("TPL", service));

  ScopedDebugCapture capture;
  EXPECT_EQ(dll_.Unload("ordwright_test_plugin"), 0);
  EXPECT_EQ(capture.messages(), Strings{"...unable to free DLL library ordwright_test_plugin."});
  EXPECT_TRUE(dll_.IsLoaded("ordwright_test_plugin"));
  EXPECT_EQ(dll_.ReferenceCount("ordwright_test_plugin"), 0);
  EXPECT_EQ(service->Answer(), 42) << "the library's code is still there";

  ASSERT_TRUE(interfaces_.Release("TPL", service));
  EXPECT_EQ(dll_.Unload("ordwright_test_plugin"), 1);
  EXPECT_EQ(log_.events, (Strings{"InitDLL", "ExitDLL"}));
}

// UnloadAll frees a library whatever its load count, unless one of its interfaces is acquired. The
// refused library is freed by a later UnloadAll once TPL is released.
TEST_F(DllLibraryManagerTest, UnloadAllKeepsOnlyLibrariesWhoseInterfacesAreAcquired) {
  ASSERT_EQ(dll_.Load("ordwright_plain_plugin"), 1);
  ASSERT_EQ(dll_.Load("ordwright_plain_plugin"), 1);
  ASSERT_EQ(dll_.Load("ordwright_test_plugin"), 1);
  test::PluginService *service = nullptr;
  ASSERT_TRUE(interfaces_.Get("TPL", service));

  ScopedDebugCapture capture;
  EXPECT_EQ(dll_.UnloadAll(), 0);
  EXPECT_EQ(capture.messages(), (Strings{"Freeing DLL library ordwright_plain_plugin.",
                                         "...unable to free DLL library ordwright_test_plugin."}));
  EXPECT_FALSE(dll_.IsLoaded("ordwright_plain_plugin")) << "freed whatever its count";
  EXPECT_TRUE(dll_.IsLoaded("ordwright_test_plugin"));

  ASSERT_TRUE(interfaces_.Release("TPL", service));
  EXPECT_EQ(dll_.UnloadAll(), 0);
  EXPECT_EQ(dll_.LibraryCount(), 0);
  EXPECT_EQ(log_.events, (Strings{"InitDLL", "ExitDLL"}));
}

// Composition rules: an empty folder becomes "./"; backslashes become slashes; a trailing
// separator is not doubled; ".so" is added only when the name has no extension ("Sim.dll" and
// "Sim.SO" are kept). A failed load logs and lists nothing.
TEST(DllLibraryManager, FailedLoadsListNothingAndNameTheComposedFile) {
  InterfaceManager interfaces;
  DllLibraryManager dll(interfaces);
  struct Case {
    const char *folder;
    const char *name;
    const char *composed;
  };
  const Case cases[] = {
      {"", "Sim.dll", "./Sim.dll"},
      {"Plugins", "Sim", "Plugins/Sim.so"},
      {"Plugins\\", "Sim.SO", "Plugins/Sim.SO"},
      {"/opt/none", "lib\\Sim", "/opt/none/lib/Sim.so"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    dll.SetFolder(c.folder);
    ScopedDebugCapture capture;
    EXPECT_EQ(dll.Load(c.name), 0);
    EXPECT_EQ(dll.ComposedPath(), c.composed);
    EXPECT_EQ(capture.messages(), Strings{"...unable to load DLL library " + std::string(c.name) + "!"});
    EXPECT_EQ(dll.LibraryCount(), 0);
  }
  EXPECT_EQ(dll.GetFolder(), "/opt/none");
  dll.SetFolder("");
  // GetFolder returns the folder as stored, so an empty folder reads back as "./".
  EXPECT_EQ(dll.GetFolder(), "./");
  EXPECT_EQ(dll.Load(""), 0);
}

// A file with only the ELF header bytes and no real library behind them must fail to load and must
// not be listed.
TEST(DllLibraryManager, AFileThatIsNoLibraryIsNotLoaded) {
  const testing::TemporaryFolder folder;
  std::ofstream(folder / "junk.so", std::ios::binary) << "\x7f"
                                                         "ELF but nothing more";
  InterfaceManager interfaces;
  DllLibraryManager dll(interfaces);
  dll.SetFolder(folder.path());
  EXPECT_EQ(dll.Load("junk"), 0);
  EXPECT_EQ(dll.LibraryCount(), 0);
}

}  // namespace
}  // namespace ordwright
