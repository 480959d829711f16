/*
 * Builds the Edit Rocket Pod Data dialog, 647 x 322 units. It has Weapon Data with the fire effect
 * beside it, Rocket Data with the cover node rows, and a generated grid with x, y and z boxes for
 * each rocket position. The shared Attachment and Mission Data groups sit on the right.
 * RocketPositionGrid runs at compile time, and its array is joined after the Rocket Positions
 * group box.
 */
#include "ui/resources/rocket_pod_dialog_template.h"

#include "ui/resources/dialog_groups.h"

namespace ordwright {

namespace {

using namespace rocket_pod_ids;

// Sized by kPositionRows, so more initializers than that fails to compile. Entry row - 1 captions
// row row.
inline constexpr std::array<std::string_view, kPositionRows> kRowNumbers = {
    "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13", "14", "15", "16",
    "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30", "31", "32"};

// "Rocket Positions": four columns of eight rows, each row a number and its x, y, z
// boxes, under a header naming the three boxes.
constexpr int kColumns = 4, kRowsPerColumn = 8;
// Column c starts at x 10 + 109c. Column 3 starts at 337, and its last box ends at 337 + 15 + 62 +
// 30 = 444, inside the Rocket Positions group, which ends at 450.
constexpr int kColumnX = 10, kColumnPitch = 109, kHeaderY = 150, kFirstRowY = 160, kRowPitch = 15;
// Boxes start 15 to the right of the row number and sit 31 apart, so 30-wide boxes leave a 1-unit
// gap.
constexpr int kNumberWidth = 12, kBoxOffset = 15, kBoxWidth = 30, kBoxPitch = 31;

// The style argument carries the alignment: centred for axis headers, right-aligned for row
// numbers.
constexpr ControlTemplate GridLabel(std::string_view caption, int x, int y, int width, unsigned style) {
  return {ControlKind::Label, kNoControlId, caption, x, y, width, kLabelHeight, style};
}

// Fills every slot in two passes. First come three header labels per column, 4 x 3 = 12. Then each
// of the 32 rows gets a number label and three boxes, 32 x 4 = 128. That totals 140, matching the
// array size, and next counts the slots written.
constexpr std::array<ControlTemplate, kColumns * 3 + kPositionRows * 4> RocketPositionGrid() {
  std::array<ControlTemplate, kColumns * 3 + kPositionRows * 4> rows{};
  std::size_t next = 0;
  constexpr std::array<std::string_view, 3> kAxes = {"x", "y", "z"};
  for (int column = 0; column < kColumns; ++column) {
    // A column's header x equals the x of its first box, so each header sits over its box.
    const int x = kColumnX + column * kColumnPitch + kBoxOffset;
    for (std::size_t axis = 0; axis < 3; ++axis) {
      rows[next++] =
          GridLabel(kAxes[axis], x + static_cast<int>(axis) * kBoxPitch, kHeaderY, kBoxWidth, kAlignCenter);
    }
  }
  // Rows in order 1 to 32, so the tab order runs down each column.
  for (int row = 1; row <= kPositionRows; ++row) {
    // Example, row 9: x = 10 + 8 / 8 * 109 = 119 and y = 160 + 8 % 8 * 15 = 160. Row 9 thus heads
    // the second column, with boxes at 134, 165 and 196 under that column's headers.
    const int x = kColumnX + (row - 1) / kRowsPerColumn * kColumnPitch;
    const int y = kFirstRowY + (row - 1) % kRowsPerColumn * kRowPitch;
    // The number sits 2 units lower than its boxes, right-aligned in a 12-wide label that ends 3
    // units before the first box.
    rows[next++] =
        GridLabel(kRowNumbers[static_cast<std::size_t>(row - 1)], x, y + 2, kNumberWidth, kAlignRight);
    // PositionIds is given the 1-based row.
    const std::array<int, 3> ids = PositionIds(row);
    for (std::size_t axis = 0; axis < 3; ++axis) {
      const int box_x = x + kBoxOffset + static_cast<int>(axis) * kBoxPitch;
      rows[next++] = {ControlKind::EditBox, ids[axis], "", box_x, y, kBoxWidth, kBoxHeight};
    }
  }
  return rows;
}

// Fire Effect Name and Effect Time sit at x 322, to the right of the Weapon Data group, which ends
// at 315. The unlabelled group at x 235 frames the two cover node rows.
constexpr auto kControls = JoinControls(
    // Weapon Data, with the fire effect beside it
    WeaponDataGroup(5, 0, 310, 85), Row(CheckBox("Use Missile Rail", kRailLaunched, 13, 66, 80)),
    Row(CheckBox("Show Rockets in Pod", kShowRockets, 100, 66, 95)),
    LabelAbove("Fire Effect Name", kFireEffectName, 322, 10, 126),
    LabeledBox("Effect Time", kFireEffectTime, 322, 372, 38, 50),
    // Rocket Data and the cover nodes
    Row(GroupBox("Rocket Data", 5, 90, 225, 45)),
    LabeledBox("Rocket Name", kRocketTypeName, 11, 66, 102, 158),
    LabeledBox("Num. Rockets", kNumRockets, 11, 66, 117, 34),
    LabeledBox("ROF (rds/sec)", kRof, 110, 168, 117, 56), Row(GroupBox("", 235, 90, 215, 45)),
    LabeledBox("Front Cover Node Name", kFrontCoverNodeName, 241, 337, 102, 106),
    LabeledBox("Rear Cover Node Name", kRearCoverNodeName, 241, 337, 117, 106),
    // Rocket Positions
    Row(GroupBox("Rocket Positions", 5, 140, 445, 145)), RocketPositionGrid(),
    // The shared groups and the buttons
    AttachmentGroup(455, 5, 80, 305, kRocketPodAttachmentIds),
    MissionDataGroup(540, 5, 100, 205, kRocketPodMissionIds), OkCancelButtons(321, 381, 300));

}  // namespace

const DialogTemplate kRocketPodDialogTemplate{kRocketPodDialogResourceId, "Edit Rocket Pod Data", 647, 322,
                                              kControls};

}  // namespace ordwright
