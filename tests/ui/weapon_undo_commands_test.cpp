/*
 * Tests the undoable editor commands against an editor built by EditorFolderTest. Each command,
 * run on four weapons with row 2 selected, must add exactly one undo step. Undo must restore the
 * record bytes, rows and selection from before, back at the clean state, and redo must restore the
 * state after. Commands that change nothing add no step. MarkSaved moves the clean point to the
 * current step, and StartHistory empties the stack.
 */
#include "ui/weapon_undo_commands.h"

#include <functional>

#include <gtest/gtest.h>

#include "tests/ui/editor_test_support.h"
#include "ui/import_merge.h"
#include "ui/weapon_commands.h"

namespace ordwright {
namespace {

using testing::EditorFolderTest;
using testing::MakeWeapon;
using testing::RowNames;
using testing::WriteFileBytes;

// Every record's bytes, first to last: what undo must give back exactly.
std::string ListImage(const WeaponList &list) {
  // The '|' after each record makes a shift in record boundaries change the image, even when the
  // bytes run together.
  std::string image;
  list.ForEach([&](const WeaponRecord &record) {
    const auto bytes = record.bytes();
    image.append(reinterpret_cast<const char *>(bytes.data()), bytes.size());
    image += '|';
  });
  return image;
}

class WeaponUndoTest : public EditorFolderTest {
 protected:
  // Names run W0, W1, ... with masses 100, 101, .... Appends go through the model directly, not
  // through the undo stack.
  void Fill(int count, int selected) {
    for (int i = 0; i < count; ++i) {
      editor_.model.Append(MakeWeapon(WeaponDataType::kBomb, "W" + std::to_string(i), 100.0f + i));
    }
    editor_.selection.SelectRow(selected);
  }
};

TEST_F(WeaponUndoTest, EachCommandUndoesToTheListAndSelectionBeforeAndRedoesToTheListAfter) {
  // W1 repeats a name already in the filled list and Extra is new. The merge case below expects
  // one weapon to be added.
  WriteFileBytes(folder_.file("more.ini"),
                 "[WeaponData001]\r\nTypeName=W1\r\nWeaponDataType=0\r\n\r\n"
                 "[WeaponData002]\r\nTypeName=Extra\r\nWeaponDataType=5\r\nMass=600\r\n\r\n");
  struct Case {
    const char *label;
    std::function<void()> command;
  };
  const Case cases[] = {
      {"new weapon",
       [&] {
         // The scripted dialogs answer the chooser with kMissile and the new dialog with this
         // record.
         dialogs_.chosen_types.push_back(WeaponDataType::kMissile);
         dialogs_.new_records.push_back(MakeWeapon(WeaponDataType::kMissile, "AAM", 86));
         NewWeaponCommand(editor_);
       }},
      {"edit weapon",
       [&] {
         // Returning true accepts the dialog with the changed mass and full name.
         dialogs_.edit = [](WeaponRecord &record) {
           record.header().Mass = 999;
           SetText(record.header().FullName, "edited");
           return true;
         };
         EditWeaponCommand(editor_);
       }},
      {"copy weapon", [&] { CopyWeaponCommand(editor_); }},
      {"delete weapon", [&] { DeleteWeaponCommand(editor_); }},
      {"up 1", [&] { MoveSelectedWeapon(editor_, -1); }},
      {"dn 1", [&] { MoveSelectedWeapon(editor_, 1); }},
      {"up 10", [&] { MoveSelectedWeapon(editor_, -10); }},
      {"dn 10", [&] { MoveSelectedWeapon(editor_, 10); }},
      {"import/merge", [&] { EXPECT_EQ(MergeWeaponDataFile(editor_, folder_.file("more.ini")), 1); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    editor_.model.Clear();
    // The history restarts after Clear and before Fill, so the clean state is the filled list.
    // Undo must come back to exactly that.
    editor_.StartHistory();
    Fill(4, 2);
    const std::string before = ListImage(editor_.list);
    const auto rows_before = RowNames(editor_);

    c.command();
    ASSERT_EQ(editor_.undo_stack.count(), 1) << "one undoable step";
    EXPECT_TRUE(editor_.Modified());
    const std::string after = ListImage(editor_.list);
    const auto rows_after = RowNames(editor_);
    const auto selected_after = editor_.selection.SelectedRow();
    // Every case must really change the bytes, so that undo and redo have something to show.
    EXPECT_NE(after, before);

    editor_.undo_stack.undo();
    EXPECT_EQ(ListImage(editor_.list), before);
    EXPECT_EQ(RowNames(editor_), rows_before);
    // Undo restores the selection from before the command, not only the rows.
    EXPECT_EQ(editor_.selection.SelectedRow(), 2);
    EXPECT_FALSE(editor_.Modified()) << "back at the saved state";

    editor_.undo_stack.redo();
    EXPECT_EQ(ListImage(editor_.list), after);
    EXPECT_EQ(RowNames(editor_), rows_after);
    // Redo restores whatever selection the command left, which differs by command.
    EXPECT_EQ(editor_.selection.SelectedRow(), selected_after);
    EXPECT_TRUE(editor_.Modified());
  }
}

TEST_F(WeaponUndoTest, CommandsThatChangeNothingLeaveNoStep) {
  Fill(3, 0);
  MoveSelectedWeapon(editor_, -1);  // already at the top
  EditWeaponCommand(editor_);       // the dialog is cancelled
  NewWeaponCommand(editor_);        // the chooser is cancelled
  // A missing file yields -1 and adds nothing.
  EXPECT_EQ(MergeWeaponDataFile(editor_, folder_.file("none.ini")), -1);
  EXPECT_EQ(editor_.undo_stack.count(), 0);
  EXPECT_FALSE(editor_.Modified());
}

TEST_F(WeaponUndoTest, SavingMakesTheCurrentStepTheCleanOneAndNewClearsTheHistory) {
  Fill(3, 0);
  DeleteWeaponCommand(editor_);
  // The list without W0 becomes the clean state, so undoing the delete now counts as a change.
  editor_.MarkSaved();
  EXPECT_FALSE(editor_.Modified());
  editor_.undo_stack.undo();
  EXPECT_TRUE(editor_.Modified()) << "the file holds the list without W0";
  editor_.undo_stack.redo();
  EXPECT_FALSE(editor_.Modified());

  // Clears the history. The current list stays clean and nothing is left to undo.
  editor_.StartHistory();
  EXPECT_FALSE(editor_.undo_stack.canUndo());
  EXPECT_FALSE(editor_.Modified());
}

}  // namespace
}  // namespace ordwright
