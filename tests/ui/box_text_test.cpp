/*
 * Tests the text conversions of dialog boxes: reading integers, floats and angles from typed text,
 * and showing values back as text. Each read gives an empty optional for anything but one number
 * with optional blanks at its ends. The angle pair must carry a float's exact bits through its
 * degree text, and a decimal-comma process locale must change neither reading nor showing.
 */
#include "ui/dialogs/box_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace ordwright {
namespace {

// The whole text must be an optional sign and decimal digits, with blanks only at the ends, and
// must fit in 32 signed bits; eighty leading zeros still read, so length alone sets no limit.
TEST(BoxText, IntegerBoxReadsOnlyAWholeNumber) {
  struct Case {
    const char *name;
    std::string text;
    std::optional<std::int32_t> expected;
  };
  // The smallest value is written as -2147483647 - 1 because the literal 2147483648 does not fit
  // an int.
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

// A point may lack digits on one side, and an exponent needs digits after any sign; an underflow
// such as 1e-400 reads as zero, but values past the float range either way, inf, nan and a decimal
// comma are refused.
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

TEST(BoxText, AngleBoxShowsDegreesThatReadBackToTheSameRadians) {
  // Radians as the file's degrees give them, and a few that need many digits.
  const float angles[] = {0.0f,
                          static_cast<float>(90.000003 * 0.017453292519943295),
                          static_cast<float>(-45.000001 * 0.017453292519943295),
                          static_cast<float>(33.3 * 0.017453292519943295),
                          1.0f,
                          -3.1415927f,
                          1e-30f,
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::max()};
  for (const float radians : angles) {
    const std::string shown = ShowAngleBox(radians);
    SCOPED_TRACE(shown);
    const std::optional<float> read = ReadAngleBox(shown);
    ASSERT_TRUE(read.has_value());
    // Comparing bit patterns rather than floats demands the very same float back, so even
    // denorm_min and the largest float must survive their shown text.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(*read), std::bit_cast<std::uint32_t>(radians));
  }
  // The shown degrees are as short as reading back allows: rounding to float lets the text drop
  // the tiny extra digits, so 90.000003 shows as 90.
  EXPECT_EQ(ShowAngleBox(static_cast<float>(90.000003 * 0.017453292519943295)), "90");
  EXPECT_EQ(ShowAngleBox(static_cast<float>(-45.000001 * 0.017453292519943295)), "-45");
  EXPECT_EQ(ShowAngleBox(static_cast<float>(33.3 * 0.017453292519943295)), "33.3");
  EXPECT_EQ(ReadAngleBox("12abc"), std::nullopt);
}

// Floats show as printf's %g with six significant digits: 1234567 rounds to 1.23457e+06, and
// 0.00001 turns to exponent form because its exponent is below -4, while 0.0001 does not.
TEST(BoxText, ShowsIntegersAndSixSignificantDigits) {
  struct Case {
    float value;
    const char *expected;
  };
  const Case cases[] = {
      {0.0f, "0"},         {0.001f, "0.001"},   {1000.0f, "1000"},
      {2.5f, "2.5"},       {-0.75f, "-0.75"},   {1234567.0f, "1.23457e+06"},
      {0.0001f, "0.0001"}, {0.00001f, "1e-05"}, {123456.0f, "123456"},
      {894.0f, "894"},     {0.457f, "0.457"},   {85.3f, "85.3"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(ShowNumberBox(c.value), c.expected);
  }
  EXPECT_EQ(ShowIntegerBox(-1), "-1");
  EXPECT_EQ(ShowIntegerBox(2147483647), "2147483647");
}

// The locale name is copied into a string because the next setlocale call may overwrite the buffer
// it points to.
TEST(BoxText, ReadingAndShowingIgnoreTheProcessLocale) {
  // A locale with a decimal comma, when the machine has one; the C locale otherwise.
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  // A failed setlocale returns null and leaves the locale unchanged, so skipping needs no restore.
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no de_DE.UTF-8 locale here";
  const std::optional<float> read = ReadNumberBox("2.5");
  const std::string shown = ShowNumberBox(2.5f);
  // Both calls run under the comma locale, and the old locale returns before any check, so a
  // failure cannot leave it set for later tests.
  std::setlocale(LC_NUMERIC, previous.c_str());
  EXPECT_EQ(read, 2.5f);
  EXPECT_EQ(shown, "2.5");
}

}  // namespace
}  // namespace ordwright
