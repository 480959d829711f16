#include "ui/template_grid.h"

#include <algorithm>

namespace ordwright {

namespace {

// The first edge of each run of edges that lie within kGridSnap of the run's start.
std::vector<int> SnappedStarts(std::vector<int> edges) {
  std::sort(edges.begin(), edges.end());
  std::vector<int> starts;
  for (const int edge : edges) {
    if (starts.empty() || edge - starts.back() > kGridSnap) starts.push_back(edge);
  }
  return starts;
}

// Index of the line that `start` falls in, and how many lines begin before `end`.
void Place(const std::vector<int> &lines, int start, int end, int &index, int &span) {
  const auto first = std::upper_bound(lines.begin(), lines.end(), start);
  index = static_cast<int>(first - lines.begin()) - 1;
  // A control ending just past a line (by less than the snap) does not reach into it.
  const auto last = std::lower_bound(lines.begin(), lines.end(), end - kGridSnap);
  span = std::max(1, static_cast<int>(last - lines.begin()) - index);
}

}  // namespace

std::vector<GridCell> GridCells(std::span<const QRect> rects) {
  std::vector<int> tops, lefts;
  for (const QRect &rect : rects) {
    tops.push_back(rect.y());
    lefts.push_back(rect.x());
  }
  const std::vector<int> rows = SnappedStarts(std::move(tops));
  const std::vector<int> columns = SnappedStarts(std::move(lefts));
  std::vector<GridCell> cells;
  cells.reserve(rects.size());
  for (const QRect &rect : rects) {
    GridCell cell;
    Place(rows, rect.y(), rect.y() + rect.height(), cell.row, cell.row_span);
    Place(columns, rect.x(), rect.x() + rect.width(), cell.column, cell.column_span);
    cells.push_back(cell);
  }
  return cells;
}

}  // namespace ordwright
