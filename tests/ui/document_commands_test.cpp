#include "ui/document_commands.h"

#include <QDir>

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/ui/editor_test_support.h"
#include "tests/weapons/weapon_file_test_support.h"
#include "weapons/weapon_read_report.h"
#include "weapons/weapon_list.h"
#include "weapons/weapon_reader.h"
#include "weapons/weapon_writer.h"

namespace ordwright {
namespace {

using testing::FolderListing;
using testing::ListNames;
using testing::MakeWeapon;
using testing::ReadFileBytes;
using testing::RowNames;
using testing::SourceDir;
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
  // Opens a copy of the gap fixture (two weapons read, two sections after
  // the gap skipped) at `path`; returns its bytes.
  std::string OpenGapFile(const std::string &path) {
    const std::string bytes = ReadFileBytes(SourceDir() + "/tests/weapons/fixtures/gap.ini");
    WriteFileBytes(path, bytes);
    ui_.file_choices.push_back({path});
    OpenDocument(editor_);
    return bytes;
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

// A complete save that could not keep everything says what, after the fact.
TEST_F(DocumentCommandsTest, ASaveTellsWhatItCouldNotKeep) {
  WriteFileBytes(folder_.file("w.ini"), std::string(kTwoWeapons));
  std::filesystem::create_hard_link(folder_.file("w.ini"), folder_.file("other.ini"));
  MakeChanged();
  MakeNamed(folder_.file("w.ini"));

  EXPECT_TRUE(SaveDocument(editor_));
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].type, kWarningOkBox);
  EXPECT_EQ(ui_.messages[0].text, "Saved " + folder_.file("w.ini") + ", but:\n\nother names of " +
                                      folder_.file("w.ini") + " keep the old text: " + folder_.file("other.ini"));
  EXPECT_EQ(testing::ReadFileBytes(folder_.file("other.ini")), kTwoWeapons);
  EXPECT_FALSE(editor_.Modified());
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

// A chosen name that finds a file in another spelling replaces that file
// (never a second one beside it), so Save As asks about that file first.
TEST_F(DocumentCommandsTest, SaveAsOntoAnotherSpellingOfAFileAsksFirst) {
  MakeChanged();
  WriteFileBytes(folder_.file("weapons.ini"), kTwoWeapons);
  ui_.file_choices.push_back({folder_.file("WEAPONS.ini")});
  ui_.answers.push_back(DialogAnswer::No);  // then the dialog again, cancelled
  EXPECT_FALSE(SaveDocumentAs(editor_));
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text, folder_.file("weapons.ini") +
                                      " already exists and has that name in another spelling.\n"
                                      "Do you want to replace it?");
  EXPECT_EQ(ui_.file_dialogs.size(), 2u);
  EXPECT_EQ(ReadFileBytes(folder_.file("weapons.ini")), kTwoWeapons);

  ui_.file_choices.push_back({folder_.file("WEAPONS.ini")});
  ui_.answers.push_back(DialogAnswer::Yes);
  EXPECT_TRUE(SaveDocumentAs(editor_));
  EXPECT_EQ(FolderListing(folder_.path()), "weapons.dat,weapons.ini");
  EXPECT_EQ(editor_.document.path, folder_.file("weapons.ini"));
  EXPECT_NE(ReadFileBytes(folder_.file("weapons.ini")), kTwoWeapons);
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

TEST_F(DocumentCommandsTest, AnEmptyFileOpensAsAnEmptyNamedDocument) {
  MakeChanged();
  editor_.prompt.SetModified(false);
  for (const char *bytes : {"", "\r\n \r\n"}) {
    WriteFileBytes(folder_.file("empty.ini"), bytes);
    ui_.file_choices.push_back({folder_.file("empty.ini")});
    OpenDocument(editor_);
    EXPECT_EQ(editor_.model.rowCount(), 0);
    EXPECT_EQ(editor_.document.title, "empty.ini");
    EXPECT_TRUE(editor_.document.named);
    EXPECT_TRUE(ui_.messages.empty());
  }
}

TEST_F(DocumentCommandsTest, AFileThatCannotBeKeptIsRefusedAndChangesNothing) {
  std::filesystem::create_directory(folder_.file("data"));
  const std::string fixtures = SourceDir() + "/tests/weapons/fixtures/";
  WriteFileBytes(folder_.file("data/notes.ini"),
                 "Fuel loads for the spring campaign\r\nsee the briefing\r\n");
  WriteFileBytes(folder_.file("data/image.dat"),
                 std::string("\x07\x00\x00\x00\x01\x00\x00\x00\xff\xfe[\x00", 12));
  WriteFileBytes(folder_.file("data/Ordwright.ini"), ReadFileBytes(fixtures + "not_weapons.ini"));
  std::filesystem::create_directory(folder_.file("data/folder.ini"));
  struct Case {
    const char *name;
    std::string text;  // the ERROR! box
  };
  const auto path = [this](const char *name) { return folder_.file("data/") + name; };
  const Case cases[] = {
      {"notes.ini", path("notes.ini") + " holds no weapon data!"},
      {"image.dat", path("image.dat") + " holds no weapon data!"},
      {"Ordwright.ini",
       path("Ordwright.ini") + " holds no weapon data!\n\n  [Ordwright] line 2: not a weapon section\n"},
      {"folder.ini",
       "Unable to open " + path("folder.ini") + " for reading! (is a folder, not a regular file)"},
      {"gone.ini", "Unable to open " + path("gone.ini") + " for reading! (No such file or directory)"},
  };
  MakeChanged();
  MakeNamed(folder_.file("current.ini"));
  editor_.document.target_directory = folder_.path();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ui_.messages.clear();
    ui_.answers = {DialogAnswer::No};  // the save prompt: keep the changes unsaved
    ui_.file_choices.push_back({path(c.name)});
    const auto bytes = [&] {
      return std::filesystem::is_regular_file(path(c.name)) ? ReadFileBytes(path(c.name)) : std::string();
    };
    const std::string before = bytes();
    OpenDocument(editor_);
    ASSERT_EQ(ui_.messages.size(), 2u);
    EXPECT_EQ(ui_.messages[1].caption, "ERROR!");
    EXPECT_EQ(ui_.messages[1].text, c.text);
    EXPECT_EQ(RowNames(editor_), (std::vector<std::string>{"Changed"}));
    EXPECT_EQ(editor_.document.path, folder_.file("current.ini"));
    EXPECT_EQ(editor_.document.title, "current.ini");
    EXPECT_EQ(editor_.document.target_directory, folder_.path());
    EXPECT_TRUE(editor_.Modified());
    EXPECT_EQ(bytes(), before);
  }
  EXPECT_EQ(FolderListing(folder_.file("data")), "Ordwright.ini,folder.ini,image.dat,notes.ini");
}

TEST_F(DocumentCommandsTest, SkippedSectionsAreListedOnOpenAndSaveOverThemAsksFirst) {
  const std::string path = folder_.file("gap.ini");
  const std::string skipped =
      "  [WeaponData004] line 13: after the gap in the numbering: WeaponData003 is missing\n"
      "  [WeaponData005] line 17: after the gap in the numbering: WeaponData003 is missing\n";
  const std::string bytes = OpenGapFile(path);
  EXPECT_EQ(RowNames(editor_), (std::vector<std::string>{"MK81", "TANK300"}));
  EXPECT_EQ(editor_.document.path, path);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].caption, "Ordwright");
  EXPECT_EQ(ui_.messages[0].type, kWarningOkBox);
  EXPECT_EQ(ui_.messages[0].text, "These sections of " + path +
                                      " are not weapons this editor can read. They are not shown, and saving "
                                      "over the file drops them:\n\n" +
                                      skipped);

  // Cancel, also through the close prompt: nothing written, still changed.
  editor_.SetModified();
  ui_.messages.clear();
  ui_.answers = {DialogAnswer::Cancel, DialogAnswer::Yes, DialogAnswer::Cancel};
  EXPECT_FALSE(SaveDocument(editor_));
  EXPECT_FALSE(ResolveUnsavedChanges(editor_));
  ASSERT_EQ(ui_.messages.size(), 3u);
  EXPECT_EQ(ui_.messages[0].type, kWarningSaveSaveAsCancelBox);
  EXPECT_EQ(ui_.messages[0].text, "Saving over " + path +
                                      " drops these sections, which this editor does not read:\n\n" +
                                      skipped + "\nSave anyway, save under another name, or cancel?");
  EXPECT_EQ(ReadFileBytes(path), bytes);
  EXPECT_EQ(FolderListing(folder_.path()), "gap.ini");
  EXPECT_TRUE(editor_.Modified());

  // Save: written as shown; the file holds no skipped section any more.
  ui_.messages.clear();
  ui_.answers = {DialogAnswer::Save};
  EXPECT_TRUE(SaveDocument(editor_));
  EXPECT_EQ(ui_.messages.size(), 1u);
  WeaponList reread;
  WeaponReadReport report;
  ASSERT_TRUE(ReadWeaponDataFile(path, reread, &report));
  EXPECT_EQ(ListNames(reread), (std::vector<std::string>{"MK81", "TANK300"}));
  EXPECT_TRUE(report.skipped.empty());
  EXPECT_TRUE(SaveDocument(editor_));
  EXPECT_EQ(ui_.messages.size(), 1u);
}

// What an include that did not load holds is not in the document: the open
// names it, and a save over the file asks first.
TEST_F(DocumentCommandsTest, AnIncludeThatDidNotLoadIsNamedOnOpenAndSaveOverItAsksFirst) {
  const std::string path = folder_.file("with-include.ini");
  const std::string missing = folder_.file("missing.ini");
  const std::string bytes =
      "[WeaponData001]\r\nTypeName=MK81\r\nWeaponDataType=0\r\n#include " + missing + "\r\n";
  WriteFileBytes(path, bytes);
  ui_.file_choices.push_back({path});
  OpenDocument(editor_);
  EXPECT_EQ(RowNames(editor_), (std::vector<std::string>{"MK81"}));
  const std::string listed =
      "  #include " + missing + " line 4: " + missing + ": No such file or directory\n";
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].type, kWarningOkBox);
  EXPECT_EQ(ui_.messages[0].text,
            "These includes of " + path +
                " did not load, or sections are not weapons this editor can read. What they "
                "hold is not shown, and saving over the file drops it:\n\n" +
                listed);

  editor_.SetModified();
  ui_.messages.clear();
  ui_.answers = {DialogAnswer::Cancel};
  EXPECT_FALSE(SaveDocument(editor_));
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].type, kWarningSaveSaveAsCancelBox);
  EXPECT_EQ(ui_.messages[0].text,
            "Saving over " + path +
                " drops what these includes and sections hold, which this editor did not "
                "read:\n\n" +
                listed + "\nSave anyway, save under another name, or cancel?");
  EXPECT_EQ(ReadFileBytes(path), bytes);
  EXPECT_TRUE(editor_.Modified());
}

// Twenty skipped sections, the last a modder's own notes: the warning and the
// question list every one, and Return (the focused, default answer) on the
// question writes nothing.
TEST_F(DocumentCommandsTest, ReturnOnTheQuestionKeepsTheFileAndEverySkippedSectionIsListed) {
  std::string bytes(kTwoWeapons);
  for (int number = 4; number <= 22; ++number) {
    bytes += "[WeaponData" + std::string(number < 10 ? "00" : "0") + std::to_string(number) +
             "]\r\nTypeName=X" + std::to_string(number) + "\r\nWeaponDataType=0\r\n\r\n";
  }
  bytes += "[ModNotes]\r\nAuthor=me\r\n";
  const std::string path = folder_.file("many.ini");
  WriteFileBytes(path, bytes);
  ui_.file_choices.push_back({path});
  OpenDocument(editor_);
  ASSERT_EQ(RowNames(editor_), (std::vector<std::string>{"GP250", "AAM-9"}));
  ASSERT_EQ(editor_.skipped_sections.size(), 20u);
  const std::string notes = "[ModNotes] line 87: not a weapon section\n";

  editor_.SetModified();
  // Return: the box's default answer, which is Save As; its dialog is cancelled.
  ui_.on_message = [this](const ScriptedUiServices::ShownMessage &shown) {
    ui_.answers.push_back(DefaultAnswer(shown.type));
  };
  EXPECT_FALSE(SaveDocument(editor_));
  ui_.on_message = nullptr;
  EXPECT_EQ(ReadFileBytes(path), bytes);
  EXPECT_EQ(FolderListing(folder_.path()), "many.ini");
  EXPECT_TRUE(editor_.Modified());

  ASSERT_EQ(ui_.messages.size(), 2u);  // the warning on open, the question on save
  EXPECT_EQ(ui_.file_dialogs.size(), 2u);  // open, then the Save As that Return chose
  for (const ScriptedUiServices::ShownMessage &shown : ui_.messages) {
    SCOPED_TRACE(shown.text);
    EXPECT_NE(shown.text.find("  ... and 15 more (Show Details lists all 20)\n"), std::string::npos);
    EXPECT_NE(shown.details.find("[WeaponData004] line 11: "), std::string::npos);
    EXPECT_EQ(shown.details.substr(shown.details.size() - notes.size()), notes);
  }
  EXPECT_EQ(DefaultAnswer(ui_.messages[1].type), DialogAnswer::SaveAs);
}

// Names from the file are quoted as printable text: control bytes and bytes
// that are not UTF-8 are shown as \xNN, never as the glyphs they would make.
TEST_F(DocumentCommandsTest, SectionNamesAreQuotedAsPrintableText) {
  const std::string path = folder_.file("odd.ini");
  WriteFileBytes(path, std::string(kTwoWeapons) + "[Fl\xFCgel\x1B[2J\x7F]\r\n[Caf\xC3\xA9]\r\n");
  ui_.file_choices.push_back({path});
  OpenDocument(editor_);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_NE(ui_.messages[0].text.find("  [Fl\\xFCgel\\x1B[2J\\x7F] line 11: not a weapon section\n"
                                      "  [Caf\xC3\xA9] line 12: not a weapon section\n"),
            std::string::npos)
      << ui_.messages[0].text;
}

TEST_F(DocumentCommandsTest, SaveAsFromTheQuestionWritesElsewhereAndAsksAgainForTheSameFile) {
  const std::string path = folder_.file("gap.ini");
  const std::string bytes = OpenGapFile(path);
  ui_.messages.clear();
  // Save -> Save As; the dialog picks the same file (asked again: Save As),
  // then another name.
  ui_.answers = {DialogAnswer::SaveAs, DialogAnswer::SaveAs};
  ui_.file_choices = {{path}, {folder_.file("copy.ini")}};
  EXPECT_TRUE(SaveDocument(editor_));
  EXPECT_EQ(ui_.messages.size(), 2u);
  EXPECT_EQ(ui_.file_dialogs.size(), 3u);  // open, then two save dialogs
  EXPECT_EQ(ReadFileBytes(path), bytes);
  EXPECT_EQ(editor_.document.path, folder_.file("copy.ini"));
  EXPECT_EQ(FolderListing(folder_.path()), "copy.dat,copy.ini,gap.ini");
  // The document is copy.ini now, which holds nothing more than it shows.
  EXPECT_TRUE(SaveDocument(editor_));
  EXPECT_EQ(ui_.messages.size(), 2u);

  // New forgets the skipped sections of the file opened before.
  (void)OpenGapFile(path);
  NewDocument(editor_);
  ui_.file_choices.push_back({path});
  ui_.messages.clear();
  EXPECT_TRUE(SaveDocument(editor_));  // Save As on the untitled document, over gap.ini
  EXPECT_TRUE(ui_.messages.empty());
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

namespace ordwright {
namespace {

// A file in the form a save writes, with comments and LF line ends: opened
// and saved, it keeps every byte.
TEST_F(DocumentCommandsTest, SaveKeepsCommentsAndLfLineEnds) {
  const std::string path = folder_.file("commented.ini");
  WeaponList list;
  ASSERT_TRUE(ReadWeaponDataFile(SourceDir() + "/tests/weapons/fixtures/one_of_each.ini", list));
  list.layout().lf_line_ends = true;
  list.layout().opening_comments = "; Weapon pack 2.1\n\n";
  list.Seek(1);
  list.Current()->comments().before_header = "; the missiles\n\n";
  list.Current()->comments().before_keys.push_back({"Mass", "; raised for the new model\n"});
  list.Current()->comments().at_end = "; end of the missile\n";
  ASSERT_TRUE(WriteWeaponDataFile(path, list));
  const std::string bytes = ReadFileBytes(path);
  ASSERT_NE(bytes.find("\n; the missiles\n\n[WeaponData002]\n"), std::string::npos) << bytes;

  ui_.file_choices.push_back({path});
  OpenDocument(editor_);
  EXPECT_TRUE(ui_.messages.empty());
  editor_.SetModified();
  EXPECT_TRUE(SaveDocument(editor_));
  EXPECT_EQ(ReadFileBytes(path), bytes);
}

// Includes that loaded are named on open; a save over the file asks first,
// with Save As the default.
TEST_F(DocumentCommandsTest, IncludedFilesAreNamedOnOpenAndSaveOverThemAsksFirst) {
  const std::string path = folder_.file("main.ini");
  const std::string part = folder_.file("part.ini");
  WriteFileBytes(part, "[WeaponData002]\r\nTypeName=P\r\nWeaponDataType=5\r\n");
  const std::string bytes = "#include " + part + "\r\n[WeaponData001]\r\nTypeName=A\r\nWeaponDataType=5\r\n";
  WriteFileBytes(path, bytes);
  ui_.file_choices.push_back({path});
  OpenDocument(editor_);
  EXPECT_EQ(RowNames(editor_), (std::vector<std::string>{"A", "P"}));
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text, path + " pulls in these files with #include. Their weapons are shown with its "
                                         "own, and saving writes them into " + path +
                                      " itself, without the #include lines:\n\n  " + part + "\n");

  editor_.SetModified();
  ui_.messages.clear();
  ui_.answers = {DialogAnswer::Cancel};
  EXPECT_FALSE(SaveDocument(editor_));
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].type, kWarningSaveSaveAsCancelBox);
  EXPECT_EQ(DefaultAnswer(ui_.messages[0].type), DialogAnswer::SaveAs);
  EXPECT_EQ(ui_.messages[0].text, "Saving over " + path +
                                      " writes the weapons of these included files into it, and its #include "
                                      "lines are not kept:\n\n  " + part +
                                      "\n\nSave anyway, save under another name, or cancel?");
  EXPECT_EQ(ReadFileBytes(path), bytes);

  ui_.answers = {DialogAnswer::Save};
  EXPECT_TRUE(SaveDocument(editor_));
  WeaponList reread;
  ASSERT_TRUE(ReadWeaponDataFile(path, reread));
  EXPECT_EQ(ListNames(reread), (std::vector<std::string>{"A", "P"}));
  // The file now holds them itself: the next save asks nothing.
  ui_.messages.clear();
  EXPECT_TRUE(SaveDocument(editor_));
  EXPECT_TRUE(ui_.messages.empty());
}

}  // namespace
}  // namespace ordwright
