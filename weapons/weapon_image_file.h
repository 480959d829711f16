#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace ordwright {

class WeaponList;
class WeaponRecord;

// Pieces of the image file are about this large: few writes, and little
// memory however many weapons there are.
inline constexpr std::size_t kWeaponImagePieceSize = std::size_t{1} << 20;

// The image file's parts for writing it piece by piece: the record count
// that starts it, and one weapon's data type code and record image.
void AppendWeaponImageCount(std::vector<std::byte> &bytes, std::int32_t count);
void AppendWeaponImage(std::vector<std::byte> &bytes, const WeaponRecord &record);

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
