#pragma once

// How the edit dialogs read and show the text of their integer and number boxes.
// Plain functions, so the rules are tested without a widget.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ordwright {

// Characters of a box's text that are looked at: an integer box reads at most 63, a
// number box at most 399; anything beyond is ignored.
inline constexpr std::size_t kIntegerBoxReadLimit = 63;
inline constexpr std::size_t kNumberBoxReadLimit = 399;

// Reads an integer box as "%ld" does: leading white space skipped, then an optional sign
// and decimal digits; whatever follows is ignored ("12abc" is 12). A value beyond 32
// bits keeps its low 32 bits. std::nullopt when the text does not begin with a number
// (empty, "abc", "-").
[[nodiscard]] std::optional<std::int32_t> ReadIntegerBox(std::string_view text);

// Reads a number box as "%lf" does (decimal form with optional fraction and exponent,
// "1e3" is 1000, "2.5km" is 2.5), independent of the process locale, and narrows to
// float: a value beyond the float range becomes an infinity, as the narrowing does.
// std::nullopt when the text does not begin with a number.
[[nodiscard]] std::optional<float> ReadNumberBox(std::string_view text);

// "%ld".
[[nodiscard]] std::string ShowIntegerBox(std::int32_t value);

// "%.*g" at precision 6: six significant digits, exponent form where shorter
// (0.001 is "0.001", 1234567 is "1.23457e+06"); independent of the process locale.
[[nodiscard]] std::string ShowNumberBox(float value);

}  // namespace ordwright
