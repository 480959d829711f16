#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "util/status.h"

namespace ordwright {

// A file written under a temporary name beside its target and put in the
// target's place only when complete, so the target holds either its old or
// its new bytes, also when the process dies half-way.
//
// Usage: Open, Write..., Finish, then Commit (one file) or CommitFiles (a
// document and the files derived from it). A file abandoned or destroyed
// before its commit removes its temporary and leaves the target as it was.
// Where the file system can, a temporary has no name until it is finished,
// so that a save killed while writing leaves nothing. Named, temporaries
// are hidden, ".<target name>.ordwright-tmp-XXXXXXXX",
// carry the extended attribute kTemporaryAttribute holding that name, and
// hold a lock while in use: a later save removes a leftover only when it is
// all three (named, marked, unlocked), never a file a person made.
//
// AtomicFile does not keep two saves of one target apart: a caller that may
// race another process holds a SaveLock (util/save_lock.h) meanwhile.
inline constexpr const char *kTemporaryAttribute = "user.ordwright.temporary";

class AtomicFile {
 public:
  AtomicFile() = default;
  ~AtomicFile();
  AtomicFile(const AtomicFile &) = delete;
  AtomicFile &operator=(const AtomicFile &) = delete;

  // Follows `path` through symbolic links to the file that will be replaced
  // (target()), removes that target's temporaries left by a save that died,
  // and creates this file's temporary beside the target, with the target's
  // owner, group, extended attributes, ACL and mode where the process may
  // set them (util/file_identity.h; a new file gets 0666 less the umask).
  // Fails with the target and the system's reason when the temporary cannot
  // be created (missing folder, no permission).
  Status Open(std::string_view path);
  // Appends `bytes`. The first failure (disk full, file size limit) sticks
  // and is returned by every later call.
  Status Write(std::string_view bytes);
  Status Write(const void *data, std::size_t size);
  // Flushes the content to the disk. Ok when every write and the flush went
  // through; the file can then be committed.
  Status Finish();
  // Puts this finished file in its target's place and syncs the folder.
  // On failure the target is as it was and the temporary is gone.
  Status Commit();
  // Removes the temporary (when any) without touching the target.
  void Abandon();
  // What the user should hear of, gathered since Open, and cleared: a file
  // left behind (a leftover or a temporary that could not be removed, a file
  // named like a temporary but kept) and, once committed, what of the
  // target's identity could not be kept (an attribute, the owner, other hard
  // links that keep the old text).
  [[nodiscard]] std::vector<std::string> TakeWarnings();

  [[nodiscard]] const std::string &target() const { return target_; }
  // The temporary's name; empty until Finish where it was made unnamed.
  [[nodiscard]] const std::string &temporary_path() const { return temporary_; }

 private:
  friend Status CommitFiles(std::span<AtomicFile *const> files);

  // How Place() put the file in place, so that PutBack() can undo it.
  enum class Placed { kNo, kExchanged, kCreated, kReplaced };

  Status Fail(int error_number);
  Status CreateNamed();
  Status GiveName();
  Status Place();
  Status PutBack();
  void LockTarget();
  void UnmarkOld();

  std::string target_;
  // The temporary's name once it has one; an unnamed temporary gets
  // unnamed_name_ when finished.
  std::string temporary_;
  std::string unnamed_name_;
  Status status_;
  int descriptor_ = -1;
  int target_lock_ = -1;
  bool old_marked_ = false;
  bool finished_ = false;
  Placed placed_ = Placed::kNo;
  std::vector<std::string> warnings_;
  std::vector<std::string> identity_warnings_;
};

// Puts every finished file in its target's place, in the order given, then
// syncs the folders once. An existing target is exchanged with the new file,
// so that it can be put back: when a later file cannot be put in place, the
// earlier ones are put back and every target is as it was. A crash half-way
// leaves the first files new and the later ones old, never the reverse, so
// list the document first and the files derived from it after.
// Returns ok when every target holds its new bytes; otherwise the first
// failure (the file and the system's reason). Every temporary is removed
// either way.
Status CommitFiles(std::span<AtomicFile *const> files);

// Replaces the file at `path` (through symbolic links) with `bytes` as an
// AtomicFile does, holding the target's SaveLock meanwhile. Ok when the
// target holds the new bytes; otherwise the target is as it was and the
// status names it with the reason ("busy" when another save held the lock).
// `warnings`, when given, receives the file's warnings (TakeWarnings).
Status ReplaceFileContents(std::string_view path, std::string_view bytes,
                           std::vector<std::string> *warnings = nullptr);

}  // namespace ordwright
