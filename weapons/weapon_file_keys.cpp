/*
 * Turns the field tables into the key names a section may hold, and converts nation lists, rack
 * codes and section names between their file spelling and their values. `ForEachWeaponFileKey`
 * expands each numbered row into its numbered keys. `KeysOf` feeds those names into case-folding
 * sets, built once on the first `IsWeaponFileKey` call and kept for the rest of the run.
 */
#include "weapons/weapon_file_keys.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <span>
#include <string>
#include <unordered_set>

#include "config/ini_name_index.h"
#include "util/text.h"
#include "util/text_equal.h"
#include "weapons/weapon_fields.h"

namespace ordwright {

// `name` must not be empty. The view points into `name` and is valid only until the buffer is
// written again. For example, "Rocket%02dPosition" with 3 gives "Rocket03Position". A failed
// format gives an empty view. Output too long for the buffer is cut to size - 1 characters, which
// is what `snprintf` writes.
std::string_view NumberedKey(std::span<char> name, const char *pattern, int number) {
  const int length = std::snprintf(name.data(), name.size(), pattern, number);
  return std::string_view(name.data(), std::min(static_cast<std::size_t>(std::max(length, 0)), name.size() - 1));
}

namespace {

// The hash and the equality are transparent, so `find` takes a string_view without building a
// string. Keys that `TextEqual` calls equal must hash alike, or lookups miss.
struct FoldedHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return HashFoldedName(nullptr, text); }
};
struct FoldedEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const {
    // Keys are nearly always spelled as the table spells them.
    return a.size() == b.size() && (a == b || TextEqual(a, b));
  }
};
using KeySet = std::unordered_set<std::string, FoldedHash, FoldedEqual>;

KeySet KeysOf(WeaponDataType type) {
  KeySet keys;
  // `emplace` copies each key into a std::string. This matters because a numbered key's view is
  // overwritten in the walker's buffer by the next row.
  ForEachWeaponFileKey(type, [&keys](const WeaponField &, std::string_view key, int) { keys.emplace(key); });
  return keys;
}

const std::array<KeySet, kWeaponDataTypeCount> &AllKeySets() {
  // Like `kTables`, this is ordered by data type code.
  static const std::array<KeySet, kWeaponDataTypeCount> sets = {
      KeysOf(WeaponDataType::kBomb),     KeysOf(WeaponDataType::kMissile),
      KeysOf(WeaponDataType::kRocketPod), KeysOf(WeaponDataType::kGunPod),
      KeysOf(WeaponDataType::kMiscStore), KeysOf(WeaponDataType::kFuelTank),
      KeysOf(WeaponDataType::kWeaponsRack)};
  return sets;
}

}  // namespace

void ForEachWeaponFileKey(WeaponDataType type,
                          const std::function<void(const WeaponField &, std::string_view, int)> &visit) {
  // The key of a numbered row is its name's pattern, a literal.
  char name[64];
  for (const WeaponField &field : WeaponFields(type)) {
    if (!field.numbered()) {
      visit(field, field.key, 0);
      continue;
    }
    // Numbered rows get numbers 1 to `rows`; other keys are visited with 0.
    for (int k = 1; k <= field.options.rows; ++k) visit(field, NumberedKey(name, field.key.data(), k), k);
  }
}

bool IsWeaponFileKey(WeaponDataType type, std::string_view key) {
  const KeySet &keys = AllKeySets()[static_cast<std::size_t>(ToCode(type))];
  return keys.find(key) != keys.end();
}

// Pieces are trimmed and matched case-insensitively. An unknown or empty piece adds no bit, so ""
// yields 0.
std::uint32_t ParseNationList(std::string_view text) {
  std::uint32_t bits = 0;
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const std::string_view piece = TrimView(text.substr(0, comma));
    for (std::size_t i = 0; i < kNations.size(); ++i) {
      if (TextEqual(piece, kNations[i].file_name)) {
        bits |= NationBit(i);
        break;
      }
    }
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return bits;
}

// Names follow `kNations` order, not the order they were read in. An all-ones set is written as
// empty text.
std::string FormatNationList(std::uint32_t bits) {
  std::string text;
  if (bits == 0xFFFFFFFFu) return text;
  for (std::size_t i = 0; i < kNations.size(); ++i) {
    if ((bits & NationBit(i)) == 0) continue;
    if (!text.empty()) text += ',';
    text += kNations[i].file_name;
  }
  return text;
}

// Short names are tried in full before any long name, so a short name wins a clash with another
// entry's long name. Unknown or empty text gives 0.
std::uint32_t ParseRackCode(std::string_view text) {
  if (text.empty()) return 0;
  for (const RackTypeEntry &entry : kRackTypes) {
    if (TextEqual(text, entry.short_name)) return entry.code;
  }
  for (const RackTypeEntry &entry : kRackTypes) {
    if (!entry.long_name.empty() && TextEqual(text, entry.long_name)) return entry.code;
  }
  return 0;
}

std::string WeaponSectionName(std::int32_t number) {
  // The pattern's "%03d", without formatting machinery: this runs for every
  // section of a file.
  std::string name(kWeaponSectionPrefix);
  char digits[16];
  // For a negative number, `to_chars` writes the minus sign itself, so `first` skips it and the
  // sign is added to `name` by hand.
  const char *const end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  const bool negative = number < 0;
  if (negative) name += '-';
  const char *const first = digits + (negative ? 1 : 0);
  const auto length = static_cast<std::size_t>(end - first);
  // For example, 7 gives "007", 1234 gives "1234" and -5 gives "-05".
  const std::size_t width = negative ? 2 : 3;
  if (length < width) name.append(width - length, '0');
  name.append(first, end);
  return name;
}

std::optional<std::int32_t> WeaponSectionNumber(std::string_view name) {
  const std::string_view prefix = kWeaponSectionPrefix;
  // More digits than an int32 holds name no section the reader can reach.
  if (name.size() <= prefix.size() || name.size() > prefix.size() + 9) return std::nullopt;
  if (!TextEqual(name.substr(0, prefix.size()), prefix)) return std::nullopt;
  const std::string_view digits = name.substr(prefix.size());
  std::int32_t number = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
  }
  // Only the name the reader asks for counts: three digits at least, and no
  // leading zero beyond those.
  const bool as_formatted = digits.size() == 3 || (digits.size() > 3 && digits.front() != '0');
  if (number < 1 || !as_formatted) return std::nullopt;
  return number;
}

}  // namespace ordwright
