/*
 * Assembles the Edit Missile Data dialog, 687 x 426 units, from sections laid out left to right.
 * Weapon Data and Guidance Data form the left column, Warhead and Propulsion Data the middle
 * column, and the shared Attachment, Release Animation and Mission Data groups plus OK/Cancel sit
 * on the right. Small row helpers turn a row index into a y coordinate, so each section keeps a
 * fixed pitch and a row can be inserted by renumbering the indices after it. All control ids come
 * from missile_ids.
 */
#include "ui/resources/missile_dialog_template.h"

#include "ui/resources/dialog_groups.h"

namespace ordwright {

namespace {

using namespace missile_ids;

// Guidance Data: two columns of number rows from y 150, one every 15 units.
constexpr std::array<ControlTemplate, 2> LeftGuidanceRow(std::string_view caption, int id, int row) {
  // Row 0 lands at y 150 and row 7 (Max Turn Rate) at 150 + 105 = 255. Labels are at x 11 and the
  // 34-wide boxes at x 85.
  return LabeledBox(caption, id, 11, 85, 150 + row * 15, 34);
}
constexpr std::array<ControlTemplate, 2> RightGuidanceRow(std::string_view caption, int id, int row) {
  // Uses the same pitch as the left column, with labels at 126 and boxes at 210. A box therefore
  // ends at 244, inside the Guidance group, which ends at x 250.
  return LabeledBox(caption, id, 126, 210, 150 + row * 15, 34);
}
// Capability check boxes: two columns of five from y 273.
constexpr std::array<ControlTemplate, 1> CapabilityRow(std::string_view caption, int id, int column,
                                                       int row) {
  // Column 0 puts the check box at x 11; any other column value gives 126. Row 4 gives y 273 + 48
  // = 321, which leaves room before the combo boxes at y 337.
  return Row(CheckBox(caption, id, column == 0 ? 11 : 126, 273 + row * 12, 110));
}

// Propulsion Data: one column of rows from y 157, one every 16 units.
constexpr int PropulsionY(int row) { return 157 + row * 16; }
// Labels are at 261 and boxes at 363. A number box ends at 413, and a name box of width 120 ends
// at 483, before the Propulsion group's right edge at 490. Row 14, the last, sits at 157 + 224 =
// 381, within the group's bottom at 405.
constexpr std::array<ControlTemplate, 2> PropulsionRow(std::string_view caption, int id, int row,
                                                       int box_width) {
  return LabeledBox(caption, id, 261, 363, PropulsionY(row), box_width);
}
// The label is 130 wide, so it ends at 391, just before the first box. The three 29-wide boxes at
// 393, 423 and 453 leave one-unit gaps and end at 482.
constexpr std::array<ControlTemplate, 4> PositionRow(std::string_view caption, int id_x, int id_y, int id_z,
                                                     int row) {
  const int y = PropulsionY(row);
  return {{LabelBeside(caption, 261, y, 130),
           {ControlKind::EditBox, id_x, "", 393, y, 29, kBoxHeight},
           {ControlKind::EditBox, id_y, "", 423, y, 29, kBoxHeight},
           {ControlKind::EditBox, id_z, "", 453, y, 29, kBoxHeight}}};
}
// Number rows get the 50-wide box and name rows the 120-wide one; PropulsionRow receives the width
// per row.
constexpr int kNumberWidth = 50, kNameWidth = 120;

// The Guidance group spans y 120 to 420 and encloses the combo rows at 337 and 364 and the Bypass
// check box at 392. The Sustainer Motor check box sits at PropulsionY(7) + 1 = 270, in the slot of
// row 7. Rows 8 to 14 therefore continue below it without a gap in the pitch.
constexpr auto kControls = JoinControls(
    // Weapon Data
    WeaponDataGroup(5, 5, 310, 110), LabeledBox("Release Delay (sec)", kReleaseDelay, 13, 90, 67, 50),
    Row(CheckBox("Use Missile Rail", kRailLaunched, 13, 85, 95)),
    Row(CheckBox("Rocket Pod", kRocketPod, 113, 85, 95)),
    Row(CheckBox("Spin Stabilized", kSpinStabilized, 213, 85, 95)),
    Row(CheckBox("Seeker Growl", kHasGrowl, 13, 99, 95)),
    Row(CheckBox("Stabilizing Fins", kFinStabilized, 113, 99, 95)),
    Row(CheckBox("Streamlined", kStreamlined, 213, 99, 95)),
    // Guidance Data
    Row(GroupBox("Guidance Data", 5, 120, 245, 300)),
    LabeledBox("Guidance Type", kGuidanceType, 11, 70, 132, 120, ControlKind::ComboBox),
    LeftGuidanceRow("Accuracy", kAccuracy, 0), LeftGuidanceRow("Max Launch G", kMaxLaunchG, 1),
    LeftGuidanceRow("Launch Reliability", kLaunchReliability, 2),
    LeftGuidanceRow("Lock-on Chance", kLockonChance, 3), LeftGuidanceRow("Arming Time (sec)", kArmingTime, 4),
    LeftGuidanceRow("Noise Rejection", kNoiseRejection, 5),
    LeftGuidanceRow("CM Rejection", kCounterCountermeasure, 6),
    LeftGuidanceRow("Max Turn Rate (g)", kMaxTurnRate, 7), RightGuidanceRow("Seeker FOV", kSeekerFov, 0),
    RightGuidanceRow("Seeker Gimble Limit", kSeekerGimbleLimit, 1),
    RightGuidanceRow("Seeker Track Rate", kSeekerTrackRate, 2),
    RightGuidanceRow("Seeker Range (km)", kSeekerRange, 3),
    RightGuidanceRow("Min Launch Range (km)", kMinLaunchRange, 4),
    RightGuidanceRow("Max Launch Range (km)", kMaxLaunchRange, 5),
    RightGuidanceRow("Missile Duration (sec)", kDuration, 6),
    CapabilityRow("Terminal Guidance", kTerminalGuidance, 0, 0),
    CapabilityRow("Mid-course Correction", kMidCourseCorrection, 0, 1),
    CapabilityRow("Target Memory", kTargetMemory, 0, 2), CapabilityRow("Home on Jam", kHomeOnJam, 0, 3),
    CapabilityRow("Optical Backup", kOpticalBackup, 0, 4),
    CapabilityRow("IFF Interrogator", kIffInterrogator, 1, 0),
    CapabilityRow("Seeker Uncage", kSeekerUncage, 1, 1), CapabilityRow("Seeker Slave", kSeekerSlave, 1, 2),
    CapabilityRow("Sea-skimming", kSeaSkimming, 1, 3), CapabilityRow("Terminal Pop-up", kTerminalPopUp, 1, 4),
    LabelAbove("Frequency Coverage", kFrequencyCoverage, 11, 337, 110, ControlKind::ComboBox),
    LabelAbove("Target Aspect", kTargetAspect, 126, 337, 118, ControlKind::ComboBox),
    LabelAbove("Tracking Gate Display", kTrackingGateDisplay, 11, 364, 110, ControlKind::ComboBox),
    LabelAbove("Gimble Angle Display", kGimbleAngleDisplay, 126, 364, 118, ControlKind::ComboBox),
    Row(CheckBox("Bypass TV Filer (Color)", kBypassTvFilter, 11, 392, 120)),
    // Warhead Data
    Row(GroupBox("Warhead Data", 320, 5, 170, 135)),
    LabelAbove("Warhead Type", kWarheadType, 326, 16, 158, ControlKind::ComboBox),
    LabeledBox("Explosive Mass (kg)", kExplosives, 326, 410, 43, 74),
    LabeledBox("Fuzing Distance (m)", kFusingDistance, 326, 410, 59, 74),
    LabeledBox("Effect Class Name", kEffectClassName, 326, 410, 75, 74),
    LabeledBox("Bomblets", kClusterBomblets, 326, 410, 91, 74),
    LabeledBox("Dispersion", kClusterDispersion, 326, 410, 107, 74),
    // Propulsion Data
    Row(GroupBox("Propulsion Data", 255, 145, 235, 260)),
    PropulsionRow("Booster Start (sec)", kBoosterStart, 0, kNumberWidth),
    PropulsionRow("Booster Duration (sec)", kBoosterDuration, 1, kNumberWidth),
    PropulsionRow("Booster Accel (g)", kBoosterAccel, 2, kNumberWidth),
    PropulsionRow("Booster Effect Name", kBoosterEffectName, 3, kNameWidth),
    PropulsionRow("Booster Sound Name", kBoosterSoundName, 4, kNameWidth),
    PositionRow("Booster Effect Position (x, y, z)", kBoosterPositionX, kBoosterPositionY, kBoosterPositionZ,
                5),
    PropulsionRow("Booster Node Name", kBoosterNodeName, 6, kNameWidth),
    Row(CheckBox("Sustainer Motor", kSustainer, 261, PropulsionY(7) + 1, 100)),
    PropulsionRow("Sustainer Duration (sec)", kSustainerDuration, 8, kNumberWidth),
    PropulsionRow("Sustainer Accel (g)", kSustainerAccel, 9, kNumberWidth),
    PropulsionRow("Sustainer Effect Name", kSustainerEffectName, 10, kNameWidth),
    PropulsionRow("Sustainer Sound Name", kSustainerSoundName, 11, kNameWidth),
    PositionRow("Sustainer Effect Position (x, y, z)", kSustainerPositionX, kSustainerPositionY,
                kSustainerPositionZ, 12),
    PropulsionRow("InFlight Effect Name", kInFlightEffectName, 13, kNameWidth),
    PropulsionRow("InFlight Sound Name", kInFlightSoundName, 14, kNameWidth),
    // The shared groups and the buttons
    AttachmentGroup(495, 5, 80, 305, kMissileAttachmentIds), ReleaseAnimationGroup(495, 315, 125, 40),
    MissionDataGroup(580, 5, 100, 205, kMissileMissionIds), OkCancelButtons(540, 606, 402));

}  // namespace

const DialogTemplate kMissileDialogTemplate{kMissileDialogResourceId, "Edit Missile Data", 687, 426,
                                            kControls};

}  // namespace ordwright
