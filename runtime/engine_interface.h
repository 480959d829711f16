#pragma once

#include <cstdint>

namespace ordwright {

// Every service reachable through the Interface Manager derives from this, so
// the registry holds typed pointers and callers can check what they got.
// Plug-in libraries derive their own interfaces from it too.
class EngineInterface {
 public:
  virtual ~EngineInterface() = default;

 protected:
  EngineInterface() = default;
  EngineInterface(const EngineInterface &) = default;
  EngineInterface &operator=(const EngineInterface &) = default;
};

// The value a registration is made under. Services registered at start-up use
// 0; a plug-in library registers its interfaces under its module's tag
// (ModuleOwnerTag), which the DLL Library Manager asks about before it frees
// the library. Wide enough to hold a module handle.
using OwnerTag = std::intptr_t;

// The owner tag of a loaded module, as handed to the module's InitDLL.
inline OwnerTag ModuleOwnerTag(const void *module) { return reinterpret_cast<OwnerTag>(module); }

}  // namespace ordwright
