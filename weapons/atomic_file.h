#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ordwright {

// A file written beside its target under a temporary name and renamed over
// the target only when complete, so the target always holds either its old
// or its new content, also when the process dies half-way.
//
// Usage: Open, Write..., Finish (flushes to disk and closes), then Commit.
// A file that is destroyed before Commit removes its temporary file and
// leaves the target untouched. Not copyable.
class AtomicFile {
 public:
  AtomicFile() = default;
  ~AtomicFile();
  AtomicFile(const AtomicFile &) = delete;
  AtomicFile &operator=(const AtomicFile &) = delete;

  // Creates the temporary file in the target's folder. False, with the
  // reason in error(), when it cannot be created (missing folder, a folder
  // that is a file, no permission).
  [[nodiscard]] bool Open(std::string_view target);
  // Appends `size` bytes. False once any write failed (disk full, file size
  // limit); the failure sticks until the file is abandoned.
  [[nodiscard]] bool Write(const void *data, std::size_t size);
  [[nodiscard]] bool Write(std::string_view text) { return Write(text.data(), text.size()); }
  // Flushes the content to the disk and closes the temporary file. False when
  // any step of the writing failed.
  [[nodiscard]] bool Finish();
  // For content that another writer puts at temporary_path() (replacing the
  // file there and flushing it): closes this object's handle and takes
  // `written` as the result of that writing. False when it failed.
  [[nodiscard]] bool AdoptWritten(bool written);
  // Renames the finished temporary file over the target and flushes the
  // folder. False when the rename failed; the target is then unchanged.
  [[nodiscard]] bool Commit();
  // Removes the temporary file (when any) without touching the target.
  void Abandon();

  [[nodiscard]] const std::string &target() const { return target_; }
  [[nodiscard]] const std::string &temporary_path() const { return temporary_; }
  // "path: reason" for the first failure; empty while all went well.
  [[nodiscard]] const std::string &error() const { return error_; }

 private:
  void Fail(const std::string &path, int error_number);

  std::string target_;
  std::string temporary_;
  std::string error_;
  int descriptor_ = -1;
  bool finished_ = false;
};

}  // namespace ordwright
