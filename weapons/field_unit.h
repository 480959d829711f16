#pragma once

// The unit a number is shown and typed in, where it is not the unit the record
// holds it in, and the values an integer takes.

#include <cstdint>
#include <limits>

namespace ordwright {

// The values an integer box takes: those its record field holds, or a count's limits.
struct IntegerRange {
  std::int32_t min = std::numeric_limits<std::int32_t>::min();
  std::int32_t max = std::numeric_limits<std::int32_t>::max();
};
inline constexpr IntegerRange k32BitRange{};
inline constexpr IntegerRange k16BitRange{std::numeric_limits<std::int16_t>::min(),
                                          std::numeric_limits<std::int16_t>::max()};

// How a number box's value is held: as typed, in kilometres for a record field in metres,
// or in degrees for a record field in radians (the file holds degrees).
enum class NumberUnit { kAsTyped, kKilometres, kDegrees };

// The kilometres a box shows for a range the record holds in metres, and back.
[[nodiscard]] float MetresToKilometres(float metres);
[[nodiscard]] float KilometresToMetres(float kilometres);

}  // namespace ordwright
