/*
 * Converts between a list of weapon differences and the change-file text a modder can edit.
 * ChangeFileText writes the differences out. ParseChangeFile feeds each line from ForEachLine to a
 * ChangeFileParser, which tracks the current section and weapon. It holds a changed weapon's key
 * lines in its own lists until the next header or Finish, and only then appends them to the
 * caller's vector. IsChangeFileText looks only at the first meaningful line, and ReadChangeFile
 * loads a whole file before parsing it.
 */
#include "weapons/weapon_change_file.h"

#include <cerrno>
#include <fstream>
#include <optional>
#include <sstream>
#include <unordered_map>

#include "util/file_kind.h"
#include "util/text.h"
#include "util/text_equal.h"
#include "weapons/weapon_order.h"
#include "weapons/weapon_record.h"

namespace ordwright {
namespace {

// The writer always ends lines with CR LF, while ForEachLine accepts CR LF, LF or CR, so a file
// edited on any platform reads back.
constexpr std::string_view kLineEnd = "\r\n";

void AppendLine(std::string &text, std::string_view a, std::string_view b = {}, std::string_view c = {}) {
  text.append(a).append(b).append(c).append(kLineEnd);
}

// Splits `text` into lines (CR LF, LF or CR) and hands each, with its
// 1-based number, to `visit`, which returns a failure to stop.
template <typename Visit>
Status ForEachLine(std::string_view text, Visit visit) {
  // Lines are counted from 1, so the first line of a file is number 1 in "path:line" errors.
  std::int32_t number = 0;
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t end = text.find_first_of("\r\n", begin);
    if (end == std::string_view::npos) end = text.size();
    ++number;
    if (Status status = visit(text.substr(begin, end - begin), number); !status) return status;
    begin = end + 1;
    // A CR directly followed by LF is one line end; skipping the LF keeps "a\r\nb" at two lines
    // instead of three. A final line end yields no empty last line, because the loop stops once
    // begin reaches the end.
    if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++begin;
  }
  return {};
}

// Expects a trimmed line; blank lines count as comments.
bool IsComment(std::string_view line) { return line.empty() || line.front() == ';' || line.front() == '#'; }

// Reads one change file; each Take* call handles a line of its kind.
class ChangeFileParser {
 public:
  ChangeFileParser(std::string_view path, std::vector<WeaponDifference> &differences)
      : path_(path), differences_(differences) {}

  // Comments and headers are handled before the section check, so only a key line can be rejected
  // for coming before the header.
  Status Line(std::string_view raw, std::int32_t number) {
    line_ = number;
    const std::string_view line = TrimView(raw);
    if (IsComment(line)) return {};
    if (line.front() == '[') return Header(line);
    if (section_ == Section::kNone) return Error("expected " + std::string(kChangeFileHeader) + " first");
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return Error("a line without '=': " + PrintableText(line));
    const std::string_view name = TrimView(line.substr(0, equals));
    const std::string value(TrimView(line.substr(equals + 1)));
    if (section_ == Section::kChanges) {
      // Old and New are accepted but dropped, because they only tell the reader which files were
      // compared.
      if (TextEqual(name, "Old") || TextEqual(name, "New")) return {};
      return Error("unknown key " + PrintableText(name) + " in " + std::string(kChangeFileHeader));
    }
    if (section_ == Section::kRemove) return Error("a removed weapon takes no keys");
    if (TextEqual(name, "After")) {
      if (current_.after) return Error("After is given twice");
      current_.after = value;
      return {};
    }
    // Requiring at least two characters rejects a bare "-" or "+" with no key name.
    if (name.size() < 2 || (name.front() != '-' && name.front() != '+')) {
      return Error("a key must start with '-' (the value it holds) or '+' (the value it gets): " +
                   PrintableText(name));
    }
    const bool old_side = name.front() == '-';
    const std::string key(TrimView(name.substr(1)));
    if (section_ == Section::kAdd) {
      if (old_side) return Error("an added weapon has no old values");
      if (FindKeyValue(current_.keys, key)) return Error("key " + PrintableText(key) + " is given twice");
      current_.keys.push_back({key, value});
      return {};
    }
    // A changed key: its '-' and '+' lines make one difference.
    auto found = key_rows_.find(FoldedName(key));
    if (found == key_rows_.end()) {
      found = key_rows_.emplace(FoldedName(key), changes_.size()).first;
      WeaponDifference change;
      change.weapon = current_.weapon;
      change.key = key;
      change.line = number;
      changes_.push_back(std::move(change));
    }
    std::optional<std::string> &side = old_side ? changes_[found->second].old_value : changes_[found->second].new_value;
    if (side) return Error(std::string(1, name.front()) + PrintableText(key) + " is given twice");
    side = value;
    return {};
  }

  // A text with no header, for example an empty or comment-only text, fails here; otherwise the
  // last open weapon section still has to be ended.
  Status Finish() {
    if (section_ == Section::kNone) return Error("not a change file: no " + std::string(kChangeFileHeader));
    return EndWeapon();
  }

 private:
  enum class Section { kNone, kChanges, kChange, kAdd, kRemove };

  // Every parse error is reported as "path:line", using line_ as it stands when Error is called.
  Status Error(const std::string &why) const {
    return Status::Failure(std::string(path_) + ":" + std::to_string(line_), why);
  }

  // Only the first header is compared whole with kChangeFileHeader; text after its ']' is ignored.
  // A later "[Ordwright Changes]" reads as the unknown kind "Ordwright".
  Status Header(std::string_view line) {
    const std::size_t close = line.rfind(']');
    if (close == std::string_view::npos) return Error("a section name without ']'");
    const std::string_view inside = TrimView(line.substr(1, close - 1));
    if (section_ == Section::kNone) {
      if (!TextEqual(line.substr(0, close + 1), kChangeFileHeader)) {
        return Error("not a change file: it must start with " + std::string(kChangeFileHeader));
      }
      section_ = Section::kChanges;
      return {};
    }
    // The previous weapon is ended before this header is checked, so that weapon's errors come
    // first and carry its own header line.
    if (Status ended = EndWeapon(); !ended) return ended;
    const std::size_t space = inside.find(' ');
    const std::string_view kind = inside.substr(0, space);
    // Without a space ("[Remove]") the weapon name is empty, and it is then registered like any
    // other name.
    const std::string_view name = space == std::string_view::npos ? std::string_view() : TrimView(inside.substr(space));
    if (TextEqual(kind, "Change")) {
      section_ = Section::kChange;
    } else if (TextEqual(kind, "Add")) {
      section_ = Section::kAdd;
    } else if (TextEqual(kind, "Remove")) {
      section_ = Section::kRemove;
    } else {
      return Error("unknown section [" + PrintableText(inside) + "] (expected Change, Add or Remove and a weapon)");
    }
    if (name.size() >= kWeaponTextCapacity) return Error("weapon name longer than 63 bytes");
    // weapon_lines_ spans every section kind, so naming a weapon under both [Change] and [Remove]
    // is an error.
    const auto [first, fresh] = weapon_lines_.emplace(FoldedName(name), line_);
    if (!fresh) return Error("weapon " + PrintableText(name) + " is named twice (also on line " +
                             std::to_string(first->second) + ")");
    current_ = WeaponDifference();
    current_.weapon = std::string(name);
    current_.line = line_;
    weapon_line_ = line_;
    return {};
  }

  // Ends the weapon section being read, adding its differences.
  Status EndWeapon() {
    // line_ is switched to the weapon's header line so that EndWeaponAt errors point at the
    // section. It is then restored for the line being read. The key lists are cleared even when
    // EndWeaponAt fails.
    const std::int32_t at = line_;
    line_ = weapon_line_;
    Status status = EndWeaponAt();
    line_ = at;
    key_rows_.clear();
    changes_.clear();
    return status;
  }

  Status EndWeaponAt() {
    switch (section_) {
      case Section::kNone:
      case Section::kChanges:
        return {};
      case Section::kRemove:
        current_.kind = DifferenceKind::kRemoved;
        differences_.push_back(std::move(current_));
        return {};
      case Section::kAdd: {
        current_.kind = DifferenceKind::kAdded;
        // An added weapon is accepted only when its +TypeName matches the section name and its
        // keys build a weapon through WeaponFromKeyLines.
        const std::optional<std::string_view> name = FindKeyValue(current_.keys, "TypeName");
        if (!name || !TextEqual(*name, current_.weapon)) {
          return Error("the added weapon's +TypeName must be " + PrintableText(current_.weapon));
        }
        if (WeaponFromKeyLines(current_.keys) == nullptr) {
          return Error("the added weapon " + PrintableText(current_.weapon) +
                       " needs a +WeaponDataType of 0 to 6");
        }
        differences_.push_back(std::move(current_));
        return {};
      }
      case Section::kChange:
        // A [Change] section adds a moved entry only when After was given, and that entry goes
        // before the key changes. A section with neither After nor keys adds nothing.
        if (current_.after) {
          current_.kind = DifferenceKind::kMoved;
          differences_.push_back(current_);
        }
        for (WeaponDifference &change : changes_) differences_.push_back(std::move(change));
        return {};
    }
    return {};
  }

  std::string_view path_;
  std::vector<WeaponDifference> &differences_;
  Section section_ = Section::kNone;
  std::int32_t line_ = 0;
  std::int32_t weapon_line_ = 0;
  WeaponDifference current_;
  // The changed keys of the current weapon, by folded name.
  std::unordered_map<std::string, std::size_t> key_rows_;
  std::vector<WeaponDifference> changes_;
  // Every weapon named so far, with the line of its section.
  std::unordered_map<std::string, std::int32_t> weapon_lines_;
};

}  // namespace

// Consecutive moved or key-changed entries for the same weapon share one [Change] section. An
// After line is written before that weapon's key lines.
std::string ChangeFileText(const std::vector<WeaponDifference> &differences, std::string_view old_name,
                           std::string_view new_name) {
  std::string text;
  AppendLine(text, "; The changes that turn the first file into the second, weapon by weapon.");
  AppendLine(text, "; [Change NAME]: -Key= is the value the weapon holds, +Key= the value it gets;");
  AppendLine(text, "; After= the weapon it now follows. [Add NAME] holds a new weapon's keys,");
  AppendLine(text, "; [Remove NAME] removes one. Apply with: ordwright --apply THIS.ini FILE.ini");
  AppendLine(text, kChangeFileHeader);
  AppendLine(text, "Old=", old_name);
  AppendLine(text, "New=", new_name);
  // open points into differences and is reset after an Add or Remove section, so a later change
  // opens a fresh [Change] header.
  const std::string *open = nullptr;  // the weapon whose [Change] section is open
  for (const WeaponDifference &difference : differences) {
    const bool same_weapon = open != nullptr && *open == difference.weapon;
    switch (difference.kind) {
      case DifferenceKind::kAdded:
        AppendLine(text, "");
        AppendLine(text, "[Add ", difference.weapon, "]");
        if (difference.after) AppendLine(text, "After=", *difference.after);
        for (const KeyLine &line : difference.keys) AppendLine(text, "+" + line.key, "=", line.value);
        open = nullptr;
        break;
      case DifferenceKind::kRemoved:
        AppendLine(text, "");
        AppendLine(text, "[Remove ", difference.weapon, "]");
        open = nullptr;
        break;
      case DifferenceKind::kMoved:
      case DifferenceKind::kKeyChanged:
        if (!same_weapon) {
          AppendLine(text, "");
          AppendLine(text, "[Change ", difference.weapon, "]");
          open = &difference.weapon;
        }
        if (difference.kind == DifferenceKind::kMoved) {
          // A moved entry with no After value writes "After=" with nothing after it, which the
          // format reads as "now first".
          AppendLine(text, "After=", difference.after.value_or(""));
          break;
        }
        // A side with no value writes no line, and the parser then leaves that side empty. For
        // example, a key that is only added gets just a "+" line.
        if (difference.old_value) AppendLine(text, "-" + difference.key, "=", *difference.old_value);
        if (difference.new_value) AppendLine(text, "+" + difference.key, "=", *difference.new_value);
        break;
    }
  }
  return text;
}

Status ParseChangeFile(std::string_view text, std::string_view path, std::vector<WeaponDifference> &differences) {
  ChangeFileParser parser(path, differences);
  // Parsing stops at the first failing line; differences keeps only what earlier, finished weapon
  // sections appended.
  if (Status read = ForEachLine(text, [&](std::string_view line, std::int32_t number) {
        return parser.Line(line, number);
      });
      !read) {
    return read;
  }
  return parser.Finish();
}

bool IsChangeFileText(std::string_view text) {
  bool is = false;
  (void)ForEachLine(text, [&](std::string_view raw, std::int32_t) {
    const std::string_view line = TrimView(raw);
    if (IsComment(line)) return Status();
    is = TextEqual(line, kChangeFileHeader);
    return Status::Failure({}, {});
  });
  return is;
}

Status ReadChangeFile(std::string_view path, std::vector<WeaponDifference> &differences) {
  const std::string name(path);
  if (const std::optional<std::string> special = NotRegularFileReason(name)) return Status::Failure(name, *special);
  // errno is cleared first, so a failed open that sets no errno reports ENOENT rather than a stale
  // code.
  errno = 0;
  std::ifstream file(name, std::ios::binary);
  if (!file) return Status::SystemError(name, errno != 0 ? errno : ENOENT);
  std::ostringstream text;
  text << file.rdbuf();
  // bad() means the read itself failed after a successful open; EIO stands in when errno was not
  // set.
  if (file.bad()) return Status::SystemError(name, errno != 0 ? errno : EIO);
  return ParseChangeFile(text.view(), name, differences);
}

}  // namespace ordwright
