/*
 * Tests WeaponNameIndex, which maps weapon names to list positions: Add files a position under a
 * name, Contains asks whether any is left, and TakeFirst removes and returns the first one, or
 * nullopt. Only ASCII letters fold case; other bytes, trailing blanks included, must match
 * exactly.
 */
#include "weapons/weapon_name_index.h"

#include <gtest/gtest.h>

namespace ordwright {
namespace {

TEST(WeaponNameIndex, GivesPositionsOfANameFirstToLastWithoutRegardToCase) {
  WeaponNameIndex index;
  index.Add("GP250", 0);
  index.Add("lgb", 1);
  index.Add("gp250", 2);
  // All three spellings share one queue, drawn as 0, 2, then 5.
  index.Add("Gp250", 5);
  EXPECT_TRUE(index.Contains("gP250"));
  EXPECT_EQ(index.TakeFirst("GP250"), 0u);
  EXPECT_EQ(index.TakeFirst("gp250"), 2u);
  EXPECT_TRUE(index.Contains("GP250"));
  EXPECT_EQ(index.TakeFirst("GP250"), 5u);
  EXPECT_FALSE(index.Contains("GP250"));
  EXPECT_EQ(index.TakeFirst("GP250"), std::nullopt);
  EXPECT_EQ(index.TakeFirst("LGB"), 1u);
}

TEST(WeaponNameIndex, FoldsOnlyAsciiLettersAndEmptyNamesAreEqual) {
  WeaponNameIndex index;
  EXPECT_FALSE(index.Contains(""));
  index.Add("\xc3\xa9t\xc3\xa9", 0);  // "été" in UTF-8
  index.Add("", 1);
  index.Add("A-1", 2);
  index.Add("", 3);
  EXPECT_TRUE(index.Contains("\xc3\xa9T\xc3\xa9"));
  EXPECT_FALSE(index.Contains("\xc3\x89T\xc3\x89"));  // "ÉTÉ": not an ASCII fold
  EXPECT_FALSE(index.Contains("A-1 "));
  EXPECT_TRUE(index.Contains("a-1"));
  EXPECT_EQ(index.TakeFirst(""), 1u);
  EXPECT_EQ(index.TakeFirst(""), 3u);
  EXPECT_FALSE(index.Contains(""));
}

}  // namespace
}  // namespace ordwright
