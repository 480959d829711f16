/*
 * Builds the control list for the Edit Fuel Tank Data dialog, 407 x 181 dialog units, and exposes
 * it as kFuelTankDialogTemplate. The pieces are passed to JoinControls top to bottom: the shared
 * Weapon Data group, then the tank's own labelled rows, then an unlabelled frame on the right
 * holding the asymmetry controls.
 */
#include "ui/resources/fuel_tank_dialog_template.h"

#include "ui/resources/dialog_groups.h"

namespace ordwright {

namespace {

using namespace fuel_tank_ids;

// The rows below the Weapon Data group: labels at x 12, boxes from x 100.
constexpr int kLabelX = 12, kBoxX = 100;

// Each Effect Position box is 39 wide and starts 41 after the previous one (100, 141, 182), so
// there is a 2-unit gap between boxes. The label's width is 100 - 12 - 2 = 86, which stops it 2
// units short of the first box. The right-model box starts with kDisabled.
constexpr auto kControls = JoinControls(
    WeaponDataGroup(10, 5, 310, 75), LabeledBox("Capacity (kg)", kCapacity, kLabelX, kBoxX, 88, 50),
    LabeledBox("Effect Name", kEffectName, kLabelX, kBoxX, 104, 121),
    std::array<ControlTemplate, 4>{
        {LabelBeside("Effect Position (x, y, z)", kLabelX, 120, kBoxX - kLabelX - 2),
         {ControlKind::EditBox, kEffectPosition[0], "", kBoxX, 120, 39, kBoxHeight},
         {ControlKind::EditBox, kEffectPosition[1], "", kBoxX + 41, 120, 39, kBoxHeight},
         {ControlKind::EditBox, kEffectPosition[2], "", kBoxX + 82, 120, 39, kBoxHeight}}},
    LabeledBox("Sound Name", kSoundName, kLabelX, kBoxX, 136, 121),
    // The right model belongs to asymmetrical tanks only
    Row(GroupBox("", 235, 85, 165, 60)), Row(CheckBox("Asymmetrical", kAsymmetrical, 242, 95, 80)),
    Row({ControlKind::Label, kNoControlId, "Right 3D Model Name", 242, 110, 150, kLabelHeight}),
    Row({ControlKind::EditBox, kRightModelName, "", 242, 119, 151, kBoxHeight, kDisabled}),
    OkCancelButtons(280, 335, 155));

}  // namespace

const DialogTemplate kFuelTankDialogTemplate{kFuelTankDialogResourceId, "Edit Fuel Tank Data", 407, 181,
                                             kControls};

}  // namespace ordwright
