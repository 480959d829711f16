// Feeds arbitrary bytes to the File Manager as a catalog archive, then opens,
// reads, seeks and checksums every entry the catalog claims to hold.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "files/catalog.h"
#include "files/file_descriptor.h"
#include "files/file_manager.h"

namespace {

using ordwright::Catalog;
using ordwright::FileDescriptor;
using ordwright::FileManager;
using ordwright::SeekOrigin;

void ReadEveryEntry(FileManager &files, const Catalog &catalog) {
  std::vector<char> block(97);
  std::size_t opened = 0;
  for (const ordwright::CatalogFileEntry &entry : catalog.files()) {
    if (entry.name.empty() || ++opened > 16) continue;
    const int handle = files.OpenFile(entry.name);
    if (handle < 0) continue;
    // The found entry may be an earlier one of the same name, so its size
    // is the File Manager's to say.
    const std::int64_t size = files.Size(entry.name);
    std::int64_t total = 0;
    for (std::int64_t got;
         (got = files.Read(handle, block.data(), static_cast<std::int64_t>(block.size()))) > 0;) {
      total += got;
    }
    if (total > size) __builtin_trap();  // read past the entry's end
    const std::int64_t back = files.Seek(handle, -3, SeekOrigin::kEnd);
    if (back < 0 || back > size) __builtin_trap();
    (void)files.Read(handle, block.data(), static_cast<std::int64_t>(block.size()));
    files.Close(handle);
    (void)files.Checksum(entry.name);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  static FileManager files;
  const FileDescriptor memory(::memfd_create("catalog", MFD_CLOEXEC));
  if (!memory.valid() ||
      memory.WriteFully(data, static_cast<std::int64_t>(size)) != static_cast<std::int64_t>(size)) {
    return 0;
  }
  // The File Manager opens catalogs by name; this name reaches the bytes
  // above through a descriptor of its own.
  const std::string name = "/proc/self/fd/" + std::to_string(memory.get());
  if (files.OpenCatalog(name) == 0) return 0;
  const std::unique_ptr<Catalog> catalog = Catalog::Read(FileDescriptor(::dup(memory.get())), name);
  if (!catalog) __builtin_trap();  // the File Manager accepted what the reader rejects
  ReadEveryEntry(files, *catalog);
  files.CloseCatalog(name);
  if (files.IsCatalogOpen(name)) __builtin_trap();
  return 0;
}
