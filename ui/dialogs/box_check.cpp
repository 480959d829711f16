#include "ui/dialogs/box_check.h"

#include <cmath>

#include "config/number_text.h"
#include "ui/dialogs/box_text.h"
#include "ui/dialogs/shared_values.h"

namespace ordwright {

namespace {

// `sentence` about the box `field`, or on its own with a capital when the field has no name.
std::string Named(std::string_view field, std::string sentence) {
  if (field.empty()) {
    sentence.front() = static_cast<char>(sentence.front() - 'a' + 'A');
    return sentence;
  }
  return std::string(field) + ": " + sentence;
}

// The largest size a number box takes, as its message writes it: the largest float,
// rounded down so that every number up to it is held; in kilometres a thousandth of
// that, so that the metres are held too.
std::string_view LimitText(NumberUnit unit) {
  return unit == NumberUnit::kKilometres ? "3.4028234e+35" : "3.4028234e+38";
}

// What the value of a box in `unit` becomes once saved and read back: the file holds the
// "%f" text of the record's float (metres for kilometres, degrees for radians), and the
// reader takes that text as a float again.
float AfterSave(float value, NumberUnit unit) {
  char buffer[kFixed6MaxLength];
  const auto saved = [&buffer](double number) {
    return LeadingFloat(std::string_view(buffer, FormatFixed6(buffer, number)));
  };
  switch (unit) {
    case NumberUnit::kKilometres:
      return MetresToKilometres(saved(KilometresToMetres(value)));
    case NumberUnit::kDegrees:
      return NarrowToFloat(static_cast<double>(saved(static_cast<double>(value) * kRadiansToDegrees)) *
                           kDegreesToRadians);
    case NumberUnit::kAsTyped:
      break;
  }
  return saved(value);
}

}  // namespace

BoxReading<std::int32_t> CheckIntegerBox(std::string_view field, std::string_view text, IntegerRange range) {
  const std::optional<std::int32_t> value = ReadIntegerBox(text);
  if (value && *value >= range.min && *value <= range.max) return {value, {}};
  return {std::nullopt, Named(field, "please enter an integer from " + std::to_string(range.min) + " to " +
                                         std::to_string(range.max) + ".")};
}

BoxReading<float> CheckNumberBox(std::string_view field, std::string_view text, NumberUnit unit) {
  const std::string_view limit = LimitText(unit);
  // In the box's own unit: kilometres, degrees or as typed.
  const std::optional<float> typed = ReadNumberBox(text);
  const std::optional<float> largest = ReadNumberBox(limit);
  if (!typed || !(std::fabs(*typed) <= *largest)) {
    return {std::nullopt, Named(field, "please enter a number from -" + std::string(limit) + " to " +
                                           std::string(limit) + ".")};
  }
  const std::optional<float> value = unit == NumberUnit::kDegrees ? ReadAngleBox(text) : typed;
  const std::string kept = ShowNumberInUnit(AfterSave(*value, unit), unit);
  if (SameDecimal(text, kept)) return {value, {}};
  return {std::nullopt,
          Named(field, "the file cannot hold this number exactly; it would be saved and read back as " + kept + ".")};
}

std::string ShowNumberInUnit(float value, NumberUnit unit) {
  return unit == NumberUnit::kDegrees ? ShowAngleBox(value) : ShowNumberBox(value);
}

}  // namespace ordwright
