/*
 * Implements the file service as a map from handle values to records. Each record holds either its
 * own OS descriptor or a catalog pointer plus the entry's start, size and current position.
 * Opening tries the disk first: the cache folder when caching is on, then the data folder, both
 * resolved without regard to case. After that it tries the open catalogs in the order they were
 * opened. Entries share their catalog's single descriptor, so last_mover remembers which handle
 * positioned it last. Closing a catalog orphans its entry records, which stay in the map until
 * Close.
 */
#include "files/file_manager.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>

#include "files/file_manager_disk_path.h"
#include "files/file_manager_state.h"
#include "util/debug_message.h"
#include "util/path.h"
#include "util/text_equal.h"

namespace ordwright {
namespace {

// Reads an entry through its catalog's shared descriptor, re-positioning the
// descriptor only when another handle moved it since this one read.
std::int64_t ReadEntry(FileHandleRecord &record, void *buffer, std::int64_t n) {
  Catalog &catalog = *record.catalog;
  // A failed re-seek clears last_mover, so no handle trusts the position and the next read seeks
  // again. The call then reports 0, as at the end.
  if (catalog.last_mover != record.value &&
      catalog.descriptor().SeekTo(record.position, SEEK_SET) != record.position) {
    catalog.last_mover = -1;
    return 0;
  }
  catalog.last_mover = record.value;
  // Example: start 100, size 50, position 130 and n 64 give left 20, so at most 20 bytes are read
  // and position stops at 150. A short read advances position only by what arrived.
  const std::int64_t left = record.start + record.size - record.position;
  const std::int64_t want = std::min(n, left);
  if (want <= 0) return 0;
  const std::int64_t got = catalog.descriptor().ReadFully(buffer, want);
  record.position += got;
  return got;
}

// Positions stay inside the entry, so no read can reach a neighbour's bytes.
// The result counts from the entry's start, as for a file of its own.
std::int64_t SeekEntry(FileHandleRecord &record, std::int64_t offset, SeekOrigin origin) {
  std::int64_t base = record.position - record.start;
  if (origin == SeekOrigin::kBegin) base = 0;
  if (origin == SeekOrigin::kEnd) base = record.size;
  // Clamping offset to one past the size either way keeps the sum small, and the second clamp pins
  // it to 0..size. Example: size 50, relative position 10, kCurrent with offset -30 gives -20,
  // clamped to 0; kEnd with offset 5 gives 55, clamped to 50.
  const std::int64_t relative =
      std::clamp(offset, -record.size - 1, record.size + 1) + base;  // bounded, cannot overflow
  record.position = record.start + std::clamp<std::int64_t>(relative, 0, record.size);
  Catalog &catalog = *record.catalog;
  // The shared descriptor is moved now and this handle recorded as its mover, so the next read
  // need not seek. If the OS refuses, last_mover is cleared so that read re-seeks.
  catalog.last_mover = record.value;
  if (catalog.descriptor().SeekTo(record.position, SEEK_SET) != record.position) catalog.last_mover = -1;
  return record.position - record.start;
}

}  // namespace

FileManager::FileManager() : state_(std::make_unique<State>()) {}

FileManager::~FileManager() {
  std::lock_guard guard(lock_);
  // Handles go first, so each entry record lowers its catalog's count while the catalog still
  // exists.
  CloseAllHandles();
  state_->catalogs.clear();
  if (InstalledFileService() == this) InstallFileService(nullptr);
}

void FileManager::Initialize() {
  std::lock_guard guard(lock_);
  // Dropping handles first brings every open-entry count to 0, so closing the catalogs warns about
  // nothing.
  CloseAllHandles();
  CloseAllCatalogs();
  state_->folder_stack.clear();
  state_->folder_changed = 0;
  state_->caching = false;
  state_->cache_folder.clear();
  state_->data_folder = "./";
  state_->initialized = true;
  InstallFileService(this);
  DebugMessage("FileManager initialized...");
}

void FileManager::Shutdown() {
  std::lock_guard guard(lock_);
  // Reported only when initialised, so repeated calls are quiet.
  if (state_->initialized) DebugMessage("File Manager deinitialized...");
  CloseAllHandles();
  CloseAllCatalogs();
  state_->folder_stack.clear();
  state_->initialized = false;
  if (InstalledFileService() == this) InstallFileService(nullptr);
}

bool FileManager::IsInitialized() const {
  std::lock_guard guard(lock_);
  return state_->initialized;
}

void FileManager::CloseAllHandles() {
  for (auto &[value, record] : state_->handles) {
    // Keeps each catalog's open-entry count equal to its live entry records. Orphaned records have
    // a null catalog and are skipped.
    if (record->catalog != nullptr) --record->catalog->open_entry_count;
  }
  state_->handles.clear();
}

// --- Catalogs ---

void FileManager::CloseAllCatalogs() {
  // Each pass closes the front catalog whatever its reference count; CloseCatalogNow erases it, so
  // the loop ends when the list is empty.
  std::lock_guard guard(lock_);
  while (!state_->catalogs.empty()) CloseCatalogNow(state_->catalogs.front().get());
}

int FileManager::OpenCatalog(std::string_view file_name) {
  std::lock_guard guard(lock_);
  if (Catalog *open = FindCatalog(file_name)) {
    // A repeat open only raises the count and does not read the file again, so each open needs its
    // own CloseCatalog.
    ++open->reference_count;
    return 1;
  }
  std::unique_ptr<Catalog> catalog = Catalog::Open(file_name);
  if (!catalog) {
    DebugMessage("Error opening catalog file %s!", std::string(file_name).c_str());
    return 0;
  }
  catalog->reference_count = 1;
  state_->catalogs.push_back(std::move(catalog));
  return 1;
}

void FileManager::CloseCatalog(std::string_view file_name) {
  std::lock_guard guard(lock_);
  Catalog *catalog = FindCatalog(file_name);
  if (catalog == nullptr) return;
  // Reaching 0 closes the catalog even while entry handles are open; those handles become
  // orphaned.
  if (--catalog->reference_count <= 0) CloseCatalogNow(catalog);
}

void FileManager::CloseCatalogNow(Catalog *catalog) {
  if (catalog->open_entry_count > 0) {
    DebugMessage("Catalog file %s is still in use! (OpenFileCount = %d)", catalog->file_name().c_str(),
                 catalog->open_entry_count);
  }
  // Records of its entries survive but lose the pointer and are marked orphaned. Read and Seek
  // then return 0 for them, and Close does not touch the destroyed catalog.
  for (auto &[value, record] : state_->handles) {
    if (record->catalog == catalog) {
      record->catalog = nullptr;
      record->orphaned = true;
    }
  }
  auto &catalogs = state_->catalogs;
  catalogs.erase(
      std::find_if(catalogs.begin(), catalogs.end(),
                   [catalog](const std::unique_ptr<Catalog> &item) { return item.get() == catalog; }));
}

Catalog *FileManager::FindCatalog(std::string_view file_name) const {
  for (const std::unique_ptr<Catalog> &catalog : state_->catalogs) {
    if (TextEqual(catalog->file_name(), file_name)) return catalog.get();
  }
  return nullptr;
}

bool FileManager::LookUpCatalog(std::string_view name, CatalogHit &hit) {
  // Only the FileNameOf part of the name and its extension are looked up, so folders in the name
  // play no part. The first catalog in open order that holds the entry wins.
  const std::string file_name = FileNameOf(name);
  const std::string extension = ExtensionOf(file_name);
  for (const std::unique_ptr<Catalog> &catalog : state_->catalogs) {
    if (!catalog->descriptor().valid()) continue;
    if (const CatalogFileEntry *entry = catalog->Find(file_name, extension)) {
      hit.catalog = catalog.get();
      hit.entry = entry;
      return true;
    }
  }
  return false;
}

bool FileManager::IsCatalogOpen(std::string_view file_name) const {
  std::lock_guard guard(lock_);
  return FindCatalog(file_name) != nullptr;
}

int FileManager::CatalogReferenceCount(std::string_view file_name) const {
  std::lock_guard guard(lock_);
  const Catalog *catalog = FindCatalog(file_name);
  return catalog != nullptr ? catalog->reference_count : 0;
}

// --- Handles ---

int FileManager::RegisterHandle(std::unique_ptr<FileHandleRecord> record) {
  const int value = record->value;
  // A value already in the map is refused. The rejected record is destroyed here, and a
  // FileDescriptor it owns closes its descriptor.
  if (!state_->handles.try_emplace(value, std::move(record)).second) {
    DebugMessage("Unable to add file handle list!");
    return -1;
  }
  return value;
}

FileHandleRecord *FileManager::FindHandle(int handle) {
  const auto found = state_->handles.find(handle);
  return found != state_->handles.end() ? found->second.get() : nullptr;
}

int FileManager::NextEntryHandle() {
  // The counter wraps before the value leaves 32 bits and skips values that
  // are still in use, so two open handles never share a value.
  constexpr std::int32_t kLastCounter = std::numeric_limits<std::int32_t>::max() >> 16;
  // kLastCounter is 32767, so the largest value is 32767 << 16 = 2147418112, still a positive int;
  // after it the counter restarts at 1. -1 comes back only when kLastCounter values in a row are
  // all taken.
  for (std::int32_t tries = 0; tries < kLastCounter; ++tries) {
    const int value = state_->entry_counter << 16;
    state_->entry_counter = state_->entry_counter >= kLastCounter ? 1 : state_->entry_counter + 1;
    if (!state_->handles.contains(value)) return value;
  }
  return -1;
}

std::string FileManager::FindOnDisk(std::string_view name) {
  // The cache folder gets only the file-name part, so a cached copy overrides the data folder's
  // file of that name.
  if (state_->caching) {
    std::string cached = state_->cache_folder;
    JoinPath(cached, FileNameOf(name));
    if (std::optional<std::string> path = ResolveExistingPath(cached); path && IsRegularFile(*path))
      return *path;
  }
  const std::string composed = ComposePath(state_->data_folder, name);
  if (std::optional<std::string> path = ResolveExistingPath(composed); path && IsRegularFile(*path))
    return *path;
  return {};
}

int FileManager::OpenDiskDescriptor(std::string_view name) {
  const std::string path = FindOnDisk(name);
  if (path.empty()) {
    // Only regular files are found; a folder of that name says why.
    const std::optional<std::string> existing = ResolveExistingPath(ComposePath(state_->data_folder, name));
    // errno is set by hand because no system call failed here.
    errno = existing && IsFolder(*existing) ? EISDIR : ENOENT;
    return -1;
  }
  // Found as a regular file, it may have been replaced by a FIFO since: the
  // open must not wait for a writer, and what it opened must be the file.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) return -1;
  struct stat info {};
  // fstat examines the opened object rather than the path, so a swap after the lookup is caught
  // and reported as ENOENT.
  if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(descriptor);
    errno = ENOENT;
    return -1;
  }
  return descriptor;
}

int FileManager::OpenFile(std::string_view name, bool raw) {
  std::lock_guard guard(lock_);
  if (name.empty()) {
    errno = ENOENT;
    return -1;
  }

  // The local FileDescriptor owns the descriptor until it moves into the record, so every failing
  // path closes it. A disk file's handle is the descriptor number itself.
  if (FileDescriptor descriptor(OpenDiskDescriptor(name)); descriptor.valid()) {
    auto record = std::make_unique<FileHandleRecord>();
    record->value = descriptor.get();
    record->descriptor = std::move(descriptor);
    return RegisterHandle(std::move(record));
  }

  // Why the disk refused the name, unless a catalog holds it.
  const int disk_error = errno;
  CatalogHit hit;
  if (LookUpCatalog(name, hit)) {
    Catalog &catalog = *hit.catalog;
    catalog.found = false;
    if (raw) {
      // The caller may move the shared descriptor, so no entry may assume
      // where it stands.
      catalog.last_mover = -1;
      return catalog.descriptor().get();
    }
    // If NextEntryHandle has no free value, the record is discarded before any count or position
    // changes.
    auto record = std::make_unique<FileHandleRecord>();
    record->catalog = &catalog;
    record->value = NextEntryHandle();
    record->start = record->position = hit.entry->offset;
    record->size = hit.entry->size;
    if (record->value < 0) {
      DebugMessage("Unable to add file handle list!");
      return -1;
    }
    // The count rises before registering and is lowered again if registering refuses the value.
    catalog.descriptor().SeekTo(record->start, SEEK_SET);
    catalog.last_mover = record->value;
    ++catalog.open_entry_count;
    const int value = RegisterHandle(std::move(record));
    if (value < 0) --catalog.open_entry_count;
    return value;
  }

  DebugMessage("File %s not found!", std::string(name).c_str());
  errno = disk_error;
  return -1;
}

void FileManager::Close(int handle) {
  std::lock_guard guard(lock_);
  const auto found = state_->handles.find(handle);
  if (found == state_->handles.end()) return;
  // Erasing destroys the record, which closes a disk file's own descriptor; orphaned entries lower
  // no count.
  if (found->second->catalog != nullptr) --found->second->catalog->open_entry_count;
  state_->handles.erase(found);
}

std::int64_t FileManager::Read(int handle, void *buffer, std::int64_t n) {
  std::lock_guard guard(lock_);
  FileHandleRecord *record = FindHandle(handle);
  if (record == nullptr || buffer == nullptr || n <= 0 || record->orphaned) return 0;
  if (record->catalog != nullptr) return ReadEntry(*record, buffer, n);
  return record->descriptor.ReadFully(buffer, n);
}

std::int64_t FileManager::Seek(int handle, std::int64_t offset, SeekOrigin origin) {
  std::lock_guard guard(lock_);
  FileHandleRecord *record = FindHandle(handle);
  if (record == nullptr || record->orphaned) return 0;
  if (record->catalog != nullptr) return SeekEntry(*record, offset, origin);
  // SeekOrigin's values equal SEEK_SET, SEEK_CUR and SEEK_END, so the cast hands them straight to
  // lseek.
  return record->descriptor.SeekTo(offset, static_cast<int>(origin));
}

int FileManager::CreateFile(std::string_view name) {
  std::lock_guard guard(lock_);
  // An existing file whose name differs only in case is reused and truncated rather than doubled.
  // Mode 0666 is narrowed by the process umask.
  const std::string path = ResolvePathForCreate(ComposePath(state_->data_folder, name));
  FileDescriptor descriptor;
  if (!path.empty())
    descriptor = FileDescriptor(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (!descriptor.valid()) {
    DebugMessage("Unable to create file %s!", std::string(name).c_str());
    return -1;
  }
  auto record = std::make_unique<FileHandleRecord>();
  record->value = descriptor.get();
  record->descriptor = std::move(descriptor);
  return RegisterHandle(std::move(record));
}

std::int64_t FileManager::Write(int handle, const void *buffer, std::int64_t n) {
  std::lock_guard guard(lock_);
  FileHandleRecord *record = FindHandle(handle);
  // Entry records refuse writes, as do null buffers and counts of 0 or less; 0 is the only failure
  // value.
  if (record == nullptr || record->is_entry() || buffer == nullptr || n <= 0) return 0;
  return record->descriptor.WriteFully(buffer, n);
}

int FileManager::Exists(std::string_view name, bool disk_only) {
  std::lock_guard guard(lock_);
  if (name.empty()) return 0;
  // disk_only only decides whether the catalogs are asked after the disk misses.
  if (!FindOnDisk(name).empty()) return 1;
  CatalogHit hit;
  if (disk_only || !LookUpCatalog(name, hit)) return 0;
  hit.catalog->found = false;
  return 1;
}

std::int64_t FileManager::Size(std::string_view name) {
  std::lock_guard guard(lock_);
  if (name.empty()) return 0;
  if (const std::string path = FindOnDisk(name); !path.empty()) {
    struct stat info {};
    // A disk file that stat cannot read gives 0 without falling back to the catalogs.
    return ::stat(path.c_str(), &info) == 0 ? info.st_size : 0;
  }
  CatalogHit hit;
  if (!LookUpCatalog(name, hit)) return 0;
  hit.catalog->found = false;
  return hit.entry->size;
}

FileManager &TheFileManager() {
  // The local static is constructed once on first call (thread-safe in C++) and destroyed at
  // process exit.
  static FileManager manager;
  return manager;
}

}  // namespace ordwright
