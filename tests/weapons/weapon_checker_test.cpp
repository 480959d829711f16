/*
 * Checks the weapon file checker, which reads weapon data text as the reader does and reports each
 * surprise as a finding with file, line, severity, section and message. CheckWeaponText works on
 * text in memory and delivers findings either as a vector or through a callback.
 * CheckWeaponDataFile reads from disk, follows #include lines and returns a Status for the file
 * itself. FormatFinding renders one finding as a compiler-style line. The tests pin each kind of
 * finding, show that the example file and a fresh save give none, and trace line counting across
 * line endings, includes and many sections.
 */
#include "weapons/weapon_checker.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/weapons/weapon_file_test_support.h"
#include "weapons/weapon_file_keys.h"
#include "weapons/weapon_list.h"
#include "weapons/weapon_record.h"
#include "weapons/weapon_writer.h"

namespace ordwright {
namespace {

using testing::SourceDir;
using testing::TemporaryFolder;
using testing::WriteFileBytes;

// One weapon section named GBU12 of data type `type`; its further keys start
// at line 4.
std::string Weapon(std::string_view type, std::string_view keys) {
  return "[WeaponData001]\nTypeName=GBU12\nWeaponDataType=" + std::string(type) + "\n" + std::string(keys);
}

// Joins the formatted findings one per line. The result serves as failure text, and an empty
// result means there was no finding.
std::string Lines(const std::vector<CheckFinding> &findings) {
  std::string lines;
  for (const CheckFinding &finding : findings) lines += FormatFinding(finding) + "\n";
  return lines;
}

// One table row: the text to check and the single finding it must give.
struct FindingCase {
  const char *kind;
  std::string text;
  std::int32_t line;
  CheckSeverity severity;
  const char *section;
  std::string message;
};

// 130 bytes, three more than the 127 bytes FullName holds.
const std::string kLong = std::string(130, 'x');

TEST(WeaponCheckerTest, EachKindOfFindingHasItsLineSeverityAndMessage) {
  const FindingCase cases[] = {
      {"gap", "[WeaponData001]\nTypeName=A\nMass=1\nWeaponDataType=0\n[WeaponData003]\nTypeName=C\n[WeaponData004]\n",
       5, CheckSeverity::kError, "WeaponData003",
       "not read: there is no [WeaponData002], and the weapon sections numbered after the gap are never read "
       "(2 sections)"},
      {"data type", Weapon("9", "Mass=1\n"), 3, CheckSeverity::kError, "WeaponData001",
       "`WeaponDataType` 9 is not a data type (0 to 6): the section is not read"},
      {"repeated header", Weapon("0", "Mass=1\n[weapondata001]\nMass=2\n"), 5, CheckSeverity::kError, "weapondata001",
       "repeated section header: the keys under it are not read; the section of this name at line 1 is read"},
      {"not a weapon section", Weapon("0", "Mass=1\n[Notes]\nA=1\n"), 5, CheckSeverity::kError, "Notes",
       "not a weapon section: it is not read, and saving does not write it back"},
      {"text after the header", Weapon("0", "Mass=1\n[WeaponData002] ; second\n"), 5, CheckSeverity::kError,
       "WeaponData002] ; second",
       "the header has text after `]`, which becomes part of the section's name: not a weapon section: it is not "
       "read, and saving does not write it back"},
      {"names equal without case", Weapon("0", "Mass=1\n[WeaponData002]\nTypeName=gbu12\nWeaponDataType=0\nMass=1\n"),
       6, CheckSeverity::kWarning, "WeaponData002",
       "`gbu12` and `GBU12` of [WeaponData001] at line 2 are one name without regard to case: look-ups by name "
       "find the first"},
      {"empty name", "[WeaponData001]\nTypeName=\nWeaponDataType=0\nMass=1\n", 2, CheckSeverity::kWarning,
       "WeaponData001", "`TypeName` is empty: the weapon has no name"},
      {"misspelled key", Weapon("0", "Mass=1\nExplosive=90\n"), 5, CheckSeverity::kError, "WeaponData001",
       "`Explosive` is not read; did you mean `Explosives`?"},
      {"key of another data type", Weapon("0", "Mass=1\nNumRockets=4\n"), 5, CheckSeverity::kWarning,
       "WeaponData001", "`NumRockets` is not read for a Bomb; it is a key of: Rocket Pod"},
      {"sustainer key without the bit", Weapon("1", "Mass=1\nCapabilityFlags=0x00000001\nSustainerAccel=30\n"), 6,
       CheckSeverity::kWarning, "WeaponData001",
       "`SustainerAccel` is ignored: `CapabilityFlags` has no sustainer bit (0x10000000)"},
      {"export key, not exported", Weapon("0", "Mass=1\nExported=FALSE\nExportEndYear=1999\n"), 6,
       CheckSeverity::kWarning, "WeaponData001", "`ExportEndYear` is ignored: the weapon is not Exported"},
      {"rocket row beyond NumRockets",
       Weapon("2", "Mass=1\nNumRockets=2\nRocket01Position=0,0,0\nRocket02Position=0,0,0\nRocket03Position=1,2,3\n"),
       8, CheckSeverity::kWarning, "WeaponData001", "`Rocket03Position` is ignored: `NumRockets` is 2"},
      {"row past the last one", Weapon("6", "Mass=1\nNumWeapons=0\nAttachment07Angle=0,0,0\n"), 6,
       CheckSeverity::kError, "WeaponData001", "`Attachment07Angle` is not read: a weapons rack holds at most 6 weapons"},
      {"clamped", Weapon("2", "Mass=1\nNumRockets=-4\n"), 5, CheckSeverity::kWarning, "WeaponData001",
       "`NumRockets`: -4 is below 0: read as 0"},
      {"text after a number", Weapon("0", "Mass=12,5\n"), 4, CheckSeverity::kWarning, "WeaponData001",
       "`Mass`: the text `,5` after the number is ignored: read as 12"},
      {"not a number", Weapon("0", "Mass=heavy\n"), 4, CheckSeverity::kWarning, "WeaponData001",
       "`Mass`: `heavy` is not a number: read as 0"},
      {"beyond 32 bits", Weapon("0", "Mass=1\nWarheadType=8\nClusterBomblets=4294967296\n"), 6, CheckSeverity::kWarning,
       "WeaponData001", "`ClusterBomblets`: `4294967296` is beyond 32 bits: read as 2147483647"},
      {"beyond 16 bits", Weapon("0", "Mass=1\nStartYear=70000\n"), 5, CheckSeverity::kWarning, "WeaponData001",
       "`StartYear`: 70000 does not fit in 16 bits: read as 4464"},
      {"octal", Weapon("1", "Mass=1\nCapabilityFlags=010\n"), 5, CheckSeverity::kWarning, "WeaponData001",
       "`CapabilityFlags`: a leading 0 makes `010` octal: read as 0x00000008"},
      {"short triple", Weapon("1", "Mass=1\nBoosterPosition=1.5\n"), 5, CheckSeverity::kWarning, "WeaponData001",
       "`BoosterPosition`: needs three numbers separated by commas: read as 0,0,0"},
      {"triple with a gap and a fourth number", Weapon("1", "Mass=1\nBoosterPosition=1,,3m,4\n"), 5,
       CheckSeverity::kWarning, "WeaponData001",
       "`BoosterPosition`: a number is missing between commas: read as 0; the text `m` after the number is "
       "ignored; the text after the third number is ignored"},
      {"unknown nation and rack code", Weapon("6", "Mass=1\nAttachmentType=nato, Atlantis\nWeaponsRackType=2IR\n"),
       5, CheckSeverity::kWarning, "WeaponData001", "`AttachmentType`: `Atlantis` is no nation name: ignored"},
      {"unknown rack code", Weapon("6", "Mass=1\nWeaponsRackType=QUAD\n"), 5, CheckSeverity::kWarning,
       "WeaponData001", "`WeaponsRackType`: `QUAD` is no rack code: read as none (0)"},
      {"text too long", Weapon("0", "Mass=1\nFullName=" + kLong + "\n"), 5, CheckSeverity::kWarning,
       "WeaponData001",
       ("`FullName`: the text is 130 bytes long and the field holds 127: cut after byte 127, read as `" +
        std::string(127, 'x') + "`")
},
      {"repeated key", Weapon("0", "Mass=1\nMass=2\n"), 5, CheckSeverity::kWarning, "WeaponData001",
       "`Mass` is repeated: the one at line 4 is read and this one is ignored"},
      {"missing TypeName", "[WeaponData001]\nWeaponDataType=0\nMass=1\n", 1, CheckSeverity::kWarning,
       "WeaponData001", "there is no `TypeName`: the weapon has no name"},
      {"missing WeaponDataType", "[WeaponData001]\nTypeName=GBU12\nMass=1\n", 1, CheckSeverity::kWarning,
       "WeaponData001", "there is no `WeaponDataType`: read as a Bomb (0)"},
      {"missing Mass", Weapon("0", ""), 1, CheckSeverity::kWarning, "WeaponData001", "there is no `Mass`: read as 0"},
      {"'#' line in a section", Weapon("0", "Mass=1\n# wings\nDiameter=1\nLength=2\n"), 6, CheckSeverity::kError,
       "WeaponData001",
       "the `#` line at line 5 ends the section's keys (comments start with `;`): this line and the 1 after it are "
       "not read"},
      {"key before the first section", "Mass=1\n" + Weapon("0", "Mass=1\n"), 1, CheckSeverity::kError, "",
       "key line before the first section: it is not read"},
      {"line without '='", Weapon("0", "Mass=1\nheavy bomb\n"), 5, CheckSeverity::kError, "WeaponData001",
       "the line has no `=`: it is not read"},
      {"key line without '='", Weapon("0", "Mass=1\nDiameter 0.3\n"), 5, CheckSeverity::kError, "WeaponData001",
       "the line has no `=`: it is not read; did you mean `Diameter=0.3`?"},
      {"comment after a value", Weapon("0", "Mass=1\nModelName=gp250 ; new model\n"), 5, CheckSeverity::kWarning,
       "WeaponData001",
       "`ModelName`: `; new model` is part of the value, not a comment (only a line that starts with `;` is one): "
       "read as `gp250 ; new model`"},
      {"invisible character", Weapon("0", "Mass=1\nModelName=gp\xC2\xA0" "250\n"), 5, CheckSeverity::kWarning,
       "WeaponData001", "`ModelName`: `gpU+00A0" "250` holds an invisible character, which is part of the value as it reads"},
      {"rows missing below the count", Weapon("2", "Mass=1\nNumRockets=2\nRocket01Position=0,0,0\n"), 5,
       CheckSeverity::kWarning, "WeaponData001",
       "`NumRockets` is 2 but the section has no `Rocket02Position`: it reads as 0,0,0, and saving writes it so"},
      {"hexadecimal key in decimal", Weapon("1", "Mass=1\nCapabilityFlags=400\n"), 5, CheckSeverity::kWarning,
       "WeaponData001",
       "`CapabilityFlags`: `400` has no `0x` and is read as a decimal number (write `0x400` if you meant "
       "hexadecimal): read as 0x00000190"},
      {"beyond the signed range", Weapon("0", "Mass=1\nEODisplayFlags=2416181506\n"), 5, CheckSeverity::kWarning,
       "WeaponData001",
       "`EODisplayFlags`: `2416181506` is beyond the largest number this key holds (2147483647): read as "
       "2147483647"},
      {"mistyped header number", Weapon("0", "Mass=1\n[WeaponData47]\n"), 5, CheckSeverity::kError, "WeaponData47",
       "not a weapon section: it is not read, and saving does not write it back; did you mean `[WeaponData047]`?"},
      {"misspelled header", Weapon("0", "Mass=1\n[WeaponDta002]\n"), 5, CheckSeverity::kError, "WeaponDta002",
       "not a weapon section: it is not read, and saving does not write it back; did you mean `[WeaponData002]`?"},
      {"release animation time without an animation", Weapon("0", "Mass=1\nReleaseAnimationTime=2\n"), 5,
       CheckSeverity::kWarning, "WeaponData001",
       "`ReleaseAnimationTime` does nothing without a release animation (`ReleaseAnimationID` is 0 or missing), "
       "and saving does not write it back"},
      {"no weapon section", "; notes\nplain text\n", 1, CheckSeverity::kError, "",
       "the file has no weapon section (`[WeaponData001]`, `[WeaponData002]`, ...): no weapon is read from it, "
       "and the editor does not open it"},
      {"UTF-16", std::string("\xFF\xFE[\0W\0", 6), 1, CheckSeverity::kError, "",
       "the file is UTF-16 text, which the reader does not read: every other byte is a NUL, which ends a line, and "
       "no weapon is read; save it as UTF-8 without a byte order mark"},
      // Notes: read as written, but no weapon can mean it.
      {"negative mass", Weapon("0", "Mass=-5\n"), 4, CheckSeverity::kNote, "WeaponData001",
       "`Mass`: -5 is below 0, which no weapon can mean"},
      {"not a number", Weapon("0", "Mass=nan\n"), 4, CheckSeverity::kNote, "WeaponData001",
       "`Mass`: read as not a number (nan), which no weapon can mean"},
      {"infinity", Weapon("0", "Mass=inf\n"), 4, CheckSeverity::kNote, "WeaponData001",
       "`Mass`: read as infinity, which no weapon can mean"},
      {"code outside its table", Weapon("0", "Mass=1\nGuidanceType=20\n"), 5, CheckSeverity::kNote, "WeaponData001",
       "`GuidanceType`: 20 is not one of the values a weapon can mean (0 to 13)"},
      {"store type outside its table", Weapon("4", "Mass=1\nStoreType=9\n"), 5, CheckSeverity::kNote,
       "WeaponData001", "`StoreType`: 9 is not one of the values a weapon can mean (0 to 6)"},
      {"bomblets without a cluster warhead", Weapon("0", "Mass=1\nWarheadType=0\nClusterBomblets=40\n"), 6,
       CheckSeverity::kNote, "WeaponData001",
       "`ClusterBomblets` counts only for a cluster warhead (`WarheadType` 8 to 13), and `WarheadType` is 0"},
      {"missile guidance on a bomb", Weapon("0", "Mass=1\nGuidanceType=10\n"), 5, CheckSeverity::kNote,
       "WeaponData001", "`GuidanceType` 10 is a missile's guidance; a Bomb is guided by 0, 4, 5, 6 or 8"},
      {"launch ranges crossed", Weapon("1", "Mass=1\nMinLaunchRange=9000\nMaxLaunchRange=900\n"), 5,
       CheckSeverity::kNote, "WeaponData001",
       "`MinLaunchRange` `9000` is more than `MaxLaunchRange` `900`: the missile has no range it can be "
       "launched at"},
      {"end before start", Weapon("0", "Mass=1\nStartYear=1980\nEndYear=1970\n"), 6, CheckSeverity::kNote,
       "WeaponData001", "`EndYear` 1970 is before `StartYear` 1980: the weapon is never in service"},
  };
  // ASSERT_EQ leaves the whole test at the first case with a different number of findings, so
  // later cases are not run. Lines then shows what was found.
  for (const FindingCase &c : cases) {
    SCOPED_TRACE(c.kind);
    const std::vector<CheckFinding> findings = CheckWeaponText("w.ini", c.text);
    ASSERT_EQ(findings.size(), 1u) << Lines(findings);
    EXPECT_EQ(findings[0].file, "w.ini");
    EXPECT_EQ(findings[0].line, c.line);
    EXPECT_EQ(findings[0].severity, c.severity);
    EXPECT_EQ(findings[0].section, c.section);
    EXPECT_EQ(findings[0].message, c.message);
  }
}

// Each finding is reported through ADD_FAILURE rather than one size check, so a failing run lists
// them all.
TEST(WeaponCheckerTest, ExampleFileHasNothingToReport) {
  std::vector<CheckFinding> findings;
  ASSERT_TRUE(CheckWeaponDataFile(SourceDir() + "/examples/weapons.ini", findings).ok());
  for (const CheckFinding &finding : findings) ADD_FAILURE() << FormatFinding(finding);
}

// Whatever a save writes, with every conditional group of keys in use, reads
// back without a surprise.
TEST(WeaponCheckerTest, SavedWeaponsOfEveryDataTypeHaveNothingToReport) {
  // One record per data type code, each with its conditional groups on: export years, the
  // sustainer flag, three rockets, ejected shells, a store with a display flag, an asymmetrical
  // tank and a rack holding two weapons.
  WeaponList list;
  for (int code = 0; code < kWeaponDataTypeCount; ++code) {
    std::unique_ptr<WeaponRecord> record = WeaponRecord::Create(code);
    WeaponHeader &header = record->header();
    CopyText(header.TypeName, "T" + std::to_string(code));
    header.Mass = 10.0f;
    header.Exported = 1;
    header.ExportEndYear = 1999;
    if (auto *missile = record->TryAs<MissileData>()) missile->CapabilityFlags = capability_flags::kSustainer;
    if (auto *pod = record->TryAs<RocketPodData>()) pod->NumRockets = 3;
    if (auto *gun = record->TryAs<GunPodData>()) gun->EjectShells = 1;
    if (auto *store = record->TryAs<MiscStoreData>()) {
      store->StoreType = 3;
      store->EODisplayFlags = eo_display_flags::kDualFov;
    }
    if (auto *tank = record->TryAs<FuelTankData>()) tank->Asymmetrical = 1;
    if (auto *rack = record->TryAs<WeaponsRackData>()) rack->NumWeapons = 2;
    list.Add(std::move(record));
  }
  TemporaryFolder folder;
  ASSERT_TRUE(WriteWeaponDataFile(folder / "saved.ini", list).ok());
  std::vector<CheckFinding> findings;
  ASSERT_TRUE(CheckWeaponDataFile(folder / "saved.ini", findings).ok());
  EXPECT_TRUE(findings.empty()) << Lines(findings);
}

// A byte order mark hides the first header: the keys under it read as lines
// before any section.
TEST(WeaponCheckerTest, ByteOrderMarkIsNamedAtTheFirstLine) {
  const std::vector<CheckFinding> findings =
      CheckWeaponText("w.ini", "\xEF\xBB\xBF[WeaponData001]\nTypeName=A\nMass=1\n");
  ASSERT_EQ(findings.size(), 3u) << Lines(findings);
  EXPECT_EQ(findings[0].line, 1);
  EXPECT_EQ(findings[0].severity, CheckSeverity::kError);
  EXPECT_EQ(findings[0].message,
            "the file starts with a UTF-8 byte order mark, which the reader takes as text on the first line: "
            "`[WeaponData001]` is not read as a section header, and its keys are lost; save the file as UTF-8 "
            "without a byte order mark");
  EXPECT_EQ(findings[2].line, 2);
}

// Values read as their writer meant them, spelled otherwise than a save
// spells them.
TEST(WeaponCheckerTest, ValuesReadAsMeantAreNoFinding) {
  // Each key is added to a type 1 section and reads as its writer meant, though a save would spell
  // it otherwise. Here 7 means the same in decimal and hex, unlike the 400 in the table.
  for (const char *keys : {"StartYear=1975.0\n", "GuidanceType=10.000000\n", "CapabilityFlags=7\n",
                           "BoosterPosition=nan,0,0\nSustainerPosition=nan,0,0\n", "ModelName=gp250;b\n"}) {
    SCOPED_TRACE(keys);
    EXPECT_EQ(Lines(CheckWeaponText("w.ini", Weapon("1", "Mass=1\n" + std::string(keys)))), "");
  }
}

TEST(WeaponCheckerTest, CountsLinesEndedByCrLfLfOrCr) {
  const std::vector<CheckFinding> findings =
      CheckWeaponText("w.ini", "[WeaponData001]\r\nTypeName=A\rWeaponDataType=0\nMass=1\r\n\r\nExplosive=1\r");
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].line, 6);
}

// In the second call DragAreaMultiplier is 4 instead of 1, and SustainerPosition ends in 4 where
// BoosterPosition ends in 3. These give the two findings.
TEST(WeaponCheckerTest, WhatSavingWritesAnywayIsNoFinding) {
  // Export, sustainer and drag keys that hold what a save writes for them.
  EXPECT_TRUE(CheckWeaponText("w.ini", Weapon("1", "Mass=1\nExported=FALSE\nExportStartYear=0\n"
                                                   "DragAreaMultiplier=1.000000\nBoosterPosition=1,2,3\n"
                                                   "SustainerAccel=0.000000\nSustainerEffectName=\n"
                                                   "SustainerPosition=1.0,2.0,3.0\nPaintScheme=grey\n"))
                  .empty());
  // The same keys with values the reader passes over.
  EXPECT_EQ(CheckWeaponText("w.ini", Weapon("1", "Mass=1\nDragAreaMultiplier=4\nBoosterPosition=1,2,3\n"
                                                 "SustainerPosition=1,2,4\n"))
                .size(),
            2u);
}

// Names seen long before are still found once many others have been added.
TEST(WeaponCheckerTest, FindsRepeatsAmongManySections) {
  std::string text;
  for (int n = 1; n <= 300; ++n) {
    text += "[" + WeaponSectionName(n) + "]\nTypeName=W" + std::to_string(n) + "\nWeaponDataType=0\nMass=1\n";
  }
  const std::int32_t line = 300 * 4 + 1;
  text += "[weapondata007]\nMass=2\n[Notes]\nA=1\n";
  text.replace(text.find("TypeName=W299\n"), 14, "TypeName=w5\n");
  const std::vector<CheckFinding> findings = CheckWeaponText("w.ini", text);
  ASSERT_EQ(findings.size(), 3u) << Lines(findings);
  EXPECT_EQ(findings[0].line, 298 * 4 + 2);
  EXPECT_EQ(findings[0].message,
            "`w5` and `W5` of [WeaponData005] at line 18 are one name without regard to case: look-ups by "
            "name find "
            "the first");
  EXPECT_EQ(findings[1].line, line);
  EXPECT_EQ(
      findings[1].message,
      "repeated section header: the keys under it are not read; the section of this name at line 25 is read");
  EXPECT_EQ(findings[2].line, line + 2);
}

// The weapons are counted from the headers before the sections are checked:
// a header counts wherever a line can start, and a '[' inside a line starts
// nothing.
TEST(WeaponCheckerTest, CountsHeadersWhereverALineCanStart) {
  std::string text = "[WeaponData001]\nTypeName=A\nWeaponDataType=0\nMass=1\r";
  text += "[WeaponData002]\rTypeName=B\nWeaponDataType=0\nMass=1\n";
  text += std::string("\t [WeaponData003]\nTypeName=C\nWeaponDataType=0\nMass=1") + '\0';
  text += "[WeaponData004]\nTypeName=D [WeaponData005]\nWeaponDataType=0\nMass=1\n";
  text += "[WeaponData006]\nTypeName=F\nWeaponDataType=0\nMass=1\n";
  const std::vector<CheckFinding> findings = CheckWeaponText("w.ini", text);
  ASSERT_EQ(findings.size(), 1u) << Lines(findings);
  EXPECT_EQ(findings[0].line, 17);
  EXPECT_EQ(
      findings[0].message,
      "not read: there is no [WeaponData005], and the weapon sections numbered after the gap are never read "
      "(1 section)");
}

// Sections past the gap are counted once per name, however a header is
// spelled or however large its number; the repeats are findings of their own.
TEST(WeaponCheckerTest, CountsSectionsAfterTheGapOnceEach) {
  std::string text = Weapon("0", "Mass=1\n");
  text += "[WeaponData003]\n[weapondata003]\n[WeaponData900]\n[WEAPONDATA900]\n[WeaponData004]\n";
  std::string lines;
  CheckWeaponText("w.ini", text, [&lines](CheckFinding finding) { lines += FormatFinding(finding) + "\n"; });
  EXPECT_EQ(
      lines,
      "w.ini:5: error: [WeaponData003] not read: there is no [WeaponData002], and the weapon sections "
      "numbered after the gap are never read (3 sections)\n"
      "w.ini:6: error: [weapondata003] repeated section header: the keys under it are not read; the section "
      "of this name at line 5 is read\n"
      "w.ini:8: error: [WEAPONDATA900] repeated section header: the keys under it are not read; the section "
      "of this name at line 7 is read\n");
  EXPECT_EQ(lines, Lines(CheckWeaponText("w.ini", text)));
}

// The bracket holds the section and, when there is one, the weapon name. With no section the
// bracket is left out.
TEST(WeaponCheckerTest, FormatsFindingsAsCompilersDo) {
  CheckFinding finding{"w.ini", 14, "WeaponData014", "GBU12", CheckSeverity::kError, "`Explosive` is not read"};
  EXPECT_EQ(FormatFinding(finding), "w.ini:14: error: [WeaponData014 GBU12] `Explosive` is not read");
  finding.weapon.clear();
  finding.severity = CheckSeverity::kWarning;
  EXPECT_EQ(FormatFinding(finding), "w.ini:14: warning: [WeaponData014] `Explosive` is not read");
  finding.section.clear();
  EXPECT_EQ(FormatFinding(finding), "w.ini:14: warning: `Explosive` is not read");
}

// A missing file fails with the errno code ENOENT and adds no finding.
TEST(WeaponCheckerTest, FileThatCannotBeReadIsAFailure) {
  TemporaryFolder folder;
  std::vector<CheckFinding> findings;
  const Status status = CheckWeaponDataFile(folder / "missing.ini", findings);
  EXPECT_FALSE(status.ok());
  EXPECT_EQ(status.code(), ENOENT);
  EXPECT_TRUE(findings.empty());
  // No regular file: refused before it is opened, so nothing waits or grows.
  const Status zero = CheckWeaponDataFile("/dev/zero", findings);
  EXPECT_EQ(zero.message(), "/dev/zero: is a character device, not a regular file");
  // message starts with the path, while reason holds only the explanation.
  EXPECT_EQ(CheckWeaponDataFile(folder.path(), findings).reason(), "is a folder, not a regular file");
}

TEST(WeaponCheckerTest, AnIncludeThatDoesNotLoadIsAnErrorAtItsLine) {
  TemporaryFolder folder;
  const std::string path = folder / "top.ini";
  const std::string gone = folder / "gone.ini";
  WriteFileBytes(path, "[WeaponData001]\r\nTypeName=A\r\nWeaponDataType=0\r\n  #include " + gone +
                           "\r\n#include " + path + "\r\n; #include " + gone + "\r\n");
  std::vector<CheckFinding> findings;
  // The failed include is a finding, not a failed Status, because the top file itself was read.
  ASSERT_TRUE(CheckWeaponDataFile(path, findings));
  const auto error = std::find_if(findings.begin(), findings.end(),
                                  [](const CheckFinding &f) { return f.severity == CheckSeverity::kError; });
  ASSERT_NE(error, findings.end());
  EXPECT_EQ(FormatFinding(*error),
            path + ":4: error: `#include " + gone + "` is not loaded: " + gone +
                ": No such file or directory; what it holds is missing, and a save drops it");
  EXPECT_EQ(std::count_if(findings.begin(), findings.end(),
                          [](const CheckFinding &f) { return f.severity == CheckSeverity::kError; }),
            1);
}

// The sections of an included file continue the numbering of the file that
// includes it, and its findings name it.
TEST(WeaponCheckerTest, IncludedFilesAreCheckedAndNamed) {
  TemporaryFolder folder;
  const std::string path = folder / "top.ini";
  const std::string part = folder / "part.ini";
  WriteFileBytes(path, "[WeaponData001]\nTypeName=A\nWeaponDataType=0\nMass=1\n#include " + part + "\n");
  WriteFileBytes(part, "[WeaponData002]\nTypeName=B\nWeaponDataType=0\nMass=1\nExplosive=9\n");
  std::vector<CheckFinding> findings;
  ASSERT_TRUE(CheckWeaponDataFile(path, findings));
  ASSERT_EQ(findings.size(), 1u) << Lines(findings);
  EXPECT_EQ(FormatFinding(findings[0]),
            part + ":5: error: [WeaponData002 B] `Explosive` is not read; did you mean `Explosives`?");
}

}  // namespace
}  // namespace ordwright
