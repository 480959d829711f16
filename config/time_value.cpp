/*
 * Keeps a time of day in hours, minutes and seconds, and routes every change through
 * NormaliseFrom. NormaliseFrom widens the fields to 64 bits, carries seconds into minutes and
 * minutes into hours with floor division, and moves whole days into the day carry. Each arithmetic
 * method works on a copy or in place and then normalises, so the carry reflects only the latest
 * operation. Read and Write convert to and from the colon text of an ini key.
 */
#include "config/time_value.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "config/ini_values.h"
#include "config/number_text.h"

namespace ordwright {
namespace {

// Floor division and its remainder, so that negative fields borrow.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
  std::int64_t quotient = value / divisor;
  // Truncating division rounds toward zero, so a negative remainder moves the quotient down one:
  // -5 / 60 gives -1, not 0. The divisors used here are 60 and 24.
  if (value % divisor != 0 && value < 0) --quotient;
  return quotient;
}

}  // namespace

void TimeValue::Set(std::int32_t hours, std::int32_t minutes, std::int32_t seconds) {
  NormaliseFrom(hours, minutes, seconds);
}

std::int32_t TimeValue::Normalise() {
  NormaliseFrom(hours_, minutes_, seconds_);
  return day_carry_;
}

void TimeValue::NormaliseFrom(std::int64_t hours, std::int64_t minutes, std::int64_t seconds) {
  minutes += FloorDiv(seconds, 60);
  // With seconds -5 the minutes lose one and the seconds become 55; 125 seconds add 2 minutes and
  // leave 5.
  seconds -= FloorDiv(seconds, 60) * 60;
  hours += FloorDiv(minutes, 60);
  minutes -= FloorDiv(minutes, 60) * 60;
  // After this, hours lie in 0..23 and all three casts below fit 32 bits; 25 hours give one day
  // and hours 1.
  const std::int64_t days = FloorDiv(hours, 24);
  hours -= days * 24;
  hours_ = static_cast<std::int32_t>(hours);
  minutes_ = static_cast<std::int32_t>(minutes);
  seconds_ = static_cast<std::int32_t>(seconds);
  // Only sums of many whole days could leave the 32-bit range.
  day_carry_ = static_cast<std::int32_t>(std::clamp<std::int64_t>(days, INT32_MIN, INT32_MAX));
}

std::int64_t TimeValue::TotalSeconds() const {
  return std::int64_t{hours_} * 3600 + std::int64_t{minutes_} * 60 + seconds_;
}

int TimeValue::Compare(const TimeValue &other) const {
  if (hours_ != other.hours_) return hours_ < other.hours_ ? -1 : 1;
  if (minutes_ != other.minutes_) return minutes_ < other.minutes_ ? -1 : 1;
  if (seconds_ != other.seconds_) return seconds_ < other.seconds_ ? -1 : 1;
  return 0;
}

TimeValue TimeValue::PlusSeconds(std::int32_t seconds) const {
  TimeValue result = *this;
  result.AddSeconds(seconds);
  return result;
}

TimeValue TimeValue::Plus(const TimeValue &other) const {
  TimeValue result = *this;
  result.Add(other);
  return result;
}

TimeValue TimeValue::MinusSeconds(std::int32_t seconds) const {
  TimeValue result = *this;
  result.SubtractSeconds(seconds);
  return result;
}

TimeValue TimeValue::Minus(const TimeValue &other) const {
  TimeValue result = *this;
  result.Subtract(other);
  return result;
}

// The seconds sum is widened first, so adding INT32_MAX to 59 seconds cannot overflow.
void TimeValue::AddSeconds(std::int32_t seconds) { NormaliseFrom(hours_, minutes_, std::int64_t{seconds_} + seconds); }

void TimeValue::SubtractSeconds(std::int32_t seconds) {
  NormaliseFrom(hours_, minutes_, std::int64_t{seconds_} - seconds);
}

void TimeValue::Add(const TimeValue &other) {
  NormaliseFrom(std::int64_t{hours_} + other.hours_, std::int64_t{minutes_} + other.minutes_,
                std::int64_t{seconds_} + other.seconds_);
}

void TimeValue::Subtract(const TimeValue &other) {
  NormaliseFrom(std::int64_t{hours_} - other.hours_, std::int64_t{minutes_} - other.minutes_,
                std::int64_t{seconds_} - other.seconds_);
}

void TimeValue::Read(IniFile &ini, std::string_view section, std::string_view key) {
  char buffer[260];
  ReadText(ini, section, key, "", buffer);
  const std::string_view text = buffer;
  const std::size_t first = text.find(':');
  if (first == std::string_view::npos) {
    Clear();
    return;
  }
  const std::size_t second = text.find(':', first + 1);
  // LeadingInt stops at the next colon, so each piece reads only its own number; in "1:2:3:4" the
  // seconds are 3.
  const std::int32_t hours = LeadingInt(text.substr(0, first));
  const std::int32_t minutes = LeadingInt(text.substr(first + 1));
  const std::int32_t seconds = second == std::string_view::npos ? 0 : LeadingInt(text.substr(second + 1));
  Set(hours, minutes, seconds);
}

bool TimeValue::Write(IniFile &ini, std::string_view section, std::string_view key) const {
  char text[64];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours_, minutes_, seconds_);
  return WriteText(ini, section, key, text);
}

}  // namespace ordwright
