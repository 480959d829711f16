// A plug-in library for the DLL Library Manager's tests: it registers "TPL"
// under its module's owner tag in InitDLL, unregisters it in ExitDLL, and
// records both calls on the test's "LOG" interface when there is one.
#include "runtime/interface_manager.h"
#include "tests/runtime/test_plugin_api.h"

namespace {

class Service final : public ordwright::test::PluginService {
 public:
  int Answer() override { return 42; }
};

Service service;
ordwright::InterfaceManager *manager = nullptr;
ordwright::test::PluginEventLog *event_log = nullptr;

void Record(const char *event) {
  if (event_log != nullptr) event_log->Record(event);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int InitDLL(void *module,
                                                              ordwright::InterfaceManager *interfaces) {
  manager = interfaces;
  ordwright::EngineInterface *log = nullptr;
  // Only virtual calls: the library links nothing of the runtime.
  if (manager->Get("LOG", log)) event_log = static_cast<ordwright::test::PluginEventLog *>(log);
  Record("InitDLL");
  manager->Register("TPL", &service, ordwright::ModuleOwnerTag(module));
  return 1;
}

extern "C" __attribute__((visibility("default"))) void ExitDLL() {
  Record("ExitDLL");
  manager->Unregister("TPL");
  if (event_log != nullptr) {
    ordwright::EngineInterface *log = event_log;
    manager->Release("LOG", log);
    event_log = nullptr;
  }
  manager = nullptr;
}
