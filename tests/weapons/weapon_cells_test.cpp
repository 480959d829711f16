/*
 * Checks how weapon fields become editable cells. Each data type's columns must match the keys a
 * save writes, in write order. ReadCell must turn typed text into the exact text a save writes, or
 * else into a refusal message, and SameCellValue compares cells by value rather than spelling. The
 * fixture loads the example weapons file, and its Edit helper passes ReadCell results, with a
 * WrittenKeys snapshot, to EditWeapon. EditWeapon gives a new record, no record when nothing
 * changes, or a refusal naming a cell it cannot keep.
 */
#include "weapons/weapon_cells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/weapons/weapon_file_test_support.h"
#include "weapons/weapon_fields.h"
#include "weapons/weapon_file_keys.h"
#include "weapons/weapon_list.h"
#include "weapons/weapon_reader.h"
#include "weapons/weapon_record.h"

namespace ordwright {
namespace {

// Finds a column by key in its data type's table. A key that is not found marks the test failed
// but still returns a reference, the first column of the first table, so the caller can go on.
const WeaponColumn &ColumnOf(WeaponDataType type, std::string_view key) {
  // Built once on first use, with one column list per data type in code order, so the index below
  // is the type's code. The returned references stay valid for the whole run, which the CellEdit
  // pointers in Edit rely on.
  static std::vector<std::vector<WeaponColumn>> columns = [] {
    std::vector<std::vector<WeaponColumn>> all;
    for (int code = 0; code < kWeaponDataTypeCount; ++code) all.push_back(WeaponColumns(*ToWeaponDataType(code)));
    return all;
  }();
  for (const WeaponColumn &column : columns[static_cast<std::size_t>(ToCode(type))]) {
    if (column.key == key) return column;
  }
  ADD_FAILURE() << "no column " << key;
  return columns[0][0];
}

class WeaponCellsTest : public ::testing::Test {
 protected:
  // A fatal failure here skips the test body, so no test runs against a list that failed to load.
  void SetUp() override {
    ASSERT_TRUE(ReadWeaponDataFile(testing::SourceDir() + "/examples/weapons.ini", list_));
  }
  WeaponRecord &Weapon(std::string_view name) {
    WeaponRecord *record = list_.FindByName(name);
    EXPECT_NE(record, nullptr) << name;
    return *record;
  }
  // Each typed text goes through ReadCell first, so EditWeapon sees the written spelling. A
  // refused reading fails the test, and the raw text is passed on in its place.
  WeaponEdit Edit(std::string_view name, std::vector<std::pair<std::string, std::string>> cells) {
    WeaponRecord &weapon = Weapon(name);
    std::vector<CellEdit> edits;
    for (const auto &[key, text] : cells) {
      const WeaponColumn &column = ColumnOf(weapon.data_type(), key);
      const CellReading reading = ReadCell(column, text);
      EXPECT_TRUE(reading.text.has_value()) << reading.refusal;
      edits.push_back({&column, reading.text.value_or(text)});
    }
    const WrittenKeys before(weapon);
    return EditWeapon(weapon, before, edits);
  }

  WeaponList list_;
};

// Comparing multisets means each written key needs exactly as many columns as it has occurrences,
// and no column may lack a key.
TEST(WeaponColumns, EveryKeyOfEveryTableHasOneColumnInWriteOrder) {
  for (int code = 0; code < kWeaponDataTypeCount; ++code) {
    const WeaponDataType type = *ToWeaponDataType(code);
    SCOPED_TRACE(kWeaponDataTypeNames[static_cast<std::size_t>(code)]);
    std::multiset<std::string> keys;
    ForEachWeaponFileKey(type, [&](const WeaponField &, std::string_view key, int) { keys.emplace(key); });
    std::multiset<std::string> columns;
    for (const WeaponColumn &column : WeaponColumns(type)) columns.insert(column.key);
    EXPECT_EQ(columns, keys);
    EXPECT_EQ(WeaponColumns(type).front().key, "TypeName");
  }
  // Numbered rows come number by number, as the writer writes them.
  const std::vector<WeaponColumn> rack = WeaponColumns(WeaponDataType::kWeaponsRack);
  std::vector<std::string> keys;
  for (const WeaponColumn &column : rack) keys.push_back(column.key);
  const auto first = std::find(keys.begin(), keys.end(), "Attachment01Position");
  ASSERT_NE(first, keys.end());
  EXPECT_EQ(*(first + 1), "Attachment01Angle");
  EXPECT_EQ(*(first + 2), "Attachment02Position");
}

// Each field carries the unit its box shows and, for integer fields, the range it accepts.
// NumRockets takes 0 to 32, and StartYear tops out at 32767, the largest signed 16-bit value.
TEST(WeaponColumns, FieldTableNamesTheUnitAndRangeABoxShows) {
  EXPECT_EQ(FieldShownUnit(*ColumnOf(WeaponDataType::kMissile, "MaxLaunchRange").field), NumberUnit::kKilometres);
  EXPECT_EQ(FieldShownUnit(*ColumnOf(WeaponDataType::kBomb, "SeekerRange").field), NumberUnit::kKilometres);
  EXPECT_EQ(FieldShownUnit(*ColumnOf(WeaponDataType::kWeaponsRack, "Attachment03Angle").field),
            NumberUnit::kDegrees);
  EXPECT_EQ(FieldShownUnit(*ColumnOf(WeaponDataType::kBomb, "Mass").field), NumberUnit::kAsTyped);
  const IntegerRange rockets = FieldIntegerRange(*ColumnOf(WeaponDataType::kRocketPod, "NumRockets").field);
  EXPECT_EQ(rockets.min, 0);
  EXPECT_EQ(rockets.max, 32);
  EXPECT_EQ(FieldIntegerRange(*ColumnOf(WeaponDataType::kBomb, "StartYear").field).max, 32767);
}

// Accepted text comes back in the file's spelling: numbers with six decimals, integer fields from
// whole-valued decimals such as 1985.0, and booleans as TRUE or FALSE. Flags come back as eight
// hex digits whether typed in hex or decimal, and nations in capitals. Typed angles come back as
// the degrees the file will hold, so 90 is written 90.000003. Refusals cover values the file
// cannot hold exactly and values outside a field's range.
TEST(WeaponCells, ReadsAsTheDialogBoxAndInSpreadsheetSpellings) {
  struct Case {
    WeaponDataType type;
    const char *key;
    const char *text;
    // A refusal is matched only by its start, so each case fixes the opening words and leaves the
    // rest of the message free.
    const char *written;  // nullptr when refused
    const char *refusal = "";
  };
  using enum WeaponDataType;
  const std::string long_name(64, 'x');
  const Case cases[] = {
      {kBomb, "Mass", "241", "241.000000"},
      {kBomb, "Mass", "2.41E+02", "241.000000"},
      {kBomb, "Mass", " 241.0 ", "241.000000"},
      {kBomb, "Mass", "12abc", nullptr, "Mass: please enter a number from"},
      {kBomb, "Explosives", "1e-7", nullptr, "Explosives: the file cannot hold this number exactly"},
      {kBomb, "StartYear", "1985.0", "1985"},
      {kBomb, "StartYear", "70000", nullptr, "StartYear: please enter an integer from -32768 to 32767."},
      {kRocketPod, "NumRockets", "33", nullptr, "NumRockets: please enter an integer from 0 to 32."},
      {kBomb, "Exported", "true", "TRUE"},
      {kBomb, "Retarded", "0", "FALSE"},
      {kBomb, "Exported", "yes", nullptr, "Exported: please enter TRUE or FALSE."},
      {kMissile, "CapabilityFlags", "0x10", "0x00000010"},
      {kMissile, "CapabilityFlags", "16", "0x00000010"},
      {kMissile, "CapabilityFlags", "0xZZ", nullptr, "CapabilityFlags: please enter a number from 0x00000000"},
      {kBomb, "TypeName", long_name.c_str(), nullptr, "TypeName: please enter at most 63 bytes."},
      {kBomb, "FullName", "line\nbreak", nullptr, "FullName: a text in the file cannot hold a line break."},
      {kBomb, "AttachmentType", "usaf, NATO", "NATO,USAF"},
      {kBomb, "AttachmentType", "NATO,Narnia", nullptr, "AttachmentType: \"Narnia\" is not a nation."},
      {kGunPod, "MuzzlePosition", "1,2.5,-3", "1.000000,2.500000,-3.000000"},
      {kGunPod, "MuzzlePosition", "1,2", nullptr, "MuzzlePosition: please enter three numbers separated by commas."},
      // Degrees as the file will hold them for the radians typed.
      {kWeaponsRack, "Attachment01Angle", "0,90,-45", "0.000000,90.000003,-45.000001"},
      {kWeaponsRack, "WeaponsRackType", "", nullptr, "WeaponsRackType: please enter one of the rack types."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.text);
    const CellReading reading = ReadCell(ColumnOf(c.type, c.key), c.text);
    if (c.written != nullptr) {
      ASSERT_TRUE(reading.text.has_value()) << reading.refusal;
      EXPECT_EQ(*reading.text, c.written);
    } else {
      EXPECT_FALSE(reading.text.has_value());
      EXPECT_TRUE(reading.refusal.starts_with(c.refusal)) << reading.refusal;
    }
  }
}

// Spellings are equal when they read as the same value: 71.4 and 71.400002 are one float, while
// 242 and 241 differ. A boolean cell accepts any case of TRUE, and also 1.
TEST(WeaponCells, SameValueInAnySpellingIsTheSameCell) {
  const WeaponColumn &mass = ColumnOf(WeaponDataType::kBomb, "Mass");
  for (const char *spelling : {"241.000000", "241", "241.0", "2.41E+02", "\t241 "}) {
    EXPECT_TRUE(SameCellValue(mass, spelling, "241.000000")) << spelling;
  }
  EXPECT_TRUE(SameCellValue(mass, "71.4", "71.400002"));
  EXPECT_FALSE(SameCellValue(mass, "242", "241.000000"));
  const WeaponColumn &exported = ColumnOf(WeaponDataType::kBomb, "Exported");
  for (const char *spelling : {"TRUE", "true", "True", "1"}) EXPECT_TRUE(SameCellValue(exported, spelling, "TRUE"));
  // An angle the file holds, though typed it would not read back to itself.
  EXPECT_TRUE(SameCellValue(ColumnOf(WeaponDataType::kWeaponsRack, "Attachment04Angle"), "0,19.999999,0.0",
                            "0.000000,19.999999,0.000000"));
}

// GP250 already has Mass 241, as the no-change test below shows, so only Explosives differs. Every
// other key is compared index by index between the old and new written keys.
TEST_F(WeaponCellsTest, EditChangesTheKeyAsASaveWouldReadItBack) {
  // A comment with an '=' in it is no cell.
  Weapon("GP250").comments().before_header = "; tuned: Mass=241\n";
  const WeaponEdit edit = Edit("GP250", {{"Explosives", "95.7"}, {"Mass", "241"}});
  ASSERT_TRUE(edit.refusal.empty()) << edit.refusal;
  ASSERT_NE(edit.record, nullptr);
  EXPECT_EQ(edit.record->munition()->Explosives, 95.7f);
  EXPECT_EQ(edit.record->header().Mass, 241.0f);
  // Nothing else of the weapon changes, and its comments stay with it.
  EXPECT_EQ(edit.record->comments().before_header, Weapon("GP250").comments().before_header);
  const WrittenKeys before(Weapon("GP250"));
  const WrittenKeys after(*edit.record);
  ASSERT_EQ(before.entries().size(), after.entries().size());
  for (std::size_t i = 0; i < before.entries().size(); ++i) {
    if (before.entries()[i].key == "Explosives") continue;
    EXPECT_EQ(before.entries()[i].value, after.entries()[i].value) << before.entries()[i].key;
  }
}

// A null record with an empty refusal means nothing changed, because both texts are what the
// weapon already holds.
TEST_F(WeaponCellsTest, EditThatChangesNoValueGivesNoRecord) {
  const WeaponEdit edit = Edit("GP250", {{"Mass", "241.000000"}, {"Exported", "TRUE"}});
  EXPECT_TRUE(edit.refusal.empty());
  EXPECT_EQ(edit.record, nullptr);
}

// One refused cell refuses the whole edit, and refused gives that cell's index in the list. The
// GP250 case refuses index 1, although its Mass cell alone would be kept.
TEST_F(WeaponCellsTest, EditRefusesWhatASaveWouldNotKeep) {
  struct Case {
    const char *weapon;
    std::vector<std::pair<std::string, std::string>> cells;
    std::size_t refused;
    const char *refusal;
  };
  const Case cases[] = {
      {"SRM9", {{"SustainerAccel", "12.000000"}}, 0,
       "SustainerAccel: not read for this weapon: CapabilityFlags has no sustainer stage."},
      {"GP250R", {{"ExportStartYear", "1990"}}, 0, "ExportStartYear: not read for this weapon: Exported is FALSE."},
      {"GP250", {{"Mass", "250.000000"}, {"ReleaseAnimationTime", "2.000000"}}, 1,
       "ReleaseAnimationTime: not read for this weapon: there is no release animation"},
      {"GP250", {{"WeaponDataType", "1"}}, 0, "WeaponDataType: cannot be changed"},
      {"RP4", {{"Rocket05Position", "1.000000,1.000000,1.000000"}}, 0,
       "Rocket05Position: not read for this weapon: NumRockets is 4."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.weapon);
    const WeaponEdit edit = Edit(c.weapon, c.cells);
    EXPECT_EQ(edit.record, nullptr);
    EXPECT_EQ(edit.refused, c.refused);
    EXPECT_TRUE(edit.refusal.starts_with(c.refusal)) << edit.refusal;
  }
}

// Conditions are judged on the edited weapon. ExportStartYear alone is refused for GP250R above,
// but with Exported set to TRUE earlier in the same edit it is kept.
TEST_F(WeaponCellsTest, ConditionsThatTurnOnInTheSameEditCount) {
  // Exported and its years in one edit: the years are read once Exported is.
  const WeaponEdit edit = Edit("GP250R", {{"Exported", "TRUE"}, {"ExportStartYear", "1990"}});
  ASSERT_TRUE(edit.refusal.empty()) << edit.refusal;
  ASSERT_NE(edit.record, nullptr);
  EXPECT_EQ(edit.record->header().ExportStartYear, 1990);
}

// ColumnOffReason gives the condition that keeps a column from being read for this weapon, or
// nullopt when the column is read. RP4 has four rockets, so row 5 is off and row 4 is not.
TEST_F(WeaponCellsTest, OffCellsSayWhy) {
  const WeaponRecord &pod = Weapon("RP4");
  EXPECT_EQ(ColumnOffReason(ColumnOf(WeaponDataType::kRocketPod, "Rocket05Position"), pod), "NumRockets is 4");
  EXPECT_EQ(ColumnOffReason(ColumnOf(WeaponDataType::kRocketPod, "Rocket04Position"), pod), std::nullopt);
  EXPECT_EQ(ColumnOffReason(ColumnOf(WeaponDataType::kRocketPod, "DragAreaMultiplier"), pod),
            "Retarded is FALSE");
  EXPECT_EQ(ColumnOffReason(ColumnOf(WeaponDataType::kBomb, "Mass"), Weapon("GP250")), std::nullopt);
  // An empty effect class is not written, yet it can be set.
  EXPECT_EQ(ColumnOffReason(ColumnOf(WeaponDataType::kRocketPod, "EffectClassName"), pod), std::nullopt);
}

}  // namespace
}  // namespace ordwright
