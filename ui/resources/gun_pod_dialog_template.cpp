/*
 * Lays out the Edit Gun Pod Data dialog, 539 x 316 units. The shared Weapon Data group is on top
 * and a Gun Data group sits below it, with name and ammo boxes and five x, y, z rows. The shared
 * Attachment and Mission Data groups are to the right, and each is given the gun pod's own id
 * lists.
 */
#include "ui/resources/gun_pod_dialog_template.h"

#include "ui/resources/dialog_groups.h"

namespace ordwright {

namespace {

using namespace gun_pod_ids;

// Gun Data: a label and three boxes x, y, z per row, one row every 15 units.
constexpr std::array<ControlTemplate, 4> TripleRow(std::string_view caption, const std::array<int, 3> &ids,
                                                   int y) {
  // The label is at x 16 and 84 wide, so it ends at 100. The 40-wide boxes start at 104, 145 and
  // 186, leaving one unit between them, and the last ends at 226, clear of the Eject Shells check
  // box at x 236.
  return {{LabelBeside(caption, 16, y, 84),
           {ControlKind::EditBox, ids[0], "", 104, y, 40, kBoxHeight},
           {ControlKind::EditBox, ids[1], "", 145, y, 40, kBoxHeight},
           {ControlKind::EditBox, ids[2], "", 186, y, 40, kBoxHeight}}};
}

constexpr auto kControls = JoinControls(
    WeaponDataGroup(10, 5, 310, 75),
    // Gun Data
    Row(GroupBox("Gun Data", 10, 85, 310, 105)), LabeledBox("Gun Name", kGunTypeName, 16, 104, 97, 122),
    LabeledBox("Ammo", kMaxRounds, 236, 262, 97, 50), TripleRow("Muzzle Position", kMuzzlePosition, 113),
    TripleRow("Aim Direction", kAimDirection, 128), TripleRow("Light Position", kLightPosition, 143),
    Row(CheckBox("Eject Shells", kEjectShells, 236, 166, 70)),
    TripleRow("Eject Shell Position", kEjectPosition, 158),
    TripleRow("Eject Shell Velocity", kEjectVelocity, 173),
    // The shared groups and the buttons
    AttachmentGroup(325, 5, 100, 305, kGunPodAttachmentIds),
    MissionDataGroup(430, 5, 100, 205, kGunPodMissionIds), OkCancelButtons(195, 261, 285));

}  // namespace

const DialogTemplate kGunPodDialogTemplate{kGunPodDialogResourceId, "Edit Gun Pod Data", 539, 316, kControls};

}  // namespace ordwright
