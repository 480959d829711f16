// A file of many weapons opened in the main window: its rows show at once,
// its weapons are read on a worker thread, and nothing can change or save
// the document until they are.
#include <QTest>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "tests/ui/editor_test_support.h"
#include "ui/document_commands.h"
#include "ui/main_window.h"
#include "ui/sheet_view.h"
#include "ui/weapon_commands.h"
#include "weapons/weapon_reader.h"
#include "weapons/weapon_writer.h"

namespace ordwright {
namespace {

using testing::ReadFileBytes;
using testing::RowNames;
using testing::ScopedTemporaryFolder;
using testing::ScriptedWeaponDialogs;
using testing::WriteFileBytes;

// Enough weapons to be read in the background.
constexpr int kWeapons = 6000;

// Weapons of every data type, with keys the editor does not model and a
// comment, and one section that is not a weapon at the end.
std::string ManyWeapons(int count) {
  // Sections are numbered from 1 with CRLF line ends. i % 7 cycles the data type, and ModNote0 to
  // ModNote2 are keys the editor keeps without modelling them.
  std::string text = "; written for the test\r\n";
  for (int i = 1; i <= count; ++i) {
    char section[256];
    // Weapon 1 gets Mass=41.25, which the weight column later shows as 41.
    std::snprintf(section, sizeof section,
                  "[WeaponData%03d]\r\nTypeName=W%05d\r\nFullName=Weapon number %d\r\nWeaponDataType=%d\r\n"
                  "Mass=%d.25\r\nModNote%d=kept\r\n",
                  i, i, i, i % 7, 40 + i % 900, i % 3);
    text += section;
  }
  // [ModNotes] is the only section that is not a weapon. Opening warns about it at once and
  // records it as skipped.
  return text + "[ModNotes]\r\nAuthor=me\r\n";
}

class BackgroundOpenTest : public ::testing::Test {
 protected:
  // The constructor body runs after every member is built, so folder_ already exists and large_
  // already names a file in it when the file is written. installed_ puts ui_ in place for the
  // window's messages and file choices.
  BackgroundOpenTest() : installed_(ui_) { WriteFileBytes(large_, ManyWeapons(kWeapons)); }

  EditorState &editor() { return window_.editor(); }
  void WaitForRead() {
    // qWaitFor runs the event loop, so the worker's result can be delivered, until Opening clears
    // or 60 seconds pass.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !editor().Opening(); }, 60000));
  }
  std::string Cell(int row, int column) {
    return editor().model.data(editor().model.index(row, column)).toString().toStdString();
  }

  ScopedTemporaryFolder folder_;
  ScriptedUiServices ui_;
  ScopedUiServices installed_;
  ScriptedWeaponDialogs dialogs_;
  MainWindow window_{dialogs_};
  const std::string large_ = folder_.file("large.ini");
};

TEST_F(BackgroundOpenTest, RowsShowAtOnceAndASaveWritesWhatABatchSaveWrites) {
  window_.OpenFile(large_);
  ASSERT_TRUE(editor().Opening());
  ASSERT_EQ(editor().model.rowCount(), kWeapons);
  EXPECT_EQ(Cell(0, WeaponTableModel::kNameColumn), "W00001");
  // Weapon 1 has data type 1 % 7 = 1, which the column shows as Missile.
  EXPECT_EQ(Cell(0, WeaponTableModel::kDataTypeColumn), "Missile");
  EXPECT_EQ(Cell(kWeapons - 1, WeaponTableModel::kNameColumn), "W06000");
  // Weight stays blank until the weapon records have been read.
  EXPECT_EQ(Cell(0, WeaponTableModel::kWeightColumn), "");
  // The warning about the section that is not a weapon comes at once.
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_NE(ui_.messages[0].text.find("[ModNotes]"), std::string::npos);

  WaitForRead();
  // The finished read adds no second warning.
  EXPECT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(editor().list.Count(), kWeapons);
  EXPECT_EQ(RowNames(editor()).back(), "W06000");
  EXPECT_EQ(Cell(0, WeaponTableModel::kWeightColumn), "41");
  EXPECT_EQ(editor().document.title, "large.ini");
  EXPECT_FALSE(editor().Modified());
  EXPECT_EQ(editor().skipped_sections.size(), 1u);

  // A batch read and write of the same file gives the bytes that a save from the window must
  // match, both the .ini and its .dat companion.
  WeaponList batch;
  ASSERT_TRUE(ReadWeaponDataFile(large_, batch));
  ASSERT_TRUE(WriteWeaponDataFile(folder_.file("batch.ini"), batch).ok());
  ui_.file_choices.push_back({folder_.file("saved.ini")});
  // file_choices answers the Save As file dialog with saved.ini.
  window_.actions().save_as->trigger();
  EXPECT_EQ(ReadFileBytes(folder_.file("saved.ini")), ReadFileBytes(folder_.file("batch.ini")));
  EXPECT_EQ(ReadFileBytes(folder_.file("saved.dat")), ReadFileBytes(folder_.file("batch.dat")));
}

TEST_F(BackgroundOpenTest, NothingChangesOrSavesWhileTheWeaponsAreRead) {
  // The small file is opened first, so any save or edit that got through would show in its bytes
  // or in the list.
  WriteFileBytes(folder_.file("small.ini"), "[WeaponData001]\r\nTypeName=Small\r\nWeaponDataType=0\r\n");
  window_.OpenFile(folder_.file("small.ini"));
  const std::string small_bytes = ReadFileBytes(folder_.file("small.ini"));
  window_.OpenFile(large_);
  ASSERT_TRUE(editor().Opening());
  const std::size_t messages = ui_.messages.size();

  editor().selection.SelectRow(1);
  // Every dialog answer is scripted, so any action that did run would leave a trace in the checks
  // below.
  dialogs_.chosen_types.push_back(WeaponDataType::kBomb);
  dialogs_.new_records.push_back(testing::MakeWeapon(WeaponDataType::kBomb, "New"));
  dialogs_.edit = [](WeaponRecord &record) {
    record.header().Mass = 1;
    return true;
  };
  ui_.file_choices.push_back({folder_.file("small.ini")});
  // Each action must be disabled, and triggering it anyway must still do nothing. The commands
  // called directly after this must refuse too.
  for (QAction *action : {window_.actions().save, window_.actions().save_as, window_.actions().edit_weapon,
                          window_.actions().delete_weapon, window_.actions().new_weapon,
                          window_.actions().copy_weapon, window_.actions().down_1, window_.actions().import_merge,
                          window_.actions().compare_with, window_.actions().merge_with,
                          window_.Sheet()->toggleViewAction()}) {
    SCOPED_TRACE(action->text().toStdString());
    EXPECT_FALSE(action->isEnabled());
    action->trigger();
  }
  EXPECT_FALSE(SaveDocument(editor()));
  EXPECT_FALSE(SaveDocumentAs(editor()));
  EditWeaponCommand(editor());
  DeleteWeaponCommand(editor());

  EXPECT_TRUE(ui_.file_dialogs.empty());
  EXPECT_EQ(dialogs_.edits, 0);
  EXPECT_EQ(editor().undo_stack.count(), 0);
  EXPECT_EQ(ui_.messages.size(), messages);
  EXPECT_EQ(ReadFileBytes(folder_.file("small.ini")), small_bytes);
  // The list still holds the small file's weapon during the read, while the model already shows
  // the large file's rows.
  EXPECT_EQ(testing::ListNames(editor().list), std::vector<std::string>{"Small"});
  EXPECT_EQ(editor().model.rowCount(), kWeapons);

  WaitForRead();
  EXPECT_EQ(editor().list.Count(), kWeapons);
  EXPECT_EQ(editor().undo_stack.count(), 0);
  EXPECT_FALSE(editor().Modified());
  // The row chosen while reading stays chosen.
  EXPECT_EQ(editor().selection.SelectedRow(), 1);
  EXPECT_TRUE(window_.actions().save->isEnabled());
  EXPECT_TRUE(window_.Sheet()->toggleViewAction()->isEnabled());
}

TEST_F(BackgroundOpenTest, OpeningAnotherFileWhileReadingStopsTheRead) {
  WriteFileBytes(folder_.file("small.ini"), "[WeaponData001]\r\nTypeName=Small\r\nWeaponDataType=0\r\n");
  window_.OpenFile(large_);
  ASSERT_TRUE(editor().Opening());
  // Opening another file stops the read at once.
  window_.OpenFile(folder_.file("small.ini"));
  EXPECT_FALSE(editor().Opening());
  EXPECT_EQ(RowNames(editor()), std::vector<std::string>{"Small"});
  EXPECT_EQ(editor().document.title, "small.ini");
  // Nothing of the stopped read arrives later.
  QTest::qWait(200);
  EXPECT_EQ(RowNames(editor()), std::vector<std::string>{"Small"});
  EXPECT_EQ(editor().document.title, "small.ini");

  // A close while reading stops the read too and closes.
  window_.OpenFile(large_);
  ASSERT_TRUE(editor().Opening());
  // close returns true, so a read in progress does not block closing.
  EXPECT_TRUE(window_.close());
  EXPECT_FALSE(editor().Opening());
}

}  // namespace
}  // namespace ordwright
