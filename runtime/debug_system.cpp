/*
 * Holds the Debug System's settings (level, file name, open flag) under a mutex; printing ignores
 * its arguments and writes nothing.
 */
#include "runtime/debug_system.h"

#include <unistd.h>

namespace ordwright {

void DebugSystem::Print(const char * /*format*/, ...) {}

void DebugSystem::SetLevel(std::int32_t level) {
  std::lock_guard guard(lock_);
  level_ = level;
}

void DebugSystem::Initialize(std::string_view file_name) {
  std::lock_guard guard(lock_);
  // Initialize restores the defaults, level 4 and no descriptor, each time it is called.
  level_ = 4;
  open_ = false;
  file_ = -1;
  counter_ = 0;
  file_name_ = std::string(file_name);
}

void DebugSystem::Close() {
  std::lock_guard guard(lock_);
  // Closes a descriptor only when one is both flagged open and valid.
  if (open_ && file_ >= 0) ::close(file_);
  file_ = -1;
  open_ = false;
}

std::int32_t DebugSystem::Level() {
  std::lock_guard guard(lock_);
  return level_;
}

std::string DebugSystem::FileName() {
  std::lock_guard guard(lock_);
  return file_name_;
}

DebugSystem &TheDebugSystem() {
  static DebugSystem system;
  return system;
}

}  // namespace ordwright
