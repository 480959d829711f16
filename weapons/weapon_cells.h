#pragma once

// A weapon as cells of a sheet: one cell per key its data type names, holding
// the text a save writes for it. The sheet view and the CSV files read and
// change weapons through these functions, with the checks the edit dialogs
// make, so a key's rules are the field table's and exist once.
//
// A cell is always in the file's unit (metres, degrees as the file holds
// them), so a cell, a CSV file and the weapon data file say the same number.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "weapons/weapon_enums.h"

namespace ordwright {

struct WeaponField;
class WeaponRecord;

// One column: a key the reader names for a data type, numbered rows spelled
// out ("Rocket01Position", row 1).
struct WeaponColumn {
  const WeaponField *field = nullptr;
  std::string key;
  int row = 0;  // 1, 2, ... for a numbered row; 0 for a plain key
};

// The columns of `type` in the order a save writes its keys, TypeName first.
[[nodiscard]] std::vector<WeaponColumn> WeaponColumns(WeaponDataType type);

// The keys and values of `record`'s section as a save writes them, the
// record's kept keys left out. The record itself is not changed.
class WrittenKeys {
 public:
  explicit WrittenKeys(const WeaponRecord &record);
  // The entries point into the text.
  WrittenKeys(const WrittenKeys &) = delete;
  WrittenKeys &operator=(const WrittenKeys &) = delete;

  struct Entry {
    std::string_view key;
    std::string_view value;
  };
  [[nodiscard]] std::span<const Entry> entries() const { return entries_; }
  // The value written for `key` (without regard to case); nullopt when the
  // save does not write it.
  [[nodiscard]] std::optional<std::string_view> Find(std::string_view key) const;

 private:
  std::string text_;
  std::vector<Entry> entries_;
  mutable std::size_t next_ = 0;
};

// Why the key of `column` does not count for `record` ("Exported is FALSE",
// "NumRockets is 4"); nullopt when the reader reads it and a save writes it.
// A cell with a reason is read-only.
[[nodiscard]] std::optional<std::string> ColumnOffReason(const WeaponColumn &column, const WeaponRecord &record);

// Reads `text`, typed into a cell of `column`, as the edit dialog's box for
// its key reads it (whole numbers only, in range, a number the file holds as
// typed), and also in the spellings a spreadsheet writes ("241", "2.41E+02"
// for 241.000000; TRUE, true or 1). Gives the text a save writes for that
// value, or the message that refuses it, naming the key.
struct CellReading {
  std::optional<std::string> text;
  std::string refusal;
};
[[nodiscard]] CellReading ReadCell(const WeaponColumn &column, std::string_view text);

// True when `cell` holds the value a save writes as `written`, in any spelling
// ReadCell takes ("241", "2.41E+02" and "241.000000"); such a cell changes
// nothing, also where the file's own text would not pass ReadCell's checks.
[[nodiscard]] bool SameCellValue(const WeaponColumn &column, std::string_view cell, std::string_view written);

// A new value for one key of a weapon, as ReadCell gives it.
struct CellEdit {
  const WeaponColumn *column = nullptr;
  std::string text;
};

// The weapon after `edits`, as a save of it with those key values would read
// back; `before` is what `record` writes. `record` is null when no edit changes a value; `refusal` is set (and
// `refused` indexes the edit) when an edit cannot be carried out as asked: a
// key this weapon does not read, a data type or a value a save would not keep.
struct WeaponEdit {
  std::unique_ptr<WeaponRecord> record;
  std::string refusal;
  std::size_t refused = 0;
};
[[nodiscard]] WeaponEdit EditWeapon(const WeaponRecord &record, const WrittenKeys &before,
                                    std::span<const CellEdit> edits);

}  // namespace ordwright
