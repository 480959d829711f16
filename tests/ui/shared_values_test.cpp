/*
 * Exercises the conversions between a weapon record's header or munition fields and the value
 * structs that the dialogs edit. Load functions turn stored fields into shown values, and Store
 * functions write them back. On the way, texts are cut to their field size, integers are narrowed
 * to 16 bits, and attachment bits are rebuilt from per-nation checks. Release animation ids are
 * shifted by one, and ranges are converted between metres and kilometres.
 */
#include "ui/dialogs/shared_values.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "ui/dialogs/bomb_values.h"

namespace ordwright {
namespace {

// TypeName and ModelName hold at most 63 bytes, so 70 and 200 bytes are cut. FullName keeps 100
// bytes whole and cuts 200 bytes to 127.
TEST(SharedValues, TextsAreCutToTheFieldAndFullNameKeeps127Bytes) {
  BombData bomb{};
  WeaponDataValues values;
  values.typeName = std::string(70, 'T');
  values.full_name = std::string(100, 'F');
  values.model_name = std::string(200, 'M');
  StoreWeaponData(values, bomb.header);
  EXPECT_EQ(TextOf(bomb.header.TypeName), std::string(63, 'T'));
  EXPECT_EQ(TextOf(bomb.header.FullName), std::string(100, 'F'));
  EXPECT_EQ(TextOf(bomb.header.ModelName), std::string(63, 'M'));

  values.full_name = std::string(200, 'F');
  StoreWeaponData(values, bomb.header);
  EXPECT_EQ(TextOf(bomb.header.FullName), std::string(127, 'F'));
  // A cut never splits a multi-byte character.
  values.typeName = std::string(62, 'x') + "\xC3\xA9";
  StoreWeaponData(values, bomb.header);
  EXPECT_EQ(TextOf(bomb.header.TypeName), std::string(62, 'x'));
}

TEST(SharedValues, TextBytesTravelUnchanged) {
  BombData bomb{};
  // A byte that is not valid UTF-8 must pass through load and store without any recoding.
  SetText(bomb.header.NationName,
          "Fran\xE7"
          "e");  // Windows-1252, not UTF-8
  const MissionDataValues values = LoadMissionData(bomb.header);
  EXPECT_EQ(values.nation_name,
            "Fran\xE7"
            "e");
  BombData written{};
  StoreMissionData(values, written.header);
  EXPECT_EQ(TextOf(written.header.NationName),
            "Fran\xE7"
            "e");
}

TEST(SharedValues, MissionIntegersKeepTheirLow16BitsAndExportValuesAlwaysTravel) {
  MissionDataValues values;
  // Only the low 16 bits survive: 70000 - 65536 = 4464, which the load gives back. 65536 + 12
  // keeps only 12, and -1 stays -1.
  values.start_year = 70000;
  values.end_year = -1;
  values.availability_item = -1;  // typed text in the combo
  values.base_quantity = 65536 + 12;
  // The export values are written even though Exported is 0.
  values.exported = 0;
  values.export_start_year = 1999;
  values.export_end_year = 2005;
  values.export_availability_item = 3;
  BombData bomb{};
  StoreMissionData(values, bomb.header);
  EXPECT_EQ(bomb.header.StartYear, 70000 - 65536);
  EXPECT_EQ(bomb.header.EndYear, -1);
  EXPECT_EQ(bomb.header.Availability, -1);
  EXPECT_EQ(bomb.header.BaseQuantity, 12);
  EXPECT_EQ(bomb.header.Exported, 0);
  EXPECT_EQ(bomb.header.ExportStartYear, 1999);
  EXPECT_EQ(bomb.header.ExportEndYear, 2005);
  EXPECT_EQ(bomb.header.ExportAvailability, 3);

  const MissionDataValues loaded = LoadMissionData(bomb.header);
  EXPECT_EQ(loaded.start_year, 4464);
  EXPECT_EQ(loaded.export_start_year, 1999);
  EXPECT_EQ(loaded.export_availability_item, 3);
}

TEST(SharedValues, AttachmentIsRebuiltFromTheCheckedNationsOnly) {
  BombData bomb{};
  // Bit 0 maps to checked[0] and 0x40000 (bit 18) maps to checked[18]. Bit 31 has no check box.
  bomb.header.AttachmentType = 0x80000000u | 0x1u | 0x40000u;  // a bit beyond the table too
  AttachmentValues values = LoadAttachment(bomb.header);
  EXPECT_EQ(values.checked[0], 1);
  EXPECT_EQ(values.checked[18], 1);
  EXPECT_EQ(values.checked[1], 0);
  values.checked[0] = 0;
  values.checked[9] = 1;
  StoreAttachment(values, bomb.header);
  // Only the checks build the new mask: checked[18] gives 0x40000 and checked[9] gives 0x200. The
  // cleared checked[0] and the unmapped high bit are both gone.
  EXPECT_EQ(bomb.header.AttachmentType, 0x40000u | 0x200u);
}

TEST(SharedValues, ReleaseAnimationShowsTheFilesNumberAndStoresNoneForZeroOrLess) {
  struct Case {
    const char *name;
    std::int32_t record_id;
    std::int32_t shown_id;
  };
  // The shown id is the stored id plus one. Any negative stored id shows as -1, with time and
  // delay shown as 0.
  const Case into[] = {{"none", -1, -1}, {"any negative", -7, -1}, {"first", 0, 1}, {"twelfth", 11, 12}};
  for (const Case &c : into) {
    SCOPED_TRACE(c.name);
    MunitionFields munition{};
    munition.ReleaseAnimationID = c.record_id;
    munition.ReleaseAnimationTime = 1.5f;
    munition.ReleaseAnimationDelay = 0.25f;
    const ReleaseAnimationValues values = LoadReleaseAnimation(munition);
    EXPECT_EQ(values.id, c.shown_id);
    EXPECT_EQ(values.time, c.record_id < 0 ? 0.0f : 1.5f);
    EXPECT_EQ(values.delay, c.record_id < 0 ? 0.0f : 0.25f);
  }

  // The typed id minus one is stored. A typed 0 and a typed -1 both store -1, and that also zeroes
  // time and delay.
  const Case back[] = {{"typed -1", -1, -1}, {"typed 0", -1, 0}, {"typed 1", 0, 1}, {"typed 12", 11, 12}};
  for (const Case &c : back) {
    SCOPED_TRACE(c.name);
    MunitionFields munition{};
    StoreReleaseAnimation({c.shown_id, 2.0f, 0.5f}, munition);
    EXPECT_EQ(munition.ReleaseAnimationID, c.record_id);
    EXPECT_EQ(munition.ReleaseAnimationTime, c.record_id < 0 ? 0.0f : 2.0f);
    EXPECT_EQ(munition.ReleaseAnimationDelay, c.record_id < 0 ? 0.0f : 0.5f);
  }

  // The largest int32 plus one comes back as the smallest int32.
  MunitionFields largest{};
  largest.ReleaseAnimationID = 2147483647;
  EXPECT_EQ(LoadReleaseAnimation(largest).id, -2147483647 - 1);  // wraps, never overflows
}

TEST(SharedValues, RangesShowKilometresAndStoreMetres) {
  EXPECT_EQ(MetresToKilometres(12000.0f), 12.0f);
  EXPECT_EQ(MetresToKilometres(18000.0f), 18.0f);
  EXPECT_EQ(KilometresToMetres(2.5f), 2500.0f);
  EXPECT_EQ(KilometresToMetres(0.5f), 500.0f);
}

TEST(SharedValues, UnchangedKilometresKeepTheExactMetres) {
  // Ranges whose kilometres do not convert back to the same float.
  for (const float metres : {65159.296875f, 32534.56640625f, 8136.87646484375f}) {
    SCOPED_TRACE(metres);
    // Storing the very kilometres that the current metres convert to must leave every bit of the
    // metres, compared through bit_cast.
    float stored = metres;
    StoreKilometres(MetresToKilometres(metres), stored);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(stored), std::bit_cast<std::uint32_t>(metres));
  }
  float changed = 12345.678f;
  // Kilometres that differ from what 12345.678 m shows are converted: 2.5 km stores 2500 m.
  StoreKilometres(2.5f, changed);
  EXPECT_EQ(changed, 2500.0f);
}

}  // namespace
}  // namespace ordwright
