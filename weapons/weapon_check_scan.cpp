#include "weapons/weapon_check_scan.h"

#include <unordered_map>

#include "util/text_equal.h"

namespace ordwright {
namespace {

bool IsLineSpace(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsLineSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsLineSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Names compare without regard to case, as the document finds them.
struct FoldedHash {
  std::size_t operator()(std::string_view name) const {
    std::size_t hash = 14695981039346656037ull;
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(FoldAscii(c))) * 1099511628211ull;
    return hash;
  }
};
struct FoldedEqual {
  bool operator()(std::string_view a, std::string_view b) const { return TextEqual(a, b); }
};
using FirstLines = std::unordered_map<std::string_view, std::int32_t, FoldedHash, FoldedEqual>;

// Hands out the lines of a text with their 1-based numbers.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : rest_(text) {}
  bool Next(std::string_view &line) {
    if (rest_.empty()) return false;
    std::size_t end = 0;
    while (end < rest_.size() && rest_[end] != '\n' && rest_[end] != '\r' && rest_[end] != '\0') ++end;
    line = Trim(rest_.substr(0, end));
    std::size_t terminator = end < rest_.size() ? 1 : 0;
    if (end + 1 < rest_.size() && rest_[end] == '\r' && rest_[end + 1] == '\n') terminator = 2;
    rest_.remove_prefix(end + terminator);
    ++number_;
    return true;
  }
  [[nodiscard]] std::int32_t number() const { return number_; }

 private:
  std::string_view rest_;
  std::int32_t number_ = 0;
};

}  // namespace

ScannedText ScanWeaponText(std::string_view text) {
  ScannedText scanned;
  FirstLines first_header;
  FirstLines first_key;  // of the current section
  ScannedSection *section = nullptr;  // the section whose keys are being read
  std::int32_t directive_line = 0;
  std::int32_t ended_section = -1;
  StrayKeys *run = nullptr;  // the stray run being counted

  LineReader lines(text);
  std::string_view line;
  while (lines.Next(line)) {
    if (line.empty()) continue;
    const std::int32_t number = lines.number();
    if (line.front() == '[') {
      std::string_view name = line.substr(1);
      if (!name.empty() && name.back() == ']') name.remove_suffix(1);
      ScannedSection &added = scanned.sections.emplace_back();
      added.name = name;
      added.line = number;
      // An empty name is never found again, so it repeats nothing.
      if (!name.empty()) {
        const auto [place, inserted] = first_header.try_emplace(name, number);
        if (!inserted) added.first_line = place->second;
      }
      section = added.first_line == 0 ? &added : nullptr;
      first_key.clear();
      directive_line = 0;
      run = nullptr;
      continue;
    }
    if (line.front() == '#') {
      if (section != nullptr) {
        ended_section = static_cast<std::int32_t>(scanned.sections.size()) - 1;
        directive_line = number;
      }
      section = nullptr;
      run = nullptr;
      continue;
    }
    if (line.front() == ';') continue;
    const std::size_t equals = line.find('=');
    if (section == nullptr) {
      // A repeated section's lines are covered by its header; other key
      // lines outside a section are lost without a trace.
      const bool in_repeated = !scanned.sections.empty() && scanned.sections.back().first_line != 0 &&
                               directive_line == 0;
      if (equals == std::string_view::npos || in_repeated) continue;
      if (run == nullptr) {
        run = &scanned.stray.emplace_back();
        run->line = number;
        run->directive_line = directive_line;
        run->section = directive_line != 0 ? ended_section : -1;
      }
      ++run->count;
      continue;
    }
    if (equals == std::string_view::npos) {
      section->lines_without_equals.push_back(number);
      continue;
    }
    ScannedKey &key = section->keys.emplace_back();
    key.name = Trim(line.substr(0, equals));
    std::string_view value = line.substr(equals + 1);
    while (!value.empty() && IsLineSpace(value.front())) value.remove_prefix(1);
    key.value = value;
    key.line = number;
    if (!key.name.empty()) {
      const auto [place, inserted] = first_key.try_emplace(key.name, number);
      if (!inserted) key.first_line = place->second;
    }
  }
  return scanned;
}

}  // namespace ordwright
