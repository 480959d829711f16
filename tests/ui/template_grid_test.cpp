#include "ui/template_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ordwright {
namespace {

TEST(GridCells, RowsAndColumnsFromTemplatePositions) {
  // Two label+box rows (each label two units below its box's top, as templates centre
  // it), a label above a wide box, and three boxes beside one long label.
  const std::vector<QRect> rects = {
      {12, 90, 86, 8},    {100, 88, 50, 12},                       // label beside box
      {12, 106, 86, 8},   {100, 104, 121, 12}, {12, 122, 120, 8},  // label above the box below it
      {12, 131, 209, 12}, {12, 148, 130, 8},   {141, 146, 39, 12}, {182, 146, 39, 12},
  };
  struct Expected {
    const char *name;
    GridCell cell;
  };
  const Expected expected[] = {
      {"first label", {0, 0, 1, 1}},  {"first box spans to 141", {0, 1, 1, 2}},
      {"second label", {1, 0, 1, 1}}, {"wide box", {1, 1, 1, 3}},
      {"label above", {2, 0, 1, 2}},  {"box below its label", {3, 0, 1, 4}},
      {"long label", {4, 0, 1, 2}},   {"box after it", {4, 2, 1, 1}},
      {"last box", {4, 3, 1, 1}},
  };
  const std::vector<GridCell> cells = GridCells(rects);
  ASSERT_EQ(cells.size(), std::size(expected));
  for (std::size_t i = 0; i < cells.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(cells[i].row, expected[i].cell.row);
    EXPECT_EQ(cells[i].column, expected[i].cell.column);
    EXPECT_EQ(cells[i].row_span, expected[i].cell.row_span);
    EXPECT_EQ(cells[i].column_span, expected[i].cell.column_span);
  }
  EXPECT_TRUE(GridCells({}).empty());
}

// The block tree as text: G(0 1) for a grid, C[...] for columns, R[...] for rows.
std::string Describe(const LayoutBlock &block) {
  std::string text;
  if (block.kind == LayoutBlock::Kind::Grid) {
    text = "G(";
    for (std::size_t i = 0; i < block.members.size(); ++i)
      text += (i ? " " : "") + std::to_string(block.members[i]);
    return text + ")";
  }
  text = block.kind == LayoutBlock::Kind::Columns ? "C[" : "R[";
  for (const LayoutBlock &part : block.parts) text += Describe(part);
  return text + "]";
}

TEST(SplitIntoBlocks, GroupsStackInColumnsAndRowsAndLoneControlsShareAGrid) {
  struct Case {
    const char *name;
    std::vector<QRect> rects;
    std::vector<bool> is_group;
    const char *blocks;
  };
  const Case cases[] = {
      // A wide group on top; below it a label+box row beside a group: the label and its box
      // stay on one grid although a vertical line parts them.
      {"loose rows beside a group",
       {{10, 5, 310, 75}, {12, 90, 86, 8}, {100, 88, 50, 12}, {235, 85, 165, 60}},
       {true, false, false, true},
       "R[G(0)C[G(1 2)G(3)]]"},
      // A tall group to the right of two stacked ones, and a third group straddling the
      // gap below: what no line parts is one grid.
      {"straddling group",
       {{5, 5, 310, 110}, {5, 120, 245, 300}, {320, 5, 170, 135}, {255, 145, 235, 260}, {495, 5, 80, 305}},
       {true, true, true, true, true},
       "C[G(0 1 2 3)G(4)]"},
      {"no group", {{12, 90, 86, 8}, {100, 88, 50, 12}}, {false, false}, "G(0 1)"},
      // Edges overlapping by less than the snap still part the groups.
      {"near-touching groups", {{0, 0, 100, 50}, {98, 0, 100, 50}}, {true, true}, "C[G(0)G(1)]"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Describe(SplitIntoBlocks(c.rects, c.is_group)), c.blocks);
  }
}

}  // namespace
}  // namespace ordwright
