/*
 * Reads a weapon file on a worker thread that the constructor starts, while a timer on the owning
 * thread polls for the end. The worker's release store to finished_ pairs with Poll's acquire
 * load, so weapons_ and report_ are complete once finished_ reads true. Poll then stops the timer,
 * joins the worker and calls done. The destructor sets the shared stop flag and joins the worker.
 */
#include "ui/background_open.h"

#include <QTimer>

#include <utility>

#include "weapons/weapon_reader.h"

namespace ordwright {
namespace {

// Often enough for a progress text that moves, seldom enough to cost nothing.
constexpr int kPollMs = 50;

}  // namespace

BackgroundOpen::BackgroundOpen(std::unique_ptr<WeaponFileSource> source, std::string path,
                               std::function<void(std::int32_t, std::int32_t)> progress,
                               std::function<void()> done, QObject *parent)
    : QObject(parent),
      source_(std::move(source)),
      path_(std::move(path)),
      progress_(std::move(progress)),
      done_(std::move(done)),
      poll_(new QTimer(this)) {
  poll_->setInterval(kPollMs);
  connect(poll_, &QTimer::timeout, this, &BackgroundOpen::Poll);
  worker_ = std::thread([this] {
    (void)ReadWeaponsOf(*source_, path_, weapons_, &report_, &read_progress_);
    finished_.store(true, std::memory_order_release);
  });
}

BackgroundOpen::~BackgroundOpen() {
  read_progress_.stop.store(true);
  Wait();
}

void BackgroundOpen::Watch() {
  poll_->start();
  // Polls at once, so progress appears before the first tick.
  Poll();
}

void BackgroundOpen::Wait() {
  if (worker_.joinable()) worker_.join();
}

void BackgroundOpen::Poll() {
  if (!finished_.load(std::memory_order_acquire)) {
    // A relaxed load is enough here, because the count is only displayed.
    if (progress_) progress_(read_progress_.sections_read.load(std::memory_order_relaxed), source_->Count());
    return;
  }
  poll_->stop();
  Wait();
  if (done_) done_();
}

}  // namespace ordwright
