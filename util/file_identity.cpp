#include "util/file_identity.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "util/link_target.h"

namespace ordwright {
namespace {

// Security labels are the policy's to give; the new file has its own.
constexpr std::string_view kPolicyNamespace = "security.";
// Attempts at reading a list or value that keeps growing meanwhile.
constexpr int kReadAttempts = 4;
constexpr std::string_view kAccessAcl = "system.posix_acl_access";

// Reads a list or a value of unknown size with `read(buffer, size)`, which
// answers as listxattr and getxattr do. Nothing, with errno set, on failure.
template <typename Read>
std::optional<std::string> ReadSized(Read read) {
  for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
    const ssize_t size = read(nullptr, 0);
    if (size < 0) return std::nullopt;
    std::string buffer(static_cast<std::size_t>(size), '\0');
    const ssize_t got = read(buffer.data(), buffer.size());
    if (got >= 0) {
      buffer.resize(static_cast<std::size_t>(got));
      return buffer;
    }
    if (errno != ERANGE) return std::nullopt;
  }
  errno = ERANGE;
  return std::nullopt;
}

std::vector<std::string> SplitNames(const std::string &list) {
  std::vector<std::string> names;
  for (std::size_t start = 0; start < list.size();) {
    const std::size_t end = std::min(list.find('\0', start), list.size());
    if (end > start) names.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

std::optional<std::string> FileAttribute(int fd, const std::string &name) {
  return ReadSized(
      [&](char *buffer, std::size_t size) { return ::fgetxattr(fd, name.c_str(), buffer, size); });
}

// The owning group's permission bits of a file whose access ACL (the
// kernel's attribute form: a 4-byte version, then 8-byte entries of tag,
// permissions and id) is lost: with an ACL the mode's group bits are its
// mask, which may grant more than the owning group's own entry does.
mode_t GroupBitsWithoutAcl(const std::string &acl, mode_t group_bits) {
  constexpr std::size_t kHeader = 4;
  constexpr std::size_t kEntry = 8;
  constexpr unsigned kGroupObject = 0x04;
  for (std::size_t at = kHeader; at + kEntry <= acl.size(); at += kEntry) {
    const auto byte = [&](std::size_t i) {
      return static_cast<unsigned>(static_cast<unsigned char>(acl[at + i]));
    };
    if ((byte(0) | byte(1) << 8) == kGroupObject) return group_bits & ((byte(2) & 07) << 3);
  }
  return group_bits;
}

// Copies the target's attributes, with a warning for each that could not be
// copied. Returns the target's access ACL when it could not be copied.
std::optional<std::string> CopyAttributes(int fd, const std::string &target, std::string_view own_attribute,
                                          std::vector<std::string> &warnings) {
  std::optional<std::string> lost_acl;
  const std::optional<std::string> listed =
      ReadSized([&](char *buffer, std::size_t size) { return ::llistxattr(target.c_str(), buffer, size); });
  if (!listed) {
    // A file system without extended attributes gave the target none.
    if (errno != ENOTSUP)
      warnings.push_back("extended attributes of " + target + " not kept: " + std::strerror(errno));
    return lost_acl;
  }
  const std::vector<std::string> names = SplitNames(*listed);
  for (const std::string &name : names) {
    if (name == own_attribute) continue;
    const std::optional<std::string> value = ReadSized([&](char *buffer, std::size_t size) {
      return ::lgetxattr(target.c_str(), name.c_str(), buffer, size);
    });
    if (!value) {
      warnings.push_back("extended attribute " + name + " of " + target +
                         " not kept: " + std::strerror(errno));
      continue;
    }
    // A label or an inherited ACL that already matches needs no privilege.
    if (FileAttribute(fd, name) == value) continue;
    if (::fsetxattr(fd, name.c_str(), value->data(), value->size(), 0) != 0) {
      warnings.push_back("extended attribute " + name + " of " + target +
                         " not kept: " + std::strerror(errno));
      if (name == kAccessAcl) lost_acl = value;
    }
  }
  const std::optional<std::string> own =
      ReadSized([&](char *buffer, std::size_t size) { return ::flistxattr(fd, buffer, size); });
  if (!own) return lost_acl;
  for (const std::string &name : SplitNames(*own)) {
    if (name == own_attribute || name.starts_with(kPolicyNamespace)) continue;
    if (std::find(names.begin(), names.end(), name) != names.end()) continue;
    if (::fremovexattr(fd, name.c_str()) != 0) {
      warnings.push_back("extended attribute " + name + " that " + target +
                         " lacks was given to it by its folder: " + std::strerror(errno));
    }
  }
  return lost_acl;
}

}  // namespace

std::vector<std::string> KeepIdentity(int fd, const std::string &target, std::string_view own_attribute) {
  std::vector<std::string> warnings;
  struct stat existing {};
  if (::stat(target.c_str(), &existing) != 0 || !S_ISREG(existing.st_mode)) return warnings;
  // Owner first: a change of owner clears the set-ID bits that the mode then
  // restores. A user who may not give the file away may still keep its group
  // when a member of it.
  if (::fchown(fd, existing.st_uid, existing.st_gid) != 0) {
    const int error = errno;
    const bool group_kept = ::fchown(fd, static_cast<uid_t>(-1), existing.st_gid) == 0;
    if (existing.st_uid != ::geteuid() || !group_kept) {
      warnings.push_back((group_kept ? "owner of " : "owner and group of ") + target +
                         " not kept: " + std::strerror(error));
    }
  }
  mode_t mode = existing.st_mode & 07777;
  // Without its ACL the file must not widen what its group may do.
  if (const std::optional<std::string> lost_acl = CopyAttributes(fd, target, own_attribute, warnings))
    mode = (mode & ~mode_t{070}) | GroupBitsWithoutAcl(*lost_acl, mode & 070);
  struct stat made {};
  if (::fchmod(fd, mode) != 0) {
    warnings.push_back("mode of " + target + " not kept: " + std::strerror(errno));
  } else if (::fstat(fd, &made) == 0 && (made.st_mode & 07777) != mode) {
    warnings.push_back("mode of " + target + " not kept");
  }
  return warnings;
}

std::string OtherNamesWarning(const std::string &target) {
  struct stat info {};
  if (::stat(target.c_str(), &info) != 0 || info.st_nlink <= 1) return {};
  const std::string folder = FolderPart(target);
  const std::string own_name = NamePart(target);
  std::string names;
  nlink_t found = 0;
  if (DIR *listing = ::opendir(folder.c_str())) {
    while (const dirent *entry = ::readdir(listing)) {
      struct stat other {};
      if (entry->d_name == own_name ||
          ::fstatat(::dirfd(listing), entry->d_name, &other, AT_SYMLINK_NOFOLLOW) != 0 ||
          other.st_dev != info.st_dev || other.st_ino != info.st_ino) {
        continue;
      }
      names += (names.empty() ? "" : ", ") + SiblingPath(target, entry->d_name);
      ++found;
    }
    ::closedir(listing);
  }
  const nlink_t elsewhere = info.st_nlink - 1 - std::min<nlink_t>(found, info.st_nlink - 1);
  if (elsewhere > 0) {
    names += (names.empty() ? "" : ", and ") + std::to_string(elsewhere) +
             (elsewhere == 1 ? " name" : " names") + " in other folders";
  }
  return "other names of " + target + " keep the old text: " + names;
}

}  // namespace ordwright
