// File > Compare With... and File > Merge With...: the commands over an
// editor, the Compare panel in the main window and the conflict choices.
#include "ui/compare_merge.h"

#include <QComboBox>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/ui/editor_test_support.h"
#include "ui/compare_panel.h"
#include "ui/main_window.h"
#include "ui/merge_conflicts_dialog.h"
#include "ui/weapon_list_view.h"
#include "weapons/weapon_set_file.h"

namespace ordwright {
namespace {

using testing::RowNames;
using testing::ScopedTemporaryFolder;
using testing::ScriptedWeaponDialogs;
using testing::WriteFileBytes;

// A file of tanks, each "name:mass" (with ":note" a kept key).
std::string Tanks(std::vector<std::string> weapons) {
  // Each weapon becomes a section header, three keys and a blank line, one more line with a note;
  // for "B:200:mine" the colons sit at 1 and 5, giving name B, Mass 200 and Note=mine.
  std::string text;
  int number = 1;
  for (const std::string &weapon : weapons) {
    const std::size_t colon = weapon.find(':');
    // With no second colon, second is npos and the length second - colon - 1 is so large that Mass
    // takes the rest of the string.
    const std::size_t second = weapon.find(':', colon + 1);
    text += "[WeaponData00" + std::to_string(number++) + "]\r\nTypeName=" + weapon.substr(0, colon) +
            "\r\nWeaponDataType=5\r\nMass=" + weapon.substr(colon + 1, second - colon - 1) + "\r\n";
    if (second != std::string::npos) text += "Note=" + weapon.substr(second + 1) + "\r\n";
    text += "\r\n";
  }
  return text;
}

// Fills the document with the weapons of `text`, as if opened.
void Load(EditorState &editor, const std::string &path, const std::string &text) {
  WriteFileBytes(path, text);
  WeaponRecords weapons;
  ASSERT_TRUE(ReadWeaponSet(path, weapons).ok());
  // History starts only after the rows are in, so the loaded weapons are the unmodified state that
  // undo returns to, not undo steps.
  for (auto &weapon : weapons) editor.model.Append(std::move(weapon));
  editor.StartHistory();
}

std::string MassOf(const EditorState &editor, int row) {
  // Mass is a float; the cast gives the whole-number text the checks compare, 120 rather than
  // 120.000000.
  return std::to_string(static_cast<int>(editor.model.RecordAt(row)->header().Mass));
}

class CompareMergeTest : public testing::EditorFolderTest {
 protected:
  // Mine gives B a note that base lacks, so B already differs from base before any test changes
  // it.
  CompareMergeTest() {
    editor_.document.import_directory = folder_.path();
    Load(editor_, folder_.file("mine.ini"), Tanks({"A:100", "B:200:mine", "C:300"}));
    WriteFileBytes(folder_.file("base.ini"), Tanks({"A:100", "B:200", "C:300"}));
  }
};

TEST_F(CompareMergeTest, CompareListsTheDifferencesFromTheChosenFile) {
  WriteFileBytes(folder_.file("other.ini"), Tanks({"A:150", "C:300", "D:1"}));
  ui_.file_choices.push_back({folder_.file("other.ini")});
  std::string chosen;
  const auto differences = CompareWithCommand(editor_, chosen);
  ASSERT_TRUE(differences);
  EXPECT_EQ(chosen, folder_.file("other.ini"));
  std::vector<std::string> described;
  for (const WeaponDifference &difference : *differences) described.push_back(DescribeDifference(difference));
  // Here the change to A comes first, D's addition next, placed after C as in the other file, and
  // B's removal last; values print with six decimals.
  EXPECT_EQ(described, (std::vector<std::string>{"A: Mass 100.000000 -> 150.000000", "D: added after C", "B: removed"}));
  // Comparing only reads the other file, so the document stays unmodified.
  EXPECT_FALSE(editor_.Modified());

  // A file that names a weapon twice is refused with its line.
  WriteFileBytes(folder_.file("twice.ini"), Tanks({"A:1", "a:2"}));
  EXPECT_FALSE(CompareWithFile(editor_, folder_.file("twice.ini")));
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text,
            "Unable to use " + folder_.file("twice.ini") + ":6! (weapon a is named twice (also on line 1))");
}

TEST_F(CompareMergeTest, MergeTakesTheSideChosenForEachConflictAsOneUndoStep) {
  WriteFileBytes(folder_.file("theirs.ini"), Tanks({"A:110", "B:200:theirs", "C:300", "T:5"}));
  // Setting A's mass straight on the record, outside the undo stack, makes A changed in both mine
  // and theirs against base 100.
  editor_.model.RecordAt(0)->header().Mass = 120;
  std::vector<MergeConflict> asked;
  const ChooseMergeSides theirs_for_b = [&](const std::vector<MergeConflict> &conflicts) {
    asked = conflicts;
    // The answer holds one side per conflict in the order asked: mine for A, theirs for B.
    return std::optional<std::vector<MergeSide>>({MergeSide::kMine, MergeSide::kTheirs});
  };
  const int steps = editor_.undo_stack.count();
  // T exists only in theirs and is added without asking; only A and B, changed on both sides,
  // reach the chooser.
  ASSERT_TRUE(MergeWithFiles(editor_, folder_.file("base.ini"), folder_.file("theirs.ini"), theirs_for_b));
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(DescribeConflict(asked[0]), "A: Mass base 100.000000, mine 120.000000, theirs 110.000000");
  EXPECT_EQ(DescribeConflict(asked[1]), "B: Note base (none), mine mine, theirs theirs");
  EXPECT_EQ(RowNames(editor_), (std::vector<std::string>{"A", "B", "C", "T"}));
  EXPECT_EQ(MassOf(editor_, 0), "120");
  EXPECT_EQ(editor_.model.RecordAt(1)->kept_keys()[0].value, "theirs");
  // The added row and the taken note form a single undo step, so one undo restores both the rows
  // and B's own note.
  EXPECT_EQ(editor_.undo_stack.count(), steps + 1);
  EXPECT_TRUE(editor_.Modified());
  editor_.undo_stack.undo();
  EXPECT_EQ(RowNames(editor_), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(editor_.model.RecordAt(1)->kept_keys()[0].value, "mine");

  // Cancelled, nothing changes.
  const ChooseMergeSides cancel = [](const std::vector<MergeConflict> &) {
    return std::optional<std::vector<MergeSide>>();
  };
  // A chooser that returns no answer cancels: the merge reports failure and the rows stay as they
  // were.
  EXPECT_FALSE(MergeWithFiles(editor_, folder_.file("base.ini"), folder_.file("theirs.ini"), cancel));
  EXPECT_EQ(RowNames(editor_), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(CompareMergeTest, ConflictDialogGivesTheSideOfEachRow) {
  MergeConflict key;
  key.weapon = "A";
  key.key = "Mass";
  key.base = "1";
  key.mine = "2";
  key.theirs = "3";
  MergeConflict whole;
  whole.weapon = "B";
  // A conflict with no key stands for the whole weapon, and its reason fills the mine column in
  // place of values.
  whole.why = "changed in mine, removed in theirs";
  MergeConflictsDialog dialog({key, whole});
  EXPECT_EQ(dialog.View()->item(0, MergeConflictsDialog::kTheirsColumn)->text(), "3");
  EXPECT_EQ(dialog.View()->item(1, MergeConflictsDialog::kMineColumn)->text(), "changed in mine, removed in theirs");
  // Every row starts on mine; the second entry of a row's combo box picks theirs.
  EXPECT_EQ(dialog.values(), (std::vector<MergeSide>{MergeSide::kMine, MergeSide::kMine}));
  dialog.Choice(1)->setCurrentIndex(1);
  EXPECT_EQ(dialog.values(), (std::vector<MergeSide>{MergeSide::kMine, MergeSide::kTheirs}));
}

TEST(ComparePanelWindow, ShowsTheDifferencesBesideTheListAndADoubleClickSelectsTheWeapon) {
  ScopedTemporaryFolder folder;
  ScriptedUiServices ui;
  ScopedUiServices installed(ui);
  ScriptedWeaponDialogs dialogs;
  MainWindow window(dialogs);
  Load(window.editor(), folder.file("mine.ini"), Tanks({"A:100", "B:200", "C:300"}));
  WriteFileBytes(folder.file("other.ini"), Tanks({"A:100", "B:250", "C:300"}));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Row 0 is selected first, so a selection of row 1 can only come from the double-click.
  window.editor().selection.SelectRow(0);
  // The queued file choice answers the file dialog that the command opens.
  ui.file_choices.push_back({folder.file("other.ini")});
  window.actions().compare_with->trigger();

  ComparePanel *panel = window.Compare();
  ASSERT_TRUE(panel->isVisible());
  EXPECT_EQ(window.dockWidgetArea(panel), Qt::RightDockWidgetArea);
  QTableWidget *view = panel->View();
  // Only B's mass differs, so one row shows weapon, key, this document's value and the other
  // file's value.
  ASSERT_EQ(view->rowCount(), 1);
  const QStringList row = {view->item(0, 0)->text(), view->item(0, 1)->text(), view->item(0, 2)->text(),
                           view->item(0, 3)->text()};
  EXPECT_EQ(row, (QStringList{"B", "Mass", "200.000000", "250.000000"}));
  const QPoint cell = view->visualRect(view->model()->index(0, 1)).center();
  // A double-click starts with a click, as the mouse sends it.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell);
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell);
  EXPECT_EQ(window.editor().selection.SelectedRow(), 1);
}

}  // namespace
}  // namespace ordwright
