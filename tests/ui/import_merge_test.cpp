/*
 * Tests for the Import/Merge command. Each test queues a scripted file choice and runs the command
 * on an editor that already holds one weapon, GP250. The command returns how many weapons it
 * added. The tests then check the rows, the list, the undo steps, the modified flag, the import
 * directory and the messages shown. A weapon whose name matches one already in the list, or one
 * earlier in the same file, is left out without regard to case and named in one message.
 */
#include "ui/import_merge.h"

#include <QDir>

#include <gtest/gtest.h>

#include "files/file_manager.h"
#include "tests/ui/editor_test_support.h"

namespace ordwright {
namespace {

using testing::ListNames;
using testing::MakeWeapon;
using testing::RowNames;
using testing::WriteFileBytes;

// Two weapons of one name, one that exists in other case, one new one.
constexpr std::string_view kImport =
    "[WeaponData001]\r\nTypeName=Rocket\r\nWeaponDataType=2\r\nMass=300\r\nLauncherNote=first\r\n\r\n"
    "[WeaponData002]\r\nTypeName=gp250\r\nWeaponDataType=0\r\nMass=999\r\n\r\n"
    "[WeaponData003]\r\nTypeName=ROCKET\r\nWeaponDataType=2\r\nMass=1\r\n\r\n"
    "[WeaponData004]\r\nTypeName=Tank\r\nWeaponDataType=5\r\nMass=40\r\n\r\n";

// Fixture whose editor holds one bomb named GP250, with mass 241, selected at row 0; imports start
// from the temporary folder.
class ImportMergeTest : public testing::EditorFolderTest {
 protected:
  ImportMergeTest() {
    editor_.model.Append(MakeWeapon(WeaponDataType::kBomb, "GP250", 241));
    editor_.selection.SelectRow(0);
    // Set so that the file dialog's starting folder and any change to it after an import can be
    // checked.
    editor_.document.import_directory = folder_.path();
  }
};

TEST_F(ImportMergeTest, AddsFirstOfEachNewNameAndKeepsExistingWeapons) {
  // A subfolder, so that the import directory visibly moves to the chosen file's folder.
  QDir(QString::fromStdString(folder_.path())).mkdir("more");
  const std::string path = folder_.file("more/import.ini");
  WriteFileBytes(path, kImport);
  // Answers the next file dialog with this path.
  ui_.file_choices.push_back({path});

  // Returns 2: Rocket and Tank are added, gp250 matches GP250, and ROCKET matches the Rocket added
  // before it from the same file.
  EXPECT_EQ(ImportMergeCommand(editor_), 2);

  // Imported weapons are appended after the existing rows, in file order.
  EXPECT_EQ(RowNames(editor_), (std::vector<std::string>{"GP250", "Rocket", "Tank"}));
  EXPECT_EQ(ListNames(editor_.list), RowNames(editor_));
  // A name clash keeps the existing weapon's values.
  EXPECT_EQ(editor_.model.RecordAt(0)->header().Mass, 241);  // not the imported 999
  EXPECT_EQ(editor_.model.RecordAt(1)->header().Mass, 300);
  // Keys the editor does not model travel with the imported weapon.
  ASSERT_EQ(editor_.model.RecordAt(1)->kept_keys().size(), 1u);
  EXPECT_EQ(editor_.model.RecordAt(1)->kept_keys()[0].name, "LauncherNote");
  EXPECT_TRUE(editor_.Modified());
  // The selection stays on the row it was on before the import.
  EXPECT_EQ(editor_.selection.SelectedRow(), 0);
  EXPECT_EQ(editor_.document.import_directory, folder_.file("more"));
  EXPECT_FALSE(editor_.document.named);  // an untitled document stays untitled
  ASSERT_EQ(ui_.file_dialogs.size(), 1u);
  EXPECT_EQ(ui_.file_dialogs[0].kind, FileDialogKind::Open);
  // An Open dialog proposes no file name.
  EXPECT_EQ(ui_.file_dialogs[0].proposed_name, "");
  // The two left out are named.
  ASSERT_EQ(ui_.messages.size(), 1u);
  // The weapons left out are listed one per line, in file order.
  EXPECT_EQ(ui_.messages[0].text,
            "These weapons of " + path +
                " are not imported: the list already has a weapon of the same name (without regard to case), "
                "which stays as it is:\n\n  gp250\n  ROCKET\n");
}

TEST_F(ImportMergeTest, AFileWhoseWeaponsAllExistChangesNothing) {
  // Gp250 differs from GP250 only in case, so it is left out.
  WriteFileBytes(folder_.file("same.ini"), "[WeaponData001]\r\nTypeName=Gp250\r\nWeaponDataType=0\r\n\r\n");
  ui_.file_choices.push_back({folder_.file("same.ini")});
  const int steps = editor_.undo_stack.count();
  EXPECT_EQ(ImportMergeCommand(editor_), 0);
  EXPECT_EQ(RowNames(editor_), (std::vector<std::string>{"GP250"}));
  EXPECT_FALSE(editor_.Modified());
  // Adding nothing pushes no undo step and leaves the document unmodified.
  EXPECT_EQ(editor_.undo_stack.count(), steps);
}

TEST_F(ImportMergeTest, NamelessWeaponsShareOneName) {
  // An empty TypeName and a missing TypeName both give an empty name.
  WriteFileBytes(folder_.file("nameless.ini"),
                 "[WeaponData001]\r\nTypeName=\r\n\r\n[WeaponData002]\r\nWeaponDataType=5\r\n\r\n");
  ui_.file_choices.push_back({folder_.file("nameless.ini")});
  // The first nameless weapon is added and the second matches it.
  EXPECT_EQ(ImportMergeCommand(editor_), 1);
  ui_.file_choices.push_back({folder_.file("nameless.ini")});
  // The empty name is now in the list, so importing the same file again adds nothing.
  EXPECT_EQ(ImportMergeCommand(editor_), 0);
  EXPECT_EQ(RowNames(editor_), (std::vector<std::string>{"GP250", ""}));
}

TEST_F(ImportMergeTest, AFileWithoutWeaponsChangesOnlyTheImportDirectory) {
  QDir(QString::fromStdString(folder_.path())).mkdir("other");
  WriteFileBytes(folder_.file("other/none.ini"), "[Other]\r\nKey=1\r\n");
  ui_.file_choices.push_back({folder_.file("other/none.ini")});
  EXPECT_EQ(ImportMergeCommand(editor_), 0);
  EXPECT_EQ(RowNames(editor_), (std::vector<std::string>{"GP250"}));
  EXPECT_FALSE(editor_.Modified());
  // The import directory still follows the chosen file, even though nothing was added.
  EXPECT_EQ(editor_.document.import_directory, folder_.file("other"));
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].caption, "ERROR!");
  // The message names each section that was not read, with its line and the reason.
  EXPECT_EQ(ui_.messages[0].text, folder_.file("other/none.ini") +
                                      " holds no weapon data!\n\n  [Other] line 1: not a weapon section\n");
}

TEST_F(ImportMergeTest, SectionsNotReadAreNamedAndAnUnreadableFileChangesNothing) {
  // WeaponData002 is missing, so WeaponData003 comes after a gap; Tank is imported and Lost is
  // not.
  WriteFileBytes(folder_.file("gap.ini"),
                 "[WeaponData001]\r\nTypeName=Tank\r\nWeaponDataType=5\r\n[WeaponData003]\r\nTypeName=Lost\r\n");
  ui_.file_choices.push_back({folder_.file("gap.ini")});
  EXPECT_EQ(ImportMergeCommand(editor_), 1);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_NE(ui_.messages[0].text.find("They are not imported:\n\n  [WeaponData003] line 4: after the gap"),
            std::string::npos)
      << ui_.messages[0].text;

  ui_.messages.clear();
  const int steps = editor_.undo_stack.count();
  // A file that cannot be opened adds nothing and pushes no undo step; the message carries the
  // system's reason.
  ui_.file_choices.push_back({folder_.file("missing.ini")});
  EXPECT_EQ(ImportMergeCommand(editor_), 0);
  EXPECT_EQ(editor_.undo_stack.count(), steps);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text,
            "Unable to open " + folder_.file("missing.ini") + " for reading! (No such file or directory)");
}

TEST_F(ImportMergeTest, RestoresTheWorkingDirectoryWhenTheFileManagerRuns) {
  // Once the file manager runs, the working directory is switched to the import folder while the
  // file dialog is shown.
  TheFileManager().Initialize();
  QDir(QString::fromStdString(folder_.path())).mkdir("imports");
  editor_.document.import_directory = folder_.file("imports");
  WriteFileBytes(folder_.file("imports/x.ini"), kImport);
  std::string folder_during_dialog;
  // Records the working directory at the moment the scripted file dialog opens.
  ui_.on_file_dialog = [&](const FileDialogRequest &) { folder_during_dialog = QDir::currentPath().toStdString(); };
  ui_.file_choices.push_back({folder_.file("imports/x.ini")});

  (void)ImportMergeCommand(editor_);
  // Shut down before the checks, so what is checked is the state left after the command.
  TheFileManager().Shutdown();

  EXPECT_EQ(folder_during_dialog, folder_.file("imports"));
  // After the command, the working directory is back at the temporary folder it started in.
  EXPECT_EQ(QDir::currentPath().toStdString(), folder_.path());
}

}  // namespace
}  // namespace ordwright
