#pragma once

#include <cstddef>
#include <string_view>

namespace ordwright {

enum class CaseSensitivity { kInsensitive, kSensitive };

// ASCII-only upper-case fold: texts are bytes, and multi-byte sequences
// (every byte >= 0x80) compare as they stand.
constexpr char FoldAscii(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Text equality as names, keys and sections compare: two empty texts are
// equal, an empty and a non-empty one are not; ASCII letters fold unless
// `sensitivity` asks otherwise.
constexpr bool TextEqual(std::string_view a, std::string_view b,
                         CaseSensitivity sensitivity = CaseSensitivity::kInsensitive) {
  if (a.size() != b.size()) return false;
  if (sensitivity == CaseSensitivity::kSensitive) return a == b;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  }
  return true;
}

}  // namespace ordwright
