/*
 * Builds the "Edit Store Data" dialog as one compile-time list of controls. Two local helpers lay
 * out a caption with three number boxes, either on one row or with the caption above. The
 * camera-group constants fix that group's columns. JoinControls then puts the weapon data group,
 * the ECM, decoy dispenser and camera pod groups, the shared attachment and mission groups and the
 * OK/Cancel buttons into kControls, in that order. The exported template wraps kControls with
 * resource id 134 and a size of 537 by 337.
 */
#include "ui/resources/store_dialog_template.h"

#include "ui/resources/dialog_groups.h"

namespace ordwright {

namespace {

using namespace store_ids;

// A caption and three number boxes x, y, z on one row: the label from `label_x`, the
// boxes from `box_x`, each `box_width` wide with a gap of 2.
constexpr std::array<ControlTemplate, 4> TripleRow(std::string_view caption, int id_x, int id_y, int id_z,
                                                   int label_x, int box_x, int y, int box_width) {
  // The caption ends 2 units before the first box, and each box starts 2 after the previous one
  // ends. For the camera rows (label_x 132, box_x 216, width 29) the caption is 82 wide and the
  // boxes start at 216, 247 and 278.
  return {{LabelBeside(caption, label_x, y, box_x - label_x - 2),
           {ControlKind::EditBox, id_x, "", box_x, y, box_width, kBoxHeight},
           {ControlKind::EditBox, id_y, "", box_x + box_width + 2, y, box_width, kBoxHeight},
           {ControlKind::EditBox, id_z, "", box_x + 2 * (box_width + 2), y, box_width, kBoxHeight}}};
}

// A caption over three number boxes x, y, z that fill `width`.
constexpr std::array<ControlTemplate, 4> TripleBelow(std::string_view caption, int id_x, int id_y, int id_z,
                                                     int x, int y, int width) {
  // The three boxes and two gaps of 2 share `width`, and integer division drops the remainder. For
  // the eject rows, width 98 gives boxes 31 wide at x, x + 33 and x + 66. The boxes sit 9 below
  // the caption's y.
  const int box_width = (width - 4) / 3;
  return {{{ControlKind::Label, kNoControlId, caption, x, y, width, kLabelHeight},
           {ControlKind::EditBox, id_x, "", x, y + 9, box_width, kBoxHeight},
           {ControlKind::EditBox, id_y, "", x + box_width + 2, y + 9, box_width, kBoxHeight},
           {ControlKind::EditBox, id_z, "", x + 2 * (box_width + 2), y + 9, box_width, kBoxHeight}}};
}

// Camera pod group: labels at x 132, boxes up to x 306.
constexpr int kCameraLabelX = 132, kCameraRight = 306;
// The camera triples start at 216. Single number boxes run from 250 to the right edge at 306 (56
// wide). Text and combo boxes run from 206 (100 wide), so the wider fields reach further left.
constexpr int kCameraTripleX = 216, kCameraTripleWidth = 29;
constexpr int kCameraBoxX = 250, kCameraBoxWidth = kCameraRight - kCameraBoxX;
constexpr int kCameraTextX = 206, kCameraTextWidth = kCameraRight - kCameraTextX;

// Each argument is a group of controls. Single group boxes and check boxes are passed through Row,
// the same as the helpers that return several controls.
constexpr auto kControls = JoinControls(
    // Weapon Data and the store type
    WeaponDataGroup(10, 5, 310, 75), LabelAbove("Store Type", kStoreType, 15, 90, 100, ControlKind::ComboBox),
    // ECM Data
    Row(GroupBox("ECM Data", 10, 120, 110, 50)), LabelAbove("Jamming Strength", kJammerStrength, 16, 134, 98),
    // Decoy Dispenser Data
    Row(GroupBox("Decoy Dispenser Data", 10, 175, 110, 101)),
    LabeledBox("Num Chaff", kNumChaff, 16, 70, 188, 44),
    LabeledBox("Num Flares", kNumFlares, 16, 70, 204, 44),
    TripleBelow("Eject Position Offset", kEjectPositionX, kEjectPositionY, kEjectPositionZ, 16, 220, 98),
    TripleBelow("Eject Velocity", kEjectVelocityX, kEjectVelocityY, kEjectVelocityZ, 16, 244, 98),
    // Laser designator, data link, navigation and recon camera pods
    Row(GroupBox("Laser Designator / Data Link / Nav / Recon Pod  Data", 126, 84, 186, 228)),
    TripleRow("Camera Position Offset", kCameraPositionX, kCameraPositionY, kCameraPositionZ, kCameraLabelX,
              kCameraTripleX, 98, kCameraTripleWidth),
    TripleRow("Camera Aim Angle", kCameraYaw, kCameraPitch, kCameraRoll, kCameraLabelX, kCameraTripleX, 114,
              kCameraTripleWidth),
    LabeledBox("FOV", kCameraFov, kCameraLabelX, kCameraBoxX, 130, kCameraBoxWidth),
    LabelAbove("TV Display Sight Texture", kSightTexture, kCameraLabelX, 146, kCameraRight - kCameraLabelX),
    Row(CheckBox("Bypass TV Filer (Color)", kBypassTvFilter, kCameraLabelX, 173, 100)),
    Row(CheckBox("IR Image", kIrImage, 240, 173, 66)),
    LabeledBox("Tracking Gate Display", kTrackingGateDisplay, kCameraLabelX, kCameraTextX, 188,
               kCameraTextWidth, ControlKind::ComboBox),
    LabeledBox("Gimble Angle Display", kGimbleAngleDisplay, kCameraLabelX, kCameraTextX, 204,
               kCameraTextWidth, ControlKind::ComboBox),
    LabeledBox("Seeker Gimble Limit (off aim angle)", kSeekerGimbleLimit, kCameraLabelX, kCameraBoxX, 220,
               kCameraBoxWidth),
    LabeledBox("Seeker Range (km)", kSeekerRange, kCameraLabelX, kCameraBoxX, 236, kCameraBoxWidth),
    LabeledBox("Seeker Node Name", kSeekerNodeName, kCameraLabelX, kCameraTextX, 252, kCameraTextWidth),
    Row(CheckBox("Dual FOV", kDualFov, kCameraLabelX, 270, 50)),
    LabeledBox("Search FOV", kSearchFov, 200, kCameraBoxX, 269, kCameraBoxWidth),
    LabeledBox("Search Texture", kSearchTexture, kCameraLabelX, kCameraTextX, 286, kCameraTextWidth),
    // The shared groups and the buttons
    AttachmentGroup(325, 5, 100, 307, kMiscStoreAttachmentIds),
    MissionDataGroup(430, 5, 100, 210, kMiscStoreMissionIds), OkCancelButtons(378, 458, 318));

}  // namespace

// The caption and the 537 by 337 size go with resource id 134 and the joined control list.
const DialogTemplate kStoreDialogTemplate{kStoreDialogResourceId, "Edit Store Data", 537, 337, kControls};

}  // namespace ordwright
