#pragma once

#include <cstdint>
#include <string_view>

namespace ordwright {

// The file operations that the path and file helpers (and anything else below
// the files layer) reach through the File Manager while it runs. The File
// Manager installs itself at start-up and uninstalls at shut-down; while none
// is installed the helpers act directly or answer 0, as each documents.
class FileService {
 public:
  virtual ~FileService() = default;
  // 1 on success, 0 for an empty name or failure.
  virtual int ChangeFolder(std::string_view folder) = 0;
  // 1 when a disk file (or, unless disk_only, a catalog entry) has the name.
  virtual int Exists(std::string_view name, bool disk_only) = 0;
  // Size in bytes; 0 when the file is not found.
  virtual std::int64_t Size(std::string_view name) = 0;
  // 1 on success, 0 on failure.
  virtual int PushFolder() = 0;
  virtual void PopFolder() = 0;
};

// The running File Manager, or nullptr. Not owned.
FileService *InstalledFileService();
// Installs `service` (nullptr uninstalls). The caller keeps ownership and
// uninstalls before the service is destroyed.
void InstallFileService(FileService *service);

}  // namespace ordwright
