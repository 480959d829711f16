/*
 * Checks that seeding fills a table from a fixed generator with draws in [0, 1), and that the draw
 * methods all read successive entries through one cursor, which wraps after RandomTable::kSize
 * entries and goes back to the start on each Seed.
 */
#include "runtime/random_table.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace ordwright {
namespace {

TEST(RandomTable, SeedOneFillsTheTableFromTheGenerator) {
  RandomTable table;
  table.Seed(1);
  EXPECT_EQ(table.GetSeed(), 1);
  // state := state * 214013 + 2531011, bits 16..30, from state 1.
  const std::array<int, 5> draws = {41, 18467, 6334, 26500, 19169};
  for (std::size_t i = 0; i < draws.size(); ++i) {
    SCOPED_TRACE(i);
    // Each entry is the 15-bit draw divided by 32768, so seed 1's first entry is 41/32768.
    EXPECT_EQ(table.Entry(static_cast<std::int32_t>(i)), static_cast<float>(draws[i]) / 32768.0f);
  }
  for (std::int32_t i = 0; i < RandomTable::kSize; ++i) {
    ASSERT_GE(table.Entry(i), 0.0f);
    ASSERT_LT(table.Entry(i), 1.0f);
  }
}

TEST(RandomTable, DrawsWalkTheTableAndRepeatEvery4096) {
  RandomTable table;
  table.Seed(1);
  EXPECT_EQ(table.Random15(), 40);        // 32767 * 41 / 32768
  EXPECT_EQ(table.RandomBelow(100), 56);  // 100 * 18467 / 32768 = 56.36
  EXPECT_FLOAT_EQ(table.Scale(2.0f), 2.0f * 6334.0f / 32768.0f);
  EXPECT_EQ(table.RandomBelow(-100), -80);  // truncated toward zero from -80.87

  std::vector<float> first;
  table.Seed(1);
  for (int i = 0; i < RandomTable::kSize; ++i) first.push_back(table.Scale(1.0f));
  // kSize draws have used every entry once, so the next draw reads entry 0 again.
  EXPECT_EQ(table.Scale(1.0f), first[0]) << "the 4097th draw repeats the first";

  table.Seed(1);
  for (int i = 0; i < RandomTable::kSize; ++i)
    ASSERT_EQ(table.Scale(1.0f), first[static_cast<std::size_t>(i)]);

  table.Seed(2);
  EXPECT_NE(table.Entry(0), first[0]);
}

}  // namespace
}  // namespace ordwright
