/*
 * Tests the window state (size, maximized flag, column widths, recent files) kept in the same
 * Ordwright.ini that WriteSettingsFile writes for the four editor keys, and the AddRecentFile list
 * helper. The window keys are written after the four keys and must survive a later rewrite of
 * those keys, which the first test checks byte for byte. Values that are malformed or missing read
 * back as defaults: nullopt sizes, empty lists, and skipped recent entries.
 */
#include "ui/window_settings.h"

#include <gtest/gtest.h>

#include "tests/ui/editor_test_support.h"
#include "ui/settings_file.h"

namespace ordwright {
namespace {

using testing::ReadFileBytes;
using testing::ScopedTemporaryFolder;
using testing::WriteFileBytes;

TEST(WindowSettings, FollowTheFourKeysAndReadBack) {
  ScopedTemporaryFolder folder;
  EditorSettings four;
  four.target_directory = "/data/w";
  four.import_directory = "/data/i";
  four.position_x = 5;
  four.position_y = 7;
  // The four keys are written first so the window keys are added to an existing section.
  ASSERT_TRUE(WriteSettingsFile(folder.path(), four));
  WindowSettings window;
  window.width = 800;
  window.height = 600;
  window.column_widths = {150, 80, 60, 90};
  window.recent_files = {"/data/w/b.ini", "/data/w/a.ini"};
  ASSERT_TRUE(WriteWindowSettings(folder.path(), window));
  // Writing the four keys again at the next close keeps every key in place.
  ASSERT_TRUE(WriteSettingsFile(folder.path(), four));

  // One [Ordwright] section with CRLF line ends and the window keys after the four keys.
  // WindowMaximized=0 is written although it was never set, recent files are numbered from 1, and
  // the file ends with a blank line.
  EXPECT_EQ(ReadFileBytes(folder.file("Ordwright.ini")),
            "[Ordwright]\r\nTargetDirectory=/data/w\r\nImportDirectory=/data/i\r\nPositionX=5\r\nPositionY=7\r\n"
            "WindowWidth=800\r\nWindowHeight=600\r\nWindowMaximized=0\r\nColumnWidths=150,80,60,90\r\n"
            "RecentFile1=/data/w/b.ini\r\nRecentFile2=/data/w/a.ini\r\n\r\n");
  const WindowSettings read = ReadWindowSettings(folder.path());
  EXPECT_EQ(read.width, 800);
  EXPECT_EQ(read.height, 600);
  EXPECT_FALSE(read.maximized);
  EXPECT_EQ(read.column_widths, window.column_widths);
  EXPECT_EQ(read.recent_files, window.recent_files);

  // Writing a shorter list must drop RecentFile2 rather than leave it behind.
  window.recent_files = {"/data/w/c.ini"};
  ASSERT_TRUE(WriteWindowSettings(folder.path(), window));
  EXPECT_EQ(ReadWindowSettings(folder.path()).recent_files, window.recent_files) << "old entries removed";
}

TEST(WindowSettings, MissingOrMalformedValuesGiveTheDefaults) {
  ScopedTemporaryFolder folder;
  EXPECT_EQ(ReadWindowSettings(folder.path()).width, std::nullopt);
  // A negative width and a non-numeric height read as nullopt, and one bad entry discards the
  // whole column list. The empty RecentFile1 is skipped, the gap at 2 does not stop reading, and
  // the repeated path at 3 and 4 yields one entry.
  WriteFileBytes(folder.file("Ordwright.ini"),
                 "[Ordwright]\r\nWindowWidth=-3\r\nWindowHeight=abc\r\nColumnWidths=100,x,20\r\n"
                 "RecentFile1=\r\nRecentFile3=/a.ini\r\nRecentFile4=/a.ini\r\n");
  const WindowSettings read = ReadWindowSettings(folder.path());
  EXPECT_EQ(read.width, std::nullopt);
  EXPECT_EQ(read.height, std::nullopt);
  EXPECT_TRUE(read.column_widths.empty());
  EXPECT_EQ(read.recent_files, std::vector<std::string>{"/a.ini"});
}

TEST(WindowSettings, RecentFilesPutTheLatestFirstWithoutRepeatsAndKeepTen) {
  std::vector<std::string> recent;
  // Twelve adds keep only the newest ten, /f11.ini down to /f2.ini, so /f0.ini and /f1.ini fall
  // off.
  for (int i = 0; i < 12; ++i) AddRecentFile(recent, "/f" + std::to_string(i) + ".ini");
  ASSERT_EQ(recent.size(), kMaxRecentFiles);
  EXPECT_EQ(recent.front(), "/f11.ini");
  EXPECT_EQ(recent.back(), "/f2.ini");
  // Adding a path already in the list moves it to the front without a duplicate, and the size
  // stays at the limit.
  AddRecentFile(recent, "/f5.ini");
  EXPECT_EQ(recent.size(), kMaxRecentFiles);
  EXPECT_EQ(recent[0], "/f5.ini");
  EXPECT_EQ(std::count(recent.begin(), recent.end(), "/f5.ini"), 1);
}

}  // namespace
}  // namespace ordwright
