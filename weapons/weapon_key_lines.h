#pragma once

// A weapon as the key lines a save writes for it: what compare, apply and
// merge look at, so that values equal as read ("241" and "241.000000") are
// equal, and keys the editor keeps without reading them count too.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ordwright {

class WeaponRecord;

// One "key=value" line of a weapon's section.
struct KeyLine {
  std::string key;
  std::string value;
  friend bool operator==(const KeyLine &, const KeyLine &) = default;
};

// The key lines a save writes for `record`, in the order it writes them
// (its own keys, then the keys kept without being read).
[[nodiscard]] std::vector<KeyLine> WeaponKeyLines(const WeaponRecord &record);

// The value of `key` (without regard to case) in `lines`, or nothing.
[[nodiscard]] std::optional<std::string_view> FindKeyValue(const std::vector<KeyLine> &lines, std::string_view key);

// Sets `key` to `value` in `lines` (in place, or appended), or removes it
// when `value` is nothing.
void SetKeyValue(std::vector<KeyLine> &lines, std::string_view key, const std::optional<std::string> &value);

// The weapon a section of these lines reads as; nullptr when its
// WeaponDataType is not a data type. Throws std::bad_alloc when memory runs
// out.
[[nodiscard]] std::unique_ptr<WeaponRecord> WeaponFromKeyLines(const std::vector<KeyLine> &lines);

// True when a save writes the two weapons alike. Records with the same image
// and kept keys are alike without being written.
[[nodiscard]] bool SameWrittenWeapon(const WeaponRecord &a, const WeaponRecord &b);

// True when the two records hold the same image and kept keys.
[[nodiscard]] bool SameRecord(const WeaponRecord &a, const WeaponRecord &b);

}  // namespace ordwright
