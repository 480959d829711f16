#pragma once

#include <cstddef>
#include <vector>

namespace ordwright {

class WeaponList;

// The weapon image file's bytes for `list`: the record count as a
// little-endian int32, then per weapon in list order its WeaponDataType as an
// int32 followed by its record image (588 to 1176 bytes by data type), with
// no padding, signature or checksum. Does not move the list's cursor.
[[nodiscard]] std::vector<std::byte> WeaponImageBytes(const WeaponList &list);

}  // namespace ordwright
