#include "ui/dialogs/box_text.h"

#include <charconv>
#include <cstdlib>
#include <limits>

#include <locale.h>

namespace ordwright {

namespace {

bool IsScanSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view SkipSpace(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsScanSpace(text[i])) ++i;
  return text.substr(i);
}

// The C locale, so that a decimal point is always '.', whatever locale the program runs in.
locale_t CLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

}  // namespace

std::optional<std::int32_t> ReadIntegerBox(std::string_view text) {
  text = SkipSpace(text.substr(0, kIntegerBoxReadLimit));
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i >= text.size() || !IsDigit(text[i])) return std::nullopt;
  // Accumulated with 32-bit wrap-around, as the original reader does; a year or count
  // this long is a typing slip, and the 16-bit fields keep only their low bits anyway.
  std::uint32_t value = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i)
    value = value * 10u + static_cast<std::uint32_t>(text[i] - '0');
  if (negative) value = 0u - value;
  return static_cast<std::int32_t>(value);
}

std::optional<float> ReadNumberBox(std::string_view text) {
  text = SkipSpace(text.substr(0, kNumberBoxReadLimit));
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) ++digits;
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && IsDigit(text[i]); ++i) ++digits;
  }
  if (digits == 0) return std::nullopt;
  // An exponent counts only when it has digits: "2e" reads as 2.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      i = j;
    }
  }
  const std::string number(text.substr(0, i));
  const double value = strtod_l(number.c_str(), nullptr, CLocale());
  // Narrowing a double beyond the float range is undefined in C++; give the infinity
  // that the hardware conversion gives.
  if (value > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
  if (value < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

std::string ShowIntegerBox(std::int32_t value) { return std::to_string(value); }

std::string ShowNumberBox(float value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                    std::chars_format::general, 6);
  return std::string(buffer, result.ptr);
}

}  // namespace ordwright
