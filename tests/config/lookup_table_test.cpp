/*
 * Tests how LookupTable1D loads a prefix's NumData, DeltaX, StartX and Data keys from an IniFile
 * section, and how Set fills it directly. A read with no usable count returns false and keeps the
 * old values, while a count too large to allocate empties the table and logs the byte size.
 */
#include "config/lookup_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "config/ini_values.h"
#include "tests/support/temporary_folder.h"
#include "util/debug_message.h"

namespace ordwright {
namespace {

// Copies the table's values into a vector so the whole contents compare in one expectation.
std::vector<float> Values(const LookupTable1D &table) { return {table.values().begin(), table.values().end()}; }

TEST(LookupTable1D, ReadsTheFourKeysOfAPrefix) {
  testing::TemporaryWorkingFolder folder;
  folder.Write("t.ini",
               "[S]\nPNumData=3\nPDeltaX=0.5\nPStartX=-1\nPData=10,20,30\n"
               "QNumData=4\nQData=1,2\nZNumData=0\nZData=1\nBigNumData=2000000000\n");
  IniFile ini("t.ini");
  LookupTable1D table;
  ASSERT_TRUE(table.Read(ini, "S", "P"));
  EXPECT_EQ(table.count(), 3);
  EXPECT_FLOAT_EQ(table.step(), 0.5f);
  // The reciprocal is 1 / step: 1 / 0.5 = 2.
  EXPECT_FLOAT_EQ(table.reciprocal_step(), 2.0f);
  EXPECT_FLOAT_EQ(table.start(), -1.0f);
  EXPECT_EQ(Values(table), (std::vector<float>{10, 20, 30}));
  // Reading records each key's kind: the count was read as an integer and the start as a real.
  EXPECT_EQ(ini.FindKey("S", "PNumData")->kind(), IniValueKind::kInteger);
  EXPECT_EQ(ini.FindKey("S", "PStartX")->kind(), IniValueKind::kReal);

  // A missing or zero count leaves the table as it was.
  EXPECT_FALSE(table.Read(ini, "S", "Missing"));
  EXPECT_FALSE(table.Read(ini, "S", "Z"));
  EXPECT_EQ(Values(table), (std::vector<float>{10, 20, 30}));

  ASSERT_TRUE(table.Read(ini, "S", "Q"));
  // QNumData asks for 4 values but QData holds 2, so the last two are zero.
  EXPECT_EQ(Values(table), (std::vector<float>{1, 2, 0, 0}));
  // Q has no DeltaX key, and its reciprocal step comes out infinite.
  EXPECT_TRUE(std::isinf(table.reciprocal_step()));

  // A count no data text can fill is refused rather than reserved.
  ScopedDebugCapture capture;
  EXPECT_FALSE(table.Read(ini, "S", "Big"));
  // Unlike a missing count, a failed allocation leaves the table empty.
  EXPECT_EQ(table.count(), 0);
  // The logged size is count times four bytes: 2000000000 × 4 = 8000000000.
  EXPECT_TRUE(capture.Contains("Unable to allocate memory for 1-D look-up table (size 8000000000)!"));
}

TEST(LookupTable1D, AutoAddStoresAMissingCount) {
  testing::TemporaryWorkingFolder folder;
  IniFile ini("auto", IniAutoAdd::kOn, IniLoad::kSkip);
  LookupTable1D table;
  // With auto-add on, the read still fails but stores the missing count key; the data key is not
  // added.
  EXPECT_FALSE(table.Read(ini, "S", "P"));
  EXPECT_TRUE(ini.HasKey("S", "PNumData"));
  EXPECT_FALSE(ini.HasKey("S", "PData"));
}

TEST(LookupTable1D, SetCopiesOrZeroes) {
  LookupTable1D table;
  const float source[] = {1, 2};
  ASSERT_TRUE(table.Set(2, 4, 0, source));
  EXPECT_EQ(Values(table), (std::vector<float>{1, 2}));
  // With no source the three values are zero-filled, and a step of 0.25 gives a reciprocal of 4.
  ASSERT_TRUE(table.Set(3, 0.25f, 1));
  EXPECT_EQ(Values(table), (std::vector<float>{0, 0, 0}));
  EXPECT_FLOAT_EQ(table.reciprocal_step(), 4.0f);
  ScopedDebugCapture capture;
  EXPECT_FALSE(table.Set(-1, 1, 0));
  EXPECT_EQ(table.count(), 0);
  // A negative count is refused and logged as −1 × 4 = −4 bytes.
  EXPECT_TRUE(capture.Contains("Unable to allocate memory for 1-D look-up table (size -4)!"));
}

}  // namespace
}  // namespace ordwright
