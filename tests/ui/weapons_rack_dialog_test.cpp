/*
 * Drives WeaponsRackDialog through the scripted UI fixture. Each test builds a dialog, may fill it
 * with SetValues from LoadWeaponsRackValues or NewWeaponsRackValues, and shows it. It then types,
 * picks or clicks through the testing helpers, and either rejects the dialog or clicks OK and
 * writes values() back with StoreWeaponsRackValues. A failed check on OK shows up as a message
 * recorded in the fixture's ui and leaves the dialog open. The tests cover the caption and
 * rack-type list, the column-to-axis and degree-to-radian mapping, angles read from a data file,
 * enable rules and layout.
 */
#include "ui/dialogs/weapons_rack_dialog.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include "tests/ui/edit_dialog_test_support.h"
#include "tests/ui/editor_test_support.h"
#include "ui/resources/weapons_rack_dialog_template.h"
#include "ui/scripted_ui_services.h"
#include "weapons/weapon_list.h"
#include "weapons/weapon_reader.h"

namespace ordwright {
namespace {

using namespace weapons_rack_ids;
using testing::Box;
using testing::ClickOk;
using testing::Enabled;
using testing::Pick;
using testing::TypeInto;

// Adds nothing to ScriptedUiTest; the tests rely on its ui member, whose recorded messages show
// what the dialog reported.
class WeaponsRackDialogTest : public testing::ScriptedUiTest {};

TEST_F(WeaponsRackDialogTest, HasTheTemplatesCaptionAndRackTypes) {
  WeaponsRackDialog dialog;
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Edit Weapons Rack Data");
  auto *rack_type = qobject_cast<QComboBox *>(dialog.control(kRackType));
  // Index 6 is the BFT fuel rack and index 7 the last code, the same positions RackTypeItem gives
  // for those codes in the values tests.
  ASSERT_EQ(rack_type->count(), 8);
  EXPECT_EQ(rack_type->itemText(0), "2BR (BOMB,LGB)");
  EXPECT_EQ(rack_type->itemText(6), "BFT (BOMB+Fuel)");
  EXPECT_EQ(rack_type->itemText(7), "ATR (WGR,LGR)");
  // The grid ids from their formulas: rows 1 and 6 of both halves.
  for (const int id : {1092, 1116, 1117, 1130, 1131, 1132, 1138, 1139, 1140, 1153, 1154, 1155}) {
    // Box yields the line edit with that id or null, and streaming the id names the one that is
    // missing.
    EXPECT_NE(Box(dialog, id), nullptr) << id;
  }
  // Rejecting closes the dialog without accepting, so nothing typed is applied.
  dialog.reject();
}

TEST_F(WeaponsRackDialogTest, AngleColumnsAreYawPitchRollOverTheStoredPitchYawRoll) {
  auto record = WeaponRecord::Create(WeaponDataType::kWeaponsRack);
  WeaponsRackData &rack = record->As<WeaponsRackData>();
  rack.header.weapon_class = 0x08000000u;  // TER
  // With a count of 1, row 5 lies beyond the count; typing into it below shows that rows past the
  // count are still edited and stored.
  rack.NumWeapons = 1;

  WeaponsRackDialog dialog;
  dialog.SetValues(LoadWeaponsRackValues(rack));
  dialog.show();
  TypeInto(dialog, AngleId(0, 0), "10");
  TypeInto(dialog, AngleId(0, 1), "25");
  TypeInto(dialog, AngleId(0, 2), "30");
  TypeInto(dialog, PositionId(5, 0), "1.5");  // a row beyond the count
  TypeInto(dialog, PositionId(5, 2), "-2");
  // 9 is outside 0 to 6, so the first OK must fail validation, report exactly one message and keep
  // the dialog visible.
  TypeInto(dialog, kNumWeapons, "9");
  ClickOk(dialog);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Num Weapons: please enter an integer from 0 to 6.");
  EXPECT_TRUE(dialog.isVisible());
  // Retyping an in-range count lets the second OK accept the dialog.
  TypeInto(dialog, kNumWeapons, "6");
  ClickOk(dialog);
  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  StoreWeaponsRackValues(dialog.values(), rack);
  // Typed in degrees, held in radians.
  EXPECT_FLOAT_EQ(rack.AttachmentAngle[0].x, 25.0f * 0.017453292f);
  // The Yaw column (0) holds 10 and lands in y, while Pitch (1) holds 25 and lands in x. For
  // example y = 10 × 0.017453292 ≈ 0.1745 rad.
  EXPECT_FLOAT_EQ(rack.AttachmentAngle[0].y, 10.0f * 0.017453292f);
  EXPECT_FLOAT_EQ(rack.AttachmentAngle[0].z, 30.0f * 0.017453292f);
  EXPECT_EQ(rack.AttachmentPosition[5].x, 1.5f);
  EXPECT_EQ(rack.AttachmentPosition[5].z, -2.0f);
  EXPECT_EQ(rack.NumWeapons, 6);
}

TEST_F(WeaponsRackDialogTest, AngleFromTheFileShowsInDegrees) {
  testing::ScopedTemporaryFolder folder;
  // The record is written as a CRLF text file and read back through the normal reader, so the
  // dialog sees angles as they come from a file.
  testing::WriteFileBytes(folder.file("racks.ini"),
                          "[WeaponData001]\r\nTypeName=TER-9\r\nWeaponDataType=6\r\nWeaponsRackType=TER\r\n"
                          "NumWeapons=1\r\nAttachment01Position=0.5,0,-1\r\nAttachment01Angle=90,0,0\r\n");
  WeaponList list;
  ASSERT_TRUE(ReadWeaponDataFile(folder.file("racks.ini"), list));
  const WeaponsRackData &rack = list.RecordAt(0)->As<WeaponsRackData>();

  WeaponsRackDialog dialog;
  dialog.SetValues(LoadWeaponsRackValues(rack));
  dialog.show();
  // The file's angle 90 appears unchanged in the Yaw box, in degrees, and the other components
  // show 0.
  EXPECT_EQ(Box(dialog, AngleId(0, 0))->text(), "90");  // Yaw
  EXPECT_EQ(Box(dialog, AngleId(0, 1))->text(), "0");   // Pitch
  EXPECT_EQ(Box(dialog, PositionId(0, 0))->text(), "0.5");
  EXPECT_EQ(Box(dialog, PositionId(0, 2))->text(), "-1");
  // The stored type TER is shown with its full list text rather than the short name in the file.
  EXPECT_EQ(qobject_cast<QComboBox *>(dialog.control(kRackType))->currentText(), "TER (BOMB,LGB)");
  dialog.reject();
}

TEST_F(WeaponsRackDialogTest, FuelCapacityOnlyForTheFuelRackAndExportBoxesFollowExported) {
  WeaponsRackDialog dialog;
  WeaponsRackValues values = NewWeaponsRackValues();
  // Starting on a non-fuel type keeps the fuel capacity box disabled.
  values.rack_type_item = 3;  // TER
  values.fuel_capacity = 0.0f;
  dialog.SetValues(values);
  dialog.show();
  EXPECT_FALSE(Enabled(dialog, kFuelCapacity));
  Pick(dialog, kRackType, kFuelRackItem);
  EXPECT_TRUE(Enabled(dialog, kFuelCapacity));
  // Item 7 is a non-fuel type, so picking it disables the box again.
  Pick(dialog, kRackType, 7);
  EXPECT_FALSE(Enabled(dialog, kFuelCapacity));

  const int export_ids[] = {kWeaponsRackMissionIds.export_start, kWeaponsRackMissionIds.export_end,
                           kExportAvailabilityId};
  for (const int id : export_ids) EXPECT_FALSE(Enabled(dialog, id));
  // Ticking Exported enables the export start, export end and availability controls together.
  testing::Click(dialog, kWeaponsRackMissionIds.exported);
  for (const int id : export_ids) EXPECT_TRUE(Enabled(dialog, id));
  dialog.reject();

  // A fresh dialog checks that SetValues alone sets the enabled state, without any Pick.
  WeaponsRackDialog fuel_rack;
  values.rack_type_item = kFuelRackItem;
  fuel_rack.SetValues(values);
  fuel_rack.show();
  EXPECT_TRUE(Enabled(fuel_rack, kFuelCapacity));
  fuel_rack.reject();
}

TEST_F(WeaponsRackDialogTest, LayoutIsTidy) {
  WeaponsRackDialog dialog;
  WeaponsRackValues values = NewWeaponsRackValues();
  values.weapon.typeName = "MER-10";
  values.weapon.full_name = "Multiple ejector rack";
  values.weapon.model_name = "mer10";
  values.weapon.mass = 100.0f;
  values.rack_type_item = kFuelRackItem;
  values.num_weapons = 6;
  values.load_limit = 454.0f;
  values.length_limit = 4.2f;
  values.fuel_capacity = 1200.0f;
  // Every row gets distinct values (k = row + 1), so all six rows are filled when the layout is
  // checked.
  for (std::size_t row = 0; row < values.positions.size(); ++row) {
    const float k = static_cast<float>(row + 1);
    values.positions[row] = {-0.25f * k, -0.35f, 1.75f - 0.5f * k};
    values.angles[row] = {0.785398f, 0.0f, -0.1f * k};
  }
  values.mission.nation_name = "Yugoslavia";
  values.mission.exported = 1;
  values.attachment.checked[18] = 1;
  dialog.SetValues(values);
  dialog.show();
  // The layout is checked with long names, a full count, fuel capacity and an exported nation, so
  // every optional control is populated.
  testing::ExpectTidyLayout(dialog, "weapons-rack-dialog");
  dialog.reject();
}

}  // namespace
}  // namespace ordwright
