#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

namespace ordwright::testing {

// A fresh folder under the system's temporary folder, removed with everything
// in it when the object goes. `path()` is empty when it could not be made.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ordwright-test-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
  }
  ~TemporaryFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder &) = delete;
  TemporaryFolder &operator=(const TemporaryFolder &) = delete;

  [[nodiscard]] const std::string &path() const { return path_; }
  [[nodiscard]] std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }

  // Writes `bytes` to `name` (relative to the folder), creating the folders on the way.
  void Write(std::string_view name, std::string_view bytes) const {
    const std::filesystem::path file = *this / name;
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
  }

  // The bytes of `name`, or `when_missing` when it cannot be opened.
  [[nodiscard]] std::string Read(std::string_view name, std::string_view when_missing = {}) const {
    std::ifstream in(*this / name, std::ios::binary);
    if (!in) return std::string(when_missing);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::string path_;
};

// Makes `folder` the working folder while it lives, then returns to the previous one.
class ScopedWorkingFolder {
 public:
  explicit ScopedWorkingFolder(const std::filesystem::path &folder)
      : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~ScopedWorkingFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
  }
  ScopedWorkingFolder(const ScopedWorkingFolder &) = delete;
  ScopedWorkingFolder &operator=(const ScopedWorkingFolder &) = delete;

 private:
  std::filesystem::path previous_;
};

// A temporary folder that is the working folder (and so the File Manager's data
// folder "./") while it lives.
class TemporaryWorkingFolder : public TemporaryFolder {
 public:
  TemporaryWorkingFolder() : working_(path()) {}

 private:
  ScopedWorkingFolder working_;
};

}  // namespace ordwright::testing
