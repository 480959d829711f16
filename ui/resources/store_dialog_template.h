/*
 * Declares the ids of the Misc. Store dialog's own controls, grouped as the dialog groups them,
 * together with resource id 134 and the template defined in store_dialog_template.cpp. The ids are
 * not contiguous within a group. The camera position is 1240 to 1242 and the FOV is 1243, but the
 * aim angles are 1251 to 1253, and the camera's text, check and combo boxes use scattered ids such
 * as 1000 to 1005.
 */
#pragma once

// Template 134, "Edit Store Data", and the ids of the Misc. Store dialog's own controls
// (the shared groups' ids are in ui/resources/dialog_groups.h).

#include "ui/dialog_template.h"

namespace ordwright {

namespace store_ids {
// This is the same value as the Weapons Rack dialog's kRackType. The two ids belong to different
// templates.
inline constexpr int kStoreType = 1222;

inline constexpr int kJammerStrength = 1231;

inline constexpr int kNumChaff = 1232;
inline constexpr int kNumFlares = 1233;
inline constexpr int kEjectPositionX = 1234;
inline constexpr int kEjectPositionY = 1235;
inline constexpr int kEjectPositionZ = 1236;
inline constexpr int kEjectVelocityX = 1237;
inline constexpr int kEjectVelocityY = 1238;
inline constexpr int kEjectVelocityZ = 1239;

inline constexpr int kCameraPositionX = 1240;
inline constexpr int kCameraPositionY = 1241;
inline constexpr int kCameraPositionZ = 1242;
// Yaw, pitch and roll come after the FOV (1243) and search FOV (1244) in number, even though they
// appear above them in the dialog.
inline constexpr int kCameraYaw = 1251;
inline constexpr int kCameraPitch = 1252;
inline constexpr int kCameraRoll = 1253;
inline constexpr int kCameraFov = 1243;
// The sight texture, seeker node name, search texture and the two check boxes share the 1000 to
// 1005 range, apart from the camera's number boxes.
inline constexpr int kSightTexture = 1000;
inline constexpr int kBypassTvFilter = 1003;
inline constexpr int kIrImage = 1004;
inline constexpr int kTrackingGateDisplay = 1072;
inline constexpr int kGimbleAngleDisplay = 1073;
inline constexpr int kSeekerGimbleLimit = 1130;
inline constexpr int kSeekerRange = 1023;
inline constexpr int kSeekerNodeName = 1001;
inline constexpr int kDualFov = 1005;
inline constexpr int kSearchFov = 1244;
inline constexpr int kSearchTexture = 1002;
}  // namespace store_ids

inline constexpr int kStoreDialogResourceId = 134;

extern const DialogTemplate kStoreDialogTemplate;

}  // namespace ordwright
