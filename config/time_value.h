#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

namespace ordwright {

class IniFile;

// A time of day: hours, minutes, seconds, and the whole days carried out of
// (positive) or borrowed from (negative) the hours by the last normalisation.
// Normalised, seconds and minutes lie in 0..59 and hours in 0..23.
class TimeValue {
 public:
  TimeValue() = default;
  // Stores the fields and normalises.
  TimeValue(std::int32_t hours, std::int32_t minutes, std::int32_t seconds) { Set(hours, minutes, seconds); }

  void Clear() { *this = TimeValue(); }
  void Set(std::int32_t hours, std::int32_t minutes, std::int32_t seconds);
  // Carries seconds into minutes, minutes into hours and hours into days;
  // returns the day carry.
  std::int32_t Normalise();

  [[nodiscard]] std::int32_t hours() const { return hours_; }
  [[nodiscard]] std::int32_t minutes() const { return minutes_; }
  [[nodiscard]] std::int32_t seconds() const { return seconds_; }
  [[nodiscard]] std::int32_t DayCarry() const { return day_carry_; }
  // hours * 3600 + minutes * 60 + seconds.
  [[nodiscard]] std::int64_t TotalSeconds() const;

  // -1, 0 or 1 by hours, then minutes, then seconds; the day carry is not
  // compared.
  [[nodiscard]] int Compare(const TimeValue &other) const;
  friend bool operator==(const TimeValue &a, const TimeValue &b) { return a.Compare(b) == 0; }
  friend std::strong_ordering operator<=>(const TimeValue &a, const TimeValue &b) { return a.Compare(b) <=> 0; }

  // New values, normalised: seconds added or another time's fields added
  // (subtracted) field by field.
  [[nodiscard]] TimeValue PlusSeconds(std::int32_t seconds) const;
  [[nodiscard]] TimeValue Plus(const TimeValue &other) const;
  [[nodiscard]] TimeValue MinusSeconds(std::int32_t seconds) const;
  [[nodiscard]] TimeValue Minus(const TimeValue &other) const;

  // In place, normalised.
  void Increment() { AddSeconds(1); }
  void Decrement() { AddSeconds(-1); }
  void AddSeconds(std::int32_t seconds);
  void SubtractSeconds(std::int32_t seconds);
  void Add(const TimeValue &other);
  void Subtract(const TimeValue &other);

  // Reads "hours:minutes:seconds" or "hours:minutes" (seconds 0) from the
  // key's text (each number the leading decimal of its piece) and
  // normalises; a text without a colon, or a missing key, gives a cleared
  // time.
  void Read(IniFile &ini, std::string_view section, std::string_view key);
  // Writes "%02d:%02d:%02d"; the day carry is not written. True on success.
  [[nodiscard]] bool Write(IniFile &ini, std::string_view section, std::string_view key) const;

 private:
  // Normalises from wide fields, so that no sum can overflow on the way.
  void NormaliseFrom(std::int64_t hours, std::int64_t minutes, std::int64_t seconds);

  std::int32_t hours_ = 0;
  std::int32_t minutes_ = 0;
  std::int32_t seconds_ = 0;
  std::int32_t day_carry_ = 0;
};

}  // namespace ordwright
