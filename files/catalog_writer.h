#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ordwright {

// One file to pack: its name (no folders) and bytes.
struct CatalogWriterFile {
  std::string name;
  std::string bytes;
};

// Builds the bytes of a catalog archive holding `files` back to back in the
// given order, with an extension record for each distinct extension (upper
// case, in order of first appearance). `magic` goes into the 16-byte magic
// field. Made for test fixtures and fuzz seeds; names longer than 259 bytes
// are not supported.
[[nodiscard]] std::string BuildCatalog(const std::vector<CatalogWriterFile> &files,
                                       std::string_view magic = "CAT");

// Writes BuildCatalog(files) to `path`; true when every byte was written.
[[nodiscard]] bool WriteCatalogFile(const std::string &path, const std::vector<CatalogWriterFile> &files);

}  // namespace ordwright
