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

// Splits `members` where no rectangle crosses from one side to the other along `vertical`
// lines (columns) or horizontal ones (rows). Returns the parts in order; one part when
// nothing splits.
std::vector<std::vector<std::size_t>> SplitAlong(std::span<const QRect> rects,
                                                 const std::vector<std::size_t> &members, bool vertical) {
  const auto start = [&](std::size_t i) { return vertical ? rects[i].x() : rects[i].y(); };
  const auto end = [&](std::size_t i) {
    return vertical ? rects[i].x() + rects[i].width() : rects[i].y() + rects[i].height();
  };
  std::vector<std::size_t> sorted = members;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [&](std::size_t a, std::size_t b) { return start(a) < start(b); });
  std::vector<std::vector<std::size_t>> parts;
  int reach = 0;  // the far edge of the part so far
  for (const std::size_t i : sorted) {
    // Edges that overlap by less than the snap still count as apart.
    if (parts.empty() || start(i) + kGridSnap > reach) {
      parts.emplace_back();
      reach = end(i);
    }
    parts.back().push_back(i);
    reach = std::max(reach, end(i));
  }
  // Each part keeps its members in their original (template) order.
  for (auto &part : parts) std::sort(part.begin(), part.end());
  return parts;
}

// Joins neighbouring parts that hold no group, so that controls outside groups (a label
// and the box beside it) stay on one grid.
std::vector<std::vector<std::size_t>> MergeLoneControls(std::vector<std::vector<std::size_t>> parts,
                                                        const std::vector<bool> &is_group) {
  const auto has_group = [&](const std::vector<std::size_t> &part) {
    return std::any_of(part.begin(), part.end(), [&](std::size_t i) { return is_group[i]; });
  };
  std::vector<std::vector<std::size_t>> merged;
  for (auto &part : parts) {
    if (!merged.empty() && !has_group(merged.back()) && !has_group(part)) {
      merged.back().insert(merged.back().end(), part.begin(), part.end());
      std::sort(merged.back().begin(), merged.back().end());
    } else {
      merged.push_back(std::move(part));
    }
  }
  return merged;
}

LayoutBlock Split(std::span<const QRect> rects, const std::vector<bool> &is_group,
                  std::vector<std::size_t> members) {
  LayoutBlock block;
  const auto groups =
      std::count_if(members.begin(), members.end(), [&](std::size_t i) { return is_group[i]; });
  if (groups >= 1 && members.size() >= 2) {
    for (const bool vertical : {true, false}) {
      std::vector<std::vector<std::size_t>> parts =
          MergeLoneControls(SplitAlong(rects, members, vertical), is_group);
      if (parts.size() < 2) continue;
      block.kind = vertical ? LayoutBlock::Kind::Columns : LayoutBlock::Kind::Rows;
      for (auto &part : parts) block.parts.push_back(Split(rects, is_group, std::move(part)));
      return block;
    }
  }
  block.members = std::move(members);
  return block;
}

}  // namespace

LayoutBlock SplitIntoBlocks(std::span<const QRect> rects, const std::vector<bool> &is_group) {
  std::vector<std::size_t> all(rects.size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
  return Split(rects, is_group, std::move(all));
}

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
