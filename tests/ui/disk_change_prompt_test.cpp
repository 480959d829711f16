#include "ui/disk_change_prompt.h"

#include <cstdio>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

#include "tests/ui/editor_test_support.h"
#include "tests/weapons/weapon_file_test_support.h"
#include "ui/document_commands.h"

namespace ordwright {
namespace {

using testing::MakeWeapon;
using testing::ReadFileBytes;
using testing::RowNames;
using testing::WriteFileBytes;

constexpr std::string_view kOurs =
    "[WeaponData001]\r\nTypeName=GP250\r\nWeaponDataType=0\r\nMass=241\r\n\r\n";
constexpr std::string_view kTheirs =
    "[WeaponData001]\r\nTypeName=THEIRS\r\nWeaponDataType=0\r\nMass=99\r\n\r\n";

class DiskChangeTest : public testing::EditorFolderTest {
 protected:
  DiskChangeTest() {
    editor_.prompt.Setup(nullptr, "Ordwright");
    path_ = folder_.file("w.ini");
    WriteFileBytes(path_, kOurs);
    OpenDocumentFile(editor_, path_);
  }

  // Another program's save: a new file renamed over the old one, as text
  // editors do.
  void RewriteBehindTheEditor() {
    WriteFileBytes(path_ + ".other", kTheirs);
    ASSERT_EQ(std::rename((path_ + ".other").c_str(), path_.c_str()), 0);
  }

  // Lets the watch see the files for up to `milliseconds`; stops early once
  // a box has been shown.
  void ProcessEvents(int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    const std::size_t shown = ui_.messages.size();
    while (!deadline.hasExpired() && ui_.messages.size() == shown) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      QThread::msleep(10);
    }
  }

  std::string path_;
};

TEST_F(DiskChangeTest, AChangeByAnotherProgramIsToldAtOnceAndKeepIsTheSafeAnswer) {
  ASSERT_EQ(RowNames(editor_), std::vector<std::string>{"GP250"});
  RewriteBehindTheEditor();
  ProcessEvents(5000);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].type, kWarningYesNoBox);
  EXPECT_EQ(ui_.messages[0].text.rfind(path_ + " has been changed by another program.", 0), 0u)
      << ui_.messages[0].text;
  // Unanswered (Esc), the box keeps the editor's version: nothing reloaded.
  EXPECT_EQ(RowNames(editor_), std::vector<std::string>{"GP250"});
  // Told once per change.
  ProcessEvents(500);
  EXPECT_EQ(ui_.messages.size(), 1u);
}

TEST_F(DiskChangeTest, SaveOverAChangedFileAsksAndCancelLeavesBothVersions) {
  editor_.model.Append(MakeWeapon(WeaponDataType::kBomb, "OURS2"));
  editor_.SetModified();
  RewriteBehindTheEditor();
  // Keep, should the watch have spoken already; then Save asks, unanswered.
  ui_.answers.push_back(DialogAnswer::No);
  ProcessEvents(1000);
  const std::size_t before = ui_.messages.size();

  EXPECT_FALSE(SaveDocument(editor_));
  ASSERT_EQ(ui_.messages.size(), before + 1);
  const auto &asked = ui_.messages.back();
  EXPECT_EQ(asked.type, (MessageBoxType{MessageButtons::OkCancel, MessageIcon::Warning}));
  EXPECT_NE(asked.text.find("changed by another program since it was read"), std::string::npos) << asked.text;
  EXPECT_EQ(ReadFileBytes(path_), kTheirs);
  EXPECT_EQ(RowNames(editor_), (std::vector<std::string>{"GP250", "OURS2"}));
  EXPECT_TRUE(editor_.Modified());

  // Ok replaces the other program's version, and the editor's own save is
  // not taken for another change.
  ui_.answers.push_back(DialogAnswer::Ok);
  EXPECT_TRUE(SaveDocument(editor_));
  EXPECT_NE(ReadFileBytes(path_).find("TypeName=OURS2"), std::string::npos);
  const std::size_t after_save = ui_.messages.size();
  ProcessEvents(800);
  EXPECT_EQ(ui_.messages.size(), after_save);
}

TEST_F(DiskChangeTest, ReloadShowsTheFileAndCanBeUndone) {
  RewriteBehindTheEditor();
  ui_.answers.push_back(DialogAnswer::Yes);
  ProcessEvents(5000);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(RowNames(editor_), std::vector<std::string>{"THEIRS"});
  EXPECT_FALSE(editor_.Modified());

  editor_.undo_stack.undo();
  EXPECT_EQ(RowNames(editor_), std::vector<std::string>{"GP250"});
  EXPECT_TRUE(editor_.Modified());
  editor_.undo_stack.redo();
  EXPECT_EQ(RowNames(editor_), std::vector<std::string>{"THEIRS"});
  EXPECT_FALSE(editor_.Modified());
  // The reloaded file is what the editor knows: saving over it asks nothing.
  ASSERT_TRUE(SaveDocument(editor_));
  EXPECT_EQ(ui_.messages.size(), 1u);
}

}  // namespace
}  // namespace ordwright
