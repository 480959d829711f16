#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ordwright {

class WeaponList;
class WeaponRecord;

// The weapon image file: the record count as a little-endian int32, then per
// weapon in list order its WeaponDataType as an int32 followed by its record
// image (588 to 1176 bytes by data type), with no padding, signature or
// checksum. Its parts, for writing it piece by piece: the count that starts
// it, and one weapon's data type code and record image.
void AppendWeaponImageCount(std::vector<std::byte> &bytes, std::int32_t count);
void AppendWeaponImage(std::vector<std::byte> &bytes, const WeaponRecord &record);

// The image file's bytes for `list`, all in one block. Does not move the
// list's cursor.
[[nodiscard]] std::vector<std::byte> WeaponImageBytes(const WeaponList &list);

}  // namespace ordwright
