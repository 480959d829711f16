#include "ui/disk_change_watch.h"

#include <sys/stat.h>

#include <QApplication>
#include <QFileInfo>
#include <QStringList>

namespace ordwright {
namespace {

// Other programs write a file in several steps; it is looked at once they
// have been quiet this long.
constexpr int kSettleMilliseconds = 200;

}  // namespace

DiskStamp StampOf(const std::string &path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {};
  return {true, static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino),
          static_cast<long long>(info.st_size),
          static_cast<long long>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

DiskChangeWatch::DiskChangeWatch() {
  settle_.setSingleShot(true);
  settle_.setInterval(kSettleMilliseconds);
  connect(&settle_, &QTimer::timeout, this, [this] { Check(); });
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] { settle_.start(); });
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { settle_.start(); });
}

void DiskChangeWatch::Watch(const std::string &text_path, const std::string &image_path) {
  Stop();
  text_path_ = text_path;
  image_path_ = image_path;
  known_text_ = announced_text_ = StampOf(text_path_);
  known_image_ = announced_image_ = StampOf(image_path_);
  AddPaths();
}

void DiskChangeWatch::Stop() {
  settle_.stop();
  if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
  if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
  text_path_.clear();
  image_path_.clear();
}

bool DiskChangeWatch::Changed() const {
  return !text_path_.empty() && (StampOf(text_path_) != known_text_ || StampOf(image_path_) != known_image_);
}

void DiskChangeWatch::AddPaths() {
  // A file replaced by a rename is dropped from the watch; it is added again
  // here, and the folders catch a file that is gone or not there yet.
  QStringList paths;
  for (const std::string *path : {&text_path_, &image_path_}) {
    const QString file = QString::fromStdString(*path);
    const QString folder = QFileInfo(file).absolutePath();
    if (QFileInfo::exists(file) && !watcher_.files().contains(file)) paths << file;
    if (!watcher_.directories().contains(folder) && !paths.contains(folder)) paths << folder;
  }
  if (!paths.isEmpty()) watcher_.addPaths(paths);
}

void DiskChangeWatch::Check() {
  if (text_path_.empty()) return;
  AddPaths();
  if (QApplication::activeModalWidget() != nullptr) {
    // Told once the box or dialog that is up has been answered.
    settle_.start();
    return;
  }
  const DiskStamp text = StampOf(text_path_);
  const DiskStamp image = StampOf(image_path_);
  if ((text == known_text_ && image == known_image_) ||
      (text == announced_text_ && image == announced_image_)) {
    return;
  }
  announced_text_ = text;
  announced_image_ = image;
  if (on_change) on_change();
}

}  // namespace ordwright
