#pragma once

#include <functional>
#include <string>

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

namespace ordwright {

// What a file is on disk, as far as telling a change goes: which file the
// name finds and its size and modification time. A file replaced by another
// program (a new file renamed into place) or rewritten in place differs.
struct DiskStamp {
  bool exists = false;
  unsigned long long device = 0;
  unsigned long long inode = 0;
  long long size = 0;
  long long modified_ns = 0;
  friend bool operator==(const DiskStamp &, const DiskStamp &) = default;
};
[[nodiscard]] DiskStamp StampOf(const std::string &path);

// Watches the open document's two files (the weapon data file and its image
// file) for changes made by other programs. The editor tells it when the
// files hold what it knows (after an open, its own save or a reload); any
// other change is reported once through on_change, shortly after it settles
// and never while a modal box or dialog is up. Watching the folder as well
// keeps the watch across files replaced by a rename.
class DiskChangeWatch : public QObject {
 public:
  DiskChangeWatch();

  // Watches `text_path` and `image_path`; what they hold now is known.
  void Watch(const std::string &text_path, const std::string &image_path);
  // Stops watching (a new, unnamed document).
  void Stop();
  // True when either file differs from what the editor knows.
  [[nodiscard]] bool Changed() const;
  // The watched weapon data file; empty while nothing is watched.
  [[nodiscard]] const std::string &text_path() const { return text_path_; }

  // Called for a change the editor has not been told of yet.
  std::function<void()> on_change;

 private:
  void Check();
  void AddPaths();

  QFileSystemWatcher watcher_;
  QTimer settle_;
  std::string text_path_;
  std::string image_path_;
  DiskStamp known_text_;
  DiskStamp known_image_;
  DiskStamp announced_text_;
  DiskStamp announced_image_;
};

}  // namespace ordwright
