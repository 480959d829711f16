#include "config/ini_outline.h"

#include <algorithm>
#include <cstring>

#include "config/ini_file_text.h"
#include "config/ini_line.h"
#include "config/ini_name_index.h"
#include "util/debug_message.h"
#include "util/path.h"
#include "util/text_equal.h"

namespace ordwright {
namespace {

// A line of the text: where it starts, its length up to its end (CR, LF or
// NUL, as a document splits lines) and where the next one starts.
struct Line {
  std::string_view text;
  std::size_t next = 0;
};

Line LineAt(const char *text, std::size_t length, std::size_t at) {
  const std::size_t end = at + std::strcspn(text + at, "\r\n");
  const std::size_t terminator = text[end] == '\r' && text[end + 1] == '\n' ? 2 : 1;
  return {{text + at, end - at}, std::min(end + terminator, length)};
}

}  // namespace

IniOutline::IniOutline(std::string_view file_name)
    : file_name_(ComposePath("", file_name, "ini")), storage_(1) {
  const IniFileText file = ReadIniFileText(file_name_, storage_);
  load_error_ = file.error;
  text_ = file.text;
  length_ = file.length;
  if (text_ != nullptr) Scan();
}

void IniOutline::Scan() {
  std::int32_t line_number = 0;
  for (std::size_t at = 0; at < length_;) {
    const Line line = LineAt(text_, length_, at);
    const std::size_t line_start = at;
    at = line.next;
    ++line_number;
    const std::string_view trimmed = TrimIniLine(line.text);
    if (trimmed.empty()) continue;
    only_blanks_ = false;
    if (trimmed.front() == '#') {
      if (!IncludedName(trimmed).empty()) has_includes_ = true;
      continue;
    }
    if (trimmed.front() != '[') continue;
    // The name runs from after '[' to before a closing ']'.
    std::size_t name_length = trimmed.size() - 1;
    if (name_length > 0 && trimmed.back() == ']') --name_length;
    Section section;
    section.begin = line_start + static_cast<std::size_t>(trimmed.data() - line.text.data());
    section.name_length = static_cast<std::uint32_t>(name_length);
    section.line = line_number;
    const std::string_view name = trimmed.substr(1, name_length);
    const std::uint64_t hash = HashFoldedName(nullptr, name);
    if (Find(name, hash) != nullptr) {
      DebugMessage("Deleting duplicate section %.*s from %s...", static_cast<int>(name.size()), name.data(),
                   file_name_.c_str());
      section.line = -line_number;
    }
    sections_.push_back(section);
    if (!Repeated(section)) Index(static_cast<std::uint32_t>(sections_.size() - 1), hash);
  }
}

void IniOutline::Index(std::uint32_t position, std::uint64_t hash) {
  if (sections_[position].name_length == 0) return;
  if (2 * (indexed_ + 1) > slots_.size()) {
    // Doubling puts every slot in again; a slot holds what places it.
    std::vector<std::uint64_t> old(slots_.empty() ? 64 : slots_.size() * 2, 0);
    old.swap(slots_);
    for (const std::uint64_t slot : old) {
      if (slot != 0) Place(slot);
    }
  }
  Place((hash & kTagBits) | (position + 1));
  ++indexed_;
}

void IniOutline::Place(std::uint64_t slot) {
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = (slot >> 32) & mask;
  while (slots_[i] != 0) i = (i + 1) & mask;
  slots_[i] = slot;
}

const IniOutline::Section *IniOutline::Find(std::string_view name, std::uint64_t hash) const {
  if (name.empty() || slots_.empty()) return nullptr;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = (hash >> 32) & mask; slots_[i] != 0; i = (i + 1) & mask) {
    if (((slots_[i] ^ hash) & kTagBits) != 0) continue;
    const Section &section = sections_[static_cast<std::uint32_t>(slots_[i]) - 1];
    if (TextEqual(Name(section), name)) return &section;
  }
  return nullptr;
}

const IniOutline::Section *IniOutline::FindSection(std::string_view name) const {
  return Find(name, HashFoldedName(nullptr, name));
}

std::string_view IniOutline::Text(const Section &section) const {
  const auto position = static_cast<std::size_t>(&section - sections_.data());
  const std::size_t end = position + 1 < sections_.size() ? sections_[position + 1].begin : length_;
  return {text_ + section.begin, end - section.begin};
}

std::vector<std::optional<std::string_view>> IniOutline::FindValues(
    const Section &section, std::initializer_list<std::string_view> keys) const {
  std::vector<std::optional<std::string_view>> values(keys.size());
  const std::string_view text = Text(section);
  // The header line is passed over; the keys end at the next header or
  // directive line.
  std::size_t at = LineAt(text.data(), text.size(), 0).next;
  std::size_t found = 0;
  while (at < text.size() && found < values.size()) {
    const Line line = LineAt(text.data(), text.size(), at);
    at = line.next;
    const std::string_view trimmed = TrimIniLine(line.text);
    if (trimmed.empty() || trimmed.front() == ';') continue;
    if (trimmed.front() == '[' || trimmed.front() == '#') break;
    const std::size_t equals = trimmed.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view name = TrimIniLine(trimmed.substr(0, equals));
    std::string_view value = trimmed.substr(equals + 1);
    while (!value.empty() && IsIniLineSpace(value.front())) value.remove_prefix(1);
    std::size_t k = 0;
    for (const std::string_view key : keys) {
      if (!values[k] && !name.empty() && TextEqual(name, key)) {
        values[k] = value;
        ++found;
      }
      ++k;
    }
  }
  return values;
}

}  // namespace ordwright
