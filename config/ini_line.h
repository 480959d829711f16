#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "util/text_equal.h"

namespace ordwright {

// The grammar of a configuration file's lines, written once for everything
// that reads one: the document, the outline of a large file and the checker.
//
// A line ends at LF, CR, CR LF or a NUL byte; blanks around it do not count.
// By its first character a line is a section header ('['), a directive
// ('#', which also ends the keys of the section it stands in), a comment
// (';'), a key ("name=value", the name trimmed, the value without the
// blanks before it), or other text, which is passed over.

// Blanks that configuration file lines are trimmed of.
constexpr bool IsIniLineSpace(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

constexpr bool IsIniLineEnd(char c) { return c == '\n' || c == '\r' || c == '\0'; }

constexpr std::string_view TrimIniLine(std::string_view line) {
  while (!line.empty() && IsIniLineSpace(line.front())) line.remove_prefix(1);
  while (!line.empty() && IsIniLineSpace(line.back())) line.remove_suffix(1);
  return line;
}

enum class IniLineKind : std::uint8_t { kBlank, kHeader, kDirective, kComment, kKey, kText };

struct IniLine {
  std::string_view text;    // trimmed
  std::int32_t number = 0;  // 1-based, counted from the scanner's first line
  IniLineKind kind = IniLineKind::kBlank;
};

constexpr IniLineKind KindOfIniLine(std::string_view trimmed) {
  if (trimmed.empty()) return IniLineKind::kBlank;
  switch (trimmed.front()) {
    case '[':
      return IniLineKind::kHeader;
    case '#':
      return IniLineKind::kDirective;
    case ';':
      return IniLineKind::kComment;
    default:
      return trimmed.find('=') != std::string_view::npos ? IniLineKind::kKey : IniLineKind::kText;
  }
}

// Hands out the lines of a text one at a time. The scanner finds the end of
// a line before handing it out, so the caller may end the line it was given
// in place (the document does).
class IniLineScanner {
 public:
  // `lines_before` is the number of the line before the text's first.
  explicit IniLineScanner(std::string_view text, std::int32_t lines_before = 0)
      : text_(text), number_(lines_before) {}

  // The next line; false at the end of the text.
  bool Next(IniLine &line) {
    if (at_ >= text_.size()) return false;
    line_start_ = at_;
    const char *const begin = text_.data() + at_;
    const std::size_t left = text_.size() - at_;
    std::size_t end = 0;
    while (end < left && !IsIniLineEnd(begin[end])) ++end;
    std::size_t terminator = end < left ? 1 : 0;
    if (end + 1 < left && begin[end] == '\r' && begin[end + 1] == '\n') terminator = 2;
    at_ += end + terminator;
    line.text = TrimIniLine({begin, end});
    line.number = ++number_;
    line.kind = KindOfIniLine(line.text);
    return true;
  }

  // Where the line handed out last starts in the text, blanks included.
  [[nodiscard]] std::size_t LineStart() const { return line_start_; }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  std::size_t line_start_ = 0;
  std::int32_t number_ = 0;
};

// The name of a header line: what follows '[', less one closing ']', not
// trimmed further.
constexpr std::string_view IniHeaderName(std::string_view header) {
  std::string_view name = header.substr(1);
  if (!name.empty() && name.back() == ']') name.remove_suffix(1);
  return name;
}

// The two sides of a key line: the name before the first '=', trimmed, and
// the value after it without the blanks before it.
struct IniKeyLine {
  std::string_view name;
  std::string_view value;
};

constexpr IniKeyLine SplitIniKeyLine(std::string_view line) {
  const std::size_t equals = line.find('=');
  std::string_view value = line.substr(equals + 1);
  while (!value.empty() && IsIniLineSpace(value.front())) value.remove_prefix(1);
  return {TrimIniLine(line.substr(0, equals)), value};
}

// The file named by an "#include" directive line (trimmed, starting with
// '#'): "#include name" or "#include \"name with blanks\"". Empty for any
// other directive, which is ignored.
constexpr std::string_view IncludedName(std::string_view directive) {
  directive.remove_prefix(1);
  const std::size_t blank = directive.find(' ');
  if (blank == std::string_view::npos) return {};
  if (!TextEqual(directive.substr(0, blank), "include")) return {};
  std::string_view argument = directive.substr(blank + 1);
  if (!argument.empty() && argument.front() == '"') {
    argument.remove_prefix(1);
    return argument.substr(0, argument.find('"'));
  }
  return argument.substr(0, argument.find(' '));
}

}  // namespace ordwright
