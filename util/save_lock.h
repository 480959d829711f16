#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "util/status.h"

namespace ordwright {

// How long a save waits for another save of the same files to end.
inline constexpr std::chrono::milliseconds kSaveLockPatience{3000};

// One save at a time per target: an advisory lock (flock) on an empty hidden
// file beside the target, ".<name>.ordwright-lock". The kernel drops the lock
// when its holder dies, so a killed save never blocks a later one; the file
// holds no data and is removed by the holder when it unlocks.
class SaveLock {
 public:
  SaveLock() = default;
  ~SaveLock() { Unlock(); }
  SaveLock(const SaveLock &) = delete;
  SaveLock &operator=(const SaveLock &) = delete;

  // Locks the saves of `path` (followed through symbolic links, so every name
  // of one file takes the same lock), waiting up to `patience` for another
  // holder. Fails naming `path`: "busy" when the other holder kept it that
  // long, or the system's reason when the lock file cannot be made.
  Status Lock(std::string_view path, std::chrono::milliseconds patience = kSaveLockPatience);
  // Removes the lock file and releases the lock; nothing when not locked.
  void Unlock();

  // The lock file of `path` (not followed through links).
  [[nodiscard]] static std::string LockFilePath(const std::string &path);

 private:
  std::string lock_path_;
  int descriptor_ = -1;
};

}  // namespace ordwright
