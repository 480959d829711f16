#include "config/ini_name_index.h"

#include <cstring>

namespace ordwright {
namespace {

// Folds the ASCII letters among eight bytes to upper case at once, as
// FoldAscii does byte by byte; bytes from 0x80 on stay as they are.
constexpr std::uint64_t FoldWord(std::uint64_t word) {
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
  constexpr std::uint64_t kHigh = 0x8080808080808080ull;
  const std::uint64_t low7 = word & kLow7;
  const std::uint64_t at_least_a = low7 + 0x1F1F1F1F1F1F1F1Full;  // bit 7 set from 'a' (0x61) on
  const std::uint64_t past_z = low7 + 0x0505050505050505ull;      // bit 7 set from '{' (0x7B) on
  const std::uint64_t lower = at_least_a & ~past_z & ~word & kHigh;
  return word - (lower >> 2);  // 'a' - 'A' is 0x20, bit 7 shifted down by two
}

std::uint64_t Load64(const char *bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

std::uint64_t Load32(const char *bytes) {
  std::uint32_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// The `left` (1 to 7) bytes at `bytes` as the low bytes of a word, the rest
// zero (little-endian, as memcpy into a zeroed word gives them).
// `may_look_back`: the 8 bytes before the end belong to the name too.
std::uint64_t TailWord(const char *bytes, std::size_t left, bool may_look_back) {
  const unsigned shift = static_cast<unsigned>(8 * (8 - left));
  if (may_look_back) return Load64(bytes + left - 8) >> shift;
  if (left >= 4) {
    // Two loads that overlap: the bytes they share are the same.
    return Load32(bytes) | (Load32(bytes + left - 4) << (8 * (left - 4)));
  }
  const auto byte = [bytes](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(bytes[i])}; };
  return byte(0) | (byte(left / 2) << (8 * (left / 2))) | (byte(left - 1) << (8 * (left - 1)));
}

constexpr std::uint64_t Mix(std::uint64_t hash, std::uint64_t word) {
  hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
  return hash ^ (hash >> 29);
}

}  // namespace

void GrowHashSlots(std::vector<std::uint64_t> &slots, std::size_t first_size) {
  std::vector<std::uint64_t> grown(slots.empty() ? first_size : slots.size() * 2, 0);
  const std::size_t mask = grown.size() - 1;
  for (const std::uint64_t slot : slots) {
    if (slot == 0) continue;
    std::size_t i = (slot >> 32) & mask;
    while (grown[i] != 0) i = (i + 1) & mask;
    grown[i] = slot;
  }
  slots.swap(grown);
}

std::uint64_t HashFoldedName(const IniSection *owner, std::string_view name) {
  // Eight folded bytes at a time, seeded with the owner so that equal key
  // names of different sections spread apart. Only equal folded names need
  // equal hashes: nothing stores or shows them.
  std::uint64_t hash = 14695981039346656037ull ^ (reinterpret_cast<std::uintptr_t>(owner) * 0x9E3779B97F4A7C15ull);
  const char *bytes = name.data();
  std::size_t left = name.size();
  for (; left >= 8; bytes += 8, left -= 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes, 8);
    hash = Mix(hash, FoldWord(word));
  }
  if (left > 0) {
    // The last bytes are read with whole loads rather than copied byte by
    // byte into a word, which would stall the load that follows the copy.
    hash = Mix(hash, FoldWord(TailWord(bytes, left, name.size() >= 8)));
  }
  hash = Mix(hash, name.size());
  // Final mix so that the low bits used for the slot depend on every byte.
  hash ^= hash >> 32;
  hash *= 0xD6E8FEB86659FD93ull;
  hash ^= hash >> 32;
  return hash;
}

}  // namespace ordwright
