#include "weapons/weapon_check_keys.h"

#include <algorithm>
#include <array>
#include <deque>
#include <vector>

#include "util/text_equal.h"
#include "weapons/weapon_check_name_map.h"
#include "weapons/weapon_file_keys.h"

namespace ordwright {
namespace {

// Edit distance without regard to case.
std::size_t Distance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      const std::size_t change = FoldAscii(a[i - 1]) == FoldAscii(b[j - 1]) ? 0 : 1;
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + change});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

KnownKey FindKnownKey(WeaponDataType type, std::string_view key, std::size_t key_hash) {
  // Every name once, with its row in each data type that reads it.
  struct Entry {
    std::array<const WeaponField *, kWeaponDataTypeCount> fields{};
    KnownKey any;  // the row of the first data type that reads it
  };
  struct Index {
    std::deque<std::string> names;
    FoldedNameMap<Entry> keys;
    Index() {
      for (int code = 0; code < kWeaponDataTypeCount; ++code) {
        ForEachWeaponFileKey(static_cast<WeaponDataType>(code),
                             [&](const WeaponField &field, std::string_view name, int row) {
                               const std::size_t hash = FoldedNameHash()(name);
                               if (keys.Find(name, hash) == nullptr) name = names.emplace_back(name);
                               Entry &entry =
                                   keys.TryEmplace(name, hash, Entry{{}, {&field, row, 0}}).first->value;
                               entry.fields[static_cast<std::size_t>(code)] = &field;
                               entry.any.data_types |= 1u << code;
                             });
      }
    }
  };
  static const Index index;
  const Entry *found = index.keys.Find(key, key_hash);
  if (found == nullptr) return KnownKey{};
  KnownKey known = found->any;
  if (const WeaponField *own = found->fields[static_cast<std::size_t>(ToCode(type))]) known.field = own;
  return known;
}

std::string ClosestKey(WeaponDataType type, std::string_view key) {
  const std::size_t limit = std::max<std::size_t>(1, std::min<std::size_t>(2, key.size() / 4));
  std::string best;
  std::size_t best_distance = limit + 1;
  ForEachWeaponFileKey(type, [&](const WeaponField &, std::string_view candidate, int) {
    // Names whose lengths differ by more than the limit are further apart
    // than it; passing over them keeps a long name's check linear.
    if (key.size() > candidate.size() + limit || candidate.size() > key.size() + limit) return;
    const std::size_t distance = Distance(key, candidate);
    if (distance < best_distance) {
      best_distance = distance;
      best = std::string(candidate);
    }
  });
  return best;
}

}  // namespace ordwright

namespace ordwright {

std::string ClosestWeaponSection(std::string_view name) {
  const std::size_t digits = name.find_first_of("0123456789");
  if (digits == std::string_view::npos || digits == 0) return {};
  const std::string_view number_text = name.substr(digits);
  if (number_text.size() > 6 || number_text.find_first_not_of("0123456789") != std::string_view::npos)
    return {};
  std::int32_t number = 0;
  for (const char c : number_text) number = number * 10 + (c - '0');
  if (number < 1) return {};
  // A prefix of the right letters is a number spelled with the wrong count
  // of digits; other prefixes must be a likely misspelling.
  if (Distance(name.substr(0, digits), kWeaponSectionPrefix) > 2) return {};
  return WeaponSectionName(number);
}

}  // namespace ordwright
