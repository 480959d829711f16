#include "ui/background_problem_check.h"

#include <memory>
#include <utility>

#include <QMetaObject>

#include "weapons/weapon_list.h"
#include "weapons/weapon_record.h"

namespace ordwright {

struct BackgroundProblemCheck::Request {
  std::function<DocumentProblems()> check;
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
  auto copy = std::make_shared<WeaponList>();
  list.ForEach([&copy](const WeaponRecord &record) { copy->Add(std::make_unique<WeaponRecord>(record)); });
  auto request = std::make_unique<Request>();
  request->check = [copy, path = std::move(path), skipped = std::move(skipped)] {
    return UnsavedProblems(*copy, path, skipped);
  };
  Queue(std::move(request));
}

void BackgroundProblemCheck::StartFile(std::string path, std::vector<SkippedSection> skipped) {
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
  ++generation_;
  request_.reset();
}

void BackgroundProblemCheck::Launch() {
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
  running_ = false;
  if (request_ != nullptr) Launch();
  if (generation == generation_) deliver_(std::move(problems));
}

}  // namespace ordwright
