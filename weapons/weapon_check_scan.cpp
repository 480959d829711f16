#include "weapons/weapon_check_scan.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

#include "config/ini_line.h"
#include "weapons/weapon_file_keys.h"

namespace ordwright {
namespace {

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
    section.name = IniHeaderName(header_);
    section.line = header_line_;
    // An empty name is never found again, so it repeats nothing.
    if (!section.name.empty()) section.first_line = FirstHeaderLine(section.name, section.line);
  }
  started_ = true;
  header_ = {};
  const std::size_t start = header_start_;
  header_start_ = text_.size();

  // Keys are read in the first section of a name until a '#' line.
  bool reading = section.line != 0 && section.first_line == 0;
  std::int32_t directive_line = 0;
  bool in_run = false;  // counting the last run of stray key lines
  IniLine line;
  while (lines_.Next(line)) {
    switch (line.kind) {
      case IniLineKind::kBlank:
      case IniLineKind::kComment:
        continue;
      case IniLineKind::kHeader:
        header_ = line.text;
        header_line_ = line.number;
        header_start_ = lines_.LineStart();
        break;
      case IniLineKind::kDirective:
        if (reading) directive_line = line.number;
        reading = false;
        in_run = false;
        continue;
      case IniLineKind::kKey:
      case IniLineKind::kText:
        if (!reading) {
          // A repeated section's lines are covered by its header; other key
          // lines outside a section are lost without a trace.
          const bool in_repeated = section.first_line != 0 && directive_line == 0;
          if (line.kind == IniLineKind::kText || in_repeated) continue;
          if (!in_run) section.stray.push_back(StrayKeys{line.number, 0, directive_line});
          in_run = true;
          ++section.stray.back().count;
        } else if (line.kind == IniLineKind::kText) {
          section.lines_without_equals.push_back({line.number, line.text});
        } else {
          const IniKeyLine key_line = SplitIniKeyLine(line.text);
          section.keys.push_back(
              ScannedKey{key_line.name, key_line.value, FoldedNameHash()(key_line.name), line.number, 0});
        }
        continue;
    }
    break;
  }
  section.text = text_.substr(start, header_start_ - start);
  MarkRepeatedKeys(section);
  return true;
}

void ForEachSectionHeader(std::string_view text, const std::function<void(std::string_view)> &visit) {
  IniLineScanner lines(text);
  IniLine line;
  while (lines.Next(line)) {
    if (line.kind == IniLineKind::kHeader) visit(IniHeaderName(line.text));
  }
}

}  // namespace ordwright
