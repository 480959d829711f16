/*
 * Wraps POSIX calls on the owned descriptor. ReadFully and WriteFully loop until the whole count
 * has moved, stopping early at end of file, on an error or on a zero-byte write.
 */
#include "files/file_descriptor.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace ordwright {

void FileDescriptor::Reset() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

std::int64_t FileDescriptor::ReadFully(void *buffer, std::int64_t n) const {
  auto *out = static_cast<char *>(buffer);
  std::int64_t done = 0;
  while (done < n) {
    const ssize_t got = ::read(fd_, out + done, static_cast<std::size_t>(n - done));
    // EINTR is retried without counting anything. Any other error or a zero result ends the loop,
    // so the total may be short but is never negative.
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += got;
  }
  return done;
}

std::int64_t FileDescriptor::WriteFully(const void *buffer, std::int64_t n) const {
  const auto *in = static_cast<const char *>(buffer);
  std::int64_t done = 0;
  while (done < n) {
    const ssize_t put = ::write(fd_, in + done, static_cast<std::size_t>(n - done));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) break;
    done += put;
  }
  return done;
}

std::int64_t FileDescriptor::SeekTo(std::int64_t offset, int whence) const {
  return ::lseek(fd_, static_cast<off_t>(offset), whence);
}

std::int64_t FileDescriptor::Length() const {
  struct stat info {};
  if (::fstat(fd_, &info) != 0) return -1;
  return info.st_size;
}

}  // namespace ordwright
