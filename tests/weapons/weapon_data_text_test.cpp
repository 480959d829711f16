#include "weapons/weapon_data_text.h"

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

TEST(WeaponDataText, IsWhatASaveWritesAndLeavesTheListAsItWas) {
  WeaponList list;
  ASSERT_TRUE(ReadWeaponDataFile(SourceDir() + "/examples/weapons.ini", list));
  // A camera store: the writer marks it in the records it writes.
  auto store = WeaponRecord::Create(WeaponDataType::kMiscStore);
  SetText(store->header().TypeName, "CAM");
  store->As<MiscStoreData>().StoreType = 6;
  list.Add(std::move(store));

  std::string text;
  ASSERT_TRUE(WeaponDataText(list, text));
  EXPECT_EQ(list.RecordAt(list.Count() - 1)->As<MiscStoreData>().EODisplayFlags, 0u);

  TemporaryFolder folder;
  ASSERT_TRUE(WriteWeaponDataFile(folder / "saved.ini", list));
  EXPECT_EQ(text, ReadFileBytes(folder / "saved.ini"));
}

TEST(WeaponDataText, EmptyListIsAnEmptyText) {
  WeaponList list;
  std::string text = "old";
  ASSERT_TRUE(WeaponDataText(list, text));
  EXPECT_EQ(text, "");
}

}  // namespace
}  // namespace ordwright
