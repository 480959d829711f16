#include "weapons/weapon_file_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "tests/support/same_weapons.h"
#include "tests/weapons/weapon_file_test_support.h"
#include "weapons/weapon_list.h"
#include "weapons/weapon_reader.h"
#include "weapons/weapon_record.h"

namespace ordwright {
namespace {

using testing::ReadFileBytes;
using testing::SameWeapons;
using testing::SourceDir;
using testing::TemporaryFolder;
using testing::WriteFileBytes;

// The 140 generated weapons of the golden test, `copies` times over and
// numbered on; the weapon numbered `unknown` gets data type 9.
std::string ManyWeapons(int copies, int unknown) {
  const std::string one = ReadFileBytes(SourceDir() + "/tests/weapons/golden/generated.ini");
  std::string text;
  int number = 0;
  for (int copy = 0; copy < copies; ++copy) {
    for (std::size_t at = 0; at < one.size();) {
      const std::size_t next = std::min(one.find("[WeaponData", at + 1), one.size());
      std::string section = one.substr(at, next - at);
      char header[32];
      std::snprintf(header, sizeof header, "[WeaponData%03d]", ++number);
      section.replace(0, section.find(']') + 1, header);
      section.replace(section.find("TypeName=") + 9, 7, "W" + std::to_string(100000 + number));
      if (number == unknown) section.replace(section.find("WeaponDataType=") + 15, 1, "9");
      text += section;
      at = next;
    }
  }
  return text;
}

// A large file is read a section at a time, on two threads: it must give
// the weapons, in order, and the skipped sections that a document of the
// whole file gives (an include directive makes the reader take that way).
TEST(WeaponFileSource, LargeFileGivesWhatAWholeDocumentGives) {
  TemporaryFolder folder;
  const std::string text = ManyWeapons(20, 2500);
  WriteFileBytes(folder / "split.ini", text);
  WriteFileBytes(folder / "empty.ini", "");
  WriteFileBytes(folder / "whole.ini", text + "#include " + folder / "empty.ini" + "\r\n");
  WeaponList split;
  WeaponList whole;
  WeaponReadReport split_report;
  WeaponReadReport whole_report;
  ASSERT_TRUE(ReadWeaponDataFile(folder / "split.ini", split, &split_report));
  ASSERT_TRUE(ReadWeaponDataFile(folder / "whole.ini", whole, &whole_report));
  EXPECT_EQ(split.Count(), 2799);
  EXPECT_EQ(TextOf(split.RecordAt(2498)->header().TypeName), "W102499");
  EXPECT_EQ(TextOf(split.RecordAt(2499)->header().TypeName), "W102501");
  EXPECT_TRUE(SameWeapons(split, whole));
  ASSERT_EQ(split_report.skipped.size(), 1u);
  ASSERT_EQ(whole_report.skipped.size(), 1u);
  EXPECT_EQ(split_report.skipped[0].name, "WeaponData2500");
  EXPECT_EQ(split_report.skipped[0].line, whole_report.skipped[0].line);
  EXPECT_EQ(split_report.skipped[0].why, "WeaponDataType 9 is not a data type (0 to 6)");
}

// A read on another thread tells how far it has come, and a read asked to
// stop appends nothing: part of a file is never taken for the file.
TEST(WeaponFileSource, ReadCountsItsSectionsAndAStoppedReadAppendsNothing) {
  TemporaryFolder folder;
  WriteFileBytes(folder / "w.ini", ManyWeapons(20, 0));
  WeaponFileSource source(folder / "w.ini");
  WeaponList list;
  WeaponReadProgress progress;
  ASSERT_TRUE(ReadWeaponsOf(source, folder / "w.ini", list, nullptr, &progress));
  EXPECT_EQ(list.Count(), 2800);
  EXPECT_EQ(progress.sections_read.load(), 2800);

  WeaponFileSource again(folder / "w.ini");
  WeaponList stopped;
  WeaponReadReport report;
  WeaponReadProgress stop;
  stop.stop = true;
  EXPECT_FALSE(ReadWeaponsOf(again, folder / "w.ini", stopped, &report, &stop));
  EXPECT_TRUE(stopped.Empty());
  EXPECT_EQ(report.weapons, 0);
  EXPECT_LT(stop.sections_read.load(), 2800);
}

// What a glance tells is what reading the weapon gives.
TEST(WeaponFileSource, GlanceGivesTheNameAndDataTypeOfTheWeaponRead) {
  TemporaryFolder folder;
  WriteFileBytes(folder / "w.ini",
                 "[WeaponData001]\nWeaponDataType = 3 \nTypeName= A name longer than its field, which holds sixty "
                 "three bytes and no more\n[WeaponData002]\nTypeName=NoType\nTypeName=Second\n"
                 "[WeaponData003]\nWeaponDataType=7x\nTypeName=X\n[WeaponData004]\n; TypeName=Commented\n");
  WeaponFileSource source(folder / "w");
  ASSERT_EQ(source.Count(), 4);
  for (std::int32_t number = 1; number <= 4; ++number) {
    SCOPED_TRACE(number);
    const WeaponGlance glance = source.Glance(number);
    const std::unique_ptr<WeaponRecord> record = source.Read(number);
    ASSERT_EQ(glance.IsWeapon(), record != nullptr);
    if (record == nullptr) continue;
    EXPECT_EQ(glance.type, static_cast<int>(record->data_type()));
    EXPECT_EQ(glance.name, TextOf(record->header().TypeName));
  }
  EXPECT_EQ(source.Glance(1).name.size(), 63u);
  EXPECT_EQ(source.Glance(2).name, "NoType");
  EXPECT_FALSE(source.Glance(3).IsWeapon());
}

}  // namespace
}  // namespace ordwright
