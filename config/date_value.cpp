/*
 * Calendar arithmetic for DateValue. Every change goes through NormaliseFrom, which works on
 * 64-bit fields: it carries months into years with floor division, then walks days month by month
 * (or a year at a time when far out) until the day fits its month, and clamps the year to 32 bits.
 * DayNumber builds on DayOfYear and the leap rule, and DayOfWeek builds on DayNumber. Text and
 * binary forms go through IniFile and the File Manager. ReadBinary stores raw fields without
 * normalising, which is why the month is clamped wherever it indexes the month table.
 */
#include "config/date_value.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "config/ini_values.h"
#include "config/number_text.h"
#include "files/file_manager.h"

namespace ordwright {
namespace {

// Lengths of January to December in a common year; MonthLength adds February's leap day.
constexpr std::array<std::int32_t, 12> kMonthLength = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// One more than the day number of 4 October 1582: from here on ten days are
// skipped.
constexpr std::int64_t kFirstGregorianDayNumber = 577738;

// Rounds toward negative infinity for the positive divisor used here: FloorDiv(-1, 12) is -1,
// where plain division gives 0.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
  std::int64_t quotient = value / divisor;
  if (value % divisor != 0 && value < 0) --quotient;
  return quotient;
}

// The month must already be 1..12, since it indexes the table directly.
std::int32_t MonthLength(std::int64_t year, std::int64_t month) {
  if (month == 2 && DateValue::IsLeapYear(year)) return 29;
  return kMonthLength[static_cast<std::size_t>(month - 1)];
}

std::int32_t Saturate(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

bool DateValue::IsLeapYear(std::int64_t year) {
  if (year < 1 || year % 4 != 0) return false;
  if (year < 1582) return true;
  return year % 100 != 0 || year % 400 == 0;
}

void DateValue::Set(std::int32_t year, std::int32_t month, std::int32_t day) { NormaliseFrom(year, month, day); }

std::int32_t DateValue::Normalise() { return NormaliseFrom(year_, month_, day_); }

std::int32_t DateValue::NormaliseFrom(std::int64_t year, std::int64_t month, std::int64_t day) {
  // Month 14 gives FloorDiv(13, 12) = 1, so the year goes up by one and the month becomes 2; month
  // 0 gives -1, so the year goes down by one and the month becomes 12.
  year += FloorDiv(month - 1, 12);
  month = month - 1 - FloorDiv(month - 1, 12) * 12 + 1;
  // Month by month, as the calendar runs; far-off days first step whole
  // years (the same twelve month steps at once) so that any day count
  // normalises quickly.
  while (day < 1) {
    // A year back keeps month and day fixed. The span crosses February of this year when the month
    // is past February, and February of the year before otherwise, so that year decides between
    // 365 and 366.
    if (day < -400) {
      day += 365 + (IsLeapYear(month > 2 ? year : year - 1) ? 1 : 0);
      --year;
      continue;
    }
    if (--month < 1) {
      month = 12;
      --year;
    }
    day += MonthLength(year, month);
  }
  for (;;) {
    const std::int32_t length = MonthLength(year, month);
    if (day <= length) break;
    // The same step forward: for January and February the year ahead crosses this year's February,
    // otherwise next year's.
    if (day > 400) {
      day -= 365 + (IsLeapYear(month <= 2 ? year : year + 1) ? 1 : 0);
      ++year;
      continue;
    }
    day -= length;
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
  year_ = Saturate(year);
  month_ = static_cast<std::int32_t>(month);
  day_ = static_cast<std::int32_t>(day);
  // The returned length uses the unclamped year, so it can differ from DaysInMonth on a clamped
  // year.
  return MonthLength(year, month);
}

// Clamped because ReadBinary can leave any month value in place.
std::int32_t DateValue::DaysInMonth() const { return MonthLength(year_, std::clamp(month_, 1, 12)); }

std::int32_t DateValue::DayOfYear() const {
  std::int32_t day = day_;
  // The bound 13 lets month 12 add all eleven earlier months. For 1 March of a leap year: 1 + 31 +
  // 29 = 61.
  for (std::int32_t month = 1; month < std::clamp(month_, 1, 13); ++month) day += MonthLength(year_, month);
  return day;
}

std::int64_t DateValue::DayNumber() const {
  const std::int64_t y = std::int64_t{year_} - 1;
  // For 1 January 1584, y is 1583 and the Gregorian terms 3 - 15 + 12 cancel. For 1701 they give 4
  // - 17 + 12 = -1, dropping the Julian 29 February 1700.
  std::int64_t n = 365 * y + y / 4;
  if (y > 1582) n += y / 400 - y / 100 + 12;
  n += DayOfYear();
  // Worked: 15 October 1582 counts 577748 before this step and 577738 after, directly after 4
  // October's 577737.
  if (n >= kFirstGregorianDayNumber) n -= 10;
  return n;
}

std::int32_t DateValue::DayOfWeek() const {
  const std::int64_t n = DayNumber();
  if (n < 0) return 0;
  // Day 1, which is 1 January of year 1, gives (1 + 5) % 7 = 6, Saturday.
  return static_cast<std::int32_t>((n % 7 + 5) % 7);
}

int DateValue::Compare(const DateValue &other) const {
  // Field order matches calendar order only for normalised fields, so dates read raw by ReadBinary
  // may compare oddly.
  if (year_ != other.year_) return year_ < other.year_ ? -1 : 1;
  if (month_ != other.month_) return month_ < other.month_ ? -1 : 1;
  if (day_ != other.day_) return day_ < other.day_ ? -1 : 1;
  return 0;
}

DateValue DateValue::PlusDays(std::int32_t days) const {
  DateValue result = *this;
  result.AddDays(days);
  return result;
}

DateValue DateValue::Plus(const DateValue &other) const {
  DateValue result = *this;
  result.Add(other);
  return result;
}

DateValue DateValue::MinusDays(std::int32_t days) const {
  DateValue result = *this;
  result.SubtractDays(days);
  return result;
}

DateValue DateValue::Minus(const DateValue &other) const {
  DateValue result = *this;
  result.Subtract(other);
  return result;
}

// Widened before adding, so that day_ + days cannot overflow 32 bits.
void DateValue::AddDays(std::int32_t days) { NormaliseFrom(year_, month_, std::int64_t{day_} + days); }

void DateValue::SubtractDays(std::int32_t days) { NormaliseFrom(year_, month_, std::int64_t{day_} - days); }

void DateValue::Add(const DateValue &other) {
  NormaliseFrom(std::int64_t{year_} + other.year_, std::int64_t{month_} + other.month_,
                std::int64_t{day_} + other.day_);
}

void DateValue::Subtract(const DateValue &other) {
  NormaliseFrom(std::int64_t{year_} - other.year_, std::int64_t{month_} - other.month_,
                std::int64_t{day_} - other.day_);
}

bool DateValue::ReadBinary(int handle) {
  FileManager &files = TheFileManager();
  bool complete = true;
  // A failed read leaves its field as it was and the loop goes on, so later fields may still
  // change; nothing is normalised. Bytes E4 07 00 00 (hex) give 2020.
  for (std::int32_t *field : {&year_, &month_, &day_}) {
    unsigned char bytes[4] = {};
    if (files.Read(handle, bytes, 4) != 4) {
      complete = false;
      continue;
    }
    *field = static_cast<std::int32_t>(std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 |
                                       std::uint32_t{bytes[2]} << 16 | std::uint32_t{bytes[3]} << 24);
  }
  return complete;
}

bool DateValue::WriteBinary(int handle) const {
  FileManager &files = TheFileManager();
  bool complete = true;
  for (const std::int32_t field : {year_, month_, day_}) {
    const auto value = static_cast<std::uint32_t>(field);
    const unsigned char bytes[4] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                                    static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
    // A failed write does not stop the later ones.
    if (files.Write(handle, bytes, 4) != 4) complete = false;
  }
  return complete;
}

void DateValue::Read(IniFile &ini, std::string_view section, std::string_view key) {
  char buffer[260];
  ReadText(ini, section, key, "", buffer);
  const std::string_view text = buffer;
  const std::size_t first = text.find('/');
  if (first == std::string_view::npos) {
    // No slash: "2020" sets 1 January 2020.
    Set(LeadingInt(text), 1, 1);
    return;
  }
  const std::size_t second = text.find('/', first + 1);
  if (second == std::string_view::npos) {
    Set(LeadingInt(text.substr(first + 1)), LeadingInt(text), 1);
    return;
  }
  // "12/25/2020" becomes Set(2020, 12, 25); "13/01/2020" normalises to 1 January 2021.
  Set(LeadingInt(text.substr(second + 1)), LeadingInt(text), LeadingInt(text.substr(first + 1)));
}

bool DateValue::Write(IniFile &ini, std::string_view section, std::string_view key) const {
  char text[64];
  // Year 998, month 3, day 7 gives "03/07/0998"; wider values print all their digits.
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", month_, day_, year_);
  return WriteText(ini, section, key, text);
}

}  // namespace ordwright
