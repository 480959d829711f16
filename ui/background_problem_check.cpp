/*
 * Runs one problem check at a time on a worker thread and hands each result back on this object's
 * thread. Start copies the list in timed slices, driven by a zero-interval single-shot timer, and
 * then wraps the finished copy in a request. StartFile wraps a check of the file on disk directly.
 * Queue stamps each request with a new generation and either launches it or parks it in request_
 * for Finished to launch. Finished runs through the event loop, so Cancel or any newer request
 * makes an older result fail the generation test and go undelivered.
 */
#include "ui/background_problem_check.h"

#include <memory>
#include <utility>

#include <QMetaObject>
#include <QTimer>

#include "ui/event_loop_slice.h"
#include "weapons/weapon_list.h"
#include "weapons/weapon_record.h"

namespace ordwright {

struct BackgroundProblemCheck::Request {
  std::function<DocumentProblems()> check;
  int generation = 0;
};

struct BackgroundProblemCheck::Copy {
  // A reference, so `list` must outlive the copy; ListChanged drops this Copy when the list
  // changes under it.
  const WeaponList &list;
  std::string path;
  std::vector<SkippedSection> skipped;
  std::shared_ptr<WeaponList> copy = std::make_shared<WeaponList>();
};

BackgroundProblemCheck::BackgroundProblemCheck(std::function<void(DocumentProblems)> deliver, QObject *parent)
    : QObject(parent), deliver_(std::move(deliver)) {
  next_copy_slice_ = new QTimer(this);
  next_copy_slice_->setSingleShot(true);
  next_copy_slice_->setInterval(0);
  connect(next_copy_slice_, &QTimer::timeout, this, &BackgroundProblemCheck::CopySlice);
}

BackgroundProblemCheck::~BackgroundProblemCheck() {
  // The result it posts dies with this object's pending events.
  if (worker_.joinable()) worker_.join();
}

void BackgroundProblemCheck::Start(const WeaponList &list, std::string path,
                                   std::vector<SkippedSection> skipped) {
  // The copy is what gets checked: the document goes on changing while the
  // check runs.
  copy_ = std::make_unique<Copy>(Copy{list, std::move(path), std::move(skipped)});
  CopySlice();
}

void BackgroundProblemCheck::CopySlice() {
  if (copy_ == nullptr) return;
  // Each pass copies the record at index copy.Count(), so a later slice resumes exactly where the
  // previous one stopped.
  WeaponList &copy = *copy_->copy;
  const WeaponList &list = copy_->list;
  QElapsedTimer clock;
  clock.start();
  while (copy.Count() < list.Count()) {
    copy.Add(std::make_unique<WeaponRecord>(*list.RecordAt(copy.Count())));
    if (SliceIsOver(clock, copy.Count())) break;
  }
  // Unfinished: the timer calls CopySlice again after the event loop has run, so the window stays
  // responsive.
  if (copy.Count() < list.Count()) {
    next_copy_slice_->start();
    return;
  }
  auto request = std::make_unique<Request>();
  // std::function needs a copyable callable, so the Copy moves into a shared_ptr; this also leaves
  // copy_ null, which ends the copying phase.
  request->check = [taken = std::shared_ptr<Copy>(std::move(copy_))] {
    return UnsavedProblems(*taken->copy, taken->path, taken->skipped);
  };
  Queue(std::move(request));
}

void BackgroundProblemCheck::ListChanged() {
  next_copy_slice_->stop();
  copy_.reset();
}

void BackgroundProblemCheck::StartFile(std::string path, std::vector<SkippedSection> skipped) {
  ListChanged();
  auto request = std::make_unique<Request>();
  request->check = [path = std::move(path), skipped = std::move(skipped)]() mutable {
    return FileProblems(path, std::move(skipped));
  };
  Queue(std::move(request));
}

void BackgroundProblemCheck::Queue(std::unique_ptr<Request> request) {
  request->generation = ++generation_;
  request_ = std::move(request);
  if (!running_) Launch();
}

void BackgroundProblemCheck::Cancel() {
  ListChanged();
  ++generation_;
  request_.reset();
}

void BackgroundProblemCheck::Launch() {
  // The previous thread may still be unwinding after posting Finished; joining here reaps it
  // before worker_ is reassigned.
  if (worker_.joinable()) worker_.join();  // it has posted its result already
  running_ = true;
  worker_ = std::thread([this, request = std::move(request_)] {
    DocumentProblems problems = request->check();
    QMetaObject::invokeMethod(
        this,
        [this, problems = std::move(problems), generation = request->generation]() mutable {
          Finished(std::move(problems), generation);
        },
        Qt::QueuedConnection);
  });
}

void BackgroundProblemCheck::Finished(DocumentProblems problems, int generation) {
  // Launching before delivering lets a waiting request start while deliver_ runs; a stale
  // generation is simply dropped.
  running_ = false;
  if (request_ != nullptr) Launch();
  if (generation == generation_) deliver_(std::move(problems));
}

}  // namespace ordwright
