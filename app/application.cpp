#include "app/application.h"

#include <cstdio>

#include "app/batch_mode.h"
#include "app/batch_usage.h"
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

}  // namespace

int RunApplication(int argc, char **argv, const EditorEntry &editor) {
  RuntimeScope runtime;
  const CommandLine arguments(argc, argv);
  if (arguments.WordCount() > 0) {
    const int status = RunBatchMode(arguments, stdout, stderr);
    std::fflush(stdout);
    return status;
  }
  if (editor) return editor(argc, argv);
  PrintBatchUsage(stdout);
  return 1;
}

}  // namespace ordwright
