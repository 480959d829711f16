/*
 * Checks that WeaponSectionName formats a number exactly as snprintf does with
 * kWeaponSectionPattern, and that WeaponSectionNumber accepts only section names in that form,
 * rejecting other paddings, other text and overlong numbers.
 */
#include "weapons/weapon_file_keys.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

namespace ordwright {
namespace {

TEST(WeaponSectionNames, FormattedAsThePatternFormatsThem) {
  // The lowest int32 is written as -2147483647 - 1 because 2147483648 does not fit in an int
  // literal, so negating it would not give that value.
  for (const std::int32_t number : {-2147483647 - 1, -1000, -5, 0, 1, 12, 999, 1000, 123456, 2147483647}) {
    char expected[32];
    std::snprintf(expected, sizeof expected, kWeaponSectionPattern, number);
    EXPECT_EQ(WeaponSectionName(number), expected) << number;
  }
  // Every number from -100 to 20000 is compared, covering each change of digit count; ASSERT stops
  // at the first mismatch instead of reporting thousands.
  for (std::int32_t number = -100; number <= 20000; ++number) {
    char expected[32];
    std::snprintf(expected, sizeof expected, kWeaponSectionPattern, number);
    ASSERT_EQ(WeaponSectionName(number), expected) << number;
  }
}

TEST(WeaponSectionNames, OnlyTheNameTheReaderAsksForHasANumber) {
  const struct {
    const char *name;
    std::optional<std::int32_t> number;
  } cases[] = {
      {"WeaponData001", 1},          {"weapondata012", 12},       {"WeaponData1000", 1000},
      {"WeaponData999999999", 999999999},
      {"WeaponData1", std::nullopt}, {"WeaponData01", std::nullopt}, {"WeaponData0001", std::nullopt},
      {"WeaponData01000", std::nullopt}, {"WeaponData000", std::nullopt}, {"WeaponData12a", std::nullopt},
      {"WeaponData", std::nullopt},  {"WeaponData1234567890", std::nullopt}, {"Weapon001", std::nullopt},
  };
  // The prefix is matched without regard to case ("weapondata012" gives 12). Numbers under 1000
  // need exactly three digits, larger ones no leading zero, and 000 is not accepted. Nine digits
  // are read, but ten are rejected.
  for (const auto &c : cases) EXPECT_EQ(WeaponSectionNumber(c.name), c.number) << c.name;
}

}  // namespace
}  // namespace ordwright
