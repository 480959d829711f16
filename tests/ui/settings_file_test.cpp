/*
 * Checks how the editor's settings file is read and written inside a temporary folder. A first
 * read with no file fills in defaults and writes them out. A read of a partial file adds the
 * missing keys. A write updates values in place and keeps the keys, sections and order it does not
 * own.
 */
#include "ui/settings_file.h"

#include <gtest/gtest.h>

#include "tests/ui/editor_test_support.h"

namespace ordwright {
namespace {

using testing::ReadFileBytes;
using testing::ScopedTemporaryFolder;
using testing::WriteFileBytes;

// With no settings file, both directories default to the folder passed in and both positions
// default to zero. The read itself creates the file, with CRLF line ends and a closing blank line.
TEST(SettingsFile, FirstStartWritesTheFourKeysInOrderWithDefaults) {
  ScopedTemporaryFolder folder;
  const EditorSettings settings = ReadSettingsFile(folder.path());

  EXPECT_EQ(settings.target_directory, folder.path());
  EXPECT_EQ(settings.import_directory, folder.path());
  EXPECT_EQ(settings.position_x, 0);
  EXPECT_EQ(settings.position_y, 0);
  EXPECT_EQ(ReadFileBytes(folder.file("Ordwright.ini")),
            "[Ordwright]\r\nTargetDirectory=" + folder.path() + "\r\nImportDirectory=" + folder.path() +
                "\r\nPositionX=0\r\nPositionY=0\r\n\r\n");
}

TEST(SettingsFile, MissingImportDirectoryDefaultsToTheTargetDirectory) {
  ScopedTemporaryFolder folder;
  // Only two keys are present, and in an unusual order, so the file written back shows whether
  // that order survives.
  WriteFileBytes(folder.file("Ordwright.ini"), "[Ordwright]\r\nPositionY=40\r\nTargetDirectory=/games/data\r\n");
  const EditorSettings settings = ReadSettingsFile(folder.path());
  EXPECT_EQ(settings.target_directory, "/games/data");
  EXPECT_EQ(settings.import_directory, "/games/data");
  EXPECT_EQ(settings.position_y, 40);
  // Present keys keep their place; missing ones are added in reading order.
  EXPECT_EQ(ReadFileBytes(folder.file("Ordwright.ini")),
            "[Ordwright]\r\nPositionY=40\r\nTargetDirectory=/games/data\r\nImportDirectory=/games/data\r\n"
            "PositionX=0\r\n\r\n");
}

TEST(SettingsFile, WriteKeepsOtherSectionsAndKeyOrder) {
  ScopedTemporaryFolder folder;
  WriteFileBytes(folder.file("Ordwright.ini"),
                 "[Ordwright]\r\nPositionX=5\r\nTargetDirectory=/a\r\nExtra=kept\r\n\r\n[Other]\r\nKey=1\r\n");
  // Aggregate order is target directory, import directory, then X and Y, as the expected
  // PositionX=-20 and TargetDirectory=/games/weapons confirm.
  EditorSettings settings{"/games/weapons", "/games/imports", -20, 300};
  EXPECT_TRUE(WriteSettingsFile(folder.path(), settings));
  // The unknown key Extra keeps its place among the known keys. The missing ImportDirectory and
  // PositionY are appended after it. The [Other] section is kept and also gains a closing blank
  // line.
  EXPECT_EQ(ReadFileBytes(folder.file("Ordwright.ini")),
            "[Ordwright]\r\nPositionX=-20\r\nTargetDirectory=/games/weapons\r\nExtra=kept\r\n"
            "ImportDirectory=/games/imports\r\nPositionY=300\r\n\r\n[Other]\r\nKey=1\r\n\r\n");
}

}  // namespace
}  // namespace ordwright
