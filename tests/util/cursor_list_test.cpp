/*
 * Tests a list that holds pointers to elements it does not own and keeps a cursor on one node.
 * Appending or inserting selects the new node, Seek and RemoveCurrent move the cursor, and the
 * Find family searches from the cursor, wrapping once around the list. A find either selects the
 * match or clears the cursor. The fixture's items array must outlive the list, because the tests
 * compare what the list returns against the addresses of those elements.
 */
#include "util/cursor_list.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace ordwright {

// Element type for the fixture, with two text fields and an integer key that defaults to 0.
struct Named {
  std::string name;
  std::string second;
  std::int32_t key = 0;
};

// Supplies the fields that FindByName, FindByNameExact, FindBySecondName and FindByKey compare for
// a Named element in the tests below.
template <>
struct CursorListKeys<Named> {
  static std::string_view Name(const Named &e) { return e.name; }
  static std::string_view SecondName(const Named &e) { return e.second; }
  static std::int32_t IntKey(const Named &e) { return e.key; }
};

namespace {

// Five elements A..E with second names a..e and keys 1..5.
class CursorListTest : public ::testing::Test {
 protected:
  // Appends the first n items in order, so Fill(3) builds A, B, C. Each Append selects its new
  // node, so the cursor ends on the last one.
  void Fill(int n) {
    for (int i = 0; i < n; ++i) list.Append(&items[i]);
  }
  // Walks the list front to back through ForEach and collects the names, so order checks can
  // compare against plain string vectors.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    list.ForEach([&](const Named *e) { names.push_back(e->name); });
    return names;
  }
  // Index 5 holds X with key 9. Fill never appends it because it stops at index 4, so InsertAt can
  // use it as a node that is known to be new.
  std::array<Named, 6> items{{{"A", "a", 1}, {"B", "b", 2}, {"C", "c", 3}, {"D", "d", 4}, {"E", "e", 5}, {"X", "x", 9}}};
  CursorList<Named> list;
};

// On an empty list, Seek, Next and RemoveCurrent must do nothing harmful, and a failed find leaves
// the cursor at -1.
TEST_F(CursorListTest, EmptyListHasNoCursor) {
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.CursorIndex(), -1);
  EXPECT_EQ(list.Current(), nullptr);
  list.Seek(2);
  list.Next();
  list.RemoveCurrent();
  EXPECT_EQ(list.CursorIndex(), -1);
  EXPECT_FALSE(list.FindByName("A"));
}

TEST_F(CursorListTest, AppendMakesTheNewNodeCurrent) {
  list.Append(&items[0]);
  EXPECT_EQ(list.First(), &items[0]);
  EXPECT_EQ(list.Last(), &items[0]);
  EXPECT_EQ(list.Current(), &items[0]);
  EXPECT_EQ(list.CursorIndex(), 0);
  EXPECT_EQ(list.Count(), 1);
}

TEST_F(CursorListTest, InsertAtPlacesAndSelectsTheNewNode) {
  struct Case {
    int at;
    std::vector<std::string> order;
    int index;
  };
  // Positions are clamped. At 3 (the count) and at 7 the node goes to the end with index 3, and at
  // -1 it goes to the front with index 0.
  const Case cases[] = {
      {0, {"X", "A", "B", "C"}, 0}, {1, {"A", "X", "B", "C"}, 1}, {2, {"A", "B", "X", "C"}, 2},
      {3, {"A", "B", "C", "X"}, 3}, {7, {"A", "B", "C", "X"}, 3}, {-1, {"X", "A", "B", "C"}, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.at);
    // Each case rebuilds A, B, C, because every InsertAt grows the list.
    list.Clear();
    Fill(3);
    ASSERT_TRUE(list.InsertAt(c.at, &items[5]));
    EXPECT_EQ(Names(), c.order);
    EXPECT_EQ(list.Current(), &items[5]);
    EXPECT_EQ(list.CursorIndex(), c.index);
    EXPECT_EQ(list.Count(), 4);
    // Checking Last shows the tail pointer follows an insert made at the end.
    EXPECT_EQ(list.Last()->name, c.order.back());
  }
}

TEST_F(CursorListTest, SeekWalksAndRunsOffTheEnd) {
  Fill(3);
  struct Step {
    int to;
    const Named *current;
    int index;
  };
  // Seeking past the end clears Current but reports CursorIndex as the count. Seeking to 5 or to 3
  // gives index 3, not -1 as a failed find does. A negative target such as -4 clamps to the first
  // node.
  const Step steps[] = {
      {0, &items[0], 0}, {2, &items[2], 2}, {1, &items[1], 1},      {5, nullptr, 3},
      {1, &items[1], 1}, {-4, &items[0], 0}, {3, nullptr, 3},
  };
  for (const Step &s : steps) {
    SCOPED_TRACE(s.to);
    list.Seek(s.to);
    EXPECT_EQ(list.Current(), s.current);
    EXPECT_EQ(list.CursorIndex(), s.index);
  }
}

TEST_F(CursorListTest, RemoveCurrentMovesTheCursor) {
  struct Case {
    int at;
    std::vector<std::string> order;
    const char *current;
    int index;
  };
  // The cursor moves to the node after the removed one. When the last node is removed it moves to
  // the new last node, so removing C at index 2 leaves B at index 1.
  const Case cases[] = {
      {0, {"B", "C"}, "B", 0},
      {1, {"A", "C"}, "C", 1},
      {2, {"A", "B"}, "B", 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.at);
    list.Clear();
    Fill(3);
    list.Seek(c.at);
    list.RemoveCurrent();
    EXPECT_EQ(Names(), c.order);
    ASSERT_NE(list.Current(), nullptr);
    EXPECT_EQ(list.Current()->name, c.current);
    EXPECT_EQ(list.CursorIndex(), c.index);
    EXPECT_EQ(list.Count(), 2);
    // First and Last are checked so that removals at either end must also update the head and
    // tail.
    EXPECT_EQ(list.First()->name, c.order.front());
    EXPECT_EQ(list.Last()->name, c.order.back());
  }
}

// Removing the only node must reset the head, the tail and the cursor, and the list must still
// accept appends afterwards.
TEST_F(CursorListTest, RemovingTheOnlyNodeEmptiesTheList) {
  Fill(1);
  list.RemoveCurrent();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.CursorIndex(), -1);
  EXPECT_EQ(list.First(), nullptr);
  EXPECT_EQ(list.Last(), nullptr);
  list.Append(&items[1]);
  EXPECT_EQ(Names(), std::vector<std::string>{"B"});
}

// FindByName ignores case, so "c" finds C. FindByNameExact does not, so "d" fails and clears the
// cursor. FindBySecondName with "B" misses "b", so it is case-sensitive here.
TEST_F(CursorListTest, FindVariants) {
  Fill(5);
  EXPECT_TRUE(list.FindByName("c"));
  EXPECT_EQ(list.CursorIndex(), 2);
  EXPECT_FALSE(list.FindByNameExact("d"));
  EXPECT_EQ(list.CursorIndex(), -1);
  EXPECT_TRUE(list.FindByNameExact("D"));
  EXPECT_EQ(list.CursorIndex(), 3);
  EXPECT_TRUE(list.FindBySecondName("b"));
  EXPECT_EQ(list.CursorIndex(), 1);
  EXPECT_FALSE(list.FindBySecondName("B"));
  EXPECT_TRUE(list.FindByKey(5));
  EXPECT_EQ(list.CursorIndex(), 4);
}

// An empty search text returns false and leaves the cursor where it was, unlike a failed non-empty
// search, which clears it.
TEST_F(CursorListTest, EmptyKeyFindsNothingAndKeepsTheCursor) {
  Fill(3);
  list.Seek(1);
  EXPECT_FALSE(list.FindByName(""));
  EXPECT_EQ(list.CursorIndex(), 1);
}

TEST_F(CursorListTest, FindWrapsAroundFromTheCursor) {
  Fill(5);
  // Duplicate key 1 on C and A: from the cursor on C the search meets C first.
  items[2].key = 1;
  list.Seek(2);
  EXPECT_TRUE(list.FindByKey(1));
  EXPECT_EQ(list.CursorIndex(), 2);
  // From D the search runs D, E, then wraps to A.
  list.Seek(3);
  EXPECT_TRUE(list.FindByKey(1));
  EXPECT_EQ(list.CursorIndex(), 0);
  // From C, B lies below the start and is found after the wrap.
  list.Seek(2);
  // FindIf visits every node exactly once, starting at the cursor. With C's key changed to 1,
  // starting at C gives keys 1, 4, 5, then 1, 2 after the wrap.
  std::vector<int> visited;
  EXPECT_FALSE(list.FindIf([&](const Named &e) {
    visited.push_back(e.key);
    return false;
  }));
  EXPECT_EQ(visited, (std::vector<int>{1, 4, 5, 1, 2}));
  EXPECT_EQ(list.CursorIndex(), -1);
  EXPECT_EQ(list.Current(), nullptr);
}

// FindByText compares the std::string element itself without regard to case, so "BETA" selects
// "beta" at index 1.
TEST(CursorListText, FindByTextComparesTheElement) {
  std::string a = "Alpha", b = "beta";
  CursorList<std::string> list;
  list.Append(&a);
  list.Append(&b);
  EXPECT_TRUE(list.FindByText("BETA"));
  EXPECT_EQ(list.CursorIndex(), 1);
  EXPECT_FALSE(list.FindByText("gamma"));
}

// Appends the same address a million times, which shows duplicate pointers are accepted. Clear
// must free a chain this long without recursing node by node.
TEST(CursorListLong, ClearingAVeryLongListDoesNotRecurse) {
  int element = 0;
  CursorList<int> list;
  for (int i = 0; i < 1'000'000; ++i) list.Append(&element);
  EXPECT_EQ(list.Count(), 1'000'000);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

}  // namespace
}  // namespace ordwright
