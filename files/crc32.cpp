/*
 * Computes the reflected CRC-32 using a 256-entry table built at compile time. Each entry is one
 * byte's remainder after eight shift-and-xor steps, so the main loop handles a whole byte per
 * lookup.
 */
#include "files/crc32.h"

#include <array>

namespace ordwright {
namespace {

constexpr std::array<std::uint32_t, 256> MakeTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    for (int bit = 0; bit < 8; ++bit) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}

constexpr std::array<std::uint32_t, 256> kTable = MakeTable();

}  // namespace

std::uint32_t Crc32(const void *data, std::size_t size, std::uint32_t crc) {
  const auto *bytes = static_cast<const unsigned char *>(data);
  // Inverting on entry and on return lets a previous result be passed back in to continue the same
  // checksum.
  crc = ~crc;
  for (std::size_t i = 0; i < size; ++i) crc = kTable[(crc ^ bytes[i]) & 0xFFu] ^ (crc >> 8);
  return ~crc;
}

}  // namespace ordwright
