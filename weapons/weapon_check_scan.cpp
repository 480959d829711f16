#include "weapons/weapon_check_scan.h"

#include <algorithm>
#include <utility>

#include "weapons/weapon_check_name_map.h"

namespace ordwright {
namespace {

bool IsLineSpace(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsLineSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsLineSpace(text.back())) text.remove_suffix(1);
  return text;
}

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

// Sets first_line of every key whose name an earlier key of the section has.
// Sorting by hash keeps this fast for sections of any size without a
// container allocation per key.
void MarkRepeatedKeys(ScannedSection &section) {
  if (section.keys.size() < 2) return;
  static thread_local std::vector<std::pair<std::size_t, std::size_t>> order;  // hash, key index
  order.clear();
  for (std::size_t i = 0; i < section.keys.size(); ++i) {
    if (!section.keys[i].name.empty()) order.emplace_back(section.keys[i].hash, i);
  }
  std::sort(order.begin(), order.end());
  for (std::size_t group = 0; group < order.size();) {
    std::size_t end = group + 1;
    while (end < order.size() && order[end].first == order[group].first) ++end;
    for (std::size_t later = group + 1; later < end; ++later) {
      ScannedKey &key = section.keys[order[later].second];
      for (std::size_t earlier = group; earlier < later; ++earlier) {
        const ScannedKey &first = section.keys[order[earlier].second];
        if (first.first_line == 0 && TextEqual(first.name, key.name)) {
          key.first_line = first.line;
          break;
        }
      }
    }
    group = end;
  }
}

}  // namespace

ScannedText ScanWeaponText(std::string_view text) {
  ScannedText scanned;
  FoldedNameMap<std::int32_t> first_header;  // the line of the first section of each name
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
      // The keys of the section before are marked while they are at hand;
      // weapon sections hold much the same number of keys each.
      std::size_t keys_before = 0;
      if (!scanned.sections.empty()) {
        MarkRepeatedKeys(scanned.sections.back());
        keys_before = scanned.sections.back().keys.size();
      }
      ScannedSection &added = scanned.sections.emplace_back();
      added.keys.reserve(keys_before);
      added.name = name;
      added.line = number;
      // An empty name is never found again, so it repeats nothing.
      if (!name.empty()) {
        const auto [first, inserted] = first_header.TryEmplace(name, FoldedNameHash()(name), number);
        if (!inserted) added.first_line = *first;
      }
      section = added.first_line == 0 ? &added : nullptr;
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
    key.hash = FoldedNameHash()(key.name);
    std::string_view value = line.substr(equals + 1);
    while (!value.empty() && IsLineSpace(value.front())) value.remove_prefix(1);
    key.value = value;
    key.line = number;
  }
  if (!scanned.sections.empty()) MarkRepeatedKeys(scanned.sections.back());
  return scanned;
}

}  // namespace ordwright
