#include "ui/background_problem_check.h"

#include <utility>

#include <QMetaObject>

#include "weapons/weapon_list.h"
#include "weapons/weapon_record.h"

namespace ordwright {

struct BackgroundProblemCheck::Request {
  WeaponList list;
  std::string path;
  std::vector<SkippedSection> skipped;
  int generation = 0;
};

BackgroundProblemCheck::BackgroundProblemCheck(std::function<void(DocumentProblems)> deliver, QObject *parent)
    : QObject(parent), deliver_(std::move(deliver)) {}

BackgroundProblemCheck::~BackgroundProblemCheck() {
  // The result it posts dies with this object's pending events.
  if (worker_.joinable()) worker_.join();
}

void BackgroundProblemCheck::Start(const WeaponList &list, std::string path,
                                   std::vector<SkippedSection> skipped) {
  // The copy is taken now: the document goes on changing while the check runs.
  auto request = std::make_unique<Request>();
  list.ForEach(
      [&request](const WeaponRecord &record) { request->list.Add(std::make_unique<WeaponRecord>(record)); });
  request->path = std::move(path);
  request->skipped = std::move(skipped);
  request->generation = ++generation_;
  request_ = std::move(request);
  if (!running_) Launch();
}

void BackgroundProblemCheck::Cancel() {
  ++generation_;
  request_.reset();
}

void BackgroundProblemCheck::Launch() {
  if (worker_.joinable()) worker_.join();  // it has posted its result already
  running_ = true;
  worker_ = std::thread([this, request = std::move(request_)] {
    DocumentProblems problems = UnsavedProblems(request->list, request->path, request->skipped);
    QMetaObject::invokeMethod(
        this,
        [this, problems = std::move(problems), generation = request->generation]() mutable {
          Finished(std::move(problems), generation);
        },
        Qt::QueuedConnection);
  });
}

void BackgroundProblemCheck::Finished(DocumentProblems problems, int generation) {
  running_ = false;
  if (request_ != nullptr) Launch();
  if (generation == generation_) deliver_(std::move(problems));
}

}  // namespace ordwright
