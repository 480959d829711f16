/*
 * Exports weapons to CSV and imports an edited sheet back as per-weapon edits. ForEachCsvRow is
 * the one parser: it streams rows to a callback through a reused buffer and stops with an error
 * text at the first malformed quoted cell. WriteWeaponsCsv builds the header with ExportKeys,
 * fills each row from the keys a weapon writes, and hands the text to a sink in chunks.
 * ImportWeaponsCsv runs an Importer that maps each header cell onto every data type's column
 * table, then turns each row into a WeaponEdit. Any refusal clears every collected change, so
 * ApplyCsvImport then copies nothing.
 */
#include "weapons/weapon_csv.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <unordered_map>
#include <utility>

#include "util/text_equal.h"
#include "weapons/weapon_cells.h"
#include "weapons/weapon_fields.h"
#include "weapons/weapon_file_keys.h"
#include "weapons/weapon_list.h"
#include "weapons/weapon_record.h"

namespace ordwright {
namespace {

constexpr std::string_view kTypeNameKey = "TypeName";

// Lookup keys fold ASCII case, so header keys, export keys and weapon names match regardless of
// case.
std::string Folded(std::string_view text) {
  std::string folded(text);
  for (char &c : folded) c = FoldAscii(c);
  return folded;
}

// The header of an export: the keys of `type`, or of every data type in turn
// (each key once, where it first comes).
std::vector<std::string> ExportKeys(std::optional<WeaponDataType> type) {
  std::vector<std::string> keys;
  std::unordered_map<std::string, bool> seen;
  for (int code = 0; code < kWeaponDataTypeCount; ++code) {
    const WeaponDataType each = *ToWeaponDataType(code);
    if (type && *type != each) continue;
    for (const WeaponColumn &column : WeaponColumns(each)) {
      // Keys are compared folded, so "Mass" and "mass" count once and the spelling of the first
      // type that lists it is kept.
      if (seen.emplace(Folded(column.key), true).second) keys.push_back(column.key);
    }
  }
  return keys;
}

// Where the header's columns are among the columns of each data type.
struct HeaderColumns {
  std::array<std::vector<WeaponColumn>, kWeaponDataTypeCount> columns;
  // Per data type, per header cell: the index into `columns`, or -1.
  std::array<std::vector<int>, kWeaponDataTypeCount> index;
};

class Importer {
 public:
  // The index is built only once, at construction: rows find their weapons here by folded
  // TypeName.
  Importer(std::string_view csv_name, WeaponList &list, CsvImport &result) : csv_name_(csv_name), result_(result) {
    list.ForEach([this](WeaponRecord &record) {
      // The first weapon of a name, as a search from the top finds it.
      weapons_.emplace(Folded(TextOf(record.header().TypeName)), &record);
    });
  }

  void Import(std::string_view text) {
    bool header = true, refused = false;
    // The first visited row is the header; once it is refused, every later row is skipped.
    const std::string error = ForEachCsvRow(text, [&](const CsvRow &row) {
      if (refused) return;
      if (std::exchange(header, false)) {
        refused = !ReadHeader(row);
      } else {
        ImportRow(row);
      }
    });
    // Rows read before a parse error may have left changes; the refusal added here makes the next
    // lines clear them.
    if (!error.empty()) result_.refusals.push_back(std::string(csv_name_) + ": " + error);
    // header is still true only when no row was visited, as for empty text or a text holding only
    // a byte order mark.
    if (header && error.empty()) Refuse(1, 1, "there is no header row of key names.");
    // All or nothing: a single refusal anywhere leaves no change to apply.
    if (!result_.refusals.empty()) result_.changes.clear();
  }

 private:
  void Refuse(std::int32_t line, std::size_t column, std::string_view message) {
    result_.refusals.push_back(std::string(csv_name_) + ": line " + std::to_string(line) + ", column " +
                               std::to_string(column) + ": " + std::string(message));
  }

  bool ReadHeader(const CsvRow &header) {
    std::unordered_map<std::string, std::size_t> seen;
    for (std::size_t c = 0; c < header.cells.size(); ++c) {
      const std::string &key = header.cells[c];
      bool known = false;
      // A key is known when any data type reads it.
      for (int code = 0; code < kWeaponDataTypeCount; ++code) known = known || IsWeaponFileKey(*ToWeaponDataType(code), key);
      if (!known) Refuse(header.line, c + 1, "\"" + key + "\" is not a key of any data type.");
      // Duplicates are found folded: for the header "Mass,mass" the second cell reports "the
      // column mass is also column 1."
      if (const auto [at, fresh] = seen.emplace(Folded(key), c); !fresh)
        Refuse(header.line, c + 1, "the column " + key + " is also column " + std::to_string(at->second + 1) + ".");
      if (TextEqual(key, kTypeNameKey)) name_column_ = c;
    }
    if (name_column_ == std::string::npos)
      Refuse(header.line, 1, "there is no TypeName column to find the weapons by.");
    // On a header refusal the column tables stay unbuilt and Import skips every row.
    if (!result_.refusals.empty()) return false;
    header_keys_ = header.cells;
    width_ = header.cells.size();
    for (int code = 0; code < kWeaponDataTypeCount; ++code) {
      std::vector<WeaponColumn> &columns = header_.columns[static_cast<std::size_t>(code)];
      columns = WeaponColumns(*ToWeaponDataType(code));
      std::vector<int> &index = header_.index[static_cast<std::size_t>(code)];
      // A cell stays -1 where this data type has no such key.
      index.assign(width_, -1);
      for (std::size_t c = 0; c < width_; ++c) {
        for (std::size_t k = 0; k < columns.size(); ++k) {
          if (TextEqual(columns[k].key, header.cells[c])) index[c] = static_cast<int>(k);
        }
      }
    }
    return true;
  }

  void ImportRow(const CsvRow &row) {
    // A spreadsheet may end a sheet with empty lines.
    bool empty = true;
    // Only a row whose cells are all empty is skipped, including the single empty cell of a blank
    // line.
    for (const std::string &cell : row.cells) empty = empty && cell.empty();
    if (empty) return;
    // The column named is the first missing or first surplus cell: a 3-cell row under a 5-cell
    // header reports column 4.
    if (row.cells.size() != width_)
      return Refuse(row.line, std::min(row.cells.size(), width_) + 1,
                    "the row has " + std::to_string(row.cells.size()) + " cells, the header " +
                        std::to_string(width_) + ".");
    const std::string &name = row.cells[name_column_];
    const auto found = weapons_.find(Folded(name));
    if (found == weapons_.end())
      return Refuse(row.line, name_column_ + 1,
                    "there is no weapon named \"" + name +
                        "\" in the file (weapons are added by Import/Merge or batch mode, not by a sheet).");
    WeaponRecord &weapon = *found->second;
    // Keyed by record, so two rows naming one weapon, even in different case, are refused.
    if (const auto [first, fresh] = rows_of_.emplace(&weapon, row.line); !fresh)
      return Refuse(row.line, name_column_ + 1,
                    "the weapon \"" + name + "\" has a row already, on line " + std::to_string(first->second) + ".");

    const auto type = static_cast<std::size_t>(ToCode(weapon.data_type()));
    // The snapshot serves both the unchanged-cell test and EditWeapon.
    const WrittenKeys before(weapon);
    std::vector<CellEdit> edits;
    std::vector<std::size_t> edit_columns;
    // The count at row start tells whether this row added refusals.
    const std::size_t refusals = result_.refusals.size();
    for (std::size_t c = 0; c < width_; ++c) {
      if (c == name_column_) continue;
      const std::string &cell = row.cells[c];
      const int k = header_.index[type][c];
      // A non-empty cell under a key this weapon's type lacks is refused; an empty one is fine.
      if (k < 0) {
        if (!cell.empty())
          Refuse(row.line, c + 1,
                 "weapon " + name + ": a " + std::string(kWeaponDataTypeNames[type]) + " has no key " +
                     header_keys_[c] + ".");
        continue;
      }
      const WeaponColumn &column = header_.columns[type][static_cast<std::size_t>(k)];
      // Empty where the save writes nothing: the weapon has no value there.
      const std::optional<std::string_view> written = before.Find(column.key);
      // A cell is unchanged when it equals the written value, or, where the weapon writes nothing,
      // when it is empty.
      if (written ? SameCellValue(column, cell, *written) : cell.empty()) continue;
      CellReading reading = ReadCell(column, cell);
      if (!reading.text) {
        Refuse(row.line, c + 1, "weapon " + name + ": " + reading.refusal);
        continue;
      }
      edits.push_back({&column, std::move(*reading.text)});
      edit_columns.push_back(c);
    }
    // A row with any refused cell is dropped whole; none of its edits reach EditWeapon.
    if (result_.refusals.size() != refusals) return;
    WeaponEdit edit = EditWeapon(weapon, before, edits);
    // edit.refused indexes edits, and edit_columns runs parallel to it, turning that index back
    // into a sheet column.
    if (!edit.refusal.empty()) return Refuse(row.line, edit_columns[edit.refused] + 1, "weapon " + name + ": " + edit.refusal);
    // A null record means the edits left the weapon as it was.
    if (edit.record != nullptr) result_.changes.push_back({&weapon, std::move(edit.record)});
  }

  std::string_view csv_name_;
  CsvImport &result_;
  std::unordered_map<std::string, WeaponRecord *> weapons_;
  // The first line of each weapon's row, quoted when a second row names it.
  std::unordered_map<const WeaponRecord *, std::int32_t> rows_of_;
  HeaderColumns header_;
  std::vector<std::string> header_keys_;
  std::size_t name_column_ = std::string::npos;
  std::size_t width_ = 0;
};

}  // namespace

// Returns an empty string on success, else the position and reason of the first malformed quoted
// cell; rows before it have already been visited.
std::string ForEachCsvRow(std::string_view text, const std::function<void(const CsvRow &)> &visit) {
  // A leading UTF-8 byte order mark is dropped.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::int32_t line = 1;
  std::size_t at = 0;
  // One row at a time, its cells reused: a sheet takes little more memory than its text.
  CsvRow row;
  // A text ending in a line break yields no extra empty row, since the loop stops at the end.
  while (at < text.size()) {
    row.line = line;
    std::size_t cells = 0;
    std::size_t line_start = at;
    for (;;) {
      // Cell strings grow only past the widest row so far; the resize below trims to this row's
      // count without freeing their buffers.
      if (cells == row.cells.size()) row.cells.emplace_back();
      std::string &cell = row.cells[cells++];
      cell.clear();
      if (at < text.size() && text[at] == '"') {
        const std::int32_t quote_line = line;
        const std::size_t quote_column = at - line_start + 1;
        ++at;
        for (;;) {
          if (at >= text.size()) {
            return "line " + std::to_string(quote_line) + ", column " + std::to_string(quote_column) +
                   ": a quoted cell is not closed.";
          }
          const char c = text[at++];
          if (c == '"') {
            if (at < text.size() && text[at] == '"') {
              cell += '"';
              ++at;
              continue;
            }
            break;
          }
          // Line breaks inside a quoted cell advance the line count: LF, or a CR not followed by
          // LF, so CR LF counts once; line_start is reset so later column numbers refer to the
          // current line.
          if (c == '\n' || (c == '\r' && (at >= text.size() || text[at] != '\n'))) {
            ++line;
            line_start = at;
          }
          cell += c;
        }
        // Only a comma, a line end or the end of text may follow a closing quote: "a"b is refused.
        if (at < text.size() && text[at] != ',' && text[at] != '\r' && text[at] != '\n') {
          return "line " + std::to_string(line) + ", column " + std::to_string(at - line_start + 1) +
                 ": a quoted cell goes on after its closing quote.";
        }
      } else {
        // An unquoted cell runs to the next comma or line end; quotes inside it are kept as they
        // are.
        const std::size_t end = text.find_first_of(",\r\n", at);
        cell.assign(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        at = end == std::string_view::npos ? text.size() : end;
      }
      // A trailing comma opens one more cell, so "a," gives two cells, the last empty.
      if (at < text.size() && text[at] == ',') {
        ++at;
        continue;
      }
      break;
    }
    // The line end: CR LF, LF or CR.
    if (at < text.size() && text[at] == '\r') {
      ++at;
      if (at < text.size() && text[at] == '\n') ++at;
    } else if (at < text.size() && text[at] == '\n') {
      ++at;
    }
    ++line;
    row.cells.resize(cells);
    // The row is reused for the next line; a visitor that keeps it must copy it, as ParseCsv does.
    visit(row);
  }
  return {};
}

CsvText ParseCsv(std::string_view text) {
  CsvText result;
  // Rows read before an error are kept beside the error text.
  result.error = ForEachCsvRow(text, [&result](const CsvRow &row) { result.rows.push_back(row); });
  return result;
}

void AppendCsvCell(std::string &out, std::string_view cell) {
  // Only cells holding a comma, quote or line break are quoted, with quotes doubled: say "hi"
  // becomes "say ""hi""".
  if (cell.find_first_of(",\"\r\n") == std::string_view::npos) {
    out.append(cell);
    return;
  }
  out += '"';
  for (const char c : cell) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

bool WriteWeaponsCsv(const WeaponList &list, std::optional<WeaponDataType> type,
                     const std::function<bool(std::string_view)> &sink) {
  const std::vector<std::string> keys = ExportKeys(type);
  // The views point into keys, which outlives the map.
  std::unordered_map<std::string_view, std::size_t> column_of;
  for (std::size_t c = 0; c < keys.size(); ++c) column_of.emplace(keys[c], c);

  std::string out;
  for (std::size_t c = 0; c < keys.size(); ++c) {
    if (c > 0) out += ',';
    AppendCsvCell(out, keys[c]);
  }
  out += "\r\n";
  // After the sink returns false, later records are skipped, and the final && does not call the
  // sink again.
  bool taken = true;
  std::vector<std::string_view> cells(keys.size());
  list.ForEach([&](const WeaponRecord &record) {
    if (!taken || (type && record.data_type() != *type)) return;
    const WrittenKeys written(record);
    // Cleared for each record, so keys it does not write stay empty cells.
    std::fill(cells.begin(), cells.end(), std::string_view());
    // The writer spells every key as the table does, as the header does.
    for (const WrittenKeys::Entry &entry : written.entries()) {
      // Lookup is by exact spelling; written keys absent from the header are dropped.
      if (const auto found = column_of.find(entry.key); found != column_of.end()) cells[found->second] = entry.value;
    }
    for (std::size_t c = 0; c < cells.size(); ++c) {
      if (c > 0) out += ',';
      AppendCsvCell(out, cells[c]);
    }
    out += "\r\n";
    // Flushes at 1 << 20 = 1048576 bytes so a large list is not held whole.
    if (out.size() >= (std::size_t{1} << 20)) {
      taken = sink(out);
      out.clear();
    }
  });
  // The remainder goes out last, even when empty.
  return taken && sink(out);
}

CsvImport ImportWeaponsCsv(std::string_view csv_name, std::string_view text, WeaponList &list) {
  CsvImport result;
  Importer importer(csv_name, list, result);
  importer.Import(text);
  return result;
}

void ApplyCsvImport(CsvImport &import) {
  for (CsvImport::Change &change : import.changes) *change.weapon = *change.record;
}

std::optional<WeaponDataType> WeaponDataTypeNamed(std::string_view text) {
  // A single digit 0 to 6 is taken as the type code, so "3" gives code 3.
  if (text.size() == 1 && text[0] >= '0' && text[0] <= '6') return ToWeaponDataType(text[0] - '0');
  // Only letters count, so "Rocket Pod", "rocket-pod" and "RocketPod" are one name.
  const auto letters = [](std::string_view name) {
    std::string kept;
    for (const char c : name) {
      if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) kept += FoldAscii(c);
    }
    return kept;
  };
  const std::string wanted = letters(text);
  for (int code = 0; code < kWeaponDataTypeCount; ++code) {
    // The emptiness test stops a text without letters, such as "42", from matching a name.
    if (!wanted.empty() && letters(kWeaponDataTypeNames[static_cast<std::size_t>(code)]) == wanted)
      return ToWeaponDataType(code);
  }
  return std::nullopt;
}

}  // namespace ordwright
