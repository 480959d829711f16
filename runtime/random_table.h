#pragma once

#include <array>
#include <cstdint>

#include "runtime/engine_interface.h"

namespace ordwright {

// The random table ("RND"): 4096 fractions in [0, 1] drawn once per seed from
// the linear congruential generator state * 214013 + 2531011 (mod 2^32),
// taking bits 16 to 30 of each state. Draws walk the table in order, so the
// sequence repeats every 4096 draws. Takes no lock.
class RandomTable : public EngineInterface {
 public:
  static constexpr std::int32_t kSize = 4096;

  // Refills the table from `seed` and starts drawing from its first entry.
  virtual void Seed(std::int32_t seed);
  // The last seed.
  [[nodiscard]] virtual std::int32_t GetSeed() const;
  // x times the next fraction.
  virtual float Scale(float x);
  // n times the next fraction, truncated toward zero.
  virtual std::int32_t RandomBelow(std::int32_t n);
  // 32767 times the next fraction, truncated toward zero.
  virtual std::int32_t Random15();

  // The table entry at `index` (0..4095), for tests.
  [[nodiscard]] float Entry(std::int32_t index) const {
    return table_[static_cast<std::uint32_t>(index) & 4095u];
  }

 private:
  float NextFraction();

  std::array<float, kSize> table_{};
  // Unsigned so that counting past 2^31 draws wraps instead of overflowing.
  std::uint32_t draw_index_ = 0;
  std::int32_t seed_ = 0;
};

// The generator state behind the table, one per thread, as the C runtime's
// rand() keeps it: seeding the table sets it, and RandomTableNext15 draws
// from it (0 to 32767).
void SeedRandomTableGenerator(std::uint32_t seed);
[[nodiscard]] std::int32_t RandomTableNext15();

// The process-wide random table.
RandomTable &TheRandomTable();

}  // namespace ordwright
