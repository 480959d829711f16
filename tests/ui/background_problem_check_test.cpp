/*
 * Checks that BackgroundProblemCheck copies the list at each Start and checks it off the calling
 * thread. It delivers through its callback only the result of the latest request, delivers nothing
 * after Cancel, and reports names that collide when case is ignored.
 */
#include "ui/background_problem_check.h"

#include <QTest>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/ui/editor_test_support.h"
#include "weapons/weapon_list.h"

namespace ordwright {
namespace {

using testing::MakeWeapon;

TEST(BackgroundProblemCheck, RequestsMadeWhileOneRunsDeliverOnlyTheLatest) {
  std::vector<DocumentProblems> delivered;
  BackgroundProblemCheck check(
      [&delivered](DocumentProblems problems) { delivered.push_back(std::move(problems)); }, nullptr);
  WeaponList list;
  list.Add(MakeWeapon(WeaponDataType::kBomb, "ONE"));
  list.Add(MakeWeapon(WeaponDataType::kBomb, "one"));
  check.Start(list, "first.ini", {});
  // A Start made while a check runs replaces the waiting request instead of queuing a second
  // delivery.
  check.Start(list, "second.ini", {});
  // The copy was taken at the request: this change is not seen.
  list.Add(MakeWeapon(WeaponDataType::kBomb, "One"));
  check.Start(list, "third.ini", {});
  list.DeleteAll();
  ASSERT_TRUE(QTest::qWaitFor([&check] { return !check.Busy(); }));
  ASSERT_EQ(delivered.size(), 1u);
  ASSERT_EQ(delivered[0].findings.size(), 2u);  // "one" and "One" collide with "ONE"
  EXPECT_EQ(delivered[0].findings[1].file, "third.ini");

  // Cancel drops the request, so Busy clears with nothing delivered.
  check.Start(list, "cancelled.ini", {});
  check.Cancel();
  ASSERT_TRUE(QTest::qWaitFor([&check] { return !check.Busy(); }));
  EXPECT_EQ(delivered.size(), 1u);
}

TEST(BackgroundProblemCheck, ALargeListChangedWhileItIsCopiedIsCheckedAsItIsWhenAskedAgain) {
  std::vector<DocumentProblems> delivered;
  BackgroundProblemCheck check(
      [&delivered](DocumentProblems problems) { delivered.push_back(std::move(problems)); }, nullptr);
  WeaponList list;
  for (int i = 0; i < 30000; ++i) list.Add(MakeWeapon(WeaponDataType::kBomb, "W" + std::to_string(i)));
  check.Start(list, "first.ini", {});
  list.Add(MakeWeapon(WeaponDataType::kBomb, "w7"));  // the same name as the eighth weapon
  // ListChanged drops the copy of the old list still being made, so the next Start copies the list
  // as it is now, duplicate included.
  check.ListChanged();
  check.Start(list, "second.ini", {});
  ASSERT_TRUE(QTest::qWaitFor([&check] { return !check.Busy(); }, 60000));
  ASSERT_EQ(delivered.size(), 1u);
  ASSERT_EQ(delivered[0].findings.size(), 1u);
  EXPECT_EQ(delivered[0].findings[0].file, "second.ini");
}

}  // namespace
}  // namespace ordwright
