/*
 * Puts into words how the weapon reader changes a key's value text when it loads it, and whether
 * the stored result is one a weapon can mean. DescribeValueChange picks a describer by the field's
 * form. Each describer parses the text again by the reader's rules and gathers its remarks with
 * Add. A message that changes the value ends in "read as" and the value kept. An empty string
 * means there is nothing to say. VisibleText and Backquoted quote keys and values so that
 * invisible characters show as "U+XXXX". DescribeImplausible looks at the member the reader stored
 * instead of the text.
 */
#include "weapons/weapon_check_values.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "config/ini_line.h"
#include "config/number_text.h"
#include "util/text.h"
#include "util/text_equal.h"
#include "weapons/weapon_enums.h"

namespace ordwright {
namespace {

// The code point of an invisible or blank-looking character whose UTF-8
// sequence starts at `at` (a no-break space, a zero-width space, a byte
// order mark, ...); 0 for any other.
char32_t InvisibleCharacterAt(std::string_view bytes, std::size_t at) {
  // Callers keep `at` inside `bytes`, because the first byte is read without a bounds check.
  const auto byte = [bytes](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
  // A two-byte sequence decodes as (0xC2 & 0x1F) << 6 | (0xA0 & 0x3F) = 0x80 | 0x20 = 0xA0, the
  // no-break space.
  if (byte(at) == 0xC2 && at + 1 < bytes.size() && (byte(at + 1) == 0xA0 || byte(at + 1) == 0xAD))
    return ((byte(at) & 0x1Fu) << 6) | (byte(at + 1) & 0x3Fu);
  // Only three-byte sequences led by 0xE2, 0xE3 or 0xEF can reach the ranges tested below, so any
  // other lead byte, or a sequence cut short by the end of the text, yields 0.
  if ((byte(at) != 0xE2 && byte(at) != 0xE3 && byte(at) != 0xEF) || at + 2 >= bytes.size()) return 0;
  // Both trailing bytes must be continuation bytes (10xxxxxx), or the bytes are no three-byte
  // character and yield 0.
  if ((byte(at + 1) & 0xC0) != 0x80 || (byte(at + 2) & 0xC0) != 0x80) return 0;
  const char32_t code = ((byte(at) & 0x0Fu) << 12) | ((byte(at + 1) & 0x3Fu) << 6) | (byte(at + 2) & 0x3Fu);
  const bool invisible = (code >= 0x2000 && code <= 0x200F) || (code >= 0x2028 && code <= 0x202F) ||
                         (code >= 0x205F && code <= 0x2064) || code == 0x3000 || code == 0xFEFF;
  return invisible ? code : 0;
}

// Triples, booleans, hexadecimal numbers, nation lists and rack codes are
// taken from at most this many bytes of their text.
constexpr std::size_t kShortText = 259;

// "%g" keeps six significant digits and drops trailing zeros, so 2.5f prints as 2.5 and FLT_MAX as
// 3.40282e+38.
std::string Fixed(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// Joins the remarks of one value with "; ", so that one message can hold several.
void Add(std::string &out, const std::string &part) {
  if (!out.empty()) out += "; ";
  out += part;
}

// Length of the leading decimal integer of `text` (sign included) and
// whether it has digits.
std::size_t IntegerLength(std::string_view text, bool &digits) {
  // The returned length counts from the start of `text`, including leading blanks and the sign: "
  // -42x" gives 5.
  std::size_t i = 0;
  while (i < text.size() && IsTextSpace(text[i])) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t first_digit = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  digits = i > first_digit;
  // A sign or blanks with no digit after them count as no number, so the length is 0.
  return digits ? i : 0;
}

// Length of the leading floating-point number of `text`, 0 when none;
// `large` is set when the number may not fit in a float.
std::size_t RealLength(std::string_view text, bool &large) {
  // The length counts from the start of `text`, as IntegerLength's does. `large` also holds for
  // infinity and nan, because neither is below FLT_MAX.
  large = false;
  std::size_t i = 0;
  while (i < text.size() && IsTextSpace(text[i])) ++i;
  // The sign is stepped over before parsing, because from_chars rejects a leading '+'.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  // One sign only: the parser below would take a second one.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) return 0;
  const char *begin = text.data() + i;
  const char *end = text.data() + text.size();
  double value = 0.0;
  std::from_chars_result result{};
  // from_chars with chars_format::hex takes no "0x" prefix, so the prefix is skipped here.
  if (end - begin >= 3 && begin[0] == '0' && (begin[1] == 'x' || begin[1] == 'X')) {
    result = std::from_chars(begin + 2, end, value, std::chars_format::hex);
    // "0xg" parses as the number 0 alone, so the length stops just after the '0'.
    if (result.ec == std::errc::invalid_argument) return i + 1;  // the lone 0
  } else {
    result = std::from_chars(begin, end, value);
    if (result.ec == std::errc::invalid_argument) return 0;
  }
  large = result.ec == std::errc::result_out_of_range || !(std::fabs(value) < FLT_MAX);
  return static_cast<std::size_t>(result.ptr - text.data());
}

// The text after a number, when it is more than blanks.
void AddIgnoredRest(std::string &out, std::string_view value, std::size_t number_length) {
  // Blanks after the number say nothing. Only text that is left after trimming is reported.
  const std::string_view rest = TrimView(value.substr(number_length));
  if (!rest.empty()) Add(out, "the text " + Backquoted(rest) + " after the number is ignored");
}

// ".0", ".000000": a fraction that changes nothing, blanks around it.
bool IsZeroFraction(std::string_view rest) {
  rest = TrimView(rest);
  if (rest.size() < 2 || rest.front() != '.') return false;
  // Every character after the '.' must be '0'. A lone "." is too short, and ". 0" holds a blank,
  // so neither counts.
  return rest.find_first_not_of('0', 1) == std::string_view::npos;
}

std::string NotANumber(std::string_view value, std::string_view read_as) {
  // A value of only blanks gets its own wording, because quoting it would show nothing.
  if (TrimView(value).empty()) return "the value is empty: read as " + std::string(read_as);
  return Backquoted(value) + " is not a number: read as " + std::string(read_as);
}

std::string DescribeInteger(std::string_view value, bool sixteen_bits) {
  bool digits = false;
  const std::size_t length = IntegerLength(value, digits);
  if (!digits) return NotANumber(value, "0");
  std::string out;
  const std::int32_t read = LeadingInt(value);
  bool negative = false;
  std::uint64_t magnitude = 0;
  for (const char c : value.substr(0, length)) {
    if (c == '-') negative = true;
    // The magnitude is capped at 2^40 so that very long digit runs cannot overflow. That is still
    // above every limit tested below.
    if (c >= '0' && c <= '9') magnitude = std::min<std::uint64_t>(magnitude * 10 + static_cast<unsigned>(c - '0'), 1ull << 40);
  }
  // Values from 2^31 to 2^32-1 fit 32 unsigned bits but not this signed key. Anything larger, or
  // any negative value below -2^31, takes the next branch.
  if (!negative && magnitude > 2147483647ull && magnitude <= 4294967295ull) {
    Add(out, Backquoted(value.substr(0, length)) +
                 " is beyond the largest number this key holds (2147483647): read as " +
                 std::to_string(read));
  } else if (magnitude > (negative ? 2147483648ull : 2147483647ull)) {
    Add(out, Backquoted(value.substr(0, length)) + " is beyond 32 bits: read as " + std::to_string(read));
  } else if (sixteen_bits && (read < -32768 || read > 32767)) {
    // The value wraps to 16 bits: 40000 becomes 40000 - 65536 = -25536.
    const auto kept = static_cast<std::int16_t>(static_cast<std::uint16_t>(read));
    Add(out, std::to_string(read) + " does not fit in 16 bits: read as " + std::to_string(kept));
  }
  // "1975.0" is the number its writer meant.
  if (!IsZeroFraction(value.substr(length))) AddIgnoredRest(out, value, length);
  // Only the "ignored rest" remark lacks a "read as" part, so the value read is added once at the
  // end.
  if (!out.empty() && out.find("read as") == std::string::npos) out += ": read as " + std::to_string(read);
  return out;
}

std::string DescribeReal(std::string_view value) {
  bool large = false;
  const std::size_t length = RealLength(value, large);
  if (length == 0) return NotANumber(value, "0");
  std::string out;
  // A number is reported as too large only when the float reading is infinite but the double
  // reading is not, as with "1e39".
  if (large && std::isinf(LeadingFloat(value)) && !std::isinf(LeadingDouble(value))) {
    Add(out, Backquoted(value.substr(0, length)) + " is beyond the range of a float: read as infinity");
  }
  AddIgnoredRest(out, value, length);
  if (!out.empty() && out.find("read as") == std::string::npos)
    out += ": read as " + Fixed(LeadingFloat(value));
  return out;
}

std::string DescribeBoolean(std::string_view value) {
  value = value.substr(0, std::min(value.size(), kShortText));
  // An exact TRUE or FALSE needs no remark. Any other text must start with an integer, and a
  // nonzero integer reads as TRUE.
  if (TextEqual(value, "TRUE") || TextEqual(value, "FALSE")) return {};
  bool digits = false;
  const std::size_t length = IntegerLength(value, digits);
  if (!digits) {
    if (TrimView(value).empty()) return "the value is empty: read as FALSE";
    return Backquoted(value) + " is not TRUE, FALSE or a number: read as FALSE";
  }
  std::string out;
  AddIgnoredRest(out, value, length);
  // Nothing is added unless the rest after the integer was reported, so a plain "1" or "0" gives
  // an empty result.
  if (!out.empty()) out += LeadingInt(value) != 0 ? ": read as TRUE" : ": read as FALSE";
  return out;
}

std::string DescribeHexadecimal(std::string_view value) {
  value = value.substr(0, std::min(value.size(), kShortText));
  std::size_t i = 0;
  while (i < value.size() && IsTextSpace(value[i])) ++i;
  if (i < value.size() && (value[i] == '+' || value[i] == '-')) ++i;
  // 99 is no digit in any base, so a character that is no hex digit ends the digit loop below.
  auto digit_of = [](char c) -> unsigned {
    if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
    return 99;
  };
  unsigned base = 10;
  // "0x" counts as hexadecimal only when a hex digit follows. "0xz" falls to the octal case, reads
  // the lone 0 and reports "xz" as ignored.
  if (i + 2 < value.size() && value[i] == '0' && (value[i + 1] == 'x' || value[i + 1] == 'X') &&
      digit_of(value[i + 2]) < 16) {
    base = 16;
    i += 2;
  } else if (i < value.size() && value[i] == '0') {
    base = 8;
  }
  const std::size_t first_digit = i;
  std::uint64_t number = 0;
  bool beyond = false;
  // In octal, '8' or '9' ends the run: "09" reads only "0", gives no octal remark because the
  // number is 0, and reports "9" as ignored.
  while (i < value.size() && digit_of(value[i]) < base) {
    number = number * base + digit_of(value[i]);
    if (number > 0xFFFFFFFFull) {
      beyond = true;
      // The number is held at 0xFFFFFFFF once it passes 32 bits, so later digits cannot overflow
      // it.
      number = 0xFFFFFFFFull;
    }
    ++i;
  }
  // The value shown is the one LeadingUnsignedAnyBase yields, written as eight hex digits.
  const auto read = [value] {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08x", static_cast<unsigned>(LeadingUnsignedAnyBase(value)));
    return std::string(text);
  };
  if (i == first_digit) return NotANumber(value, read());
  std::string out;
  if (beyond) Add(out, Backquoted(value.substr(0, i)) + " is beyond 32 bits");
  if (base == 8 && number != 0) Add(out, "a leading 0 makes " + Backquoted(value.substr(0, i)) + " octal");
  // A bit set is written in hexadecimal; plain digits read as decimal, which
  // only agrees for a single digit.
  if (base == 10 && i - first_digit > 1) {
    Add(out, Backquoted(value.substr(first_digit, i - first_digit)) +
                 " has no `0x` and is read as a decimal number (write `0x" +
                 std::string(value.substr(first_digit, i - first_digit)) + "` if you meant hexadecimal)");
  }
  AddIgnoredRest(out, value, i);
  if (!out.empty()) out += ": read as " + read();
  return out;
}

std::string DescribeText(std::string_view value, std::size_t capacity) {
  std::string out;
  // Only a line that starts with ';' is a comment: one after a value is part
  // of it, and a name with it names nothing the game has.
  for (std::size_t semicolon = value.find(';'); semicolon != std::string_view::npos;
       semicolon = value.find(';', semicolon + 1)) {
    // Only a ';' that follows a blank is reported, since that is where a trailing comment would
    // look intended. The first such ';' is reported and the scan stops.
    if (semicolon == 0 || !IsIniLineSpace(value[semicolon - 1])) continue;
    Add(out, Backquoted(value.substr(semicolon)) +
                 " is part of the value, not a comment (only a line that starts with `;` is one): read as " +
                 Backquoted(value.substr(0, Utf8SafeLength(value, capacity - 1))));
    break;
  }
  for (std::size_t at = 0; at < value.size(); ++at) {
    if (InvisibleCharacterAt(value, at) == 0) continue;
    Add(out, Backquoted(value) + " holds an invisible character, which is part of the value as it reads");
    break;
  }
  // `capacity` includes one byte beyond the text, so the field keeps at most capacity - 1 bytes. A
  // value shorter than `capacity` fits.
  if (value.size() < capacity) return out;
  // The cut point is what Utf8SafeLength allows within capacity - 1. A 40-byte value in a field of
  // capacity 32 is reported as holding 31.
  const std::size_t kept = Utf8SafeLength(value, capacity - 1);
  Add(out, "the text is " + std::to_string(value.size()) + " bytes long and the field holds " +
               std::to_string(capacity - 1) + ": cut after byte " + std::to_string(kept) + ", read as " +
               Backquoted(value.substr(0, kept)));
  return out;
}

std::string DescribeTriple(std::string_view value) {
  value = value.substr(0, Utf8SafeLength(value, kShortText));
  if (TrimView(value).empty()) return {};
  // The first three pieces between commas, and how many there are up to four.
  std::array<std::string_view, 3> pieces;
  std::size_t count = 0;
  // Counting stops at four pieces, which is enough to tell "too many". "1,2,3,4,5" counts 4, and
  // only the first three pieces are kept.
  for (std::size_t start = 0; count < 4;) {
    const std::size_t comma = value.find(',', start);
    if (count < 3)
      pieces[count] = value.substr(start, comma == std::string_view::npos ? comma : comma - start);
    ++count;
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  // A value without a comma is not a triple at all, so all three numbers read as 0.
  if (count < 2) return "needs three numbers separated by commas: read as 0,0,0";
  std::string out;
  for (std::size_t k = 0; k < std::min<std::size_t>(count, 3); ++k) {
    const std::string_view piece = pieces[k];
    bool large = false;
    const std::size_t length = RealLength(piece, large);
    if (TrimView(piece).empty()) {
      Add(out, "a number is missing between commas: read as 0");
    } else if (length == 0) {
      Add(out, NotANumber(piece, "0"));
    } else {
      AddIgnoredRest(out, piece, length);
    }
  }
  if (count == 2) Add(out, "there are only two numbers: the third is read as 0");
  if (count > 3) Add(out, "the text after the third number is ignored");
  return out;
}

std::string DescribeNations(std::string_view value) {
  value = value.substr(0, Utf8SafeLength(value, kShortText));
  std::string out;
  while (!value.empty()) {
    const std::size_t comma = value.find(',');
    const std::string_view piece = TrimView(value.substr(0, comma));
    const bool known = std::any_of(kNations.begin(), kNations.end(),
                                   [piece](const NationEntry &nation) { return TextEqual(piece, nation.file_name); });
    // Empty pieces, as from a trailing comma, pass without a remark. Other pieces must match a
    // nation's file name.
    if (!piece.empty() && !known) Add(out, Backquoted(piece) + " is no nation name: ignored");
    if (comma == std::string_view::npos) break;
    value.remove_prefix(comma + 1);
  }
  return out;
}

std::string DescribeRackCode(std::string_view value) {
  value = value.substr(0, Utf8SafeLength(value, kShortText));
  if (value.empty()) return {};
  // The code is compared untrimmed, against the short name and against the long name when one
  // exists.
  const bool known = std::any_of(kRackTypes.begin(), kRackTypes.end(), [value](const RackTypeEntry &entry) {
    return TextEqual(value, entry.short_name) || (!entry.long_name.empty() && TextEqual(value, entry.long_name));
  });
  return known ? std::string() : Backquoted(value) + " is no rack code: read as none (0)";
}

}  // namespace

std::string VisibleText(std::string_view bytes) {
  std::string text;
  std::size_t plain = 0;  // where the bytes not yet written start
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char32_t code = InvisibleCharacterAt(bytes, i);
    if (code == 0) continue;
    // The plain bytes before each invisible character go through PrintableText, and the character
    // itself becomes its code point: "a\xC2\xA0b" gives "aU+00A0b".
    text += PrintableText(bytes.substr(plain, i - plain));
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
    text += name;
    // Below 0x800 the character took two bytes, otherwise three, so the loop steps past its
    // continuation bytes.
    i += code < 0x800 ? 1 : 2;
    plain = i + 1;
  }
  text += PrintableText(bytes.substr(plain));
  return text;
}

std::string Backquoted(std::string_view text) { return '`' + VisibleText(text) + '`'; }

// Each numeric form is widened to double, so that one range test serves floats, 32-bit integers
// and 16-bit integers. Other forms are never judged.
std::string DescribeImplausible(const WeaponField &field, const std::byte *member) {
  double value = 0.0;
  switch (field.form) {
    case FieldForm::kReal:
      value = LoadMember<float>(member);
      // NaN fails every comparison and would reach the range message, so it gets its own wording
      // first.
      if (std::isnan(value)) return "read as not a number (nan), which no weapon can mean";
      if (std::isinf(value)) return "read as infinity, which no weapon can mean";
      break;
    case FieldForm::kInteger:
      value = LoadMember<std::int32_t>(member);
      break;
    case FieldForm::kShort:
      value = LoadMember<std::int16_t>(member);
      break;
    default:
      return {};
  }
  const Plausible limits = field.options.plausible;
  if (value >= limits.low && value <= limits.high) return {};
  const std::string low = Fixed(limits.low);
  // A high limit of FLT_MAX means the range has no upper end, so only the low limit is named.
  if (limits.high == FLT_MAX) return Fixed(value) + " is below " + low + ", which no weapon can mean";
  return Fixed(value) + " is not one of the values a weapon can mean (" + low + " to " + Fixed(limits.high) +
         ")";
}

std::string DescribeValueChange(const WeaponField &field, std::string_view value) {
  switch (field.form) {
    case FieldForm::kInteger:
      return DescribeInteger(value, false);
    case FieldForm::kShort:
      return DescribeInteger(value, true);
    case FieldForm::kReal:
      return DescribeReal(value);
    case FieldForm::kBoolean:
    // A flag is read from text the same way a boolean is.
    case FieldForm::kFlag:
      return DescribeBoolean(value);
    case FieldForm::kHexadecimal:
      return DescribeHexadecimal(value);
    case FieldForm::kText:
      // The field's size serves as the text's capacity, including the byte beyond the text.
      return DescribeText(value, field.size);
    // An orientation is a triple of degrees in the file.
    case FieldForm::kTriple:
    case FieldForm::kOrientation:
      return DescribeTriple(value);
    case FieldForm::kNations:
      return DescribeNations(value);
    case FieldForm::kRackCode:
      return DescribeRackCode(value);
  }
  // A form that no case above handles gets no remark.
  return {};
}

}  // namespace ordwright
