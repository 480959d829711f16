#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ordwright {

class IniKey;
struct WeaponField;

// Told by the reader what it does with a weapon's section as it works, so
// that what is reported is what is read. Every call is optional work for the
// reader: without an observer it does nothing more than read.
class WeaponReadObserver {
 public:
  virtual ~WeaponReadObserver() = default;

  // `key` (the section's key of that name; nullptr when it has none) was
  // read through `field` into `member`, where it is now held as stored.
  // `name` is the key's name as the table spells it (a numbered row's with
  // its number).
  virtual void Read(const WeaponField &field, std::string_view name, const IniKey *key,
                    const std::byte *member) = 0;
  // `name` is a key of the data type that is not read in this weapon:
  // `row` is 0 when the field's condition does not hold, else the row, past
  // the weapon's count of rows.
  virtual void Passed(const WeaponField &field, std::string_view name, std::int32_t row) = 0;
  // `key` is named by no read step of the data type: it is kept with the
  // weapon and written back as it is.
  virtual void Kept(const IniKey &key) = 0;
};

}  // namespace ordwright
