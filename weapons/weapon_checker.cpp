#include "weapons/weapon_checker.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <system_error>
#include <utility>

#include "config/ini_file.h"
#include "config/number_text.h"
#include "util/file_kind.h"
#include "util/text.h"
#include "util/text_equal.h"
#include "weapons/weapon_check_includes.h"
#include "weapons/weapon_check_keys.h"
#include "weapons/weapon_check_name_map.h"
#include "weapons/weapon_check_scan.h"
#include "weapons/weapon_check_values.h"
#include "weapons/weapon_enums.h"
#include "weapons/weapon_fields.h"
#include "weapons/weapon_file_keys.h"
#include "weapons/weapon_reader.h"
#include "weapons/weapon_record.h"

namespace ordwright {
namespace {

// The number of a numbered key such as "Rocket40Position" spelled as
// `pattern` ("Rocket%02dPosition") spells it, with any number of digits
// (large numbers held as one past the largest row); 0 when `key` is not
// spelled so.
int RowOf(std::string_view key, std::string_view pattern) {
  const std::size_t conversion = pattern.find('%');
  const std::string_view prefix = pattern.substr(0, conversion);
  const std::string_view suffix = pattern.substr(pattern.find('d', conversion) + 1);
  if (key.size() <= prefix.size() + suffix.size()) return 0;
  if (!TextEqual(key.substr(0, prefix.size()), prefix) ||
      !TextEqual(key.substr(key.size() - suffix.size()), suffix)) {
    return 0;
  }
  int row = 0;
  for (const char c : key.substr(prefix.size(), key.size() - prefix.size() - suffix.size())) {
    if (c < '0' || c > '9') return 0;
    row = std::min(row * 10 + (c - '0'), 1000);
  }
  return row;
}

// The key of that name the reader takes: the first of the section.
const ScannedKey *FindKey(const ScannedSection &section, std::string_view name) {
  for (const ScannedKey &key : section.keys) {
    if (key.first_line == 0 && TextEqual(key.name, name)) return &key;
  }
  return nullptr;
}

// The weapon's TypeName as the record holds it.
std::string_view WeaponName(const ScannedSection &section) {
  const ScannedKey *key = FindKey(section, "TypeName");
  if (key == nullptr) return {};
  return key->value.substr(0, Utf8SafeLength(key->value, kWeaponTextCapacity - 1));
}

// Whether two "x,y,z" texts hold the same three numbers; `nan` is the
// same as `nan`, as the value saving writes is.
bool SameTriple(std::string_view a, std::string_view b) {
  for (int k = 0; k < 3; ++k) {
    const float x = LeadingFloat(a);
    const float y = LeadingFloat(b);
    if (x != y && !(std::isnan(x) && std::isnan(y))) return false;
    const std::size_t comma_a = a.find(',');
    const std::size_t comma_b = b.find(',');
    if ((comma_a == std::string_view::npos) != (comma_b == std::string_view::npos)) return false;
    if (comma_a == std::string_view::npos) return true;
    a.remove_prefix(comma_a + 1);
    b.remove_prefix(comma_b + 1);
  }
  return true;
}

bool IsMunition(WeaponDataType type) {
  return type == WeaponDataType::kBomb || type == WeaponDataType::kMissile;
}

// The row of the data type's table that follows `rule`; nullptr when none does.
const WeaponField *FieldWithRule(WeaponDataType type, FieldRule rule) {
  for (const WeaponField &field : WeaponFields(type)) {
    if (field.options.rule == rule) return &field;
  }
  return nullptr;
}

// Why the reader passed over a key of `field` in `record`, as the record
// read so far decided it: `row` past the count of rows, or the field's
// condition.
std::string PassedBecause(const WeaponRecord &record, const WeaponField &field, std::int32_t row) {
  const WeaponDataType type = record.data_type();
  if (row != 0) {
    for (const WeaponField &count : WeaponFields(type)) {
      if (count.options.clamp != 0)
        return Backquoted(count.key) + " is " + std::to_string(FieldRowCount(field, record));
    }
  }
  const auto store_type = [&record] { return record.As<MiscStoreData>().StoreType; };
  const auto unused = [&] { return "`StoreType` " + std::to_string(store_type()) + " does not use it"; };
  switch (field.options.read_if) {
    case FieldWhen::kExported:
      return "the weapon is not Exported";
    case FieldWhen::kRetarded:
      return IsMunition(type) ? "the weapon is not Retarded" : "only a Retarded Bomb or Missile reads it";
    case FieldWhen::kSustainer:
      return "`CapabilityFlags` has no sustainer bit (0x10000000)";
    case FieldWhen::kEjectShells:
      return "`EjectShells` is 0";
    case FieldWhen::kSearchFov:
      if (HasSeekerStore(store_type())) return "`EODisplayFlags` has no search bit (0x40000)";
      return unused();
    case FieldWhen::kJammerStore:
    case FieldWhen::kDecoyStore:
    case FieldWhen::kCameraStore:
    case FieldWhen::kSeekerStore:
      return unused();
    case FieldWhen::kAsymmetrical:
      return "the tank is not Asymmetrical";
    // Conditions of writing only.
    case FieldWhen::kAlways:
    case FieldWhen::kNever:
    case FieldWhen::kReleaseAnimation:
    case FieldWhen::kHasEffectClass:
      break;
  }
  return {};
}

// What the reader did with one key of the section.
struct KeyEvent {
  enum class Kind : std::uint8_t { kNone, kRead, kPassed, kKept } kind = Kind::kNone;
  const WeaponField *field = nullptr;
  std::int32_t row = 0;
  const std::byte *member = nullptr;  // where a read key's value is held
};

// Puts what the reader tells about each key of a section beside the key's
// line, found by name (the first key of a name is the one read).
class KeyEvents final : public WeaponReadObserver {
 public:
  void Start(const ScannedSection &section) {
    events_.assign(section.keys.size(), KeyEvent{});
    missing_rows_ = 0;
    index_.Clear();
    for (std::size_t i = 0; i < section.keys.size(); ++i) {
      const ScannedKey &key = section.keys[i];
      if (key.first_line == 0 && !key.name.empty()) index_.TryEmplace(key.name, key.hash, i);
    }
  }
  [[nodiscard]] const KeyEvent &operator[](std::size_t key) const { return events_[key]; }

  void Read(const WeaponField &field, std::string_view name, const IniKey *key,
            const std::byte *member) override {
    if (key != nullptr) {
      Note(name, KeyEvent{KeyEvent::Kind::kRead, &field, 0, member});
    } else if (field.numbered()) {
      // The first few are named, the others counted.
      if (missing_rows_ < kNamedRows) first_missing_[missing_rows_] = name;
      ++missing_rows_;
    }
  }
  // How many numbered rows below the weapon's count the section lacks, and
  // the names of the first kNamedRows of them.
  static constexpr std::size_t kNamedRows = 4;
  [[nodiscard]] std::size_t MissingRows() const { return missing_rows_; }
  [[nodiscard]] const std::string &MissingRow(std::size_t k) const { return first_missing_[k]; }
  void Passed(const WeaponField &field, std::string_view name, std::int32_t row) override {
    Note(name, KeyEvent{KeyEvent::Kind::kPassed, &field, row, nullptr});
  }
  void Kept(const IniKey &key) override {
    Note(key.name(), KeyEvent{KeyEvent::Kind::kKept, nullptr, 0, nullptr});
  }

 private:
  void Note(std::string_view name, const KeyEvent &event) {
    if (const std::size_t *key = index_.Find(name, FoldedNameHash()(name))) events_[*key] = event;
  }

  std::vector<KeyEvent> events_;
  FoldedNameMap<std::size_t> index_;
  std::size_t missing_rows_ = 0;
  std::array<std::string, kNamedRows> first_missing_;
};

std::string_view TypeName(WeaponDataType type) { return kWeaponDataTypeNames[static_cast<std::size_t>(ToCode(type))]; }

class Checker {
 public:
  Checker(std::span<const CheckedText> texts, const CheckSink &sink) : texts_(texts), sink_(sink) {}

  // The texts in turn, as one document holds them: the weapon sections of
  // all count together, and a name is taken once among all.
  void Run() {
    file_ = texts_.front().file;
    text_ = texts_.front().text;
    if (CheckEncoding()) return;
    const std::size_t numbered = CountHeaders();
    if (numbered == 0 && !IsBlank(text_)) {
      ReportAtFileStart(
          CheckSeverity::kError,
          "the file has no weapon section (`[WeaponData001]`, `[WeaponData002]`, ...): no weapon "
          "is read from it, and the editor does not open it");
    }
    names_.Reserve(static_cast<std::size_t>(count_));
    // One section at a time: the checker holds the keys and findings of one
    // section and the names of all, whatever the size of the file. The
    // findings of a section lie between its header and the next, so handing
    // them on sorted section by section hands on all of them in line order.
    for (std::size_t k = 0; k < texts_.size(); ++k) {
      file_ = texts_[k].file;
      text_ = texts_[k].text;
      if (k > 0 && CheckEncoding()) continue;
      WeaponTextScanner scanner(text_, numbered);
      ScannedSection section;
      while (scanner.Next(section)) {
        CheckSection(section);
        FlushFindings();
      }
    }
  }

 private:
  // A file the reader takes byte by byte in another encoding than the one it
  // was written in. True when nothing more is to be said.
  bool CheckEncoding() {
    const auto starts_with = [this](std::string_view bytes) { return text_.starts_with(bytes); };
    // Without its byte order mark, UTF-16 text starts with ASCII characters
    // each next to a NUL.
    const auto ascii = [this](std::size_t at) { return text_[at] >= ' ' && text_[at] <= '~'; };
    const bool utf16 =
        starts_with("\xFF\xFE") || starts_with("\xFE\xFF") ||
        (text_.size() >= 4 && ((ascii(0) && ascii(2) && text_[1] == '\0' && text_[3] == '\0') ||
                               (ascii(1) && ascii(3) && text_[0] == '\0' && text_[2] == '\0')));
    if (utf16) {
      ReportAtFileStart(
          CheckSeverity::kError,
          "the file is UTF-16 text, which the reader does not read: every other byte is a NUL, "
          "which ends a line, and no weapon is read; save it as UTF-8 without a byte order mark");
      FlushFindings();
      return true;
    }
    if (starts_with("\xEF\xBB\xBF")) {
      std::string message =
          "the file starts with a UTF-8 byte order mark, which the reader takes as text on the first line";
      const std::string_view first = TrimIniLine(text_.substr(3, text_.find_first_of("\r\n") - 3));
      if (first.starts_with("[")) {
        message += ": " + Backquoted(first) + " is not read as a section header, and its keys are lost";
      }
      ReportAtFileStart(CheckSeverity::kError,
                        message + "; save the file as UTF-8 without a byte order mark");
    }
    return false;
  }

  void ReportAtFileStart(CheckSeverity severity, std::string message) {
    findings_.push_back(CheckFinding{std::string(file_), 1, {}, {}, severity, std::move(message)});
  }

  static bool IsBlank(std::string_view text) {
    IniLineScanner lines(text);
    IniLine line;
    while (lines.Next(line)) {
      if (line.kind != IniLineKind::kBlank) return false;
    }
    return true;
  }

  void FlushFindings() {
    std::stable_sort(findings_.begin(), findings_.end(),
                     [](const CheckFinding &a, const CheckFinding &b) { return a.line < b.line; });
    for (CheckFinding &finding : findings_) sink_(std::move(finding));
    findings_.clear();
  }

  // A quick look at the headers: count_, the weapons the reader reads
  // (WeaponData001, WeaponData002, ... up to the first missing number; a
  // repeated header repeats a number, so all count), and hidden_, the weapon
  // sections numbered after the gap, each name once. Returns the number of
  // weapon section headers.
  std::size_t CountHeaders() {
    std::vector<std::int32_t> numbers;
    for (const CheckedText &text : texts_) {
      ForEachSectionHeader(text.text, [&numbers](std::string_view name) {
        if (const std::optional<std::int32_t> number = WeaponSectionNumber(name)) numbers.push_back(*number);
      });
    }
    const std::size_t numbered = numbers.size();
    std::vector<bool> present(numbered + 1);
    for (const std::int32_t number : numbers) {
      if (static_cast<std::size_t>(number) <= numbered) present[static_cast<std::size_t>(number)] = true;
    }
    while (static_cast<std::size_t>(count_ + 1) < present.size() &&
           present[static_cast<std::size_t>(count_ + 1)]) {
      ++count_;
    }
    // Every spelling of a number is one name without regard to case, so
    // distinct numbers are distinct sections.
    std::erase_if(numbers, [this](std::int32_t number) { return number <= count_; });
    std::sort(numbers.begin(), numbers.end());
    hidden_ = static_cast<std::int32_t>(std::unique(numbers.begin(), numbers.end()) - numbers.begin());
    return numbered;
  }

  void CheckSection(const ScannedSection &section) {
    // Looked up once: a section of many keys may have many findings.
    weapon_name_ = WeaponName(section);
    ReportStrayKeys(section);
    if (section.line == 0) return;  // the text before the first header
    if (section.first_line != 0) {
      Report(section, section.line, CheckSeverity::kError,
             "repeated section header: the keys under it are not read; the section of this name at line " +
                 std::to_string(section.first_line) + " is read");
      return;
    }
    const std::optional<std::int32_t> number = WeaponSectionNumber(section.name);
    if (!number) {
      std::string message = "not a weapon section: it is not read, and saving does not write it back";
      if (section.name.find(']') != std::string_view::npos) {
        message = "the header has text after `]`, which becomes part of the section's name: " + message;
      } else if (const std::string meant = ClosestWeaponSection(section.name); !meant.empty()) {
        message += "; did you mean `[" + meant + "]`?";
      }
      Report(section, section.line, CheckSeverity::kError, message);
    } else if (*number > count_) {
      // One finding, at the first, stands for all of them.
      if (hidden_seen_++ == 0) {
        Report(section, section.line, CheckSeverity::kError,
               "not read: there is no [" + WeaponSectionName(count_ + 1) +
                   "], and the weapon sections numbered after the gap are never read (" +
                   std::to_string(hidden_) + (hidden_ == 1 ? " section" : " sections") + ")");
      }
    } else {
      CheckWeapon(section);
    }
  }

  void Report(const ScannedSection &section, std::int32_t line, CheckSeverity severity, std::string message) {
    findings_.push_back(CheckFinding{std::string(file_), line, std::string(section.name),
                                     std::string(weapon_name_), severity, std::move(message)});
  }

  void CheckWeapon(const ScannedSection &section) {
    const ScannedKey *type_key = FindKey(section, kWeaponDataTypeKey);
    // The section is read by the reader itself, as a document of that one
    // part, which tells what it does with each key.
    part_.LoadPart(section.text, section.line - 1);
    IniSection *read = part_.Sections().empty() ? nullptr : part_.Sections().front();
    events_.Start(section);
    const std::unique_ptr<WeaponRecord> record = read != nullptr ? ReadWeapon(*read, &events_) : nullptr;
    if (record == nullptr) {
      const std::int32_t code = LeadingInt(type_key->value);
      Report(section, type_key->line, CheckSeverity::kError,
             "`WeaponDataType` " + std::to_string(code) + " is not a data type (0 to 6): the section is not read");
      return;
    }
    CheckMissingKeys(section, type_key);
    CheckName(section);
    for (std::size_t k = 0; k < section.keys.size(); ++k)
      CheckKey(section, *record, section.keys[k], events_[k]);
    for (const ScannedSection::Line &line : section.lines_without_equals)
      ReportLineWithoutEquals(section, *record, line);
    CheckMissingRows(section, *record);
    CheckYears(section, *record);
    CheckMunition(section, *record);
  }

  // Values that only mean something together with others of the weapon.
  void CheckMunition(const ScannedSection &section, const WeaponRecord &record) {
    const MunitionFields *munition = record.munition();
    if (munition == nullptr) return;
    // The record is asked first: most weapons have nothing to say here.
    const ScannedKey *bomblets = munition->ClusterBomblets != 0 && !IsClusterWarhead(munition->WarheadType)
                                     ? FindKey(section, "ClusterBomblets")
                                     : nullptr;
    if (bomblets != nullptr) {
      Report(section, bomblets->line, CheckSeverity::kNote,
             "`ClusterBomblets` counts only for a cluster warhead (`WarheadType` 8 to 13), and `WarheadType` "
             "is " +
                 std::to_string(munition->WarheadType));
    }
    const bool missile_guidance =
        record.data_type() == WeaponDataType::kBomb &&
        std::find(kBombGuidanceTypes.begin(), kBombGuidanceTypes.end(),
                  static_cast<GuidanceType>(munition->GuidanceType)) == kBombGuidanceTypes.end() &&
        munition->GuidanceType >= 0 && munition->GuidanceType <= 13;
    const ScannedKey *guidance = missile_guidance ? FindKey(section, "GuidanceType") : nullptr;
    if (guidance != nullptr) {
      Report(section, guidance->line, CheckSeverity::kNote,
             "`GuidanceType` " + std::to_string(munition->GuidanceType) +
                 " is a missile's guidance; a Bomb is guided by 0, 4, 5, 6 or 8");
    }
    const MissileData *missile = record.TryAs<MissileData>();
    if (missile != nullptr && missile->MinLaunchRange > missile->MaxLaunchRange) {
      const ScannedKey *least = FindKey(section, "MinLaunchRange");
      const ScannedKey *most = FindKey(section, "MaxLaunchRange");
      if (least != nullptr && most != nullptr) {
        Report(section, least->line, CheckSeverity::kNote,
               "`MinLaunchRange` " + Backquoted(least->value) + " is more than `MaxLaunchRange` " +
                   Backquoted(most->value) + ": the missile has no range it can be launched at");
      }
    }
  }

  // A key line without '=' loses its value as surely as one without a name.
  void ReportLineWithoutEquals(const ScannedSection &section, const WeaponRecord &record,
                               const ScannedSection::Line &line) {
    std::string message = "the line has no `=`: it is not read";
    const std::string_view text = line.text;
    const std::size_t blank = text.find_first_of(" \t:");
    if (blank != std::string_view::npos) {
      const std::string_view name = text.substr(0, blank);
      const KnownKey known = FindKnownKey(record.data_type(), name, FoldedNameHash()(name));
      if (known.field != nullptr) {
        const std::string_view value = TrimView(text.substr(blank + 1));
        message += "; did you mean " + Backquoted(std::string(name) + "=" + std::string(value)) + "?";
      }
    }
    Report(section, line.number, CheckSeverity::kError, message);
  }

  // A count that promises more rows than the section holds: each missing row
  // reads as 0,0,0, and saving writes it so.
  void CheckMissingRows(const ScannedSection &section, const WeaponRecord &record) {
    const std::size_t missing = events_.MissingRows();
    if (missing == 0) return;
    const WeaponField *count = nullptr;
    for (const WeaponField &field : WeaponFields(record.data_type())) {
      if (field.options.clamp != 0) count = &field;
    }
    const ScannedKey *count_key = count != nullptr ? FindKey(section, count->key) : nullptr;
    if (count_key == nullptr) return;
    std::string names;
    for (std::size_t k = 0; k < missing && k < KeyEvents::kNamedRows; ++k)
      names += (k == 0 ? "" : ", ") + Backquoted(events_.MissingRow(k));
    if (missing > KeyEvents::kNamedRows)
      names += " and " + std::to_string(missing - KeyEvents::kNamedRows) + " more";
    Report(section, count_key->line, CheckSeverity::kWarning,
           Backquoted(count->key) + " is " +
               std::to_string(LoadMember<std::int32_t>(record.bytes().data() + count->offset)) +
               " but the section has no " + names + ": " + (missing == 1 ? "it reads" : "they read") +
               " as 0,0,0, and saving writes " + (missing == 1 ? "it" : "them") + " so");
  }

  // The years a weapon is in service, against each other.
  void CheckYears(const ScannedSection &section, const WeaponRecord &record) {
    const WeaponHeader &header = record.header();
    if (header.EndYear == 0 || header.EndYear >= header.StartYear) return;
    const ScannedKey *start = FindKey(section, "StartYear");
    const ScannedKey *end = FindKey(section, "EndYear");
    if (start == nullptr || end == nullptr) return;
    Report(section, end->line, CheckSeverity::kNote,
           "`EndYear` " + std::to_string(header.EndYear) + " is before `StartYear` " +
               std::to_string(header.StartYear) + ": the weapon is never in service");
  }

  void CheckMissingKeys(const ScannedSection &section, const ScannedKey *type_key) {
    if (FindKey(section, "TypeName") == nullptr) {
      Report(section, section.line, CheckSeverity::kWarning, "there is no `TypeName`: the weapon has no name");
    }
    if (type_key == nullptr) {
      Report(section, section.line, CheckSeverity::kWarning, "there is no `WeaponDataType`: read as a Bomb (0)");
    }
    if (FindKey(section, "Mass") == nullptr) {
      Report(section, section.line, CheckSeverity::kWarning, "there is no `Mass`: read as 0");
    }
  }

  // Names are looked up without regard to case, so the first of two equal
  // names is the one every look-up finds.
  void CheckName(const ScannedSection &section) {
    const ScannedKey *key = FindKey(section, "TypeName");
    if (key == nullptr) return;
    const std::string_view name = weapon_name_;
    if (name.empty()) {
      Report(section, key->line, CheckSeverity::kWarning, "`TypeName` is empty: the weapon has no name");
      return;
    }
    const auto [first, inserted] =
        names_.TryEmplace(name, FoldedNameHash()(name), NamedWeapon{section.name, key->line});
    if (inserted) return;
    const NamedWeapon earlier = first->value;
    const std::string_view earlier_name = first->name;
    const std::string message =
        earlier_name == name
            ? Backquoted(name) + " is also the name of [" + std::string(earlier.section) + "] at line " +
                  std::to_string(earlier.line)
            : Backquoted(name) + " and " + Backquoted(earlier_name) + " of [" + std::string(earlier.section) +
                  "] at line " + std::to_string(earlier.line) + " are one name without regard to case";
    Report(section, key->line, CheckSeverity::kWarning, message + ": look-ups by name find the first");
  }

  void CheckKey(const ScannedSection &section, const WeaponRecord &record, const ScannedKey &key,
                const KeyEvent &event) {
    if (key.first_line != 0) {
      Report(section, key.line, CheckSeverity::kWarning,
             Backquoted(key.name) + " is repeated: the one at line " + std::to_string(key.first_line) +
                 " is read and this one is ignored");
      return;
    }
    if (key.name.empty()) {
      Report(section, key.line, CheckSeverity::kError, "the line has no key name before `=`: it is not read");
      return;
    }
    switch (event.kind) {
      case KeyEvent::Kind::kKept:
        return ReportUnreadKey(section, record.data_type(), key);
      case KeyEvent::Kind::kPassed:
        if (!IsWhatSavingWrites(section, record.data_type(), *event.field, key)) {
          Report(section, key.line, CheckSeverity::kWarning,
                 Backquoted(key.name) + " is ignored: " + PassedBecause(record, *event.field, event.row));
        }
        return;
      case KeyEvent::Kind::kRead: {
        std::string change = DescribeValueChange(*event.field, key.value);
        if (change.empty()) change = DescribeClamp(*event.field, key, event.member);
        if (!change.empty())
          Report(section, key.line, CheckSeverity::kWarning, Backquoted(key.name) + ": " + change);
        const std::string dropped = DroppedBySaving(record, *event.field, event.member);
        if (!dropped.empty())
          Report(section, key.line, CheckSeverity::kWarning, Backquoted(key.name) + dropped);
        const std::string implausible = DescribeImplausible(*event.field, event.member);
        if (!implausible.empty())
          Report(section, key.line, CheckSeverity::kNote, Backquoted(key.name) + ": " + implausible);
        return;
      }
      case KeyEvent::Kind::kNone:
        return;
    }
  }

  // Saving writes some keys whether they count or not (the export keys, the
  // sustainer keys, the drag area multiplier), with the values the reader
  // leaves in the record; a file that holds just those has nothing to say.
  static bool IsWhatSavingWrites(const ScannedSection &section, WeaponDataType type, const WeaponField &field,
                                 const ScannedKey &key) {
    if (field.numbered()) return false;
    if (field.options.rule == FieldRule::kDragAreaMultiplier) return LeadingDouble(key.value) == 1.0;
    if (field.options.rule == FieldRule::kKeepWhenMissing) {
      const WeaponField *source = FieldWithRule(type, FieldRule::kAlsoSustainer);
      const ScannedKey *copied = source != nullptr ? FindKey(section, source->key) : nullptr;
      return copied != nullptr ? SameTriple(copied->value, key.value) : LeadingDouble(key.value) == 0.0;
    }
    if (field.options.write_if != FieldWhen::kAlways) return false;
    return field.form == FieldForm::kText ? key.value.empty() : LeadingDouble(key.value) == 0.0;
  }

  // A value read that saving does not write back, as the weapon stands:
  // a release animation time without a release animation.
  static std::string DroppedBySaving(const WeaponRecord &record, const WeaponField &field,
                                     const std::byte *member) {
    if (field.options.write_if != FieldWhen::kReleaseAnimation ||
        FieldWhenHolds(field.options.write_if, record))
      return {};
    if (field.form != FieldForm::kReal || LoadMember<float>(member) == 0.0f) return {};
    return " does nothing without a release animation (`ReleaseAnimationID` is 0 or missing), and saving "
           "does not "
           "write it back";
  }

  // A count the reader held to its limit, told with the value it stored.
  static std::string DescribeClamp(const WeaponField &field, const ScannedKey &key, const std::byte *member) {
    if (field.options.clamp == 0) return {};
    const std::int32_t value = LeadingInt(key.value);
    const std::string stored = std::to_string(LoadMember<std::int32_t>(member));
    if (value < 0) return std::to_string(value) + " is below 0: read as " + stored;
    if (value > field.options.clamp)
      return std::to_string(value) + " is more than " + std::to_string(field.options.clamp) + ": read as " +
             stored;
    return {};
  }

  void ReportUnreadKey(const ScannedSection &section, WeaponDataType type, const ScannedKey &key) {
    const KnownKey known = FindKnownKey(type, key.name, key.hash);
    std::string readers;
    for (int code = 0; code < kWeaponDataTypeCount; ++code) {
      if ((known.data_types & (1u << code)) == 0) continue;
      if (!readers.empty()) readers += ", ";
      readers += TypeName(static_cast<WeaponDataType>(code));
    }
    if (!readers.empty()) {
      Report(section, key.line, CheckSeverity::kWarning,
             Backquoted(key.name) + " is not read for a " + std::string(TypeName(type)) +
                 "; it is a key of: " + readers);
      return;
    }
    const std::string row_limit = RowBeyondLimit(type, key.name);
    if (!row_limit.empty()) {
      Report(section, key.line, CheckSeverity::kError, Backquoted(key.name) + " is not read: " + row_limit);
      return;
    }
    // A key spelled like no key at all is the modder's own: it is kept with
    // the weapon and written back, so only a likely misspelling is a loss.
    const std::string closest = ClosestKey(type, key.name);
    if (closest.empty()) return;
    Report(section, key.line, CheckSeverity::kError,
           Backquoted(key.name) + " is not read; did you mean " + Backquoted(closest) + "?");
  }

  // Why a numbered row key past the last row a data type has is not read;
  // empty for any other key.
  static std::string RowBeyondLimit(WeaponDataType type, std::string_view key) {
    for (const WeaponField &field : WeaponFields(type)) {
      if (field.numbered() && RowOf(key, field.key) > field.options.rows) {
        const bool pod = type == WeaponDataType::kRocketPod;
        return std::string(pod ? "a rocket pod" : "a weapons rack") + " holds at most " +
               std::to_string(field.options.rows) + (pod ? " rockets" : " weapons");
      }
    }
    return {};
  }

  // Key lines after a '#' line, or before the first header.
  void ReportStrayKeys(const ScannedSection &section) {
    for (const StrayKeys &run : section.stray) {
      const std::string lines =
          run.count > 1 ? "this line and the " + std::to_string(run.count - 1) + " after it are not read"
                        : "it is not read";
      Report(section, run.line, CheckSeverity::kError,
             run.directive_line == 0 ? "key line before the first section: " + lines
                                     : "the `#` line at line " + std::to_string(run.directive_line) +
                                           " ends the section's keys (comments start with `;`): " + lines);
    }
  }

  // A weapon by name (the map's key): its section, a view into the text,
  // which outlives the checker, and the line of its TypeName.
  struct NamedWeapon {
    std::string_view section;
    std::int32_t line = 0;
  };

  std::span<const CheckedText> texts_;
  // The text being checked.
  std::string_view file_;
  std::string_view text_;
  const CheckSink &sink_;
  std::int32_t count_ = 0;
  std::int32_t hidden_ = 0;
  std::int32_t hidden_seen_ = 0;
  // The TypeName of the section being checked, as the record holds it.
  std::string_view weapon_name_;
  // The findings of the section being checked.
  std::vector<CheckFinding> findings_;
  FoldedNameMap<NamedWeapon> names_;
  // The document of one section the reader reads, and what it told.
  IniFile part_{"", IniAutoAdd::kOff, IniLoad::kParts, 65536};
  KeyEvents events_;
};

}  // namespace

std::string_view SeverityName(CheckSeverity severity) {
  switch (severity) {
    case CheckSeverity::kError:
      return "error";
    case CheckSeverity::kWarning:
      return "warning";
    case CheckSeverity::kNote:
      return "note";
  }
  return "warning";
}

void CheckWeaponText(std::string_view file, std::string_view text, const CheckSink &sink) {
  const CheckedText texts[] = {{file, text}};
  Checker(texts, sink).Run();
}

void CheckWeaponTexts(std::span<const CheckedText> texts, const CheckSink &sink) {
  if (!texts.empty()) Checker(texts, sink).Run();
}

std::vector<CheckFinding> CheckWeaponText(std::string_view file, std::string_view text) {
  std::vector<CheckFinding> findings;
  CheckWeaponText(file, text, [&findings](CheckFinding finding) { findings.push_back(std::move(finding)); });
  return findings;
}

Status CheckWeaponDataFile(const std::string &path, const CheckSink &sink) {
  // A FIFO would wait for a writer and a device might never end.
  if (std::optional<std::string> special = NotRegularFileReason(path)) return Status::Failure(path, *special);
  const std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (file == nullptr) return Status::SystemError(path, errno);
  std::string text;
  // The whole file is held at once; taking its size first spares the copies
  // of a growing string.
  std::error_code size_error;
  const std::uintmax_t size = std::filesystem::file_size(path, size_error);
  if (!size_error) text.reserve(static_cast<std::size_t>(size));
  char buffer[65536];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) text.append(buffer, got);
  if (std::ferror(file.get()) != 0) return Status::SystemError(path, errno != 0 ? errno : EIO);
  // The includes that do not load, each handed on in its place by line:
  // those of the file among its own findings, those of the files it
  // includes after them.
  IncludeCheck checked = CheckIncludes(path, text);
  std::vector<CheckFinding> &includes = checked.findings;
  std::stable_sort(includes.begin(), includes.end(), [&path](const CheckFinding &a, const CheckFinding &b) {
    return std::pair(a.file != path, a.line) < std::pair(b.file != path, b.line);
  });
  // The included files that loaded are checked after the file, as the
  // document holds their sections after its own.
  std::vector<CheckedText> texts = {{path, text}};
  for (const IncludedText &included : checked.included) texts.push_back({included.file, included.text});
  std::size_t next = 0;
  CheckWeaponTexts(texts, [&](CheckFinding finding) {
    while (next < includes.size() && includes[next].file == path && includes[next].line < finding.line)
      sink(std::move(includes[next++]));
    sink(std::move(finding));
  });
  while (next < includes.size()) sink(std::move(includes[next++]));
  return Status();
}

Status CheckWeaponDataFile(const std::string &path, std::vector<CheckFinding> &findings) {
  findings.clear();
  return CheckWeaponDataFile(path,
                             [&findings](CheckFinding finding) { findings.push_back(std::move(finding)); });
}

std::string FormatFinding(const CheckFinding &finding) {
  const std::string number = std::to_string(finding.line);
  const std::string_view severity = SeverityName(finding.severity);
  // Built in one piece: a section name or a message may be as long as the
  // file.
  std::string line;
  line.reserve(finding.file.size() + number.size() + severity.size() + finding.section.size() +
               finding.weapon.size() + finding.message.size() + 16);
  line.append(finding.file).append(":").append(number).append(": ").append(severity).append(": ");
  if (!finding.section.empty()) {
    line.append("[").append(finding.section);
    if (!finding.weapon.empty()) line.append(" ").append(finding.weapon);
    line.append("] ");
  }
  line.append(finding.message);
  return line;
}

}  // namespace ordwright
