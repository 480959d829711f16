/*
 * Checks the code-to-text tables and the code lookups against their table bounds: out-of-range
 * codes give empty text or no value, rack codes are single bits, and warheads 8 to 13 count as
 * cluster warheads.
 */
#include "weapons/weapon_enums.h"

#include <string>

#include <gtest/gtest.h>

namespace ordwright {
namespace {

TEST(WeaponEnums, TextLookupOutsideATableIsEmpty) {
  EXPECT_EQ(TextForCode(kGuidanceTypeTexts, 13), "Active Radar Homing");
  EXPECT_EQ(TextForCode(kWarheadTypeTexts, 15), "Nuclear Fusion");
  EXPECT_EQ(TextForCode(kStoreTypeTexts, 6), "Recon Camera");
  EXPECT_EQ(TextForCode(kAvailabilityTexts, 3), "Very Common");
  // These codes fall outside the warhead table: -1 below it, 16 just past "Nuclear Fusion" at 15,
  // and 32767 far beyond.
  for (std::int64_t code : {-1LL, 16LL, 32767LL}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(TextForCode(kWarheadTypeTexts, code), "");
  }
  // Only codes 0 to 6 convert to a data type, so 7 and -1 give no value.
  EXPECT_FALSE(ToWeaponDataType(7).has_value());
  EXPECT_FALSE(ToWeaponDataType(-1).has_value());
  EXPECT_EQ(ToWeaponDataType(6), WeaponDataType::kWeaponsRack);
}

TEST(WeaponEnums, RackCodesAreOneBitEachFromBit24) {
  for (std::size_t i = 0; i < kRackTypes.size(); ++i) {
    SCOPED_TRACE(std::string(kRackTypes[i].short_name));
    // Entry i has code 1 << (24 + i), so entry 0 is 0x01000000 and entry 1 is 0x02000000.
    EXPECT_EQ(kRackTypes[i].code, std::uint32_t{1} << (24 + i));
    EXPECT_EQ(FindRackType(kRackTypes[i].code), &kRackTypes[i]);
  }
  EXPECT_EQ(FindRackType(0), nullptr);
  // 0x03000000 has bits 24 and 25 both set, so it matches no single-bit entry.
  EXPECT_EQ(FindRackType(0x03000000), nullptr);
  EXPECT_EQ(FindRackType(kFuelRackCode)->short_name, "BFT");
}

TEST(WeaponEnums, ClusterRangeIsEightToThirteen) {
  // Running from -1 to 16 covers one code past each end of the cluster range and past the warhead
  // table.
  for (std::int64_t code = -1; code <= 16; ++code) {
    SCOPED_TRACE(code);
    EXPECT_EQ(IsClusterWarhead(code), code >= 8 && code <= 13);
  }
}

}  // namespace
}  // namespace ordwright
