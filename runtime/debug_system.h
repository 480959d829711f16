#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

#include "runtime/engine_interface.h"

namespace ordwright {

// The Debug System ("DBG"). Its print operations produce nothing: diagnostics
// reach the user, if at all, through the debug message hook
// (util/debug_message.h). The file name given at initialisation is kept but no
// file is ever opened or written.
class DebugSystem : public EngineInterface {
 public:
  // Does nothing.
  virtual void Print(const char *format, ...) __attribute__((format(printf, 2, 3)));
  // Reserved slots of the table; they do nothing.
  virtual void Reserved2(std::intptr_t, std::intptr_t, std::intptr_t, std::intptr_t) {}
  virtual void Reserved3(std::intptr_t, std::intptr_t, std::intptr_t) {}
  // level := n.
  virtual void SetLevel(std::int32_t level);
  // Reserved slot of the table; does nothing.
  virtual void Reserved5(std::intptr_t) {}

  // level := 4, nothing open; `file_name` is accepted ("debug.out" at start-up).
  void Initialize(std::string_view file_name);
  // Clears the open flag (closing the file, were one open).
  void Close();

  [[nodiscard]] std::int32_t Level();
  [[nodiscard]] std::string FileName();

 private:
  std::mutex lock_;
  bool open_ = false;
  int file_ = -1;
  std::int32_t level_ = 0;
  std::int32_t counter_ = 0;
  std::string file_name_;
};

// The process-wide Debug System.
DebugSystem &TheDebugSystem();

}  // namespace ordwright
