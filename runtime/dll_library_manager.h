#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

#include "runtime/engine_interface.h"
#include "util/cursor_list.h"
#include "util/path.h"

namespace ordwright {

class InterfaceManager;

// The plug-in contract. Both exports are optional and looked up by name with
// C linkage:
//   extern "C" int InitDLL(void *module, ordwright::InterfaceManager *manager);
//     called once right after the library is loaded and listed; `module` is
//     the loader's handle, whose ModuleOwnerTag the library registers its
//     interfaces under. The result is not used.
//   extern "C" void ExitDLL();
//     called once right before the library is freed.
using InitDllFunction = int (*)(void *module, InterfaceManager *manager);
using ExitDllFunction = void (*)();

// One loaded plug-in library: the loader's handle, the name as requested, and
// how many loads are not yet matched by unloads.
struct DllLibrary {
  void *module = nullptr;
  std::string name;
  std::atomic<std::int32_t> reference_count{0};
};

template <>
struct CursorListKeys<DllLibrary> {
  static std::string_view Name(const DllLibrary &library) { return library.name; }
};

// The DLL Library Manager ("DLL"): loads plug-in libraries (shared objects)
// by name from its library folder, counts loads, hands each new library the
// Interface Manager through InitDLL, and frees a library only when the
// Interface Manager no longer holds any of its interfaces acquired.
// Every operation holds the manager's (re-entrant) lock. Diagnostics go to
// DebugMessage.
class DllLibraryManager : public EngineInterface {
 public:
  // `interfaces` is what InitDLL receives and what is asked before a library
  // is freed; it must outlive this object.
  explicit DllLibraryManager(InterfaceManager &interfaces);
  ~DllLibraryManager() override;
  DllLibraryManager(const DllLibraryManager &) = delete;
  DllLibraryManager &operator=(const DllLibraryManager &) = delete;

  // Library names are composed with this folder; an empty folder sets "./".
  virtual void SetFolder(std::string_view folder);
  [[nodiscard]] virtual std::string GetFolder();
  // 1 when the library is loaded now or was already (its count goes up); 0
  // after "...unable to load DLL library %s!" when it cannot be loaded, with
  // nothing listed. The file is the name composed with the folder, with
  // extension "so" added when the name has none. Names compare
  // case-sensitively.
  [[nodiscard]] virtual int Load(std::string_view name);
  // Lowers the count: 1 when it stays above 0 ("...DLL library %s still in
  // use (%d).") or when the library was freed (ExitDLL called first). 0 for
  // an unknown name, or when the Interface Manager still holds one of the
  // library's interfaces ("...unable to free DLL library %s."; the library
  // stays loaded with count 0).
  [[nodiscard]] virtual int Unload(std::string_view name);
  // Frees, in load order and whatever their counts, every library whose
  // interfaces are no longer acquired ("Freeing DLL library %s."); keeps the
  // others ("...unable to free DLL library %s."). Returns 0.
  virtual int UnloadAll();

  // Clears the composed path, sets the folder to "./" and forgets the list
  // (freeing libraries left over, as UnloadAll).
  void Initialize();
  // Reports "DLL Library Manager deinitialized..." and runs UnloadAll.
  void Shutdown();

  // --- Inspection, for diagnostics and tests ---
  [[nodiscard]] bool IsLoaded(std::string_view name);
  // The library's count, or -1 when it is not listed.
  [[nodiscard]] std::int32_t ReferenceCount(std::string_view name);
  [[nodiscard]] std::int32_t LibraryCount();
  // The file name composed by the last load.
  [[nodiscard]] std::string ComposedPath();

 private:
  // Calls ExitDLL and frees the module; the record is already off the list.
  void FreeLibrary(DllLibrary &library);
  int UnloadAllLocked();

  InterfaceManager &interfaces_;
  char folder_[kPathCapacity] = "./";
  char composed_path_[kPathCapacity] = {};
  // Re-entrant: InitDLL and ExitDLL may call the manager again.
  std::recursive_mutex lock_;
  // The list owns its nodes; the records are owned here and freed on removal.
  CursorList<DllLibrary> libraries_;
};

// The process-wide DLL Library Manager, working with TheInterfaceManager().
DllLibraryManager &TheDllLibraryManager();

}  // namespace ordwright
