/*
 * Tests reading a weapon data INI file into a WeaponList. Sections WeaponData001, 002 and so on
 * are read in number order until the first missing number, and each becomes a record of its
 * WeaponDataType. Keys are decoded into the record's binary fields with clamping, unit conversion
 * and defaults. The optional WeaponReadReport tells whether the file loaded, was blank or failed
 * with an errno, and how many weapons were appended. It also lists each section or #include that
 * was not read, with its file, line and reason. The return value says whether the list holds any
 * weapons after the read, not whether this file added any.
 */
#include "weapons/weapon_reader.h"

#include <cerrno>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "tests/weapons/weapon_file_test_support.h"
#include "weapons/weapon_list.h"
#include "weapons/weapon_record.h"

namespace ordwright {
namespace {

using testing::SourceDir;
using testing::TemporaryFolder;
using testing::WriteFileBytes;

// Checked-in fixture files are found under the source directory, not the working directory.
std::string Fixture(std::string_view name) { return SourceDir() + "/tests/weapons/fixtures/" + std::string(name); }

// Each test gets its own temporary folder and empty list; Read rewrites the same w.ini each time
// and appends to list_.
class WeaponReaderTest : public ::testing::Test {
 protected:
  // Reads `text` as a weapon data file into list_.
  bool Read(std::string_view text) {
    const std::string path = folder_ / "w.ini";
    WriteFileBytes(path, text);
    return ReadWeaponDataFile(path, list_);
  }
  // No bounds check: the index must be below Count, since RecordAt gives null outside that range.
  WeaponRecord &At(int index) { return *list_.RecordAt(index); }

  TemporaryFolder folder_;
  WeaponList list_;
};

TEST_F(WeaponReaderTest, ReadsNumberedSectionsUpToTheFirstGapAndSkipsUnknownDataTypes) {
  // NINE's type 9 is no data type, so it is skipped but its number still counts; 004 is missing,
  // so 005 is never read, leaving A and C with the cursor on C.
  ASSERT_TRUE(Read(
      "[WeaponData001]\nTypeName=A\n"
      "[WeaponData002]\nTypeName=NINE\nWeaponDataType=9\n"
      "[WeaponData003]\nTypeName=C\nWeaponDataType=5\n"
      "[WeaponData005]\nTypeName=E\n"));
  ASSERT_EQ(list_.Count(), 2);
  EXPECT_EQ(TextOf(At(0).header().TypeName), "A");
  EXPECT_EQ(At(0).data_type(), WeaponDataType::kBomb);  // no WeaponDataType key
  EXPECT_EQ(TextOf(At(1).header().TypeName), "C");
  EXPECT_EQ(At(1).data_type(), WeaponDataType::kFuelTank);
  EXPECT_EQ(list_.CursorIndex(), 1);
}

TEST_F(WeaponReaderTest, MissingOrEmptyFileAppendsNothingAndTellsWhetherTheListHoldsWeapons) {
  EXPECT_FALSE(ReadWeaponDataFile(folder_ / "missing.ini", list_));
  // A missing file and one without weapon sections both return false while the list is empty; once
  // the list holds a record, the same missing file returns true.
  EXPECT_FALSE(Read("[Other]\nx=1\n"));
  list_.Add(WeaponRecord::Create(WeaponDataType::kBomb));
  EXPECT_TRUE(ReadWeaponDataFile(folder_ / "missing.ini", list_));
  EXPECT_EQ(list_.Count(), 1);
}

TEST_F(WeaponReaderTest, PathWithoutExtensionReadsTheIniFile) {
  WriteFileBytes(folder_ / "base.ini", "[WeaponData001]\nTypeName=A\n");
  EXPECT_TRUE(ReadWeaponDataFile(folder_ / "base", list_));
}

TEST_F(WeaponReaderTest, ClampsCountsOfRocketsAndAttachments) {
  // NumRockets 40 is cut to 32 and Rocket32Position lands in slot 31; NumWeapons -3 becomes 0, so
  // Attachment01Position is not stored; 9 becomes 6, so Attachment06Angle fills slot 5.
  ASSERT_TRUE(Read(
      "[WeaponData001]\nWeaponDataType=2\nNumRockets=40\nRocket32Position=1,2,3\n"
      "[WeaponData002]\nWeaponDataType=6\nNumWeapons=-3\nAttachment01Position=1,2,3\n"
      "[WeaponData003]\nWeaponDataType=6\nNumWeapons=9\nAttachment06Angle=30,10,-5\n"));
  const auto &pod = At(0).As<RocketPodData>();
  EXPECT_EQ(pod.NumRockets, 32);
  EXPECT_EQ(pod.RocketPosition[31].z, 3.0f);
  EXPECT_EQ(At(1).As<WeaponsRackData>().NumWeapons, 0);
  EXPECT_EQ(At(1).As<WeaponsRackData>().AttachmentPosition[0].x, 0.0f);
  const auto &rack = At(2).As<WeaponsRackData>();
  EXPECT_EQ(rack.NumWeapons, 6);
  // The text holds yaw, pitch, roll; the record pitch, yaw, roll in radians.
  EXPECT_FLOAT_EQ(rack.AttachmentAngle[5].x, 10.0f * 0.017453292f);
  EXPECT_FLOAT_EQ(rack.AttachmentAngle[5].y, 30.0f * 0.017453292f);
  EXPECT_FLOAT_EQ(rack.AttachmentAngle[5].z, -5.0f * 0.017453292f);
}

TEST_F(WeaponReaderTest, NationListsAndRackCodes) {
  struct Case {
    const char *name;
    const char *attachment_type;
    const char *rack_type;
    std::uint32_t nations;
    std::uint32_t rack_code;
  };
  // Nation names are trimmed and matched without case, empty items and unknown names add nothing,
  // and the bits are ORed into AttachmentType; NATO alone gives 1, so usaf gives 4 in the first
  // row. The rack name, also matched without case, sets a code in weapon_class, or 0 when it is
  // empty or unknown.
  const Case cases[] = {
      {"lower case, blanks and an unknown name", " nato , usaf ,MARS", "twin_irm", 0x5, 0x02000000},
      {"every name once", "YUGOSLAVIA,wp,S_AFRICA", "TER", (1u << 18) | 2u | (1u << 12), 0x08000000},
      {"empty texts", "", "", 0, 0},
      {"no match", ",,", "QUAD", 0, 0},
      {"short name before long", "NATO,NATO", "bft", 1, 0x40000000},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    WeaponList list;
    // A fresh list per case and a rewritten n.ini, so only this case's record is at row 0.
    WriteFileBytes(folder_ / "n.ini", std::string("[WeaponData001]\nWeaponDataType=6\nAttachmentType=") +
                                          c.attachment_type + "\nWeaponsRackType=" + c.rack_type + "\n");
    ASSERT_TRUE(ReadWeaponDataFile(folder_ / "n.ini", list));
    EXPECT_EQ(list.RecordAt(0)->header().AttachmentType, c.nations);
    EXPECT_EQ(list.RecordAt(0)->header().weapon_class, c.rack_code);
  }
}

TEST_F(WeaponReaderTest, RetardedBombTakesItsMultiplierOrEight) {
  ASSERT_TRUE(Read(
      "[WeaponData001]\nRetarded=TRUE\nDiameter=0.5\n"
      "[WeaponData002]\nRetarded=true\nDiameter=0.5\nDragAreaMultiplier=3\n"
      "[WeaponData003]\nDiameter=0.5\nDragAreaMultiplier=3\n"));
  // Diameter 0.5 alone gives 0.25 × 0.7853982 × 0.2, about 0.0393; a retarded bomb without a
  // multiplier takes 8 times that, about 0.314, and lower-case true counts as well.
  const float drag = static_cast<float>(0.5 * 0.5 * static_cast<double>(0.7853982f) * static_cast<double>(0.2f));
  EXPECT_FLOAT_EQ(At(0).header().drag_area, drag);
  EXPECT_FLOAT_EQ(At(0).header().effective_drag_area, drag * 8.0f);
  EXPECT_FLOAT_EQ(At(1).header().effective_drag_area, drag * 3.0f);
  // Not retarded, no fins: the multiplier key does not count.
  EXPECT_FLOAT_EQ(At(2).header().effective_drag_area, drag * 1.2f);
}

TEST_F(WeaponReaderTest, MissileSustainerKeysCountOnlyWithTheSustainerBit) {
  // Only records 2 and 3 set 0x10000000, the bit that lets the sustainer keys count; record 1 has
  // only 0x00000001.
  ASSERT_TRUE(Read(
      "[WeaponData001]\nWeaponDataType=1\nCapabilityFlags=0x00000001\nBoosterPosition=1,2,3\n"
      "SustainerPosition=7,8,9\nSustainerDuration=12\nSustainerEffectName=trail\n"
      "[WeaponData002]\nWeaponDataType=1\nCapabilityFlags=0x10000000\nBoosterPosition=1,2,3\n"
      "SustainerDuration=12\nSustainerEffectName=trail\n"
      "[WeaponData003]\nWeaponDataType=1\nCapabilityFlags=0x10000000\nBoosterPosition=1,2,3\n"
      "SustainerPosition=7,8\n"));
  const auto &without = At(0).As<MissileData>();
  // Even without the bit, the sustainer position equals the booster's 1,2,3.
  EXPECT_EQ(without.SustainerPosition.x, 1.0f);
  EXPECT_EQ(without.SustainerPosition.z, 3.0f);
  EXPECT_EQ(without.SustainerDuration, 0.0f);
  EXPECT_EQ(TextOf(without.SustainerEffectName), "");
  const auto &with_default = At(1).As<MissileData>();
  EXPECT_EQ(with_default.SustainerPosition.y, 2.0f);  // no key: the booster's
  EXPECT_EQ(with_default.SustainerDuration, 12.0f);
  EXPECT_EQ(TextOf(with_default.SustainerEffectName), "trail");
  const auto &own = At(2).As<MissileData>();
  EXPECT_EQ(own.SustainerPosition.x, 7.0f);
  EXPECT_EQ(own.SustainerPosition.z, 0.0f);  // one comma: z is 0
}

TEST_F(WeaponReaderTest, ReleaseAnimationIsHeldZeroBased) {
  // The text counts animations from 1 and the record from 0: 3 is kept as 2, while 0 and an absent
  // key, as on the missile, both give -1.
  ASSERT_TRUE(Read(
      "[WeaponData001]\nReleaseAnimationID=3\nReleaseAnimationTime=1.5\n"
      "[WeaponData002]\nReleaseAnimationID=0\nReleaseAnimationTime=1.5\n"
      "[WeaponData003]\nWeaponDataType=1\n"
      "[WeaponData004]\nReleaseAnimationID=-2147483648\n"
      "[WeaponData005]\nReleaseAnimationID=2147483647\n"));
  EXPECT_EQ(At(0).munition()->ReleaseAnimationID, 2);
  EXPECT_EQ(At(0).munition()->ReleaseAnimationTime, 1.5f);
  EXPECT_EQ(At(1).munition()->ReleaseAnimationID, -1);
  EXPECT_EQ(At(2).munition()->ReleaseAnimationID, -1);
  // The ends of the number range: the lowest stays "none" instead of
  // wrapping round to the highest animation.
  EXPECT_EQ(At(3).munition()->ReleaseAnimationID, -2147483647 - 1);
  EXPECT_EQ(At(4).munition()->ReleaseAnimationID, 2147483646);
}

TEST_F(WeaponReaderTest, ExportKeysCountOnlyForExportedWeapons) {
  ASSERT_TRUE(Read(
      "[WeaponData001]\nEndYear=2000\nExported=FALSE\nExportStartYear=1970\nExportEndYear=1999\n"
      "[WeaponData002]\nEndYear=2000\nExported=1\nExportStartYear=1970\n"
      "[WeaponData003]\nStartYear=70000\nAvailability=-1\nBaseQuantity=65537\n"));
  // Exported=FALSE zeroes both export years even though the keys are present; with Exported=1 the
  // absent ExportEndYear takes EndYear.
  EXPECT_EQ(At(0).header().Exported, 0);
  EXPECT_EQ(At(0).header().ExportStartYear, 0);
  EXPECT_EQ(At(0).header().ExportEndYear, 0);
  EXPECT_EQ(At(1).header().Exported, 1);
  EXPECT_EQ(At(1).header().ExportStartYear, 1970);
  EXPECT_EQ(At(1).header().ExportEndYear, 2000);  // defaults to EndYear
  // 16-bit fields keep the low 16 bits.
  EXPECT_EQ(At(2).header().StartYear, static_cast<std::int16_t>(70000 & 0xFFFF));
  EXPECT_EQ(At(2).header().Availability, -1);
  EXPECT_EQ(At(2).header().BaseQuantity, 1);
}

TEST_F(WeaponReaderTest, TextsAreCutToTheirFieldsAndMalformedNumbersReadAsZero) {
  const std::string long_name(70, 'N');
  const std::string long_full(200, 'F');
  ASSERT_TRUE(Read("[WeaponData001]\nTypeName=" + long_name + "\nFullName=" + long_full +
                   "\nMass=heavy\nDiameter=0.5m\nGuidanceType=x4\n"));
  // TypeName holds 63 bytes and FullName 127, each cut so that the terminating zero still fits.
  EXPECT_EQ(TextOf(At(0).header().TypeName), long_name.substr(0, 63));
  EXPECT_EQ(TextOf(At(0).header().FullName), long_full.substr(0, 127));
  // A number is read from the start of the text: heavy and x4 give 0, and 0.5m gives 0.5.
  EXPECT_EQ(At(0).header().Mass, 0.0f);
  EXPECT_EQ(At(0).header().Diameter, 0.5f);
  EXPECT_EQ(At(0).munition()->GuidanceType, 0);
}

TEST_F(WeaponReaderTest, KeepsKeysTheDataTypeDoesNotUseInFileOrder) {
  ASSERT_TRUE(Read(
      "[WeaponData001]\nWeaponDataType=3\nPaintScheme=grey\nGunTypeName=G\nEjectShells=0\n"
      "EjectPosition=1,2,3\nStoreType=4\nnote = two  words \n"
      "[WeaponData002]\nWeaponDataType=1\nSustainerDuration=5\nrocket01position=1,1,1\n"));
  // A gun pod uses GunTypeName, EjectShells and EjectPosition, so three keys remain in file order;
  // a value loses its surrounding blanks but keeps inner ones, and a kept name keeps its own case.
  const auto &kept = At(0).kept_keys();
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept[0].name, "PaintScheme");
  EXPECT_EQ(kept[0].value, "grey");
  // A key of another data type is not this one's.
  EXPECT_EQ(kept[1].name, "StoreType");
  EXPECT_EQ(kept[2].name, "note");
  EXPECT_EQ(kept[2].value, "two  words");
  // Sustainer keys without the sustainer bit are the missile's own and are
  // dropped; a rocket position is not a missile key.
  ASSERT_EQ(At(1).kept_keys().size(), 1u);
  EXPECT_EQ(At(1).kept_keys()[0].name, "rocket01position");
}

TEST(WeaponReadReport, ListsEverySectionThatIsNotReadWithItsLineAndReason) {
  struct Case {
    const char *fixture;
    std::int32_t weapons;
    bool no_weapon_data;
    const char *skipped;  // DescribeSkippedSections of the report
  };
  // Each expected string is DescribeSkippedSections with room for 10 entries: one line per
  // section, naming it, its line and why it was not read.
  const Case cases[] = {
      {"gap.ini", 2, false,
       "[WeaponData004] line 13: after the gap in the numbering: WeaponData003 is missing\n"
       "[WeaponData005] line 17: after the gap in the numbering: WeaponData003 is missing\n"},
      {"unknown_type.ini", 2, false, "[WeaponData002] line 6: WeaponDataType 7 is not a data type (0 to 6)\n"},
      {"not_weapons.ini", 0, true, "[Ordwright] line 2: not a weapon section\n"},
      {"mixed.ini", 1, false,
       "[Notes] line 1: not a weapon section\n[weapondata2] line 8: not a weapon section\n"},
      {"one_of_each.ini", 7, false, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.fixture);
    WeaponList list;
    WeaponReadReport report;
    (void)ReadWeaponDataFile(Fixture(c.fixture), list, &report);
    EXPECT_TRUE(report.loaded);
    EXPECT_EQ(report.error, 0);
    EXPECT_FALSE(report.blank);
    EXPECT_EQ(report.weapons, c.weapons);
    EXPECT_EQ(list.Count(), c.weapons);
    EXPECT_EQ(report.HoldsNoWeaponData(), c.no_weapon_data);
    EXPECT_EQ(DescribeSkippedSections(report.skipped, 10), c.skipped);
  }
}

TEST(WeaponReadReport, SectionsOfAnIncludedFileNameThatFileAndLongListsAreCut) {
  TemporaryFolder folder;
  WriteFileBytes(folder / "top.ini", "[WeaponData001]\r\nTypeName=A\r\n#include " + folder / "more.ini" + "\r\n");
  WriteFileBytes(folder / "more.ini", "\r\n[WeaponData003]\r\n\r[Extra]\n");
  WeaponList list;
  WeaponReadReport report;
  ASSERT_TRUE(ReadWeaponDataFile(folder / "top.ini", list, &report));
  ASSERT_EQ(report.skipped.size(), 2u);
  EXPECT_EQ(report.skipped[0].reason, SkipReason::kAfterGap);
  EXPECT_EQ(report.skipped[1].reason, SkipReason::kNotWeaponSection);
  const std::string more = folder / "more.ini";
  // With room for one entry, each line starts with the indent and the rest are summed up as a
  // count; entries from an included file name that file, and those of the top file do not.
  EXPECT_EQ(DescribeSkippedSections(report.skipped, 1, "  "),
            "  [WeaponData003] in " + more + " line 2: after the gap in the numbering: WeaponData002 is missing\n"
            "  ... and 1 more\n");
  EXPECT_EQ(DescribeSkippedSections(report.skipped, 2),
            "[WeaponData003] in " + more + " line 2: after the gap in the numbering: WeaponData002 is missing\n"
            "[Extra] in " + more + " line 4: not a weapon section\n");
}

// An include that does not load is a loss as a skipped section is: listed
// first, at its directive's line, with where it was looked for and why.
TEST(WeaponReadReport, IncludesThatDoNotLoadAreListedFirst) {
  TemporaryFolder folder;
  const std::string more = folder / "more.ini";
  const std::string gone = folder / "gone.ini";
  WriteFileBytes(folder / "top.ini",
                 "[WeaponData001]\r\nTypeName=A\r\nWeaponDataType=0\r\n[Extra]\r\n#include " + more +
                     "\r\n#include " + folder / "self.ini" + "\r\n");
  WriteFileBytes(more, "[WeaponData002]\r\nTypeName=B\r\nWeaponDataType=0\r\n#include " + gone + "\r\n");
  WeaponList list;
  WeaponReadReport report;
  // Top includes more.ini, which loads, and then self.ini, which does not exist yet; more.ini
  // includes gone.ini. Failed includes are listed first in the order met, gone.ini before
  // self.ini, then the [Extra] section.
  ASSERT_TRUE(ReadWeaponDataFile(folder / "top.ini", list, &report));
  EXPECT_EQ(report.weapons, 2);
  ASSERT_EQ(report.skipped.size(), 3u);
  EXPECT_EQ(report.skipped[0].reason, SkipReason::kIncludeNotLoaded);
  EXPECT_TRUE(HasIncludeNotLoaded(report.skipped));
  EXPECT_EQ(DescribeSkippedSections(report.skipped, 3),
            "#include " + gone + " in " + more + " line 4: " + gone +
                ": No such file or directory\n"
                "#include " +
                folder / "self.ini" + " line 6: " + folder / "self.ini" +
                ": No such file or directory\n"
                "[Extra] line 4: not a weapon section\n");

  // A file that includes itself holds nothing more: nothing is missing.
  WriteFileBytes(more, "[WeaponData002]\r\nTypeName=B\r\nWeaponDataType=0\r\n#include " + more + "\r\n");
  WriteFileBytes(folder / "self.ini", "[WeaponData001]\r\nTypeName=A\r\nWeaponDataType=0\r\n#include " +
                                          folder / "top.ini" + "\r\n");
  list.DeleteAll();
  // The same report is reused and comes back with a single entry, so the reader empties its
  // skipped list first; both include cycles end without a loss, leaving [Extra] alone.
  ASSERT_TRUE(ReadWeaponDataFile(folder / "top.ini", list, &report));
  ASSERT_EQ(report.skipped.size(), 1u);
  EXPECT_FALSE(HasIncludeNotLoaded(report.skipped));
}

TEST(WeaponReadReport, LoadedBlankOrNotLoadedWithTheReason) {
  TemporaryFolder folder;
  WriteFileBytes(folder / "empty.ini", "");
  WriteFileBytes(folder / "blanks.ini", " \r\n\t\r\n");
  WriteFileBytes(folder / "text.ini", "Fuel loads for the spring campaign\r\n");
  struct Case {
    const char *name;
    bool loaded;
    bool blank;
    int error;
    bool no_weapon_data;
  };
  const Case cases[] = {
      {"empty.ini", true, true, 0, false},
      {"blanks.ini", true, true, 0, false},
      {"text.ini", true, false, 0, true},
      {"missing.ini", false, false, ENOENT, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    WeaponList list;
    // The list already holds a record, so every case returns true, even when the file adds nothing
    // or is missing.
    list.Add(WeaponRecord::Create(WeaponDataType::kBomb));
    WeaponReadReport report;
    report.weapons = 99;  // overwritten
    EXPECT_TRUE(ReadWeaponDataFile(folder / c.name, list, &report));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(report.loaded, c.loaded);
    EXPECT_EQ(report.blank, c.blank);
    EXPECT_EQ(report.error, c.error);
    EXPECT_EQ(report.weapons, 0);
    // HoldsNoWeaponData is true only for a file that loaded with text but no weapon sections, not
    // for a blank or missing one.
    EXPECT_EQ(report.HoldsNoWeaponData(), c.no_weapon_data);
    EXPECT_TRUE(report.skipped.empty());
    // A failed load gives the path followed by the system's message for ENOENT.
    EXPECT_EQ(report.failure, c.loaded ? "" : folder / c.name + ": No such file or directory");
  }
}

}  // namespace
}  // namespace ordwright
