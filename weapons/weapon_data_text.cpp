#include "weapons/weapon_data_text.h"

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <system_error>

#include "weapons/weapon_writer.h"

namespace ordwright {
namespace {

// A fresh folder under the system's temporary folder, removed with its
// content when the object goes; empty path when it could not be made.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::error_code error;
    std::string pattern = (std::filesystem::temp_directory_path(error) / "ordwright-text-XXXXXX").string();
    if (!error && ::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~ScratchFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder &) = delete;
  ScratchFolder &operator=(const ScratchFolder &) = delete;

  [[nodiscard]] const std::string &path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

Status WeaponDataText(WeaponList &list, std::string &text) {
  text.clear();
  try {
    const ScratchFolder folder;
    if (folder.path().empty()) return Status::SystemError("temporary folder", errno != 0 ? errno : EIO);
    const std::string path = folder.path() + "/weapons.ini";
    if (Status saved = WriteWeaponDataFile(path, list); !saved) return saved;
    std::ifstream in(path, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
      text.clear();
      return Status::SystemError(path, EIO);
    }
    return Status();
  } catch (const std::bad_alloc &) {
    text.clear();
    return Status::SystemError("weapon data text", ENOMEM);
  }
}

}  // namespace ordwright
