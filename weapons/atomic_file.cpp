#include "weapons/atomic_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace ordwright {
namespace {

std::string FolderOf(const std::string &path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Makes the rename itself durable; a failure here is not worth failing the
// save for (the content is already in place).
void SyncFolder(const std::string &folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

AtomicFile::~AtomicFile() { Abandon(); }

void AtomicFile::Fail(const std::string &path, int error_number) {
  if (error_.empty()) error_ = path + ": " + std::strerror(error_number);
}

bool AtomicFile::Open(std::string_view target) {
  Abandon();
  error_.clear();
  finished_ = false;
  target_ = std::string(target);
  // The temporary name starts with the target's own name so that a leftover
  // from a crash is easy to recognise beside it.
  std::string pattern = target_ + ".tmp-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  descriptor_ = ::mkstemp(name.data());
  if (descriptor_ < 0) {
    Fail(target_, errno);
    return false;
  }
  temporary_ = name.data();
  // mkstemp creates the file 0600; a saved data file gets the usual
  // permissions, as a plain create would give it.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(descriptor_, 0666 & ~mask);
  return true;
}

bool AtomicFile::Write(const void *data, std::size_t size) {
  if (descriptor_ < 0 || !error_.empty()) return false;
  const char *bytes = static_cast<const char *>(data);
  while (size > 0) {
    const ssize_t written = ::write(descriptor_, bytes, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail(target_, errno);
      return false;
    }
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

bool AtomicFile::Finish() {
  if (descriptor_ < 0) {
    if (error_.empty()) error_ = target_ + ": not open";
    return false;
  }
  if (error_.empty() && ::fsync(descriptor_) != 0) Fail(target_, errno);
  if (::close(descriptor_) != 0) Fail(target_, errno);
  descriptor_ = -1;
  finished_ = error_.empty();
  return finished_;
}

bool AtomicFile::AdoptWritten(bool written) {
  if (descriptor_ >= 0) {
    ::close(descriptor_);
    descriptor_ = -1;
  }
  if (!written && error_.empty()) error_ = target_ + ": unable to write";
  finished_ = written && error_.empty() && !temporary_.empty();
  return finished_;
}

bool AtomicFile::Commit() {
  if (!finished_) {
    if (error_.empty()) error_ = target_ + ": not finished";
    return false;
  }
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    Fail(target_, errno);
    return false;
  }
  temporary_.clear();
  finished_ = false;
  SyncFolder(FolderOf(target_));
  return true;
}

void AtomicFile::Abandon() {
  if (descriptor_ >= 0) {
    ::close(descriptor_);
    descriptor_ = -1;
  }
  if (!temporary_.empty()) {
    ::unlink(temporary_.c_str());
    temporary_.clear();
  }
  finished_ = false;
}

}  // namespace ordwright
