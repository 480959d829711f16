#include "util/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>
#include <vector>

#include "util/file_identity.h"
#include "util/link_target.h"
#include "util/save_lock.h"

namespace ordwright {
namespace {

// Temporaries are hidden and carry the program's name and a random part:
// ".<target name>.ordwright-tmp-XXXXXXXX", a name no person picks. A name
// alone proves nothing, though, so each also carries an extended attribute
// holding its own name; only a file with both is ever removed as a leftover.
constexpr std::string_view kTemporaryMark = ".ordwright-tmp-";
constexpr std::size_t kSuffixLength = 8;
constexpr std::string_view kSuffixAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// Room in a folder entry (255 bytes) for the dot, the mark and the suffix.
constexpr std::size_t kKeptNameLength = 200;
constexpr int kMaxNameAttempts = 100;

bool SameFile(const struct stat &a, const struct stat &b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The start of the names of the temporaries of the target named `name`.
std::string TemporaryPrefix(const std::string &name) {
  return "." + name.substr(0, kKeptNameLength) + std::string(kTemporaryMark);
}

std::string RandomSuffix() {
  thread_local std::mt19937_64 engine{(static_cast<std::uint64_t>(std::random_device{}()) << 32) ^
                                      static_cast<std::uint64_t>(::getpid())};
  std::uniform_int_distribution<std::size_t> pick(0, kSuffixAlphabet.size() - 1);
  std::string suffix(kSuffixLength, ' ');
  for (char &c : suffix) c = kSuffixAlphabet[pick(engine)];
  return suffix;
}

bool IsTemporaryName(std::string_view entry, std::string_view prefix) {
  return entry.size() == prefix.size() + kSuffixLength && entry.starts_with(prefix) &&
         entry.find_first_not_of(kSuffixAlphabet, prefix.size()) == std::string_view::npos;
}

// Marks the file open as `fd` as the temporary named `name`. False where the
// file system keeps no extended attributes (or the file may not be changed):
// such a file is never taken for a leftover.
bool Mark(int fd, const std::string &name) {
  return ::fsetxattr(fd, kTemporaryAttribute, name.data(), name.size(), 0) == 0;
}

bool IsMarked(int fd, std::string_view name) {
  char value[256];
  const ssize_t length = ::fgetxattr(fd, kTemporaryAttribute, value, sizeof value);
  return length >= 0 && std::string_view(value, static_cast<std::size_t>(length)) == name;
}

// Removes the temporaries of `target` that a save left when it was killed:
// files named as one and marked as one. A save in progress holds the lock on
// its temporary (and on the old file it swapped out), so only a leftover can
// be locked here.
void RemoveStaleTemporaries(const std::string &target, std::vector<std::string> &warnings) {
  DIR *listing = ::opendir(FolderPart(target).c_str());
  if (listing == nullptr) return;
  const std::string name = NamePart(target);
  const std::string prefix = TemporaryPrefix(name);
  while (const dirent *entry = ::readdir(listing)) {
    if (!IsTemporaryName(entry->d_name, prefix)) continue;
    const std::string path = SiblingPath(target, entry->d_name);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat opened {};
    struct stat named {};
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::lstat(path.c_str(), &named) == 0 && SameFile(opened, named)) {
      if (!IsMarked(fd, entry->d_name)) {
        warnings.push_back(path +
                           " is named like a temporary file of an earlier save but not marked as one; "
                           "it was kept");
      } else if (::unlink(path.c_str()) != 0) {
        warnings.push_back(path + ", left by an earlier save, could not be removed: " + std::strerror(errno));
      }
    }
    ::close(fd);
  }
  ::closedir(listing);
}

// Makes the renames durable. The files are in place already, so a failure
// here does not fail the save.
void SyncFolder(const std::string &folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

}  // namespace

AtomicFile::~AtomicFile() { Abandon(); }

Status AtomicFile::Fail(int error_number) {
  if (status_) status_ = Status::SystemError(target_, error_number);
  return status_;
}

Status AtomicFile::Open(std::string_view path) {
  Abandon();
  status_ = Status();
  warnings_.clear();
  identity_warnings_.clear();
  target_ = std::string(path);
  if (target_.empty()) return Fail(ENOENT);
  if (const int error = FollowSymbolicLinks(target_); error != 0) return Fail(error);
  RemoveStaleTemporaries(target_, warnings_);
  // An unnamed file where the file system makes one: a save killed before it
  // is complete leaves nothing behind, and the file has its mark before it
  // has a name (Finish names it). Naming one needs /proc.
  const int fd = ::access("/proc/self/fd", X_OK) == 0
                     ? ::open(FolderPart(target_).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666)
                     : -1;
  if (fd >= 0) {
    descriptor_ = fd;
    (void)::flock(fd, LOCK_EX | LOCK_NB);
    unnamed_name_ = SiblingPath(target_, TemporaryPrefix(NamePart(target_)) + RandomSuffix());
    // Marked while still writable by its maker, before it takes the target's
    // mode.
    (void)Mark(fd, NamePart(unnamed_name_));
  } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT) {
    return Fail(errno);
  } else if (Status created = CreateNamed(); !created) {
    return created;
  }
  identity_warnings_ = KeepIdentity(descriptor_, target_, kTemporaryAttribute);
  if (std::string other_names = OtherNamesWarning(target_); !other_names.empty())
    identity_warnings_.push_back(std::move(other_names));
  return status_;
}

Status AtomicFile::CreateNamed() {
  const std::string prefix = TemporaryPrefix(NamePart(target_));
  for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt) {
    std::string candidate = SiblingPath(target_, prefix + RandomSuffix());
    // 0666 less the umask, as any new file gets.
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return Fail(errno);
    }
    // Another save's clean-up may have taken the new file for a leftover
    // before it was locked; then it is gone or going, and a new name is due.
    struct stat opened {};
    struct stat named {};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &opened) != 0 ||
        ::lstat(candidate.c_str(), &named) != 0 || !SameFile(opened, named)) {
      ::close(fd);
      continue;
    }
    descriptor_ = fd;
    temporary_ = std::move(candidate);
    (void)Mark(fd, NamePart(temporary_));
    return status_;
  }
  return Fail(EEXIST);
}

Status AtomicFile::GiveName() {
  const std::string handle = "/proc/self/fd/" + std::to_string(descriptor_);
  for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt) {
    if (::linkat(AT_FDCWD, handle.c_str(), AT_FDCWD, unnamed_name_.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      temporary_ = std::move(unnamed_name_);
      unnamed_name_.clear();
      return status_;
    }
    if (errno != EEXIST) return Fail(errno);
    // Taken meanwhile (by chance or by a person): another name, marked anew.
    unnamed_name_ = SiblingPath(target_, TemporaryPrefix(NamePart(target_)) + RandomSuffix());
    (void)Mark(descriptor_, NamePart(unnamed_name_));
  }
  return Fail(EEXIST);
}

Status AtomicFile::Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }

Status AtomicFile::Write(const void *data, std::size_t size) {
  if (!status_) return status_;
  if (descriptor_ < 0) return Fail(EBADF);
  const char *next = static_cast<const char *>(data);
  while (size > 0) {
    const ssize_t written = ::write(descriptor_, next, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return Fail(written < 0 ? errno : EIO);
    next += written;
    size -= static_cast<std::size_t>(written);
  }
  return status_;
}

Status AtomicFile::Finish() {
  if (!status_) return status_;
  if (descriptor_ < 0) return Fail(EBADF);
  // The handle stays open, and the temporary locked, until the commit.
  if (::fsync(descriptor_) != 0) return Fail(errno);
  if (!unnamed_name_.empty() && !GiveName()) return status_;
  finished_ = true;
  return status_;
}

void AtomicFile::LockTarget() {
  // After the exchange the old file sits under the temporary's name: its lock
  // keeps another save's clean-up from taking it for a leftover before it can
  // be put back, and its mark lets a later save remove it should this one
  // die before it does.
  target_lock_ = ::open(target_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (target_lock_ < 0) return;
  (void)::flock(target_lock_, LOCK_EX | LOCK_NB);
  old_marked_ = Mark(target_lock_, NamePart(temporary_));
}

void AtomicFile::UnmarkOld() {
  if (old_marked_) (void)::fremovexattr(target_lock_, kTemporaryAttribute);
  old_marked_ = false;
}

Status AtomicFile::Place() {
  struct stat existing {};
  const bool exists = ::lstat(target_.c_str(), &existing) == 0;
  if (!exists && errno != ENOENT) return Fail(errno);
  if (exists) {
    // An exchange would move a folder or a device out of the way.
    if (S_ISDIR(existing.st_mode)) return Fail(EISDIR);
    if (!S_ISREG(existing.st_mode)) return status_ = Status::Failure(target_, "Not a regular file");
    LockTarget();
  }
  const unsigned flags = exists ? RENAME_EXCHANGE : RENAME_NOREPLACE;
  if (::renameat2(AT_FDCWD, temporary_.c_str(), AT_FDCWD, target_.c_str(), flags) == 0) {
    placed_ = exists ? Placed::kExchanged : Placed::kCreated;
  } else if (errno != EINVAL) {
    const int error = errno;
    UnmarkOld();
    return Fail(error);
  } else {
    // A file system that cannot exchange: a plain rename, which is atomic
    // but cannot be put back over an old file.
    UnmarkOld();
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) return Fail(errno);
    placed_ = exists ? Placed::kReplaced : Placed::kCreated;
  }
  // After an exchange the temporary's name holds the old file, removed with
  // the temporary; otherwise the name is gone.
  if (placed_ != Placed::kExchanged) temporary_.clear();
  return status_;
}

Status AtomicFile::PutBack() {
  const Placed placed = placed_;
  placed_ = Placed::kNo;
  switch (placed) {
    case Placed::kExchanged:
      if (::renameat2(AT_FDCWD, temporary_.c_str(), AT_FDCWD, target_.c_str(), RENAME_EXCHANGE) != 0) {
        return Status::SystemError(target_, errno);
      }
      UnmarkOld();
      break;
    case Placed::kCreated:
      if (::unlink(target_.c_str()) != 0) return Status::SystemError(target_, errno);
      break;
    case Placed::kReplaced:
      return Status::Failure(target_, "the old file cannot be put back on this file system");
    case Placed::kNo:
      break;
  }
  return Status();
}

Status AtomicFile::Commit() {
  AtomicFile *self = this;
  return CommitFiles(std::span<AtomicFile *const>(&self, 1));
}

void AtomicFile::Abandon() {
  if (descriptor_ >= 0) {
    ::close(descriptor_);
    descriptor_ = -1;
  }
  if (!temporary_.empty()) {
    if (::unlink(temporary_.c_str()) != 0 && errno != ENOENT) {
      warnings_.push_back(temporary_ + (placed_ == Placed::kExchanged ? ", the replaced " : ", a new ") +
                          target_ + ", was left behind: " + std::strerror(errno));
    }
    temporary_.clear();
  }
  if (target_lock_ >= 0) {
    ::close(target_lock_);
    target_lock_ = -1;
  }
  unnamed_name_.clear();
  old_marked_ = false;
  finished_ = false;
  placed_ = Placed::kNo;
}

std::vector<std::string> AtomicFile::TakeWarnings() {
  std::vector<std::string> warnings = std::move(warnings_);
  warnings_.clear();
  return warnings;
}

Status CommitFiles(std::span<AtomicFile *const> files) {
  Status result;
  for (const AtomicFile *file : files) {
    if (!file->finished_) {
      result = file->status_ ? Status::Failure(file->target_, "not finished") : file->status_;
      break;
    }
  }
  std::size_t placed = 0;
  while (result && placed < files.size()) {
    result = files[placed]->Place();
    if (result) ++placed;
  }
  if (!result) {
    // Last in, first back: a crash meanwhile still leaves the earlier
    // files new and the later ones old.
    while (placed > 0) {
      const Status undone = files[--placed]->PutBack();
      if (!undone) result = Status::Failure(result.path(), result.reason() + "; " + undone.message());
    }
  }
  std::vector<std::string> folders;
  for (AtomicFile *file : files) {
    std::string folder = FolderPart(file->target_);
    if (std::find(folders.begin(), folders.end(), folder) == folders.end())
      folders.push_back(std::move(folder));
    if (result) {
      // In place now, the new file is no temporary any more.
      (void)::fremovexattr(file->descriptor_, kTemporaryAttribute);
      for (std::string &warning : file->identity_warnings_) file->warnings_.push_back(std::move(warning));
    }
    file->identity_warnings_.clear();
    file->Abandon();
  }
  if (result) {
    for (const std::string &folder : folders) SyncFolder(folder);
  }
  return result;
}

Status ReplaceFileContents(std::string_view path, std::string_view bytes,
                           std::vector<std::string> *warnings) {
  SaveLock lock;
  AtomicFile file;
  Status result = lock.Lock(path);
  if (result) result = file.Open(path);
  if (result) result = file.Write(bytes);
  if (result) result = file.Finish();
  if (result) result = file.Commit();
  file.Abandon();
  if (warnings != nullptr) *warnings = file.TakeWarnings();
  return result;
}

}  // namespace ordwright
