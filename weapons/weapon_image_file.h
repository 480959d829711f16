#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace ordwright {

class WeaponList;

// Hands the weapon image file's bytes for `list` to `sink`, in order and in
// pieces of about a megabyte: the record count as a little-endian int32, then
// per weapon in list order its WeaponDataType as an int32 followed by its
// record image (588 to 1176 bytes by data type), with no padding, signature
// or checksum. Stops at the first piece the sink refuses (returns false) and
// returns false; true when the sink took everything. Does not move the
// list's cursor.
[[nodiscard]] bool WriteWeaponImage(const WeaponList &list,
                                    const std::function<bool(std::span<const std::byte>)> &sink);

// The same bytes, all in one block.
[[nodiscard]] std::vector<std::byte> WeaponImageBytes(const WeaponList &list);

}  // namespace ordwright
