// Reads arbitrary bytes as a weapon data file, builds the image file's bytes,
// saves the weapons and reads the saved file again: it must give the same
// weapons by name and data type.
#include <stdlib.h>
#include <unistd.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "weapons/weapon_image_file.h"
#include "weapons/weapon_list.h"
#include "weapons/weapon_reader.h"
#include "weapons/weapon_record.h"
#include "weapons/weapon_writer.h"

namespace {

using namespace ordwright;

// A private folder, memory-backed when possible (every save flushes to the
// disk), made the working folder so that include names only find files here.
const std::string &WorkFolder() {
  static const std::string folder = [] {
    char pattern[] = "/dev/shm/weapon_reader_fuzzer.XXXXXX";
    const char *made = mkdtemp(pattern);
    if (made == nullptr) {
      char fallback[] = "/tmp/weapon_reader_fuzzer.XXXXXX";
      made = mkdtemp(fallback);
      if (made == nullptr) abort();
      return std::string(made);
    }
    return std::string(made);
  }();
  return folder;
}

bool WriteFile(const std::string &path, const std::uint8_t *data, std::size_t size) {
  std::FILE *file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(data, 1, size, file) == size;
  return std::fclose(file) == 0 && written;
}

void Check(bool condition) {
  if (!condition) abort();
}

// A name cut to its field may end in a blank, which a file cannot hold (values
// are trimmed when read), so names compare without trailing white space.
std::string_view TrimmedName(const WeaponRecord &record) {
  std::string_view name = TextOf(record.header().TypeName);
  while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.remove_suffix(1);
  return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  static const bool in_folder = chdir(WorkFolder().c_str()) == 0;
  if (!in_folder) abort();
  if (!WriteFile("input.ini", data, size)) return 0;

  WeaponList list;
  (void)ReadWeaponDataFile("input.ini", list);
  std::size_t expected_size = 4;
  list.ForEach([&](const WeaponRecord &record) {
    expected_size += 4 + static_cast<std::size_t>(record.length());
    const WeaponHeader &header = record.header();
    Check(TextOf(header.TypeName).size() < sizeof header.TypeName);
    if (const auto *pod = record.TryAs<RocketPodData>()) Check(pod->NumRockets >= 0 && pod->NumRockets <= 32);
    if (const auto *rack = record.TryAs<WeaponsRackData>()) Check(rack->NumWeapons >= 0 && rack->NumWeapons <= 6);
  });
  Check(WeaponImageBytes(list).size() == expected_size);

  Check(WriteWeaponDataFile("saved.ini", list).ok());
  WeaponList again;
  (void)ReadWeaponDataFile("saved.ini", again);
  Check(again.Count() == list.Count());
  for (std::int32_t i = 0; i < list.Count(); ++i) {
    Check(again.RecordAt(i)->data_type() == list.RecordAt(i)->data_type());
    Check(TrimmedName(*again.RecordAt(i)) == TrimmedName(*list.RecordAt(i)));
    Check(again.RecordAt(i)->kept_keys().size() == list.RecordAt(i)->kept_keys().size());
  }
  return 0;
}
