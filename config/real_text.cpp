#include "config/real_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "config/number_text.h"

namespace ordwright {
namespace {

// Six-decimal texts tried on either side of the "%f" text. An angle of a
// few hundred degrees is a float of degrees some 30 millionths apart from
// the next; this reaches past that.
constexpr std::int64_t kNeighbourSteps = 64;
// Beyond this the six decimals lie far below a float's spacing, and the
// "%f" text always reads back.
constexpr double kNeighbourLimit = 1e9;

bool SameReal(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }


// The text of `millionths` / 1e6 with six decimals.
std::string_view SixDecimals(char (&buffer)[32], std::int64_t millionths) {
  const bool negative = millionths < 0;
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(millionths)
                                           : static_cast<std::uint64_t>(millionths);
  char *at = buffer;
  if (negative) *at++ = '-';
  at = std::to_chars(at, buffer + sizeof buffer, magnitude / 1000000).ptr;
  *at++ = '.';
  char digits[6];
  std::uint64_t rest = magnitude % 1000000;
  for (int i = 5; i >= 0; --i, rest /= 10) digits[i] = static_cast<char>('0' + rest % 10);
  for (char digit : digits) *at++ = digit;
  return {buffer, static_cast<std::size_t>(at - buffer)};
}

// `shown` is the double the text approximates; `gives_held` tells whether
// the float read from a text gives the held value.
template <typename GivesHeld>
void AppendReadingBack(std::string &out, double shown, GivesHeld gives_held) {
  const auto reads_back = [&gives_held](std::string_view text) { return gives_held(LeadingFloat(text)); };
  char fixed[kFixed6MaxLength];
  const std::string_view six(fixed, FormatFixed6(fixed, shown));
  if (reads_back(six) || !std::isfinite(shown)) {
    out += six;
    return;
  }
  if (std::fabs(shown) < kNeighbourLimit) {
    // The "%f" text as a count of millionths; its neighbours, nearest first.
    std::int64_t millionths = 0;
    for (char c : six) {
      if (c >= '0' && c <= '9') millionths = millionths * 10 + (c - '0');
    }
    if (six.front() == '-') millionths = -millionths;
    const bool up_first = shown * 1e6 > static_cast<double>(millionths);
    char buffer[32];
    for (std::int64_t step = 1; step <= kNeighbourSteps; ++step) {
      for (const std::int64_t side : {up_first ? step : -step, up_first ? -step : step}) {
        const std::string_view text = SixDecimals(buffer, millionths + side);
        if (reads_back(text)) {
          out += text;
          return;
        }
      }
    }
  }
  // More decimals: the shortest text of a float near the value shown.
  const auto near = static_cast<float>(shown);
  float candidates[] = {near, std::nextafter(near, -INFINITY), std::nextafter(near, INFINITY)};
  for (const float candidate : candidates) {
    char buffer[kFixed6MaxLength];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, candidate, std::chars_format::fixed);
    const std::string_view text(buffer, result.ptr);
    if (result.ec == std::errc() && reads_back(text)) {
      out += text;
      return;
    }
  }
  out += six;
}

}  // namespace

void AppendRealText(std::string &out, float value) {
  AppendReadingBack(out, value, [value](float read) { return SameReal(read, value); });
}

void AppendDegreesText(std::string &out, float radians) {
  AppendReadingBack(out, static_cast<double>(radians) * kRadiansToDegrees, [radians](float degrees) {
    return SameReal(NarrowToFloat(static_cast<double>(degrees) * kDegreesToRadians), radians);
  });
}

void AppendRealText(std::string &out, double shown, const std::function<bool(float)> &gives_held) {
  AppendReadingBack(out, shown, gives_held);
}

}  // namespace ordwright
