/*
 * Maps names to real paths on a case-sensitive file system. ResolveExistingPath tries the path as
 * written, then folds '.' and '..' lexically. It then walks the components, taking each exact
 * spelling when it exists and otherwise a directory entry equal without regard to case.
 * ResolvePathForCreate uses it to find an existing file or the folder for a new one. Tests go
 * through stat, which follows symbolic links.
 */
#include "files/file_manager_disk_path.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "util/path.h"
#include "util/text_equal.h"

namespace ordwright {
namespace {

bool PathExists(const std::string &path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

std::string JoinComponent(const std::string &folder, std::string_view component) {
  // An empty folder means a relative path with nothing before it. A trailing slash is not doubled,
  // so "/" and "etc" give "/etc".
  if (folder.empty()) return std::string(component);
  if (folder.back() == '/') return folder + std::string(component);
  return folder + "/" + std::string(component);
}

// The entry of `folder` equal to `component` without regard to case; the
// smallest in byte order so that the choice does not depend on readdir order.
std::optional<std::string> MatchInFolder(const std::string &folder, std::string_view component) {
  // An empty folder lists the working folder. Among ties the smallest wins: "DATA" and "Data" both
  // match "data", and "DATA" is chosen because 'A' sorts before 'a'.
  const std::string listed = folder.empty() ? std::string(".") : folder;
  std::unique_ptr<DIR, int (*)(DIR *)> dir(::opendir(listed.c_str()), &::closedir);
  if (!dir) return std::nullopt;
  std::optional<std::string> best;
  while (const dirent *entry = ::readdir(dir.get())) {
    const std::string_view entry_name(entry->d_name);
    if (!TextEqual(entry_name, component)) continue;
    if (!best || entry_name < *best) best = std::string(entry_name);
  }
  return best;
}

}  // namespace

std::optional<std::string> ResolveExistingPath(std::string_view path_in) {
  const std::string path = ToSlashes(path_in);
  if (path.empty()) return std::nullopt;
  // A path spelled exactly costs one stat, and its '..' keeps the system's meaning through
  // symbolic links.
  if (PathExists(path)) return path;

  // "." and ".." are taken lexically, as the game's own file system does, so
  // "sub/../w.ini" names "w.ini" whether or not "sub" exists.
  const bool absolute = path.front() == '/';
  std::vector<std::string_view> components;
  std::size_t begin = 0;
  // Running to begin == size takes the last component, which has no slash after it. Empty
  // components from doubled or trailing slashes are skipped.
  while (begin <= path.size()) {
    std::size_t end = path.find('/', begin);
    if (end == std::string::npos) end = path.size();
    const std::string_view component(path.data() + begin, end - begin);
    begin = end + 1;
    if (component.empty() || component == ".") continue;
    // Only a '..' with nothing to cancel in a relative path is kept: "../../a" stays ["..", "..",
    // "a"], and "a/../../b" becomes ["..", "b"].
    if (component == "..") {
      if (!components.empty() && components.back() != "..") {
        components.pop_back();
        continue;
      }
      if (absolute) continue;  // nothing lies above the root
    }
    components.push_back(component);
  }

  std::string current = absolute ? "/" : "";
  for (const std::string_view component : components) {
    const std::string exact = JoinComponent(current, component);
    // A kept '..' is joined as written, since no entry could match it. Any other component with
    // neither an exact nor a case-insensitive entry leaves the path unresolved.
    if (component == ".." || PathExists(exact)) {
      current = exact;
      continue;
    }
    const std::optional<std::string> match = MatchInFolder(current, component);
    if (!match) return std::nullopt;
    current = JoinComponent(current, *match);
  }
  if (current.empty()) current.push_back('.');  // not = ".": g++ 12 -O3 warns falsely
  // Needed for paths made only of '..' components, which are never tested on the way.
  if (!PathExists(current)) return std::nullopt;
  return current;
}

std::string ResolvePathForCreate(std::string_view path_in) {
  const std::string path = ToSlashes(path_in);
  if (std::optional<std::string> existing = ResolveExistingPath(path); existing && IsRegularFile(*existing)) {
    return *existing;
  }
  // Only the folder part is resolved, and the last component is kept as written: "Saves/new.sav"
  // with a folder "SAVES" on disk gives "SAVES/new.sav". A name with no slash, or a folder that
  // cannot be resolved, comes back unchanged for the open to judge.
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return path;
  const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
  const std::optional<std::string> resolved_folder = ResolveExistingPath(folder);
  if (!resolved_folder) return path;
  return JoinComponent(*resolved_folder, std::string_view(path).substr(slash + 1));
}

bool IsRegularFile(const std::string &path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool IsFolder(const std::string &path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace ordwright
