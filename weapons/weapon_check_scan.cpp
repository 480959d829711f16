#include "weapons/weapon_check_scan.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

#include "config/ini_line.h"
#include "weapons/weapon_file_keys.h"

namespace ordwright {
namespace {

bool IsLineEnd(char c) { return c == '\n' || c == '\r' || c == '\0'; }

// The name in a header line: what follows '[', less one closing ']'.
std::string_view HeaderName(std::string_view line) {
  std::string_view name = line.substr(1);
  if (!name.empty() && name.back() == ']') name.remove_suffix(1);
  return name;
}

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

bool WeaponTextScanner::NextLine(std::string_view &line) {
  if (rest_.empty()) return false;
  std::size_t end = 0;
  while (end < rest_.size() && !IsLineEnd(rest_[end])) ++end;
  line = TrimIniLine(rest_.substr(0, end));
  std::size_t terminator = end < rest_.size() ? 1 : 0;
  if (end + 1 < rest_.size() && rest_[end] == '\r' && rest_[end + 1] == '\n') terminator = 2;
  rest_.remove_prefix(end + terminator);
  ++line_number_;
  return true;
}

std::int32_t WeaponTextScanner::FirstHeaderLine(std::string_view name, std::int32_t line) {
  const std::optional<std::int32_t> number = WeaponSectionNumber(name);
  if (number && static_cast<std::size_t>(*number) < first_numbered_.size()) {
    std::int32_t &first = first_numbered_[static_cast<std::size_t>(*number)];
    if (first != 0) return first;
    first = line;
    return 0;
  }
  const auto [first, inserted] = first_header_.TryEmplace(name, FoldedNameHash()(name), line);
  return inserted ? 0 : first->value;
}

bool WeaponTextScanner::Next(ScannedSection &section) {
  section.name = {};
  section.line = 0;
  section.first_line = 0;
  section.keys.clear();
  section.lines_without_equals.clear();
  section.stray.clear();
  if (started_) {
    if (header_.empty()) return false;
    section.name = HeaderName(header_);
    section.line = header_line_;
    // An empty name is never found again, so it repeats nothing.
    if (!section.name.empty()) section.first_line = FirstHeaderLine(section.name, section.line);
  }
  started_ = true;
  header_ = {};

  // Keys are read in the first section of a name until a '#' line.
  bool reading = section.line != 0 && section.first_line == 0;
  std::int32_t directive_line = 0;
  bool in_run = false;  // counting the last run of stray key lines
  std::string_view line;
  while (NextLine(line)) {
    if (line.empty()) continue;
    if (line.front() == '[') {
      header_ = line;
      header_line_ = line_number_;
      break;
    }
    if (line.front() == '#') {
      if (reading) directive_line = line_number_;
      reading = false;
      in_run = false;
      continue;
    }
    if (line.front() == ';') continue;
    const std::size_t equals = line.find('=');
    if (!reading) {
      // A repeated section's lines are covered by its header; other key
      // lines outside a section are lost without a trace.
      const bool in_repeated = section.first_line != 0 && directive_line == 0;
      if (equals == std::string_view::npos || in_repeated) continue;
      if (!in_run) section.stray.push_back(StrayKeys{line_number_, 0, directive_line});
      in_run = true;
      ++section.stray.back().count;
      continue;
    }
    if (equals == std::string_view::npos) {
      section.lines_without_equals.push_back(line_number_);
      continue;
    }
    ScannedKey &key = section.keys.emplace_back();
    key.name = TrimIniLine(line.substr(0, equals));
    key.hash = FoldedNameHash()(key.name);
    std::string_view value = line.substr(equals + 1);
    while (!value.empty() && IsIniLineSpace(value.front())) value.remove_prefix(1);
    key.value = value;
    key.line = line_number_;
  }
  MarkRepeatedKeys(section);
  return true;
}

void ForEachSectionHeader(std::string_view text, const std::function<void(std::string_view)> &visit) {
  std::size_t at = 0;
  while (at < text.size()) {
    const void *found = std::memchr(text.data() + at, '[', text.size() - at);
    if (found == nullptr) break;
    const std::size_t bracket = static_cast<std::size_t>(static_cast<const char *>(found) - text.data());
    std::size_t start = bracket;
    while (start > 0 && IsIniLineSpace(text[start - 1])) --start;
    std::size_t end = bracket;
    while (end < text.size() && !IsLineEnd(text[end])) ++end;
    // A '[' after other text on its line starts no section.
    if (start == 0 || IsLineEnd(text[start - 1]))
      visit(HeaderName(TrimIniLine(text.substr(bracket, end - bracket))));
    at = end;
  }
}

}  // namespace ordwright
