#include "config/ini_text_writer.h"

#include <utility>

#include "config/ini_name_index.h"
#include "config/number_text.h"
#include "config/real_text.h"
#include "util/text.h"
#include "util/text_equal.h"

namespace ordwright {
namespace {

// The text is handed on once this much has gathered at a section's end: few
// writes, and little memory however large the file.
constexpr std::size_t kFlushSize = std::size_t{1} << 20;
// The part of a line index slot that holds the name's hash.
constexpr std::uint64_t kTagBits = 0xffffffff00000000ull;

}  // namespace

IniTextWriter::IniTextWriter(std::function<bool(std::string_view)> sink, std::string_view line_end)
    : sink_(std::move(sink)), line_end_(line_end) {
  buffer_.reserve(kFlushSize + kFlushSize / 4);
}

void IniTextWriter::BeginSection(std::string_view name, std::string_view comments_before) {
  EndSection();
  AppendLines(comments_before, false);
  buffer_ += '[';
  buffer_ += name;
  buffer_ += ']';
  buffer_ += line_end_;
  in_section_ = true;
}

void IniTextWriter::Comments(std::string_view lines) { AppendLines(lines, in_section_); }

void IniTextWriter::AppendLines(std::string_view lines, bool in_section) {
  while (!lines.empty()) {
    const std::size_t end = lines.find('\n');
    const std::string_view line = lines.substr(0, end);
    lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
    // A line of no name is never found by a merge, and a merge writes it
    // back as it stands.
    if (in_section) lines_.push_back(Line{buffer_.size(), 0, buffer_.size(), buffer_.size() + line.size(), 0});
    buffer_ += line;
    buffer_ += line_end_;
  }
}

void IniTextWriter::EndSection() {
  if (!in_section_) return;
  if (!replaced_values_.empty()) ApplyReplacedValues();
  buffer_ += line_end_;
  in_section_ = false;
  lines_.clear();
  slots_.clear();
  indexed_ = 0;
  index_built_ = false;
  replaced_values_.clear();
  if (buffer_.size() >= kFlushSize) Flush();
}

void IniTextWriter::BeginLine(std::string_view key) {
  lines_.push_back(Line{buffer_.size(), key.size(), 0, 0, 0});
  buffer_ += key;
  buffer_ += '=';
  lines_.back().value_begin = buffer_.size();
  if (index_built_) IndexLine(lines_.size() - 1);
}

void IniTextWriter::EndLine() {
  lines_.back().value_end = buffer_.size();
  buffer_ += line_end_;
}

void IniTextWriter::Int(std::string_view key, std::int32_t value) {
  BeginLine(key);
  AppendDecimal(buffer_, value);
  EndLine();
}

void IniTextWriter::Real(std::string_view key, float value) {
  BeginLine(key);
  AppendRealText(buffer_, value);
  EndLine();
}

void IniTextWriter::Bool(std::string_view key, bool value) {
  BeginLine(key);
  buffer_ += value ? "TRUE" : "FALSE";
  EndLine();
}

void IniTextWriter::Hex(std::string_view key, std::uint32_t value) {
  BeginLine(key);
  char digits[10] = {'0', 'x'};
  for (int i = 9; i >= 2; --i, value >>= 4) digits[i] = "0123456789abcdef"[value & 0xF];
  buffer_.append(digits, sizeof digits);
  EndLine();
}

void IniTextWriter::Text(std::string_view key, std::string_view value) {
  BeginLine(key);
  buffer_ += TrimView(value);
  EndLine();
}

void IniTextWriter::Reals(std::string_view key, float x, float y, float z) {
  BeginLine(key);
  AppendRealText(buffer_, x);
  buffer_ += ',';
  AppendRealText(buffer_, y);
  buffer_ += ',';
  AppendRealText(buffer_, z);
  EndLine();
}

void IniTextWriter::Orientation(std::string_view key, float first, float second, float third) {
  BeginLine(key);
  AppendDegreesText(buffer_, second);
  buffer_ += ',';
  AppendDegreesText(buffer_, first);
  buffer_ += ',';
  AppendDegreesText(buffer_, third);
  EndLine();
}

void IniTextWriter::MergeText(std::string_view key, std::string_view value) {
  if (Line *line = key.empty() ? nullptr : FindLine(key)) {
    // A key present keeps its place and takes the value untrimmed. The
    // text is put in when the section ends, so that many merges into a
    // large section cost one pass over it, not one each.
    if (line->replaced == 0) {
      replaced_values_.emplace_back(value);
      line->replaced = replaced_values_.size();
    } else {
      replaced_values_[line->replaced - 1] = value;
    }
    return;
  }
  Text(TrimView(key), value);
}

std::string_view IniTextWriter::NameOf(const Line &line) const {
  return std::string_view(buffer_).substr(line.name_begin, line.name_size);
}

IniTextWriter::Line *IniTextWriter::FindLine(std::string_view key) {
  if (!index_built_) {
    // Built at the first merge of a section: sections written without
    // merges never pay for it.
    index_built_ = true;
    for (std::size_t i = 0; i < lines_.size(); ++i) IndexLine(i);
  }
  if (indexed_ == 0) return nullptr;
  const std::uint64_t hash = HashFoldedName(nullptr, key);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = (hash >> 32) & mask; slots_[i] != 0; i = (i + 1) & mask) {
    if ((slots_[i] & kTagBits) != (hash & kTagBits)) continue;
    Line &line = lines_[static_cast<std::uint32_t>(slots_[i]) - 1];
    if (TextEqual(NameOf(line), key)) return &line;
  }
  return nullptr;
}

void IniTextWriter::IndexLine(std::size_t position) {
  const std::string_view name = NameOf(lines_[position]);
  if (name.empty()) return;
  if ((indexed_ + 1) * 2 > slots_.size()) {
    GrowHashSlots(slots_, 16);
  }
  const std::uint64_t hash = HashFoldedName(nullptr, name);
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = (hash >> 32) & mask;
  for (; slots_[i] != 0; i = (i + 1) & mask) {
    // The first line of a name is the one a merge finds.
    if ((slots_[i] & kTagBits) == (hash & kTagBits) &&
        TextEqual(NameOf(lines_[static_cast<std::uint32_t>(slots_[i]) - 1]), name)) {
      return;
    }
  }
  slots_[i] = (hash & kTagBits) | static_cast<std::uint32_t>(position + 1);
  ++indexed_;
}

void IniTextWriter::ApplyReplacedValues() {
  // The key lines follow each other without a gap up to the end of the text.
  const std::size_t begin = lines_.front().name_begin;
  std::string merged;
  merged.reserve(buffer_.size() - begin);
  for (const Line &line : lines_) {
    merged.append(buffer_, line.name_begin, line.value_begin - line.name_begin);
    if (line.replaced != 0) {
      merged += replaced_values_[line.replaced - 1];
    } else {
      merged.append(buffer_, line.value_begin, line.value_end - line.value_begin);
    }
    merged += line_end_;
  }
  buffer_.resize(begin);
  buffer_ += merged;
}

void IniTextWriter::Flush() {
  if (ok_ && !buffer_.empty()) ok_ = sink_(buffer_);
  buffer_.clear();
}

bool IniTextWriter::Finish() {
  EndSection();
  Flush();
  return ok_;
}

}  // namespace ordwright
