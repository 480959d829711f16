#pragma once

#include "runtime/engine_interface.h"

namespace ordwright::test {

// Registered by a test under "LOG" before it loads the test plug-in; the
// plug-in records its entry points on it, so the test sees calls made from
// inside the library without sharing any symbol with it.
class PluginEventLog : public EngineInterface {
 public:
  virtual void Record(const char *event) = 0;
};

// What the test plug-in registers under "TPL" with its module's owner tag.
class PluginService : public EngineInterface {
 public:
  virtual int Answer() = 0;
};

}  // namespace ordwright::test
