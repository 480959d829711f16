/*
 * Tests the message-box, save-prompt, file-dialog and main-window placement helpers. Most tests
 * install a ScriptedUiServices through ScopedUiServices, so each helper records what it would have
 * shown into ui.messages or ui.file_dialogs and takes its result from ui.answers or
 * ui.file_choices, queued in order, instead of opening a window. The MessageBoxWidget tests
 * instead build real QMessageBox objects, show them and drive them with key clicks. The placement
 * test registers a real shown QWidget as the main window for the placement helpers to act on.
 */
#include "ui/ui_services.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/file_dialogs.h"
#include "ui/message_box_widget.h"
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
  // The result is kept in a local so va_end runs before returning, as each va_start needs.
  const bool shown = ShowMessageBoxV(owner, kWarningOkBox, "ERROR!", format, args);
  va_end(args);
  return shown;
}

TEST(ShowWarningBox, FormatsLikePrintfWithWarningIconAndOkButton) {
  ScriptedUiServices ui;
  ScopedUiServices installed(ui);

  // An empty %s argument still leaves non-empty text, so the box is shown and the call reports
  // true.
  EXPECT_TRUE(ShowWarningBox(nullptr, "ERROR!", "Unable to create %s for writing!", ""));
  EXPECT_TRUE(ShowWarningBox(nullptr, "ERROR!", "Weapon Name %s already exists!", "Mk 82"));

  // Each shown box is recorded once, in call order.
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "Unable to create  for writing!");
  EXPECT_EQ(ui.messages[0].caption, "ERROR!");
  EXPECT_EQ(ui.messages[0].type, kWarningOkBox);
  EXPECT_EQ(ui.messages[1].text, "Weapon Name Mk 82 already exists!");
}

TEST(ShowWarningBox, EmptyTextShowsNothingAndReturnsFalse) {
  ScriptedUiServices ui;
  ScopedUiServices installed(ui);
  // An empty format and a format whose output is empty both give empty text, so nothing is
  // recorded and false comes back.
  EXPECT_FALSE(ShowWithArgs(nullptr, ""));
  EXPECT_FALSE(ShowWithArgs(nullptr, "%s", ""));
  EXPECT_TRUE(ui.messages.empty());
}

TEST(ShowMessageBox, CutsLongTextsAt1023BytesWithoutSplittingUtf8) {
  ScriptedUiServices ui;
  ScopedUiServices installed(ui);
  // 1022 ASCII bytes, then a two-byte sequence that would straddle the cut.
  const std::string text = std::string(1022, 'a') + "\xC3\xA9" + "tail";
  // 1022 bytes plus the two-byte sequence would make 1024, past the 1023 limit, so the sequence
  // and everything after it are dropped, leaving 1022 bytes.
  EXPECT_TRUE(ShowMessageBox(nullptr, kWarningOkBox, "Ordwright", "%s", text.c_str()));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, std::string(1022, 'a'));

  // Plain ASCII has no sequence to keep whole, so 2000 bytes are cut to exactly 1023.
  const std::string ascii(2000, 'b');
  EXPECT_TRUE(ShowMessageBox(nullptr, kWarningOkBox, "Ordwright", "%s", ascii.c_str()));
  EXPECT_EQ(ui.messages[1].text, std::string(1023, 'b'));
}

// The real box: its default button has the focus and is the one Return
// presses; Esc keeps everything as it is.
TEST(MessageBoxWidget, ReturnPressesTheDefaultAndEscTheAnswerThatKeeps) {
  // on_return and on_escape are the answers expected after pressing Return or Esc on a freshly
  // shown box of that type.
  struct Case {
    const char *name;
    MessageBoxType type;
    DialogAnswer on_return;
    DialogAnswer on_escape;
  };
  // The default button differs by type: No for Yes/No, Cancel for Ok/Cancel, Yes for Yes/No/Cancel
  // and SaveAs for Save/SaveAs/Cancel, while Esc gives the answer that changes nothing.
  const Case cases[] = {
      {"ok", kWarningOkBox, DialogAnswer::Ok, DialogAnswer::Ok},
      {"replace", kWarningYesNoBox, DialogAnswer::No, DialogAnswer::No},
      {"save prompt", kWarningYesNoCancelBox, DialogAnswer::Yes, DialogAnswer::Cancel},
      {"drop sections", kWarningSaveSaveAsCancelBox, DialogAnswer::SaveAs, DialogAnswer::Cancel},
      {"ok or cancel", {MessageButtons::OkCancel, MessageIcon::Warning}, DialogAnswer::Cancel, DialogAnswer::Cancel},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Each key gets a fresh box, because a key click closes the box it is sent to.
    for (const auto &[key, expected] : {std::pair{Qt::Key_Return, c.on_return}, std::pair{Qt::Key_Escape, c.on_escape}}) {
      const std::unique_ptr<QMessageBox> box = MakeMessageBox(nullptr, c.type, "Ordwright", "Text", "");
      box->show();
      ASSERT_NE(box->defaultButton(), nullptr);
      EXPECT_EQ(box->focusWidget(), box->defaultButton());
      QTest::keyClick(box.get(), key);
      // The key must close the box; MessageBoxAnswer then reads which answer it was closed with.
      EXPECT_FALSE(box->isVisible());
      EXPECT_EQ(MessageBoxAnswer(*box), expected);
    }
  }
}

TEST(MessageBoxWidget, DetailsShowWholeBehindShowDetails) {
  const std::string details = "  [A] line 1: not a weapon section\n  [B] line 2: not a weapon section\n";
  const std::unique_ptr<QMessageBox> box =
      MakeMessageBox(nullptr, kWarningOkBox, "Ordwright", "Two sections", details);
  // The details are kept byte for byte, and an empty details string gives a box with no details at
  // all.
  EXPECT_EQ(box->detailedText(), QString::fromStdString(details));
  EXPECT_TRUE(MakeMessageBox(nullptr, kWarningOkBox, "Ordwright", "Text", "")->detailedText().isEmpty());
}

// Past five lines, or with a line too long for a box, the details list
// every line whole; the text never only counts them.
TEST(ListInMessage, ShowsTheFirstLinesAndPutsEveryLineInTheDetails) {
  const std::vector<std::string> three = {"a", "b", "c"};
  // Each short line is shown indented by two spaces, and three lines need no details.
  EXPECT_EQ(ListInMessage(three).text, "  a\n  b\n  c\n");
  EXPECT_EQ(ListInMessage(three).details, "");

  std::vector<std::string> twenty;
  for (int i = 1; i <= 20; ++i) twenty.push_back("line " + std::to_string(i));
  const MessageList listed = ListInMessage(twenty);
  EXPECT_EQ(listed.text.substr(listed.text.rfind("  ")), "  ... and 15 more (Show Details lists all 20)\n");
  EXPECT_NE(listed.text.find("  line 5\n"), std::string::npos);
  EXPECT_EQ(listed.text.find("line 6\n"), std::string::npos);
  std::string all;
  for (const std::string &line : twenty) all += line + "\n";
  EXPECT_EQ(listed.details, all);

  const std::vector<std::string> long_line = {std::string(400, 'x')};
  const MessageList cut = ListInMessage(long_line);
  // A 400-byte line is shown as its first 160 bytes plus an ellipsis; the details keep it whole.
  EXPECT_EQ(cut.text, "  " + std::string(160, 'x') + "...\n");
  EXPECT_EQ(cut.details, long_line[0] + "\n");
}

TEST(SavePrompt, AsksOnlyWhenModified) {
  ScriptedUiServices ui;
  ScopedUiServices installed(ui);
  SavePrompt prompt;
  prompt.Setup(nullptr, "Ordwright");

  // While unmodified, Ask answers No without showing any box.
  EXPECT_EQ(prompt.Ask("Untitled"), DialogAnswer::No);
  EXPECT_TRUE(ui.messages.empty());

  prompt.SetModified(true);
  // Queued answers are used one per shown box, in order.
  ui.answers = {DialogAnswer::Yes, DialogAnswer::No};
  EXPECT_EQ(prompt.Ask("Untitled"), DialogAnswer::Yes);
  EXPECT_EQ(prompt.Ask("weapons.ini"), DialogAnswer::No);
  // No scripted answer left: the box is closed, which cancels.
  EXPECT_EQ(prompt.Ask("weapons.ini"), DialogAnswer::Cancel);

  // All three prompts were shown, the one closed for want of an answer included.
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
  // Setup clears a modified flag set before it and stores the title passed to it.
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
  // On success file becomes the chosen full path and title its last path component.
  ASSERT_TRUE(ChooseSaveFile(&owner, file, title, kWeaponDataFileFilters, kWeaponDataDefaultExtension));
  EXPECT_EQ(file, "/data/weapons/air.ini");
  EXPECT_EQ(title, "air.ini");

  ASSERT_EQ(ui.file_dialogs.size(), 1u);
  const FileDialogRequest &save = ui.file_dialogs[0];
  EXPECT_EQ(save.kind, FileDialogKind::Save);
  EXPECT_EQ(save.owner, &owner);
  // The request records what the dialog is given: the start folder, the proposed name, the
  // extension without its dot and the filter pairs of caption and pattern.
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
  // The only queued choice was used by the save dialog, so this open dialog returns nothing and
  // counts as cancelled.
  EXPECT_FALSE(ChooseOpenFile(&owner, file, title, kWeaponDataFileFilters));
  EXPECT_EQ(file, "kept");
  EXPECT_EQ(title, "kept too");
  const FileDialogRequest &open = ui.file_dialogs[1];
  EXPECT_EQ(open.kind, FileDialogKind::Open);
  // An open request asks for an existing file and carries no default extension and no overwrite
  // prompt.
  EXPECT_TRUE(open.file_must_exist);
  EXPECT_TRUE(open.default_extension.empty());
  EXPECT_FALSE(open.overwrite_prompt);
}

TEST(FileDialogs, APathTooLongForTheBufferCountsAsCancel) {
  ScriptedUiServices ui;
  ScopedUiServices installed(ui);
  // The first choice is 260 bytes and is refused as a cancel, leaving file empty; it is still used
  // up, so the second call gets the 259-byte path and accepts it.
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
  // The placement helpers act on the window registered here; it is reset to null at the end so
  // nothing acts on this window once it is destroyed.
  SetMainWindowHandle(&window);
  WindowPlacement placement;
  // The placement is read before maximising, so it holds the normal 400x300 geometry.
  ReadMainPlacement(placement);
  window.showMaximized();

  // Moving a maximised window first restores it, and the size kept is the normal one, not the
  // maximised one.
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
