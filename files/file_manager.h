#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "util/file_service.h"

namespace ordwright {

class Catalog;
struct FileHandleRecord;

// Where a seek offset counts from; the values match SEEK_SET, SEEK_CUR, SEEK_END.
enum class SeekOrigin : int { kBegin = 0, kCurrent = 1, kEnd = 2 };

// The engine's file service. Opens files by name from the disk or, when a
// name is not on the disk, from the open catalog archives; hands out integer
// handles (-1 means none); reads, seeks, creates and writes; reports sizes,
// existence and CRC-32 checksums; keeps a stack of working folders; and can
// write and clear cache files in a cache folder.
//
// Handles: a disk file's handle is its OS file descriptor; a catalog entry's
// handle is 65536, 131072, ... (a counter shifted left by 16 bits).
//
// Names may use '\' or '/' as separator. A relative name is composed with the
// data folder (default "./"); an absolute name is taken as it stands. On disk
// the exact name is tried first, then each path component is matched without
// regard to case.
//
// One object exists per process (TheFileManager()) and works with its
// defaults (data folder "./", caching off) before Initialize(). Every
// operation takes a recursive lock, so operations may call each other.
class FileManager final : public FileService {
 public:
  FileManager();
  ~FileManager() override;  // closes everything still open
  FileManager(const FileManager &) = delete;
  FileManager &operator=(const FileManager &) = delete;

  // Resets to the defaults (no handles, no catalogs, caching off, empty cache
  // folder, data folder "./"), installs this object as util's FileService and
  // reports "FileManager initialized...".
  void Initialize();
  // Reports "File Manager deinitialized...", closes every handle and every
  // catalog, frees the folder stack and uninstalls the FileService (when it is
  // this object). Safe to call when not initialised.
  void Shutdown();
  // True between Initialize() and Shutdown().
  [[nodiscard]] bool IsInitialized() const;

  // --- Operations, in the order of the interface's table ---

  // Pushes the working folder, changes to `folder`, pops back. 1 when the
  // change succeeded, else 0.
  [[nodiscard]] int FolderAccessible(std::string_view folder);

  // Closes and removes every catalog, whatever its reference count.
  void CloseAllCatalogs();
  // Opens the catalog archive `file_name` (relative to the working folder,
  // not the data folder). 1 when it is open (an already open catalog, name
  // compared without regard to case, gets its reference count raised), 0 when
  // it cannot be read or is not a valid catalog; a rejected catalog leaves
  // nothing open. Diagnostics go to DebugMessage.
  [[nodiscard]] int OpenCatalog(std::string_view file_name);
  // Lowers the catalog's reference count and closes it at 0. Unknown names
  // are ignored.
  void CloseCatalog(std::string_view file_name);

  // Opens `name` for reading: the disk first, then the open catalogs. Returns
  // the handle, or -1 (empty name, or "File %s not found!") with errno
  // telling why: ENOENT when the name is found nowhere, EISDIR when it names
  // a folder, else the system's reason the disk file could not be opened. With `raw` a
  // catalog hit returns the catalog's own descriptor (the whole archive file,
  // owned by the catalog: do not close it) and registers nothing.
  [[nodiscard]] int OpenFile(std::string_view name, bool raw = false);
  // Closes a handle from OpenFile or CreateFile. Unknown handles are ignored.
  void Close(int handle);
  // Reads up to `n` bytes into `buffer`. Returns the bytes read; 0 at the end,
  // for an unknown handle or on error.
  [[nodiscard]] std::int64_t Read(int handle, void *buffer, std::int64_t n);
  // Moves the read position. Returns the new position (for a catalog entry,
  // counted from the entry's start, which is clamped to the entry); 0 for an
  // unknown handle, -1 when the OS refuses the seek of a disk file.
  std::int64_t Seek(int handle, std::int64_t offset, SeekOrigin origin);
  // Creates or truncates `name` (composed with the data folder) for writing.
  // Returns the handle, or -1 after "Unable to create file %s!".
  [[nodiscard]] int CreateFile(std::string_view name);
  // Writes `n` bytes. Returns the bytes written; 0 for catalog entries,
  // unknown handles and errors.
  [[nodiscard]] std::int64_t Write(int handle, const void *buffer, std::int64_t n);
  // 1 when the file is on the disk or, unless `disk_only`, in an open catalog.
  [[nodiscard]] int Exists(std::string_view name, bool disk_only = false) override;
  // The file's size in bytes (disk first, then catalogs); 0 when not found.
  [[nodiscard]] std::int64_t Size(std::string_view name) override;

  // Sets the folder relative names are composed with; empty sets "./".
  void SetDataFolder(std::string_view folder);
  // Copies the data folder into `buffer` (capacity `n`, always terminated).
  void GetDataFolder(char *buffer, std::size_t n) const;
  [[nodiscard]] std::string DataFolder() const;

  // Pushes the process's working folder. 1 on success, 0 on failure.
  [[nodiscard]] int PushFolder() override;
  // Changes back to the folder pushed last and drops it; nothing when empty.
  void PopFolder() override;
  // Changes the process's working folder. 1 on success, 0 for an empty name
  // or failure.
  [[nodiscard]] int ChangeFolder(std::string_view folder) override;

  // Sets the cache folder and creates it when missing; empty sets "./".
  void SetCacheFolder(std::string_view folder);
  void GetCacheFolder(char *buffer, std::size_t n) const;
  [[nodiscard]] std::string CacheFolder() const;
  // With caching on, look-ups try the cache folder (joined with the name's
  // file-name part) first and WriteCacheFile works.
  void SetCaching(bool on);
  // Writes `n` bytes to the cache folder under the file-name part of `name`.
  // 1 when written; 0 with caching off, missing arguments, or after "Unable
  // to create cache file %s!".
  [[nodiscard]] int WriteCacheFile(std::string_view name, const void *data, std::int64_t n);
  // Deletes every file (not folder) in the cache folder.
  void ClearCacheFolder();

  // 1 when the file exists (disk or catalog) with exactly `size` bytes and
  // CRC-32 `checksum`, else 0.
  [[nodiscard]] int Verify(std::string_view name, std::int64_t size, std::uint32_t checksum);
  // The CRC-32 (IEEE 802.3 / zlib) of the file's bytes as 0..0xFFFFFFFF; -1
  // when the file does not exist; 0 for an empty file or when it cannot be
  // opened or read ("fmgGetCheckSum: unable to open %s!").
  [[nodiscard]] std::int64_t Checksum(std::string_view name);

  // --- Not part of the table; for diagnostics and tests ---

  // 1 after ChangeFolder or PopFolder, 0 after PushFolder.
  [[nodiscard]] int FolderChanged() const;
  // True when a catalog of that name (without regard to case) is open.
  [[nodiscard]] bool IsCatalogOpen(std::string_view file_name) const;
  // Its reference count; 0 when it is not open.
  [[nodiscard]] int CatalogReferenceCount(std::string_view file_name) const;

 private:
  struct CatalogHit;
  struct State;

  int RegisterHandle(std::unique_ptr<FileHandleRecord> record);
  FileHandleRecord *FindHandle(int handle);
  int OpenDiskDescriptor(std::string_view name);
  std::string FindOnDisk(std::string_view name);
  bool LookUpCatalog(std::string_view name, CatalogHit &hit);
  Catalog *FindCatalog(std::string_view file_name) const;
  void CloseCatalogNow(Catalog *catalog);
  int NextEntryHandle();
  void CloseAllHandles();

  mutable std::recursive_mutex lock_;
  std::unique_ptr<State> state_;
};

// The process-wide File Manager. Exists from first use until process exit.
FileManager &TheFileManager();

}  // namespace ordwright
