/*
 * Declares the Bomb dialog's resource id and template and the ids of its own controls, grouped as
 * in the dialog.
 */
#pragma once

// Template 129, "Edit Bomb Data", and the ids of the Bomb dialog's own controls (the
// shared groups' ids are in ui/resources/dialog_groups.h).

#include "ui/dialog_template.h"

namespace ordwright {

namespace bomb_ids {
// Each of these ids differs from the others and from the shared-group ids the Bomb dialog uses
// (Weapon Data, the Bomb mission and attachment ids, Release Animation, OK and Cancel), so a
// lookup by id finds one control.
inline constexpr int kRetarded = 1069;
inline constexpr int kDragAreaMultiplier = 1228;
inline constexpr int kRailLaunched = 1090;
inline constexpr int kFinStabilized = 1049;
inline constexpr int kStreamlined = 1046;

inline constexpr int kWarheadType = 1071;
inline constexpr int kExplosives = 1044;
inline constexpr int kFusingDistance = 1032;
inline constexpr int kEffectClassName = 1091;
inline constexpr int kClusterBomblets = 1045;
inline constexpr int kClusterDispersion = 1033;

inline constexpr int kGuidanceType = 1070;
inline constexpr int kAccuracy = 1018;
inline constexpr int kMaxTurnRate = 1031;
inline constexpr int kMaxLaunchG = 1021;
inline constexpr int kSeekerFov = 1067;
inline constexpr int kLaunchReliability = 1039;
inline constexpr int kSeekerGimbleLimit = 1130;
inline constexpr int kLockonChance = 1131;
inline constexpr int kSeekerTrackRate = 1022;
inline constexpr int kArmingTime = 1074;
inline constexpr int kSeekerRange = 1023;
inline constexpr int kTrackingGateDisplay = 1072;
inline constexpr int kGimbleAngleDisplay = 1073;
inline constexpr int kBypassTvFilter = 1001;
}  // namespace bomb_ids

inline constexpr int kBombDialogResourceId = 129;

// Defined in bomb_dialog_template.cpp from the joined control rows.
extern const DialogTemplate kBombDialogTemplate;

}  // namespace ordwright
