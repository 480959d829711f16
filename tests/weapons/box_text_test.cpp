/*
 * Checks the text helpers behind the editor's number boxes. Integer, number and angle boxes are
 * read strictly, so only blanks may surround the number. A float is shown as decimal text that
 * reads back to the very same bits, two decimal texts are compared by the value written, and the
 * process locale is ignored throughout. Most tests are tables of cases run under SCOPED_TRACE, so
 * a failure names its case. Read-back checks compare bit patterns through std::bit_cast, which
 * tells -0 from 0 where float equality would not.
 */
#include "weapons/box_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace ordwright {
namespace {

// Accepts a whole number that fits in 32 bits, with an optional sign, and nothing more: a point, a
// hex prefix, an inner blank or a value one past either end is refused. The smallest case is
// spelled -2147483647 - 1 because -2147483648 is unary minus applied to a literal too large for
// int.
TEST(BoxText, IntegerBoxReadsOnlyAWholeNumber) {
  struct Case {
    const char *name;
    std::string text;
    std::optional<std::int32_t> expected;
  };
  const Case cases[] = {
      {"plain", "1985", 1985},
      {"blanks around", " \t 42 \n", 42},
      {"signs", "-15", -15},
      {"plus sign", "+8", 8},
      {"smallest", "-2147483648", -2147483647 - 1},
      {"largest", "2147483647", 2147483647},
      {"many leading zeros", std::string(80, '0') + "7", 7},
      {"trailing letters", "12abc", std::nullopt},
      {"decimal point", "3.9", std::nullopt},
      {"hexadecimal", "0x10", std::nullopt},
      {"blank inside", "1 2", std::nullopt},
      {"empty", "", std::nullopt},
      {"blanks only", "   ", std::nullopt},
      {"letters", "abc", std::nullopt},
      {"sign alone", "-", std::nullopt},
      {"blank after sign", "- 5", std::nullopt},
      {"beyond 32 bits", "2147483648", std::nullopt},
      {"below 32 bits", "-2147483649", std::nullopt},
      {"far beyond", "4294967297", std::nullopt},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadIntegerBox(c.text), c.expected);
  }
}

// Decimal and exponent forms are accepted, even without digits on one side of the point. Underflow
// is not refused, so 1e-400 reads as 0. Overflow is refused: 1e39 lies past the largest float,
// about 3.4e38. Neither inf nor nan is ever read.
TEST(BoxText, NumberBoxReadsOnlyAWholeNumber) {
  struct Case {
    const char *name;
    std::string text;
    std::optional<float> expected;
  };
  const Case cases[] = {
      {"plain", "2.5", 2.5f},
      {"exponent", "1e3", 1000.0f},
      {"negative exponent", "1E-3", 0.001f},
      {"blanks around", "  -0.75 ", -0.75f},
      {"no leading digit", ".5", 0.5f},
      {"no trailing digit", "4.", 4.0f},
      {"tiny rounds to zero", "1e-400", 0.0f},
      {"trailing unit", "2.5km", std::nullopt},
      {"exponent without digits", "2e", std::nullopt},
      {"exponent sign without digits", "2e+", std::nullopt},
      {"decimal comma", "1,5", std::nullopt},
      {"empty", "", std::nullopt},
      {"point alone", ".", std::nullopt},
      {"letters", "abc", std::nullopt},
      {"infinity", "inf", std::nullopt},
      {"not a number", "nan", std::nullopt},
      {"beyond the float range", "1e39", std::nullopt},
      {"below the float range", "-1e400", std::nullopt},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadNumberBox(c.text), c.expected);
  }
}

// Radians as the reader gives them for the file's degrees: a float of degrees, then radians.
float FromFile(double degrees) {
  // The degrees are rounded to float first, then widened, scaled in double and rounded again. Two
  // degree texts that round to one float, such as 90.000003 and 90, therefore give the same
  // radians.
  return static_cast<float>(static_cast<double>(static_cast<float>(degrees)) * 0.017453292519943295);
}

// Each shown text must equal the expected one and must read back through ReadAngleBox to the exact
// radians bits. FromFile(90.000003) shows as just 90, which is enough because both degree texts
// give one float.
TEST(BoxText, AngleBoxShowsDegreesThatReadBackToTheSameRadians) {
  struct Case {
    float radians;
    const char *shown;
  };
  const Case cases[] = {
      {0.0f, "0"},
      {FromFile(90.000003), "90"},
      {FromFile(-45.000001), "-45"},
      {FromFile(33.3), "33.3"},
      {FromFile(359.99), "359.99"},
      {FromFile(12.345678), "12.345678"},
      {FromFile(1e-30), "1e-30"},
  };
  for (const Case &c : cases) {
    const std::string shown = ShowAngleBox(c.radians);
    SCOPED_TRACE(shown);
    EXPECT_EQ(shown, c.shown);
    const std::optional<float> read = ReadAngleBox(shown);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(std::bit_cast<std::uint32_t>(*read), std::bit_cast<std::uint32_t>(c.radians));
  }
  // Radians no float of degrees gives still show.
  EXPECT_FALSE(ShowAngleBox(std::numeric_limits<float>::max()).empty());
  EXPECT_EQ(ReadAngleBox("12abc"), std::nullopt);
  EXPECT_EQ(ReadAngleBox("1e39"), std::nullopt);
}

// Shown texts are shorter than the file's fixed six decimals, and each finite one reads back to
// the same bits: 71.4f shows as 71.4 though the file writes 71.400002. Whole values up to 1e16f
// appear with all their digits, while 1e18f, tiny values and the largest float use an exponent.
TEST(BoxText, NumberBoxShowsWhatTheFileHolds) {
  struct Case {
    float value;
    const char *expected;
  };
  const Case cases[] = {
      {0.0f, "0"},
      {-0.0f, "-0"},
      {0.001f, "0.001"},
      {1000.0f, "1000"},
      {2.5f, "2.5"},
      {-0.75f, "-0.75"},
      {0.1f, "0.1"},
      {0.0001f, "0.0001"},
      {0.000001f, "1e-06"},
      {123456.0f, "123456"},
      {1234567.0f, "1234567"},
      {16777216.0f, "16777216"},
      // The file writes "99999997952.000000"; the shorter 1e+11 reads back the same.
      {99999997952.0f, "99999997952"},
      {1e16f, "10000000272564224"},
      // The file writes 71.400002 and 1234567.125000 for these.
      {71.4f, "71.4"},
      {1234567.125f, "1234567.1"},
      {1.2345679f, "1.2345679"},
      {0.00001f, "1e-05"},
      {1e-7f, "1e-07"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
      {1e18f, "1e+18"},
      {std::numeric_limits<float>::max(), "3.4028235e+38"},
      {std::numeric_limits<float>::infinity(), "inf"},
      {-std::numeric_limits<float>::infinity(), "-inf"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.expected);
    const std::string shown = ShowNumberBox(c.value);
    EXPECT_EQ(shown, c.expected);
    // Infinities are only shown here, because ReadNumberBox refuses inf, as the first test fixes.
    if (!std::isfinite(c.value)) continue;
    const std::optional<float> read = ReadNumberBox(shown);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(std::bit_cast<std::uint32_t>(*read), std::bit_cast<std::uint32_t>(c.value));
  }
  EXPECT_EQ(ShowNumberBox(std::numeric_limits<float>::quiet_NaN()), "nan");
  EXPECT_EQ(ShowIntegerBox(-1), "-1");
  EXPECT_EQ(ShowIntegerBox(2147483647), "2147483647");
}

// Steps of 0x12345 below 0x7f800000, where the exponent field becomes all ones, visit 28,688
// patterns from zero through subnormals to the largest normals. Each pattern is tried with and
// without the sign bit, and ASSERT stops at the first failure with its shown text.
TEST(BoxText, EveryShownNumberReadsBackToTheSameFloat) {
  // Floats across the whole range, bit patterns a step apart.
  for (std::uint32_t bits = 0; bits < 0x7f800000u; bits += 0x00012345u) {
    for (const std::uint32_t sign : {0u, 0x80000000u}) {
      const float value = std::bit_cast<float>(bits | sign);
      const std::optional<float> read = ReadNumberBox(ShowNumberBox(value));
      ASSERT_TRUE(read.has_value()) << ShowNumberBox(value);
      ASSERT_EQ(std::bit_cast<std::uint32_t>(*read), bits | sign) << ShowNumberBox(value);
    }
  }
}

// Compares the decimal values as written, not as floats. So 0.1 and a text larger by 1e-20 differ
// though both read as one float. Exponents too large for any integer type are still told apart.
// Zero equals negative zero, and text that is not a decimal never matches, not even itself.
TEST(BoxText, SameDecimalComparesTheNumbersWritten) {
  EXPECT_TRUE(SameDecimal("2.5", "2.50"));
  EXPECT_TRUE(SameDecimal(" 25e-1", "+2.5"));
  EXPECT_TRUE(SameDecimal("0", "-0.000"));
  EXPECT_TRUE(SameDecimal("16777216", "1.6777216e7"));
  EXPECT_TRUE(SameDecimal("0.000100", ".0001"));
  EXPECT_FALSE(SameDecimal("16777217", "16777216"));
  EXPECT_FALSE(SameDecimal("-2.5", "2.5"));
  EXPECT_FALSE(SameDecimal("0.1", "0.10000000000000000001"));
  EXPECT_FALSE(SameDecimal("1e99999999999999999999", "1e99999999999999999998"));
  EXPECT_FALSE(SameDecimal("abc", "abc"));
  EXPECT_FALSE(SameDecimal("1,5", "1,5"));
}

TEST(BoxText, ReadingAndShowingIgnoreTheProcessLocale) {
  // A locale with a decimal comma, when the machine has one; the C locale otherwise.
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no de_DE.UTF-8 locale here";
  const std::optional<float> read = ReadNumberBox("2.5");
  const std::optional<float> comma = ReadNumberBox("2,5");
  const std::string shown = ShowNumberBox(2.5f);
  const std::string large = ShowNumberBox(16777216.0f);
  const std::string angle = ShowAngleBox(FromFile(33.3));
  // Results are gathered while the decimal-comma locale is active, and the old locale is restored
  // before any check, so later tests run under it.
  std::setlocale(LC_NUMERIC, previous.c_str());
  EXPECT_EQ(read, 2.5f);
  EXPECT_EQ(comma, std::nullopt);
  EXPECT_EQ(shown, "2.5");
  EXPECT_EQ(large, "16777216");
  EXPECT_EQ(angle, "33.3");
}

}  // namespace
}  // namespace ordwright
