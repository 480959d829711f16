/*
 * Declares the ids of the missile dialog's own controls, grouped by the section that shows them,
 * along with its resource id and template. No two ids in missile_ids repeat, so a new control
 * needs a value not listed here.
 */
#pragma once

// Template 131, "Edit Missile Data", and the ids of the Missile dialog's own controls
// (the shared groups' ids are in ui/resources/dialog_groups.h).

#include "ui/dialog_template.h"

namespace ordwright {

namespace missile_ids {
// Weapon Data extras: a box for the release delay and six check boxes placed in two rows of three.
inline constexpr int kReleaseDelay = 1028;
inline constexpr int kRailLaunched = 1090;
inline constexpr int kRocketPod = 1026;
inline constexpr int kSpinStabilized = 1051;
inline constexpr int kHasGrowl = 1083;
inline constexpr int kFinStabilized = 1049;
inline constexpr int kStreamlined = 1046;

// Guidance Data: kGuidanceType and the four coverage, aspect and display ids are combo boxes. The
// ten capability ids and kBypassTvFilter are check boxes, and the rest are labelled boxes in the
// two guidance columns.
inline constexpr int kGuidanceType = 1070;
inline constexpr int kAccuracy = 1018;
inline constexpr int kMaxLaunchG = 1021;
inline constexpr int kLaunchReliability = 1039;
inline constexpr int kLockonChance = 1111;
inline constexpr int kArmingTime = 1074;
inline constexpr int kNoiseRejection = 1020;
inline constexpr int kCounterCountermeasure = 1019;
inline constexpr int kMaxTurnRate = 1031;
inline constexpr int kSeekerFov = 1067;
inline constexpr int kSeekerGimbleLimit = 1110;
inline constexpr int kSeekerTrackRate = 1022;
inline constexpr int kSeekerRange = 1023;
inline constexpr int kMinLaunchRange = 1072;
inline constexpr int kMaxLaunchRange = 1073;
inline constexpr int kDuration = 1024;
inline constexpr int kFrequencyCoverage = 1076;
inline constexpr int kTargetAspect = 1077;
inline constexpr int kTerminalGuidance = 1061;
inline constexpr int kMidCourseCorrection = 1060;
inline constexpr int kTargetMemory = 1057;
inline constexpr int kHomeOnJam = 1058;
inline constexpr int kOpticalBackup = 1059;
inline constexpr int kIffInterrogator = 1075;
inline constexpr int kSeekerUncage = 1078;
inline constexpr int kSeekerSlave = 1079;
inline constexpr int kSeaSkimming = 1092;
inline constexpr int kTerminalPopUp = 1095;
inline constexpr int kTrackingGateDisplay = 1084;
inline constexpr int kGimbleAngleDisplay = 1085;
inline constexpr int kBypassTvFilter = 1001;

// Warhead Data: kWarheadType is a combo box with its label above; the other five are labelled
// boxes at x 410.
inline constexpr int kWarheadType = 1071;
inline constexpr int kExplosives = 1044;
inline constexpr int kFusingDistance = 1032;
inline constexpr int kEffectClassName = 1091;
inline constexpr int kClusterBomblets = 1045;
inline constexpr int kClusterDispersion = 1043;

// Propulsion Data, in the order of rows 0 to 14. kSustainer is the Sustainer Motor check box in
// row 7.
inline constexpr int kBoosterStart = 1033;
inline constexpr int kBoosterDuration = 1034;
inline constexpr int kBoosterAccel = 1036;
inline constexpr int kBoosterEffectName = 1037;
inline constexpr int kBoosterSoundName = 1038;
// The x, y and z ids are separate constants passed one by one to PositionRow; the sustainer
// position below works the same way.
inline constexpr int kBoosterPositionX = 1080;
inline constexpr int kBoosterPositionY = 1081;
inline constexpr int kBoosterPositionZ = 1082;
inline constexpr int kBoosterNodeName = 1042;
inline constexpr int kSustainer = 1068;
inline constexpr int kSustainerDuration = 1062;
inline constexpr int kSustainerAccel = 1063;
inline constexpr int kSustainerEffectName = 1064;
inline constexpr int kSustainerSoundName = 1065;
inline constexpr int kSustainerPositionX = 1087;
inline constexpr int kSustainerPositionY = 1088;
inline constexpr int kSustainerPositionZ = 1089;
inline constexpr int kInFlightEffectName = 1040;
inline constexpr int kInFlightSoundName = 1041;
}  // namespace missile_ids

inline constexpr int kMissileDialogResourceId = 131;

extern const DialogTemplate kMissileDialogTemplate;

}  // namespace ordwright
