/*
 * Computes and checks CRC-32 checksums through the manager's own Exists, Size, OpenFile and Read.
 * Disk files and catalog entries with the same bytes therefore give the same result. The recursive
 * lock makes these nested calls possible.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "files/crc32.h"
#include "files/file_manager.h"
#include "util/debug_message.h"

namespace ordwright {

std::int64_t FileManager::Checksum(std::string_view name) {
  std::lock_guard guard(lock_);
  // -1 for a missing file cannot clash with a CRC, which lies in 0..0xFFFFFFFF.
  if (Exists(name, false) == 0) return -1;
  const std::int64_t size = Size(name);
  if (size == 0) return 0;
  const int handle = OpenFile(name);
  if (handle < 0) {
    DebugMessage("fmgGetCheckSum: unable to open %s!", std::string(name).c_str());
    return 0;
  }
  // In blocks rather than one block of the whole size: the same result
  // without holding a large file in memory.
  std::vector<unsigned char> block(65536);
  std::uint32_t crc = 0;
  std::int64_t total = 0;
  // Reading stops at the measured size: 150000 bytes arrive as 65536, 65536 and 18928. An early
  // end or a read error leaves total short, which gives 0.
  while (total < size) {
    const std::int64_t got = Read(
        handle, block.data(), std::min<std::int64_t>(size - total, static_cast<std::int64_t>(block.size())));
    if (got <= 0) break;
    crc = Crc32(block.data(), static_cast<std::size_t>(got), crc);
    total += got;
  }
  Close(handle);
  if (total != size) {
    DebugMessage("fmgGetCheckSum: unable to read %s!", std::string(name).c_str());
    return 0;
  }
  return crc;
}

int FileManager::Verify(std::string_view name, std::int64_t size, std::uint32_t checksum) {
  std::lock_guard guard(lock_);
  // Evaluation stops at the first failed test, so a size mismatch rejects the file without reading
  // it.
  return Exists(name, false) != 0 && Size(name) == size &&
                 Checksum(name) == static_cast<std::int64_t>(checksum)
             ? 1
             : 0;
}

}  // namespace ordwright
