/*
 * Tests the mapping between WeaponsRackData records and the dialog's WeaponsRackValues.
 * LoadWeaponsRackValues turns a record into editable values and StoreWeaponsRackValues writes
 * values back into a record. SampleRack builds a finalized record with all six attachment rows
 * set, so round trips can be compared byte for byte. The cases cover the rack-type index lookup,
 * rows beyond the weapon count, the yaw/pitch/roll column order, NumWeapons clamping, fuel
 * capacity rules, class changes and the clearing of weapon flags.
 */
#include "ui/dialogs/weapons_rack_values.h"

#include <gtest/gtest.h>

#include <cstring>

#include "weapons/weapon_finalize.h"

namespace ordwright {
namespace {

// Rack-type codes whose list positions are 3 and 6, as the RackTypeItem cases confirm.
constexpr std::uint32_t kTerCode = 0x08000000u;
constexpr std::uint32_t kBftCode = 0x40000000u;

// A finalized rack of `rack_code` carrying two weapons, with all six rows set.
WeaponsRackData SampleRack(std::uint32_t rack_code) {
  // Value-initialisation zeroes every member, so fields the sample leaves unset still compare
  // equal in SameBytes.
  WeaponsRackData rack{};
  SetText(rack.header.TypeName, "RACK-3");
  SetText(rack.header.NationName, "Norway");
  rack.header.Mass = 45.0f;
  rack.header.Length = 2.0f;
  rack.header.StartYear = 1975;
  rack.header.Exported = 1;
  rack.header.ExportStartYear = 1980;
  rack.header.AttachmentType = 0x10000;
  rack.header.weapon_class = rack_code;
  rack.header.drag_area = 1.0f;
  rack.header.effective_drag_area = 1.0f;
  rack.NumWeapons = 2;
  rack.LoadLimit = 500.0f;
  rack.LengthLimit = 4.0f;
  rack.MaxFuelAmount = 600.0f;
  for (int row = 0; row < kMaxRackWeapons; ++row) {
    const float k = static_cast<float>(row + 1);
    rack.AttachmentPosition[row] = {k, -k, 0.5f * k};
    rack.AttachmentAngle[row] = {0.1f * k, 0.2f * k, 0.3f * k};  // pitch, yaw, roll
  }
  // The round-trip test compares the stored record byte for byte against this finalized one.
  FinalizeWeaponsRack(rack);
  return rack;
}

bool SameBytes(const WeaponsRackData &a, const WeaponsRackData &b) {
  // memcmp compares the raw bytes, so any difference in any byte fails, not just differences in
  // named members.
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(WeaponsRackValues, UntouchedValuesWriteBackTheSameRecordForEveryRackType) {
  // Each entry in kRackTypes is tried, so every rack code must survive an unchanged load and
  // store.
  for (const RackTypeEntry &entry : kRackTypes) {
    SCOPED_TRACE(entry.dialog_text);
    const WeaponsRackData original = SampleRack(entry.code);
    WeaponsRackData written = original;
    StoreWeaponsRackValues(LoadWeaponsRackValues(original), written);
    EXPECT_TRUE(SameBytes(written, original));
  }
}

TEST(WeaponsRackValues, RackTypeItemIsThePositionOfTheCode) {
  struct Case {
    std::uint32_t code;
    std::int32_t item;
  };
  // RackTypeItem gives the position of the code in kRackTypes, or -1 when no entry matches. Zero,
  // a small value and the combined 0x03000000u all give -1.
  const Case cases[] = {{0x01000000u, 0}, {0x02000000u, 1}, {kTerCode, 3}, {kBftCode, 6},
                        {0x80000000u, 7}, {0, -1},          {0x3, -1},     {0x03000000u, -1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(RackTypeItem(c.code), c.item);
  }
}

TEST(WeaponsRackValues, AllSixRowsTravelWhateverTheCount) {
  WeaponsRackData rack = SampleRack(kTerCode);
  WeaponsRackValues values = LoadWeaponsRackValues(rack);
  EXPECT_EQ(values.num_weapons, 2);
  // NumWeapons is 2, yet row 5 (k = 6) still carries x = 6 and y = -6, so the values hold every
  // row.
  EXPECT_EQ(values.positions[5].x, 6.0f);
  EXPECT_EQ(values.positions[5].y, -6.0f);
  // The angle columns are yaw, pitch, roll over the record's pitch, yaw, roll.
  EXPECT_EQ(values.angles[5].yaw, rack.AttachmentAngle[5].y);
  EXPECT_EQ(values.angles[5].pitch, rack.AttachmentAngle[5].x);
  EXPECT_EQ(values.angles[5].roll, rack.AttachmentAngle[5].z);

  values.positions[4] = {7.0f, 8.0f, 9.0f};
  values.angles[0] = {10.0f, 20.0f, 30.0f};  // typed into row 1's Yaw, Pitch, Roll
  StoreWeaponsRackValues(values, rack);
  EXPECT_EQ(rack.AttachmentPosition[4].z, 9.0f);
  // The Pitch value 20 goes to x and Yaw 10 to y, copied without conversion. The degree conversion
  // seen in the dialog test therefore happens between the typed text and values().
  EXPECT_EQ(rack.AttachmentAngle[0].x, 20.0f);
  EXPECT_EQ(rack.AttachmentAngle[0].y, 10.0f);
  EXPECT_EQ(rack.AttachmentAngle[0].z, 30.0f);
}

TEST(WeaponsRackValues, NumWeaponsIsClampedToZeroToSix) {
  struct Case {
    std::int32_t typed, stored;
  };
  // Values above 6 store 6 and values below 0 store 0, including the int32 extremes, so clamping
  // holds without overflow.
  const Case cases[] = {{9, 6}, {6, 6}, {5, 5}, {1, 1}, {0, 0}, {-1, 0}, {INT32_MIN, 0}, {INT32_MAX, 6}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.typed);
    WeaponsRackData rack = SampleRack(kTerCode);
    WeaponsRackValues values = LoadWeaponsRackValues(rack);
    values.num_weapons = c.typed;
    StoreWeaponsRackValues(values, rack);
    EXPECT_EQ(rack.NumWeapons, c.stored);
  }
}

TEST(WeaponsRackValues, FuelCapacityOnlyForTheFuelRack) {
  // A non-fuel rack loads a fuel capacity of 0 although its record holds 600, while the fuel rack
  // loads the stored 600.
  EXPECT_EQ(LoadWeaponsRackValues(SampleRack(kTerCode)).fuel_capacity, 0.0f);
  EXPECT_EQ(LoadWeaponsRackValues(SampleRack(kBftCode)).fuel_capacity, 600.0f);

  WeaponsRackData ter = SampleRack(kTerCode);
  WeaponsRackValues values = LoadWeaponsRackValues(ter);
  values.fuel_capacity = 50.0f;
  StoreWeaponsRackValues(values, ter);
  // For a non-fuel type the typed capacity is ignored and MaxFuelAmount keeps its stored value.
  EXPECT_EQ(ter.MaxFuelAmount, 600.0f);

  // Switching the item to the fuel rack writes the typed capacity, sets the BFT class code and
  // rederives carried_classes.
  values.rack_type_item = kFuelRackItem;  // TER changed to BFT
  StoreWeaponsRackValues(values, ter);
  EXPECT_EQ(ter.MaxFuelAmount, 50.0f);
  EXPECT_EQ(ter.header.weapon_class, kBftCode);
  EXPECT_EQ(ter.carried_classes, 0x1u);
}

TEST(WeaponsRackValues, RackTypeItemSetsTheClassAndTypedTextKeepsIt) {
  WeaponsRackData rack = SampleRack(kTerCode);
  WeaponsRackValues values = LoadWeaponsRackValues(rack);
  values.rack_type_item = 7;
  StoreWeaponsRackValues(values, rack);
  EXPECT_EQ(rack.header.weapon_class, 0x80000000u);
  EXPECT_EQ(rack.carried_classes, 0x140u);

  // -1 stands for text that matches no list item; the store then keeps the previous class and the
  // rack data type.
  values.rack_type_item = -1;
  StoreWeaponsRackValues(values, rack);
  EXPECT_EQ(rack.header.weapon_class, 0x80000000u);
  EXPECT_EQ(rack.header.WeaponDataType, ToCode(WeaponDataType::kWeaponsRack));
}

TEST(WeaponsRackValues, WeaponFlagsAreCleared) {
  WeaponsRackData rack = SampleRack(kTerCode);
  rack.header.weapon_flags = weapon_flags::kRailLaunched;
  // An unchanged load and store still resets weapon_flags to 0.
  StoreWeaponsRackValues(LoadWeaponsRackValues(rack), rack);
  EXPECT_EQ(rack.header.weapon_flags, 0u);
}

}  // namespace
}  // namespace ordwright
