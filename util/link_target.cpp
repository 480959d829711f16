/*
 * Follows chains of symbolic links by hand with lstat and readlink, and splits paths at their last
 * '/' so callers can name a file's folder or its neighbours.
 */
#include "util/link_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace ordwright {
namespace {

// As many links as the system itself follows in one path.
constexpr int kMaxLinks = 40;

}  // namespace

int FollowSymbolicLinks(std::string &path) {
  for (int hop = 0; hop < kMaxLinks; ++hop) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return 0;
    // A link's st_size is its target's length; 255 is guessed when it reports 0, and one spare
    // byte lets a full read show that the target grew.
    std::vector<char> link(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
    const ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
    if (length < 0) return errno;
    if (static_cast<std::size_t>(length) >= link.size()) continue;  // grew meanwhile: read again
    const std::string next(link.data(), static_cast<std::size_t>(length));
    const std::size_t slash = path.rfind('/');
    // A relative target replaces the last part: "d/link" pointing to "x" gives "d/x".
    path = next.starts_with('/') || slash == std::string::npos ? next : path.substr(0, slash + 1) + next;
  }
  return ELOOP;
}

std::string FolderPart(const std::string &path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// For a bare name rfind gives npos, and npos + 1 wraps to 0, keeping the whole path.
std::string NamePart(const std::string &path) { return path.substr(path.rfind('/') + 1); }

std::string SiblingPath(const std::string &path, std::string_view name) {
  return path.substr(0, path.rfind('/') + 1) + std::string(name);
}

}  // namespace ordwright
