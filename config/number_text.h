#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ordwright {

// Number conversions of the configuration library, as the C library does them
// in the "C" locale (whatever locale the process runs in), and safe for any
// input: nothing overflows, nothing reads past the text.

// The file holds angles in degrees, records hold them in radians.
inline constexpr double kDegreesToRadians = 0.017453292519943295;
inline constexpr double kRadiansToDegrees = 57.29577951308232;

// Like atoi: skips leading white space, an optional sign, then decimal digits
// up to the first other character; 0 when there are none. Saturates at the
// 32-bit range.
[[nodiscard]] std::int32_t LeadingInt(std::string_view text);

// Like strtod: the leading floating-point number (decimal, hexadecimal
// "0x1p3", "inf", "nan"); 0 when there is none.
[[nodiscard]] double LeadingDouble(std::string_view text);

// LeadingDouble narrowed to a 32-bit float (out of range gives +-infinity).
[[nodiscard]] float LeadingFloat(std::string_view text);

// Like strtoul with base 0 into 32 bits: "0x" or "0X" hexadecimal, a leading
// 0 octal, else decimal; an optional sign ("-1" gives 0xFFFFFFFF). Saturates
// at 0xFFFFFFFF.
[[nodiscard]] std::uint32_t LeadingUnsignedAnyBase(std::string_view text);

// A real truncated toward zero into 32 bits, saturating; NaN gives 0.
[[nodiscard]] std::int32_t TruncateToInt(double value);
// A double narrowed to float; values beyond the float range give +-infinity.
[[nodiscard]] float NarrowToFloat(double value);

// Appends `value` as "%f" does: six decimals ("250.000000", "-0.500000").
void AppendFixed6(std::string &out, double value);
// The room FormatFixed6 may use: more than the longest "%f" of a double.
inline constexpr std::size_t kFixed6MaxLength = 400;
// Writes `value` as AppendFixed6 does to `out`, which has at least
// kFixed6MaxLength bytes of room; returns the end of what it wrote (no NUL).
char *FormatFixed6(char *out, double value);
// Appends `value` as "%d" does.
void AppendDecimal(std::string &out, std::int32_t value);

}  // namespace ordwright
