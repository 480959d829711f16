/*
 * Folder, file-listing and wildcard helpers built on POSIX calls. ChangeFolder, FileExists,
 * FileSize, PushFolder and PopFolder use the FileService from InstalledFileService when one is
 * present, while MakeFolder, DeleteFile, CurrentFolder and listing call the system directly.
 * ListFiles splits a pattern into the folder given to opendir and a last part tested by
 * MatchesWildcard, drops folders and sorts the rest. FolderExists remembers the current folder,
 * enters the named one, then goes back.
 */
#include "util/file_helpers.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "util/file_service.h"
#include "util/path.h"
#include "util/text.h"

namespace ordwright {
namespace {

// Deleter for the unique_ptr in ListFiles, so the directory is closed on every return path.
struct DirectoryCloser {
  void operator()(DIR *directory) const { closedir(directory); }
};

// The folder part of a pattern, as opendir wants it, and its wildcard part.
struct SplitPattern {
  std::string folder;
  std::string wildcard;
};

// Example: "data\\*.ini" gives {"data", "*.ini"}, "*.ini" gives {".", "*.ini"} and "/x" gives
// {"/", "x"}.
SplitPattern Split(std::string_view pattern) {
  const std::string slashed = ToSlashes(pattern);
  const std::size_t separator = slashed.rfind('/');
  if (separator == std::string::npos) return {".", slashed};
  return {separator == 0 ? std::string("/") : slashed.substr(0, separator), slashed.substr(separator + 1)};
}

// stat follows symbolic links, so a link to a folder counts as a folder; a failed stat gives
// false.
bool IsFolder(const std::string &path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

std::string CurrentFolder() {
  std::string buffer(256, '\0');
  // getcwd fails with ERANGE while the buffer is too small, so the buffer doubles (256, 512, ...);
  // any other error gives an empty result.
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return {};
    buffer.resize(buffer.size() * 2);
  }
  buffer.resize(buffer.find('\0'));
  return buffer;
}

bool CurrentFolder(char *buffer, std::size_t capacity) {
  const std::string folder = CurrentFolder();
  // CopyText runs before the empty test, so the buffer is written even when the folder could not
  // be read.
  return CopyText(buffer, folder, capacity) && !folder.empty();
}

bool MakeFolder(std::string_view name) {
  if (name.empty()) return false;
  return mkdir(ToSlashes(name).c_str(), 0777) == 0;
}

bool ChangeFolder(std::string_view name) {
  if (name.empty()) return false;
  if (FileService *service = InstalledFileService()) return service->ChangeFolder(name) != 0;
  return chdir(ToSlashes(name).c_str()) == 0;
}

bool FolderExists(std::string_view name) {
  if (name.empty()) return false;
  // The test is whether entering the folder succeeds, so a folder without search permission counts
  // as missing.
  const std::string remembered = CurrentFolder();
  if (remembered.empty()) {
    // Without a way back, look without moving.
    return IsFolder(ToSlashes(name)) && access(ToSlashes(name).c_str(), X_OK) == 0;
  }
  if (!ChangeFolder(name)) return false;
  // When the way back through ChangeFolder fails, a direct chdir is tried; its result is not
  // checked.
  if (!ChangeFolder(remembered)) (void)chdir(remembered.c_str());
  return true;
}

bool FileExists(std::string_view name, FileLocation location) {
  FileService *service = InstalledFileService();
  if (service == nullptr || name.empty()) return false;
  return service->Exists(name, location == FileLocation::kDiskOnly) != 0;
}

std::int64_t FileSize(std::string_view name) {
  FileService *service = InstalledFileService();
  return service == nullptr ? 0 : service->Size(name);
}

bool PushFolder() {
  FileService *service = InstalledFileService();
  return service != nullptr && service->PushFolder() != 0;
}

void PopFolder() {
  if (FileService *service = InstalledFileService()) service->PopFolder();
}

int CountFiles(std::string_view pattern) { return static_cast<int>(ListFiles(pattern).size()); }

std::vector<std::string> ListFiles(std::string_view pattern, ExtensionMode mode) {
  std::vector<std::string> names;
  const SplitPattern split = Split(pattern);
  // "*.*" has always meant every file, also those without a dot.
  const std::string wildcard = split.wildcard == "*.*" ? std::string("*") : split.wildcard;
  const std::unique_ptr<DIR, DirectoryCloser> directory(opendir(split.folder.c_str()));
  if (directory == nullptr) return names;
  while (const dirent *entry = readdir(directory.get())) {
    const std::string_view name(entry->d_name);
    if (name == "." || name == ".." || !MatchesWildcard(name, wildcard)) continue;
    if (entry->d_type == DT_DIR) continue;
    // A type other than DT_DIR or DT_REG, such as a link or DT_UNKNOWN, needs a stat of the full
    // path to tell whether it is a folder.
    if (entry->d_type != DT_REG && IsFolder(split.folder + "/" + entry->d_name)) continue;
    names.push_back(mode == ExtensionMode::kStrip ? RemoveExtension(name) : std::string(name));
  }
  // Directory order differs between file systems; byte order does not.
  std::sort(names.begin(), names.end());
  return names;
}

bool DeleteFile(std::string_view name) {
  if (name.empty()) return false;
  return unlink(ToSlashes(name).c_str()) == 0;
}

// Example: "w.ini" against "*.INI": the '*' first takes nothing, 'w' fails against '.', so the
// star takes "w" and the rest matches with case folded.
bool MatchesWildcard(std::string_view name, std::string_view pattern) {
  // Greedy match with one backtrack point: the last '*' seen.
  std::size_t n = 0;
  std::size_t p = 0;
  std::size_t star = std::string_view::npos;
  std::size_t star_name = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      star_name = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || FoldAscii(pattern[p]) == FoldAscii(name[n]))) {
      ++p;
      ++n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      // Each retry lets the last '*' take one more byte.
      n = ++star_name;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace ordwright
