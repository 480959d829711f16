/*
 * Tests TimeValue, which keeps a time of day within 00:00:00 to 23:59:59 and reports in DayCarry
 * how many whole days its construction or last operation crossed. It also tests reading and
 * writing the time as "hh:mm:ss" text in an IniFile.
 */
#include "config/time_value.h"

#include <gtest/gtest.h>

#include <vector>

#include "config/ini_values.h"
#include "tests/support/temporary_folder.h"

namespace ordwright {
namespace {

struct Hms {
  std::int32_t hours, minutes, seconds, carry;
};

void ExpectTime(const TimeValue &time, Hms expected) {
  EXPECT_EQ(time.hours(), expected.hours);
  EXPECT_EQ(time.minutes(), expected.minutes);
  EXPECT_EQ(time.seconds(), expected.seconds);
  EXPECT_EQ(time.DayCarry(), expected.carry);
}

TEST(TimeValue, NormalisationCarriesIntoDays) {
  struct Case {
    const char *name;
    Hms set;
    Hms expected;
  };
  // For "many days", 50 h is 2 days plus 2 h; for "borrow", 1 h − 61 min = −1 min, which lands one
  // day back at 23:59.
  const std::vector<Case> cases = {
      {"second past midnight", {23, 59, 60, 0}, {0, 0, 0, 1}},
      {"second before midnight", {0, 0, -1, 0}, {23, 59, 59, -1}},
      {"in range", {12, 30, 15, 0}, {12, 30, 15, 0}},
      {"many days", {50, 0, 0, 0}, {2, 0, 0, 2}},
      {"borrow minutes and hours", {1, -61, 0, 0}, {23, 59, 0, -1}},
      {"extremes do not overflow", {INT32_MAX, INT32_MAX, INT32_MAX, 0}, {12, 21, 7, 90994648}},
  };
  // For the extremes the total is 2147483647 × 3661 = 7861937631667 seconds, far beyond 32 bits;
  // 90994648 whole days leave 44467 s, which is 12:21:07.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ExpectTime(TimeValue(c.set.hours, c.set.minutes, c.set.seconds), c.expected);
  }
}

TEST(TimeValue, ArithmeticAndComparison) {
  const TimeValue noon(12, 0, 0);
  ExpectTime(noon.PlusSeconds(3661), {13, 1, 1, 0});
  ExpectTime(noon.MinusSeconds(12 * 3600 + 1), {23, 59, 59, -1});
  ExpectTime(noon.Plus(TimeValue(13, 0, 0)), {1, 0, 0, 1});
  ExpectTime(noon.Minus(TimeValue(0, 0, 1)), {11, 59, 59, 0});
  TimeValue time(23, 59, 59);
  time.Increment();
  ExpectTime(time, {0, 0, 0, 1});
  // The carry becomes -1, not 0: it counts the days this step crossed, not a running total.
  time.Decrement();
  ExpectTime(time, {23, 59, 59, -1});
  // TotalSeconds counts within the day only: 23×3600 + 59×60 + 59 = 86399.
  EXPECT_EQ(time.TotalSeconds(), 86399);
  EXPECT_EQ(noon.Compare(TimeValue(12, 0, 1)), -1);
  EXPECT_EQ(noon.Compare(TimeValue(11, 59, 59)), 1);
  EXPECT_TRUE(TimeValue(0, 0, 0) == TimeValue(24, 0, 0));  // the day carry is not compared
  EXPECT_TRUE(noon < TimeValue(12, 0, 1));
  EXPECT_TRUE(noon >= TimeValue(12, 0, 0));
}

TEST(TimeValue, TextForm) {
  testing::TemporaryWorkingFolder folder;
  folder.Write("t.ini", "[S]\nshort=7:5\nfull=1:2:3\nnone=715\nover=25:61:61\n");
  IniFile ini("t.ini");
  TimeValue time(1, 1, 1);
  time.Read(ini, "S", "short");
  ExpectTime(time, {7, 5, 0, 0});
  ASSERT_TRUE(time.Write(ini, "S", "short"));
  time.Read(ini, "S", "full");
  ExpectTime(time, {1, 2, 3, 0});
  // Text without a colon reads as 00:00:00, and each Read replaces the previous time.
  time.Read(ini, "S", "none");
  ExpectTime(time, {0, 0, 0, 0});
  time.Read(ini, "S", "over");
  // 25:61:61 is 26:02:01, one day past, so the result is 02:02:01 with carry 1.
  ExpectTime(time, {2, 2, 1, 1});
  ASSERT_TRUE(time.Write(ini, "S", "over"));
  EXPECT_EQ(ReadText(ini, "S", "short", ""), "07:05:00");
  // Write stores the normalised time with two-digit fields and drops the carry.
  EXPECT_EQ(ReadText(ini, "S", "over", ""), "02:02:01");
}

}  // namespace
}  // namespace ordwright
