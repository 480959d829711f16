#include "util/version.h"

#include <gtest/gtest.h>

namespace ordwright {
namespace {

// Checks the fixed format: a v and three zero-padded two-digit parts.
TEST(Version, TextIsZeroPadded) { EXPECT_EQ(VersionText(), "v04.24.06"); }

}  // namespace
}  // namespace ordwright
