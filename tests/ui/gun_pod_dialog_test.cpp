// The Gun Pod dialog: its transfers, the Eject Shells rule with the ejection kept while
// unchecked, its enabling rules, its place in Edit Weapon and New Weapon, and its layout.

#include "ui/dialogs/gun_pod_dialog.h"

#include <gtest/gtest.h>

#include "tests/ui/edit_dialog_test_support.h"
#include <algorithm>

#include "edit_dialog_test_support.h"
#include "ui/dialogs/edit_weapon.h"
#include "ui/resources/gun_pod_dialog_template.h"
#include "ui/scripted_ui_services.h"
#include "weapons/weapon_finalize.h"

namespace ordwright {
namespace {

using namespace gun_pod_ids;
using testing::Box;
using testing::Check;
using testing::Click;
using testing::ClickOk;
using testing::TypeInto;
using testing::WhenDialogOpens;

// Exact float comparison per component.
bool SameVec(const Vec3 &a, const Vec3 &b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool SameBytes(const WeaponRecord &a, const WeaponRecord &b) {
  return std::ranges::equal(a.bytes(), b.bytes());
}

// Distinct nonzero ejection values, so a test can tell whether the stored ejection survived or was
// replaced by the boxes' zeros.
constexpr Vec3 kStoredEjectPosition{0.5f, -0.25f, 1.0f};
constexpr Vec3 kStoredEjectVelocity{0.0f, -3.0f, 2.0f};

// A finalized gun pod; its ejection position and velocity are held whatever `eject_shells`.
std::unique_ptr<WeaponRecord> SamplePod(std::int32_t eject_shells) {
  auto record = WeaponRecord::Create(WeaponDataType::kGunPod);
  GunPodData &pod = record->As<GunPodData>();
  SetText(pod.header.TypeName, "SUU-23");
  SetText(pod.header.FullName, "SUU-23/A gun pod");
  pod.header.Mass = 780.0f;
  pod.header.Diameter = 0.56f;
  pod.header.Length = 5.05f;
  SetText(pod.header.NationName, "USA");
  pod.header.StartYear = 1967;
  pod.header.Availability = 3;
  pod.header.AttachmentType = NationBit(2) | NationBit(15);
  SetText(pod.GunTypeName, "M61");
  pod.MaxRounds = 1200;
  pod.MuzzlePosition = {0.0f, 0.1f, 2.6f};
  pod.AimDirection = {0.0f, 0.0f, 1.0f};
  pod.LightPosition = {0.0f, -0.2f, 2.4f};
  // The ejection is set even when eject_shells is 0, the case in which the dialog must keep it.
  pod.EjectShells = eject_shells;
  pod.EjectPosition = kStoredEjectPosition;
  pod.EjectVelocity = kStoredEjectVelocity;
  FinalizeRecord(*record);
  return record;
}

TEST(GunPodValues, RecordGoesThroughBothTransfersUnchanged) {
  const auto record = SamplePod(1);
  const GunPodValues values = LoadGunPodValues(record->As<GunPodData>());
  EXPECT_EQ(values.gun_type_name, "M61");
  EXPECT_EQ(values.max_rounds, 1200);
  EXPECT_TRUE(SameVec(values.light_position, {0.0f, -0.2f, 2.4f}));
  EXPECT_EQ(values.eject_shells, 1);
  EXPECT_TRUE(SameVec(values.eject_velocity, kStoredEjectVelocity));
  WeaponRecord stored = *record;
  StoreGunPodValues(values, stored.As<GunPodData>());
  // A load and store with no edits reproduce every byte of the finalized pod.
  EXPECT_TRUE(SameBytes(stored, *record));
}

TEST(GunPodValues, AmmoIsStoredAsTypedAndFlagsAreCleared) {
  auto record = SamplePod(1);
  GunPodData &pod = record->As<GunPodData>();
  // Rail launched has no box, so Store must drop it.
  pod.header.weapon_flags |= weapon_flags::kRailLaunched;  // no box for it
  GunPodValues values = LoadGunPodValues(pod);
  values.max_rounds = -5;
  StoreGunPodValues(values, pod);
  // A negative count is stored as typed, with no clamping.
  EXPECT_EQ(pod.MaxRounds, -5);
  // Store sets weapon_flags to exactly the two role bits, whatever was there before.
  EXPECT_EQ(pod.header.weapon_flags, weapon_flags::kRoleAirToAir | weapon_flags::kRoleAirToGround);
  EXPECT_EQ(pod.header.weapon_class, weapon_class::kGunPod);
}

TEST(GunPodValues, UncheckedEjectShowsZerosAndKeepsTheStoredEjection) {
  auto record = SamplePod(0);
  GunPodData &pod = record->As<GunPodData>();
  GunPodValues values = LoadGunPodValues(pod);
  // Unchecked Eject Shells loads zero vectors for position and velocity, not the stored ones.
  EXPECT_TRUE(SameVec(values.eject_position, {}));
  EXPECT_TRUE(SameVec(values.eject_velocity, {}));
  values.eject_position = {9.0f, 9.0f, 9.0f};
  StoreGunPodValues(values, pod);
  EXPECT_EQ(pod.EjectShells, 0);
  // The 9s typed while unchecked are ignored, and the stored ejection stays.
  EXPECT_TRUE(SameVec(pod.EjectPosition, kStoredEjectPosition));
  EXPECT_TRUE(SameVec(pod.EjectVelocity, kStoredEjectVelocity));
}

class GunPodDialogTest : public testing::ScriptedUiTest {
 protected:
  void SetUp() override { ResetRememberedDialogPlacements(); }
};

TEST_F(GunPodDialogTest, CheckingEjectShellsStoresTheTypedEjectionAndUncheckingKeepsIt) {
  auto record = SamplePod(0);
  WhenDialogOpens([](EditDialog &dialog) {
    // The boxes open showing 0 and disabled, matching the zeros loaded for an unchecked record.
    for (const int id : kEjectPosition) {
      EXPECT_EQ(Box(dialog, id)->text(), "0");
      EXPECT_FALSE(Box(dialog, id)->isEnabled());
    }
    // Checking Eject Shells enables the ejection boxes.
    Click(dialog, kEjectShells);
    for (const int id : kEjectVelocity) EXPECT_TRUE(Box(dialog, id)->isEnabled());
    TypeInto(dialog, kEjectPosition[0], "0.3");
    TypeInto(dialog, kEjectPosition[1], "0.2");
    TypeInto(dialog, kEjectPosition[2], "0.1");
    ClickOk(dialog);
  });
  ASSERT_TRUE(RunEditDialog(nullptr, *record));
  // pod refers into record, so it also shows the result of the second run.
  const GunPodData &pod = record->As<GunPodData>();
  EXPECT_EQ(pod.EjectShells, 1);
  EXPECT_TRUE(SameVec(pod.EjectPosition, {0.3f, 0.2f, 0.1f}));
  // Velocity was not typed, so its boxes still read 0 and the stored velocity is overwritten with
  // zeros.
  EXPECT_TRUE(SameVec(pod.EjectVelocity, {}));  // the boxes showed 0

  WhenDialogOpens([](EditDialog &dialog) {
    // The second run loads the now checked record, so the typed position shows.
    EXPECT_EQ(Box(dialog, kEjectPosition[0])->text(), "0.3");
    Click(dialog, kEjectShells);
    EXPECT_FALSE(Box(dialog, kEjectPosition[0])->isEnabled());
    TypeInto(dialog, kEjectPosition[0], "7");
    ClickOk(dialog);
  });
  ASSERT_TRUE(RunEditDialog(nullptr, *record));
  EXPECT_EQ(pod.EjectShells, 0);
  // Set to 7 after unchecking, the box is not stored, and the position stays 0.3, 0.2, 0.1.
  EXPECT_TRUE(SameVec(pod.EjectPosition, {0.3f, 0.2f, 0.1f}));
}

TEST_F(GunPodDialogTest, EjectShellsThreeOpensCheckedAndIsKeptUntouched) {
  auto record = SamplePod(3);
  WhenDialogOpens([](EditDialog &dialog) {
    // 3 is not a plain check value, yet the box opens checked with the stored ejection shown, -3
    // for velocity y.
    EXPECT_TRUE(Check(dialog, kEjectShells)->isChecked());
    for (const int id : kEjectVelocity) EXPECT_TRUE(Box(dialog, id)->isEnabled());
    EXPECT_EQ(Box(dialog, kEjectVelocity[1])->text(), "-3");
    ClickOk(dialog);
  });
  ASSERT_TRUE(RunEditDialog(nullptr, *record));
  const GunPodData &pod = record->As<GunPodData>();
  // Unedited, OK keeps the 3 and both stored ejection vectors.
  EXPECT_EQ(pod.EjectShells, 3);
  EXPECT_TRUE(SameVec(pod.EjectPosition, kStoredEjectPosition));
  EXPECT_TRUE(SameVec(pod.EjectVelocity, kStoredEjectVelocity));
}

TEST_F(GunPodDialogTest, ExportedEnablesTheExportBoxes) {
  GunPodDialog dialog;
  dialog.show();
  const int export_ids[] = {1119, 1129, kExportAvailabilityId};
  // On a fresh dialog with no values, the three export controls start disabled, and clicking
  // control 1117 enables all of them.
  for (const int id : export_ids) EXPECT_FALSE(dialog.control(id)->isEnabled()) << id;
  Click(dialog, 1117);
  for (const int id : export_ids) EXPECT_TRUE(dialog.control(id)->isEnabled()) << id;
  dialog.reject();
}

TEST_F(GunPodDialogTest, NewWeaponMakesAGunPodAndCancelMakesNothing) {
  WhenDialogOpens([](EditDialog &dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Edit Gun Pod Data");
    TypeInto(dialog, kTypeNameId, "GPU-5");
    TypeInto(dialog, kMaxRounds, "-5");
    TypeInto(dialog, kMuzzlePosition[2], "3");
    ClickOk(dialog);
  });
  const auto record = RunNewWeaponDialog(nullptr, WeaponDataType::kGunPod);
  ASSERT_NE(record, nullptr);
  const GunPodData &pod = record->As<GunPodData>();
  EXPECT_EQ(TextOf(pod.header.TypeName), "GPU-5");
  // -5 rounds passes validation and is stored as typed.
  EXPECT_EQ(pod.MaxRounds, -5);
  EXPECT_EQ(pod.MuzzlePosition.z, 3.0f);
  EXPECT_EQ(pod.header.WeaponDataType, ToCode(WeaponDataType::kGunPod));

  WhenDialogOpens([](EditDialog &dialog) { dialog.reject(); });
  // Rejecting the New dialog yields no record.
  EXPECT_EQ(RunNewWeaponDialog(nullptr, WeaponDataType::kGunPod), nullptr);
}

TEST_F(GunPodDialogTest, LayoutIsTidy) {
  GunPodDialog dialog;
  dialog.SetValues(LoadGunPodValues(SamplePod(1)->As<GunPodData>()));
  dialog.show();
  // Checks the layout of the filled dialog under the name gun-pod-dialog.
  testing::ExpectTidyLayout(dialog, "gun-pod-dialog");
  dialog.reject();
}

}  // namespace
}  // namespace ordwright
