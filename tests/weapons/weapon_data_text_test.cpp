/*
 * Checks that the text WeaponDataText builds from a weapon list is byte for byte what
 * WriteWeaponDataFile saves for an equal list, and that an empty list gives empty text.
 */
#include "weapons/weapon_data_text.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "tests/weapons/weapon_file_test_support.h"
#include "weapons/weapon_list.h"
#include "weapons/weapon_reader.h"
#include "weapons/weapon_record.h"
#include "weapons/weapon_writer.h"

namespace ordwright {
namespace {

using testing::ReadFileBytes;
using testing::SourceDir;
using testing::TemporaryFolder;

TEST(WeaponDataText, IsWhatASaveWrites) {
  WeaponList list;
  ASSERT_TRUE(ReadWeaponDataFile(SourceDir() + "/examples/weapons.ini", list));
  // A camera store: the writer marks it in the text it writes.
  auto store = WeaponRecord::Create(WeaponDataType::kMiscStore);
  SetText(store->header().TypeName, "CAM");
  store->As<MiscStoreData>().StoreType = 6;
  list.Add(std::move(store));
  // A separate copy of every record, with the same layout, feeds the file save, so the text and
  // the file each come from their own records yet hold the same data.
  WeaponList saved_list;
  saved_list.layout() = list.layout();
  list.ForEach(
      [&saved_list](const WeaponRecord &record) { saved_list.Add(std::make_unique<WeaponRecord>(record)); });

  std::string text;
  ASSERT_TRUE(WeaponDataText(list, text));
  TemporaryFolder folder;
  ASSERT_TRUE(WriteWeaponDataFile(folder / "saved.ini", saved_list));
  // The whole text is compared, so the camera store's marking must appear in both.
  EXPECT_EQ(text, ReadFileBytes(folder / "saved.ini"));
  // The example file has LF line ends, which its save keeps.
  EXPECT_NE(text.find("EODisplayFlags=268435456\n"), std::string::npos);
}

TEST(WeaponDataText, EmptyListIsAnEmptyText) {
  WeaponList list;
  // Starting from "old" shows that the text is replaced, not appended to.
  std::string text = "old";
  ASSERT_TRUE(WeaponDataText(list, text));
  EXPECT_EQ(text, "");
}

}  // namespace
}  // namespace ordwright
