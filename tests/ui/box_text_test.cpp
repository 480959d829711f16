#include "ui/dialogs/box_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace ordwright {
namespace {

TEST(BoxText, IntegerBoxReadsLeadingNumberLikeScanf) {
  struct Case {
    const char *name;
    std::string text;
    std::optional<std::int32_t> expected;
  };
  const Case cases[] = {
      {"plain", "1985", 1985},
      {"leading blanks and trailing text", "  42xyz", 42},
      {"trailing letters", "12abc", 12},
      {"tab and newline skipped", "\t\n7", 7},
      {"signs", "-15", -15},
      {"plus sign", "+8", 8},
      {"decimal point ends the number", "3.9", 3},
      {"hexadecimal is not read as such", "0x10", 0},
      {"empty", "", std::nullopt},
      {"blanks only", "   ", std::nullopt},
      {"letters", "abc", std::nullopt},
      {"sign alone", "-", std::nullopt},
      {"blank after sign", "- 5", std::nullopt},
      {"beyond 32 bits keeps the low bits", "4294967297", 1},
      {"only 63 characters are read", std::string(63, ' ') + "5", std::nullopt},
      {"digits cut at 63 characters", std::string(62, ' ') + "59", 5},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadIntegerBox(c.text), c.expected);
  }
}

TEST(BoxText, NumberBoxReadsLeadingNumberLikeScanf) {
  struct Case {
    const char *name;
    std::string text;
    std::optional<float> expected;
  };
  const Case cases[] = {
      {"plain", "2.5", 2.5f},
      {"exponent", "1e3", 1000.0f},
      {"negative exponent", "1e-3", 0.001f},
      {"trailing unit", "2.5km", 2.5f},
      {"leading blanks", "  -0.75", -0.75f},
      {"no leading digit", ".5", 0.5f},
      {"no trailing digit", "4.", 4.0f},
      {"exponent without digits is not part of it", "2e", 2.0f},
      {"exponent sign without digits", "2e+x", 2.0f},
      {"comma ends the number", "1,5", 1.0f},
      {"empty", "", std::nullopt},
      {"point alone", ".", std::nullopt},
      {"letters", "abc", std::nullopt},
      {"infinity is not a number here", "inf", std::nullopt},
      {"only 399 characters are read", std::string(399, ' ') + "1", std::nullopt},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadNumberBox(c.text), c.expected);
  }
}

TEST(BoxText, NumberBoxBeyondFloatRangeGivesInfinity) {
  EXPECT_EQ(ReadNumberBox("1e39"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(ReadNumberBox("-1e400"), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(ReadNumberBox("1e-400"), 0.0f);
}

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

TEST(BoxText, ReadingAndShowingIgnoreTheProcessLocale) {
  // A locale with a decimal comma, when the machine has one; the C locale otherwise.
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no de_DE.UTF-8 locale here";
  const std::optional<float> read = ReadNumberBox("2.5");
  const std::string shown = ShowNumberBox(2.5f);
  std::setlocale(LC_NUMERIC, previous.c_str());
  EXPECT_EQ(read, 2.5f);
  EXPECT_EQ(shown, "2.5");
}

}  // namespace
}  // namespace ordwright
