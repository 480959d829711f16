/*
 * Uses stat, which follows symbolic links, to name the kind of a path that is no regular file; a
 * failed stat or a regular file gives nothing.
 */
#include "util/file_kind.h"

#include <sys/stat.h>

namespace ordwright {

std::optional<std::string> NotRegularFileReason(const std::string &path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return std::nullopt;
  const char *kind = "a special file";
  if (S_ISDIR(info.st_mode))
    kind = "a folder";
  else if (S_ISFIFO(info.st_mode))
    kind = "a FIFO (named pipe)";
  else if (S_ISCHR(info.st_mode))
    kind = "a character device";
  else if (S_ISBLK(info.st_mode))
    kind = "a block device";
  else if (S_ISSOCK(info.st_mode))
    kind = "a socket";
  return std::string("is ") + kind + ", not a regular file";
}

}  // namespace ordwright
