/*
 * Builds the "Edit Weapons Rack Data" dialog as one compile-time list of controls. AttachmentGrid
 * fills a fixed-size array with a group box, six column captions and, for each rack weapon, a row
 * number followed by three position boxes and three angle boxes. Their ids come from PositionId
 * and AngleId and their x from CellX. JoinControls places the grid after the rack data and rack
 * type groups and before the shared attachment and mission groups and the buttons. The template
 * gets resource id 136 and a size of 542 by 321.
 */
#include "ui/resources/weapons_rack_dialog_template.h"

#include "ui/resources/dialog_groups.h"

namespace ordwright {

namespace {

using namespace weapons_rack_ids;

// The attachment grid: a row number, then X, Y, Z and, after a gap, Yaw, Pitch, Roll.
constexpr int kGridX = 10, kGridY = 160;
constexpr int kRowLabelX = kGridX + 6, kFirstBoxX = kGridX + 16;
constexpr int kCellWidth = 33, kCellStep = 34, kAngleGap = 2;
constexpr int kHeaderY = kGridY + 12, kFirstRowY = kGridY + 22, kRowStep = 16;

// Each column is 34 from the previous one, and an extra 2 separates the angles from the positions.
// Column 2 starts at 26 + 68 = 94, and column 3 (Yaw) at 26 + 102 + 2 = 130.
constexpr int CellX(int column) { return kFirstBoxX + column * kCellStep + (column >= 3 ? kAngleGap : 0); }

constexpr std::array<std::string_view, 6> kColumnCaptions = {"X", "Y", "Z", "Yaw", "Pitch", "Roll"};
constexpr std::array<std::string_view, kMaxRackWeapons> kRowCaptions = {"1", "2", "3", "4", "5", "6"};

// The array holds one group box, six column captions and, per weapon, a row label plus six boxes:
// 1 + 6 + 7 * kMaxRackWeapons entries, filled in that order by `next`.
constexpr std::array<ControlTemplate, 1 + 6 + kMaxRackWeapons * 7> AttachmentGrid() {
  std::array<ControlTemplate, 1 + 6 + kMaxRackWeapons * 7> rows{};
  std::size_t next = 0;
  rows[next++] = GroupBox("Attachment Positions and Angles", kGridX, kGridY, 225, 125);
  for (int column = 0; column < 6; ++column) {
    rows[next++] = {ControlKind::Label, kNoControlId, kColumnCaptions[static_cast<std::size_t>(column)],
                    CellX(column),      kHeaderY,     kCellWidth,
                    kLabelHeight,       kAlignCenter};
  }
  for (int row = 0; row < kMaxRackWeapons; ++row) {
    // Rows are 16 apart from y 182. The sixth row (row 5) is at 262, so its boxes lie inside the
    // group box, which ends at 285.
    const int y = kFirstRowY + row * kRowStep;
    // The row number label is 8 wide at x 16, just left of the first box at 26.
    rows[next++] = LabelBeside(kRowCaptions[static_cast<std::size_t>(row)], kRowLabelX, y, 8);
    for (int component = 0; component < 3; ++component) {
      rows[next++] = {
          ControlKind::EditBox, PositionId(row, component), "", CellX(component), y, kCellWidth, kBoxHeight};
    }
    for (int column = 0; column < 3; ++column) {
      rows[next++] = {
          ControlKind::EditBox, AngleId(row, column), "", CellX(3 + column), y, kCellWidth, kBoxHeight};
    }
  }
  return rows;
}

// The Fuel Capacity box sits beside the rack type group at x 246, outside the group's 10 to 235
// span.
constexpr auto kControls = JoinControls(
    // Rack Data
    WeaponDataGroup(10, 5, 310, 75, "Rack Data"),
    // Rack Type, with the fuel the BFT rack carries beside it
    Row(GroupBox("Rack Type", 10, 85, 225, 70)),
    Row({ControlKind::ComboBox, kRackType, "", 16, 97, 100, kComboListHeight}),
    LabeledBox("Num Weapons", kNumWeapons, 124, 186, 97, 42),
    LabeledBox("Load Limit, each (kg)", kLoadLimit, 16, 110, 115, 60),
    LabeledBox("Length Limit (m)", kLengthLimit, 16, 110, 133, 60),
    LabelAbove("Fuel Capacity (kg)", kFuelCapacity, 246, 97, 70),
    // Attachment Positions and Angles
    AttachmentGrid(),
    // The shared groups and the buttons
    AttachmentGroup(325, 5, 100, 305, kWeaponsRackAttachmentIds),
    MissionDataGroup(430, 5, 100, 210, kWeaponsRackMissionIds), OkCancelButtons(195, 260, 295));

}  // namespace

// The caption and the 542 by 321 size go with resource id 136.
const DialogTemplate kWeaponsRackDialogTemplate{kWeaponsRackDialogResourceId, "Edit Weapons Rack Data", 542,
                                                321, kControls};

}  // namespace ordwright
