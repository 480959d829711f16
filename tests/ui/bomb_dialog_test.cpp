/*
 * Drives a shown BombDialog through the scripted-UI fixture and checks which controls are enabled.
 * Guidance fields follow the guidance combo, and display fields are enabled only for items 2 and
 * 3. Cluster fields follow the warhead item, the drag multiplier follows the retarded box, and
 * export fields follow the exported box. Nation check boxes must map to their attachment slots.
 */
#include "ui/dialogs/bomb_dialog.h"

#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/ui/edit_dialog_test_support.h"
#include "ui/resources/bomb_dialog_template.h"
#include "ui/resources/dialog_groups.h"
#include "ui/scripted_ui_services.h"

namespace ordwright {
namespace {

using namespace bomb_ids;
using testing::Click;
using testing::Enabled;
using testing::Pick;

// These are enabled for any guidance item other than 0, including typed text (-1).
constexpr int kGuidanceRuleIds[] = {kAccuracy,  kMaxLaunchG,      kLaunchReliability, kMaxTurnRate,
                                    kSeekerFov, kSeekerTrackRate, kSeekerRange,       kArmingTime};
// These are enabled only for items 2 and 3, tv and iir.
constexpr int kDisplayRuleIds[] = {kTrackingGateDisplay, kGimbleAngleDisplay, kBypassTvFilter};

class BombDialogTest : public testing::ScriptedUiTest {};

TEST_F(BombDialogTest, HasTheTemplatesCaption) {
  BombDialog dialog;
  EXPECT_EQ(dialog.windowTitle(), "Edit Bomb Data");
}

TEST_F(BombDialogTest, GuidanceAndDisplayRulesFollowTheGuidanceItem) {
  struct Case {
    const char *name;
    int item;
    bool guided;
    bool display;
  };
  const Case cases[] = {{"none", 0, false, false}, {"laser", 1, true, false},
                        {"tv", 2, true, true},     {"iir", 3, true, true},
                        {"gps", 4, true, false},   {"typed text", -1, true, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool at_opening : {true, false}) {
      SCOPED_TRACE(at_opening ? "at opening" : "on selection change");
      BombDialog dialog;
      BombValues values = NewBombValues();
      // For the selection-change run the dialog opens on another item first, 2 when the target is
      // 0 and 0 otherwise, so Pick really changes the selection.
      values.guidance_item = at_opening ? c.item : (c.item == 0 ? 2 : 0);
      dialog.SetValues(values);
      dialog.show();
      if (!at_opening) Pick(dialog, kGuidanceType, c.item);
      for (const int id : kGuidanceRuleIds) EXPECT_EQ(Enabled(dialog, id), c.guided) << id;
      for (const int id : kDisplayRuleIds) EXPECT_EQ(Enabled(dialog, id), c.display) << id;
      // Never part of the guidance rule.
      EXPECT_TRUE(Enabled(dialog, kSeekerGimbleLimit));
      EXPECT_TRUE(Enabled(dialog, kLockonChance));
    }
  }
}

TEST_F(BombDialogTest, ClusterDragAndExportRules) {
  BombDialog dialog;
  BombValues values = NewBombValues();
  // Warhead item 13 is a cluster warhead and the bomb starts retarded, so cluster fields and the
  // multiplier start enabled. It starts unexported, so the export fields start disabled.
  values.warhead.item = 13;
  values.retarded = 1;
  dialog.SetValues(values);
  dialog.show();
  EXPECT_TRUE(Enabled(dialog, kClusterBomblets));
  EXPECT_TRUE(Enabled(dialog, kClusterDispersion));
  EXPECT_TRUE(Enabled(dialog, kDragAreaMultiplier));
  EXPECT_FALSE(Enabled(dialog, kBombMissionIds.export_start));
  EXPECT_FALSE(Enabled(dialog, kBombMissionIds.export_end));
  EXPECT_FALSE(Enabled(dialog, kExportAvailabilityId));

  Pick(dialog, kWarheadType, 14);
  EXPECT_FALSE(Enabled(dialog, kClusterBomblets));
  EXPECT_FALSE(Enabled(dialog, kClusterDispersion));
  Pick(dialog, kWarheadType, 8);
  EXPECT_TRUE(Enabled(dialog, kClusterBomblets));

  // Clicking turns retarded off, which disables the multiplier.
  Click(dialog, kRetarded);
  EXPECT_FALSE(Enabled(dialog, kDragAreaMultiplier));
  Click(dialog, kBombMissionIds.exported);
  EXPECT_TRUE(Enabled(dialog, kBombMissionIds.export_start));
  EXPECT_TRUE(Enabled(dialog, kBombMissionIds.export_end));
  EXPECT_TRUE(Enabled(dialog, kExportAvailabilityId));
  dialog.reject();
}

TEST_F(BombDialogTest, NationBoxesUseTheBombIds) {
  BombDialog dialog;
  BombValues values = NewBombValues();
  values.attachment.checked[10] = 1;  // China
  dialog.SetValues(values);
  dialog.show();
  EXPECT_EQ(dialog.control(1118)->property("text").toString(), "China");
  EXPECT_TRUE(dialog.control(1118)->property("checked").toBool());
  Click(dialog, 1128);  // Yugoslavia
  // OK stores the clicked box into its slot and leaves the slot that was already checked as it
  // was.
  Click(dialog, kEditOkId);
  EXPECT_EQ(dialog.values().attachment.checked[18], 1);
  EXPECT_EQ(dialog.values().attachment.checked[10], 1);
}

}  // namespace
}  // namespace ordwright
