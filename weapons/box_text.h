#pragma once

// How the edit dialogs read and show the text of their integer, number and angle boxes.
// Plain functions, so the rules are tested without a widget.
//
// A box is read only as a whole: blanks around the number are allowed, anything else
// ("12abc", "2.5km", "2e") makes the text not a number, so that nothing the user typed
// is dropped without a word.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ordwright {

// Reads an integer box: an optional sign and decimal digits, with blanks around them.
// std::nullopt when the text is not such a number ("", "abc", "-", "12abc", "3.9") or
// the number does not fit 32 bits.
[[nodiscard]] std::optional<std::int32_t> ReadIntegerBox(std::string_view text);

// Reads a number box in decimal form with optional fraction and exponent ("1e3" is
// 1000), blanks around it allowed, independent of the process locale, rounded to float.
// std::nullopt when the text is not such a number or lies beyond the float range.
[[nodiscard]] std::optional<float> ReadNumberBox(std::string_view text);

// "%ld".
[[nodiscard]] std::string ShowIntegerBox(std::int32_t value);

// What a number box shows for `value`: the shortest text that reads back to the same
// float (71.4 for the float the file writes as 71.400002), but every digit of a whole
// number below 1e17, as the file writes it (16777216; 99999997952, not 1e+11). Written
// plainly unless that takes more than seventeen digits before the point or four zeros
// after it (0.0001, 1e-05); independent of the process locale. Not-a-number and
// infinities show as "nan", "inf" and "-inf".
[[nodiscard]] std::string ShowNumberBox(float value);

// An angle box shows degrees for an angle held in radians: the fewest significant
// digits that ReadAngleBox turns back into the same radians (90 for the float nearest
// pi/2). Not-a-number and infinities show as "nan", "inf" and "-inf".
[[nodiscard]] std::string ShowAngleBox(float radians);

// Reads an angle box as a number box does, a float of degrees as the file's reader takes
// them, and gives those degrees in radians (rounded to float). std::nullopt when the text
// is not a number.
[[nodiscard]] std::optional<float> ReadAngleBox(std::string_view text);

// True when `a` and `b` are both numbers as a number box reads them and have exactly the
// same decimal value ("2.50" and "25e-1"; zero whatever its sign). False for a number
// whose exponent is written beyond 2^40, far past any float.
[[nodiscard]] bool SameDecimal(std::string_view a, std::string_view b);

}  // namespace ordwright
