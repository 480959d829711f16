#include "ui/dialogs/box_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <locale.h>

#include "config/number_text.h"

namespace ordwright {

namespace {

bool IsScanSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimSpace(std::string_view text) {
  while (!text.empty() && IsScanSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsScanSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The C locale, so that a decimal point is always '.', whatever locale the program runs in.
locale_t CLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

// The whole of `text` (blanks around it aside) as a decimal number, or std::nullopt.
std::optional<double> ReadDecimal(std::string_view text) {
  text = TrimSpace(text);
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) ++digits;
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && IsDigit(text[i]); ++i) ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i >= text.size() || !IsDigit(text[i])) return std::nullopt;
    while (i < text.size() && IsDigit(text[i])) ++i;
  }
  if (i != text.size()) return std::nullopt;
  const std::string number(text);
  return strtod_l(number.c_str(), nullptr, CLocale());
}

std::optional<float> ToFloat(double value) {
  if (!(std::fabs(value) <= std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(value);
}

float DegreesToRadians(double degrees) { return NarrowToFloat(degrees * kDegreesToRadians); }

}  // namespace

std::optional<std::int32_t> ReadIntegerBox(std::string_view text) {
  text = TrimSpace(text);
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i >= text.size()) return std::nullopt;
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i])) return std::nullopt;
    value = value * 10 + (text[i] - '0');
    // Past the 32-bit range the number cannot be stored as typed.
    if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::optional<float> ReadNumberBox(std::string_view text) {
  const std::optional<double> value = ReadDecimal(text);
  return value ? ToFloat(*value) : std::nullopt;
}

std::string ShowIntegerBox(std::int32_t value) { return std::to_string(value); }

std::string ShowNumberBox(float value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                    std::chars_format::general, 6);
  return std::string(buffer, result.ptr);
}

std::string ShowAngleBox(float radians) {
  const double degrees = static_cast<double>(radians) * kRadiansToDegrees;
  // Room for the widest fixed form: about 40 integer digits and 9 decimals.
  char buffer[128];
  if (!std::isfinite(degrees)) {
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, degrees);
    return std::string(buffer, result.ptr);
  }
  // Plain decimals where a few do, as a user types an angle; else significant digits,
  // of which seventeen give the double back and so the same float radians.
  for (int decimals = 0; decimals <= 9; ++decimals) {
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, degrees, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    if (ReadAngleBox(text) == radians) return text;
  }
  for (int precision = 1;; ++precision) {
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, degrees, std::chars_format::general, precision);
    std::string text(buffer, result.ptr);
    if (precision >= 17 || ReadAngleBox(text) == radians) return text;
  }
}

std::optional<float> ReadAngleBox(std::string_view text) {
  const std::optional<double> degrees = ReadDecimal(text);
  if (!degrees) return std::nullopt;
  const float radians = DegreesToRadians(*degrees);
  if (!std::isfinite(radians)) return std::nullopt;
  return radians;
}

}  // namespace ordwright
