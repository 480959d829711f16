#include "config/ini_text_writer.h"

#include <utility>

#include "config/number_text.h"
#include "util/text.h"
#include "util/text_equal.h"

namespace ordwright {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
// The text is handed on once this much has gathered at a section's end: few
// writes, and little memory however large the file.
constexpr std::size_t kFlushSize = std::size_t{1} << 20;

}  // namespace

IniTextWriter::IniTextWriter(std::function<bool(std::string_view)> sink) : sink_(std::move(sink)) {
  buffer_.reserve(kFlushSize + kFlushSize / 4);
}

void IniTextWriter::BeginSection(std::string_view name) {
  EndSection();
  buffer_ += '[';
  buffer_ += name;
  buffer_ += ']';
  buffer_ += kLineEnd;
  in_section_ = true;
}

void IniTextWriter::EndSection() {
  if (!in_section_) return;
  buffer_ += kLineEnd;
  in_section_ = false;
  lines_.clear();
  if (buffer_.size() >= kFlushSize) Flush();
}

void IniTextWriter::BeginLine(std::string_view key) {
  lines_.push_back(Line{buffer_.size(), key.size(), 0, 0});
  buffer_ += key;
  buffer_ += '=';
  lines_.back().value_begin = buffer_.size();
}

void IniTextWriter::EndLine() {
  lines_.back().value_end = buffer_.size();
  buffer_ += kLineEnd;
}

void IniTextWriter::Int(std::string_view key, std::int32_t value) {
  BeginLine(key);
  AppendDecimal(buffer_, value);
  EndLine();
}

void IniTextWriter::Real(std::string_view key, float value) {
  BeginLine(key);
  AppendFixed6(buffer_, value);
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

void IniTextWriter::Reals(std::string_view key, double x, double y, double z) {
  BeginLine(key);
  AppendFixed6(buffer_, x);
  buffer_ += ',';
  AppendFixed6(buffer_, y);
  buffer_ += ',';
  AppendFixed6(buffer_, z);
  EndLine();
}

void IniTextWriter::Orientation(std::string_view key, float first, float second, float third) {
  Reals(key, second * kRadiansToDegrees, first * kRadiansToDegrees, third * kRadiansToDegrees);
}

void IniTextWriter::MergeText(std::string_view key, std::string_view value) {
  if (!key.empty()) {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      Line &line = lines_[i];
      if (!TextEqual(std::string_view(buffer_).substr(line.name_begin, line.name_size), key)) continue;
      // A key present keeps its place and takes the value untrimmed.
      const std::size_t old_size = line.value_end - line.value_begin;
      buffer_.replace(line.value_begin, old_size, value);
      line.value_end = line.value_begin + value.size();
      for (std::size_t j = i + 1; j < lines_.size(); ++j) {
        lines_[j].name_begin = lines_[j].name_begin + value.size() - old_size;
        lines_[j].value_begin = lines_[j].value_begin + value.size() - old_size;
        lines_[j].value_end = lines_[j].value_end + value.size() - old_size;
      }
      return;
    }
  }
  Text(TrimView(key), value);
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
