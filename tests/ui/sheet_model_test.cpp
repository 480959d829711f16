/*
 * Tests the spreadsheet model over an example weapon file loaded into the editor. The sheet shows
 * each weapon of one data type as a row and each file key of that type as a column. Edits arrive
 * through setData, the bulk operations SetValue, Scale, FillDown and Paste, and CSV import, and
 * each returns a refusal text that is empty on success. Every accepted operation must be exactly
 * one undo step, and a refused one must leave both the list and the undo stack untouched. Byte
 * snapshots from Saved compare document states, and sorting must reorder only the sheet's rows.
 */
#include "ui/sheet_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/editor_test_support.h"
#include "tests/weapons/weapon_file_test_support.h"
#include "ui/dialogs/bomb_values.h"
#include "ui/document_commands.h"
#include "ui/sheet_view.h"
#include "ui/weapon_commands.h"
#include "weapons/box_check.h"
#include "weapons/weapon_file_keys.h"
#include "weapons/weapon_writer.h"

namespace ordwright {
namespace {

using testing::EditorFolderTest;
using testing::ListNames;

// What a save writes: the text and every record's image.
std::string Saved(WeaponList &list) {
  // Appending the writer's text and then each record's raw bytes makes a change in either part
  // show up as a string difference.
  std::string saved;
  EXPECT_TRUE(WriteWeaponText(list, [&saved](std::string_view piece) {
    saved.append(piece);
    return true;
  }));
  list.ForEach([&saved](const WeaponRecord &record) {
    saved.append(reinterpret_cast<const char *>(record.bytes().data()), record.bytes().size());
  });
  return saved;
}

class SheetModelTest : public EditorFolderTest {
 protected:
  void SetUp() override {
    // The snapshot is taken right after loading, so every test compares against the untouched
    // document.
    ASSERT_TRUE(LoadDocument(editor_, testing::SourceDir() + "/examples/weapons.ini"));
    original_ = Saved(editor_.list);
  }
  int Column(std::string_view key) const {
    for (int c = 0; c < sheet_.columnCount(); ++c) {
      if (sheet_.headerData(c, Qt::Horizontal).toString().toStdString() == key) return c;
    }
    // A missing header is reported, but column 0 is still returned so the test can run on and
    // report more.
    ADD_FAILURE() << "no column " << key;
    return 0;
  }
  int Row(std::string_view name) const {
    for (int r = 0; r < sheet_.rowCount(); ++r) {
      if (sheet_.headerData(r, Qt::Vertical).toString().toStdString() == name) return r;
    }
    ADD_FAILURE() << "no row " << name;
    return 0;
  }
  QModelIndex Cell(std::string_view name, std::string_view key) const { return sheet_.index(Row(name), Column(key)); }
  QModelIndexList ColumnCells(std::string_view key) const {
    QModelIndexList cells;
    for (int r = 0; r < sheet_.rowCount(); ++r) cells.push_back(sheet_.index(r, Column(key)));
    return cells;
  }
  // Each operation is one undo step, and undoing it gives back the file as it was.
  void ExpectOneStepThatUndoesExactly(const std::string &refusal) {
    EXPECT_EQ(refusal, "");
    // ASSERT stops here when the operation made zero or several steps, since a single undo would
    // then not reach the original.
    ASSERT_EQ(editor_.undo_stack.count(), 1);
    EXPECT_NE(Saved(editor_.list), original_);
    editor_.undo_stack.undo();
    EXPECT_EQ(Saved(editor_.list), original_);
    // Clearing the stack lets the next call count its own step from zero again.
    editor_.undo_stack.clear();
  }

  // The sheet is built over the fixture's editor, so it sees the document loaded in SetUp.
  SheetModel sheet_{editor_};
  std::string original_;
};

TEST_F(SheetModelTest, ColumnsOfEveryDataTypeComeFromTheFieldTable) {
  // For each data type, every key from the field table must name a column and no extra column may
  // exist. Rows must match the number of weapons of that type.
  for (int code = 0; code < kWeaponDataTypeCount; ++code) {
    const WeaponDataType type = *ToWeaponDataType(code);
    SCOPED_TRACE(kWeaponDataTypeNames[static_cast<std::size_t>(code)]);
    sheet_.SetDataType(type);
    int keys = 0;
    ForEachWeaponFileKey(type, [&](const WeaponField &, std::string_view key, int) {
      ++keys;
      (void)Column(key);
    });
    EXPECT_EQ(sheet_.columnCount(), keys);
    int weapons = 0;
    editor_.list.ForEach([&](const WeaponRecord &record) { weapons += record.data_type() == type ? 1 : 0; });
    EXPECT_EQ(sheet_.rowCount(), weapons);
  }
  sheet_.SetDataType(WeaponDataType::kBomb);
  // Float cells are shown with six decimals.
  EXPECT_EQ(sheet_.data(Cell("GP250", "Mass")).toString(), "241.000000");
  EXPECT_EQ(sheet_.headerData(0, Qt::Vertical).toString(), "GP250");
}

TEST_F(SheetModelTest, EditInPlaceSavesWhatTheDialogSaves) {
  // Typing 95.7 into the sheet must give the same saved bytes as typing 95.7 into the dialog's
  // box, which goes through CheckNumberBox and StoreBombValues.
  ASSERT_TRUE(sheet_.setData(Cell("GP250", "Explosives"), QStringLiteral("95.7")));
  const std::string from_sheet = Saved(editor_.list);
  ExpectOneStepThatUndoesExactly("");

  // The same value typed into the Bomb dialog's Explosive Mass box.
  editor_.selection.SelectRow(0);
  dialogs_.edit = [](WeaponRecord &record) {
    BombValues values = LoadBombValues(record.As<BombData>());
    values.warhead.explosives = *CheckNumberBox("Explosive Mass (kg)", "95.7", NumberUnit::kAsTyped).value;
    StoreBombValues(values, record.As<BombData>());
    return true;
  };
  EditWeaponCommand(editor_);
  EXPECT_EQ(Saved(editor_.list), from_sheet);
}

TEST_F(SheetModelTest, BulkEditsAndPasteAreOneUndoStepEach) {
  ExpectOneStepThatUndoesExactly(sheet_.SetValue(ColumnCells("Mass"), QStringLiteral("300")));
  ExpectOneStepThatUndoesExactly(sheet_.Scale(ColumnCells("Explosives"), 1.1));
  // Both steps were undone and the stack cleared, so nothing is left.
  EXPECT_EQ(editor_.undo_stack.count(), 0);
  ASSERT_EQ(sheet_.Scale(ColumnCells("Explosives"), 1.1), "");
  // Float arithmetic makes the shown product fall just short of 95.7.
  EXPECT_EQ(sheet_.data(Cell("GP250", "Explosives")).toString(), "95.699997");  // 87 x 1.1
  editor_.undo_stack.undo();
  editor_.undo_stack.clear();
  // FillDown over the whole Length column must change at least one weapon, or the step check
  // fails.
  ExpectOneStepThatUndoesExactly(sheet_.FillDown(ColumnCells("Length")));
  const QModelIndexList corner = {Cell("GP250", "Mass")};
  // Two lines of two tab-separated values paste a 2 x 2 block whose top-left corner is GP250's
  // Mass cell.
  ExpectOneStepThatUndoesExactly(sheet_.Paste(corner, QStringLiteral("250\t1.5\n260\t1.25\n")));
}

TEST_F(SheetModelTest, RefusedCellChangesNothing) {
  QModelIndexList cells = ColumnCells("Mass");
  std::string refusal = sheet_.SetValue(cells, QStringLiteral("heavy"));
  // The refusal names the weapon and then the key; only its first 40 characters are compared.
  EXPECT_EQ(refusal.substr(0, 40), "Weapon GP250: Mass: please enter a numbe");
  // One bad cell among good ones refuses the whole paste.
  refusal = sheet_.Paste({Cell("GP250", "Mass")}, QStringLiteral("250\n260\nx\n"));
  EXPECT_NE(refusal.find(": Mass: please enter a number"), std::string::npos) << refusal;
  // setData reports a refusal as false instead of text.
  EXPECT_FALSE(sheet_.setData(Cell("GP250", "StartYear"), QStringLiteral("70000")));
  EXPECT_EQ(editor_.undo_stack.count(), 0);
  EXPECT_EQ(Saved(editor_.list), original_);
  // Another weapon's name is refused as the dialog refuses it.
  EXPECT_EQ(sheet_.SetValue({Cell("GP250", "TypeName")}, QStringLiteral("cb450")), "Weapon Name cb450 already exists!");
  // A value that changes nothing is no step.
  EXPECT_EQ(sheet_.SetValue({Cell("GP250", "Mass")}, QStringLiteral("241")), "");
  EXPECT_EQ(editor_.undo_stack.count(), 0);
}

TEST_F(SheetModelTest, GreyedCellsCannotBeEdited) {
  // The tooltip shows that GP250R's Exported is false, so its export cells are greyed.
  const QModelIndex off = Cell("GP250R", "ExportStartYear");
  EXPECT_FALSE(sheet_.flags(off) & Qt::ItemIsEditable);
  EXPECT_EQ(sheet_.data(off, Qt::ToolTipRole).toString(), "Read-only: Exported is FALSE.");
  EXPECT_TRUE(sheet_.data(off, Qt::ForegroundRole).isValid());
  EXPECT_FALSE(sheet_.setData(off, QStringLiteral("1990")));
  EXPECT_NE(sheet_.SetValue({off}, QStringLiteral("1990")).find("ExportStartYear is read-only: Exported is FALSE."),
            std::string::npos);
  // The same column stays editable for GP250, so greying is decided per row.
  EXPECT_TRUE(sheet_.flags(Cell("GP250", "ExportStartYear")) & Qt::ItemIsEditable);
  EXPECT_EQ(editor_.undo_stack.count(), 0);
}

TEST_F(SheetModelTest, SortingOrdersTheSheetOnly) {
  const std::vector<std::string> document = ListNames(editor_.list);
  sheet_.sort(Column("Mass"), Qt::DescendingOrder);
  std::vector<double> masses;
  for (int r = 0; r < sheet_.rowCount(); ++r) masses.push_back(sheet_.data(sheet_.index(r, Column("Mass"))).toDouble());
  // Reading the masses back to front as ascending checks the descending order.
  EXPECT_TRUE(std::is_sorted(masses.rbegin(), masses.rend()));
  EXPECT_EQ(ListNames(editor_.list), document);
  // An edit after sorting reaches the weapon of its row.
  ASSERT_TRUE(sheet_.setData(Cell("CB450", "Explosives"), QStringLiteral("100")));
  EXPECT_EQ(editor_.list.FindByName("CB450")->munition()->Explosives, 100.0f);
}

TEST_F(SheetModelTest, CopyGivesTabSeparatedCells) {
  const QModelIndexList cells = {Cell("GP250", "Mass"), Cell("GP250", "Diameter"), Cell("GP250R", "Mass")};
  // The three cells span two rows and two columns. GP250R's Diameter is not selected, so its line
  // ends with an empty cell after the tab.
  const QStringList lines = sheet_.CopyText(cells).split('\n');
  ASSERT_GE(lines.size(), 2);
  EXPECT_EQ(lines[0], "241.000000\t" + sheet_.data(Cell("GP250", "Diameter")).toString());
  EXPECT_EQ(lines[1], "254.000000\t");
}

TEST_F(SheetModelTest, CsvImportInTheEditorIsOneStep) {
  // The panel imports into the fixture's editor, so its undo step lands on the same stack.
  SheetPanel panel(editor_);
  ExpectOneStepThatUndoesExactly(panel.ImportCsvText("raise.csv", "TypeName,Explosives\nGP250,95.7\nCB450,100\n"));
  // The CSV names an unknown weapon on its second data row and is refused as a whole. The GP250
  // row before it is not applied either, as the unchanged bytes below show.
  EXPECT_NE(panel.ImportCsvText("raise.csv", "TypeName,Explosives\nGP250,95.7\nNOSUCH,1\n")
                .find("raise.csv: line 3, column 1: there is no weapon named"),
            std::string::npos);
  EXPECT_EQ(editor_.undo_stack.count(), 0);
  EXPECT_EQ(Saved(editor_.list), original_);
}

}  // namespace
}  // namespace ordwright
