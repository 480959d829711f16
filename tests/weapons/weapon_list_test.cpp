/*
 * Tests WeaponList, a list of owned weapon records with a cursor: appending, deleting at the
 * cursor, lookup by name, moving a record to another index, handing a record to another list and
 * reading rows by index. Helpers flatten the list into a comma-separated string of names, so each
 * order is checked as one string. Every test also checks CursorIndex, because each change decides
 * where the cursor lands; -1 means no cursor.
 */
#include "weapons/weapon_list.h"

#include <string>

#include <gtest/gtest.h>

namespace ordwright {
namespace {

// Builds a record of the given data type with only its TypeName set; the caller owns it.
std::unique_ptr<WeaponRecord> Weapon(std::string_view name,
                                     WeaponDataType type = WeaponDataType::kBomb) {
  auto record = WeaponRecord::Create(type);
  SetText(record->header().TypeName, name);
  return record;
}

// "A,B,C": the names in list order.
std::string Names(const WeaponList &list) {
  std::string names;
  // The comma goes only between names, so an empty list yields an empty string.
  list.ForEach([&names](const WeaponRecord &record) {
    if (!names.empty()) names += ',';
    names += TextOf(record.header().TypeName);
  });
  return names;
}

std::string CurrentName(const WeaponList &list) {
  return list.Current() != nullptr ? std::string(TextOf(list.Current()->header().TypeName)) : "<none>";
}

void Fill(WeaponList &list, std::string_view names) {
  // One record per character; the last Add leaves the cursor on the last one.
  for (char c : names) list.Add(Weapon(std::string(1, c)));
}

TEST(WeaponList, AddAppendsWithCursorOnTheNewRecord) {
  WeaponList list;
  EXPECT_EQ(list.CursorIndex(), -1);
  list.Add(Weapon("A"));
  list.Add(Weapon("B", WeaponDataType::kWeaponsRack));
  // A null record is ignored: the count stays 2 and the cursor stays on B.
  list.Add(nullptr);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.CursorIndex(), 1);
  EXPECT_EQ(CurrentName(list), "B");
  EXPECT_EQ(Names(list), "A,B");
}

TEST(WeaponList, DeleteCurrentMovesTheCursorLikeTheCursorList) {
  WeaponList list;
  Fill(list, "ABC");
  // Deleting the last row steps the cursor back onto the new last row; deleting row 0 below keeps
  // index 0, now on the next record.
  list.Seek(2);
  EXPECT_TRUE(list.DeleteCurrent());
  EXPECT_EQ(Names(list), "A,B");
  EXPECT_EQ(list.CursorIndex(), 1);
  EXPECT_EQ(CurrentName(list), "B");

  list.Seek(0);
  EXPECT_TRUE(list.DeleteCurrent());
  EXPECT_EQ(CurrentName(list), "B");
  EXPECT_EQ(list.CursorIndex(), 0);

  EXPECT_TRUE(list.DeleteCurrent());
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.CursorIndex(), -1);
  EXPECT_FALSE(list.DeleteCurrent());
}

TEST(WeaponList, DeleteAllEmptiesTheList) {
  WeaponList list;
  list.DeleteAll();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.CursorIndex(), -1);

  Fill(list, "ABCD");
  list.Seek(4);  // walked past the end: no cursor, index 4
  list.DeleteAll();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.CursorIndex(), -1);
  EXPECT_EQ(list.Current(), nullptr);
}

TEST(WeaponList, FindByNameTakesTheFirstMatchFromTheFront) {
  WeaponList list;
  list.Add(Weapon("AIM9"));
  list.Add(Weapon("MK82"));
  list.Add(Weapon("GBU12"));
  list.Add(Weapon("Mk82"));
  // Of MK82 at 1 and Mk82 at 3, the lookup must return the earlier one and move the cursor there.
  WeaponRecord *first_mk82 = list.RecordAt(1);

  list.Seek(2);  // the search must not start at the cursor
  EXPECT_EQ(list.FindByName("mk82"), first_mk82);
  EXPECT_EQ(list.CursorIndex(), 1);

  struct Miss {
    const char *name;
    std::string_view key;
  };
  // Each miss, the empty key and the prefix MK8 included, clears the cursor: names match whole.
  for (const Miss &miss : {Miss{"unknown", "MK84"}, Miss{"empty", ""}, Miss{"prefix", "MK8"}}) {
    SCOPED_TRACE(miss.name);
    list.Seek(0);
    EXPECT_EQ(list.FindByName(miss.key), nullptr);
    EXPECT_EQ(list.CursorIndex(), -1);
    EXPECT_EQ(list.Current(), nullptr);
  }
  WeaponList empty;
  EXPECT_EQ(empty.FindByName("MK82"), nullptr);
  EXPECT_EQ(empty.CursorIndex(), -1);
}

TEST(WeaponList, MoveRecordToIndex) {
  struct Case {
    const char *name;
    std::int32_t from;
    std::int32_t to;
    bool moved;
    std::string order;
    std::int32_t cursor;
  };
  // Move takes the record out and reinserts it at the target, with the cursor on it: 4 to 1 in
  // ABCDEF gives ABCDF, then AEBCDF with the cursor at 1. Targets past the end append, and
  // negative ones go first.
  const Case cases[] = {
      {"down to second", 4, 1, true, "A,E,B,C,D,F", 1},
      {"first to last", 0, 5, true, "B,C,D,E,F,A", 5},
      {"last to first", 5, 0, true, "F,A,B,C,D,E", 0},
      {"to itself", 2, 2, true, "A,B,C,D,E,F", 2},
      {"one step down", 2, 3, true, "A,B,D,C,E,F", 3},
      {"past the end appends", 1, 40, true, "A,C,D,E,F,B", 5},
      {"negative target goes first", 3, -2, true, "D,A,B,C,E,F", 0},
      {"invalid source", 6, 0, false, "A,B,C,D,E,F", -1},
      {"negative source", -1, 0, false, "A,B,C,D,E,F", -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    WeaponList list;
    Fill(list, "ABCDEF");
    if (!c.moved) {
      // Clears the cursor first, so -1 afterwards shows that a failed Move leaves the cursor as it
      // was.
      EXPECT_EQ(list.FindByName("none"), nullptr);  // leaves no cursor
    }
    EXPECT_EQ(list.Move(c.from, c.to), c.moved);
    EXPECT_EQ(list.Count(), 6);
    EXPECT_EQ(Names(list), c.order);
    EXPECT_EQ(list.CursorIndex(), c.cursor);
  }
}

TEST(WeaponList, TakeCurrentHandsTheRecordToAnotherList) {
  WeaponList source;
  Fill(source, "ABC");
  source.Seek(1);
  WeaponRecord *b = source.Current();

  WeaponList target;
  std::unique_ptr<WeaponRecord> taken = source.TakeCurrent();
  // Same address: the record is handed over, not copied, and the source cursor moves on to the
  // following record, C.
  ASSERT_EQ(taken.get(), b);
  target.Add(std::move(taken));

  EXPECT_EQ(Names(source), "A,C");
  EXPECT_EQ(CurrentName(source), "C");
  EXPECT_EQ(Names(target), "B");
  EXPECT_EQ(target.Current(), b);

  source.Seek(5);
  EXPECT_EQ(source.TakeCurrent(), nullptr);
}

TEST(WeaponList, RecordAtFollowsEveryChange) {
  WeaponList list;
  Fill(list, "ABCD");
  list.Seek(2);
  EXPECT_EQ(TextOf(list.RecordAt(3)->header().TypeName), "D");
  EXPECT_EQ(list.CursorIndex(), 2);  // reading a row does not move the cursor
  EXPECT_EQ(list.RecordAt(4), nullptr);
  EXPECT_EQ(list.RecordAt(-1), nullptr);

  // Each change reorders the rows RecordAt reads: ABCD becomes DABC, deleting A gives DBC, and
  // inserting X at 1 gives DXBC.
  list.Move(3, 0);
  EXPECT_EQ(TextOf(list.RecordAt(0)->header().TypeName), "D");
  list.Seek(1);
  list.DeleteCurrent();
  EXPECT_EQ(TextOf(list.RecordAt(1)->header().TypeName), "B");
  list.InsertAt(1, Weapon("X"));
  EXPECT_EQ(TextOf(list.RecordAt(1)->header().TypeName), "X");
  EXPECT_EQ(TextOf(list.RecordAt(3)->header().TypeName), "C");
  list.DeleteAll();
  EXPECT_EQ(list.RecordAt(0), nullptr);
}

}  // namespace
}  // namespace ordwright
