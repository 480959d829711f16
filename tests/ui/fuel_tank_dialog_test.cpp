// The Fuel Tank dialog: its transfers, the right model kept for a symmetrical tank, the
// effect boxes that reach no field, its enabling rule, its place in Edit Weapon and New
// Weapon, and its layout.

#include "ui/dialogs/fuel_tank_dialog.h"

#include <gtest/gtest.h>

#include "tests/ui/edit_dialog_test_support.h"
#include <algorithm>

#include "edit_dialog_test_support.h"
#include "ui/dialogs/edit_weapon.h"
#include "ui/resources/fuel_tank_dialog_template.h"
#include "ui/scripted_ui_services.h"
#include "weapons/weapon_finalize.h"

namespace ordwright {
namespace {

using namespace fuel_tank_ids;
using testing::Box;
using testing::Check;
using testing::Click;
using testing::ClickOk;
using testing::TypeInto;
using testing::WhenDialogOpens;

// Compares whole records byte for byte, so a change to any field, shown by the dialog or not,
// fails the check.
bool SameBytes(const WeaponRecord &a, const WeaponRecord &b) {
  return std::ranges::equal(a.bytes(), b.bytes());
}

// A finalized fuel tank with Mission Data and nations, which the dialog has no boxes for.
std::unique_ptr<WeaponRecord> SampleTank(std::int32_t asymmetrical) {
  auto record = WeaponRecord::Create(WeaponDataType::kFuelTank);
  FuelTankData &tank = record->As<FuelTankData>();
  SetText(tank.header.TypeName, "Tank370");
  SetText(tank.header.FullName, "370 gal drop tank");
  SetText(tank.header.ModelName, "tank370_left");
  tank.header.Mass = 120.0f;
  tank.header.Diameter = 0.65f;
  tank.header.Length = 4.6f;
  SetText(tank.header.NationName, "USA");
  tank.header.StartYear = 1975;
  tank.header.Exported = 1;
  tank.header.ExportStartYear = 1980;
  tank.header.AttachmentType = NationBit(0) | NationBit(2);
  tank.MaxFuelAmount = 1100.0f;
  tank.Asymmetrical = asymmetrical;
  SetText(tank.RightModelName, "tank370_right");
  // Finalized here, so a load and store with no edits must reproduce these bytes exactly.
  FinalizeRecord(*record);
  return record;
}

TEST(FuelTankValues, RecordGoesThroughBothTransfersUnchanged) {
  const auto record = SampleTank(1);
  const FuelTankValues values = LoadFuelTankValues(record->As<FuelTankData>());
  EXPECT_EQ(values.capacity, 1100.0f);
  EXPECT_EQ(values.asymmetrical, 1);
  EXPECT_EQ(values.right_model_name, "tank370_right");
  // No field backs the effect boxes, so the effect name loads empty.
  EXPECT_EQ(values.effect_name, "");
  WeaponRecord stored = *record;
  // Stored into a copy so the original bytes stay for comparison.
  StoreFuelTankValues(values, stored.As<FuelTankData>());
  EXPECT_TRUE(SameBytes(stored, *record));
}

TEST(FuelTankValues, SymmetricalTankShowsNoRightModelAndKeepsItsStoredOne) {
  auto record = SampleTank(0);
  FuelTankData &tank = record->As<FuelTankData>();
  FuelTankValues values = LoadFuelTankValues(tank);
  // With asymmetrical 0, the right model shows empty though the record holds tank370_right.
  EXPECT_EQ(values.right_model_name, "");
  values.right_model_name = "typed while unchecked";
  // Text typed while unchecked is not written, and the stored name stays.
  StoreFuelTankValues(values, tank);
  EXPECT_EQ(tank.Asymmetrical, 0);
  EXPECT_EQ(TextOf(tank.RightModelName), "tank370_right");

  values.asymmetrical = 1;
  // Once asymmetrical is 1, the same values overwrite the right model name.
  StoreFuelTankValues(values, tank);
  EXPECT_EQ(tank.Asymmetrical, 1);
  EXPECT_EQ(TextOf(tank.RightModelName), "typed while unchecked");
}

TEST(FuelTankValues, StoreClearsTheFlagsAndLeavesMissionDataAndNations) {
  auto record = SampleTank(0);
  FuelTankData &tank = record->As<FuelTankData>();
  // Streamlined is set first, so the test shows that Store clears weapon_flags to 0 rather than
  // merely leaving the flag unset.
  tank.header.weapon_flags = weapon_flags::kStreamlined;
  FuelTankValues values = LoadFuelTankValues(tank);
  values.capacity = 500.0f;
  StoreFuelTankValues(values, tank);
  EXPECT_EQ(tank.MaxFuelAmount, 500.0f);
  EXPECT_EQ(tank.header.weapon_flags, 0u);
  EXPECT_EQ(tank.header.weapon_class, weapon_class::kFuelTank);
  // Mission Data and nations, which have no boxes, keep the sample's values.
  EXPECT_EQ(tank.header.StartYear, 1975);
  EXPECT_EQ(tank.header.ExportStartYear, 1980);
  EXPECT_EQ(tank.header.AttachmentType, NationBit(0) | NationBit(2));
  EXPECT_EQ(TextOf(tank.header.NationName), "USA");
}

class FuelTankDialogTest : public testing::ScriptedUiTest {
 protected:
  void SetUp() override { ResetRememberedDialogPlacements(); }
};

TEST_F(FuelTankDialogTest, RightModelNameFollowsAsymmetrical) {
  FuelTankDialog dialog;
  // Disabled from construction, before any values arrive.
  EXPECT_FALSE(dialog.control(kRightModelName)->isEnabled());  // so created
  dialog.SetValues(LoadFuelTankValues(SampleTank(1)->As<FuelTankData>()));
  dialog.show();
  // SetValues with asymmetrical 1 enables the box.
  EXPECT_TRUE(Box(dialog, kRightModelName)->isEnabled());
  EXPECT_EQ(Box(dialog, kRightModelName)->text(), "tank370_right");
  Click(dialog, kAsymmetrical);
  EXPECT_FALSE(Box(dialog, kRightModelName)->isEnabled());
  // The click updates values() at once, before any OK.
  EXPECT_EQ(dialog.values().asymmetrical, 0);
  dialog.reject();
}

TEST_F(FuelTankDialogTest, EffectBoxesMustHoldNumbersButReachNoField) {
  auto record = SampleTank(0);
  const WeaponRecord before = *record;
  // Captures this to reach ui.messages from inside the modal loop.
  WhenDialogOpens([this](EditDialog &dialog) {
    EXPECT_EQ(Box(dialog, kEffectName)->text(), "");
    // The effect boxes open empty and 0, since no field feeds them.
    EXPECT_EQ(Box(dialog, kEffectPosition[1])->text(), "0");
    TypeInto(dialog, kEffectName, "Vapour");
    TypeInto(dialog, kSoundName, "Slosh");
    TypeInto(dialog, kEffectPosition[0], "1");
    TypeInto(dialog, kEffectPosition[1], "abc");
    ClickOk(dialog);
    ASSERT_EQ(ui.messages.size(), 1u);
    // The label ends in y, the second of the three position boxes.
    EXPECT_EQ(ui.messages[0].text,
              "Effect Position y: please enter a number from -3.4028235e+38 to 3.4028235e+38.");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.focusWidget(), Box(dialog, kEffectPosition[1]));
    TypeInto(dialog, kEffectPosition[1], "2");
    ClickOk(dialog);
  });
  ASSERT_TRUE(RunEditDialog(nullptr, *record));
  // After the fix, OK closes, yet the record is byte-identical. Effect name, sound and positions
  // must pass as numbers but are written nowhere.
  EXPECT_TRUE(SameBytes(*record, before));
}

TEST_F(FuelTankDialogTest, NewWeaponMakesAFuelTank) {
  WhenDialogOpens([](EditDialog &dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Edit Fuel Tank Data");
    TypeInto(dialog, kTypeNameId, "Tank300");
    TypeInto(dialog, kCapacity, "900");
    // Checking Asymmetrical first enables the right model box, so the text typed into it is
    // stored.
    Click(dialog, kAsymmetrical);
    TypeInto(dialog, kRightModelName, "tank300_r");
    ClickOk(dialog);
  });
  const auto record = RunNewWeaponDialog(nullptr, WeaponDataType::kFuelTank);
  ASSERT_NE(record, nullptr);
  const FuelTankData &tank = record->As<FuelTankData>();
  EXPECT_EQ(TextOf(tank.header.TypeName), "Tank300");
  EXPECT_EQ(tank.MaxFuelAmount, 900.0f);
  EXPECT_EQ(tank.Asymmetrical, 1);
  EXPECT_EQ(TextOf(tank.RightModelName), "tank300_r");
  EXPECT_EQ(tank.header.WeaponDataType, ToCode(WeaponDataType::kFuelTank));
}

TEST_F(FuelTankDialogTest, LayoutIsTidy) {
  FuelTankDialog dialog;
  dialog.SetValues(LoadFuelTankValues(SampleTank(1)->As<FuelTankData>()));
  dialog.show();
  // Checks the layout of the filled dialog under the name fuel-tank-dialog.
  testing::ExpectTidyLayout(dialog, "fuel-tank-dialog");
  dialog.reject();
}

}  // namespace
}  // namespace ordwright
