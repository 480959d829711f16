#include "weapons/box_text.h"

#include <bit>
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

// A decimal number exactly as written: d1.d2d3... times ten to `exponent`.
struct Decimal {
  bool negative = false;
  std::string digits;  // no leading or trailing zeros; empty for zero
  std::int64_t exponent = 0;
  bool huge = false;  // the exponent as written is beyond kExponentCap
};

// Far beyond any float, and small enough that adding a text's length cannot overflow.
constexpr std::int64_t kExponentCap = std::int64_t{1} << 40;

// The whole of `text` (blanks around it aside) as the decimal it writes, or std::nullopt;
// the same texts as ReadDecimal takes.
std::optional<Decimal> ParseDecimal(std::string_view text) {
  text = TrimSpace(text);
  Decimal decimal;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) decimal.negative = text[i++] == '-';
  std::string all;
  for (; i < text.size() && IsDigit(text[i]); ++i) all += text[i];
  const auto integer_digits = static_cast<std::int64_t>(all.size());
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && IsDigit(text[i]); ++i) all += text[i];
  }
  if (all.empty()) return std::nullopt;
  std::int64_t exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negative_exponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative_exponent = text[i++] == '-';
    if (i >= text.size() || !IsDigit(text[i])) return std::nullopt;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      exponent = exponent * 10 + (text[i] - '0');
      if (exponent > kExponentCap) {
        exponent = kExponentCap;
        decimal.huge = true;
      }
    }
    if (negative_exponent) exponent = -exponent;
  }
  if (i != text.size()) return std::nullopt;
  const std::size_t first = all.find_first_not_of('0');
  if (first == std::string::npos) return decimal;
  const std::size_t last = all.find_last_not_of('0');
  decimal.digits = all.substr(first, last - first + 1);
  decimal.exponent = integer_digits - 1 - static_cast<std::int64_t>(first) + exponent;
  return decimal;
}

// The whole of `text` (blanks around it aside) as a decimal number, or std::nullopt.
std::optional<double> ReadDecimal(std::string_view text) {
  if (!ParseDecimal(text)) return std::nullopt;
  const std::string number(TrimSpace(text));
  return strtod_l(number.c_str(), nullptr, CLocale());
}

// Plainly from 0.0001 up to seventeen digits before the point, else in exponent form
// with at least two exponent digits, as "%g" writes it.
std::string FormatDecimal(const Decimal &decimal) {
  std::string text = decimal.negative ? "-" : "";
  const std::string &digits = decimal.digits;
  if (digits.empty()) return text + "0";
  const std::int64_t x = decimal.exponent;
  const auto count = static_cast<std::int64_t>(digits.size());
  if (x >= -4 && x < 17) {
    if (x < 0) return text + "0." + std::string(static_cast<std::size_t>(-x - 1), '0') + digits;
    if (count <= x + 1) return text + digits + std::string(static_cast<std::size_t>(x + 1 - count), '0');
    const auto point = static_cast<std::size_t>(x + 1);
    return text + digits.substr(0, point) + "." + digits.substr(point);
  }
  text += digits.front();
  if (count > 1) text += "." + digits.substr(1);
  const std::string power = std::to_string(x < 0 ? -x : x);
  return text + (x < 0 ? "e-" : "e+") + (power.size() < 2 ? "0" : "") + power;
}

bool SameFloat(std::optional<float> read, float value) {
  return read && std::bit_cast<std::uint32_t>(*read) == std::bit_cast<std::uint32_t>(value);
}

// Narrowed as the file's reader narrows (a value just past the largest float rounds to
// it); std::nullopt beyond.
std::optional<float> ToFloat(double value) {
  const float narrowed = NarrowToFloat(value);
  if (!std::isfinite(narrowed)) return std::nullopt;
  return narrowed;
}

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
  char buffer[kFixed6MaxLength];
  if (!std::isfinite(value)) {
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value));
    return std::string(buffer, result.ptr);
  }
  // A whole number with every digit the file writes for it, not a shorter alias that
  // reads back to the same float (1e+11 for 99999997952).
  if (value == std::trunc(value) && std::fabs(value) < 1e17f) {
    return FormatDecimal(*ParseDecimal(std::string_view(buffer, FormatFixed6(buffer, value))));
  }
  // Nine significant digits give every float back.
  for (int precision = 1;; ++precision) {
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                      std::chars_format::scientific, precision - 1);
    std::string text = FormatDecimal(*ParseDecimal(std::string_view(buffer, result.ptr)));
    if (precision >= 9 || SameFloat(ReadNumberBox(text), value)) return text;
  }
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
  // Degrees as the reader takes them from the file, a float, so that an angle typed and
  // an angle read from the file are the same radians.
  const std::optional<float> degrees = ReadNumberBox(text);
  if (!degrees) return std::nullopt;
  return NarrowToFloat(static_cast<double>(*degrees) * kDegreesToRadians);
}

bool SameDecimal(std::string_view a, std::string_view b) {
  const std::optional<Decimal> x = ParseDecimal(a);
  const std::optional<Decimal> y = ParseDecimal(b);
  if (!x || !y || x->huge || y->huge) return false;
  if (x->digits.empty() || y->digits.empty()) return x->digits.empty() && y->digits.empty();
  return x->negative == y->negative && x->digits == y->digits && x->exponent == y->exponent;
}

}  // namespace ordwright
