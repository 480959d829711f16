#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/engine_interface.h"
#include "util/cursor_list.h"
#include "util/debug_message.h"

namespace ordwright {

// One registration: the id (compared case-sensitively), the service, the tag
// it was registered under, and how many Get calls are not yet released.
struct InterfaceEntry {
  std::string id;
  EngineInterface *interface = nullptr;
  OwnerTag owner = 0;
  std::atomic<std::int32_t> reference_count{0};
};

template <>
struct CursorListKeys<InterfaceEntry> {
  static std::string_view Name(const InterfaceEntry &entry) { return entry.id; }
};

// The registry of engine services under their three-letter ids ("DBG", "MEM",
// "DLL", "FMG", "RND", "CLK", "OPT", "APP", and whatever plug-ins add). One
// process-wide object (TheInterfaceManager()) from program start to end.
//
// Every operation holds the manager's lock for its whole duration; reference
// counts change atomically. Diagnostics go to DebugMessage. The operations are
// virtual because plug-in libraries call them through the pointer their
// InitDLL receives, without linking against the runtime.
class InterfaceManager {
 public:
  InterfaceManager() = default;
  virtual ~InterfaceManager();
  InterfaceManager(const InterfaceManager &) = delete;
  InterfaceManager &operator=(const InterfaceManager &) = delete;

  // Appends a new entry with reference count 0 and returns true. Returns false
  // after "Interface %s already registered." when the id is present (the first
  // registration stays). An empty id gives "Unable to register Interface
  // %s!" and false. The manager does not own `interface`.
  virtual bool Register(std::string_view id, EngineInterface *interface, OwnerTag owner);
  // Removes the entry and returns true after "Interface %s successfully
  // unregistered."; a nonzero count is reported first with "Register count
  // for Interface %s is non-zero (%d)!" and the entry goes all the same.
  // Unknown id: "Unable to unregister Interface %s." and false.
  virtual bool Unregister(std::string_view id);
  // Found: raises the count, stores the service into `out`, true. Not found:
  // "Unable to get Interface %s!", false, `out` untouched.
  virtual bool Get(std::string_view id, EngineInterface *&out);
  // An empty `holder` gives false and nothing else. Found: lowers the count,
  // empties `holder`, true. Not found: "Unable to release Interface %s!", false.
  virtual bool Release(std::string_view id, EngineInterface *&holder);
  // False when some entry registered under the nonzero `owner` is still
  // acquired (count above 0); otherwise true.
  virtual bool IsOwnerFree(OwnerTag owner);

  // Typed forms of Get and Release. Get fails (and takes no reference) when
  // the registered service is not a T: "Interface %s is not of the requested type!".
  template <typename T>
  bool Get(std::string_view id, T *&out) {
    EngineInterface *raw = nullptr;
    if (!Get(id, raw)) return false;
    T *typed = dynamic_cast<T *>(raw);
    if (typed == nullptr) {
      Release(id, raw);
      const std::string text(id);
      DebugMessage("Interface %s is not of the requested type!", text.c_str());
      return false;
    }
    out = typed;
    return true;
  }
  template <typename T>
  bool Release(std::string_view id, T *&holder) {
    if (holder == nullptr) return false;
    EngineInterface *raw = holder;
    const bool released = Release(id, raw);
    if (released) holder = nullptr;
    return released;
  }

  // --- Start-up and shut-down (the runtime start and stop routines) ---

  // Empties the registry (freeing entries left over) and reports "Interface
  // Manager initialized...".
  void Initialize();
  // Reports "...Interface %s has reference count of %d." for every remaining
  // entry that is still acquired, frees every entry, then reports "Interface
  // Manager deinitialized...".
  void Shutdown();

  // --- Inspection, for diagnostics and tests ---

  // The registered ids in registration order.
  [[nodiscard]] std::vector<std::string> RegisteredIds();
  // The entry's reference count, or nothing when the id is not registered.
  [[nodiscard]] std::optional<std::int32_t> ReferenceCount(std::string_view id);

 private:
  void FreeAllEntries(bool report_references);

  std::mutex lock_;
  // The list owns its nodes; the entries are owned here and freed on removal.
  CursorList<InterfaceEntry> registry_;
};

// The process-wide Interface Manager.
InterfaceManager &TheInterfaceManager();

}  // namespace ordwright
