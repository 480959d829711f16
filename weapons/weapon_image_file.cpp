#include "weapons/weapon_image_file.h"

#include <cstdint>
#include <cstring>

#include "weapons/weapon_list.h"
#include "weapons/weapon_record.h"

namespace ordwright {
namespace {

void AppendInt32(std::vector<std::byte> &bytes, std::int32_t value) {
  // The record image is little-endian (checked in weapon_record.h), and so is
  // this count.
  const std::size_t at = bytes.size();
  bytes.resize(at + sizeof value);
  std::memcpy(bytes.data() + at, &value, sizeof value);
}

}  // namespace

std::vector<std::byte> WeaponImageBytes(const WeaponList &list) {
  std::size_t size = sizeof(std::int32_t);
  list.ForEach([&size](const WeaponRecord &record) {
    size += sizeof(std::int32_t) + static_cast<std::size_t>(record.length());
  });
  std::vector<std::byte> bytes;
  bytes.reserve(size);
  AppendInt32(bytes, list.Count());
  list.ForEach([&bytes](const WeaponRecord &record) {
    AppendInt32(bytes, ToCode(record.data_type()));
    const auto image = record.bytes();
    bytes.insert(bytes.end(), image.begin(), image.end());
  });
  return bytes;
}

}  // namespace ordwright
