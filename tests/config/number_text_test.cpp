/*
 * Tests the helpers that read a number from the start of a text, stopping where it can no longer
 * continue and giving 0 when none starts. It also tests the saturating real-to-integer and
 * real-to-float conversions and six-decimal formatting.
 */
#include "config/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace ordwright {
namespace {

TEST(NumberText, LeadingIntReadsLikeAtoiWithoutOverflow) {
  struct Case {
    const char *text;
    std::int32_t expected;
  };
  // A sign must touch its digit ("- 1" gives 0), and values beyond the int32 range clamp to its
  // ends instead of wrapping.
  const std::vector<Case> cases = {
      {"12", 12},          {"  -12abc", -12},          {"+5", 5},          {"", 0},
      {"x1", 0},           {"12.7", 12},               {"- 1", 0},         {"2147483647", 2147483647},
      {"2147483648", 2147483647}, {"-2147483648", -2147483647 - 1}, {"-99999999999999999999", -2147483647 - 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(LeadingInt(c.text), c.expected);
  }
}

TEST(NumberText, LeadingDoubleReadsLikeStrtod) {
  struct Case {
    const char *text;
    double expected;
  };
  // Hexadecimal forms are read as strtod reads them (0x1p3 = 1 × 2³ = 8), an exponent with no
  // digits is ignored, and a comma ends the number.
  const std::vector<Case> cases = {
      {"12.7", 12.7}, {" -0.5e1x", -5},  {"+.25", 0.25}, {"1e", 1},    {"0x10", 16},
      {"-0x1p3", -8}, {"abc", 0},        {".", 0},       {"", 0},      {"7,5", 7},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(LeadingDouble(c.text), c.expected);
  }
  EXPECT_TRUE(std::isinf(LeadingDouble("1e999")));
  EXPECT_TRUE(std::isnan(LeadingDouble("nan")));
  // 1e39 exceeds the largest float, so LeadingFloat gives infinity, while -1e-999 underflows to
  // zero.
  EXPECT_TRUE(std::isinf(LeadingFloat("1e39")));
  EXPECT_EQ(LeadingFloat("-1e-999"), 0.0f);
}

TEST(NumberText, ConversionsBetweenRealsAndIntegersSaturate) {
  // Truncation goes toward zero, out-of-range values take the nearest int32 bound, and NaN gives
  // 0.
  EXPECT_EQ(TruncateToInt(-2.9), -2);
  EXPECT_EQ(TruncateToInt(1e20), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(TruncateToInt(-1e20), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(TruncateToInt(std::nan("")), 0);
  EXPECT_EQ(NarrowToFloat(1e300), std::numeric_limits<float>::infinity());
}

TEST(NumberText, FixedFormatHasSixDecimals) {
  std::string out;
  for (const double value : {250.0, -0.5, 1e-7, 123456789.0}) {
    AppendFixed6(out, value);
    out += ' ';
  }
  // 1e-7 rounds away at six decimals, and large values keep fixed notation rather than switching
  // to an exponent.
  EXPECT_EQ(out, "250.000000 -0.500000 0.000000 123456789.000000 ");
}

}  // namespace
}  // namespace ordwright
