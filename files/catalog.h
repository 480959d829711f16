#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_descriptor.h"

namespace ordwright {

// Catalog archive file layout (integers 32-bit little-endian signed):
//   0   16  magic: NUL-terminated "CAT", any case; bytes after the NUL unused
//   16  4   F, number of file records
//   20  4   E, number of extension records
//   24  4   data size: bytes from the first file's offset to the last file's end
//   28      F file records: offset (4), name length L (4, below 260), name (L
//           bytes, ending at its first zero byte)
//           E extension records: length L (4, below 260), text (L bytes)
//           file data at the recorded offsets, back to back in record order
inline constexpr std::size_t kCatalogHeaderSize = 28;
inline constexpr std::int32_t kCatalogMaxNameLength = 260;  // lengths must stay below
inline constexpr std::size_t kCatalogMaxExtensionLength = 255;
inline constexpr std::int32_t kCatalogMaxRecords = 65534;  // tables never reach 65535 slots

// One packed file: absolute offset in the catalog file, size, upper-case name.
struct CatalogFileEntry {
  std::int64_t offset = 0;
  std::int64_t size = 0;
  std::string name;
};

// An open catalog archive: its tables, read once, and the descriptor that
// stays open for the catalog's lifetime and is shared by its entry handles.
class Catalog {
 public:
  // Reads the catalog `file_name` (relative to the working folder; '\' and
  // case are mapped as for any disk name). nullptr after a diagnostic when
  // the file cannot be opened or is not a valid catalog. Every count, length
  // and offset is checked against the file's size before it is used.
  [[nodiscard]] static std::unique_ptr<Catalog> Open(std::string_view file_name);
  // The same over a descriptor already open on the catalog file; takes it.
  [[nodiscard]] static std::unique_ptr<Catalog> Read(FileDescriptor descriptor, std::string_view file_name);

  Catalog(const Catalog &) = delete;
  Catalog &operator=(const Catalog &) = delete;

  // Finds the entry named `file_name` (no folders) with extension
  // `extension`, both compared without regard to case; the extension table
  // is asked first. Searches start at each table's cursor and wrap round; a
  // hit becomes the cursor and sets the found flag. nullptr when absent.
  const CatalogFileEntry *Find(std::string_view file_name, std::string_view extension);

  [[nodiscard]] const std::string &file_name() const { return file_name_; }
  [[nodiscard]] const std::array<unsigned char, kCatalogHeaderSize> &header() const { return header_; }
  [[nodiscard]] const FileDescriptor &descriptor() const { return descriptor_; }
  [[nodiscard]] const std::vector<CatalogFileEntry> &files() const { return files_; }
  [[nodiscard]] const std::vector<std::string> &extensions() const { return extensions_; }

  int reference_count = 0;   // opens minus closes
  int open_entry_count = 0;  // entry handles open on this catalog
  int last_mover = -1;       // entry handle that positioned the descriptor last
  bool found = false;        // set by Find, cleared when the hit is used

 private:
  Catalog() = default;
  bool ReadTables();

  std::string file_name_;
  std::array<unsigned char, kCatalogHeaderSize> header_{};
  FileDescriptor descriptor_;
  std::vector<CatalogFileEntry> files_;
  std::vector<std::string> extensions_;
  std::int32_t file_cursor_ = -1;
  std::int32_t extension_cursor_ = -1;
};

}  // namespace ordwright
