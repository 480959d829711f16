/*
 * Lays out the Edit Bomb Data dialog as one compile-time table of controls in dialog units.
 * kControls joins the shared Weapon Data, Release Animation, Attachment Type and Mission Data
 * groups and the OK and Cancel buttons with the Bomb's own rows, in the order listed, and
 * kBombDialogTemplate pairs that table with the resource id, caption and a 537 by 354 size.
 */
#include "ui/resources/bomb_dialog_template.h"

#include "ui/resources/dialog_groups.h"

namespace ordwright {

namespace {

using namespace bomb_ids;

// Guidance Data rows: labels at x 146, boxes at x 258, one row every 15 units from y 139.
constexpr int kGuidanceLabelX = 146, kGuidanceBoxX = 258, kGuidanceBoxWidth = 56;
// Row 0 sits at y 139 and row 9, the last used, at 274; each label spans from 146 to 2 units short
// of the box, 110 wide.
constexpr std::array<ControlTemplate, 2> GuidanceRow(std::string_view caption, int id, int row) {
  return LabeledBox(caption, id, kGuidanceLabelX, kGuidanceBoxX, 139 + row * 15, kGuidanceBoxWidth);
}

// Warhead Data rows: labels at x 16, boxes at x 90.
constexpr std::array<ControlTemplate, 2> WarheadRow(std::string_view caption, int id, int y) {
  // The labels are 72 wide (90 - 16 - 2), leaving a 39-wide box that ends at 129, inside the
  // Warhead group's right edge at 135.
  return LabeledBox(caption, id, 16, 90, y, 39);
}

// The order of this list is the order of the controls in the template; the Guidance Data group
// spans x 140 to 320 and y 110 to 348, just left of the Attachment group at 325.
constexpr auto kControls = JoinControls(
    // Weapon Data
    WeaponDataGroup(10, 5, 310, 100), Row(CheckBox("Retarded", kRetarded, 18, 68, 55)),
    LabeledBox("Drag Area Multiplier", kDragAreaMultiplier, 80, 162, 66, 50),
    Row(CheckBox("Use Missile Rail", kRailLaunched, 18, 87, 75)),
    Row(CheckBox("Stabilizing Fins", kFinStabilized, 100, 87, 75)),
    Row(CheckBox("Streamlined", kStreamlined, 182, 87, 65)),
    // Warhead Data
    Row(GroupBox("Warhead Data", 10, 110, 125, 170)),
    LabelAbove("Warhead Type", kWarheadType, 16, 122, 113, ControlKind::ComboBox),
    WarheadRow("Explosive Mass (kg)", kExplosives, 150),
    WarheadRow("Fuzing Distance (m)", kFusingDistance, 166),
    LabelAbove("Effect Class Name", kEffectClassName, 16, 184, 113),
    WarheadRow("Bomblets", kClusterBomblets, 212), WarheadRow("Dispersion", kClusterDispersion, 228),
    // Guidance Data
    Row(GroupBox("Guidance Data", 140, 110, 180, 238)),
    LabeledBox("Guidance Type", kGuidanceType, kGuidanceLabelX, 218, 121, 96, ControlKind::ComboBox),
    GuidanceRow("Accuracy", kAccuracy, 0), GuidanceRow("Max Turn Rate (g)", kMaxTurnRate, 1),
    GuidanceRow("Max Launch G", kMaxLaunchG, 2), GuidanceRow("Seeker FOV (deg)", kSeekerFov, 3),
    GuidanceRow("Launch Reliability", kLaunchReliability, 4),
    GuidanceRow("Seeker Gimble Limit", kSeekerGimbleLimit, 5),
    GuidanceRow("Lock-on Chance", kLockonChance, 6),
    GuidanceRow("Seeker Track Rate (deg/sec)", kSeekerTrackRate, 7),
    GuidanceRow("Arming Time (sec)", kArmingTime, 8), GuidanceRow("Seeker Range (km)", kSeekerRange, 9),
    LabeledBox("Tracking Gate Display", kTrackingGateDisplay, kGuidanceLabelX, 228, 292, 86,
               ControlKind::ComboBox),
    LabeledBox("Gimble Angle Display", kGimbleAngleDisplay, kGuidanceLabelX, 228, 308, 86,
               ControlKind::ComboBox),
    Row(CheckBox("Bypass TV Filer (Color)", kBypassTvFilter, kGuidanceLabelX, 327, 120)),
    // The shared groups and the buttons
    ReleaseAnimationGroup(10, 285, 125, 45), AttachmentGroup(325, 5, 100, 307, kBombAttachmentIds),
    MissionDataGroup(430, 5, 100, 210, kBombMissionIds), OkCancelButtons(384, 468, 330));

}  // namespace

const DialogTemplate kBombDialogTemplate{kBombDialogResourceId, "Edit Bomb Data", 537, 354, kControls};

}  // namespace ordwright
