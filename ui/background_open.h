#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <QObject>

#include "weapons/weapon_file_source.h"
#include "weapons/weapon_list.h"
#include "weapons/weapon_read_report.h"

class QTimer;

namespace ordwright {

// The weapons of a large file read on a thread of its own, into a list of
// their own, while the window stays responsive. Nothing reaches the
// document until the whole read is done and taken.
class BackgroundOpen : public QObject {
 public:
  // Starts reading every weapon of `source` (opened from `path`, already
  // glanced at: the GUI thread no longer touches it). `progress` is called
  // now and then with the sections read so far, `done` once the read has
  // ended, both on this object's thread and only after Watch().
  BackgroundOpen(std::unique_ptr<WeaponFileSource> source, std::string path,
                 std::function<void(std::int32_t read, std::int32_t count)> progress,
                 std::function<void()> done, QObject *parent = nullptr);
  // Stops a read still running and waits for it; what it read is freed.
  ~BackgroundOpen() override;
  BackgroundOpen(const BackgroundOpen &) = delete;
  BackgroundOpen &operator=(const BackgroundOpen &) = delete;

  // Starts telling of progress and of the end. Until then the caller may
  // run nested event loops (a warning box) without the read ending under it.
  void Watch();
  // Waits for the read to end (without telling `done`).
  void Wait();

  [[nodiscard]] const std::string &path() const { return path_; }
  // After the end: what was read, as ReadWeaponsOf reports it and the
  // list it filled. The list is the caller's to take from.
  [[nodiscard]] const WeaponReadReport &Report() const { return report_; }
  [[nodiscard]] WeaponList &Weapons() { return weapons_; }

 private:
  void Poll();

  std::unique_ptr<WeaponFileSource> source_;
  std::string path_;
  std::function<void(std::int32_t, std::int32_t)> progress_;
  std::function<void()> done_;
  WeaponList weapons_;
  WeaponReadReport report_;
  WeaponReadProgress read_progress_;
  std::atomic<bool> finished_{false};
  std::thread worker_;
  QTimer *poll_ = nullptr;
};

}  // namespace ordwright
