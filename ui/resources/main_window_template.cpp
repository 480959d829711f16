/*
 * Defines the main window's control table as template 138. It holds a weapon list view on the left
 * and, on the right, three group boxes framing the weapon, move and file buttons.
 */
#include "ui/resources/main_window_template.h"

namespace ordwright {
namespace {

// Array order, not screen position, sets the order of the controls. Copy Weapon follows Edit
// Weapon. Import/Merge and Up 10 / Dn 10 come last, although they sit among the file and move
// buttons. The group boxes span y 20-95, 95-140 and 140-275 and enclose the buttons at y 30-89,
// 105-135 and 150-269. Close uses id 2, the same id as the chooser's Cancel button.
constexpr ControlTemplate kControls[] = {
    {ControlKind::ListView, kWeaponListId, "", 10, 21, 275, 254},
    {ControlKind::PushButton, kNewWeaponButtonId, "New Weapon", 310, 30, 50, 14},
    {ControlKind::PushButton, kEditWeaponButtonId, "Edit Weapon", 310, 45, 50, 14},
    {ControlKind::PushButton, kCopyWeaponButtonId, "Copy Weapon", 310, 60, 50, 14},
    {ControlKind::PushButton, kDeleteWeaponButtonId, "Delete Weapon", 310, 75, 50, 14},
    {ControlKind::PushButton, kUp1ButtonId, "Up 1", 306, 105, 26, 14},
    {ControlKind::PushButton, kDown1ButtonId, "Dn 1", 306, 121, 26, 14},
    {ControlKind::PushButton, kNewButtonId, "New", 310, 150, 50, 14},
    {ControlKind::PushButton, kOpenButtonId, "Open", 310, 165, 50, 14},
    {ControlKind::PushButton, kSaveButtonId, "Save", 310, 190, 50, 14},
    {ControlKind::PushButton, kSaveAsButtonId, "Save As", 310, 206, 50, 14},
    {ControlKind::PushButton, kCloseButtonId, "Close", 310, 255, 50, 14},
    {ControlKind::GroupBox, kNoControlId, "", 295, 20, 80, 75},
    {ControlKind::GroupBox, kNoControlId, "", 295, 95, 80, 45},
    {ControlKind::GroupBox, kNoControlId, "", 295, 140, 80, 135},
    {ControlKind::Label, kNoControlId, "Kestrelwerk", 290, 5, 89, 8},
    {ControlKind::Label, kNoControlId, "Ordwright", 10, 5, 66, 8},
    {ControlKind::PushButton, kImportMergeButtonId, "Import/Merge", 310, 230, 50, 14},
    {ControlKind::PushButton, kUp10ButtonId, "Up 10", 339, 105, 26, 14},
    {ControlKind::PushButton, kDown10ButtonId, "Dn 10", 339, 121, 26, 14},
};

}  // namespace

const DialogTemplate kMainWindowTemplate{138, "Ordwright", 387, 286, kControls};

}  // namespace ordwright
