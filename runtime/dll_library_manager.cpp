#include "runtime/dll_library_manager.h"

#include <dlfcn.h>

#include <memory>

#include "runtime/interface_manager.h"
#include "util/debug_message.h"
#include "util/text.h"

namespace ordwright {
namespace {

// The loader's default shared-object extension.
constexpr std::string_view kDefaultExtension = "so";

template <typename Function>
Function LookUpExport(void *module, const char *symbol) {
  return reinterpret_cast<Function>(::dlsym(module, symbol));
}

}  // namespace

DllLibraryManager::DllLibraryManager(InterfaceManager &interfaces) : interfaces_(interfaces) {}

DllLibraryManager::~DllLibraryManager() {
  std::lock_guard guard(lock_);
  UnloadAllLocked();
  // Libraries still in use stay loaded; only their records go.
  libraries_.ForEach([](DllLibrary *library) { std::unique_ptr<DllLibrary> owned(library); });
  libraries_.Clear();
}

void DllLibraryManager::SetFolder(std::string_view folder) {
  std::lock_guard guard(lock_);
  if (!CopyText(folder_, folder.empty() ? std::string_view("./") : folder, sizeof folder_)) {
    // A cut folder would send loads elsewhere; keep the default instead.
    CopyText(folder_, "./", sizeof folder_);
  }
}

std::string DllLibraryManager::GetFolder() {
  std::lock_guard guard(lock_);
  return folder_;
}

int DllLibraryManager::Load(std::string_view name) {
  std::lock_guard guard(lock_);
  const std::string name_text(name);
  if (libraries_.FindByNameExact(name)) {
    libraries_.Current()->reference_count.fetch_add(1);
    return 1;
  }
  void *module = nullptr;
  if (!name.empty() && ComposePath(folder_, name, kDefaultExtension, composed_path_, sizeof composed_path_)) {
    // The composed path always holds a '/', so the loader searches nowhere
    // else; binding everything now reports a broken library here, not later.
    module = ::dlopen(composed_path_, RTLD_NOW | RTLD_LOCAL);
  }
  if (module == nullptr) {
    DebugMessage("...unable to load DLL library %s!", name_text.c_str());
    return 0;
  }
  auto library = std::make_unique<DllLibrary>();
  library->name = name_text;
  library->module = module;
  DllLibrary *record = library.release();
  libraries_.Append(record);
  // The count is 1 only after InitDLL, as the library is not usable before.
  if (auto init = LookUpExport<InitDllFunction>(module, "InitDLL")) init(module, &interfaces_);
  record->reference_count.store(1);
  return 1;
}

int DllLibraryManager::Unload(std::string_view name) {
  std::lock_guard guard(lock_);
  const std::string name_text(name);
  if (!libraries_.FindByNameExact(name)) {
    DebugMessage("...unable to free DLL library %s.", name_text.c_str());
    return 0;
  }
  DllLibrary *library = libraries_.Current();
  const std::int32_t count = library->reference_count.fetch_sub(1) - 1;
  if (count > 0) {
    DebugMessage("...DLL library %s still in use (%d).", name_text.c_str(), static_cast<int>(count));
    return 1;
  }
  if (!interfaces_.IsOwnerFree(ModuleOwnerTag(library->module))) {
    DebugMessage("...unable to free DLL library %s.", name_text.c_str());
    // Another refused unload must not drive the count below 0: a later load
    // then counts 1 again, as for a fresh library.
    library->reference_count.store(0);
    return 0;
  }
  // Off the list before ExitDLL runs, so that a library calling back into
  // the manager never meets its own half-freed record.
  std::unique_ptr<DllLibrary> owned(library);
  libraries_.RemoveCurrent();
  FreeLibrary(*owned);
  return 1;
}

int DllLibraryManager::UnloadAll() {
  std::lock_guard guard(lock_);
  return UnloadAllLocked();
}

int DllLibraryManager::UnloadAllLocked() {
  for (std::int32_t index = 0; index < libraries_.Count();) {
    libraries_.Seek(index);
    DllLibrary *library = libraries_.Current();
    if (!interfaces_.IsOwnerFree(ModuleOwnerTag(library->module))) {
      DebugMessage("...unable to free DLL library %s.", library->name.c_str());
      ++index;
      continue;
    }
    DebugMessage("Freeing DLL library %s.", library->name.c_str());
    std::unique_ptr<DllLibrary> owned(library);
    libraries_.RemoveCurrent();
    FreeLibrary(*owned);
  }
  return 0;
}

void DllLibraryManager::FreeLibrary(DllLibrary &library) {
  if (library.module == nullptr) return;
  if (auto exit = LookUpExport<ExitDllFunction>(library.module, "ExitDLL")) exit();
  ::dlclose(library.module);
  library.module = nullptr;
}

void DllLibraryManager::Initialize() {
  std::lock_guard guard(lock_);
  composed_path_[0] = '\0';
  CopyText(folder_, "./", sizeof folder_);
  UnloadAllLocked();
  libraries_.ForEach([](DllLibrary *library) { std::unique_ptr<DllLibrary> owned(library); });
  libraries_.Clear();
}

void DllLibraryManager::Shutdown() {
  DebugMessage("DLL Library Manager deinitialized...");
  UnloadAll();
}

bool DllLibraryManager::IsLoaded(std::string_view name) {
  std::lock_guard guard(lock_);
  return libraries_.FindByNameExact(name);
}

std::int32_t DllLibraryManager::ReferenceCount(std::string_view name) {
  std::lock_guard guard(lock_);
  return libraries_.FindByNameExact(name) ? libraries_.Current()->reference_count.load() : -1;
}

std::int32_t DllLibraryManager::LibraryCount() {
  std::lock_guard guard(lock_);
  return libraries_.Count();
}

std::string DllLibraryManager::ComposedPath() {
  std::lock_guard guard(lock_);
  return composed_path_;
}

DllLibraryManager &TheDllLibraryManager() {
  static DllLibraryManager manager(TheInterfaceManager());
  return manager;
}

}  // namespace ordwright
