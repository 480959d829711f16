/*
 * Checks Crc32 against the standard CRC-32 check values, and checks that passing an earlier result
 * as the third argument continues the checksum over the bytes that follow.
 */
#include "files/crc32.h"

#include <string>

#include <gtest/gtest.h>

namespace ordwright {
namespace {

TEST(Crc32, MatchesTheStandardCheckValues) {
  const struct {
    const char *name;
    std::string bytes;
    std::uint32_t crc;
  } cases[] = {
      {"empty", "", 0x00000000u},
      {"abc", "abc", 0x352441C2u},
      {"check string", "123456789", 0xCBF43926u},
      {"zero byte", std::string(1, '\0'), 0xD202EF8Du},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Crc32(c.bytes.data(), c.bytes.size()), c.crc);
  }
}

TEST(Crc32, ContinuesOverPiecesAsOverTheWhole) {
  const std::string text = "The quick brown fox jumps over the lazy dog";
  const std::uint32_t first = Crc32(text.data(), 10);
  // The CRC of the first 10 bytes, continued over the remaining 33, equals the CRC of all 43.
  EXPECT_EQ(Crc32(text.data() + 10, text.size() - 10, first), Crc32(text.data(), text.size()));
  EXPECT_EQ(Crc32(text.data(), text.size()), 0x414FA339u);
}

}  // namespace
}  // namespace ordwright
