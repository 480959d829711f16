#pragma once

#include <cstddef>
#include <cstdint>

namespace ordwright {

// CRC-32 as IEEE 802.3 and zlib compute it (reflected polynomial 0xEDB88320,
// initial value all ones, result inverted). Pass the previous result as
// `crc` to continue over more bytes; start with 0.
[[nodiscard]] std::uint32_t Crc32(const void *data, std::size_t size, std::uint32_t crc = 0);

}  // namespace ordwright
