#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace ordwright {

class IniFile;

// Values sampled at evenly spaced points: `count` values from `start` on,
// `step` apart. Filled from a document's keys <prefix>NumData,
// <prefix>DeltaX, <prefix>StartX and <prefix>Data; evaluating it is left to
// its user.
class LookupTable1D {
 public:
  // A document's table may hold at most this many values: its data text
  // holds at most 4095 characters, so a larger count can only add zeros, and
  // a hostile count must not reserve gigabytes.
  static constexpr std::int32_t kMaxReadCount = 1 << 16;

  LookupTable1D() = default;

  // Replaces the table: `count` values copied from `source`, or zeros when
  // `source` is empty; the reciprocal step is 1 / step (infinite for 0).
  // False, with count 0 and a diagnostic, when the values cannot be
  // allocated (a negative count included). `source`, when given, must hold
  // `count` values.
  [[nodiscard]] bool Set(std::int32_t count, float step, float start, std::span<const float> source = {});

  // Reads <prefix>NumData (integer), <prefix>DeltaX and <prefix>StartX
  // (reals) and <prefix>Data (real list, missing values 0). Returns false and
  // leaves the table as it was when the count is missing or not positive;
  // false with an emptied table when the count exceeds kMaxReadCount.
  [[nodiscard]] bool Read(IniFile &ini, std::string_view section, std::string_view prefix);

  [[nodiscard]] std::int32_t count() const { return count_; }
  [[nodiscard]] float step() const { return step_; }
  [[nodiscard]] float reciprocal_step() const { return reciprocal_step_; }
  [[nodiscard]] float start() const { return start_; }
  [[nodiscard]] std::span<const float> values() const {
    return {values_.get(), static_cast<std::size_t>(count_)};
  }

 private:
  std::int32_t count_ = 0;
  float step_ = 0;
  float reciprocal_step_ = 0;
  float start_ = 0;
  std::unique_ptr<float[]> values_;
};

}  // namespace ordwright
