#include "ui/document_problems.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/ui/editor_test_support.h"
#include "tests/ui/problem_fixture.h"
#include "weapons/weapon_data_text.h"
#include "weapons/weapon_list.h"
#include "weapons/weapon_reader.h"

namespace ordwright {
namespace {

using testing::kFileWithFindings;
using testing::TemporaryFolder;

CheckFinding Finding(CheckSeverity severity, std::string section = {}, std::string weapon = {},
                     int line = 1) {
  CheckFinding finding;
  finding.severity = severity;
  finding.section = std::move(section);
  finding.weapon = std::move(weapon);
  finding.line = line;
  return finding;
}

TEST(DocumentProblems, CountTextNamesErrorsThenWarnings) {
  constexpr CheckSeverity kE = CheckSeverity::kError;
  constexpr CheckSeverity kW = CheckSeverity::kWarning;
  struct Case {
    std::vector<CheckSeverity> severities;
    const char *text;
  };
  const Case cases[] = {{{}, ""},
                        {{kE}, "1 error"},
                        {{kW}, "1 warning"},
                        {{kW, kE, kW, kE, kE, kW, kW}, "3 errors, 4 warnings"},
                        {{kW, kW}, "2 warnings"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<CheckFinding> findings;
    for (const CheckSeverity severity : c.severities) findings.push_back(Finding(severity));
    EXPECT_EQ(ProblemCountText(findings), c.text);
  }
}

TEST(DocumentProblems, FindingsOfTheFileLeadToTheRowsItsWeaponsWereReadInto) {
  TemporaryFolder folder;
  folder.Write("w.ini", kFileWithFindings);
  WeaponList list;
  WeaponReadReport report;
  ASSERT_TRUE(ReadWeaponDataFile(folder / "w.ini", list, &report));
  const DocumentProblems problems = FileProblems(folder / "w.ini", report.skipped);
  ASSERT_TRUE(problems.failure.empty()) << problems.failure;
  ASSERT_EQ(problems.findings.size(), 3u);
  EXPECT_EQ(FindingRow(problems.findings[0], problems.skipped, list), 0);
  EXPECT_EQ(FindingRow(problems.findings[1], problems.skipped, list),
            std::nullopt);  // BRAVO is not in the list
  EXPECT_EQ(FindingRow(problems.findings[2], problems.skipped, list), 1);
  // A row that holds another weapon by now is not the finding's.
  SetText(list.RecordAt(1)->header().TypeName, "DELTA");
  EXPECT_EQ(FindingRow(problems.findings[2], problems.skipped, list), std::nullopt);
  EXPECT_EQ(FindingRow(Finding(CheckSeverity::kError, "Settings"), problems.skipped, list), std::nullopt);
}

TEST(DocumentProblems, UnsavedFindingsCountTheSavedTextAndKeepTheSkippedSections) {
  TemporaryFolder folder;
  folder.Write("w.ini", kFileWithFindings);
  WeaponList list;
  WeaponReadReport report;
  ASSERT_TRUE(ReadWeaponDataFile(folder / "w.ini", list, &report));
  const DocumentProblems problems = UnsavedProblems(list, folder / "w.ini", report.skipped);
  ASSERT_TRUE(problems.failure.empty()) << problems.failure;
  EXPECT_TRUE(problems.unsaved_text);
  EXPECT_TRUE(problems.skipped.empty());  // the saved text numbers its sections without gaps
  std::vector<std::string> shown;
  for (const CheckFinding &finding : problems.findings) shown.push_back(FormatFinding(finding));
  // The misspelled key is kept and written back; the value with text after
  // it is written clean; BRAVO is dropped by the save.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_NE(shown[0].find("[WeaponData001 ALPHA] `Explosive` is not read; did you mean `Explosives`?"),
            std::string::npos)
      << shown[0];
  EXPECT_EQ(shown[1], folder / "w.ini" +
                          ":7: error: [WeaponData002] not read: WeaponDataType 9 is not a data type "
                          "(0 to 6); a save drops this section (line 7 of the file as opened)");
  // Lines count in the text a save would write.
  std::string text;
  ASSERT_TRUE(WeaponDataText(list, text));
  const std::size_t key = text.find("\nExplosive=");
  ASSERT_NE(key, std::string::npos);
  EXPECT_EQ(problems.findings[0].line,
            std::count(text.begin(), text.begin() + static_cast<long>(key), '\n') + 2);
  EXPECT_EQ(FindingRow(problems.findings[0], problems.skipped, list), 0);
}

}  // namespace
}  // namespace ordwright
