/*
 * Tests the weapon list commands (new, edit, copy, delete and move) on an EditorState whose
 * dialogs are ScriptedWeaponDialogs and whose message boxes are captured by ScriptedUiServices.
 * The fixture's members are built in declaration order: the scripted services exist and are
 * installed before the dialogs and the editor that uses them. Each test fills the model, sets a
 * selection, runs commands and checks the row names of the model and of the shown list, the
 * selection, the undo stack and the modified flag.
 */
#include "ui/weapon_commands.h"

#include <gtest/gtest.h>

#include "tests/ui/editor_test_support.h"

namespace ordwright {
namespace {

using testing::ListNames;
using testing::MakeWeapon;
using testing::RowNames;
using testing::ScriptedWeaponDialogs;

class WeaponCommandsTest : public ::testing::Test {
 protected:
  // installed_ is declared after ui_, so ui_ is fully built when it is installed.
  WeaponCommandsTest() : installed_(ui_) {}

  // A list of `count` weapons W0, W1, ... with row `selected` selected.
  void Fill(int count, std::optional<int> selected = std::nullopt) {
    // Names follow row order, W0 in row 0; with no selected value the selection is left empty.
    for (int i = 0; i < count; ++i) editor_.model.Append(MakeWeapon(WeaponDataType::kBomb, "W" + std::to_string(i)));
    if (selected) editor_.selection.SelectRow(*selected);
  }
  std::string SelectedName() {
    const auto row = editor_.selection.SelectedRow();
    return row ? std::string(TextOf(editor_.model.RecordAt(*row)->header().TypeName)) : std::string("<none>");
  }

  ScriptedUiServices ui_;
  ScopedUiServices installed_;
  ScriptedWeaponDialogs dialogs_;
  // The editor is built last, from the scripted dialogs declared just before it.
  EditorState editor_{dialogs_};
};

TEST_F(WeaponCommandsTest, NewWeaponAppendsSelectsAndSetsModified) {
  Fill(2, 0);
  // The chooser returns the queued type and the edit dialog the queued record, each used once.
  dialogs_.chosen_types.push_back(WeaponDataType::kMissile);
  dialogs_.new_records.push_back(MakeWeapon(WeaponDataType::kMissile, "AAM-9", 86));
  NewWeaponCommand(editor_);
  EXPECT_EQ(RowNames(editor_), (std::vector<std::string>{"W0", "W1", "AAM-9"}));
  // The shown list must follow the model row for row.
  EXPECT_EQ(ListNames(editor_.list), RowNames(editor_));
  EXPECT_EQ(editor_.selection.SelectedRow(), 2);
  EXPECT_TRUE(editor_.Modified());
}

TEST_F(WeaponCommandsTest, NewAndEditGiveTheDialogANameCheckOverTheOtherWeapons) {
  editor_.model.Append(MakeWeapon(WeaponDataType::kBomb, "MK82"));
  editor_.model.Append(MakeWeapon(WeaponDataType::kBomb, ""));
  editor_.model.Append(MakeWeapon(WeaponDataType::kBomb, "GBU-12"));
  dialogs_.chosen_types.push_back(WeaponDataType::kBomb);
  NewWeaponCommand(editor_);
  // The dialog is handed a name_taken check even when the new record is cancelled; it matches
  // names without regard to letter case, and an empty name matches another empty one.
  ASSERT_TRUE(dialogs_.name_taken);
  EXPECT_TRUE(dialogs_.name_taken("mk82"));  // letter case does not count
  EXPECT_TRUE(dialogs_.name_taken(""));      // two empty names are the same name
  EXPECT_FALSE(dialogs_.name_taken("MK83"));

  editor_.selection.SelectRow(2);
  // When editing, the check leaves out the edited weapon itself (row 2, GBU-12) but still counts
  // every other weapon.
  EditWeaponCommand(editor_);
  ASSERT_TRUE(dialogs_.name_taken);
  EXPECT_FALSE(dialogs_.name_taken("gbu-12"));  // the edited weapon's own name
  EXPECT_TRUE(dialogs_.name_taken("Mk82"));
}

TEST_F(WeaponCommandsTest, NewWeaponCancelledChangesNothing) {
  Fill(1, 0);
  NewWeaponCommand(editor_);  // chooser cancelled
  dialogs_.chosen_types.push_back(WeaponDataType::kBomb);
  NewWeaponCommand(editor_);  // edit dialog cancelled
  // Neither cancel appends a row, marks the editor modified or shows a message.
  EXPECT_EQ(editor_.model.rowCount(), 1);
  EXPECT_FALSE(editor_.Modified());
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(WeaponCommandsTest, EditWritesBackIntoTheSameRecordAndKeepsTheRow) {
  Fill(3, 1);
  // The pointer is taken first to prove the edit changes the record in place rather than replacing
  // it.
  WeaponRecord *before = editor_.model.RecordAt(1);
  dialogs_.edit = [](WeaponRecord &record) {
    SetText(record.header().TypeName, "W9");
    record.header().Mass = 500;
    return true;
  };
  EditWeaponCommand(editor_);
  EXPECT_EQ(editor_.model.RecordAt(1), before);
  EXPECT_EQ(RowNames(editor_), (std::vector<std::string>{"W0", "W9", "W2"}));
  // The weight column shows the header's Mass.
  EXPECT_EQ(editor_.model.data(editor_.model.index(1, WeaponTableModel::kWeightColumn)).toString(), "500");
  EXPECT_EQ(editor_.selection.SelectedRow(), 1);
  EXPECT_TRUE(editor_.Modified());
}

TEST_F(WeaponCommandsTest, EditCancelledOrWithoutSelectionChangesNothing) {
  Fill(2);
  // Without a selection the edit dialog is never opened; with one it is opened once, and its
  // cancel modifies nothing.
  EditWeaponCommand(editor_);
  EXPECT_EQ(dialogs_.edits, 0);
  editor_.selection.SelectRow(0);
  EditWeaponCommand(editor_);
  EXPECT_EQ(dialogs_.edits, 1);
  EXPECT_FALSE(editor_.Modified());
}

TEST_F(WeaponCommandsTest, AnOkThatChangesNoByteIsNoStepAndNoChange) {
  Fill(2, 1);
  const auto unchanged = [](WeaponRecord &) { return true; };
  dialogs_.edit = unchanged;
  EditWeaponCommand(editor_);
  // An OK that leaves every byte the same pushes no undo step and keeps the editor clean.
  EXPECT_EQ(editor_.undo_stack.count(), 0);
  EXPECT_FALSE(editor_.Modified());

  // After an undone change, an unchanged OK keeps the step to redo and the clean state.
  dialogs_.edit = [](WeaponRecord &record) {
    record.header().Mass = 500;
    return true;
  };
  EditWeaponCommand(editor_);
  EXPECT_TRUE(editor_.Modified());
  editor_.undo_stack.undo();
  EXPECT_FALSE(editor_.Modified());
  dialogs_.edit = unchanged;
  // After undo the stack holds one step to redo; an unchanged OK must push nothing, or the redo
  // step and the clean state would be lost.
  EditWeaponCommand(editor_);
  EXPECT_EQ(editor_.undo_stack.count(), 1);
  EXPECT_TRUE(editor_.undo_stack.canRedo());
  EXPECT_FALSE(editor_.Modified());

  // A kept key the edit changed is a change.
  dialogs_.edit = [](WeaponRecord &record) {
    // Kept keys count in the comparison, so this pushes a step; it replaces the redoable one,
    // leaving a count of 1 with nothing to redo.
    record.kept_keys().push_back({"ModNote", "heavier"});
    return true;
  };
  EditWeaponCommand(editor_);
  EXPECT_EQ(editor_.undo_stack.count(), 1);
  EXPECT_FALSE(editor_.undo_stack.canRedo());
  EXPECT_TRUE(editor_.Modified());
}

TEST_F(WeaponCommandsTest, CopyAppendsAFullCopyNamedCopyOfAndCutTo63Bytes) {
  // "Copy of " is 8 bytes, and 8 + 60 = 68 exceeds 63, so the copy's name keeps only 55 of the Ns:
  // 8 + 55 = 63.
  const std::string long_name(60, 'N');
  auto source = MakeWeapon(WeaponDataType::kMissile, long_name, 85);
  source->kept_keys().push_back({"SeekerBand", "X"});
  editor_.model.Append(std::move(source));
  editor_.selection.SelectRow(0);

  CopyWeaponCommand(editor_);
  editor_.selection.SelectRow(0);
  // Row 0 is selected again because a copy selects the new row; copying skips the name check, so
  // both copies share one name.
  CopyWeaponCommand(editor_);  // no name check: two copies of the same name

  ASSERT_EQ(editor_.model.rowCount(), 3);
  // Copies are appended, so row 1 is the first copy and row 2 the second, which stays selected.
  const WeaponRecord &copy = *editor_.model.RecordAt(1);
  EXPECT_EQ(TextOf(copy.header().TypeName), "Copy of " + std::string(55, 'N'));
  EXPECT_EQ(copy.data_type(), WeaponDataType::kMissile);
  EXPECT_EQ(copy.header().Mass, 85);
  ASSERT_EQ(copy.kept_keys().size(), 1u);
  EXPECT_EQ(copy.kept_keys()[0].value, "X");
  EXPECT_EQ(TextOf(editor_.model.RecordAt(2)->header().TypeName), TextOf(copy.header().TypeName));
  EXPECT_EQ(editor_.selection.SelectedRow(), 2);
  EXPECT_TRUE(editor_.Modified());
}

TEST(CopyName, NeverSplitsAUtf8Sequence) {
  // 54 bytes, then a two-byte letter at bytes 62-63 of the copy's name.
  const std::string name = std::string(54, 'a') + "\xC3\xA9";
  // 8 + 54 = 62 bytes; the two-byte letter would end at byte 64, past 63, so it is dropped whole.
  EXPECT_EQ(CopyName(name), "Copy of " + std::string(54, 'a'));
}

TEST_F(WeaponCommandsTest, DeleteSelectsTheFollowingOrNewLastRow) {
  struct Case {
    const char *label;
    int count;
    int selected;
    std::vector<std::string> names;
    std::string selected_after;
  };
  // After a delete the row that followed is selected, or the new last row when the last was
  // deleted, and nothing when the list becomes empty.
  const Case cases[] = {
      {"first of three", 3, 0, {"W1", "W2"}, "W1"},
      {"middle", 3, 1, {"W0", "W2"}, "W2"},
      {"last", 3, 2, {"W0", "W1"}, "W1"},
      {"only", 1, 0, {}, "<none>"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    editor_.model.Clear();
    // Each case starts from an empty model and fresh history, so Modified reflects only that
    // case's delete.
    editor_.StartHistory();
    Fill(c.count, c.selected);
    DeleteWeaponCommand(editor_);
    EXPECT_EQ(RowNames(editor_), c.names);
    EXPECT_EQ(ListNames(editor_.list), c.names);
    EXPECT_EQ(SelectedName(), c.selected_after);
    EXPECT_TRUE(editor_.Modified());
  }
}

TEST_F(WeaponCommandsTest, MovesStepOnePlaceAtATimeAndStopAtTheEnds) {
  struct Case {
    const char *label;
    int count;
    std::optional<int> selected;
    std::vector<int> steps;  // one entry per button press
    std::optional<int> row_after;
    bool modified;
  };
  // A move never passes an end: up 10 from 12 gives 2 and again gives 0, not -8; down 10 from 0 of
  // 5 stops at 4. A press at an end, on one row, on an empty list or with no selection moves
  // nothing and leaves the editor unmodified.
  const Case cases[] = {
      {"up 10 from 12 of 30, twice", 30, 12, {-10, -10}, 0, true},
      {"up 10 from 12 of 30", 30, 12, {-10}, 2, true},
      {"dn 10 from 0 of 5", 5, 0, {10}, 4, true},
      {"up 1 and up 10 at the top", 5, 0, {-1, -10}, 0, false},
      {"dn 1 at the bottom", 5, 4, {1}, 4, false},
      {"one row", 1, 0, {-1, 1, -10, 10}, 0, false},
      {"empty list", 0, std::nullopt, {-1, 1, -10, 10}, std::nullopt, false},
      {"nothing selected", 5, std::nullopt, {1}, std::nullopt, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    editor_.model.Clear();
    editor_.StartHistory();
    Fill(c.count, c.selected);
    // The weapon selected at the start must still be the selected one after every move.
    const std::string moved = c.selected ? "W" + std::to_string(*c.selected) : "";
    for (int steps : c.steps) MoveSelectedWeapon(editor_, steps);
    EXPECT_EQ(editor_.selection.SelectedRow(), c.row_after);
    if (c.row_after) {
      EXPECT_EQ(SelectedName(), moved);
    }
    EXPECT_EQ(ListNames(editor_.list), RowNames(editor_));
    EXPECT_EQ(editor_.Modified(), c.modified);
  }
}

}  // namespace
}  // namespace ordwright
