/*
 * Turns sheet cells into the text a weapon save writes, and applies cell edits by writing a weapon
 * and reading it back. ReadCell picks a reader by the field's form; each reader checks the text as
 * the edit boxes do and gives it in the writer's spelling. WrittenKeys writes a copy of a record
 * once and splits its section into key and value views into its own text. EditWeapon compares
 * edits with one WrittenKeys, builds a section with the edited values, reads it through the weapon
 * reader, and then compares against a second WrittenKeys of the result, refusing any edit whose
 * key does not come back with the same text.
 */
#include "weapons/weapon_cells.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>
#include <utility>

#include "config/ini_file.h"
#include "config/ini_text_writer.h"
#include "config/number_text.h"
#include "util/text_equal.h"
#include "weapons/box_check.h"
#include "weapons/box_text.h"
#include "weapons/weapon_fields.h"
#include "weapons/weapon_file_keys.h"
#include "weapons/weapon_reader.h"
#include "weapons/weapon_record.h"
#include "weapons/weapon_writer.h"

namespace ordwright {
namespace {

// The text the file writes for `value` (241.000000 for 241).
std::string Fixed6(double value) {
  char buffer[kFixed6MaxLength];
  return std::string(buffer, FormatFixed6(buffer, value));
}

// Only spaces and tabs count as blanks here.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// A whole number a spreadsheet may write for an integer: "241.0", "2.41E+02".
std::optional<std::int32_t> WholeDecimal(std::string_view text, IntegerRange range) {
  text = Trimmed(text);
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // An empty text, or any character left after the number, refuses the cell.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  // The negated test also refuses NaN, and the range test refuses infinities; "2.41E+02" is 241
  // and passes, while "241.5" is refused.
  if (!(std::trunc(value) == value) || value < range.min || value > range.max) return std::nullopt;
  // The checks above keep the value inside the 32-bit range, so the cast is exact.
  return static_cast<std::int32_t>(value);
}

// The message is "key: sentence" and the reading has no text.
CellReading Refused(std::string_view key, std::string_view sentence) {
  return {std::nullopt, std::string(key) + ": " + std::string(sentence)};
}

CellReading ReadInteger(const WeaponColumn &column, std::string_view text) {
  const IntegerRange range = FieldIntegerRange(*column.field);
  BoxReading<std::int32_t> reading = CheckIntegerBox(column.key, text, range);
  // A spreadsheet's whole decimal is tried only when the box refuses the text; that first refusal
  // is kept as the message if this fails too.
  if (!reading.value) reading.value = WholeDecimal(text, range);
  if (!reading.value) return {std::nullopt, reading.refusal};
  // The written text is the plain integer, so "2.41E+02" becomes "241".
  return {std::to_string(*reading.value), {}};
}

CellReading ReadBoolean(const WeaponColumn &column, std::string_view text) {
  text = Trimmed(text);
  // Either case of the words, or the digits 1 and 0, is taken; the cell always holds the
  // upper-case word.
  if (TextEqual(text, "TRUE") || text == "1") return {"TRUE", {}};
  if (TextEqual(text, "FALSE") || text == "0") return {"FALSE", {}};
  return Refused(column.key, "please enter TRUE or FALSE.");
}

CellReading ReadHexadecimal(const WeaponColumn &column, std::string_view text) {
  text = Trimmed(text);
  int base = 10;
  // The prefix needs a digit after it: "0x" alone stays base 10 and is refused at the 'x'.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
    base = 16;
  }
  std::uint32_t value = 0;
  // A sign or a value past 32 bits makes from_chars fail, which refuses the cell.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    return Refused(column.key, "please enter a number from 0x00000000 to 0xffffffff.");
  char buffer[16];
  // Always eight lower-case digits, so "255" becomes "0x000000ff".
  std::snprintf(buffer, sizeof buffer, "0x%08x", static_cast<unsigned>(value));
  return {buffer, {}};
}

CellReading ReadText(const WeaponColumn &column, std::string_view text) {
  // One byte of the field's size is not open to the text: a field of size 32 takes at most 31
  // bytes.
  const std::size_t capacity = column.field->size - 1u;
  // The explicit length keeps the NUL in the set, so carriage return, line feed and NUL each
  // refuse the text.
  if (text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
    return Refused(column.key, "a text in the file cannot hold a line break.");
  // The limit counts bytes, not characters.
  if (text.size() > capacity)
    return Refused(column.key, "please enter at most " + std::to_string(capacity) + " bytes.");
  return {std::string(text), {}};
}

// Three numbers separated by commas, each read as a number box reads it; an
// orientation's as angle boxes read them, degrees held in radians.
CellReading ReadTriple(const WeaponColumn &column, std::string_view text) {
  const NumberUnit unit = FieldShownUnit(*column.field);
  std::string written;
  for (int part = 0; part < 3; ++part) {
    const std::size_t comma = text.find(',');
    // The first two parts must end at a comma and the last must have none, so two or four numbers
    // are refused.
    if ((part < 2) == (comma == std::string_view::npos))
      return Refused(column.key, "please enter three numbers separated by commas.");
    // For the last part `comma` is npos, so substr takes the whole rest.
    const BoxReading<float> number = CheckNumberBox(column.key, text.substr(0, comma), unit);
    if (!number.value) return {std::nullopt, number.refusal};
    if (part > 0) written += ',';
    // An orientation's number comes back in radians and is written in degrees, as the file holds
    // it.
    written += unit == NumberUnit::kDegrees ? Fixed6(static_cast<double>(*number.value) * kRadiansToDegrees)
                                            : Fixed6(*number.value);
    // After the last part the rest is dropped whole; it was already checked to hold no comma.
    text.remove_prefix(part < 2 ? comma + 1 : text.size());
  }
  return {std::move(written), {}};
}

CellReading ReadNations(const WeaponColumn &column, std::string_view text) {
  for (std::string_view rest = text; !rest.empty();) {
    const std::size_t comma = rest.find(',');
    // An empty name, as from "A,,B" or a trailing comma, is let through.
    const std::string_view name = Trimmed(rest.substr(0, comma));
    // The reader skips a name it does not know; a cell must not lose one.
    if (!name.empty() && ParseNationList(name) == 0)
      return Refused(column.key, "\"" + std::string(name) + "\" is not a nation.");
    rest.remove_prefix(comma == std::string_view::npos ? rest.size() : comma + 1);
  }
  // The written list comes from parsing the whole text again, so its spelling is the formatter's,
  // not the user's.
  return {FormatNationList(ParseNationList(text)), {}};
}

CellReading ReadRackCode(const WeaponColumn &column, std::string_view text) {
  // An all-blank text is refused without parsing; otherwise the parsed code must name a known rack
  // type.
  const RackTypeEntry *entry = Trimmed(text).empty() ? nullptr : FindRackType(ParseRackCode(text));
  if (entry == nullptr) return Refused(column.key, "please enter one of the rack types.");
  // The cell holds the rack type's short name, whatever spelling was typed.
  return {std::string(entry->short_name), {}};
}

// Why the condition `when` is off.
std::string_view WhenOffReason(FieldWhen when) {
  using enum FieldWhen;
  // kAlways gives an empty reason; callers ask only for a condition that does not hold.
  switch (when) {
    case kAlways:
      break;
    case kNever:
      return "a save never writes it for this data type";
    case kExported:
      return "Exported is FALSE";
    case kRetarded:
      return "Retarded is FALSE";
    case kSustainer:
      return "CapabilityFlags has no sustainer stage";
    case kReleaseAnimation:
      return "there is no release animation (ReleaseAnimationID)";
    case kEjectShells:
      return "EjectShells is 0";
    case kJammerStore:
      return "StoreType is not a jammer";
    case kDecoyStore:
      return "StoreType is not a decoy dispenser";
    case kCameraStore:
      return "StoreType is not a camera store";
    case kSeekerStore:
      return "StoreType is not a camera store with a seeker";
    case kSearchFov:
      return "EODisplayFlags has no search field of view";
    case kAsymmetrical:
      return "Asymmetrical is FALSE";
    case kHasEffectClass:
      return "EffectClassName is empty";
  }
  return {};
}

// The section `record` is read from when `edits` replace or add key values.
std::string EditedSection(const WrittenKeys &before, std::span<const CellEdit> edits) {
  // Marks the edits whose key the save already writes, so the rest can be added at the end.
  std::vector<bool> placed(edits.size(), false);
  // Lines end in CRLF, as WrittenKeys splits them.
  std::string text = "[WeaponData001]\r\n";
  for (const WrittenKeys::Entry &entry : before.entries()) {
    std::string_view value = entry.value;
    for (std::size_t i = 0; i < edits.size(); ++i) {
      // Every edit of a key is applied in turn, so with two edits of one key the later one wins.
      if (!TextEqual(edits[i].column->key, entry.key)) continue;
      value = edits[i].text;
      placed[i] = true;
    }
    text.append(entry.key).append("=").append(value).append("\r\n");
  }
  // Edits of keys the save did not write follow the written keys, in edit order.
  for (std::size_t i = 0; i < edits.size(); ++i) {
    if (!placed[i]) text.append(edits[i].column->key).append("=").append(edits[i].text).append("\r\n");
  }
  return text;
}

}  // namespace

std::vector<WeaponColumn> WeaponColumns(WeaponDataType type) {
  std::vector<WeaponColumn> columns;
  const std::span<const WeaponField> table = WeaponFields(type);
  char name[64];
  for (std::size_t i = 0; i < table.size(); ++i) {
    // A plain key is one column, with row 0.
    if (!table[i].numbered()) {
      columns.push_back({&table[i], std::string(table[i].key), 0});
      continue;
    }
    // A run of numbered rows is written number by number, as the writer does.
    std::size_t end = i;
    while (end < table.size() && table[end].numbered()) ++end;
    // The row count is the first field's of the run; two numbered fields A and B with 2 rows give
    // A1, B1, A2, B2.
    for (int k = 1; k <= table[i].options.rows; ++k) {
      for (std::size_t j = i; j < end; ++j)
        columns.push_back({&table[j], std::string(NumberedKey(name, table[j].key.data(), k)), k});
    }
    // The loop's ++i then lands on the first field after the run.
    i = end - 1;
  }
  return columns;
}

WrittenKeys::WrittenKeys(const WeaponRecord &record) {
  // A copy, as writing marks a camera store; without kept keys and comments,
  // which are no cells.
  WeaponRecord copy(record);
  copy.kept_keys().clear();
  copy.comments() = {};
  // Every piece the writer gives is appended to text_; returning true lets writing go on.
  IniTextWriter ini([this](std::string_view piece) {
    text_.append(piece);
    return true;
  });
  WriteWeaponSection(ini, 1, copy);
  (void)ini.Finish();
  // The entries are views into text_, so text_ must not change after they are taken.
  std::string_view rest(text_);
  // The section line first, then "key=value" lines; an empty line ends it.
  rest.remove_prefix(std::min(rest.size(), rest.find('\n') + 1));
  while (!rest.empty()) {
    const std::size_t end = rest.find("\r\n");
    const std::string_view line = rest.substr(0, end);
    // Skips the CRLF, or goes to the end when the last line has none.
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 2);
    const std::size_t equals = line.find('=');
    // A line without '=', such as an empty line, gives no entry.
    if (equals == std::string_view::npos) continue;
    entries_.push_back({line.substr(0, equals), line.substr(equals + 1)});
  }
}

std::optional<std::string_view> WrittenKeys::Find(std::string_view key) const {
  // Keys are mostly asked for in the order they are written: the search
  // starts after the key found last.
  for (std::size_t n = 0; n < entries_.size(); ++n) {
    // With no entries the loop does not run, so the modulo never divides by zero; a next_ equal to
    // the size wraps to the first entry.
    const std::size_t i = (next_ + n) % entries_.size();
    if (!TextEqual(entries_[i].key, key)) continue;
    // next_ is mutable so a const Find can remember where the next search starts.
    next_ = i + 1;
    return entries_[i].value;
  }
  return std::nullopt;
}

std::optional<std::string> ColumnOffReason(const WeaponColumn &column, const WeaponRecord &record) {
  const FieldOptions &options = column.field->options;
  // The data-type column is always read-only, whatever the record holds.
  if (options.rule == FieldRule::kDataType) return "the data type is chosen when a weapon is made";
  if (column.row > 0) {
    const std::int32_t rows = FieldRowCount(*column.field, record);
    // A numbered row past the record's count is off: row 5 with 4 weapons gives "NumWeapons is 4".
    if (column.row > rows)
      return std::string(record.TryAs<RocketPodData>() != nullptr ? "NumRockets" : "NumWeapons") + " is " +
             std::to_string(rows);
  }
  // The read condition is checked first, so its reason wins when both conditions fail.
  if (!FieldWhenHolds(options.read_if, record)) return std::string(WhenOffReason(options.read_if));
  // An effect class is not written while it is empty, but it is read, so it can be set.
  if (options.write_if != FieldWhen::kHasEffectClass && !FieldWhenHolds(options.write_if, record))
    return std::string(WhenOffReason(options.write_if));
  return std::nullopt;
}

CellReading ReadCell(const WeaponColumn &column, std::string_view text) {
  switch (column.field->form) {
    case FieldForm::kInteger:
    case FieldForm::kShort:
      return ReadInteger(column, text);
    case FieldForm::kReal: {
      // A plain real is read as typed, with no unit, and written with the file's six decimals.
      const BoxReading<float> number = CheckNumberBox(column.key, text, NumberUnit::kAsTyped);
      if (!number.value) return {std::nullopt, number.refusal};
      return {Fixed6(*number.value), {}};
    }
    case FieldForm::kBoolean:
    case FieldForm::kFlag:
      return ReadBoolean(column, text);
    case FieldForm::kHexadecimal:
      return ReadHexadecimal(column, text);
    case FieldForm::kText:
      return ReadText(column, text);
    case FieldForm::kTriple:
    case FieldForm::kOrientation:
      return ReadTriple(column, text);
    case FieldForm::kNations:
      return ReadNations(column, text);
    case FieldForm::kRackCode:
      return ReadRackCode(column, text);
  }
  // A form outside the enumerators gives neither text nor refusal.
  return {};
}

bool SameCellValue(const WeaponColumn &column, std::string_view cell, std::string_view written) {
  // Identical texts need no reading, even when ReadCell would refuse them.
  if (cell == written) return true;
  const FieldForm form = column.field->form;
  if (form == FieldForm::kReal) {
    if (SameDecimal(cell, written)) return true;
  } else if (form == FieldForm::kTriple || form == FieldForm::kOrientation) {
    // Number by number, so that an angle the file holds is not read and turned again.
    bool same = true;
    for (int part = 0; part < 3 && same; ++part) {
      const std::size_t a = cell.find(','), b = written.find(',');
      // Each side needs a comma after its first two numbers and none after the last.
      if ((a == std::string_view::npos) != (b == std::string_view::npos) || (part < 2) != (a != std::string_view::npos))
        same = false;
      else
        same = SameDecimal(cell.substr(0, a), written.substr(0, b));
      // On a mismatch nothing is removed; `same` being false ends the loop.
      cell.remove_prefix(part < 2 && same ? a + 1 : 0);
      written.remove_prefix(part < 2 && same ? b + 1 : 0);
    }
    if (same) return true;
  }
  const CellReading reading = ReadCell(column, cell);
  // Otherwise the cell is read as typed and its written text compared: "true" gives "TRUE", and
  // "2.41E+02" gives "241".
  return reading.text && *reading.text == written;
}

WeaponEdit EditWeapon(const WeaponRecord &record, const WrittenKeys &before, std::span<const CellEdit> edits) {
  bool changes = false;
  for (const CellEdit &edit : edits) {
    const std::optional<std::string_view> written = before.Find(edit.column->key);
    // A key the save does not write counts as changed only by a non-empty text.
    if (written ? *written != edit.text : !edit.text.empty()) changes = true;
  }
  WeaponEdit result;
  // With no change the result has no record and no refusal.
  if (!changes) return result;

  IniFile ini("weapon-edit", IniAutoAdd::kOff, IniLoad::kSkip);
  ini.LoadPart(EditedSection(before, edits), 0);
  // The edited section is read as the reader reads a file, so the result is what a save and reload
  // would give.
  std::unique_ptr<WeaponRecord> edited = ReadWeapon(*ini.Sections().front());
  // A read that fails or gives another data type is laid to the data-type edit; if several edits
  // are of that column, the last is named.
  if (edited == nullptr || edited->data_type() != record.data_type()) {
    for (std::size_t i = 0; i < edits.size(); ++i) {
      if (edits[i].column->field->options.rule != FieldRule::kDataType) continue;
      result.refusal = edits[i].column->key + ": cannot be changed: the data type is chosen when a weapon is made.";
      result.refused = i;
    }
    return result;
  }
  // The section held none of the record's kept keys or comments, so they are taken from the
  // original.
  edited->kept_keys() = record.kept_keys();
  edited->comments() = record.comments();

  // Every edit must read back as given: a key the weapon does not read, or a
  // value a save would write otherwise, is refused rather than lost.
  const WrittenKeys after(*edited);
  for (std::size_t i = 0; i < edits.size(); ++i) {
    const CellEdit &edit = edits[i];
    const std::optional<std::string_view> was = before.Find(edit.column->key);
    const std::optional<std::string_view> now = after.Find(edit.column->key);
    const bool changed = was ? *was != edit.text : !edit.text.empty();
    // An unchanged edit whose key the save no longer writes passes; one whose key is still written
    // must still match below.
    if (!changed && !now) continue;
    // Set before the checks; it counts only when a refusal follows.
    result.refused = i;
    if (changed) {
      // Only a changed edit is refused for being off, judged on the edited record, so an edit in
      // the same batch that turns a condition on counts.
      if (std::optional<std::string> off = ColumnOffReason(*edit.column, *edited)) {
        result.refusal = edit.column->key + ": not read for this weapon: " + *off + ".";
        return result;
      }
    }
    // A key the save does not write compares as empty text, so a non-empty edit of it is refused
    // with an empty value named.
    if (now.value_or(std::string_view()) != edit.text) {
      result.refusal = edit.column->key + ": a save would not keep this value; it would be saved and read back as \"" +
                       std::string(now.value_or(std::string_view())) + "\".";
      return result;
    }
  }
  // The edited record is given only when every edit reads back as given.
  result.record = std::move(edited);
  return result;
}

}  // namespace ordwright
