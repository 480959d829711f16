/*
 * Writes new contents for a file through a uniquely named temporary file beside it, then renames
 * that over the target, so readers see either the old contents or the complete new ones.
 * FollowLinks picks the real target, so a symbolic link is kept and its destination replaced.
 * WriteAll, fsync, close and rename run in that order, and the first errno among them is what Fail
 * reports.
 */
#include "config/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "util/path.h"

namespace ordwright {
namespace {

bool Fail(std::string *error, const std::string &path, int error_number) {
  if (error != nullptr) *error = path + ": " + std::strerror(error_number);
  return false;
}

// The file a link points at (as a path), or `path` itself.
std::string FollowLinks(const std::string &path) {
  struct stat info {};
  // Only a path that is itself a link is resolved; realpath then follows the whole chain, and if
  // it fails the link path is used as given.
  if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved) != nullptr) return resolved;
  return path;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write of zero bytes would loop forever, so it is turned into EIO to give the caller an
    // errno.
    if (written == 0) {
      errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

bool ReplaceFileContents(const std::string &path, std::string_view bytes, std::string *error) {
  if (path.empty()) return Fail(error, path, ENOENT);
  const std::string target = FollowLinks(path);
  const std::string folder = FolderOf(target);

  static std::atomic<unsigned> counter{0};
  std::string temporary;
  int fd = -1;
  // O_EXCL refuses any name that already exists; the process id and the shared counter make a
  // clash unlikely, and only EEXIST earns another try.
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = folder + "/." + FileNameOf(target) + ".tmp" + std::to_string(getpid()) + "_" +
                std::to_string(counter.fetch_add(1));
    // 0666 less the umask, as any newly created file gets.
    fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return Fail(error, target, errno);
  }
  if (fd < 0) return Fail(error, target, EEXIST);

  int failure = 0;
  struct stat existing {};
  if (stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
    (void)fchmod(fd, existing.st_mode & 07777);
  }
  // The data reaches the disk before the rename, so the target is never renamed to a partly
  // written file.
  if (!WriteAll(fd, bytes) || fsync(fd) != 0) failure = errno;
  if (close(fd) != 0 && failure == 0) failure = errno;
  if (failure == 0 && rename(temporary.c_str(), target.c_str()) != 0) failure = errno;
  if (failure != 0) {
    unlink(temporary.c_str());
    return Fail(error, target, failure);
  }
  // Make the rename itself durable; a failure here leaves a complete file.
  const int folder_fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_fd >= 0) {
    (void)fsync(folder_fd);
    close(folder_fd);
  }
  return true;
}

}  // namespace ordwright
