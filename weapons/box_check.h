#pragma once

// The checks an edit dialog makes on the text of an integer or number box the user
// changed, and the message that names the field when it refuses one. Plain functions,
// so that every rule is tested without a widget.
//
// A box refuses a text that is not a whole number or lies outside its range ("Num.
// Rockets: please enter an integer from 0 to 32."), and a number that the data file
// cannot hold as typed ("Mass (kg): the file cannot hold this number exactly; it would
// be saved and read back as 99999997952."): a float keeps about seven significant digits
// and the file six decimals, so a save would change such a number without a word.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "weapons/field_unit.h"

namespace ordwright {

// A box's text read as its value, or the message that refuses it.
template <typename T>
struct BoxReading {
  std::optional<T> value;
  std::string refusal;  // empty when `value` is set
};

// Reads integer box `field` (its caption, for the message). Refuses a text that is not
// a whole integer or lies outside `range`.
[[nodiscard]] BoxReading<std::int32_t> CheckIntegerBox(std::string_view field, std::string_view text,
                                                       IntegerRange range);

// Reads number box `field` in `unit` into the value the dialog holds (kilometres as
// typed, degrees as radians). Refuses a text that is not a whole number, a number beyond
// what the record field holds, and a number that is neither what the file will hold nor
// what the box will show once it is saved and read back (99999999999 in a box of a
// float, 1e-7 in a file of six decimals); that message gives the number it would become.
[[nodiscard]] BoxReading<float> CheckNumberBox(std::string_view field, std::string_view text,
                                               NumberUnit unit);

// What a number box in `unit` shows for the dialog's value (ShowNumberBox, or
// ShowAngleBox for degrees).
[[nodiscard]] std::string ShowNumberInUnit(float value, NumberUnit unit);

}  // namespace ordwright
