#include "weapons/weapon_image_file.h"

#include <cstdint>
#include <cstring>

#include "weapons/weapon_list.h"
#include "weapons/weapon_record.h"

namespace ordwright {
namespace {

// Pieces handed to the sink are about this large: few writes, and little
// memory however many weapons there are.
constexpr std::size_t kPieceSize = std::size_t{1} << 20;

void Append(std::vector<std::byte> &bytes, const void *data, std::size_t size) {
  const auto *first = static_cast<const std::byte *>(data);
  bytes.insert(bytes.end(), first, first + size);
}

}  // namespace

bool WriteWeaponImage(const WeaponList &list, const std::function<bool(std::span<const std::byte>)> &sink) {
  std::vector<std::byte> piece;
  piece.reserve(kPieceSize + sizeof(std::int32_t) + kMaxRecordLength);
  // The record image is little-endian (checked in weapon_record.h), and so
  // are the count and the data type codes.
  const std::int32_t count = list.Count();
  Append(piece, &count, sizeof count);
  bool ok = true;
  list.ForEach([&](const WeaponRecord &record) {
    if (!ok) return;
    const std::int32_t code = ToCode(record.data_type());
    Append(piece, &code, sizeof code);
    Append(piece, record.bytes().data(), record.bytes().size());
    if (piece.size() >= kPieceSize) {
      ok = sink(piece);
      piece.clear();
    }
  });
  return ok && (piece.empty() || sink(piece));
}

std::vector<std::byte> WeaponImageBytes(const WeaponList &list) {
  std::vector<std::byte> bytes;
  (void)WriteWeaponImage(list, [&bytes](std::span<const std::byte> piece) {
    bytes.insert(bytes.end(), piece.begin(), piece.end());
    return true;
  });
  return bytes;
}

}  // namespace ordwright
