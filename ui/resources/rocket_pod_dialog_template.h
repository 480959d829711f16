#pragma once

// Template 132, "Edit Rocket Pod Data", and the ids of the Rocket Pod dialog's own
// controls (the shared groups' ids are in ui/resources/dialog_groups.h).

#include <array>

#include "ui/dialog_template.h"

namespace ordwright {

namespace rocket_pod_ids {
inline constexpr int kRailLaunched = 1090;
inline constexpr int kFireEffectName = 1038;
inline constexpr int kFireEffectTime = 1049;
inline constexpr int kRocketTypeName = 1083;
inline constexpr int kNumRockets = 1084;
inline constexpr int kRof = 1085;
inline constexpr int kFrontCoverNodeName = 1037;
inline constexpr int kRearCoverNodeName = 1036;
inline constexpr int kShowRockets = 1093;

inline constexpr int kPositionRows = 32;

// The x, y and z boxes of rocket position row `row` (1 to 32). Row 1 has ids of its
// own; the others follow 1112 + 3 * row, so row 2 is 1118 to 1120 and row 32 is 1208
// to 1210.
[[nodiscard]] constexpr std::array<int, 3> PositionIds(int row) {
  if (row == 1) return {1092, 1116, 1117};
  return {1112 + 3 * row, 1113 + 3 * row, 1114 + 3 * row};
}
}  // namespace rocket_pod_ids

inline constexpr int kRocketPodDialogResourceId = 132;

extern const DialogTemplate kRocketPodDialogTemplate;

}  // namespace ordwright
