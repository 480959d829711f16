#include "ui/document_commands.h"

#include <QDir>

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/ui/editor_test_support.h"
#include "weapons/weapon_reader.h"

namespace ordwright {
namespace {

using testing::ListNames;
using testing::MakeWeapon;
using testing::RowNames;
using testing::WriteFileBytes;

constexpr std::string_view kTwoWeapons =
    "[WeaponData001]\r\nTypeName=GP250\r\nWeaponDataType=0\r\nMass=241\r\n\r\n"
    "[WeaponData002]\r\nTypeName=AAM-9\r\nWeaponDataType=1\r\nMass=86\r\n\r\n";

class DocumentCommandsTest : public testing::EditorFolderTest {
 protected:
  DocumentCommandsTest() { editor_.prompt.Setup(nullptr, "Ordwright"); }

  // An untitled document holding one changed weapon.
  void MakeChanged() {
    editor_.model.Append(MakeWeapon(WeaponDataType::kBomb, "Changed"));
    editor_.SetModified();
  }
  void MakeNamed(const std::string &path) {
    editor_.document.path = path;
    editor_.document.title = std::filesystem::path(path).filename().string();
    editor_.document.named = true;
  }
};

TEST_F(DocumentCommandsTest, SaveOnAnUntitledDocumentRunsSaveAs) {
  MakeChanged();
  ui_.file_choices.push_back({folder_.file("out.ini")});
  EXPECT_TRUE(SaveDocument(editor_));

  ASSERT_EQ(ui_.file_dialogs.size(), 1u);
  EXPECT_EQ(ui_.file_dialogs[0].kind, FileDialogKind::Save);
  EXPECT_EQ(ui_.file_dialogs[0].proposed_name, "");
  EXPECT_TRUE(std::filesystem::exists(folder_.file("out.ini")));
  EXPECT_TRUE(std::filesystem::exists(folder_.file("out.dat")));
  EXPECT_EQ(editor_.document.title, "out.ini");
  EXPECT_EQ(editor_.document.path, folder_.file("out.ini"));
  EXPECT_EQ(editor_.document.target_directory, folder_.path());
  EXPECT_TRUE(editor_.document.named);
  EXPECT_FALSE(editor_.Modified());

  // Named now: Save writes without a dialog.
  editor_.SetModified();
  EXPECT_TRUE(SaveDocument(editor_));
  EXPECT_EQ(ui_.file_dialogs.size(), 1u);
  EXPECT_FALSE(editor_.Modified());
}

TEST_F(DocumentCommandsTest, AFailedSaveKeepsTheModifiedFlagAndStopsNewAndClose) {
  MakeChanged();
  const std::string unwritable = folder_.file("missing-folder/w.ini");
  MakeNamed(unwritable);

  ui_.answers = {DialogAnswer::Yes, DialogAnswer::Ok, DialogAnswer::Yes, DialogAnswer::Ok};
  NewDocument(editor_);
  EXPECT_FALSE(ResolveUnsavedChanges(editor_));  // what closing asks

  ASSERT_EQ(ui_.messages.size(), 4u);
  EXPECT_EQ(ui_.messages[0].text, "Save changes to w.ini?");
  EXPECT_EQ(ui_.messages[1].caption, "ERROR!");
  EXPECT_EQ(ui_.messages[1].text,
            "Unable to create " + folder_.file("missing-folder/w.dat") + " for writing! (No such file or directory)");
  EXPECT_TRUE(editor_.Modified());
  EXPECT_EQ(RowNames(editor_), (std::vector<std::string>{"Changed"}));
  EXPECT_EQ(editor_.document.title, "w.ini");
}

TEST_F(DocumentCommandsTest, AFailedSaveNamesTheFileThatFailedAndKeepsBothOldFiles) {
  WriteFileBytes(folder_.file("w.ini"), std::string(kTwoWeapons));
  std::filesystem::create_directories(folder_.file("w.dat/inside"));
  MakeChanged();
  MakeNamed(folder_.file("w.ini"));

  EXPECT_FALSE(SaveDocument(editor_));
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text, "Unable to create " + folder_.file("w.dat") + " for writing! (Is a directory)");
  EXPECT_EQ(testing::ReadFileBytes(folder_.file("w.ini")), kTwoWeapons);
  EXPECT_TRUE(editor_.Modified());
}

TEST_F(DocumentCommandsTest, AFailedSaveAsKeepsThePreviousName) {
  MakeChanged();
  MakeNamed(folder_.file("old.ini"));
  editor_.document.target_directory = folder_.path();
  ui_.file_choices.push_back({folder_.file("missing-folder/new.ini")});
  EXPECT_FALSE(SaveDocumentAs(editor_));
  EXPECT_EQ(ui_.file_dialogs[0].proposed_name, "old.ini");
  EXPECT_EQ(editor_.document.path, folder_.file("old.ini"));
  EXPECT_EQ(editor_.document.title, "old.ini");
  EXPECT_EQ(editor_.document.target_directory, folder_.path());
  EXPECT_TRUE(editor_.Modified());
}

TEST_F(DocumentCommandsTest, CancellingTheSaveAsOfTheOpenPromptStopsTheOpen) {
  MakeChanged();
  ui_.answers = {DialogAnswer::Yes};
  OpenDocument(editor_);
  ASSERT_EQ(ui_.file_dialogs.size(), 1u);  // the Save As dialog only
  EXPECT_EQ(ui_.file_dialogs[0].kind, FileDialogKind::Save);
  EXPECT_EQ(RowNames(editor_), (std::vector<std::string>{"Changed"}));
  EXPECT_TRUE(editor_.Modified());
}

TEST_F(DocumentCommandsTest, PromptAnswersDecideWhetherNewGoesOn) {
  struct Case {
    const char *label;
    bool modified;
    std::optional<DialogAnswer> answer;
    std::size_t boxes;
    int rows_after;
  };
  const Case cases[] = {
      {"unchanged: no prompt", false, std::nullopt, 0, 0},
      {"No discards", true, DialogAnswer::No, 1, 0},
      {"Cancel stops", true, DialogAnswer::Cancel, 1, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    ui_.messages.clear();
    editor_.model.Clear();
    MakeChanged();
    editor_.prompt.SetModified(c.modified);
    if (c.answer) ui_.answers.push_back(*c.answer);
    NewDocument(editor_);
    EXPECT_EQ(ui_.messages.size(), c.boxes);
    EXPECT_EQ(editor_.model.rowCount(), c.rows_after);
    if (c.rows_after == 0) {
      EXPECT_EQ(editor_.document.title, "Untitled");
      EXPECT_FALSE(editor_.document.named);
      EXPECT_FALSE(editor_.Modified());
    }
  }
}

TEST_F(DocumentCommandsTest, OpenShowsTheFileAndMakesItsFolderTheTarget) {
  std::filesystem::create_directory(folder_.file("data"));
  const std::string path = folder_.file("data/pair.ini");
  WriteFileBytes(path, kTwoWeapons);
  ui_.file_choices.push_back({path});
  std::string caption;
  editor_.show_caption = [&](const std::string &title) { caption = title; };

  OpenDocument(editor_);

  EXPECT_EQ(RowNames(editor_), (std::vector<std::string>{"GP250", "AAM-9"}));
  EXPECT_EQ(ListNames(editor_.list), RowNames(editor_));
  EXPECT_EQ(editor_.selection.SelectedRow(), 0);
  EXPECT_EQ(editor_.document.path, path);
  EXPECT_EQ(caption, "pair.ini");
  EXPECT_TRUE(editor_.document.named);
  EXPECT_FALSE(editor_.Modified());
  EXPECT_EQ(editor_.document.target_directory, folder_.file("data"));
  EXPECT_EQ(QDir::currentPath().toStdString(), folder_.file("data"));
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(DocumentCommandsTest, AFileWithoutWeaponsOpensAsAnEmptyNamedDocument) {
  MakeChanged();
  editor_.prompt.SetModified(false);
  WriteFileBytes(folder_.file("empty.ini"), "[Other]\r\nKey=1\r\n");
  ui_.file_choices.push_back({folder_.file("empty.ini")});
  OpenDocument(editor_);
  EXPECT_EQ(editor_.model.rowCount(), 0);
  EXPECT_EQ(editor_.document.title, "empty.ini");
  EXPECT_TRUE(editor_.document.named);
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(DocumentCommandsTest, AnUnreadableFileChangesNothing) {
  MakeChanged();
  editor_.prompt.SetModified(false);
  std::filesystem::create_directory(folder_.file("folder.ini"));
  ui_.file_choices.push_back({folder_.file("folder.ini")});
  OpenDocument(editor_);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].caption, "ERROR!");
  EXPECT_EQ(ui_.messages[0].text.rfind("Unable to open " + folder_.file("folder.ini") + " for reading!", 0), 0u);
  EXPECT_EQ(RowNames(editor_), (std::vector<std::string>{"Changed"}));
  EXPECT_EQ(editor_.document.title, "Untitled");
  EXPECT_FALSE(editor_.document.named);
}

TEST_F(DocumentCommandsTest, SavedRowOrderIsTheListOrder) {
  for (const char *name : {"A", "B", "C"}) editor_.model.Append(MakeWeapon(WeaponDataType::kBomb, name));
  EXPECT_TRUE(editor_.model.MoveRow(2, 0));
  MakeNamed(folder_.file("order.ini"));
  EXPECT_TRUE(SaveDocument(editor_));
  WeaponList reread;
  ASSERT_TRUE(ReadWeaponDataFile(folder_.file("order.ini"), reread));
  EXPECT_EQ(ListNames(reread), (std::vector<std::string>{"C", "A", "B"}));
}

}  // namespace
}  // namespace ordwright
