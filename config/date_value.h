#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

namespace ordwright {

class IniFile;

// A calendar date: year, month (1..12), day (1..length of the month). The
// Julian calendar holds up to 4 October 1582, the Gregorian from 15 October
// 1582: years before 1582 are leap years when divisible by 4, later ones by
// the Gregorian rule; years below 1 are never leap years. A new date is
// year 0, month 1, day 1.
class DateValue {
 public:
  DateValue() = default;
  // Stores the fields and normalises.
  DateValue(std::int32_t year, std::int32_t month, std::int32_t day) { Set(year, month, day); }

  void Set(std::int32_t year, std::int32_t month, std::int32_t day);
  // Carries months into years and days into months (either way); returns the
  // length of the resulting month.
  std::int32_t Normalise();

  [[nodiscard]] std::int32_t year() const { return year_; }
  [[nodiscard]] std::int32_t month() const { return month_; }
  [[nodiscard]] std::int32_t day() const { return day_; }

  [[nodiscard]] bool IsLeapYear() const { return IsLeapYear(year_); }
  [[nodiscard]] static bool IsLeapYear(std::int64_t year);
  // Length of the date's month in the date's year.
  [[nodiscard]] std::int32_t DaysInMonth() const;
  // 1 for 1 January; counts 29 February in leap years.
  [[nodiscard]] std::int32_t DayOfYear() const;
  // Days from 1 January of year 1 (day 1). 4 and 15 October 1582 are
  // consecutive; a date in the gap between them counts as the date ten days
  // earlier.
  [[nodiscard]] std::int64_t DayNumber() const;
  // 0 Sunday .. 6 Saturday; 0 when the day number is negative.
  [[nodiscard]] std::int32_t DayOfWeek() const;

  // -1, 0 or 1 by year, then month, then day.
  [[nodiscard]] int Compare(const DateValue &other) const;
  friend bool operator==(const DateValue &a, const DateValue &b) { return a.Compare(b) == 0; }
  friend std::strong_ordering operator<=>(const DateValue &a, const DateValue &b) { return a.Compare(b) <=> 0; }

  // New values, normalised: days added to the day, or another date's fields
  // added (subtracted) field by field.
  [[nodiscard]] DateValue PlusDays(std::int32_t days) const;
  [[nodiscard]] DateValue Plus(const DateValue &other) const;
  [[nodiscard]] DateValue MinusDays(std::int32_t days) const;
  [[nodiscard]] DateValue Minus(const DateValue &other) const;

  // In place, normalised.
  void Increment() { AddDays(1); }
  void Decrement() { SubtractDays(1); }
  void AddDays(std::int32_t days);
  void SubtractDays(std::int32_t days);
  void Add(const DateValue &other);
  void Subtract(const DateValue &other);

  // Reads year, month and day as three 4-byte little-endian integers from a
  // handle of the File Manager. True when each read returned 4 bytes.
  [[nodiscard]] bool ReadBinary(int handle);
  // Writes the same 12 bytes. True when each write took 4 bytes.
  [[nodiscard]] bool WriteBinary(int handle) const;

  // Reads "month/day/year", "month/year" (day 1) or "year" (month 1, day 1)
  // from the key's text, each number the leading decimal of its piece, and
  // normalises.
  void Read(IniFile &ini, std::string_view section, std::string_view key);
  // Writes "%02d/%02d/%04d" with month, day, year. True on success.
  [[nodiscard]] bool Write(IniFile &ini, std::string_view section, std::string_view key) const;

 private:
  // Normalises from wide fields, so that no sum can overflow on the way.
  std::int32_t NormaliseFrom(std::int64_t year, std::int64_t month, std::int64_t day);

  std::int32_t year_ = 0;
  std::int32_t month_ = 1;
  std::int32_t day_ = 1;
};

}  // namespace ordwright
