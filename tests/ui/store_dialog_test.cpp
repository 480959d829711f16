/*
 * Drives the Edit Store Data dialog through scripted UI helpers and checks its caption and combo
 * lists. It also checks which control groups the store type enables, both at opening and when the
 * selection changes, and how the Dual FOV and Exported checks switch their boxes. Further tests
 * follow values from a MiscStoreData record through LoadMiscStoreValues, the dialog and
 * StoreMiscStoreValues, and back to the record. Another checks that OK with a non-number left in a
 * disabled box shows one message and keeps the dialog open. The id arrays group the dialog's
 * control ids by the part of a store they describe.
 */
#include "ui/dialogs/store_dialog.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include "tests/ui/edit_dialog_test_support.h"
#include "ui/resources/store_dialog_template.h"
#include "ui/scripted_ui_services.h"
#include "weapons/weapon_finalize.h"

namespace ordwright {
namespace {

using namespace store_ids;
using testing::Box;
using testing::Check;
using testing::Click;
using testing::ClickOk;
using testing::Enabled;
using testing::Pick;
using testing::TypeInto;

// Each test below expects every id in one of these groups to be enabled or disabled together.
constexpr int kJammerIds[] = {kJammerStrength};
constexpr int kDecoyIds[] = {kNumChaff,       kNumFlares,      kEjectPositionX, kEjectPositionY,
                             kEjectPositionZ, kEjectVelocityX, kEjectVelocityY, kEjectVelocityZ};
constexpr int kCameraIds[] = {kCameraFov, kCameraPositionX, kCameraPositionY, kCameraPositionZ,
                              kCameraYaw, kCameraPitch,     kCameraRoll,      kBypassTvFilter,
                              kIrImage,   kSightTexture};
constexpr int kSeekerIds[] = {kTrackingGateDisplay, kGimbleAngleDisplay, kSeekerGimbleLimit,
                              kSeekerRange,         kSeekerNodeName,     kDualFov};
constexpr int kSearchIds[] = {kSearchFov, kSearchTexture};

class StoreDialogTest : public testing::ScriptedUiTest {};

TEST_F(StoreDialogTest, HasTheTemplatesCaptionAndLists) {
  StoreDialog dialog;
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Edit Store Data");
  auto *store_type = qobject_cast<QComboBox *>(dialog.control(kStoreType));
  // Seven store types, indexed 0 to 6. These indexes are the store_type_item values used
  // throughout.
  ASSERT_EQ(store_type->count(), 7);
  EXPECT_EQ(store_type->itemText(0), "Noise Jammer");
  EXPECT_EQ(store_type->itemText(6), "Recon Camera");
  EXPECT_EQ(qobject_cast<QComboBox *>(dialog.control(kTrackingGateDisplay))->itemText(3), "Double Lines");
  EXPECT_EQ(qobject_cast<QComboBox *>(dialog.control(kGimbleAngleDisplay))->itemText(2), "Nose Index Marker");
  EXPECT_EQ(Check(dialog, 1118)->text(), "China");  // the Misc. Store's nation ids
  dialog.reject();
}

TEST_F(StoreDialogTest, StoreTypeDecidesWhichGroupsAreEnabled) {
  struct Case {
    const char *name;
    int item;
    bool jammer, decoys, camera, seeker;
  };
  // Item -1 stands for text typed into the combo that names no item, and every group is then
  // disabled.
  const Case cases[] = {
      {"noise jammer", 0, true, false, false, false},    {"deceptive jammer", 1, true, false, false, false},
      {"decoy dispenser", 2, false, true, false, false}, {"laser designator", 3, false, false, true, true},
      {"data link", 4, false, false, true, true},        {"navigation", 5, false, false, true, false},
      {"recon camera", 6, false, false, true, false},    {"typed text", -1, false, false, false, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool at_opening : {true, false}) {
      SCOPED_TRACE(at_opening ? "at opening" : "on selection change");
      StoreDialog dialog;
      MiscStoreValues values = NewMiscStoreValues();
      // For the selection-change pass, the dialog opens on a different type: 3, or 2 when the case
      // is 3. That way Pick always changes the selection and its handler runs.
      values.store_type_item = at_opening ? c.item : (c.item == 3 ? 2 : 3);
      // Dual FOV is set so the search boxes depend on the store type alone.
      values.dual_fov = 1;
      dialog.SetValues(values);
      dialog.show();
      if (!at_opening) Pick(dialog, kStoreType, c.item);
      for (const int id : kJammerIds) EXPECT_EQ(Enabled(dialog, id), c.jammer) << id;
      for (const int id : kDecoyIds) EXPECT_EQ(Enabled(dialog, id), c.decoys) << id;
      for (const int id : kCameraIds) EXPECT_EQ(Enabled(dialog, id), c.camera) << id;
      for (const int id : kSeekerIds) EXPECT_EQ(Enabled(dialog, id), c.seeker) << id;
      // Dual FOV is checked: the search boxes follow the seeker rule.
      for (const int id : kSearchIds) EXPECT_EQ(Enabled(dialog, id), c.seeker) << id;
      dialog.reject();
    }
  }
}

TEST_F(StoreDialogTest, DualFovAndExportedClicksSwitchTheirBoxes) {
  StoreDialog dialog;
  MiscStoreValues values = NewMiscStoreValues();
  // Item 4, a Data Link, is a seeker store. Yet its search and export boxes start disabled,
  // because Dual FOV and Exported are not checked in new values.
  values.store_type_item = 4;
  dialog.SetValues(values);
  dialog.show();
  for (const int id : kSearchIds) EXPECT_FALSE(Enabled(dialog, id));
  for (const int id :
       {kMiscStoreMissionIds.export_start, kMiscStoreMissionIds.export_end, kExportAvailabilityId}) {
    EXPECT_FALSE(Enabled(dialog, id));
  }
  Click(dialog, kDualFov);
  for (const int id : kSearchIds) EXPECT_TRUE(Enabled(dialog, id));
  Click(dialog, kMiscStoreMissionIds.exported);
  for (const int id :
       {kMiscStoreMissionIds.export_start, kMiscStoreMissionIds.export_end, kExportAvailabilityId}) {
    EXPECT_TRUE(Enabled(dialog, id));
  }
  // Away from a seeker store and back: the still checked Dual FOV counts again.
  Pick(dialog, kStoreType, 6);
  for (const int id : kSearchIds) EXPECT_FALSE(Enabled(dialog, id));
  Pick(dialog, kStoreType, 3);
  for (const int id : kSearchIds) EXPECT_TRUE(Enabled(dialog, id));
  dialog.reject();
}

TEST_F(StoreDialogTest, DecoyChangedToNoiseJammerKeepsTheChaffCounts) {
  auto record = WeaponRecord::Create(WeaponDataType::kMiscStore);
  MiscStoreData &store = record->As<MiscStoreData>();
  // Type 2 is the Decoy Dispenser in the combo's order.
  store.StoreType = 2;
  store.NumChaff = 60;
  store.NumFlare = 30;
  // Finalizing puts the record in the form a loaded file gives before the dialog reads it.
  FinalizeMiscStore(store);

  StoreDialog dialog;
  dialog.SetValues(LoadMiscStoreValues(store));
  dialog.show();
  EXPECT_EQ(Box(dialog, kNumChaff)->text(), "60");
  // Switching to Noise Jammer disables the decoy group and enables Jammer Strength.
  Pick(dialog, kStoreType, 0);
  EXPECT_TRUE(Enabled(dialog, kJammerStrength));
  EXPECT_FALSE(Enabled(dialog, kNumChaff));
  TypeInto(dialog, kJammerStrength, "0.8");
  TypeInto(dialog, kNumChaff, "5");  // disabled, still read, never stored for a jammer
  ClickOk(dialog);
  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.values().store_type_item, 0);
  // The dialog only returns values; writing them to the record is a separate call.
  StoreMiscStoreValues(dialog.values(), store);
  EXPECT_EQ(store.StoreType, 0);
  EXPECT_EQ(store.JammerStrength, 0.8f);
  // A jammer type writes only the jammer group, so the record's chaff and flare counts stay 60 and
  // 30.
  EXPECT_EQ(store.NumChaff, 60);
  EXPECT_EQ(store.NumFlare, 30);
}

TEST_F(StoreDialogTest, SeekerRangeTypedAsTwelveShowsAgainAsTwelve) {
  auto record = WeaponRecord::Create(WeaponDataType::kMiscStore);
  MiscStoreData &store = record->As<MiscStoreData>();
  store.StoreType = 3;
  {
    StoreDialog dialog;
    dialog.SetValues(LoadMiscStoreValues(store));
    dialog.show();
    TypeInto(dialog, kSeekerRange, "12");
    ClickOk(dialog);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    StoreMiscStoreValues(dialog.values(), store);
  }
  EXPECT_EQ(store.SeekerRange, 12.0f);
  StoreDialog again;
  again.SetValues(LoadMiscStoreValues(store));
  again.show();
  // The stored 12 must show again as the plain text 12, with no trailing decimals or rounding
  // drift.
  EXPECT_EQ(Box(again, kSeekerRange)->text(), "12");
  again.reject();
}

TEST_F(StoreDialogTest, BoxesOfDisabledGroupsMustStillHoldNumbers) {
  StoreDialog dialog;
  dialog.SetValues(NewMiscStoreValues());  // a Noise Jammer: the decoy group is disabled
  dialog.show();
  ASSERT_FALSE(Enabled(dialog, kEjectVelocityY));
  TypeInto(dialog, kEjectVelocityY, "fast");
  ClickOk(dialog);
  // A refused OK keeps the dialog open and shows exactly one message through the scripted UI.
  EXPECT_TRUE(dialog.isVisible());
  ASSERT_EQ(ui.messages.size(), 1u);
  // Box 2 of 3 is the Y box of the Eject Velocity triple. The range given is the full finite float
  // range.
  EXPECT_EQ(ui.messages[0].text,
            "Eject Velocity, box 2 of 3: please enter a number from -3.4028235e+38 to 3.4028235e+38.");
  TypeInto(dialog, kEjectVelocityY, "-4");
  ClickOk(dialog);
  // With a number in the box, OK closes the dialog, and the disabled box's value is still read.
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.values().eject_velocity.y, -4.0f);
}

TEST_F(StoreDialogTest, LayoutIsTidy) {
  StoreDialog dialog;
  MiscStoreValues values = NewMiscStoreValues();
  // Long texts and a filled seeker group give the layout its widest content.
  values.weapon.typeName = "AN/AAQ-X";
  values.weapon.full_name = "Targeting pod with laser designator";
  values.weapon.model_name = "aaqx_pod";
  values.weapon.mass = 200.0f;
  values.store_type_item = 3;
  values.camera_fov = 3.5f;
  values.sight_texture = "pod_sight";
  values.tracking_gate_item = 2;
  values.gimble_angle_item = 2;
  values.seeker_range = 12.0f;
  values.seeker_node_name = "pod_head";
  values.dual_fov = 1;
  values.search_fov = 24.0f;
  values.search_texture = "pod_wide";
  values.mission.nation_name = "USA";
  values.mission.start_year = 1988;
  values.mission.end_year = 2010;
  values.attachment.checked[0] = values.attachment.checked[2] = 1;
  dialog.SetValues(values);
  dialog.show();
  testing::ExpectTidyLayout(dialog, "store-dialog");
  dialog.reject();
}

}  // namespace
}  // namespace ordwright
