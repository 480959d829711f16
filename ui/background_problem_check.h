#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <QObject>

#include "ui/document_problems.h"

class QTimer;

namespace ordwright {

class WeaponList;

// Checks the document on a thread of its own, so that neither an edit nor
// the open or save of a large file waits for it: the text a save would
// write, or the file on disk. One check runs at a time; requests made
// meanwhile collapse into the latest, and only the result of the latest
// request is delivered.
class BackgroundProblemCheck : public QObject {
 public:
  // `deliver` is called on this object's thread with the findings of the
  // latest request.
  BackgroundProblemCheck(std::function<void(DocumentProblems)> deliver, QObject *parent);
  // Waits for a running check; its result is dropped.
  ~BackgroundProblemCheck() override;
  BackgroundProblemCheck(const BackgroundProblemCheck &) = delete;
  BackgroundProblemCheck &operator=(const BackgroundProblemCheck &) = delete;

  // Checks a copy of `list` as UnsavedProblems does. A small list is copied
  // at once; a large one a few milliseconds at a time on the event loop, so
  // that the copy never blocks the window: until Busy() turns false, tell
  // ListChanged of every change to `list`.
  void Start(const WeaponList &list, std::string path, std::vector<SkippedSection> skipped);
  // The list given to Start changed: a copy still being taken is dropped
  // (the caller starts again once the changes pause).
  void ListChanged();
  // Checks the file at `path` as FileProblems does.
  void StartFile(std::string path, std::vector<SkippedSection> skipped);
  // Drops the result of every request made so far.
  void Cancel();
  // True while a request has not been delivered or cancelled.
  [[nodiscard]] bool Busy() const { return running_ || request_ != nullptr || copy_ != nullptr; }

 private:
  struct Request;
  struct Copy;
  void CopySlice();
  void Queue(std::unique_ptr<Request> request);
  void Launch();
  void Finished(DocumentProblems problems, int generation);

  std::function<void(DocumentProblems)> deliver_;
  std::unique_ptr<Copy> copy_;        // a copy being taken for Start
  QTimer *next_copy_slice_ = nullptr;
  std::unique_ptr<Request> request_;  // waiting for the running check to end
  std::thread worker_;
  bool running_ = false;
  int generation_ = 0;  // of the latest request
};

}  // namespace ordwright
