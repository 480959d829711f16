/*
 * Keeps a registry of named interfaces, each listed with its owner tag and a count of outstanding
 * acquisitions. Register refuses empty or duplicate ids. Get raises an entry's count and Release
 * lowers it, so every Get should be paired with a Release. The DLL Library Manager calls
 * IsOwnerFree to learn whether a plug-in's interfaces are still acquired. The destructor,
 * Initialize and Shutdown all empty the registry through FreeAllEntries, and only Shutdown reports
 * entries still held.
 */
#include "runtime/interface_manager.h"

namespace ordwright {
namespace {

// Messages take NUL-terminated texts; ids arrive as views.
std::string Text(std::string_view id) { return std::string(id); }

}  // namespace

InterfaceManager::~InterfaceManager() {
  std::lock_guard guard(lock_);
  FreeAllEntries(false);
}

bool InterfaceManager::Register(std::string_view id, EngineInterface *interface, OwnerTag owner) {
  std::lock_guard guard(lock_);
  if (id.empty()) {
    // An empty id could never be found again, so the entry would only leak.
    DebugMessage("Unable to register Interface %s!", "");
    return false;
  }
  if (registry_.FindByNameExact(id)) {
    DebugMessage("Interface %s already registered.", Text(id).c_str());
    return false;
  }
  auto entry = std::make_unique<InterfaceEntry>();
  entry->id = Text(id);
  entry->interface = interface;
  entry->owner = owner;
  registry_.Append(entry.release());
  return true;
}

bool InterfaceManager::Unregister(std::string_view id) {
  std::lock_guard guard(lock_);
  if (!registry_.FindByNameExact(id)) {
    DebugMessage("Unable to unregister Interface %s.", Text(id).c_str());
    return false;
  }
  // Ownership moves to the unique_ptr before the node is unlinked, so the entry is deleted when
  // this scope ends, after the success message.
  std::unique_ptr<InterfaceEntry> entry(registry_.Current());
  const std::int32_t count = entry->reference_count.load();
  // A nonzero count is only reported: the entry is removed anyway, and holders keep their
  // pointers.
  if (count != 0) {
    DebugMessage("Register count for Interface %s is non-zero (%d)!", entry->id.c_str(),
                 static_cast<int>(count));
  }
  registry_.RemoveCurrent();
  DebugMessage("Interface %s successfully unregistered.", Text(id).c_str());
  return true;
}

bool InterfaceManager::Get(std::string_view id, EngineInterface *&out) {
  std::lock_guard guard(lock_);
  if (!registry_.FindByNameExact(id)) {
    DebugMessage("Unable to get Interface %s!", Text(id).c_str());
    return false;
  }
  InterfaceEntry *entry = registry_.Current();
  if (entry == nullptr) return false;
  // The count rises on every successful Get, including repeated Gets by the same caller.
  entry->reference_count.fetch_add(1);
  out = entry->interface;
  return true;
}

bool InterfaceManager::Release(std::string_view id, EngineInterface *&holder) {
  // A null holder is rejected before the lock is taken, and no count changes.
  if (holder == nullptr) return false;
  std::lock_guard guard(lock_);
  if (!registry_.FindByNameExact(id)) {
    DebugMessage("Unable to release Interface %s!", Text(id).c_str());
    return false;
  }
  InterfaceEntry *entry = registry_.Current();
  if (entry == nullptr) return false;
  // Any non-null holder lowers the count; the pointer it held is not compared with the entry's
  // interface.
  entry->reference_count.fetch_sub(1);
  holder = nullptr;
  return true;
}

bool InterfaceManager::IsOwnerFree(OwnerTag owner) {
  std::lock_guard guard(lock_);
  bool free = true;
  registry_.ForEach([&](const InterfaceEntry *entry) {
    // Owner 0, used at start-up, never blocks a free. Example: a plug-in interface fetched twice
    // and released once has count 1, so its owner is not free.
    if (entry->owner != 0 && entry->owner == owner && entry->reference_count.load() > 0) free = false;
  });
  return free;
}

void InterfaceManager::Initialize() {
  {
    std::lock_guard guard(lock_);
    // The registry is emptied silently here, unlike in Shutdown.
    FreeAllEntries(false);
  }
  DebugMessage("Interface Manager initialized...");
}

void InterfaceManager::Shutdown() {
  {
    std::lock_guard guard(lock_);
    FreeAllEntries(true);
  }
  DebugMessage("Interface Manager deinitialized...");
}

std::vector<std::string> InterfaceManager::RegisteredIds() {
  std::lock_guard guard(lock_);
  std::vector<std::string> ids;
  registry_.ForEach([&](const InterfaceEntry *entry) { ids.push_back(entry->id); });
  return ids;
}

std::optional<std::int32_t> InterfaceManager::ReferenceCount(std::string_view id) {
  std::lock_guard guard(lock_);
  if (!registry_.FindByNameExact(id)) return std::nullopt;
  return registry_.Current()->reference_count.load();
}

void InterfaceManager::FreeAllEntries(bool report_references) {
  registry_.Rewind();
  // Takes the entry at the cursor after each removal and stops when the list yields null.
  while (InterfaceEntry *current = registry_.Current()) {
    std::unique_ptr<InterfaceEntry> entry(current);
    const std::int32_t count = entry->reference_count.load();
    if (report_references && count > 0) {
      DebugMessage("...Interface %s has reference count of %d.", entry->id.c_str(), static_cast<int>(count));
    }
    registry_.RemoveCurrent();
  }
  registry_.Clear();
}

InterfaceManager &TheInterfaceManager() {
  static InterfaceManager manager;
  return manager;
}

}  // namespace ordwright
