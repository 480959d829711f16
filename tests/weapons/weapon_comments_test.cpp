// What a save keeps beside the data: comment lines in their places and the
// file's line ends.
#include <string>

#include <gtest/gtest.h>

#include "tests/weapons/weapon_file_test_support.h"
#include "weapons/weapon_list.h"
#include "weapons/weapon_reader.h"
#include "weapons/weapon_record.h"
#include "weapons/weapon_writer.h"

namespace ordwright {
namespace {

using testing::CrLf;
using testing::ReadFileBytes;
using testing::TemporaryFolder;
using testing::WriteFileBytes;

// A rack and a tank with comments at the top, before keys the writer puts
// elsewhere, between sections and at the end.
constexpr const char *kCommented =
    "; Weapon pack 2.1 by a modder\n"
    ";   thanks to everyone\n"
    "\n"
    "[WeaponData001]\n"
    "WeaponDataType=5\n"
    "; raised for the new model\n"
    "Mass=250\n"
    "TypeName=TANK1\n"
    "; about the fuel\n"
    "\n"
    "; second line of it\n"
    "MaxFuelAmount=1000\n"
    "; a key the tank does not write\n"
    "SeekerRange=5\n"
    "\n"
    "; the racks follow\n"
    "\n"
    "[WeaponData002]\n"
    "TypeName=RACK\n"
    "WeaponDataType=6\n"
    "; the end\n";

// The saved text of the tank, with the writer's keys elided to "...".
constexpr const char *kTankSaved =
    "; Weapon pack 2.1 by a modder\n"
    ";   thanks to everyone\n"
    "\n"
    "[WeaponData001]\n"
    "TypeName=TANK1\n"
    "FullName=\n"
    "ModelName=\n"
    "; raised for the new model\n"
    "Mass=250.000000\n";

class WeaponCommentsTest : public ::testing::Test {
 protected:
  std::string Save(WeaponList &list) {
    EXPECT_TRUE(WriteWeaponDataFile(folder_ / "out.ini", list));
    return ReadFileBytes(folder_ / "out.ini");
  }
  void Read(std::string_view text, WeaponList &list) {
    WriteFileBytes(folder_ / "in.ini", text);
    ASSERT_TRUE(ReadWeaponDataFile(folder_ / "in.ini", list));
  }

  TemporaryFolder folder_;
};

TEST_F(WeaponCommentsTest, CommentsStayBeforeTheirHeaderOrKey) {
  WeaponList list;
  Read(kCommented, list);
  const std::string saved = Save(list);
  EXPECT_EQ(saved.substr(0, std::string(kTankSaved).size()), kTankSaved);
  EXPECT_NE(saved.find("ExportAvailability=0\nWeaponDataType=5\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("; about the fuel\n\n; second line of it\nMaxFuelAmount=1000.000000\n"
                       "Asymmetrical=FALSE\n; a key the tank does not write\nSeekerRange=5\n\n"
                       "; the racks follow\n\n[WeaponData002]\n"),
            std::string::npos)
      << saved;
  EXPECT_EQ(saved.substr(saved.size() - 34), "MaxFuelAmount=0.000000\n; the end\n\n");

  // Its own output saves to the same bytes.
  WeaponList again;
  Read(saved, again);
  EXPECT_EQ(Save(again), saved);
}

TEST_F(WeaponCommentsTest, DeletedWeaponTakesItsCommentsAndAnEditKeepsThem) {
  WeaponList list;
  Read(kCommented, list);
  list.Seek(1);
  ASSERT_TRUE(list.DeleteCurrent());
  list.Seek(0);
  list.Current()->header().Mass = 300;
  const std::string saved = Save(list);
  EXPECT_NE(saved.find("; raised for the new model\nMass=300.000000\n"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("the end"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("[WeaponData002]"), std::string::npos) << saved;
  EXPECT_EQ(saved.substr(0, 30), std::string(kTankSaved).substr(0, 30));
  // The block before the deleted weapon's header went with it.
  EXPECT_EQ(saved.find("; the racks follow"), std::string::npos) << saved;

  // A deleted first weapon leaves the file's opening comments at the top.
  WeaponList second;
  Read(kCommented, second);
  second.Seek(0);
  ASSERT_TRUE(second.DeleteCurrent());
  const std::string rest = Save(second);
  EXPECT_EQ(rest.rfind("; Weapon pack 2.1 by a modder\n;   thanks to everyone\n\n"
                       "; the racks follow\n\n[WeaponData001]\nTypeName=RACK\n",
                       0),
            0u)
      << rest;
  EXPECT_EQ(rest.find("raised"), std::string::npos) << rest;
}

TEST_F(WeaponCommentsTest, LineEndsFollowTheFile) {
  struct Case {
    const char *name;
    std::string text;
    const char *line_end;
  };
  const std::string plain = "[WeaponData001]\nTypeName=A\nWeaponDataType=5\n";
  const Case cases[] = {
      {"LF", plain, "\n"},
      {"CR LF", CrLf(plain), "\r\n"},
      {"mixed", "[WeaponData001]\r\nTypeName=A\nWeaponDataType=5\n", "\r\n"},
      {"CR", "[WeaponData001]\rTypeName=A\rWeaponDataType=5\r", "\r\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    WeaponList list;
    Read(c.text, list);
    const std::string saved = Save(list);
    EXPECT_EQ(saved.rfind(std::string("[WeaponData001]") + c.line_end + "TypeName=A" + c.line_end, 0), 0u);
    EXPECT_EQ(saved.find('\r') == std::string::npos, std::string_view(c.line_end) == "\n");
  }
  // A new list saves as a new file: CR LF.
  WeaponList fresh;
  fresh.Add(WeaponRecord::Create(WeaponDataType::kFuelTank));
  EXPECT_EQ(Save(fresh).rfind("[WeaponData001]\r\n", 0), 0u);
}

TEST_F(WeaponCommentsTest, WeaponsAppendedToAListTakeNoLayout) {
  WeaponList list;
  list.Add(WeaponRecord::Create(WeaponDataType::kFuelTank));
  Read(kCommented, list);
  EXPECT_TRUE(list.layout().opening_comments.empty());
  EXPECT_FALSE(list.layout().lf_line_ends);
}

}  // namespace
}  // namespace ordwright
