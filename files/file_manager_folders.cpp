/*
 * Keeps the File Manager's folder state: a stack of working folders that PushFolder saves and
 * PopFolder returns to, a data folder, and a cache folder that WriteCacheFile fills and
 * ClearCacheFolder empties. ChangeFolder and SetCacheFolder find folders through
 * ResolveExistingPath, so names match on disk without regard to case. FolderAccessible and
 * ClearCacheFolder wrap their work in PushFolder and PopFolder, and every method takes lock_,
 * which these nested calls take again while it is held.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <vector>

#include "files/file_manager.h"
#include "files/file_manager_disk_path.h"
#include "files/file_manager_state.h"
#include "util/debug_message.h"
#include "util/path.h"
#include "util/text.h"

namespace ordwright {
namespace {

// Starts with 4096 bytes and doubles on ERANGE (4096, 8192, ...) until getcwd fits; any other
// failure gives an empty string, which PushFolder treats as an error.
std::string CurrentFolder() {
  std::vector<char> buffer(4096);
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return {};
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

}  // namespace

// Returns 1 when `folder` can be entered, 0 when it cannot or the current folder could not be
// saved; the working folder is put back either way, and PopFolder leaves folder_changed at 1.
int FileManager::FolderAccessible(std::string_view folder) {
  std::lock_guard guard(lock_);
  // Without a pushed folder there would be nothing to return to.
  if (PushFolder() == 0) return 0;
  const int changed = ChangeFolder(folder);
  PopFolder();
  return changed;
}

void FileManager::SetDataFolder(std::string_view folder) {
  std::lock_guard guard(lock_);
  state_->data_folder = folder.empty() ? std::string("./") : ToSlashes(folder);
}

void FileManager::GetDataFolder(char *buffer, std::size_t n) const {
  std::lock_guard guard(lock_);
  (void)CopyText(buffer, state_->data_folder, n);
}

std::string FileManager::DataFolder() const {
  std::lock_guard guard(lock_);
  return state_->data_folder;
}

int FileManager::PushFolder() {
  std::lock_guard guard(lock_);
  std::string folder = CurrentFolder();
  if (folder.empty()) {
    DebugMessage("Error PushDirectory - unable to allocate memory for %s", folder.c_str());
    return 0;
  }
  // A full stack refuses the push rather than grow past kFolderStackLimit.
  if (state_->folder_stack.size() >= kFolderStackLimit) {
    DebugMessage("Error PushDirectory - unable to push directory %s", folder.c_str());
    return 0;
  }
  state_->folder_stack.push_back(std::move(folder));
  // Pushing resets the flag; ChangeFolder and PopFolder set it again.
  state_->folder_changed = 0;
  return 1;
}

void FileManager::PopFolder() {
  std::lock_guard guard(lock_);
  // An empty stack does nothing, not even a chdir; a failed chdir back is only reported, the entry
  // is gone and the flag is still set.
  if (state_->folder_stack.empty()) return;
  const std::string folder = std::move(state_->folder_stack.back());
  state_->folder_stack.pop_back();
  if (::chdir(folder.c_str()) != 0) DebugMessage("Unable to change back to folder %s!", folder.c_str());
  state_->folder_changed = 1;
}

int FileManager::ChangeFolder(std::string_view folder) {
  std::lock_guard guard(lock_);
  if (folder.empty()) return 0;
  // Matched component by component without regard to case; folder_changed moves only when chdir
  // succeeds.
  const std::optional<std::string> path = ResolveExistingPath(folder);
  if (!path || ::chdir(path->c_str()) != 0) return 0;
  state_->folder_changed = 1;
  return 1;
}

int FileManager::FolderChanged() const {
  std::lock_guard guard(lock_);
  return state_->folder_changed;
}

void FileManager::SetCacheFolder(std::string_view folder) {
  std::lock_guard guard(lock_);
  if (folder.empty()) {
    state_->cache_folder = "./";
    return;
  }
  state_->cache_folder = ToSlashes(folder);
  const std::optional<std::string> existing = ResolveExistingPath(state_->cache_folder);
  // An existing folder matched without regard to case is used as found; otherwise the folder is
  // created with the name as given, and cache_folder keeps that name even when mkdir fails.
  if (existing && IsFolder(*existing)) {
    state_->cache_folder = *existing;
  } else if (::mkdir(state_->cache_folder.c_str(), 0777) != 0) {
    DebugMessage("Unable to create cache folder %s!", state_->cache_folder.c_str());
  }
}

void FileManager::GetCacheFolder(char *buffer, std::size_t n) const {
  std::lock_guard guard(lock_);
  (void)CopyText(buffer, state_->cache_folder, n);
}

std::string FileManager::CacheFolder() const {
  std::lock_guard guard(lock_);
  return state_->cache_folder;
}

void FileManager::SetCaching(bool on) {
  std::lock_guard guard(lock_);
  state_->caching = on;
}

int FileManager::WriteCacheFile(std::string_view name, const void *data, std::int64_t n) {
  std::lock_guard guard(lock_);
  // Nothing is written while caching is off, or for an empty name, null data or a count of zero or
  // less.
  if (!state_->caching || name.empty() || data == nullptr || n <= 0) return 0;
  std::string target = state_->cache_folder;
  // Only FileNameOf(name) is joined to the cache folder; ResolvePathForCreate then reuses an
  // existing file whose name matches without regard to case.
  JoinPath(target, FileNameOf(name));
  target = ResolvePathForCreate(target);
  const FileDescriptor descriptor(::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (!descriptor.valid()) {
    DebugMessage("Unable to create cache file %s!", target.c_str());
    return 0;
  }
  // A short write (a full disk) must not pass for a cached copy.
  if (descriptor.WriteFully(data, n) != n) {
    DebugMessage("Unable to write cache file %s!", target.c_str());
    return 0;
  }
  return 1;
}

void FileManager::ClearCacheFolder() {
  std::lock_guard guard(lock_);
  if (PushFolder() == 0) return;
  // Only delete when the change really reached the cache folder; otherwise
  // this would empty whatever folder the process happens to be in.
  if (ChangeFolder(state_->cache_folder) != 0) {
    // Names are gathered first and unlinked only after the walk, so readdir never walks a folder
    // that is changing; only regular files go, subfolders stay.
    std::vector<std::string> names;
    if (std::unique_ptr<DIR, int (*)(DIR *)> dir(::opendir("."), &::closedir); dir) {
      while (const dirent *entry = ::readdir(dir.get())) {
        if (IsRegularFile(entry->d_name)) names.emplace_back(entry->d_name);
      }
    }
    for (const std::string &file : names) ::unlink(file.c_str());
  }
  PopFolder();
}

}  // namespace ordwright
