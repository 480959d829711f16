#pragma once

// The groups of controls that recur in the weapon edit dialogs (Weapon Data, Mission
// Data, Attachment Type, Release Animation), generated as template rows from their
// per-dialog id tables, and the helper that joins a dialog's rows into one table.
//
// A dialog template is then written as
//   constexpr auto kControls = JoinControls(WeaponDataGroup(10, 5, 310, 100), ...,
//                                           std::array<ControlTemplate, N>{{...own rows...}});

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "ui/dialog_template.h"
#include "weapons/weapon_enums.h"

namespace ordwright {

// Buttons shared by every edit dialog. OK is not the standard id 1, so Enter never closes.
inline constexpr int kEditOkId = 1010;
inline constexpr int kEditCancelId = 2;

// Weapon Data group.
inline constexpr int kTypeNameId = 1011;
inline constexpr int kFullNameId = 1012;
inline constexpr int kModelNameId = 1035;
inline constexpr int kMassId = 1027;
inline constexpr int kDiameterId = 1047;
inline constexpr int kLengthId = 1048;

// Mission Data group: the ids every dialog shares, and the ones that differ.
inline constexpr int kNationNameId = 1114;
inline constexpr int kStartYearId = 1115;
inline constexpr int kAvailabilityId = 1112;
inline constexpr int kExportAvailabilityId = 1113;

struct MissionDataIds {
  int end_year;
  int base_quantity;
  int exported;
  int export_start;
  int export_end;
};

inline constexpr MissionDataIds kBombMissionIds{1116, 1120, 1117, 1119, 1129};
inline constexpr MissionDataIds kMissileMissionIds{1116, 1120, 1117, 1119, 1131};
inline constexpr MissionDataIds kRocketPodMissionIds{1212, 1214, 1211, 1213, 1224};
inline constexpr MissionDataIds kGunPodMissionIds{1116, 1120, 1117, 1119, 1129};
inline constexpr MissionDataIds kMiscStoreMissionIds{1116, 1120, 1117, 1119, 1224};
inline constexpr MissionDataIds kWeaponsRackMissionIds{1212, 1214, 1211, 1213, 1215};

// Warhead group and display settings (Bomb and Missile), whose ids differ per dialog.
struct WarheadIds {
  int type;
  int explosives;
  int fusing_distance;
  int effect_class_name;
  int cluster_bomblets;
  int cluster_dispersion;
};
struct DisplayIds {
  int tracking_gate;
  int gimble_angle;
  int bypass_tv_filter;
};
// The items of "Tracking Gate Display" and "Gimble Angle Display" (Bomb, Missile and
// the camera stores).
inline constexpr std::array<std::string_view, 4> kTrackingGateDisplayItems = {"None", "Crosshair",
                                                                              "Four Corners", "Double Lines"};
inline constexpr std::array<std::string_view, 3> kGimbleAngleDisplayItems = {"None", "Pointing Cross",
                                                                             "Nose Index Marker"};

// Attachment Type group: the check box id of each nation, indexed by its bit in
// `AttachmentType` (the order of kNations).
using AttachmentIds = std::array<int, 19>;

inline constexpr AttachmentIds kBombAttachmentIds{1101, 1102, 1104, 1105, 1109, 1106, 1107, 1108, 1110, 1111,
                                                  1118, 1121, 1122, 1123, 1124, 1125, 1126, 1127, 1128};
inline constexpr AttachmentIds kMissileAttachmentIds{1101, 1102, 1104, 1105, 1109, 1106, 1107,
                                                     1108, 1118, 1121, 1122, 1123, 1124, 1125,
                                                     1126, 1127, 1128, 1129, 1130};
inline constexpr AttachmentIds kRocketPodAttachmentIds{1101, 1102, 1104, 1105, 1109, 1106, 1107,
                                                       1108, 1110, 1111, 1215, 1216, 1217, 1218,
                                                       1219, 1220, 1221, 1222, 1223};
inline constexpr AttachmentIds kGunPodAttachmentIds = kBombAttachmentIds;
inline constexpr AttachmentIds kMiscStoreAttachmentIds = kBombAttachmentIds;
inline constexpr AttachmentIds kWeaponsRackAttachmentIds{1101, 1102, 1104, 1105, 1109, 1106, 1107,
                                                         1108, 1110, 1111, 1160, 1161, 1162, 1163,
                                                         1164, 1165, 1166, 1167, 1168};

// The nation bits in the order the group lists them, top to bottom.
inline constexpr std::array<int, 19> kAttachmentDisplayOrder{0,  1, 14, 11, 10, 9, 8, 7,  17, 16,
                                                             12, 4, 6,  13, 5,  2, 3, 15, 18};

// Release Animation group (Bomb and Missile).
inline constexpr int kReleaseAnimationId = 1227;
inline constexpr int kReleaseAnimationTimeId = 1093;
inline constexpr int kReleaseAnimationDelayId = 1094;

// Joins template rows in order.
template <std::size_t... N>
[[nodiscard]] constexpr std::array<ControlTemplate, (N + ...)> JoinControls(
    const std::array<ControlTemplate, N> &...parts) {
  std::array<ControlTemplate, (N + ...)> all{};
  std::size_t next = 0;
  ((std::copy(parts.begin(), parts.end(), all.begin() + static_cast<std::ptrdiff_t>(next)), next += N), ...);
  return all;
}

// Row heights used inside groups, in dialog units.
inline constexpr int kLabelHeight = 8;
inline constexpr int kBoxHeight = 12;
inline constexpr int kCheckHeight = 10;
inline constexpr int kComboListHeight = 100;

// A label beside a box whose top is at `box_y`: vertically centred on the box.
[[nodiscard]] constexpr ControlTemplate LabelBeside(std::string_view caption, int x, int box_y, int width) {
  return {ControlKind::Label, kNoControlId, caption, x, box_y + 2, width, kLabelHeight};
}

// A label and its box on one row: the label from `label_x` up to the box at `box_x`.
[[nodiscard]] constexpr std::array<ControlTemplate, 2> LabeledBox(std::string_view caption, int id,
                                                                  int label_x, int box_x, int y, int box_width,
                                                                  ControlKind kind = ControlKind::EditBox) {
  const int height = kind == ControlKind::ComboBox ? kComboListHeight : kBoxHeight;
  return {{LabelBeside(caption, label_x, y, box_x - label_x - 2), {kind, id, "", box_x, y, box_width, height}}};
}

// A label with its box (or combo box) below it, both `width` wide.
[[nodiscard]] constexpr std::array<ControlTemplate, 2> LabelAbove(std::string_view caption, int id, int x,
                                                                  int y, int width,
                                                                  ControlKind kind = ControlKind::EditBox) {
  const int height = kind == ControlKind::ComboBox ? kComboListHeight : kBoxHeight;
  return {{{ControlKind::Label, kNoControlId, caption, x, y, width, kLabelHeight},
           {kind, id, "", x, y + 9, width, height}}};
}

// One row of a template, for joining.
[[nodiscard]] constexpr std::array<ControlTemplate, 1> Row(const ControlTemplate &control) {
  return {{control}};
}

[[nodiscard]] constexpr ControlTemplate GroupBox(std::string_view caption, int x, int y, int width,
                                                 int height) {
  return {ControlKind::GroupBox, kNoControlId, caption, x, y, width, height};
}

[[nodiscard]] constexpr ControlTemplate CheckBox(std::string_view caption, int id, int x, int y, int width) {
  return {ControlKind::CheckBox, id, caption, x, y, width, kCheckHeight};
}

// The group box and the six boxes of the Weapon Data group, in three rows: the texts on
// the left half, mass, diameter and length on the right. Rows 4 and below belong to the
// dialog (from y + 62).
[[nodiscard]] constexpr std::array<ControlTemplate, 13> WeaponDataGroup(
    int x, int y, int width, int height, std::string_view caption = "Weapon Data") {
  const int half = width / 2;
  const int left_box = x + 62, left_box_width = half - 66;
  const int right_label = x + half + 4, right_box = x + half + 64, right_box_width = width - half - 70;
  const int row1 = y + 14, row2 = y + 30, row3 = y + 46;
  return {{
      {ControlKind::GroupBox, kNoControlId, caption, x, y, width, height},
      LabelBeside("Type", x + 8, row1, 52),
      {ControlKind::EditBox, kTypeNameId, "", left_box, row1, left_box_width, kBoxHeight},
      LabelBeside("Full Name", x + 8, row2, 52),
      {ControlKind::EditBox, kFullNameId, "", left_box, row2, left_box_width, kBoxHeight},
      LabelBeside("3D Model Name", x + 8, row3, 52),
      {ControlKind::EditBox, kModelNameId, "", left_box, row3, left_box_width, kBoxHeight},
      LabelBeside("Mass (kg)", right_label, row1, 58),
      {ControlKind::EditBox, kMassId, "", right_box, row1, right_box_width, kBoxHeight},
      LabelBeside("Diameter (m)", right_label, row2, 58),
      {ControlKind::EditBox, kDiameterId, "", right_box, row2, right_box_width, kBoxHeight},
      LabelBeside("Length (m)", right_label, row3, 58),
      {ControlKind::EditBox, kLengthId, "", right_box, row3, right_box_width, kBoxHeight},
  }};
}

// The Mission Data group laid out in a column `width` wide (at least 100) and at least 195 high.
[[nodiscard]] constexpr std::array<ControlTemplate, 18> MissionDataGroup(int x, int y, int width, int height,
                                                                         const MissionDataIds &ids) {
  const int label = x + 6, full = width - 12;
  const int box = x + width - 44, box_width = 38, label_width = width - 52;
  return {{
      {ControlKind::GroupBox, kNoControlId, "Mission Data", x, y, width, height},
      {ControlKind::Label, kNoControlId, "Nation Name:", label, y + 12, full, kLabelHeight},
      {ControlKind::EditBox, kNationNameId, "", label, y + 21, full, kBoxHeight},
      LabelBeside("Start Year", label, y + 38, label_width),
      {ControlKind::EditBox, kStartYearId, "", box, y + 38, box_width, kBoxHeight},
      LabelBeside("End Year", label, y + 54, label_width),
      {ControlKind::EditBox, ids.end_year, "", box, y + 54, box_width, kBoxHeight},
      {ControlKind::Label, kNoControlId, "Availability", label, y + 71, full, kLabelHeight},
      {ControlKind::ComboBox, kAvailabilityId, "", label, y + 80, full, kComboListHeight},
      LabelBeside("Base Quantity", label, y + 98, label_width),
      {ControlKind::EditBox, ids.base_quantity, "", box, y + 98, box_width, kBoxHeight},
      {ControlKind::CheckBox, ids.exported, "Exported", label, y + 116, full, kCheckHeight},
      LabelBeside("Export Start", label, y + 130, label_width),
      {ControlKind::EditBox, ids.export_start, "", box, y + 130, box_width, kBoxHeight},
      LabelBeside("Export End", label, y + 146, label_width),
      {ControlKind::EditBox, ids.export_end, "", box, y + 146, box_width, kBoxHeight},
      {ControlKind::Label, kNoControlId, "Export Availability", label, y + 163, full, kLabelHeight},
      {ControlKind::ComboBox, kExportAvailabilityId, "", label, y + 172, full, kComboListHeight},
  }};
}

// The Attachment Type group: nineteen nation check boxes in their listed order.
[[nodiscard]] constexpr std::array<ControlTemplate, 20> AttachmentGroup(int x, int y, int width, int height,
                                                                        const AttachmentIds &ids) {
  const int step = std::min(15, (height - 24) / 18);
  std::array<ControlTemplate, 20> rows{};
  rows[0] = {ControlKind::GroupBox, kNoControlId, "Attachment Type", x, y, width, height};
  for (std::size_t row = 0; row < kAttachmentDisplayOrder.size(); ++row) {
    const auto bit = static_cast<std::size_t>(kAttachmentDisplayOrder[row]);
    rows[row + 1] = {ControlKind::CheckBox,
                     ids[bit],
                     kNations[bit].caption,
                     x + 8,
                     y + 13 + static_cast<int>(row) * step,
                     width - 12,
                     kCheckHeight};
  }
  return rows;
}

// The Release Animation group: ID and Time on the first row, Delay under Time.
[[nodiscard]] constexpr std::array<ControlTemplate, 7> ReleaseAnimationGroup(int x, int y, int width,
                                                                             int height) {
  const int row1 = y + 11, row2 = y + height - 15;
  const int box_width = width - 98;
  return {{
      {ControlKind::GroupBox, kNoControlId, "Release Animation", x, y, width, height},
      LabelBeside("ID", x + 6, row1, 12),
      {ControlKind::DigitsEditBox, kReleaseAnimationId, "", x + 18, row1, 30, kBoxHeight},
      LabelBeside("Time (sec)", x + 54, row1, 40),
      {ControlKind::EditBox, kReleaseAnimationTimeId, "", x + 94, row1, box_width - 2, kBoxHeight},
      LabelBeside("Delay (sec)", x + 54, row2, 40),
      {ControlKind::EditBox, kReleaseAnimationDelayId, "", x + 94, row2, box_width - 2, kBoxHeight},
  }};
}

// The OK and Cancel buttons.
[[nodiscard]] constexpr std::array<ControlTemplate, 2> OkCancelButtons(int ok_x, int cancel_x, int y) {
  return {{
      {ControlKind::PushButton, kEditOkId, "OK", ok_x, y, 50, 14},
      {ControlKind::PushButton, kEditCancelId, "Cancel", cancel_x, y, 50, 14},
  }};
}

}  // namespace ordwright
