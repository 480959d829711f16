#pragma once

#include <string_view>

#include "util/text_equal.h"

namespace ordwright {

// Blanks that configuration file lines are trimmed of.
constexpr bool IsIniLineSpace(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

constexpr std::string_view TrimIniLine(std::string_view line) {
  while (!line.empty() && IsIniLineSpace(line.front())) line.remove_prefix(1);
  while (!line.empty() && IsIniLineSpace(line.back())) line.remove_suffix(1);
  return line;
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
