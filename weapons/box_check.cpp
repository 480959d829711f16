#include "weapons/box_check.h"

#include <cctype>
#include <cmath>

#include "config/number_text.h"
#include "weapons/box_text.h"

namespace ordwright {

namespace {

// `sentence` about the box `field`, or on its own with a capital when the field has no name.
std::string Named(std::string_view field, std::string sentence) {
  if (!field.empty()) return std::string(field) + ": " + sentence;
  sentence.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence.front())));
  return sentence;
}

// The largest size a number box takes: the largest float; in kilometres a thousandth of
// it, written rounded down, so that the metres are held too.
struct Limit {
  std::string_view text;
  float value;
};
Limit LimitOf(NumberUnit unit) {
  return unit == NumberUnit::kKilometres ? Limit{"3.4028234e+35", 3.4028234e35f}
                                         : Limit{"3.4028235e+38", std::numeric_limits<float>::max()};
}

// A box's value once saved and read back, and the number the file holds for it, both in
// the box's unit. The file holds the "%f" text of the record's float (metres for
// kilometres, degrees for radians), and the reader takes that text as a float again.
struct Saved {
  float value;
  std::string text;
};
Saved AfterSave(float value, NumberUnit unit) {
  char buffer[kFixed6MaxLength];
  switch (unit) {
    case NumberUnit::kKilometres: {
      const std::string metres(buffer, FormatFixed6(buffer, KilometresToMetres(value)));
      return {MetresToKilometres(LeadingFloat(metres)), metres + "e-3"};
    }
    case NumberUnit::kDegrees: {
      const std::string degrees(buffer, FormatFixed6(buffer, static_cast<double>(value) * kRadiansToDegrees));
      return {NarrowToFloat(static_cast<double>(LeadingFloat(degrees)) * kDegreesToRadians), degrees};
    }
    case NumberUnit::kAsTyped:
      break;
  }
  const std::string text(buffer, FormatFixed6(buffer, value));
  return {LeadingFloat(text), text};
}

}  // namespace

BoxReading<std::int32_t> CheckIntegerBox(std::string_view field, std::string_view text, IntegerRange range) {
  const std::optional<std::int32_t> value = ReadIntegerBox(text);
  if (value && *value >= range.min && *value <= range.max) return {value, {}};
  return {std::nullopt, Named(field, "please enter an integer from " + std::to_string(range.min) + " to " +
                                         std::to_string(range.max) + ".")};
}

BoxReading<float> CheckNumberBox(std::string_view field, std::string_view text, NumberUnit unit) {
  const Limit limit = LimitOf(unit);
  // In the box's own unit: kilometres, degrees or as typed.
  const std::optional<float> typed = ReadNumberBox(text);
  if (!typed || !(std::fabs(*typed) <= limit.value)) {
    const std::string largest(limit.text);
    return {std::nullopt, Named(field, "please enter a number from -" + largest + " to " + largest + ".")};
  }
  const std::optional<float> value = unit == NumberUnit::kDegrees ? ReadAngleBox(text) : typed;
  const Saved saved = AfterSave(*value, unit);
  const std::string kept = ShowNumberInUnit(saved.value, unit);
  // As typed: the number the file will hold, or the one the box will show for it.
  if (SameDecimal(text, saved.text) || SameDecimal(text, kept)) return {value, {}};
  return {std::nullopt,
          Named(field, "the file cannot hold this number exactly; it would be saved and read back as " +
                           kept + ".")};
}

std::string ShowNumberInUnit(float value, NumberUnit unit) {
  return unit == NumberUnit::kDegrees ? ShowAngleBox(value) : ShowNumberBox(value);
}

}  // namespace ordwright
