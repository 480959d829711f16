#include "util/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "util/link_target.h"

namespace ordwright {
namespace {

constexpr std::chrono::milliseconds kRetryInterval{50};

}  // namespace

std::string SaveLock::LockFilePath(const std::string &path) {
  const std::string folder = FolderPart(path);
  return (folder == "/" ? "" : folder) + "/." + NamePart(path) + ".ordwright-lock";
}

Status SaveLock::Lock(std::string_view path, std::chrono::milliseconds patience) {
  Unlock();
  std::string target(path);
  if (const int error = FollowSymbolicLinks(target); error != 0)
    return Status::SystemError(std::string(path), error);
  const std::string lock_path = LockFilePath(target);
  const auto deadline = std::chrono::steady_clock::now() + patience;
  for (;;) {
    // Read access is all flock needs, so that the users who share a folder
    // can all open a lock file any one of them made.
    const int fd = ::open(lock_path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return Status::SystemError(std::string(path), errno);
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      // The previous holder removes the file as it unlocks; a lock taken on
      // the removed file guards nothing, so then the file is made anew.
      struct stat opened {};
      struct stat named {};
      if (::fstat(fd, &opened) == 0 && ::lstat(lock_path.c_str(), &named) == 0 &&
          opened.st_dev == named.st_dev && opened.st_ino == named.st_ino) {
        descriptor_ = fd;
        lock_path_ = lock_path;
        return Status();
      }
      ::close(fd);
      continue;
    }
    const int error = errno;
    ::close(fd);
    if (error != EWOULDBLOCK) return Status::SystemError(std::string(path), error);
    if (std::chrono::steady_clock::now() >= deadline) {
      return Status::Failure(std::string(path), "busy: another save of this file is in progress");
    }
    std::this_thread::sleep_for(kRetryInterval);
  }
}

void SaveLock::Unlock() {
  if (descriptor_ < 0) return;
  // Removed while still held, so that no one can lock the name in between
  // and believe it guards the files.
  (void)::unlink(lock_path_.c_str());
  ::close(descriptor_);
  descriptor_ = -1;
  lock_path_.clear();
}

}  // namespace ordwright
