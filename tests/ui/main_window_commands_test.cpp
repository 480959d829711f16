// The main window's menus, keys, undo history, filter, settings and drops,
// driven as a user would, with scripted boxes and dialogs.
#include <QComboBox>
#include <QCursor>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QUrl>

#include <functional>

#include <gtest/gtest.h>

#include "tests/ui/editor_test_support.h"
#include "ui/main_window.h"
#include "ui/resources/main_window_template.h"
#include "ui/weapon_list_view.h"

namespace ordwright {
namespace {

using testing::MakeWeapon;
using testing::ReadFileBytes;
using testing::RowNames;
using testing::ScopedTemporaryFolder;
using testing::ScriptedWeaponDialogs;
using testing::WriteFileBytes;

// Path of a file under the source tree, so the test does not depend on its working directory.
std::string SourceFile(std::string_view name) { return std::string(ORDWRIGHT_TEST_SOURCE_DIR) + "/" + std::string(name); }

// Fixture that builds a MainWindow whose message and file dialogs come from ui_, and whose weapon
// dialogs come from dialogs_.
class MainWindowCommandsTest : public ::testing::Test {
 protected:
  // installed_ makes ui_ the services the window uses for as long as the fixture lives.
  MainWindowCommandsTest() : installed_(ui_) {}

  EditorState &Editor() { return window_->editor(); }
  const MainWindowActions &Actions() { return window_->actions(); }
  // Appends bombs with the given names to the model, in order.
  void Fill(const std::vector<std::string> &names) {
    for (const std::string &name : names) Editor().model.Append(MakeWeapon(WeaponDataType::kBomb, name));
  }
  // Keys only reach shortcuts in an active window, so tests that press keys show and activate it
  // first.
  void ShowActive() {
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }
  // Types `keys` where the keyboard focus is, as the user would.
  void Press(const QKeySequence &keys) {
    // The key goes to the focused widget, or to the window if none has focus, as a real key press
    // would.
    QWidget *target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window_.get();
    QTest::keySequence(target, keys);
  }
  // Finds a button by its id in the window's control template.
  QPushButton *Button(int id) { return window_->controls().find<QPushButton>(id); }
  std::string SelectedName() {
    const auto row = Editor().selection.SelectedRow();
    return row ? std::string(TextOf(Editor().model.RecordAt(*row)->header().TypeName)) : std::string("<none>");
  }

  // Later checked against the settings file's location and the folder that relative paths are
  // opened in.
  ScopedTemporaryFolder folder_;  // the start-up folder
  ScriptedUiServices ui_;
  ScopedUiServices installed_;
  ScriptedWeaponDialogs dialogs_;
  // Members are built in declaration order, so the window is made after ui_ has been installed and
  // dialogs_ exists.
  std::unique_ptr<MainWindow> window_ = std::make_unique<MainWindow>(dialogs_);
};

// Each case runs once from its menu action and, where it has keys, once by keys, each time in a
// newly made window.
TEST_F(MainWindowCommandsTest, EachMenuActionAndItsKeysRunTheirCommand) {
  struct Case {
    const char *label;
    // A pointer to a member of MainWindowActions, so each case can reach the action of whichever
    // window is current.
    QAction *MainWindowActions::*action;  // the window is made again for each case
    QKeySequence keys;  // empty: menu only
    std::function<void()> arrange;
    std::function<void()> check;
  };
  using A = MainWindowActions;
  // Each case fills or selects rows in arrange, then checks the outcome after the action or key
  // runs.
  const Case cases[] = {
      {"New", &A::new_document, QKeySequence("Ctrl+N"), [&] { Fill({"A", "B"}); },
       [&] { EXPECT_EQ(Editor().model.rowCount(), 0); }},
      {"Open", &A::open, QKeySequence("Ctrl+O"), [] {},
       [&] { ASSERT_EQ(ui_.file_dialogs.size(), 1u); EXPECT_EQ(ui_.file_dialogs[0].kind, FileDialogKind::Open); }},
      {"Save on an untitled document asks for a name", &A::save, QKeySequence("Ctrl+S"), [] {},
       [&] { ASSERT_EQ(ui_.file_dialogs.size(), 1u); EXPECT_EQ(ui_.file_dialogs[0].kind, FileDialogKind::Save); }},
      {"Save As", &A::save_as, QKeySequence("Ctrl+Shift+S"), [] {},
       [&] { ASSERT_EQ(ui_.file_dialogs.size(), 1u); EXPECT_EQ(ui_.file_dialogs[0].kind, FileDialogKind::Save); }},
      {"Import/Merge", &A::import_merge, QKeySequence(), [] {},
       [&] { ASSERT_EQ(ui_.file_dialogs.size(), 1u); EXPECT_EQ(ui_.file_dialogs[0].kind, FileDialogKind::Open); }},
      {"Find", &A::find, QKeySequence("Ctrl+F"), [] {}, [&] { EXPECT_TRUE(window_->FilterField()->hasFocus()); }},
      {"New Weapon", &A::new_weapon, QKeySequence(), [&] {
         // Queued answers for the scripted weapon dialogs: first the type chosen, then the record
         // the new-weapon dialog returns.
         dialogs_.chosen_types.push_back(WeaponDataType::kBomb);
         dialogs_.new_records.push_back(MakeWeapon(WeaponDataType::kBomb, "N"));
       },
       [&] { EXPECT_EQ(RowNames(Editor()), (std::vector<std::string>{"N"})); }},
      {"Edit Weapon", &A::edit_weapon, QKeySequence(Qt::Key_Return), [&] {
         Fill({"A", "B"});
         Editor().selection.SelectRow(1);
         window_->ListView()->setFocus();
         // The comma operator sets the name and then returns true, meaning the edit was accepted.
         dialogs_.edit = [](WeaponRecord &record) { return SetText(record.header().TypeName, "E"), true; };
       },
       [&] { EXPECT_EQ(RowNames(Editor()), (std::vector<std::string>{"A", "E"})); }},
      {"Copy Weapon", &A::copy_weapon, QKeySequence(), [&] { Fill({"A"}); Editor().selection.SelectRow(0); },
       [&] { EXPECT_EQ(RowNames(Editor()), (std::vector<std::string>{"A", "Copy of A"})); }},
      {"Delete Weapon", &A::delete_weapon, QKeySequence(Qt::Key_Delete), [&] {
         Fill({"A", "B"});
         Editor().selection.SelectRow(0);
         window_->ListView()->setFocus();
       },
       [&] { EXPECT_EQ(RowNames(Editor()), (std::vector<std::string>{"B"})); }},
      {"Up 1", &A::up_1, QKeySequence("Alt+Up"), [&] { Fill({"A", "B", "C"}); Editor().selection.SelectRow(2); },
       [&] { EXPECT_EQ(RowNames(Editor()), (std::vector<std::string>{"A", "C", "B"})); }},
      {"Dn 1", &A::down_1, QKeySequence("Alt+Down"), [&] { Fill({"A", "B", "C"}); Editor().selection.SelectRow(0); },
       [&] { EXPECT_EQ(RowNames(Editor()), (std::vector<std::string>{"B", "A", "C"})); }},
      {"Up 10", &A::up_10, QKeySequence("Alt+PgUp"), [&] { Fill({"A", "B", "C"}); Editor().selection.SelectRow(2); },
       [&] { EXPECT_EQ(RowNames(Editor()), (std::vector<std::string>{"C", "A", "B"})); }},
      {"Dn 10", &A::down_10, QKeySequence("Alt+PgDown"), [&] { Fill({"A", "B", "C"}); Editor().selection.SelectRow(0); },
       [&] { EXPECT_EQ(RowNames(Editor()), (std::vector<std::string>{"B", "C", "A"})); }},
      {"Undo", &A::undo, QKeySequence(QKeySequence::Undo), [&] {
         Fill({"A", "B"});
         Editor().selection.SelectRow(0);
         // The delete is done in arrange, so that the case's own action is the undo.
         Actions().delete_weapon->trigger();
         window_->ListView()->setFocus();
       },
       [&] { EXPECT_EQ(RowNames(Editor()), (std::vector<std::string>{"A", "B"})); }},
      {"Redo", &A::redo, QKeySequence(QKeySequence::Redo), [&] {
         Fill({"A", "B"});
         Editor().selection.SelectRow(0);
         Actions().delete_weapon->trigger();
         Actions().undo->trigger();
         window_->ListView()->setFocus();
       },
       [&] { EXPECT_EQ(RowNames(Editor()), (std::vector<std::string>{"B"})); }},
      {"About", &A::about, QKeySequence(), [] {},
       [&] {
         ASSERT_EQ(ui_.messages.size(), 1u);
         // The About text must name the program's version and the Qt version it runs on.
         EXPECT_NE(ui_.messages[0].text.find(std::string("Ordwright ") + ORDWRIGHT_VERSION), std::string::npos);
         EXPECT_NE(ui_.messages[0].text.find(std::string("Qt ") + qVersion()), std::string::npos);
       }},
      {"Quit", &A::quit, QKeySequence("Ctrl+Q"), [] {}, [&] { EXPECT_FALSE(window_->isVisible()); }},
  };
  // All menu runs come first, then all key runs.
  for (const bool by_keys : {false, true}) {
    for (const Case &c : cases) {
      if (by_keys && c.keys.isEmpty()) continue;
      SCOPED_TRACE(std::string(c.label) + (by_keys ? " by keys" : " from the menu"));
      // The old window is destroyed before a new one is made, and the recorded dialogs and
      // messages are cleared, so each case starts from nothing.
      window_.reset();
      ui_.file_dialogs.clear();
      ui_.messages.clear();
      window_ = std::make_unique<MainWindow>(dialogs_);
      ShowActive();
      c.arrange();
      if (by_keys) {
        // The key must be one of the action's shortcuts; Return is let through without that check,
        // since the list view is given focus for it.
        EXPECT_TRUE((Actions().*c.action)->shortcuts().contains(c.keys) || c.keys == QKeySequence(Qt::Key_Return));
        Press(c.keys);
      } else {
        (Actions().*c.action)->trigger();
      }
      c.check();
    }
  }
}

// The action states are checked as the list goes from empty, to top row, to last row, and through
// delete, undo and redo.
TEST_F(MainWindowCommandsTest, ActionsAndButtonsThatCannotApplyAreDisabled) {
  const MainWindowActions &a = Actions();
  // One character per action, in this order: edit, copy, delete, up 1, down 1, up 10, down 10,
  // undo, redo.
  const auto enabled = [&] {
    std::string text;
    for (QAction *action : {a.edit_weapon, a.copy_weapon, a.delete_weapon, a.up_1, a.down_1, a.up_10, a.down_10,
                            a.undo, a.redo}) {
      text += action->isEnabled() ? '1' : '0';
    }
    return text;
  };
  EXPECT_EQ(enabled(), "000000000") << "empty list";
  EXPECT_FALSE(Button(kEditWeaponButtonId)->isEnabled());

  Fill({"A", "B", "C"});
  Editor().selection.SelectRow(0);
  // On the top row, edit, copy, delete, down 1 and down 10 are on; both Up moves, undo and redo
  // are off.
  EXPECT_EQ(enabled(), "111010100") << "top row: no Up";
  EXPECT_FALSE(Button(kUp1ButtonId)->isEnabled());
  EXPECT_TRUE(Button(kDown10ButtonId)->isEnabled());
  Editor().selection.SelectRow(2);
  EXPECT_EQ(enabled(), "111101000") << "last row: no Down";

  Button(kDeleteWeaponButtonId)->click();
  // After C is deleted, B is selected on the new last row, so the Down moves are off and undo is
  // on.
  EXPECT_EQ(enabled(), "111101010") << "something to undo";
  EXPECT_TRUE(window_->isWindowModified());
  a.undo->trigger();
  EXPECT_EQ(enabled(), "111101001") << "something to redo";
  // Undo back to the opened state clears the window's modified mark.
  EXPECT_FALSE(window_->isWindowModified()) << "back at the state opened";
  // The redo action's text names the step it would redo.
  EXPECT_EQ(a.redo->text().toStdString(), "&Redo Delete Weapon");
}

TEST_F(MainWindowCommandsTest, UndoingAWholeSessionSavesTheOriginalBytesAndRedoTheEditedOnes) {
  // The example with the line ends every save writes.
  std::string original;
  // Every save writes "\r\n", so each '\n' of the example becomes "\r\n" to give the bytes a save
  // would write.
  for (const char c : ReadFileBytes(SourceFile("examples/weapons.ini"))) original += c == '\n' ? "\r\n" : std::string(1, c);
  const std::string path = folder_.file("weapons.ini");
  WriteFileBytes(path, original);
  WriteFileBytes(folder_.file("extra.ini"),
                 "[WeaponData001]\r\nTypeName=gp250\r\nWeaponDataType=0\r\n\r\n"
                 "[WeaponData002]\r\nTypeName=Extra Tank\r\nWeaponDataType=5\r\nMass=600\r\n\r\n");
  ShowActive();
  window_->OpenFile(path);
  // The example holds 20 weapons.
  ASSERT_EQ(Editor().model.rowCount(), 20);
  // weapons.dat is written only by a save, so saving the unedited list gives the image to compare
  // against later.
  Actions().save->trigger();  // the image file as the original list gives it
  const std::string original_image = ReadFileBytes(folder_.file("weapons.dat"));
  ASSERT_TRUE(ReadFileBytes(path) == original);

  // New, edit, copy, delete, the four moves and an import: all through the window.
  dialogs_.chosen_types.push_back(WeaponDataType::kMissile);
  dialogs_.new_records.push_back(MakeWeapon(WeaponDataType::kMissile, "AAM-X", 90));
  Actions().new_weapon->trigger();
  Editor().selection.SelectRow(3);
  dialogs_.edit = [](WeaponRecord &record) {
    record.header().Mass = 1234;
    SetText(record.header().FullName, "Edited full name");
    return true;
  };
  window_->ListView()->setFocus();
  Press(QKeySequence(Qt::Key_Return));
  Button(kCopyWeaponButtonId)->click();
  Editor().selection.SelectRow(5);
  Press(QKeySequence(Qt::Key_Delete));
  Editor().selection.SelectRow(12);
  Press(QKeySequence("Alt+Up"));
  Press(QKeySequence("Alt+PgUp"));
  Button(kDown1ButtonId)->click();
  Button(kDown10ButtonId)->click();
  ui_.file_choices.push_back({folder_.file("extra.ini")});
  Button(kImportMergeButtonId)->click();
  // One undo step for each of the nine commands.
  ASSERT_EQ(Editor().undo_stack.count(), 9);
  Press(QKeySequence("Ctrl+S"));
  EXPECT_FALSE(window_->isWindowModified());
  const std::string edited = ReadFileBytes(path);
  const std::string edited_image = ReadFileBytes(folder_.file("weapons.dat"));
  ASSERT_NE(edited, original);
  EXPECT_NE(edited.find("TypeName=Extra Tank"), std::string::npos);
  EXPECT_NE(edited.find("TypeName=Copy of CB450"), std::string::npos);

  while (Actions().undo->isEnabled()) Press(QKeySequence::Undo);
  // The saved state is the edited one, so undoing back to the opened list counts as modified.
  EXPECT_TRUE(window_->isWindowModified());
  Press(QKeySequence("Ctrl+S"));
  EXPECT_TRUE(ReadFileBytes(path) == original) << "undoing every step gives the file back byte for byte";
  EXPECT_TRUE(ReadFileBytes(folder_.file("weapons.dat")) == original_image);

  while (Actions().redo->isEnabled()) Press(QKeySequence::Redo);
  Press(QKeySequence("Ctrl+S"));
  EXPECT_TRUE(ReadFileBytes(path) == edited);
  EXPECT_TRUE(ReadFileBytes(folder_.file("weapons.dat")) == edited_image);
}

TEST_F(MainWindowCommandsTest, FilterKeepsTheOrderAndCommandsActOnTheWeaponSelectedInIt) {
  // Adds a weapon with a name and full name to the document model.
  auto add = [&](WeaponDataType type, const char *name, const char *full_name) {
    auto record = MakeWeapon(type, name);
    SetText(record->header().FullName, full_name);
    Editor().model.Append(std::move(record));
  };
  add(WeaponDataType::kBomb, "Alpha", "");
  add(WeaponDataType::kMissile, "Beta", "");
  add(WeaponDataType::kMissile, "alphabet", "");
  add(WeaponDataType::kBomb, "Gamma", "the ALPHA variant");
  add(WeaponDataType::kMissile, "Delta", "");
  ShowActive();
  WeaponListView *view = window_->ListView();
  // Names as the view shows them, read through the view's own model, which the filter narrows.
  const auto shown = [&] {
    std::vector<std::string> names;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
      names.push_back(view->model()->index(row, 0).data().toString().toStdString());
    }
    return names;
  };

  Press(QKeySequence("Ctrl+F"));
  QTest::keyClicks(window_->FilterField(), "alpha");
  // Gamma is shown because its full name contains ALPHA; the match ignores case.
  EXPECT_EQ(shown(), (std::vector<std::string>{"Alpha", "alphabet", "Gamma"})) << "name or full name, any case";
  window_->DataTypeFilter()->setCurrentIndex(window_->DataTypeFilter()->findText("Missile"));
  EXPECT_EQ(shown(), (std::vector<std::string>{"alphabet"}));
  // Index 0 shows all data types again.
  window_->DataTypeFilter()->setCurrentIndex(0);

  // A click on the second row shown selects that weapon in the document.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(1, 0)).center());
  EXPECT_EQ(SelectedName(), "alphabet");
  // Moves are disabled while the list is filtered.
  EXPECT_FALSE(Actions().up_1->isEnabled()) << "no moves while filtered";
  EXPECT_FALSE(Button(kDown1ButtonId)->isEnabled());

  dialogs_.edit = [](WeaponRecord &record) { return record.header().Mass = 77, true; };
  Actions().edit_weapon->trigger();
  // The edit reaches document row 2 even though the view showed the weapon at row 1.
  EXPECT_EQ(Editor().model.RecordAt(2)->header().Mass, 77.0f);
  Actions().delete_weapon->trigger();
  EXPECT_EQ(RowNames(Editor()), (std::vector<std::string>{"Alpha", "Beta", "Gamma", "Delta"}));
  EXPECT_EQ(shown(), (std::vector<std::string>{"Alpha", "Gamma"}));
  // After delete, the next weapon in the document that the filter shows is selected, and the view
  // marks that row as selected.
  EXPECT_EQ(SelectedName(), "Gamma") << "the next weapon, and the view shows it selected";
  ASSERT_EQ(view->selectionModel()->selectedRows().size(), 1);
  EXPECT_EQ(view->selectionModel()->selectedRows().front().row(), 1);

  // A filter that hides the selected weapon moves the selection to one shown.
  window_->FilterField()->setText("delta");
  EXPECT_EQ(SelectedName(), "Delta");

  // Esc in the filter field empties it rather than closing the window.
  window_->FilterField()->setFocus();
  // Esc empties the filter field without closing the window, and moves work again.
  QTest::keyClick(window_->FilterField(), Qt::Key_Escape);
  EXPECT_TRUE(window_->FilterField()->text().isEmpty());
  EXPECT_TRUE(window_->isVisible());
  EXPECT_EQ(shown(), RowNames(Editor()));
  EXPECT_TRUE(Actions().up_1->isEnabled());
}

TEST_F(MainWindowCommandsTest, SettingsFileKeepsItsFourKeysFirstAndRestoresTheWindow) {
  const std::string path = folder_.file("w.ini");
  WriteFileBytes(path, "[WeaponData001]\r\nTypeName=A\r\nWeaponDataType=0\r\n\r\n");
  ShowActive();
  window_->OpenFile(path);
  window_->resize(760, 540);  // within the offscreen screen, which bounds a restored size
  window_->ListView()->header()->resizeSection(0, 210);
  window_->move(30, 40);
  // Closing the window writes the settings file into the start-up folder.
  window_->close();
  ASSERT_FALSE(window_->isVisible());

  const std::string settings = ReadFileBytes(folder_.file("Ordwright.ini"));
  // The file must begin with exactly these lines, in this order.
  const std::string start = "[Ordwright]\r\nTargetDirectory=" + folder_.path() + "\r\nImportDirectory=" +
                            folder_.path() + "\r\nPositionX=30\r\nPositionY=40\r\nWindowWidth=760\r\n";
  EXPECT_EQ(settings.substr(0, start.size()), start);
  // Column widths are written comma-separated, the first being the 210 set above.
  EXPECT_NE(settings.find("ColumnWidths=210,"), std::string::npos) << settings;
  EXPECT_NE(settings.find("RecentFile1=" + path + "\r\n"), std::string::npos) << settings;

  // A new window reads the settings file and restores the size, column width and recent files.
  window_.reset();
  window_ = std::make_unique<MainWindow>(dialogs_);
  EXPECT_EQ(window_->size(), QSize(760, 540));
  EXPECT_EQ(window_->ListView()->header()->sectionSize(0), 210);
  ASSERT_EQ(window_->RecentFiles(), std::vector<std::string>{path});
  const QList<QAction *> recent = Actions().open_recent->actions();
  ASSERT_EQ(recent.size(), 1);
  // Triggering the recent-file entry opens that file.
  recent.front()->trigger();
  EXPECT_EQ(Editor().document.path, path);
  EXPECT_EQ(RowNames(Editor()), std::vector<std::string>{"A"});
}

TEST_F(MainWindowCommandsTest, DroppingAWeaponDataFileOpensItAfterTheSavePrompt) {
  const std::string path = folder_.file("dropped.ini");
  WriteFileBytes(path, "[WeaponData001]\r\nTypeName=D\r\nWeaponDataType=0\r\n\r\n");
  WriteFileBytes(folder_.file("notes.txt"), "text");
  ShowActive();
  Fill({"Unsaved"});
  // The document is marked modified so that the drop must ask whether to save first.
  Editor().SetModified();

  // Sends a drag-enter and, only if that was accepted, the drop; returns whether the window
  // accepted the drag.
  const auto drop = [&](const std::string &file) {
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(file))});
    const QPoint centre = window_->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window_.get(), &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent dropped(QPointF(centre), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window_.get(), &dropped);
    // Lets any work the drop posted run before the checks.
    QApplication::processEvents();
    return true;
  };
  // A file that is not weapon data is refused at drag-enter.
  EXPECT_FALSE(drop(folder_.file("notes.txt"))) << "only weapon data files";

  // Cancel at the save prompt leaves the document open and unchanged.
  ui_.answers.push_back(DialogAnswer::Cancel);
  ASSERT_TRUE(drop(path));
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text, "Save changes to Untitled?");
  EXPECT_EQ(RowNames(Editor()), std::vector<std::string>{"Unsaved"}) << "Cancel keeps the document";

  // No discards the unsaved weapon and opens the dropped file.
  ui_.answers.push_back(DialogAnswer::No);
  ASSERT_TRUE(drop(path));
  EXPECT_EQ(RowNames(Editor()), std::vector<std::string>{"D"});
  // The title shows the file name with Qt's [*] marker, which is shown only while modified.
  EXPECT_EQ(window_->windowTitle(), QString::fromUtf8("dropped.ini[*] \u2014 Ordwright"));
  EXPECT_FALSE(window_->isWindowModified());
}

TEST_F(MainWindowCommandsTest, OpenSaveAndImportShowABusyCursorAndWhatTheyDo) {
  const std::string path = folder_.file("w.ini");
  WriteFileBytes(path, "[WeaponData001]\r\nTypeName=A\r\nWeaponDataType=0\r\n\r\n");
  WriteFileBytes(folder_.file("more.ini"), "[WeaponData001]\r\nTypeName=B\r\nWeaponDataType=0\r\n\r\n");
  ShowActive();
  std::vector<std::string> seen;  // each message, with the cursor and status bar as they were
  // Wraps the editor's show_busy, captured by value so the wrapper still calls it, and records
  // each non-empty message with the cursor and status bar at that moment.
  Editor().show_busy = [&, show = Editor().show_busy](std::string_view message) {
    show(message);
    // An empty message ends the busy state, so it is not recorded.
    if (message.empty()) return;
    const QCursor *cursor = QApplication::overrideCursor();
    const bool busy = cursor != nullptr && cursor->shape() == Qt::WaitCursor;
    const bool shown = window_->statusBar()->currentMessage().toStdString() == message;
    seen.push_back(std::string(message) + (busy && shown ? " (busy)" : " (not shown busy)"));
  };

  window_->OpenFile(path);
  ui_.file_choices.push_back({folder_.file("more.ini")});
  Actions().import_merge->trigger();
  Actions().save->trigger();
  // Opening, importing and saving each show their message while the wait cursor is set.
  EXPECT_EQ(seen, (std::vector<std::string>{"Opening " + path + "... (busy)",
                                            "Reading " + folder_.file("more.ini") + "... (busy)",
                                            "Saving " + path + "... (busy)"}));
  // Once the command is done, no override cursor is left set.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the cursor is back";
  EXPECT_EQ(window_->statusBar()->currentMessage(), "Saved w.ini");
}

TEST_F(MainWindowCommandsTest, AFileNamedRelativeToTheStartFolderOpensThere) {
  WriteFileBytes(folder_.file("rel.ini"), "[WeaponData001]\r\nTypeName=R\r\nWeaponDataType=0\r\n\r\n");
  // A relative name is resolved against the start-up folder.
  window_->OpenFile("rel.ini");
  EXPECT_EQ(Editor().document.path, folder_.file("rel.ini"));
  EXPECT_TRUE(window_->statusBar()->currentMessage().startsWith("Opened "));

  // A file that cannot be opened shows an error and leaves the open document in place.
  window_->OpenFile("missing.ini");
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].caption, "ERROR!");
  EXPECT_EQ(Editor().document.path, folder_.file("rel.ini")) << "the open document stays";
}

}  // namespace
}  // namespace ordwright
