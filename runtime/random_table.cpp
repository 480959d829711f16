/*
 * Fills a table of 4096 fractions from a rand()-style generator when seeded, then hands them out
 * in order, scaled to whatever range each caller asks for.
 */
#include "runtime/random_table.h"

#include <algorithm>

namespace ordwright {
namespace {

thread_local std::uint32_t generator_state = 1;

}  // namespace

void SeedRandomTableGenerator(std::uint32_t seed) { generator_state = seed; }

std::int32_t RandomTableNext15() {
  generator_state = generator_state * 214013u + 2531011u;
  return static_cast<std::int32_t>((generator_state >> 16) & 0x7FFFu);
}

void RandomTable::Seed(std::int32_t seed) {
  draw_index_ = 0;
  seed_ = seed;
  SeedRandomTableGenerator(static_cast<std::uint32_t>(seed));
  for (float &entry : table_) {
    // Each value from 0 to 32767 is divided by 32768, so an entry never reaches 1 and
    // RandomBelow(10) gives 0 to 9.
    const float fraction = static_cast<float>(RandomTableNext15()) * (1.0f / 32768.0f);
    entry = std::clamp(fraction, 0.0f, 1.0f);
  }
}

std::int32_t RandomTable::GetSeed() const { return seed_; }

float RandomTable::NextFraction() {
  // The mask wraps the index, so draw 4096 reads entry 0 again.
  const float fraction = table_[draw_index_ & 4095u];
  ++draw_index_;
  return fraction;
}

float RandomTable::Scale(float x) { return x * NextFraction(); }

std::int32_t RandomTable::RandomBelow(std::int32_t n) {
  return static_cast<std::int32_t>(static_cast<float>(n) * NextFraction());
}

std::int32_t RandomTable::Random15() { return static_cast<std::int32_t>(32767.0f * NextFraction()); }

RandomTable &TheRandomTable() {
  static RandomTable table;
  return table;
}

}  // namespace ordwright
