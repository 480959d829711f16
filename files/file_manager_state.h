#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "files/catalog.h"
#include "files/file_descriptor.h"
#include "files/file_manager.h"

namespace ordwright {

// One open handle. A disk handle owns its descriptor and its value is that
// descriptor. An entry handle reads the bytes [start, start + size) of its
// catalog's file through the catalog's shared descriptor.
struct FileHandleRecord {
  Catalog *catalog = nullptr;  // none for a disk file
  int value = -1;
  std::int64_t start = 0;
  std::int64_t position = 0;  // absolute offset of the next byte to read
  std::int64_t size = 0;
  FileDescriptor descriptor;  // disk handles only
  // Set on an entry handle whose catalog was closed under it: it reads
  // nothing instead of reaching a catalog that is gone.
  bool orphaned = false;

  [[nodiscard]] bool is_entry() const { return catalog != nullptr || orphaned; }
};

struct FileManager::State {
  bool initialized = false;
  int folder_changed = 0;
  bool caching = false;
  std::string cache_folder;
  std::string data_folder = "./";
  std::vector<std::unique_ptr<Catalog>> catalogs;  // in the order opened
  std::map<int, std::unique_ptr<FileHandleRecord>> handles;
  std::vector<std::string> folder_stack;
  std::int32_t entry_counter = 1;  // next entry handle is this << 16
};

struct FileManager::CatalogHit {
  Catalog *catalog = nullptr;
  const CatalogFileEntry *entry = nullptr;
};

// The folder stack never reaches this many folders.
inline constexpr std::size_t kFolderStackLimit = 32766;

}  // namespace ordwright
