// The Rocket Pod dialog: its transfers, the 32 position rows, the count clamp, its
// enabling rule, its place in Edit Weapon and New Weapon, and its layout.

#include "ui/dialogs/rocket_pod_dialog.h"

#include <gtest/gtest.h>

#include "tests/ui/edit_dialog_test_support.h"
#include <algorithm>
#include <climits>
#include <set>
#include <string>

#include "edit_dialog_test_support.h"
#include "weapons/box_text.h"
#include "ui/dialogs/edit_weapon.h"
#include "ui/resources/rocket_pod_dialog_template.h"
#include "ui/scripted_ui_services.h"
#include "weapons/weapon_finalize.h"

namespace ordwright {
namespace {

using namespace rocket_pod_ids;
using testing::Box;
using testing::Check;
using testing::Click;
using testing::ClickOk;
using testing::TypeInto;
using testing::WhenDialogOpens;

// Row k (1 to 32) holds k, k + 0.5, -k: every row differs, and each shows in six digits.
Vec3 RowPosition(int row) { return {float(row), float(row) + 0.5f, -float(row)}; }

// A finalized rocket pod with every field the dialog edits set, four rockets and all
// 32 rows filled.
std::unique_ptr<WeaponRecord> SamplePod() {
  // Create makes a rocket pod record, and As<RocketPodData> edits its fields in place.
  auto record = WeaponRecord::Create(WeaponDataType::kRocketPod);
  RocketPodData &pod = record->As<RocketPodData>();
  WeaponHeader &header = pod.header;
  SetText(header.TypeName, "LAU-3");
  SetText(header.FullName, std::string(100, 'F'));  // more than 63 bytes: the field holds 127
  SetText(header.ModelName, "lau3");
  header.Mass = 195.5f;
  header.Diameter = 0.4f;
  header.Length = 2.5f;
  SetText(header.NationName, "USA");
  header.StartYear = 1962;
  header.EndYear = 1990;
  header.Availability = 2;
  header.BaseQuantity = 40;
  header.Exported = 1;
  header.ExportStartYear = 1965;
  header.ExportEndYear = 1985;
  header.ExportAvailability = 1;
  header.AttachmentType = NationBit(0) | NationBit(14) | NationBit(18);
  header.weapon_flags = weapon_flags::kRailLaunched | weapon_flags::kShowRockets;
  SetText(pod.RocketTypeName, "FFAR");
  pod.NumRockets = 4;
  pod.ROF = 20.0f;
  SetText(pod.FireEffectName, "RocketFlash");
  pod.FireEffectTime = 0.25f;
  SetText(pod.FrontCoverNodeName, "front_cap");
  SetText(pod.RearCoverNodeName, "rear_cap");
  // All kMaxRockets rows are filled even though NumRockets is 4, so the tests can check that rows
  // past the count still load, show and store.
  for (int row = 1; row <= kMaxRockets; ++row) pod.RocketPosition[row - 1] = RowPosition(row);
  // Finalized so the record already holds the derived fields a store rewrites. Otherwise the byte
  // comparisons below would differ.
  FinalizeRecord(*record);
  return record;
}

// Compares the whole byte image of both records, so any field changed by a transfer shows up.
bool SameBytes(const WeaponRecord &a, const WeaponRecord &b) {
  return std::ranges::equal(a.bytes(), b.bytes());
}

TEST(RocketPodValues, RecordGoesThroughBothTransfersUnchanged) {
  const auto record = SamplePod();
  const RocketPodValues values = LoadRocketPodValues(record->As<RocketPodData>());
  EXPECT_EQ(values.rail_launched, 1);
  EXPECT_EQ(values.show_rockets, 1);
  EXPECT_EQ(values.rocket_type_name, "FFAR");
  EXPECT_EQ(values.num_rockets, 4);
  EXPECT_EQ(values.fire_effect_name, "RocketFlash");
  EXPECT_EQ(values.front_cover_node_name, "front_cap");
  EXPECT_EQ(values.rear_cover_node_name, "rear_cap");
  for (int row = 1; row <= kMaxRockets; ++row) {
    EXPECT_EQ(values.positions[row - 1].z, -float(row)) << "row " << row;
  }

  // The copy receives the store. An unchanged byte image proves the load and store are exact
  // inverses for this sample.
  WeaponRecord stored = *record;
  StoreRocketPodValues(values, stored.As<RocketPodData>());
  EXPECT_TRUE(SameBytes(stored, *record));
}

TEST(RocketPodValues, NumRocketsIsClampedToZeroToThirtyTwo) {
  struct Case {
    std::int32_t typed;
    std::int32_t stored;
  };
  // The store clamps rather than refuses: -3 and INT_MIN give 0, while 40 and INT_MAX give 32.
  // Bounds 0 and 32 are kept as typed.
  const Case cases[] = {{-3, 0}, {0, 0}, {1, 1}, {31, 31}, {32, 32}, {40, 32}, {INT_MIN, 0}, {INT_MAX, 32}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.typed);
    auto record = SamplePod();
    RocketPodValues values = LoadRocketPodValues(record->As<RocketPodData>());
    values.num_rockets = c.typed;
    StoreRocketPodValues(values, record->As<RocketPodData>());
    EXPECT_EQ(record->As<RocketPodData>().NumRockets, c.stored);
  }
}

// The weapon flags are rebuilt only from the dialog's boxes. kStreamlined and kRetarded have no
// box and drop out, and unchecked rail launch clears kRailLaunched. kShowRockets stays, and
// kRoleAirToGround is added. fire_interval comes from rof as its inverse: 4 rounds per second give
// 0.25.
TEST(RocketPodValues, StoreRebuildsTheFlagsAndFinalizes) {
  auto record = SamplePod();
  RocketPodData &pod = record->As<RocketPodData>();
  pod.header.weapon_flags |= weapon_flags::kStreamlined | weapon_flags::kRetarded;  // no box for these
  RocketPodValues values = LoadRocketPodValues(pod);
  values.rail_launched = 0;
  values.rof = 4.0f;
  StoreRocketPodValues(values, pod);
  EXPECT_EQ(pod.header.weapon_flags, weapon_flags::kShowRockets | weapon_flags::kRoleAirToGround);
  EXPECT_EQ(pod.header.WeaponDataType, ToCode(WeaponDataType::kRocketPod));
  EXPECT_EQ(pod.header.weapon_class, weapon_class::kRocketPod);
  EXPECT_EQ(pod.fire_interval, 0.25f);
}

class RocketPodDialogTest : public testing::ScriptedUiTest {
 protected:
  // Clears remembered placements before each test so no dialog position carries over from an
  // earlier one.
  void SetUp() override { ResetRememberedDialogPlacements(); }
};

// Every position box is enabled and filled, including rows past the four rockets, and shows its
// value as ShowNumberBox formats it.
TEST_F(RocketPodDialogTest, RowBoxesFollowTheirIdsAndAreAlwaysEnabled) {
  const auto record = SamplePod();  // four rockets
  RocketPodDialog dialog;
  dialog.SetValues(LoadRocketPodValues(record->As<RocketPodData>()));
  dialog.show();
  std::set<int> ids;
  for (int row = 1; row <= kPositionRows; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    const Vec3 position = RowPosition(row);
    const std::array<int, 3> row_ids = PositionIds(row);
    const float expected[3] = {position.x, position.y, position.z};
    for (int axis = 0; axis < 3; ++axis) {
      QLineEdit *box = Box(dialog, row_ids[axis]);
      ASSERT_NE(box, nullptr);
      EXPECT_TRUE(box->isEnabled());
      EXPECT_EQ(box->text().toStdString(), ShowNumberBox(expected[axis]));
      ids.insert(row_ids[axis]);
    }
  }
  // 32 rows of three axes make 96, so no two boxes share an id.
  EXPECT_EQ(ids.size(), 96u);
  // Row 1's x id stands apart from its y and z. From y of row 1 on, the ids run consecutively: row
  // 2 starts at 1118 and row 32 ends at 1210.
  EXPECT_EQ(PositionIds(1), (std::array<int, 3>{1092, 1116, 1117}));
  EXPECT_EQ(PositionIds(2), (std::array<int, 3>{1118, 1119, 1120}));
  EXPECT_EQ(PositionIds(32), (std::array<int, 3>{1208, 1209, 1210}));
  dialog.reject();
}

TEST_F(RocketPodDialogTest, TypingIntoRowTenChangesTheTenthTripleWithFourRockets) {
  auto record = SamplePod();
  const WeaponRecord before = *record;
  WhenDialogOpens([](EditDialog &dialog) {
    const std::array<int, 3> row10 = PositionIds(10);
    TypeInto(dialog, row10[0], "1.5");
    TypeInto(dialog, row10[1], "-2");
    // The box accepts exponent notation: 1e3 stores as 1000.
    TypeInto(dialog, row10[2], "1e3");
    ClickOk(dialog);
  });
  ASSERT_TRUE(RunEditDialog(nullptr, *record));
  const RocketPodData &pod = record->As<RocketPodData>();
  EXPECT_EQ(pod.NumRockets, 4);
  EXPECT_EQ(pod.RocketPosition[9].x, 1.5f);
  EXPECT_EQ(pod.RocketPosition[9].y, -2.0f);
  EXPECT_EQ(pod.RocketPosition[9].z, 1000.0f);
  // Everything else went through the dialog unchanged.
  WeaponRecord expected = before;
  // The expected record is the original with only the tenth triple replaced, so any other change
  // would fail the byte comparison.
  expected.As<RocketPodData>().RocketPosition[9] = {1.5f, -2.0f, 1000.0f};
  EXPECT_TRUE(SameBytes(*record, expected));
}

TEST_F(RocketPodDialogTest, EveryPositionBoxMustHoldANumber) {
  // Checks the first row, a middle row and the last row.
  for (const int row : {1, 9, 32}) {
    SCOPED_TRACE(row);
    // Cleared for each row so the single expected message is this row's.
    ui.messages.clear();
    RocketPodDialog dialog;
    dialog.show();
    const int id = PositionIds(row)[2];
    TypeInto(dialog, id, "z");
    // A box without a number keeps the dialog open. The message names the row and axis, and focus
    // moves to the offending box.
    ClickOk(dialog);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Rocket Positions, row " + std::to_string(row) +
                                       ", z: please enter a number from -3.4028235e+38 to 3.4028235e+38.");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.focusWidget(), Box(dialog, id));
    dialog.reject();
  }
}

TEST_F(RocketPodDialogTest, ExportedEnablesTheExportBoxes) {
  RocketPodDialog dialog;
  dialog.show();
  const int export_ids[] = {1213, 1224, kExportAvailabilityId};
  // These export boxes start disabled and are enabled by clicking the Exported box, id 1211, which
  // also sets mission.exported.
  for (const int id : export_ids) EXPECT_FALSE(dialog.control(id)->isEnabled()) << id;
  Click(dialog, 1211);
  for (const int id : export_ids) EXPECT_TRUE(dialog.control(id)->isEnabled()) << id;
  EXPECT_EQ(dialog.values().mission.exported, 1);
  dialog.reject();
}

TEST_F(RocketPodDialogTest, NewWeaponMakesARocketPodFromTheTypedValues) {
  WhenDialogOpens([this](EditDialog &dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Edit Rocket Pod Data");
    TypeInto(dialog, kTypeNameId, "UB-32");
    // Typing 40 gets a refusal with a message in the dialog, while a direct store would clamp it
    // to 32.
    TypeInto(dialog, kNumRockets, "40");
    TypeInto(dialog, kRof, "10");
    Click(dialog, kShowRockets);
    ClickOk(dialog);
    // More rockets than a pod holds are refused, not cut to 32 without a word.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Num. Rockets: please enter an integer from 0 to 32.");
    EXPECT_EQ(dialog.focusWidget(), Box(dialog, kNumRockets));
    TypeInto(dialog, kNumRockets, "32");
    ClickOk(dialog);
  });
  const auto record = RunNewWeaponDialog(nullptr, WeaponDataType::kRocketPod);
  ASSERT_NE(record, nullptr);
  const RocketPodData &pod = record->As<RocketPodData>();
  EXPECT_EQ(TextOf(pod.header.TypeName), "UB-32");
  EXPECT_EQ(pod.NumRockets, 32);
  // rof 10 stores a fire_interval of 0.1.
  EXPECT_EQ(pod.fire_interval, 0.1f);
  EXPECT_EQ(pod.header.weapon_flags, weapon_flags::kShowRockets | weapon_flags::kRoleAirToGround);
  EXPECT_EQ(pod.header.WeaponDataType, ToCode(WeaponDataType::kRocketPod));
}

TEST_F(RocketPodDialogTest, LayoutIsTidy) {
  const auto record = SamplePod();
  RocketPodDialog dialog;
  dialog.SetValues(LoadRocketPodValues(record->As<RocketPodData>()));
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Edit Rocket Pod Data");
  // Checks the layout of the filled dialog under the name rocket-pod-dialog.
  testing::ExpectTidyLayout(dialog, "rocket-pod-dialog");
  dialog.reject();
}

}  // namespace
}  // namespace ordwright
