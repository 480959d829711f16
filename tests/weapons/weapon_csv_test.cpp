/*
 * Tests CSV handling and the spreadsheet import and export of weapon lists. ParseCsv turns text
 * into rows that keep their starting line, and AppendCsvCell quotes single cells. WriteWeaponsCsv
 * streams a sheet through a callback. ImportWeaponsCsv checks a whole sheet against a list and
 * returns either changes or refusals, and only ApplyCsvImport then writes those changes into the
 * list. The fixture reads examples/weapons.ini again before each test, so an applied import never
 * reaches another test.
 */
#include "weapons/weapon_csv.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/weapons/weapon_file_test_support.h"
#include "weapons/weapon_list.h"
#include "weapons/weapon_reader.h"
#include "weapons/weapon_record.h"

namespace ordwright {
namespace {

// The callback appends each piece and returns true. The writer's own result must also be true, or
// the test fails.
std::string Csv(const WeaponList &list, std::optional<WeaponDataType> type = std::nullopt) {
  std::string text;
  EXPECT_TRUE(WriteWeaponsCsv(list, type, [&text](std::string_view piece) {
    text.append(piece);
    return true;
  }));
  return text;
}

TEST(Csv, ParsesQuotesLineBreaksAndEveryLineEnd) {
  const CsvText csv = ParseCsv("\xEF\xBB\xBF" "a,\"b,c\",\"say \"\"hi\"\"\"\r\n\"two\nlines\",x\n,\rlast");
  ASSERT_TRUE(csv.error.empty()) << csv.error;
  ASSERT_EQ(csv.rows.size(), 4u);
  EXPECT_EQ(csv.rows[0].cells, (std::vector<std::string>{"a", "b,c", "say \"hi\""}));
  EXPECT_EQ(csv.rows[1].cells, (std::vector<std::string>{"two\nlines", "x"}));
  EXPECT_EQ(csv.rows[1].line, 2);
  EXPECT_EQ(csv.rows[2].line, 4);
  EXPECT_EQ(csv.rows[2].cells, (std::vector<std::string>{"", ""}));
  EXPECT_EQ(csv.rows[3].cells, (std::vector<std::string>{"last"}));
}

TEST(Csv, RefusesQuotesThatDoNotClose) {
  // Columns count from 1 and point at the offending character: the opening quote in column 3, and
  // the c after the closing quote in column 6.
  EXPECT_EQ(ParseCsv("a,b\nc,\"open\n").error, "line 2, column 3: a quoted cell is not closed.");
  EXPECT_EQ(ParseCsv("a,\"b\"c\n").error, "line 1, column 6: a quoted cell goes on after its closing quote.");
}

TEST(Csv, QuotesOnlyWhereACellMustBe) {
  std::string out;
  // Only cells holding a comma, a quote or a line break are quoted, with inner quotes doubled. The
  // empty cell stays bare.
  for (const char *cell : {"plain", "a,b", "say \"hi\"", "two\r\nlines", ""}) {
    AppendCsvCell(out, cell);
    out += '|';
  }
  EXPECT_EQ(out, "plain|\"a,b\"|\"say \"\"hi\"\"\"|\"two\r\nlines\"||");
}

TEST(Csv, DataTypeByNameOrNumber) {
  // Names match regardless of case, and a space and a hyphen are taken alike. Digits pick a type
  // by number, where 6 is accepted and 7 is not.
  EXPECT_EQ(WeaponDataTypeNamed("Rocket Pod"), WeaponDataType::kRocketPod);
  EXPECT_EQ(WeaponDataTypeNamed("rocket-pod"), WeaponDataType::kRocketPod);
  EXPECT_EQ(WeaponDataTypeNamed("MISC. STORE"), WeaponDataType::kMiscStore);
  EXPECT_EQ(WeaponDataTypeNamed("6"), WeaponDataType::kWeaponsRack);
  EXPECT_EQ(WeaponDataTypeNamed("7"), std::nullopt);
  EXPECT_EQ(WeaponDataTypeNamed("Bombs"), std::nullopt);
}

class WeaponCsvTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ReadWeaponDataFile(testing::SourceDir() + "/examples/weapons.ini", list_));
  }
  WeaponList list_;
};

TEST_F(WeaponCsvTest, ExportHasAHeaderOfKeysAndARowPerWeapon) {
  const CsvText all = ParseCsv(Csv(list_));
  // There is one header row plus one row per weapon, so the count is the list's Count() plus 1.
  ASSERT_EQ(all.rows.size(), static_cast<std::size_t>(list_.Count()) + 1);
  EXPECT_EQ(all.rows[0].cells.front(), "TypeName");
  EXPECT_EQ(all.rows[1].cells.front(), "GP250");
  const CsvText bombs = ParseCsv(Csv(list_, WeaponDataType::kBomb));
  // The bomb sheet holds a header and four bombs. Its header is narrower because only the keys of
  // that type appear.
  EXPECT_EQ(bombs.rows.size(), 5u);
  EXPECT_LT(bombs.rows[0].cells.size(), all.rows[0].cells.size());
  // A key the weapon's data type has no such key: empty.
  const auto &header = all.rows[0].cells;
  // std::find gives end() when the key is missing, making the index equal size(). The ASSERT
  // catches that before the cell is read.
  const std::size_t rockets = static_cast<std::size_t>(std::find(header.begin(), header.end(), "NumRockets") - header.begin());
  ASSERT_LT(rockets, header.size());
  // GP250 is a bomb, and its cell for a rocket key is empty.
  EXPECT_EQ(all.rows[1].cells[rockets], "");
}

TEST_F(WeaponCsvTest, UnchangedSheetChangesNothing) {
  for (const std::optional<WeaponDataType> type : {std::optional<WeaponDataType>(), std::optional(WeaponDataType::kWeaponsRack)}) {
    // Exporting and importing straight back, both the whole list and only the racks, must refuse
    // nothing and change nothing.
    const CsvImport import = ImportWeaponsCsv("sheet.csv", Csv(list_, type), list_);
    EXPECT_TRUE(import.refusals.empty()) << import.refusals.front();
    EXPECT_TRUE(import.changes.empty());
  }
}

TEST_F(WeaponCsvTest, ImportSetsEachCellOfTheRowsWeapon) {
  // Names match regardless of case (gp250), and the quoted "450" still reads as a number. Nothing
  // changes until ApplyCsvImport.
  CsvImport import = ImportWeaponsCsv("sheet.csv", "TypeName,Explosives,Mass\r\ngp250,95.7,241\r\nCB450,100,\"450\"\r\n", list_);
  ASSERT_TRUE(import.refusals.empty()) << import.refusals.front();
  ASSERT_EQ(import.changes.size(), 2u);
  ApplyCsvImport(import);
  EXPECT_EQ(list_.FindByName("GP250")->munition()->Explosives, 95.7f);
  EXPECT_EQ(list_.FindByName("CB450")->munition()->Explosives, 100.0f);
}

TEST_F(WeaponCsvTest, RefusalsNameTheLineAndColumnAndChangeNothing) {
  struct Case {
    const char *csv;
    const char *refusal;
  };
  // Each refusal starts with the file name, line and column. Duplicate columns are matched
  // regardless of case. In the unclosed quote case, column 8 is the first quote of the third cell.
  const Case cases[] = {
      {"Mass,Explosives\n1,2\n", "sheet.csv: line 1, column 1: there is no TypeName column"},
      {"TypeName,Mass,Bogus\n", "sheet.csv: line 1, column 3: \"Bogus\" is not a key of any data type."},
      {"TypeName,Mass,mass\n", "sheet.csv: line 1, column 3: the column mass is also column 2."},
      {"TypeName,Mass\nNOSUCH,1\n", "sheet.csv: line 2, column 1: there is no weapon named \"NOSUCH\" in the file"},
      {"TypeName,Mass\nGP250,1\ngp250,2\n", "sheet.csv: line 3, column 1: the weapon \"gp250\" has a row already, on line 2."},
      {"TypeName,Mass\nGP250,heavy\n", "sheet.csv: line 2, column 2: weapon GP250: Mass: please enter a number"},
      {"TypeName,Mass\nGP250\n", "sheet.csv: line 2, column 2: the row has 1 cells, the header 2."},
      {"TypeName,NumRockets\nGP250,4\n", "sheet.csv: line 2, column 2: weapon GP250: a Bomb has no key NumRockets."},
      {"TypeName,Mass,SustainerAccel\nSRM9,1,\"\"\"\n", "sheet.csv: line 2, column 8: a quoted cell is not closed."},
      {"TypeName,Mass,SustainerAccel\nSRM9,90,99\n",
       "sheet.csv: line 2, column 3: weapon SRM9: SustainerAccel: not read for this weapon"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.csv);
    const CsvImport import = ImportWeaponsCsv("sheet.csv", c.csv, list_);
    ASSERT_FALSE(import.refusals.empty());
    // starts_with lets the refusal carry more text after the part checked here.
    EXPECT_TRUE(import.refusals.front().starts_with(c.refusal)) << import.refusals.front();
    EXPECT_TRUE(import.changes.empty());
  }
  // A good row beside a refused one is not imported either.
  const CsvImport mixed = ImportWeaponsCsv("sheet.csv", "TypeName,Mass\nGP250,300\nCB450,x\n", list_);
  EXPECT_EQ(mixed.refusals.size(), 1u);
  EXPECT_TRUE(mixed.changes.empty());
}

}  // namespace
}  // namespace ordwright
