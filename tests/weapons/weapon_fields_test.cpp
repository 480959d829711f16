#include "weapons/weapon_fields.h"

#include <cstring>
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

using testing::TemporaryFolder;
using testing::WriteFileBytes;

// Gives every member the table names a value of its own that no missing key
// reads as, every flag set and every count at its largest.
void FillEveryField(WeaponRecord &record) {
  int n = 1;
  for (const WeaponField &field : WeaponFields(record.data_type())) {
    const int rows = field.numbered() ? field.options.rows : 1;
    for (int row = 0; row < rows; ++row, ++n) {
      std::byte *member = record.mutable_bytes().data() + field.offset + row * field.size;
      switch (field.form) {
        case FieldForm::kInteger:
          StoreMember<std::int32_t>(member, field.options.clamp != 0 ? field.options.clamp : 100 + n);
          break;
        case FieldForm::kShort:
          StoreMember<std::int16_t>(member, static_cast<std::int16_t>(1900 + n));
          break;
        case FieldForm::kReal:
          StoreMember<float>(member, 0.5f + static_cast<float>(n));
          break;
        case FieldForm::kBoolean:
          if (field.size == 2)
            StoreMember<std::int16_t>(member, 1);
          else
            StoreMember<std::int32_t>(member, 1);
          break;
        case FieldForm::kFlag:
          record.header().weapon_flags |= field.options.bit;
          break;
        case FieldForm::kHexadecimal:
          StoreMember<std::uint32_t>(member, 0xFFFFFFFFu);
          break;
        case FieldForm::kText: {
          const std::string text = "text" + std::to_string(n);
          std::memcpy(member, text.c_str(), text.size() + 1);
          break;
        }
        case FieldForm::kTriple:
          StoreMember(member,
                      Vec3{static_cast<float>(n), 0.25f + static_cast<float>(n), -static_cast<float>(n)});
          break;
        // Whole degrees, so that the text holds the angle exactly.
        case FieldForm::kOrientation:
          StoreMember(member, Vec3{0.5235988f, 0.7853982f, 1.0471976f});
          break;
        case FieldForm::kNations:
          StoreMember<std::uint32_t>(member, 0x5u);
          break;
        case FieldForm::kRackCode:
          StoreMember<std::uint32_t>(member, kRackTypes[1].code);
          break;
      }
    }
  }
}

std::string SavedText(WeaponList &list) {
  std::string text;
  EXPECT_TRUE(WriteWeaponText(list, [&text](std::string_view piece) {
    text += piece;
    return true;
  }));
  return text;
}

// Every key the writer writes is one the reader reads back: written, read and
// written again, a weapon whose every key has a value of its own and whose
// every conditional key is in use comes out as it went in.
TEST(WeaponFieldsTest, EveryKeyWrittenIsReadBack) {
  WeaponList list;
  for (int code = 0; code < kWeaponDataTypeCount; ++code) {
    std::unique_ptr<WeaponRecord> record = WeaponRecord::Create(code);
    FillEveryField(*record);
    list.Add(std::move(record));
  }
  // A Misc. Store reads other keys for each kind of store: a jammer, a decoy
  // dispenser, a camera store with a seeker and a search view.
  for (const std::int32_t store_type : {1, 2, 3}) {
    std::unique_ptr<WeaponRecord> record = WeaponRecord::Create(WeaponDataType::kMiscStore);
    FillEveryField(*record);
    MiscStoreData &store = record->As<MiscStoreData>();
    store.StoreType = store_type;
    store.EODisplayFlags |= eo_display_flags::kDualFov;
    list.Add(std::move(record));
  }
  const std::string written = SavedText(list);

  TemporaryFolder folder;
  WriteFileBytes(folder / "w.ini", written);
  WeaponList read;
  ASSERT_TRUE(ReadWeaponDataFile(folder / "w.ini", read));
  ASSERT_EQ(read.Count(), list.Count());
  EXPECT_EQ(SavedText(read), written);
  for (int i = 0; i < read.Count(); ++i) EXPECT_TRUE(read.RecordAt(i)->kept_keys().empty()) << i;
}

}  // namespace
}  // namespace ordwright
