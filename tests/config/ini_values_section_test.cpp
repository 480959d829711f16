/*
 * Checks that the typed reads and writes taking an IniSection behave as the ones taking a document
 * and section name. Two copies of one file are driven side by side, one through a section
 * reference and one by name, and their results and saved bytes are compared. With auto-add on,
 * reading missing keys through a section stores their defaults in that section.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/ini_file.h"
#include "config/ini_values.h"
#include "tests/support/temporary_folder.h"

namespace ordwright {
namespace {

// The typed reads and writes on a section found once give what the ones by
// section name give, and write into that section.
TEST(IniValuesInSection, ReadAndWriteAsByName) {
  testing::TemporaryWorkingFolder folder;
  const std::string text =
      "[A]\ni=7.9\nr=7.9\nb=true\nh=0x1F\nt=name\nv=1,2.5,-3\no=90,0,45\n[B]\nx=1\n";
  folder.Write("by_name.ini", text);
  // Two files with the same text, so their saved bytes can be compared after the same writes.
  folder.Write("in_section.ini", text);
  IniFile by_name("by_name.ini");
  IniFile in_section("in_section.ini");
  IniSection &a = *in_section.FindSection("A");

  EXPECT_EQ(ReadInt(a, "i", -1), ReadInt(by_name, "A", "i", -1));
  EXPECT_EQ(ReadReal(a, "r", -1), ReadReal(by_name, "A", "r", -1));
  EXPECT_EQ(ReadBool(a, "b", false), ReadBool(by_name, "A", "b", false));
  EXPECT_EQ(ReadHex(a, "h", 0), ReadHex(by_name, "A", "h", 0));
  // Seven bytes plus the NUL, enough for the value name; both reads share the bound, so their
  // results must match byte for byte.
  char one[8] = {};
  char two[8] = {};
  ReadText(a, "t", "", one);
  ReadText(by_name, "A", "t", "", two);
  EXPECT_STREQ(one, two);
  EXPECT_EQ(ReadFloatTriple(a, "v"), ReadFloatTriple(by_name, "A", "v"));
  EXPECT_EQ(ReadOrientation(a, "o"), ReadOrientation(by_name, "A", "o"));
  EXPECT_EQ(HasText(a, "missing"), HasText(by_name, "A", "missing"));
  EXPECT_EQ(ReadInt(a, "missing", 5), 5);

  // The cursor of the document sits on B; writes still go to A.
  ASSERT_NE(in_section.FindSection("B"), nullptr);
  // Both documents now have their cursor on B, so the section writes and the by-name writes start
  // from the same state.
  ASSERT_NE(by_name.FindSection("B"), nullptr);
  ASSERT_TRUE(WriteInt(a, "n", 3) && WriteInt(by_name, "A", "n", 3));
  ASSERT_TRUE(WriteReal(a, "i", 2.5f) && WriteReal(by_name, "A", "i", 2.5f));
  ASSERT_TRUE(WriteBool(a, "b", false) && WriteBool(by_name, "A", "b", false));
  ASSERT_TRUE(WriteHex(a, "h2", 31) && WriteHex(by_name, "A", "h2", 31));
  ASSERT_TRUE(WriteText(a, "t", " x ") && WriteText(by_name, "A", "t", " x "));
  ASSERT_TRUE(WriteFloatTriple(a, "v", {1, 2, 3}) && WriteFloatTriple(by_name, "A", "v", {1, 2, 3}));
  ASSERT_TRUE(WriteOrientation(a, "o2", {0.5f, 1, 0}) && WriteOrientation(by_name, "A", "o2", {0.5f, 1, 0}));
  ASSERT_TRUE(in_section.Save());
  ASSERT_TRUE(by_name.Save());
  EXPECT_EQ(folder.Read("in_section.ini"), folder.Read("by_name.ini"));
  // i first held 7.9; WriteReal replaces it in its place as A's first key, written as 2.500000,
  // rather than adding a new line.
  EXPECT_NE(folder.Read("in_section.ini").find("[A]\r\ni=2.500000\r\n"), std::string::npos);
}

TEST(IniValuesInSection, AutoAddStoresTheDefaultInThatSection) {
  testing::TemporaryWorkingFolder folder;
  folder.Write("a.ini", "[A]\nk=1\n[B]\n");
  IniFile ini("a.ini", IniAutoAdd::kOn);
  IniSection &a = *ini.FindSection("A");
  EXPECT_EQ(ReadInt(a, "n", 4), 4);
  EXPECT_FALSE(ReadBool(a, "f", false));
  EXPECT_EQ(ReadFloatTriple(a, "v"), (IniRealTriple<float>{}));
  ASSERT_TRUE(ini.Save());
  // The defaults are saved inside [A], before [B]: n=4, FALSE for the bool, and an empty value for
  // the missing triple.
  EXPECT_EQ(folder.Read("a.ini"), "[A]\r\nk=1\r\nn=4\r\nf=FALSE\r\nv=\r\n\r\n[B]\r\n\r\n");
}

}  // namespace
}  // namespace ordwright
