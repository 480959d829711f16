/*
 * Turns a weapon into the key lines a save writes, and back. WeaponKeyLines renders one record
 * through the text writer and splits the output. FindKeyValue and SetKeyValue edit such lines by
 * key without regard to case. WeaponFromKeyLines parses them again as one section. SameRecord and
 * SameWrittenWeapon compare two records, first by image and kept keys and then, failing that, by
 * their written lines.
 */
#include "weapons/weapon_key_lines.h"

#include <algorithm>
#include <cstring>

#include "config/ini_file.h"
#include "util/text_equal.h"
#include "weapons/weapon_list.h"
#include "weapons/weapon_reader.h"
#include "weapons/weapon_record.h"
#include "weapons/weapon_writer.h"

namespace ordwright {

// The record is copied into a one-element list because the writer takes a list. The text is split
// on '\n' with any trailing '\r' removed. Section header lines, empty lines and lines without '='
// are skipped.
std::vector<KeyLine> WeaponKeyLines(const WeaponRecord &record) {
  // A save marks camera stores in the record it writes; the caller's record
  // stays as it is. Comments are no keys.
  auto copy = std::make_unique<WeaponRecord>(record);
  copy->comments() = {};
  WeaponList one;
  one.Add(std::move(copy));
  std::string text;
  (void)WriteWeaponText(one, [&text](std::string_view piece) {
    text.append(piece);
    return true;
  });
  std::vector<KeyLine> lines;
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + begin, end - begin);
    begin = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '[') continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    // The split is at the first '=', so "a=b=c" gives key "a" and value "b=c".
    lines.push_back({std::string(line.substr(0, equals)), std::string(line.substr(equals + 1))});
  }
  return lines;
}

// A linear scan; with duplicate keys the first one wins.
std::optional<std::string_view> FindKeyValue(const std::vector<KeyLine> &lines, std::string_view key) {
  for (const KeyLine &line : lines) {
    if (TextEqual(line.key, key)) return std::string_view(line.value);
  }
  return std::nullopt;
}

// Only the first line matching `key` is replaced or erased; later duplicates stay. A new key goes
// at the end.
void SetKeyValue(std::vector<KeyLine> &lines, std::string_view key, const std::optional<std::string> &value) {
  const auto found =
      std::find_if(lines.begin(), lines.end(), [key](const KeyLine &line) { return TextEqual(line.key, key); });
  if (!value) {
    if (found != lines.end()) lines.erase(found);
  } else if (found != lines.end()) {
    found->value = *value;
  } else {
    lines.push_back({std::string(key), *value});
  }
}

std::unique_ptr<WeaponRecord> WeaponFromKeyLines(const std::vector<KeyLine> &lines) {
  // Lines are joined with CRLF under one section header, then loaded as a part.
  std::string text = "[WeaponData001]\r\n";
  for (const KeyLine &line : lines) {
    text.append(line.key).append("=").append(line.value).append("\r\n");
  }
  IniFile part("weapon", IniAutoAdd::kOff, IniLoad::kParts, text.size());
  part.LoadPart(text, 0);
  // Anything other than exactly one section yields nullptr, as does a failed ReadWeapon.
  if (part.SectionCount() != 1) return nullptr;
  return ReadWeapon(*part.Sections().front());
}

bool SameRecord(const WeaponRecord &a, const WeaponRecord &b) {
  if (a.data_type() != b.data_type()) return false;
  const auto image_a = a.bytes();
  const auto image_b = b.bytes();
  if (std::memcmp(image_a.data(), image_b.data(), image_a.size()) != 0) return false;
  const std::vector<KeptKey> &kept_a = a.kept_keys();
  const std::vector<KeptKey> &kept_b = b.kept_keys();
  // Kept keys must match in the same order, with exact (case-sensitive) name and value.
  return std::equal(kept_a.begin(), kept_a.end(), kept_b.begin(), kept_b.end(),
                    [](const KeptKey &x, const KeptKey &y) { return x.name == y.name && x.value == y.value; });
}

bool SameWrittenWeapon(const WeaponRecord &a, const WeaponRecord &b) {
  // SameRecord short-circuits, so both records are written out only when their images or kept keys
  // differ.
  return SameRecord(a, b) || WeaponKeyLines(a) == WeaponKeyLines(b);
}

}  // namespace ordwright
