#include "util/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>
#include <vector>

namespace ordwright {
namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kSuffixLength = 6;
constexpr std::string_view kSuffixAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// As many links as the system itself follows in one path.
constexpr int kMaxLinks = 40;
constexpr int kMaxNameAttempts = 100;

// The folder of a path ("." for a bare name), and its last part.
std::string FolderPart(const std::string &path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}
std::string NamePart(const std::string &path) { return path.substr(path.rfind('/') + 1); }

bool SameFile(const struct stat &a, const struct stat &b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Replaces `path` by the file its chain of symbolic links ends at (which
// need not exist yet). 0, or the system error.
int FollowLinks(std::string &path) {
  for (int hop = 0; hop < kMaxLinks; ++hop) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return 0;
    std::vector<char> link(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
    const ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
    if (length < 0) return errno;
    if (static_cast<std::size_t>(length) >= link.size()) continue;  // grew meanwhile: read again
    const std::string next(link.data(), static_cast<std::size_t>(length));
    const std::size_t slash = path.rfind('/');
    path = next.starts_with('/') || slash == std::string::npos ? next : path.substr(0, slash + 1) + next;
  }
  return ELOOP;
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

// Removes the temporaries of the target `name` in `folder` that a save left
// when it was killed. A save in progress holds the lock on its temporary, so
// only a leftover can be locked here.
void RemoveStaleTemporaries(const std::string &folder, const std::string &name) {
  DIR *listing = ::opendir(folder.c_str());
  if (listing == nullptr) return;
  const std::string prefix = name + std::string(kTemporaryMark);
  while (const dirent *entry = ::readdir(listing)) {
    if (!IsTemporaryName(entry->d_name, prefix)) continue;
    const std::string path = folder + "/" + entry->d_name;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat opened {};
    struct stat named {};
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::lstat(path.c_str(), &named) == 0 && SameFile(opened, named)) {
      ::unlink(path.c_str());
    }
    ::close(fd);
  }
  ::closedir(listing);
}

// Gives the new file the existing target's owner, group and mode, as far as
// the process may set them.
void KeepIdentity(int fd, const std::string &target) {
  struct stat existing {};
  if (::stat(target.c_str(), &existing) != 0 || !S_ISREG(existing.st_mode)) return;
  // Owner first: a change of owner clears the set-ID bits that the mode
  // then restores. A user who may not give the file away may still keep its
  // group when a member of it.
  if (::fchown(fd, existing.st_uid, existing.st_gid) != 0)
    (void)::fchown(fd, static_cast<uid_t>(-1), existing.st_gid);
  (void)::fchmod(fd, existing.st_mode & 07777);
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
  target_ = std::string(path);
  if (target_.empty()) return Fail(ENOENT);
  if (const int error = FollowLinks(target_); error != 0) return Fail(error);
  RemoveStaleTemporaries(FolderPart(target_), NamePart(target_));
  for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt) {
    std::string candidate = target_ + std::string(kTemporaryMark) + RandomSuffix();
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
    KeepIdentity(fd, target_);
    return status_;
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
  finished_ = true;
  return status_;
}

void AtomicFile::LockTarget() {
  // After the exchange the old file sits under the temporary's name; its lock
  // keeps another save's clean-up from taking it for a leftover before it
  // can be put back.
  target_lock_ = ::open(target_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (target_lock_ >= 0) (void)::flock(target_lock_, LOCK_EX | LOCK_NB);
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
    return Fail(errno);
  } else {
    // A file system that cannot exchange: a plain rename, which is atomic
    // but cannot be put back over an old file.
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
    ::unlink(temporary_.c_str());
    temporary_.clear();
  }
  if (target_lock_ >= 0) {
    ::close(target_lock_);
    target_lock_ = -1;
  }
  finished_ = false;
  placed_ = Placed::kNo;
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
    file->Abandon();
  }
  if (result) {
    for (const std::string &folder : folders) SyncFolder(folder);
  }
  return result;
}

Status ReplaceFileContents(std::string_view path, std::string_view bytes) {
  AtomicFile file;
  if (Status opened = file.Open(path); !opened) return opened;
  if (Status written = file.Write(bytes); !written) return written;
  if (Status finished = file.Finish(); !finished) return finished;
  return file.Commit();
}

}  // namespace ordwright
