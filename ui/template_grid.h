#pragma once

// Turns controls placed at absolute positions into cells of a grid, so that a layout can
// place them again at any font size while keeping the template's rows and columns.

#include <span>
#include <vector>

#include <QRect>

namespace ordwright {

// Positions closer than this (in the rectangles' units) count as one row or column:
// templates centre a label two units below the top of the box beside it.
inline constexpr int kGridSnap = 3;

struct GridCell {
  int row = 0;
  int column = 0;
  int row_span = 1;
  int column_span = 1;
};

// One cell per rectangle, in the same order. Rows are the distinct top edges and columns
// the distinct left edges (each merged with those within kGridSnap after it); a rectangle
// starts in the row and column of its top-left corner and spans every row and column that
// starts inside it. Empty input gives an empty result.
[[nodiscard]] std::vector<GridCell> GridCells(std::span<const QRect> rects);

// How the controls of one container are arranged: side by side in columns, one above the
// other in rows, or (where no straight line parts them) on one grid.
struct LayoutBlock {
  enum class Kind { Grid, Columns, Rows };
  Kind kind = Kind::Grid;
  std::vector<std::size_t> members;  // a grid's controls: indices into the rectangles, in order
  std::vector<LayoutBlock> parts;    // columns left to right, rows top to bottom
};

// Splits the rectangles at the vertical lines (else the horizontal lines) that cross none of
// them, again within each part, while a part holds a group (`is_group`, one flag per
// rectangle) and something else; neighbouring parts without a group stay together. The
// rest is one grid each. Groups then take the height of
// their own contents instead of sharing rows with a taller group beside them, while
// controls outside groups keep their rows and columns aligned on one grid.
[[nodiscard]] LayoutBlock SplitIntoBlocks(std::span<const QRect> rects, const std::vector<bool> &is_group);

}  // namespace ordwright
