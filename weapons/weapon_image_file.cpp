#include "weapons/weapon_image_file.h"

#include <cstdint>
#include <cstring>

#include "weapons/weapon_list.h"
#include "weapons/weapon_record.h"

namespace ordwright {
namespace {

void Append(std::vector<std::byte> &bytes, const void *data, std::size_t size) {
  const auto *first = static_cast<const std::byte *>(data);
  bytes.insert(bytes.end(), first, first + size);
}

}  // namespace

void AppendWeaponImageCount(std::vector<std::byte> &bytes, std::int32_t count) {
  // The record image is little-endian (checked in weapon_record.h), and so
  // are the count and the data type codes.
  Append(bytes, &count, sizeof count);
}

void AppendWeaponImage(std::vector<std::byte> &bytes, const WeaponRecord &record) {
  const std::int32_t code = ToCode(record.data_type());
  Append(bytes, &code, sizeof code);
  Append(bytes, record.bytes().data(), record.bytes().size());
}

std::vector<std::byte> WeaponImageBytes(const WeaponList &list) {
  std::vector<std::byte> bytes;
  AppendWeaponImageCount(bytes, list.Count());
  list.ForEach([&bytes](const WeaponRecord &record) { AppendWeaponImage(bytes, record); });
  return bytes;
}

}  // namespace ordwright
