/*
 * Checks how DateValue carries out-of-range days and months, its leap-year rule, its day numbering
 * across the 1582 calendar change, and its arithmetic and comparison. It also checks its INI text
 * form and its twelve-byte binary form. Dates are built through the constructor or Set, both of
 * which take raw fields and carry them into a real date, and are checked field by field through
 * ExpectDate.
 */
#include "config/date_value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ini_values.h"
#include "files/file_manager.h"
#include "tests/support/temporary_folder.h"

namespace ordwright {
namespace {

struct Ymd {
  std::int32_t year, month, day;
};

// Compares the year, month and day separately, so a failure names the field that differs.
void ExpectDate(const DateValue &date, Ymd expected) {
  EXPECT_EQ(date.year(), expected.year);
  EXPECT_EQ(date.month(), expected.month);
  EXPECT_EQ(date.day(), expected.day);
}

TEST(DateValue, NormalisationCarriesDaysAndMonths) {
  struct Case {
    const char *name;
    Ymd set;
    Ymd expected;
    std::int32_t month_length;
  };
  // Each case sets raw fields and expects both the carried date and the return of Normalise, which
  // is the length of the month the date lands in. For example, day 1001 of January 2000 passes the
  // 366 days of 2000 and the 365 days of 2001, leaving day 270 of 2002: 27 September, in a 30-day
  // month.
  const std::vector<Case> cases = {
      {"30 February of a leap year", {2004, 2, 30}, {2004, 3, 1}, 31},
      {"29 February of a common year", {2003, 2, 29}, {2003, 3, 1}, 31},
      {"day 0 of March", {2004, 3, 0}, {2004, 2, 29}, 29},
      {"month 13", {2004, 13, 1}, {2005, 1, 1}, 31},
      {"month 0", {2005, 0, 1}, {2004, 12, 1}, 31},
      {"a thousand days on", {2000, 1, 1001}, {2002, 9, 27}, 30},
      {"a thousand days back", {2000, 1, -999}, {1997, 4, 6}, 30},
      {"far months", {2000, -2400, 1}, {1799, 12, 1}, 31},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    DateValue date;
    date.Set(c.set.year, c.set.month, c.set.day);
    ExpectDate(date, c.expected);
    EXPECT_EQ(date.Normalise(), c.month_length);
  }
  DateValue extreme(INT32_MAX - 1, INT32_MAX, INT32_MAX);  // ends quickly, without overflow
  EXPECT_GE(extreme.day(), 1);
}

TEST(DateValue, LeapYearsFollowJulianThenGregorianRules) {
  struct Case {
    std::int32_t year;
    bool leap;
  };
  // 1500 is leap while 1900 is not, so earlier years follow the every-fourth-year rule; years 0
  // and -4 are expected to be common years.
  const std::vector<Case> cases = {{1900, false}, {2000, true},  {1500, true}, {1600, true},
                                   {2004, true},  {2003, false}, {0, false},   {-4, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.year);
    EXPECT_EQ(DateValue::IsLeapYear(c.year), c.leap);
  }
}

TEST(DateValue, DayNumbersAndDaysOfTheWeek) {
  EXPECT_EQ(DateValue(1, 1, 1).DayNumber(), 1);
  EXPECT_EQ(DateValue(1, 1, 1).DayOfWeek(), 6);
  EXPECT_EQ(DateValue(2004, 4, 24).DayOfWeek(), 6);
  EXPECT_EQ(DateValue(2006, 4, 24).DayOfWeek(), 1);
  // The days after 4 October 1582 are skipped in the numbering, so 15 October follows it at once.
  EXPECT_EQ(DateValue(1582, 10, 15).DayNumber(), DateValue(1582, 10, 4).DayNumber() + 1);
  EXPECT_EQ(DateValue(1582, 10, 4).DayOfWeek(), 4);   // a Thursday
  EXPECT_EQ(DateValue(1582, 10, 15).DayOfWeek(), 5);  // followed by Friday
  // A date inside the skipped days gets the same day number as 30 September.
  EXPECT_EQ(DateValue(1582, 10, 10).DayNumber(), DateValue(1582, 9, 30).DayNumber());
  EXPECT_EQ(DateValue(0, 1, 1).DayOfWeek(), 0);  // negative day numbers
  // 31 days of January, plus 29 of leap February, plus 1.
  EXPECT_EQ(DateValue(2004, 3, 1).DayOfYear(), 61);
  EXPECT_EQ(DateValue(2004, 2, 1).DaysInMonth(), 29);
}

TEST(DateValue, ArithmeticAndComparison) {
  const DateValue date(2004, 2, 28);
  ExpectDate(date.PlusDays(2), {2004, 3, 1});
  // 28 February is day 59 of the year, so 59 days back lands on the last day of 2003.
  ExpectDate(date.MinusDays(59), {2003, 12, 31});
  ExpectDate(date.Plus(DateValue(1, 1, 1)), {2005, 3, 29});  // field by field
  // Minus also works per field: 2004-1, 2-1 and 28-28 give day 0 of January 2003, which carries
  // back to 31 December 2002.
  ExpectDate(date.Minus(DateValue(1, 1, 28)), {2002, 12, 31});
  DateValue moving(2004, 12, 31);
  moving.Increment();
  ExpectDate(moving, {2005, 1, 1});
  moving.Decrement();
  ExpectDate(moving, {2004, 12, 31});
  EXPECT_EQ(date.Compare(DateValue(2004, 3, 1)), -1);
  EXPECT_TRUE(date > DateValue(2003, 12, 31));
  // Day 59 of January carries to 28 February, so the two dates compare equal.
  EXPECT_TRUE(date == DateValue(2004, 1, 59));
}

TEST(DateValue, TextForm) {
  testing::TemporaryWorkingFolder folder;
  // Month/day/year text; a value with fewer parts gets 1 for the missing day, or for the missing
  // day and month.
  folder.Write("d.ini", "[S]\nfull=4/24/2006\nmonth=7/2006\nyear=2006\n");
  IniFile ini("d.ini");
  DateValue date;
  date.Read(ini, "S", "full");
  ExpectDate(date, {2006, 4, 24});
  ASSERT_TRUE(date.Write(ini, "S", "out"));
  // Written text pads the month and the day to two digits.
  EXPECT_EQ(ReadText(ini, "S", "out", ""), "04/24/2006");
  date.Read(ini, "S", "month");
  ExpectDate(date, {2006, 7, 1});
  date.Read(ini, "S", "year");
  ExpectDate(date, {2006, 1, 1});
}

TEST(DateValue, BinaryFormIsTwelveLittleEndianBytes) {
  testing::TemporaryWorkingFolder folder;
  FileManager &files = TheFileManager();
  const int out = files.CreateFile("date.bin");
  ASSERT_GE(out, 0);
  EXPECT_TRUE(DateValue(2006, 4, 24).WriteBinary(out));
  files.Close(out);
  // The length is given so that the zero bytes inside the expected string are kept.
  EXPECT_EQ(folder.Read("date.bin"), std::string("\xD6\x07\0\0\x04\0\0\0\x18\0\0\0", 12));

  const int in = files.OpenFile("date.bin");
  ASSERT_GE(in, 0);
  DateValue date;
  EXPECT_TRUE(date.ReadBinary(in));
  ExpectDate(date, {2006, 4, 24});
  EXPECT_FALSE(date.ReadBinary(in));  // at the end
  files.Close(in);
  // A negative descriptor makes the write fail.
  EXPECT_FALSE(date.WriteBinary(-1));
}

}  // namespace
}  // namespace ordwright
