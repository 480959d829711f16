#pragma once

#include <cstdint>
#include <utility>

namespace ordwright {

// Owns one OS file descriptor and closes it when destroyed; -1 means none.
class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() { Reset(); }
  FileDescriptor(FileDescriptor &&other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileDescriptor &operator=(FileDescriptor &&other) noexcept {
    if (this != &other) {
      Reset();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  FileDescriptor(const FileDescriptor &) = delete;
  FileDescriptor &operator=(const FileDescriptor &) = delete;

  [[nodiscard]] int get() const { return fd_; }
  [[nodiscard]] bool valid() const { return fd_ >= 0; }
  // Closes the descriptor (if any) and holds none.
  void Reset();

  // Reads up to `n` bytes, retrying short reads and interrupts, until `n`
  // bytes, the end of the file or an error. Returns the bytes read.
  [[nodiscard]] std::int64_t ReadFully(void *buffer, std::int64_t n) const;
  // Writes `n` bytes, retrying short writes. Returns the bytes written.
  [[nodiscard]] std::int64_t WriteFully(const void *buffer, std::int64_t n) const;
  // lseek; the new position, or -1.
  std::int64_t SeekTo(std::int64_t offset, int whence) const;
  // The file's length from fstat, or -1.
  [[nodiscard]] std::int64_t Length() const;

 private:
  int fd_ = -1;
};

}  // namespace ordwright
