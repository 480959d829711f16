#pragma once

// Weapons as CSV (RFC 4180: comma separated, double quotes where a cell
// holds a comma, a quote or a line break, CR LF line ends) for a spreadsheet:
// a header row of key names, TypeName first, then one row per weapon with
// the values a save writes. Texts are the file's own bytes.
//
// Importing sets each cell's key on the weapon of the row's TypeName; a cell
// that holds the weapon's value in any spelling changes nothing, so a sheet
// exported and imported unchanged, or saved again by a spreadsheet, leaves
// every weapon as it was.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "weapons/weapon_enums.h"

namespace ordwright {

class WeaponList;
class WeaponRecord;

// One row of a CSV text: its cells and the line it starts on (1-based).
struct CsvRow {
  std::int32_t line = 0;
  std::vector<std::string> cells;
};

// The rows of `text` (a UTF-8 byte order mark at its start is skipped; CR LF,
// LF and CR end lines). `error` names the line and column of a quote that is
// not closed or is followed by more than a comma or line end.
struct CsvText {
  std::vector<CsvRow> rows;
  std::string error;
};
[[nodiscard]] CsvText ParseCsv(std::string_view text);
// As ParseCsv, handing each row to `visit` as it is read (the row is reused
// for the next one). Returns the error, empty when there is none; rows
// before the error have been handed over.
[[nodiscard]] std::string ForEachCsvRow(std::string_view text, const std::function<void(const CsvRow &)> &visit);

// Appends `cell` to `out` as one CSV field, quoted where it must be.
void AppendCsvCell(std::string &out, std::string_view cell);

// Writes `list` as CSV to `sink` in pieces; the sink returns false to stop.
// With `type`, the columns are that data type's keys and the rows its
// weapons; without, every weapon is a row and the columns are the keys of
// every data type, a cell empty where a weapon's data type has no such key
// or a save does not write it. True when the sink took everything.
[[nodiscard]] bool WriteWeaponsCsv(const WeaponList &list, std::optional<WeaponDataType> type,
                                   const std::function<bool(std::string_view)> &sink);

// What importing a CSV text into a list would change. `changes` holds the
// weapons a cell changes, as they become; `refusals` each cell or row that
// cannot be imported, as "NAME: line L, column C: message" (NAME is
// `csv_name`). When there is a refusal, nothing is to be changed.
struct CsvImport {
  struct Change {
    WeaponRecord *weapon = nullptr;
    std::unique_ptr<WeaponRecord> record;
  };
  std::vector<Change> changes;
  std::vector<std::string> refusals;
};
[[nodiscard]] CsvImport ImportWeaponsCsv(std::string_view csv_name, std::string_view text, WeaponList &list);

// Puts the changes of an import without refusals into the list's weapons.
void ApplyCsvImport(CsvImport &import);

// The data type a name ("Rocket Pod", "rocketpod", "rocket-pod") or code
// ("2") stands for, without regard to case; nullopt for any other text.
[[nodiscard]] std::optional<WeaponDataType> WeaponDataTypeNamed(std::string_view text);

}  // namespace ordwright
