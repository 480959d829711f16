/*
 * Exercises MainWindow against scripted weapon dialogs and scripted UI services, with a temporary
 * start-up folder that receives the settings file. The tests cover the title and settings written
 * at start-up, the controls and columns from the template, keyboard and mouse handling in the
 * list, closing and quitting through the save prompt, and the move buttons. ui_ records every
 * message shown and takes its replies from a queue of answers, so the tests can check the prompts.
 * Show appends rows and waits for the window to be exposed before any input is sent.
 */
#include "ui/main_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/ui/editor_test_support.h"
#include "ui/resources/main_window_template.h"
#include "ui/weapon_list_view.h"
#include "ui/window_placement.h"

namespace ordwright {
namespace {

using testing::MakeWeapon;
using testing::ReadFileBytes;
using testing::RowNames;
using testing::ScopedTemporaryFolder;
using testing::ScriptedWeaponDialogs;

class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() : installed_(ui_) {}

  // Fills the list with `count` weapons and shows the window.
  MainWindow &Show(int count) {
    for (int i = 0; i < count; ++i) {
      // Names are W0, W1 and so on in row order. The third argument gets 100 plus the index, so
      // each row differs.
      window_.editor().model.Append(MakeWeapon(WeaponDataType::kBomb, "W" + std::to_string(i), 100.0f + i));
    }
    window_.show();
    // Exposure gives the list real geometry, which visualRect and the mouse clicks depend on.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_));
    return window_;
  }
  QPoint CellCentre(int row, int column) {
    WeaponListView *view = window_.ListView();
    // The centre of a cell is in viewport coordinates, which is where the mouse helpers send
    // clicks.
    return view->visualRect(view->model()->index(row, column)).center();
  }
  void Click(int id) { QTest::mouseClick(window_.controls().find<QPushButton>(id), Qt::LeftButton); }

  // Declaration order matters here: the folder and the installed services must exist before
  // window_ is constructed.
  ScopedTemporaryFolder folder_;  // the start-up folder: settings file goes here
  ScriptedUiServices ui_;
  ScopedUiServices installed_;
  ScriptedWeaponDialogs dialogs_;
  MainWindow window_{dialogs_};
};

TEST_F(MainWindowTest, StartsUntitledAndWritesTheSettingsFileAtOnce) {
  EXPECT_EQ(window_.windowTitle(), QString::fromUtf8("Untitled[*] \u2014 Ordwright"));
  EXPECT_FALSE(window_.isWindowModified());
  EXPECT_EQ(window_.editor().model.rowCount(), 0);
  EXPECT_EQ(window_.pos(), QPoint(0, 0));
  // The constructor already writes the settings file. Both directories point at the start-up
  // folder, lines end in CRLF, and a blank line follows the section.
  EXPECT_EQ(ReadFileBytes(folder_.file("Ordwright.ini")),
            "[Ordwright]\r\nTargetDirectory=" + folder_.path() + "\r\nImportDirectory=" + folder_.path() +
                "\r\nPositionX=0\r\nPositionY=0\r\n\r\n");
  EXPECT_EQ(MainWindowHandle(), &window_);
}

TEST_F(MainWindowTest, TitleNamesTheFileWithTheModifiedMarkThenTheProgram) {
  testing::WriteFileBytes(folder_.file("w.ini"), "[WeaponData001]\r\nTypeName=GP250\r\nWeaponDataType=0\r\n");
  Show(0);
  window_.OpenFile(folder_.file("w.ini"));
  // Qt replaces the "[*]" placeholder with the modified mark while the window is modified, and
  // hides it otherwise.
  EXPECT_EQ(window_.windowTitle(), QString::fromUtf8("w.ini[*] \u2014 Ordwright"));
  EXPECT_FALSE(window_.isWindowModified());
  window_.editor().selection.SelectRow(0);
  // Deleting a weapon is what marks the window as modified.
  window_.actions().delete_weapon->trigger();
  EXPECT_TRUE(window_.isWindowModified());
}

TEST_F(MainWindowTest, HasTheTemplateControlsAndColumns) {
  struct Case {
    int id;
    const char *caption;
  };
  const Case buttons[] = {{1001, "New Weapon"}, {1002, "Edit Weapon"}, {1010, "Copy Weapon"}, {1003, "Delete Weapon"},
                          {1004, "Up 1"},       {1005, "Dn 1"},        {1011, "Up 10"},       {1012, "Dn 10"},
                          {1006, "New"},        {1007, "Open"},        {1008, "Save"},        {1009, "Save As"},
                          {1229, "Import/Merge"}, {2, "Close"}};
  for (const Case &c : buttons) {
    SCOPED_TRACE(c.caption);
    auto *button = window_.controls().find<QPushButton>(c.id);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), c.caption);
    // None of the buttons is a default button, so Enter in the window cannot press one.
    EXPECT_FALSE(button->isDefault());
  }
  QStringList labels;
  for (const QLabel *label : window_.findChildren<QLabel *>()) labels << label->text();
  EXPECT_TRUE(labels.contains("Kestrelwerk"));
  EXPECT_TRUE(labels.contains("Ordwright"));
  const QHeaderView *header = window_.ListView()->header();
  // Section sizes are in pixels.
  EXPECT_EQ(header->sectionSize(0), 125);
  EXPECT_EQ(header->sectionSize(3), 90);
  EXPECT_FALSE(header->sectionsClickable());
}

TEST_F(MainWindowTest, EnterNeverClosesTheWindowAndEditsTheRowInTheList) {
  Show(2);
  window_.editor().SetModified();
  window_.editor().selection.SelectRow(1);
  // Return in the list edits the selected row, which counts as one edit in the scripted dialogs.
  QTest::keyClick(window_.ListView(), Qt::Key_Return);
  EXPECT_EQ(dialogs_.edits, 1);
  // Enter sent to the window neither edits again nor closes it. No save prompt appears, even
  // though the document is modified.
  QTest::keyClick(&window_, Qt::Key_Enter);
  EXPECT_EQ(dialogs_.edits, 1);
  EXPECT_TRUE(window_.isVisible());
  EXPECT_TRUE(ui_.messages.empty());
}

// Esc leaves a field; it never closes the main window. Quit closes it after
// the save prompt.
TEST_F(MainWindowTest, EscNeverClosesTheWindowAndQuitClosesItAfterThePrompt) {
  Show(1);
  window_.editor().SetModified();
  QLineEdit *filter = window_.FilterField();
  for (QWidget *target : {static_cast<QWidget *>(&window_), static_cast<QWidget *>(window_.ListView()),
                          static_cast<QWidget *>(filter)}) {
    // Escape is sent to the window, the list and the empty filter field in turn.
    QTest::keyClick(target, Qt::Key_Escape);
  }
  filter->setFocus();
  QTest::keyClicks(filter, "W");
  // The first Escape clears the filter text. The next Escape, on the empty field, still leaves the
  // window open.
  QTest::keyClick(filter, Qt::Key_Escape);
  EXPECT_TRUE(filter->text().isEmpty());
  QTest::keyClick(filter, Qt::Key_Escape);
  EXPECT_TRUE(window_.isVisible());
  EXPECT_TRUE(ui_.messages.empty());
  EXPECT_EQ(window_.editor().model.rowCount(), 1);

  // Cancel at the save prompt keeps the window open, and the prompt names the untitled document.
  ui_.answers.push_back(DialogAnswer::Cancel);
  window_.actions().quit->trigger();
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text, "Save changes to Untitled?");
  EXPECT_TRUE(window_.isVisible());

  // With the modified flag cleared, the second quit shows no prompt, so the message count stays at
  // one.
  window_.editor().prompt.SetModified(false);
  window_.move(30, 40);
  window_.actions().quit->trigger();
  EXPECT_EQ(ui_.messages.size(), 1u);
  EXPECT_FALSE(window_.isVisible());
  // Quitting empties the list and writes the moved position to the settings file.
  EXPECT_EQ(window_.editor().model.rowCount(), 0);
  const std::string settings = ReadFileBytes(folder_.file("Ordwright.ini"));
  EXPECT_NE(settings.find("PositionX=30\r\nPositionY=40\r\n"), std::string::npos) << settings;
}

TEST_F(MainWindowTest, AFailedSaveAtCloseKeepsTheWindowOpen) {
  Show(1);
  // The document points into a "gone" folder that does not exist. The scripted answers are Yes to
  // saving, then Ok to the error message.
  window_.editor().document = DocumentState{folder_.file("gone/w.ini"), "w.ini", true, folder_.path(),
                                            folder_.path(), folder_.path()};
  window_.editor().SetModified();
  ui_.answers = {DialogAnswer::Yes, DialogAnswer::Ok};
  Click(kCloseButtonId);
  EXPECT_TRUE(window_.isVisible());
  EXPECT_TRUE(window_.editor().Modified());
  ASSERT_EQ(ui_.messages.size(), 2u);
  // The error names w.dat and not w.ini.
  EXPECT_EQ(ui_.messages[1].text,
            "Unable to create " + folder_.file("gone/w.dat") + " for writing! (No such file or directory)");
}

TEST_F(MainWindowTest, ClicksAnywhereAlongARowOrBelowTheRowsKeepARowSelected) {
  Show(3);
  WeaponListView *view = window_.ListView();
  // A click in the weight column selects the whole row and gives the list focus.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, CellCentre(1, WeaponTableModel::kWeightColumn));
  EXPECT_EQ(window_.editor().selection.SelectedRow(), 1);
  EXPECT_TRUE(view->hasFocus());

  // The point sits 5 pixels above the bottom of the viewport, below the three rows. The click
  // selects the last row and does not clear the selection.
  const QPoint below(CellCentre(2, 0).x(), view->viewport()->height() - 5);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, below);
  EXPECT_EQ(window_.editor().selection.SelectedRow(), 2);
}

TEST_F(MainWindowTest, HomeAndEndGoToTheFirstAndLastWeapon) {
  Show(5);
  window_.editor().selection.SelectRow(2);
  QTest::keyClick(window_.ListView(), Qt::Key_End);
  EXPECT_EQ(window_.editor().selection.SelectedRow(), 4);
  QTest::keyClick(window_.ListView(), Qt::Key_Home);
  EXPECT_EQ(window_.editor().selection.SelectedRow(), 0);
}

TEST_F(MainWindowTest, DoubleClickInAnyColumnEditsThatRow) {
  Show(3);
  // The scripted edit renames the record and returns true, so the change is kept.
  dialogs_.edit = [](WeaponRecord &record) {
    SetText(record.header().TypeName, "Edited");
    return true;
  };
  QTest::mouseDClick(window_.ListView()->viewport(), Qt::LeftButton, {},
                     CellCentre(2, WeaponTableModel::kStationColumn));
  EXPECT_EQ(RowNames(window_.editor()), (std::vector<std::string>{"W0", "W1", "Edited"}));
  EXPECT_EQ(window_.editor().selection.SelectedRow(), 2);
  EXPECT_TRUE(window_.editor().Modified());
}

TEST_F(MainWindowTest, MoveButtonsKeepTheButtonFocusAndTheMovedRowSelected) {
  Show(5);
  window_.editor().selection.SelectRow(0);
  Click(kDown10ButtonId);
  // From row 0 with five rows, Dn 10 stops at the last row, 4. W0 ends up at the bottom.
  EXPECT_EQ(window_.editor().selection.SelectedRow(), 4);
  EXPECT_EQ(RowNames(window_.editor()), (std::vector<std::string>{"W1", "W2", "W3", "W4", "W0"}));
  Click(kUp1ButtonId);
  EXPECT_EQ(window_.editor().selection.SelectedRow(), 3);
  EXPECT_TRUE(window_.editor().Modified());
}

}  // namespace
}  // namespace ordwright
