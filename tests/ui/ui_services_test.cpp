#include "ui/ui_services.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <string>

#include "ui/file_dialogs.h"
#include "ui/message_boxes.h"
#include "ui/save_prompt.h"
#include "ui/scripted_ui_services.h"
#include "ui/window_placement.h"

namespace ordwright {
namespace {

// Runs the va_list form, so a test can pass formats gcc would flag at compile time.
bool ShowWithArgs(QWidget *owner, const char *format, ...) {
  va_list args;
  va_start(args, format);
  const bool shown = ShowMessageBoxV(owner, kWarningOkBox, "ERROR!", format, args);
  va_end(args);
  return shown;
}

TEST(ShowWarningBox, FormatsLikePrintfWithWarningIconAndOkButton) {
  ScriptedUiServices ui;
  ScopedUiServices installed(ui);

  EXPECT_TRUE(ShowWarningBox(nullptr, "ERROR!", "Unable to create %s for writing!", ""));
  EXPECT_TRUE(ShowWarningBox(nullptr, "ERROR!", "Weapon Name %s already exists!", "Mk 82"));

  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "Unable to create  for writing!");
  EXPECT_EQ(ui.messages[0].caption, "ERROR!");
  EXPECT_EQ(ui.messages[0].type, kWarningOkBox);
  EXPECT_EQ(ui.messages[1].text, "Weapon Name Mk 82 already exists!");
}

TEST(ShowWarningBox, EmptyTextShowsNothingAndReturnsFalse) {
  ScriptedUiServices ui;
  ScopedUiServices installed(ui);
  EXPECT_FALSE(ShowWithArgs(nullptr, ""));
  EXPECT_FALSE(ShowWithArgs(nullptr, "%s", ""));
  EXPECT_TRUE(ui.messages.empty());
}

TEST(ShowMessageBox, CutsLongTextsAt1023BytesWithoutSplittingUtf8) {
  ScriptedUiServices ui;
  ScopedUiServices installed(ui);
  // 1022 ASCII bytes, then a two-byte sequence that would straddle the cut.
  const std::string text = std::string(1022, 'a') + "\xC3\xA9" + "tail";
  EXPECT_TRUE(ShowMessageBox(nullptr, kWarningOkBox, "Ordwright", "%s", text.c_str()));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, std::string(1022, 'a'));

  const std::string ascii(2000, 'b');
  EXPECT_TRUE(ShowMessageBox(nullptr, kWarningOkBox, "Ordwright", "%s", ascii.c_str()));
  EXPECT_EQ(ui.messages[1].text, std::string(1023, 'b'));
}

TEST(SavePrompt, AsksOnlyWhenModified) {
  ScriptedUiServices ui;
  ScopedUiServices installed(ui);
  SavePrompt prompt;
  prompt.Setup(nullptr, "Ordwright");

  EXPECT_EQ(prompt.Ask("Untitled"), DialogAnswer::No);
  EXPECT_TRUE(ui.messages.empty());

  prompt.SetModified(true);
  ui.answers = {DialogAnswer::Yes, DialogAnswer::No};
  EXPECT_EQ(prompt.Ask("Untitled"), DialogAnswer::Yes);
  EXPECT_EQ(prompt.Ask("weapons.ini"), DialogAnswer::No);
  // No scripted answer left: the box is closed, which cancels.
  EXPECT_EQ(prompt.Ask("weapons.ini"), DialogAnswer::Cancel);

  ASSERT_EQ(ui.messages.size(), 3u);
  EXPECT_EQ(ui.messages[0].text, "Save changes to Untitled?");
  EXPECT_EQ(ui.messages[0].caption, "Ordwright");
  EXPECT_EQ(ui.messages[0].type, kWarningYesNoCancelBox);
  EXPECT_EQ(ui.messages[1].text, "Save changes to weapons.ini?");
}

TEST(SavePrompt, SetupClearsTheModifiedFlag) {
  SavePrompt prompt;
  prompt.SetModified(true);
  prompt.Setup(nullptr, "Ordwright");
  EXPECT_FALSE(prompt.Modified());
  EXPECT_EQ(prompt.Title(), "Ordwright");
}

TEST(FileDialogs, DescribeTheDialogAndReturnPathAndTitle) {
  ScriptedUiServices ui;
  ScopedUiServices installed(ui);
  QWidget owner;
  FileDialogSetup(&owner);

  ui.file_choices.push_back({"/data/weapons/air.ini"});
  std::string file = "proposed.ini";
  std::string title;
  ASSERT_TRUE(ChooseSaveFile(&owner, file, title, kWeaponDataFileFilters, kWeaponDataDefaultExtension));
  EXPECT_EQ(file, "/data/weapons/air.ini");
  EXPECT_EQ(title, "air.ini");

  ASSERT_EQ(ui.file_dialogs.size(), 1u);
  const FileDialogRequest &save = ui.file_dialogs[0];
  EXPECT_EQ(save.kind, FileDialogKind::Save);
  EXPECT_EQ(save.owner, &owner);
  EXPECT_EQ(save.initial_folder, "./");
  EXPECT_EQ(save.proposed_name, "proposed.ini");
  EXPECT_EQ(save.default_extension, "ini");
  EXPECT_TRUE(save.overwrite_prompt);
  ASSERT_EQ(save.filters.size(), 2u);
  EXPECT_EQ(save.filters[0], (FileFilter{"Weapon Data Files (*.ini)", "*.ini"}));
  EXPECT_EQ(save.filters[1], (FileFilter{"All Files (*.*)", "*.*"}));

  // Cancel leaves both buffers as they were.
  file = "kept";
  title = "kept too";
  EXPECT_FALSE(ChooseOpenFile(&owner, file, title, kWeaponDataFileFilters));
  EXPECT_EQ(file, "kept");
  EXPECT_EQ(title, "kept too");
  const FileDialogRequest &open = ui.file_dialogs[1];
  EXPECT_EQ(open.kind, FileDialogKind::Open);
  EXPECT_TRUE(open.file_must_exist);
  EXPECT_TRUE(open.default_extension.empty());
  EXPECT_FALSE(open.overwrite_prompt);
}

TEST(FileDialogs, APathTooLongForTheBufferCountsAsCancel) {
  ScriptedUiServices ui;
  ScopedUiServices installed(ui);
  ui.file_choices.push_back({"/" + std::string(259, 'x')});
  ui.file_choices.push_back({"/" + std::string(258, 'x')});
  std::string file;
  std::string title;
  EXPECT_FALSE(ChooseOpenFile(nullptr, file, title, kWeaponDataFileFilters));
  EXPECT_TRUE(file.empty());
  EXPECT_TRUE(ChooseOpenFile(nullptr, file, title, kWeaponDataFileFilters));
  EXPECT_EQ(file.size(), 259u);
}

TEST(MainPlacement, MoveToOriginRestoresAMaximisedWindowKeepingItsSize) {
  QWidget window;
  window.resize(400, 300);
  window.move(120, 80);
  window.show();
  SetMainWindowHandle(&window);
  WindowPlacement placement;
  ReadMainPlacement(placement);
  window.showMaximized();

  MoveMainWindowTo(placement, 0, 0);

  EXPECT_FALSE(window.isMaximized());
  int x = -1;
  int y = -1;
  ReadMainPosition(placement, x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(window.size(), QSize(400, 300));
  SetMainWindowHandle(nullptr);
}

}  // namespace
}  // namespace ordwright
