/*
 * Tests WeaponTableModel over a WeaponList: the four cell texts of a row, the headings, and how
 * moves, takes and inserts keep the model's rows and the list in step. The structural calls go
 * straight to the list and announce each change as a row move, removal or insertion. They never
 * reset the model, and calls that are out of range fail without a signal.
 */
#include "ui/weapon_table_model.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include "tests/ui/editor_test_support.h"

namespace ordwright {
namespace {

using testing::MakeWeapon;

std::vector<std::string> RowTexts(const WeaponTableModel &model, int row) {
  std::vector<std::string> texts;
  for (int column = 0; column < model.columnCount(); ++column) {
    texts.push_back(model.data(model.index(row, column)).toString().toStdString());
  }
  return texts;
}

// Mass is shown rounded to the nearest kilogram, so 250.4 gives 250 and 85.6 gives 86. The Station
// column stays empty.
TEST(WeaponTableModel, ShowsNameDataTypeEmptyStationAndWholeKilograms) {
  struct Case {
    const char *label;
    WeaponDataType type;
    const char *name;
    float mass;
    std::vector<std::string> cells;
  };
  const Case cases[] = {
      {"rounds down", WeaponDataType::kBomb, "GP250", 250.4f, {"GP250", "Bomb", "", "250"}},
      {"zero mass", WeaponDataType::kFuelTank, "Tank", 0.0f, {"Tank", "Fuel Tank", "", "0"}},
      {"rounds up", WeaponDataType::kMissile, "AAM", 85.6f, {"AAM", "Missile", "", "86"}},
      {"misc store", WeaponDataType::kMiscStore, "Pod", 1.0f, {"Pod", "Misc. Store", "", "1"}},
      {"rack", WeaponDataType::kWeaponsRack, "TER", 42.0f, {"TER", "Weapons Rack", "", "42"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    WeaponList list;
    WeaponTableModel model(list);
    model.Append(MakeWeapon(c.type, c.name, c.mass));
    EXPECT_EQ(RowTexts(model, 0), c.cells);
  }
}

TEST(WeaponTableModel, UnknownDataTypeLeavesOnlyThatCellEmpty) {
  WeaponList list;
  WeaponTableModel model(list);
  auto record = MakeWeapon(WeaponDataType::kBomb, "Odd", 12);
  // 9 is past the data types the model names. The Data Type cell goes blank while the name and
  // mass still show.
  record->header().WeaponDataType = 9;
  model.Append(std::move(record));
  EXPECT_EQ(RowTexts(model, 0), (std::vector<std::string>{"Odd", "", "", "12"}));
}

TEST(WeaponTableModel, HeadingsInOrder) {
  WeaponList list;
  WeaponTableModel model(list);
  std::vector<std::string> headings;
  for (int column = 0; column < model.columnCount(); ++column) {
    headings.push_back(model.headerData(column, Qt::Horizontal).toString().toStdString());
  }
  EXPECT_EQ(headings, (std::vector<std::string>{"Name", "Data Type", "Station", "Weight (kg)"}));
}

// Rows must follow the list through single-row notifications, never a reset,
// so that big lists stay responsive and views keep their state.
TEST(WeaponTableModel, MovesInsertsAndRemovesKeepRowsAndListInStepWithoutReset) {
  WeaponList list;
  WeaponTableModel model(list);
  for (const char *name : {"A", "B", "C", "D", "E", "F"}) model.Append(MakeWeapon(WeaponDataType::kBomb, name));
  QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
  QSignalSpy moves(&model, &QAbstractItemModel::rowsMoved);
  QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);
  QSignalSpy insertions(&model, &QAbstractItemModel::rowsInserted);

  // Starting from A B C D E F, MoveRow(4,1) gives A E B C D F and MoveRow(0,1) gives E A B C D F.
  // TakeRows(4,2) removes D and F, leaving E A B C. With four rows, the moves and takes that
  // follow are rejected. InsertAt(1) then returns 1 and gives E D F A B C.
  EXPECT_TRUE(model.MoveRow(4, 1));  // E to second place
  EXPECT_TRUE(model.MoveRow(0, 1));  // A one down
  std::vector<std::unique_ptr<WeaponRecord>> taken = model.TakeRows(4, 2);  // D and F
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_FALSE(model.MoveRow(0, 5));  // past the end
  EXPECT_TRUE(model.TakeRows(-1, 1).empty());
  EXPECT_TRUE(model.TakeRows(3, 2).empty()) << "past the end";
  EXPECT_EQ(model.InsertAt(1, std::move(taken)), 1);

  EXPECT_EQ(testing::ListNames(list), (std::vector<std::string>{"E", "D", "F", "A", "B", "C"}));
  std::vector<std::string> rows;
  for (int row = 0; row < model.rowCount(); ++row) rows.push_back(RowTexts(model, row)[0]);
  EXPECT_EQ(rows, testing::ListNames(list));
  EXPECT_EQ(resets.count(), 0);
  // Only the successful calls signal, and a two-row take or insert signals once.
  EXPECT_EQ(moves.count(), 2);
  EXPECT_EQ(removals.count(), 1);
  EXPECT_EQ(insertions.count(), 1);
}

}  // namespace
}  // namespace ordwright
