#include "config/ini_outline.h"

#include <gtest/gtest.h>

#include <string>

#include "config/ini_file.h"
#include "tests/support/file_bytes.h"
#include "tests/support/ini_outline_agreement.h"
#include "tests/support/temporary_folder.h"

namespace ordwright {
namespace {

using testing::OutlineDisagreement;
using testing::TemporaryFolder;
using testing::WriteFileBytes;

// Texts where telling sections apart line by line could go wrong.
constexpr std::string_view kTexts[] = {
    "[A]\nx=1\n[B]\ny=2\n",
    "key before=any section\n  [A]  \n x = 1 \r\n\ty\t=\t2\t\r[B]\r\nz=\r\n",
    // Repeated sections and keys: the first wins, the later one's keys are dropped.
    "[A]\nx=1\nx=2\n[a]\nx=3\ny=4\n[B]\nX=5\n[A]\nz=6\n",
    // A directive line ends the keys of the section before it.
    "[A]\nx=1\n#pragma once\ny=2\n[B]\n#\nz=3\n",
    // Comments, lines without '=', empty names and values.
    "[A]\n;x=1\nnothing here\n=empty name\ne=\n  ; y=2\n[]\nk=v\n[ ]\nq=r\n",
    // NUL ends a line as a line end does.
    std::string_view("[A]\nx=1\0y=2\n[B\0]\nz=3", 21),
    // Unclosed and odd headers, text after the bracket.
    "[A\nx=1\n[B]]\ny=2\n[C] trailing\nz=3\n[\nw=4",
    // No line end at the very end, CR at the end.
    "[A]\nx=1\r",
    "",
    " \t\r\n\n",
};

TEST(IniOutline, EachSectionLoadedAloneHoldsWhatTheWholeDocumentHolds) {
  TemporaryFolder folder;
  int n = 0;
  for (const std::string_view text : kTexts) {
    SCOPED_TRACE(n);
    const std::string path = folder / ("t" + std::to_string(n++) + ".ini");
    WriteFileBytes(path, text);
    EXPECT_EQ(OutlineDisagreement(path), "");
  }
}

TEST(IniOutline, FindsSectionsWithoutRegardToCaseTheFirstOfANameWinning) {
  TemporaryFolder folder;
  WriteFileBytes(folder / "w.ini",
                 "[WeaponData001]\nTypeName=A\n[weapondata002]\nTypeName = B \n[WeaponData002]\nTypeName=C\n"
                 "[WeaponData004]\n#include other.ini\n");
  IniOutline outline(folder / "w");
  ASSERT_TRUE(outline.Loaded());
  EXPECT_TRUE(outline.HasIncludes());
  const IniOutline::Section *second = outline.FindSection("WEAPONDATA002");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(outline.Name(*second), "weapondata002");
  EXPECT_EQ(second->line, 3);
  EXPECT_EQ(outline.FindValues(*second, {"typename", "Mass"}),
            (std::vector<std::optional<std::string_view>>{"B", std::nullopt}));
  ASSERT_EQ(outline.Sections().size(), 4u);
  EXPECT_TRUE(IniOutline::Repeated(outline.Sections()[2]));
  EXPECT_EQ(outline.FindSection(""), nullptr);
}

TEST(IniOutline, MissingAndEmptyFilesAsADocumentReportsThem) {
  TemporaryFolder folder;
  WriteFileBytes(folder / "empty.ini", "");
  const IniOutline missing(folder / "missing");
  EXPECT_FALSE(missing.Loaded());
  EXPECT_EQ(missing.LoadError(), ENOENT);
  const IniOutline empty(folder / "empty");
  EXPECT_FALSE(empty.Loaded());
  EXPECT_EQ(empty.LoadError(), 0);
  EXPECT_TRUE(empty.LoadedOnlyBlanks());
}

}  // namespace
}  // namespace ordwright
