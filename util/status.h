#pragma once

#include <cstring>
#include <string>
#include <utility>

namespace ordwright {

// The result of an operation that can fail: ok, or the path it failed on
// with the reason (the system's, where the system gave one).
class [[nodiscard]] Status {
 public:
  // Ok.
  Status() = default;

  // A failure on `path` for the system error `error_number`, with the
  // system's text for it as the reason.
  static Status SystemError(std::string path, int error_number) {
    return Status(std::move(path), std::strerror(error_number), error_number);
  }
  // A failure on `path` that is not a system error.
  static Status Failure(std::string path, std::string reason) {
    return Status(std::move(path), std::move(reason), 0);
  }

  [[nodiscard]] bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  // The system error number; 0 when ok or not a system error.
  [[nodiscard]] int code() const { return code_; }
  [[nodiscard]] const std::string &path() const { return path_; }
  [[nodiscard]] const std::string &reason() const { return reason_; }
  // "path: reason", or empty when ok.
  [[nodiscard]] std::string message() const { return failed_ ? path_ + ": " + reason_ : std::string(); }

 private:
  Status(std::string path, std::string reason, int code)
      : failed_(true), code_(code), path_(std::move(path)), reason_(std::move(reason)) {}

  bool failed_ = false;
  int code_ = 0;
  std::string path_;
  std::string reason_;
};

}  // namespace ordwright
