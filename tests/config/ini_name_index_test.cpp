/*
 * Tests case-folded names: folding any byte must not change a name's hash, stored names must
 * compare equal exactly when TextEqual says so, and a document must find long section and key
 * names in any case while keeping names one byte longer or shorter apart.
 */
#include "config/ini_name_index.h"

#include <gtest/gtest.h>

#include <string>

#include "config/ini_file.h"
#include "tests/support/temporary_folder.h"

namespace ordwright {
namespace {

// Names are hashed eight bytes at a time; every byte value in every position,
// on both sides of a word boundary, must hash as its folded form does.
TEST(IniNameIndex, HashIsTheSameForEveryFoldedSpelling) {
  // Lengths 1 to 17 fill one word, two words and one byte of a third, so each byte value is tried
  // at the start, middle and end of a word.
  for (std::size_t length = 1; length <= 17; ++length) {
    for (std::size_t position = 0; position < length; ++position) {
      for (int byte = 1; byte < 256; ++byte) {
        std::string name(length, 'k');
        std::string folded(length, 'K');
        name[position] = static_cast<char>(byte);
        folded[position] = FoldAscii(static_cast<char>(byte));
        ASSERT_EQ(HashFoldedName(nullptr, name), HashFoldedName(nullptr, folded))
            << "length " << length << " position " << position << " byte " << byte;
      }
    }
  }
  // A trailing NUL counts as a name byte, so "ab" and the three-byte "ab\0" must hash apart.
  EXPECT_NE(HashFoldedName(nullptr, "ab"), HashFoldedName(nullptr, std::string_view("ab\0", 3)));
}

TEST(IniNameIndex, StoredNamesCompareAsTextEqual) {
  struct Case {
    const char *stored;
    std::string_view name;
    bool equal;
  };
  // '[' and '{' differ only in the 0x20 bit that separates letter cases, yet must not compare
  // equal. The stored side ends at its NUL, so a name carrying a trailing NUL is one byte longer
  // and unequal.
  const Case cases[] = {
      {"", "", true},
      {"Mass", "mass", true},
      {"Attachment01Position", "ATTACHMENT01POSITION", true},
      {"Mass", "Mas", false},
      {"Mas", "Mass", false},
      {"Mass", std::string_view("Mass\0", 5), false},
      {"Ma[s", "Ma{s", false},  // only letters fold
      {"\xC3\xA9t\xC3\xA9", "\xC3\xA9T\xC3\xA9", true},
      {"\xC3\xA9", "\xC3\x89", false},  // bytes from 0x80 on compare as they are
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(StoredNameEquals(c.stored, c.name), c.equal);
    EXPECT_EQ(StoredNameEquals(c.stored, c.name), TextEqual(c.stored, c.name));
  }
}

TEST(IniNameIndex, LongNamesAreFoundInAnyCase) {
  testing::TemporaryWorkingFolder folder;
  folder.Write("n.ini", "[WeaponData001]\nAttachment01Position=1,2,3\nAttachment01Angle=4\n[weapondata0010]\nx=1\n");
  IniFile ini("n.ini");
  EXPECT_NE(ini.FindKey("WEAPONDATA001", "attachment01position"), nullptr);
  EXPECT_NE(ini.FindKey("weapondata001", "ATTACHMENT01ANGLE"), nullptr);
  // WeaponData0010 is one byte longer than WeaponData001, and each must be found only under its
  // own full length.
  EXPECT_NE(ini.FindSection("WeaponData0010"), nullptr);
  EXPECT_EQ(ini.FindKey("WeaponData001", "Attachment01Positio"), nullptr);
  EXPECT_EQ(ini.FindSection("WeaponData00"), nullptr);
}

}  // namespace
}  // namespace ordwright
