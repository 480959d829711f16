/*
 * Tests where an IniKey gets its integer and real: from the text it was loaded with, which
 * replacing the text does not change, or from the trimmed text given to WriteText.
 */
#include "config/ini_key.h"

#include <gtest/gtest.h>

#include <string>

#include "config/ini_file.h"
#include "config/ini_values.h"
#include "config/number_text.h"
#include "tests/support/temporary_folder.h"

namespace ordwright {
namespace {

// A loaded key's integer and real are its text's leading numbers, however
// late they are asked for, and stay so when the text is replaced.
TEST(IniKey, NumbersFollowTheLoadedTextUntilItIsReplaced) {
  struct Case {
    const char *text;
    std::int32_t integer;
    float real;
  };
  const Case cases[] = {
      {"7.9", 7, 7.9f}, {"-3", -3, -3.0f}, {"abc", 0, 0.0f}, {"", 0, 0.0f},
      {"0x10", 0, 16.0f}, {"1,2,3", 1, 1.0f}, {"TRUE", 0, 0.0f},
  };
  testing::TemporaryWorkingFolder folder;
  std::string text = "[S]\n";
  // Each key is named k plus its value, e.g. k7.9=7.9, and the empty case makes the key k.
  for (const Case &c : cases) text += std::string("k") + c.text + "=" + c.text + "\n";
  folder.Write("k.ini", text);
  IniFile ini("k.ini");
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    const std::string name = std::string("k") + c.text;
    IniKey *key = ini.FindKey("S", name);
    ASSERT_NE(key, nullptr);
    // Even though neither number has been asked for yet, the new text is not parsed: 7.9 still
    // gives 7 and 7.9, not 999 and 999.5.
    key->set_text(ini.StoreText("999.5"));  // before either number was asked for
    EXPECT_EQ(key->integer(), c.integer);
    EXPECT_FLOAT_EQ(key->real(), c.real);
    EXPECT_EQ(key->text(), "999.5");
  }
}

TEST(IniKey, NewTextKeyTakesItsNumbersFromTheTrimmedText) {
  testing::TemporaryWorkingFolder folder;
  IniFile ini("w.ini", IniAutoAdd::kOff, IniLoad::kSkip);
  ASSERT_TRUE(WriteText(ini, "S", "t", "  12.75,3  "));
  ASSERT_TRUE(WriteText(ini, "S", "e", ""));
  const IniKey *t = ini.FindKey("S", "t");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->text(), "12.75,3");
  EXPECT_EQ(t->integer(), 12);
  EXPECT_FLOAT_EQ(t->real(), 12.75f);
  EXPECT_EQ(ReadInt(ini, "S", "e", -1), 0);
  EXPECT_FLOAT_EQ(ReadReal(ini, "S", "t", -1), 12.75f);
  ASSERT_TRUE(ini.Save());
  // ReadInt on e and ReadReal on t make them save as numbers, e=0 and t=12.750000, rather than as
  // their texts.
  EXPECT_EQ(folder.Read("w.ini"), "[S]\r\nt=12.750000\r\ne=0\r\n\r\n");
}

}  // namespace
}  // namespace ordwright
