#pragma once

#include "runtime/engine_interface.h"
#include "runtime/file_manager.h"

namespace ordwright {

// The File Manager as the Interface Manager registers it under "FMG": the
// files layer knows nothing of the registry, so this adapter carries it.
class FileManagerInterface : public EngineInterface {
 public:
  explicit FileManagerInterface(FileManager &manager) : manager_(manager) {}
  [[nodiscard]] FileManager &Manager() const { return manager_; }

 private:
  FileManager &manager_;
};

}  // namespace ordwright
