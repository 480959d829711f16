/*
 * Tests how a box in a dialog template gets its spoken name from the controls near it, first on a
 * small hand-built template and then on ids from the real weapon dialogs.
 */
#include "ui/control_caption.h"

#include <gtest/gtest.h>

#include "ui/resources/dialog_groups.h"
#include "ui/resources/gun_pod_dialog_template.h"
#include "ui/resources/missile_dialog_template.h"
#include "ui/resources/rocket_pod_dialog_template.h"
#include "ui/resources/weapons_rack_dialog_template.h"

namespace ordwright {
namespace {

TEST(ControlCaption, NamesABoxAfterItsLabel) {
  constexpr ControlTemplate kControls[] = {
      {ControlKind::GroupBox, kNoControlId, "&Data", 0, 0, 200, 100},
      {ControlKind::Label, kNoControlId, "&Mass:", 5, 10, 40, 8},
      {ControlKind::EditBox, 10, "", 50, 8, 40, 12},
      {ControlKind::Label, kNoControlId, "Fish && Chips", 5, 25, 40, 8},
      {ControlKind::ComboBox, 11, "", 50, 23, 40, 80},
      {ControlKind::CheckBox, 12, "&Exported", 5, 40, 40, 10},
      {ControlKind::EditBox, 13, "", 50, 40, 40, 12},
      {ControlKind::Label, kNoControlId, "Offset (a, b)", 5, 60, 40, 8},
      {ControlKind::EditBox, 14, "", 50, 58, 20, 12},
      {ControlKind::EditBox, 15, "", 72, 58, 20, 12},
      {ControlKind::Label, kNoControlId, "Aim", 5, 75, 40, 8},
      {ControlKind::EditBox, 16, "", 50, 73, 20, 12},
      {ControlKind::EditBox, 17, "", 72, 73, 20, 12},
  };
  const DialogTemplate dialog{1, "Test", 200, 100, kControls};
  struct Case {
    int id;
    const char *name;
  };
  // The label before a box names it, with & marks dropped and && kept as one &; a check box names
  // itself, and the box after it gets no name; a label's parenthesised list names each of its
  // boxes, and two boxes under a plain label are counted; unknown ids and kNoControlId give an
  // empty name.
  const Case cases[] = {
      {10, "Mass"},     {11, "Fish & Chips"},    {12, "Exported"},        {13, ""}, {14, "Offset a"},
      {15, "Offset b"}, {16, "Aim, box 1 of 2"}, {17, "Aim, box 2 of 2"}, {99, ""}, {kNoControlId, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(ControlCaption(dialog, c.id), c.name);
  }
}

TEST(ControlCaption, NamesTheBoxesOfTheDialogs) {
  struct Case {
    const DialogTemplate *dialog;
    int id;
    const char *name;
  };
  // Grid boxes add their row and column heading; the expected row numbers fix how each id helper's
  // arguments count, AngleId(2, 0) naming row 3.
  const Case cases[] = {
      {&kMissileDialogTemplate, kMassId, "Mass (kg)"},
      {&kMissileDialogTemplate, kNationNameId, "Nation Name"},
      {&kMissileDialogTemplate, missile_ids::kSeekerRange, "Seeker Range (km)"},
      {&kMissileDialogTemplate, missile_ids::kBoosterPositionY, "Booster Effect Position y"},
      {&kMissileDialogTemplate, kReleaseAnimationId, "ID"},
      {&kRocketPodDialogTemplate, rocket_pod_ids::kNumRockets, "Num. Rockets"},
      {&kRocketPodDialogTemplate, rocket_pod_ids::PositionIds(5)[1], "Rocket Positions, row 5, y"},
      {&kRocketPodDialogTemplate, rocket_pod_ids::PositionIds(32)[2], "Rocket Positions, row 32, z"},
      {&kWeaponsRackDialogTemplate, weapons_rack_ids::AngleId(2, 0),
       "Attachment Positions and Angles, row 3, Yaw"},
      {&kWeaponsRackDialogTemplate, weapons_rack_ids::PositionId(0, 2),
       "Attachment Positions and Angles, row 1, Z"},
      {&kGunPodDialogTemplate, gun_pod_ids::kMuzzlePosition[1], "Muzzle Position, box 2 of 3"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ControlCaption(*c.dialog, c.id), c.name);
  }
}

}  // namespace
}  // namespace ordwright
