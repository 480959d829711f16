/*
 * Converts between text and numbers the same way whatever the process locale. The leading-number
 * parsers skip leading space and take an optional sign, then convert as far as the characters
 * allow. They never fail, giving 0 when nothing converts. Reals try std::from_chars first and fall
 * back to strtod_l in a cached "C" locale for hexadecimal and out-of-range input. The narrowing
 * helpers saturate out-of-range values instead of casting them directly, and the formatters write
 * six-decimal fixed or plain decimal text without a terminator.
 */
#include "config/number_text.h"

#include <locale.h>
#include <stdlib.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "util/text.h"

namespace ordwright {
namespace {

locale_t CLocale() {
  // A function-local static, so newlocale runs once on first use and every later strtod_l call
  // shares the same handle.
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c_locale;
}

std::string_view SkipSpace(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsTextSpace(text[i])) ++i;
  return text.substr(i);
}

}  // namespace

std::int32_t LeadingInt(std::string_view text) {
  text = SkipSpace(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  std::int64_t value = 0;
  // 2^31 is one past the int32 maximum, so "-2147483648" reaches the minimum, while the same
  // digits without a sign clamp to the maximum below.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  for (const char c : text) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
    // "99999999999" stops growing at 2^31 and so returns 2147483647, or -2147483648 with a minus
    // sign; no digits at all give 0.
    if (value > kLimit) value = kLimit;  // saturated; further digits change nothing
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(value);
}

double LeadingDouble(std::string_view text) {
  text = SkipSpace(text);
  std::string_view rest = text;
  bool negative = false;
  if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
    negative = rest.front() == '-';
    rest.remove_prefix(1);
  }
  // A lone sign converts to 0.
  if (rest.empty()) return 0.0;
  const char first = rest.front();
  const bool hexadecimal = rest.size() >= 2 && first == '0' && (rest[1] == 'x' || rest[1] == 'X');
  if (!hexadecimal) {
    // Digits, '.', and the first letters of inf and nan may start a number; anything else, such as
    // "x1", gives 0 without a parse.
    if (!((first >= '0' && first <= '9') || first == '.' || first == 'i' || first == 'I' || first == 'n' ||
          first == 'N')) {
      return 0.0;
    }
    // The common case, without copying and whatever the process locale.
    double value = 0.0;
    // from_chars accepts no leading '+', hence the sign is removed above and put back on success.
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    (void)end;
    if (error == std::errc()) return negative ? -value : value;
    // Out-of-range results such as "1e999" fall through to strtod, which gives the signed
    // infinity.
    if (error == std::errc::invalid_argument) return 0.0;
  }
  // Hexadecimal and out-of-range numbers: strtod in the "C" locale over a
  // terminated copy of the characters that can belong to a number.
  std::size_t length = 0;
  // The copy starts at `text` with the sign included, so strtod applies the sign itself. It keeps
  // every letter, digit, sign and point, and strtod stops where the number really ends.
  while (length < text.size()) {
    const char c = text[length];
    const bool may_belong = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                            c == '+' || c == '-' || c == '.';
    if (!may_belong) break;
    ++length;
  }
  const std::string number(text.substr(0, length));
  return strtod_l(number.c_str(), nullptr, CLocale());
}

float LeadingFloat(std::string_view text) { return NarrowToFloat(LeadingDouble(text)); }

std::uint32_t LeadingUnsignedAnyBase(std::string_view text) {
  text = SkipSpace(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  unsigned base = 10;
  auto digit_of = [](char c) -> unsigned {
    if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'z') return static_cast<unsigned>(c - 'a' + 10);
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned>(c - 'A' + 10);
    // 99 exceeds every base, so any other character ends the scan.
    return 99;
  };
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    // "0x" counts as a prefix only when a hexadecimal digit follows; else the
    // number is the lone 0.
    if (text.size() >= 3 && digit_of(text[2]) < 16) {
      base = 16;
      text.remove_prefix(2);
    } else {
      return 0;
    }
  } else if (!text.empty() && text[0] == '0') {
    // A leading 0 selects octal: "017" gives 15, and "09" gives 0 because 9 ends the octal digits.
    base = 8;
  }
  std::uint64_t value = 0;
  bool overflow = false;
  for (const char c : text) {
    const unsigned digit = digit_of(c);
    if (digit >= base) break;
    value = value * base + digit;
    if (value > std::numeric_limits<std::uint32_t>::max()) {
      overflow = true;
      value = std::numeric_limits<std::uint32_t>::max();
    }
  }
  // Overflow wins over the sign: "-0x100000000" gives 4294967295, as does any too-large number.
  if (overflow) return std::numeric_limits<std::uint32_t>::max();
  auto result = static_cast<std::uint32_t>(value);
  // Negative values wrap modulo 2^32: "-1" gives 4294967295.
  return negative ? static_cast<std::uint32_t>(0u - result) : result;
}

std::int32_t TruncateToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  // In range the cast truncates toward zero, so -2.7 gives -2; NaN gives 0, and values past either
  // limit saturate.
  return static_cast<std::int32_t>(value);
}

float NarrowToFloat(double value) {
  if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
  if (value > std::numeric_limits<float>::max() || value < -std::numeric_limits<float>::max()) {
    // Beyond the largest float, narrowing gives infinity unless the value
    // rounds down to the largest float; keep the simple rule of the FPU.
    const double largest = std::numeric_limits<float>::max();
    // Half the spacing of floats near the maximum, whose spacing is 2^104. Values below largest
    // plus this round down to the maximum. The exact midpoint rounds to even, which is infinity,
    // so the test is strict.
    const double half_ulp = std::ldexp(1.0, 127 - 24);
    if (std::fabs(value) < largest + half_ulp) return value > 0 ? std::numeric_limits<float>::max()
                                                               : -std::numeric_limits<float>::max();
    return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
  }
  // Inside the float range the cast rounds to the nearest float.
  return static_cast<float>(value);
}

char *FormatFixed6(char *out, double value) {
  // Writes no terminator and returns one past the last character: 2.5 becomes "2.500000".
  return std::to_chars(out, out + kFixed6MaxLength, value, std::chars_format::fixed, 6).ptr;
}

void AppendFixed6(std::string &out, double value) {
  char buffer[kFixed6MaxLength];
  out.append(buffer, FormatFixed6(buffer, value));
}

void AppendDecimal(std::string &out, std::int32_t value) {
  // 16 bytes hold the longest int32 text, "-2147483648", at 11 characters.
  char buffer[16];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

}  // namespace ordwright
