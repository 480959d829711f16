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

}  // namespace ordwright
