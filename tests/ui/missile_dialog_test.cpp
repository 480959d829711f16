/*
 * Checks MissileDialog's enable rules and its values round trip. Each test sets values with
 * SetValues before showing the dialog, then drives it with the Click, Pick and Enabled helpers
 * from test support. The guidance item decides which seeker and guidance controls are enabled,
 * whether it is set at opening or picked later. The rocket pod box greys the nation and mission
 * controls but keeps their values. Loading from and storing to MissileData through
 * LoadMissileValues and StoreMissileValues shows what OK writes back.
 */
#include "ui/dialogs/missile_dialog.h"

#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/ui/edit_dialog_test_support.h"
#include "ui/resources/dialog_groups.h"
#include "ui/resources/missile_dialog_template.h"
#include "ui/scripted_ui_services.h"

namespace ordwright {
namespace {

using namespace missile_ids;
using testing::Click;
using testing::Enabled;
using testing::Pick;

// This reuses ScriptedUiTest as the fixture and adds nothing.
class MissileDialogTest : public testing::ScriptedUiTest {};

TEST_F(MissileDialogTest, HasTheTemplatesCaption) {
  MissileDialog dialog;
  EXPECT_EQ(dialog.windowTitle(), "Edit Missile Data");
}

TEST_F(MissileDialogTest, GuidanceItemEnablesItsControls) {
  struct Case {
    const char *name;
    int item;
    bool guided;
    bool frequency;
    bool aspect;
    bool display;
  };
  // Each row gives an item index in the guidance combo and whether each group of controls should
  // be enabled for it.
  const Case cases[] = {
      {"none", 0, false, false, false, false},         {"wire", 1, true, false, false, false},
      {"tv homing", 5, true, false, false, true},      {"iir homing", 6, true, false, false, true},
      {"anti-radiation", 9, true, true, false, false}, {"heat seeking", 10, true, false, true, false},
      {"active radar", 13, true, false, false, false},
  };
  // Every guided item enables all of these controls, and item 0 disables them.
  const int guided_ids[] = {kAccuracy,          kMaxLaunchG,          kLockonChance,
                           kLaunchReliability, kMaxTurnRate,         kSeekerFov,
                           kSeekerGimbleLimit, kSeekerTrackRate,     kSeekerRange,
                           kArmingTime,        kNoiseRejection,      kCounterCountermeasure,
                           kMinLaunchRange,    kMaxLaunchRange,      kDuration,
                           kTerminalGuidance,  kMidCourseCorrection, kTargetMemory,
                           kHomeOnJam,         kOpticalBackup,       kIffInterrogator,
                           kSeekerUncage,      kSeekerSlave,         kHasGrowl,
                           kSeaSkimming,       kTerminalPopUp};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool at_opening : {true, false}) {
      SCOPED_TRACE(at_opening ? "at opening" : "on selection change");
      MissileDialog dialog;
      MissileValues values = NewMissileValues();
      // For the selection-change pass the dialog opens on another item so that Pick makes a real
      // change: item 10 when the case is 0, otherwise 0. For example, "wire" opens on 0 and then
      // picks 1.
      values.guidance_item = at_opening ? c.item : (c.item == 0 ? 10 : 0);
      dialog.SetValues(values);
      dialog.show();
      if (!at_opening) Pick(dialog, kGuidanceType, c.item);
      for (const int id : guided_ids) EXPECT_EQ(Enabled(dialog, id), c.guided) << id;
      EXPECT_EQ(Enabled(dialog, kFrequencyCoverage), c.frequency);
      EXPECT_EQ(Enabled(dialog, kTargetAspect), c.aspect);
      EXPECT_EQ(Enabled(dialog, kTrackingGateDisplay), c.display);
      EXPECT_EQ(Enabled(dialog, kGimbleAngleDisplay), c.display);
      EXPECT_EQ(Enabled(dialog, kBypassTvFilter), c.display);
      // The warhead and booster controls stay enabled whatever the guidance.
      EXPECT_TRUE(Enabled(dialog, kWarheadType));
      EXPECT_TRUE(Enabled(dialog, kBoosterStart));
    }
  }
}

TEST_F(MissileDialogTest, RocketPodGreysNationsAndMissionButKeepsTheirValues) {
  MissileDialog dialog;
  MissileValues values = NewMissileValues();
  // These values are set before the rocket pod is clicked, to show that they outlive it.
  values.mission.exported = 1;
  values.mission.start_year = 1975;
  values.attachment.checked[8] = 1;  // Israel
  dialog.SetValues(values);
  dialog.show();
  // Export start is enabled before the click because exported is 1.
  EXPECT_TRUE(Enabled(dialog, kMissileMissionIds.export_start));

  Click(dialog, kRocketPod);
  for (const int id : kMissileAttachmentIds) EXPECT_FALSE(Enabled(dialog, id)) << id;
  for (const int id : {kNationNameId, kStartYearId, kMissileMissionIds.end_year, kAvailabilityId,
                       kMissileMissionIds.base_quantity, kMissileMissionIds.exported,
                       kMissileMissionIds.export_start, kMissileMissionIds.export_end, kExportAvailabilityId}) {
    EXPECT_FALSE(Enabled(dialog, id)) << id;
  }
  Click(dialog, kEditOkId);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // The rocket pod is stored, and the disabled nation and mission values come back as they were
  // set.
  EXPECT_EQ(dialog.values().rocket_pod, 1);
  EXPECT_EQ(dialog.values().mission.start_year, 1975);
  EXPECT_EQ(dialog.values().mission.exported, 1);
  EXPECT_EQ(dialog.values().attachment.checked[8], 1);
}

TEST_F(MissileDialogTest, RocketPodAtOpeningKeepsExportBoxesOffAndUncheckingRestoresThem) {
  MissileDialog dialog;
  MissileValues values = NewMissileValues();
  values.rocket_pod = 1;
  values.mission.exported = 1;
  dialog.SetValues(values);
  dialog.show();
  // With the rocket pod set at opening, export end stays disabled even though exported is 1.
  EXPECT_FALSE(Enabled(dialog, kMissileMissionIds.export_end));
  EXPECT_FALSE(Enabled(dialog, 1118));  // Israel in this dialog
  Click(dialog, kRocketPod);
  EXPECT_TRUE(Enabled(dialog, 1118));
  EXPECT_TRUE(Enabled(dialog, kMissileMissionIds.export_end));
  // Exported was 1, so this click turns it off, which disables export end again.
  Click(dialog, kMissileMissionIds.exported);
  EXPECT_FALSE(Enabled(dialog, kMissileMissionIds.export_end));
  dialog.reject();
}

TEST_F(MissileDialogTest, SustainerAndClusterRules) {
  MissileDialog dialog;
  dialog.SetValues(NewMissileValues());
  dialog.show();
  const int sustainer_ids[] = {kSustainerDuration,  kSustainerAccel,     kSustainerEffectName,
                              kSustainerSoundName, kSustainerPositionX, kSustainerPositionY,
                              kSustainerPositionZ};
  // NewMissileValues leaves the sustainer off, so its controls start disabled, and so do the
  // cluster bomblets.
  for (const int id : sustainer_ids) EXPECT_FALSE(Enabled(dialog, id)) << id;
  EXPECT_FALSE(Enabled(dialog, kClusterBomblets));
  Click(dialog, kSustainer);
  for (const int id : sustainer_ids) EXPECT_TRUE(Enabled(dialog, id)) << id;
  // Warhead item 12 enables both cluster controls.
  Pick(dialog, kWarheadType, 12);
  EXPECT_TRUE(Enabled(dialog, kClusterBomblets));
  EXPECT_TRUE(Enabled(dialog, kClusterDispersion));
  dialog.reject();
}

TEST_F(MissileDialogTest, AspectStaysShownButDisabledForOtherGuidance) {
  MissileData missile{};
  missile.munition.GuidanceType = 3;
  missile.CapabilityFlags = 0x400;
  MissileDialog dialog;
  dialog.SetValues(LoadMissileValues(missile));
  dialog.show();
  auto *aspect = qobject_cast<QComboBox *>(dialog.control(kTargetAspect));
  // The loaded value stays shown in the aspect combo even though guidance type 3 disables it.
  EXPECT_EQ(aspect->currentText(), "All Aspect");
  EXPECT_FALSE(aspect->isEnabled());
  Click(dialog, kEditOkId);
  StoreMissileValues(dialog.values(), missile);
  // Once OK is pressed, the value of the disabled aspect control is not written back, so bit 0x400
  // ends up cleared.
  EXPECT_EQ(missile.CapabilityFlags & 0x400u, 0u);
}

TEST_F(MissileDialogTest, FrequencySelectionChangedBeforeOkIsSaved) {
  MissileData missile{};
  missile.munition.GuidanceType = 9;
  missile.CapabilityFlags = 0x10000;
  MissileDialog dialog;
  dialog.SetValues(LoadMissileValues(missile));
  dialog.show();
  // The loaded flags select "Microwave Freq." in the frequency combo.
  EXPECT_EQ(qobject_cast<QComboBox *>(dialog.control(kFrequencyCoverage))->currentText(), "Microwave Freq.");
  Pick(dialog, kFrequencyCoverage, 1);
  Click(dialog, kEditOkId);
  StoreMissileValues(dialog.values(), missile);
  // After picking item 1, CapabilityFlags holds exactly 0x2000, so the bit that was loaded no
  // longer remains.
  EXPECT_EQ(missile.CapabilityFlags, 0x2000u);
}

}  // namespace
}  // namespace ordwright
