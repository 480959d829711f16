/*
 * Defines template 130, the New Weapon chooser: seven radio buttons inside a Weapon Data Type
 * frame, with OK and Cancel below.
 */
#include "ui/resources/new_weapon_chooser_template.h"

namespace ordwright {
namespace {

// kGroupStart on Bomb opens the group the seven radio buttons share, and OK carries
// kDefaultButton. The radio ids run 1024 to 1030 in array order, matching the data type order the
// header gives them.
constexpr ControlTemplate kControls[] = {
    {ControlKind::RadioButton, 1024, "Bomb", 15, 20, 34, 10, kGroupStart},
    {ControlKind::RadioButton, 1025, "Missile", 15, 36, 37, 10},
    {ControlKind::RadioButton, 1026, "Rocket Pod", 15, 50, 54, 10},
    {ControlKind::RadioButton, 1027, "Gun Pod", 15, 65, 44, 10},
    {ControlKind::RadioButton, 1028, "Misc. Store", 75, 20, 51, 10},
    {ControlKind::RadioButton, 1029, "Fuel Tank", 75, 35, 48, 10},
    {ControlKind::RadioButton, 1030, "Weapons Rack", 75, 50, 66, 10},
    {ControlKind::GroupBox, kNoControlId, "Weapon Data Type", 5, 5, 145, 80},
    {ControlKind::PushButton, kChooserOkButtonId, "OK", 25, 95, 50, 14, kDefaultButton},
    {ControlKind::PushButton, kChooserCancelButtonId, "Cancel", 85, 95, 50, 14},
};

}  // namespace

const DialogTemplate kNewWeaponChooserTemplate{130, "New Weapon Dialog", 157, 116, kControls};

}  // namespace ordwright
