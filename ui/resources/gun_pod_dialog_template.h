#pragma once

// Template 133, "Edit Gun Pod Data", and the ids of the Gun Pod dialog's own controls
// (the shared groups' ids are in ui/resources/dialog_groups.h).

#include <array>

#include "ui/dialog_template.h"

namespace ordwright {

namespace gun_pod_ids {
inline constexpr int kGunTypeName = 1086;
inline constexpr int kMaxRounds = 1087;
inline constexpr std::array<int, 3> kMuzzlePosition = {1215, 1216, 1217};
inline constexpr std::array<int, 3> kAimDirection = {1094, 1218, 1219};
inline constexpr std::array<int, 3> kLightPosition = {1224, 1225, 1226};
inline constexpr int kEjectShells = 1089;
inline constexpr std::array<int, 3> kEjectPosition = {1093, 1220, 1221};
inline constexpr std::array<int, 3> kEjectVelocity = {1095, 1222, 1223};
}  // namespace gun_pod_ids

inline constexpr int kGunPodDialogResourceId = 133;

extern const DialogTemplate kGunPodDialogTemplate;

}  // namespace ordwright
