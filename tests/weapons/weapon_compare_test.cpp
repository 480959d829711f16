// Compare, change file, apply and merge over weapon lists built in memory.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "weapons/weapon_change_file.h"
#include "weapons/weapon_diff.h"
#include "weapons/weapon_key_lines.h"
#include "weapons/weapon_merge.h"
#include "weapons/weapon_patch.h"
#include "weapons/weapon_record.h"

namespace ordwright {
namespace {

// A fuel tank named `name` with the extra key lines given (a later line of
// a key replaces the earlier one).
std::unique_ptr<WeaponRecord> Tank(const std::string &name, std::vector<KeyLine> extra = {}) {
  // Every tank starts with Mass 150 and MaxFuelAmount 900, which is why the expected descriptions
  // below give 150.000000 as the old value whenever a test does not override it.
  std::vector<KeyLine> lines = {{"TypeName", name}, {"WeaponDataType", "5"}, {"Mass", "150"}, {"MaxFuelAmount", "900"}};
  for (const KeyLine &line : extra) SetKeyValue(lines, line.key, line.value);
  return WeaponFromKeyLines(lines);
}

// The implicit constructor from a name lets a brace list such as {"A"} or {"A", {{"Mass", "160"}}}
// stand for a weapon, which keeps the test tables short.
struct Weapon {
  Weapon(const char *weapon_name, std::vector<KeyLine> extra_lines = {})
      : name(weapon_name), extra(std::move(extra_lines)) {}
  std::string name;
  std::vector<KeyLine> extra;
};

// Each call builds new records, so the old and new lists of one comparison share no weapon even
// when both come from the same table.
WeaponRecords List(const std::vector<Weapon> &weapons) {
  WeaponRecords list;
  for (const Weapon &weapon : weapons) list.push_back(Tank(weapon.name, weapon.extra));
  return list;
}

// Keeps the order of the differences, so the expectations check both their text and their
// sequence.
std::vector<std::string> Described(const std::vector<WeaponDifference> &differences) {
  std::vector<std::string> lines;
  for (const WeaponDifference &difference : differences) lines.push_back(DescribeDifference(difference));
  return lines;
}

// Reads each weapon's TypeName from its header; ExpectSameWeapons relies on this to compare order.
std::vector<std::string> Names(const WeaponRecords &list) {
  std::vector<std::string> names;
  for (const auto &weapon : list) names.emplace_back(TextOf(weapon->header().TypeName));
  return names;
}

// Same names in the same order, each written alike.
void ExpectSameWeapons(const WeaponRecords &actual, const WeaponRecords &expected) {
  // Checked with ASSERT so that the loop below indexes both lists only when they have the same
  // length and order.
  ASSERT_EQ(Names(actual), Names(expected));
  for (std::size_t i = 0; i < actual.size(); ++i) {
    // Compares every key line, and names the weapon on failure so that a mismatch points at it.
    EXPECT_EQ(WeaponKeyLines(*actual[i]), WeaponKeyLines(*expected[i])) << Names(expected)[i];
  }
}

// Five default tanks; the diff, change file and patch tests all measure against this order.
const std::vector<Weapon> kOld = {{"A"}, {"B"}, {"C"}, {"D"}, {"E"}};

TEST(WeaponDiff, FindsEveryKindOfDifference) {
  struct Case {
    const char *name;
    std::vector<Weapon> new_list;
    std::vector<std::string> expected;
  };
  // "values equal as read" shows that 150 and 150.000000 count as equal, so values are compared as
  // numbers. ModNote is no tank key, yet it is kept and shows as (none) while absent. Moving D
  // after A is one move, not moves of B and C. A position is named by the weapon before it, or
  // "the top".
  const std::vector<Case> cases = {
      {"same", kOld, {}},
      {"values equal as read", {{"A", {{"Mass", "150.000000"}}}, {"B"}, {"C"}, {"D"}, {"E"}}, {}},
      {"key changed", {{"A"}, {"B", {{"Mass", "160"}}}, {"C"}, {"D"}, {"E"}}, {"B: Mass 150.000000 -> 160.000000"}},
      {"kept key added and changed",
       {{"A", {{"ModNote", "x"}}}, {"B"}, {"C"}, {"D"}, {"E"}},
       {"A: ModNote (none) -> x"}},
      {"added", {{"A"}, {"N"}, {"B"}, {"C"}, {"D"}, {"E"}}, {"N: added after A"}},
      {"added first", {{"N"}, {"A"}, {"B"}, {"C"}, {"D"}, {"E"}}, {"N: added at the top"}},
      {"removed", {{"A"}, {"C"}, {"D"}, {"E"}}, {"B: removed"}},
      {"moved", {{"A"}, {"D"}, {"B"}, {"C"}, {"E"}}, {"D: moved after A"}},
      {"moved to the top", {{"E"}, {"A"}, {"B"}, {"C"}, {"D"}}, {"E: moved to the top"}},
  };
  for (const Case &test : cases) {
    SCOPED_TRACE(test.name);
    // Every case diffs against freshly built records of kOld.
    EXPECT_EQ(Described(DiffWeapons(List(kOld), List(test.new_list))), test.expected);
  }
  // A kept key's own value changed.
  EXPECT_EQ(Described(DiffWeapons(List({{"A", {{"ModNote", "x"}}}}), List({{"A", {{"ModNote", "y"}}}}))),
            std::vector<std::string>{"A: ModNote x -> y"});
}

// Every kind of difference at once, as the change file gives it back and as
// applying it to the old list gives the new one.
const std::vector<Weapon> kNew = {{"E", {{"Mass", "200"}}}, {"A"}, {"N", {{"ModNote", "new"}}}, {"C", {{"ModNote", "c"}}},
                                  {"D"}};

// kNew moves E to the top and raises its Mass, adds N after A, gives C a ModNote and drops B. The
// file reports E's move before its key change and lists the removal last.
TEST(WeaponChangeFile, ReadsBackWhatItWrites) {
  const std::vector<WeaponDifference> differences = DiffWeapons(List(kOld), List(kNew));
  const std::string text = ChangeFileText(differences, "old.ini", "new.ini");
  EXPECT_TRUE(IsChangeFileText(text));
  std::vector<WeaponDifference> read;
  ASSERT_TRUE(ParseChangeFile(text, "c.ini", read).ok());
  EXPECT_EQ(Described(read), Described(differences));
  EXPECT_EQ(Described(read), (std::vector<std::string>{"E: moved to the top", "E: Mass 150.000000 -> 200.000000",
                                                       "N: added after A", "C: ModNote (none) -> c", "B: removed"}));
  // read[2] is the addition, so this checks that the added weapon's own key lines survive the
  // round trip, not only its description.
  EXPECT_EQ(read[2].keys, differences[2].keys);
}

TEST(WeaponChangeFile, RefusesMalformedFilesWithTheirLine) {
  struct Case {
    const char *text;
    const char *where;
    const char *why;
  };
  const Case cases[] = {
      {"[WeaponData001]\nTypeName=A\n", "c.ini:1", "not a change file"},
      {"", "c.ini:0", "not a change file"},
      {"[Ordwright Changes]\n\n[Rename A]\n", "c.ini:3", "unknown section [Rename A]"},
      {"[Ordwright Changes]\n[Change A]\n+Mass=1\n[Remove a]\n", "c.ini:4", "weapon a is named twice (also on line 2)"},
      {"[Ordwright Changes]\n[Change A]\n+Mass=1\n+mass=2\n", "c.ini:4", "+mass is given twice"},
      {"[Ordwright Changes]\n[Change A]\nMass=1\n", "c.ini:3", "a key must start with '-'"},
      {"[Ordwright Changes]\n[Change A]\nno equals sign\n", "c.ini:3", "a line without '='"},
      {"[Ordwright Changes]\n[Remove A]\n+Mass=1\n", "c.ini:3", "a removed weapon takes no keys"},
      {"[Ordwright Changes]\n[Add A]\n+TypeName=B\n+WeaponDataType=5\n", "c.ini:2", "+TypeName must be A"},
      {"[Ordwright Changes]\n[Add A]\n+TypeName=A\n+WeaponDataType=9\n", "c.ini:2", "WeaponDataType of 0 to 6"},
      {"[Ordwright Changes]\nColour=red\n", "c.ini:2", "unknown key Colour"},
  };
  for (const Case &test : cases) {
    SCOPED_TRACE(test.text);
    std::vector<WeaponDifference> read;
    const Status status = ParseChangeFile(test.text, "c.ini", read);
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.path(), test.where);
    // The reason is matched as a substring, so only the quoted part of each message has to agree.
    EXPECT_NE(status.reason().find(test.why), std::string::npos) << status.reason();
  }
}

TEST(WeaponPatch, OldToNewAppliedToOldGivesNew) {
  ApplyResult result = ApplyDifferences(DiffWeapons(List(kOld), List(kNew)), List(kOld));
  EXPECT_TRUE(result.conflicts.empty());
  // Five counts the five described differences of kOld to kNew: a move, a key change, an addition,
  // a change and a removal.
  EXPECT_EQ(result.applied, 5);
  ExpectSameWeapons(result.weapons, List(kNew));
}

TEST(WeaponPatch, KeepsUnrelatedChangesAndSkipsWhatIsAlreadyMade) {
  // The third file: C's change already made, B already gone, an own weapon
  // and an own change of D.
  ApplyResult result = ApplyDifferences(DiffWeapons(List(kOld), List(kNew)),
                                        List({{"A"}, {"C", {{"ModNote", "c"}}}, {"D", {{"Mass", "1"}}}, {"E"}, {"X"}}));
  EXPECT_TRUE(result.conflicts.empty());
  // Differences that the third file already holds are listed as skipped rather than as conflicts.
  // X, which only that file has, stays at the end, and D keeps its own Mass of 1.
  EXPECT_EQ(result.skipped, (std::vector<std::string>{"C: ModNote (none) -> c", "B: removed"}));
  ExpectSameWeapons(result.weapons,
                    List({{"E", {{"Mass", "200"}}}, {"A"}, {"N", {{"ModNote", "new"}}}, {"C", {{"ModNote", "c"}}},
                          {"D", {{"Mass", "1"}}}, {"X"}}));
}

TEST(WeaponPatch, ListsEveryConflictAndGivesNoList) {
  const std::vector<WeaponDifference> changes = DiffWeapons(
      List({{"A"}, {"B"}, {"C"}, {"D"}}),
      List({{"A", {{"Mass", "160"}}}, {"D"}, {"B", {{"Mass", "170"}}}, {"N"}, {"C"}}));
  // A holds a third value; B is gone; N exists otherwise. D moves after A,
  // which is there.
  ApplyResult result =
      ApplyDifferences(changes, List({{"A", {{"Mass", "155"}}}, {"C"}, {"D"}, {"N", {{"Mass", "1"}}}}));
  // With any conflict, no weapon list comes back at all, so a patch is never applied in part.
  EXPECT_TRUE(result.weapons.empty());
  std::vector<std::string> conflicts;
  for (const ApplyConflict &conflict : result.conflicts) conflicts.push_back(DescribeConflict(conflict));
  // The conflicts appear in the order of the differences. D's move is no conflict because A is
  // there.
  EXPECT_EQ(conflicts, (std::vector<std::string>{
                           "A: Mass expected 150.000000, found 155.000000, new 160.000000",
                           "B: a change of a weapon the file does not hold",
                           "N: added, but the file holds a different weapon of that name",
                       }));
  // A move after a weapon the file lacks.
  result = ApplyDifferences(DiffWeapons(List({{"A"}, {"B"}, {"C"}}), List({{"A"}, {"C"}, {"B"}})), List({{"B"}, {"C"}}));
  ASSERT_EQ(result.conflicts.size(), 1u);
  EXPECT_EQ(DescribeConflict(result.conflicts[0]), "C: goes after A, which the file does not hold");
}

TEST(WeaponMerge, JoinsChangesOfBothSides) {
  struct Case {
    const char *name;
    std::vector<Weapon> mine;
    std::vector<Weapon> theirs;
    std::vector<Weapon> expected;
  };
  const std::vector<Weapon> base = {{"A"}, {"B"}, {"C"}};
  // Weapons added on both sides go after all the base weapons, mine before theirs, not at their
  // own places. A removal on one side joins an unrelated change on the other. A reorder on one
  // side joins a key change from the other.
  const std::vector<Case> cases = {
      {"different keys of one weapon", {{"A", {{"Mass", "160"}}}, {"B"}, {"C"}},
       {{"A", {{"MaxFuelAmount", "1000"}}}, {"B"}, {"C"}},
       {{"A", {{"Mass", "160"}, {"MaxFuelAmount", "1000"}}}, {"B"}, {"C"}}},
      {"the same change once", {{"A", {{"Mass", "160"}}}, {"B"}, {"C"}}, {{"A", {{"Mass", "160"}}}, {"B"}, {"C"}},
       {{"A", {{"Mass", "160"}}}, {"B"}, {"C"}}},
      {"added on both sides, mine first", {{"A"}, {"M"}, {"B"}, {"C"}}, {{"T"}, {"A"}, {"B"}, {"C"}},
       {{"A"}, {"B"}, {"C"}, {"M"}, {"T"}}},
      {"removed on one side", {{"A"}, {"C"}}, {{"A"}, {"B"}, {"C", {{"Mass", "1"}}}}, {{"A"}, {"C", {{"Mass", "1"}}}}},
      {"order change of theirs kept", {{"A", {{"Mass", "2"}}}, {"B"}, {"C"}}, {{"C"}, {"A"}, {"B"}},
       {{"C"}, {"A", {{"Mass", "2"}}}, {"B"}}},
      {"order change of mine kept", {{"B"}, {"C"}, {"A"}}, {{"A"}, {"B", {{"Mass", "3"}}}, {"C"}},
       {{"B", {{"Mass", "3"}}}, {"C"}, {"A"}}},
  };
  for (const Case &test : cases) {
    SCOPED_TRACE(test.name);
    // Every case merges fresh records of the same three-weapon base.
    const MergeResult result = MergeWeapons(List(base), List(test.mine), List(test.theirs));
    EXPECT_TRUE(result.conflicts.empty());
    ExpectSameWeapons(result.weapons, List(test.expected));
  }
}

TEST(WeaponMerge, ListsConflictsAndTakesTheSideChosen) {
  const WeaponRecords base = List({{"A"}, {"B"}, {"C"}});
  const WeaponRecords mine = List({{"A", {{"Mass", "160"}}}, {"B", {{"Mass", "5"}}}, {"N", {{"Mass", "1"}}}});
  const WeaponRecords theirs = List({{"A", {{"Mass", "170"}}}, {"C", {{"Mass", "6"}}}, {"N", {{"Mass", "2"}}}});
  MergeResult result = MergeWeapons(base, mine, theirs);
  // Unresolved conflicts leave the weapon list empty, as in ApplyDifferences.
  EXPECT_TRUE(result.weapons.empty());
  std::vector<std::string> conflicts;
  for (const MergeConflict &conflict : result.conflicts) conflicts.push_back(DescribeConflict(conflict));
  EXPECT_EQ(conflicts, (std::vector<std::string>{
                           "A: Mass base 150.000000, mine 160.000000, theirs 170.000000",
                           "B: changed in mine, removed in theirs",
                           "N: added differently in mine and in theirs",
                           "C: removed in mine, changed in theirs",
                       }));
  // One side per conflict, in the order of the conflicts above: A takes theirs (170), B theirs
  // (removed), N mine (Mass 1) and C theirs (Mass 6).
  result = MergeWeapons(base, mine, theirs,
                        {MergeSide::kTheirs, MergeSide::kTheirs, MergeSide::kMine, MergeSide::kTheirs});
  // The conflicts are still reported after they have been resolved, and the list comes back as
  // well.
  ASSERT_EQ(result.conflicts.size(), 4u);
  ExpectSameWeapons(result.weapons, List({{"A", {{"Mass", "170"}}}, {"C", {{"Mass", "6"}}}, {"N", {{"Mass", "1"}}}}));
}

}  // namespace
}  // namespace ordwright
