#pragma once

#include "files/file_manager.h"
#include "runtime/engine_interface.h"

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
