/*
 * Tests WeaponFilter, which matches text against a weapon's name or full name in any case with an
 * optional data type, and tells when one filter narrows another. It also tests WeaponFilterModel,
 * a proxy that works a new filter out in slices over event-loop turns. The proxy keeps showing the
 * old rows while Pending, then switches to the new rows in one step and emits filterApplied. The
 * fixture feeds 200 generated names through a WeaponTableModel. Each result is compared with
 * Holding, a separate plain lowercase search of the list, while Qt's model tester checks the proxy
 * at every change.
 */
#include "ui/weapon_filter_model.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QSignalSpy>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>

#include <gtest/gtest.h>

#include "tests/ui/editor_test_support.h"
#include "ui/weapon_table_model.h"

namespace ordwright {
namespace {

using testing::ListNames;
using testing::MakeWeapon;

// MakeWeapon gives the type and name. The full name is set here, and an empty one leaves it empty.
std::unique_ptr<WeaponRecord> Weapon(WeaponDataType type, std::string_view name, std::string_view full_name = {}) {
  auto record = MakeWeapon(type, name);
  SetText(record->header().FullName, full_name);
  return record;
}

TEST(WeaponFilter, LetsThroughANameOrFullNameHoldingTheTextInAnyCaseOfTheDataType) {
  using T = WeaponDataType;
  struct Case {
    const char *label;
    const char *text;  // UTF-8
    std::optional<T> type;
    T weapon_type;
    const char *name;  // bytes
    const char *full_name;
    bool passes;
  };
  const Case cases[] = {
      {"no filter", "", std::nullopt, T::kBomb, "A", "", true},
      {"part of the name, any case", "LPH", std::nullopt, T::kBomb, "Alpha", "", true},
      {"part of the full name", "variant", std::nullopt, T::kBomb, "Gamma", "the ALPHA Variant", true},
      {"in neither", "zeta", std::nullopt, T::kBomb, "Alpha", "Beta", false},
      {"another data type", "", T::kMissile, T::kBomb, "Alpha", "", false},
      {"text and data type", "alp", T::kMissile, T::kMissile, "Alpha", "", true},
      {"Windows-1252 name", "\xC3\x89T\xC3\x89", std::nullopt, T::kBomb, "\xE9t\xE9", "", true},
      {"UTF-8 name", "\xC3\x89T\xC3\x89", std::nullopt, T::kBomb, "\xC3\xA9t\xC3\xA9", "", true},
      {"ASCII text in a Windows-1252 name", "BOMB", std::nullopt, T::kBomb, "\xE9t\xE9 bomb", "", true},
      {"an accent is another letter", "ete", std::nullopt, T::kBomb, "\xE9t\xE9", "", false},
      {"the Kelvin sign folds to k", "k9", std::nullopt, T::kBomb, "\xE2\x84\xAA" "9", "", true},
  };
  // Each case builds its filter from UTF-8 text and a fresh weapon, so no case depends on another.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    const WeaponFilter filter(QString::fromUtf8(c.text), c.type);
    EXPECT_EQ(filter.Matches(*Weapon(c.weapon_type, c.name, c.full_name)), c.passes);
  }
}

// A narrows B when every weapon A lets through B lets through too. "xay" holds "a", and adding a
// data type only removes weapons. The empty filter is narrowed by anything. Dropping the type, an
// unrelated text, or a different type each fail.
TEST(WeaponFilter, NarrowsAFilterThatLetsThroughEverythingItDoes) {
  using T = WeaponDataType;
  const WeaponFilter any_a(QStringLiteral("a"), std::nullopt);
  EXPECT_TRUE(WeaponFilter(QStringLiteral("xAy"), std::nullopt).Narrows(any_a));
  EXPECT_TRUE(WeaponFilter(QStringLiteral("a"), T::kBomb).Narrows(any_a));
  EXPECT_TRUE(any_a.Narrows(WeaponFilter()));
  EXPECT_FALSE(any_a.Narrows(WeaponFilter(QStringLiteral("a"), T::kBomb)));
  EXPECT_FALSE(WeaponFilter(QStringLiteral("b"), std::nullopt).Narrows(any_a));
  EXPECT_FALSE(WeaponFilter(QStringLiteral("a"), T::kBomb).Narrows(WeaponFilter(QStringLiteral("a"), T::kMissile)));
}

// A list of "W0000", "W0001", ... under a filter that looks at 16 rows per
// slice, checked by Qt's model tester at every change.
class WeaponFilterModelTest : public ::testing::Test {
 protected:
  // The list is filled before the proxy gets its source, so the proxy starts with all 200 rows.
  WeaponFilterModelTest() {
    model_.ReplaceList([](WeaponList &list) {
      for (int i = 0; i < 200; ++i) list.Add(MakeWeapon(WeaponDataType::kBomb, Name(i)));
    });
    proxy_.setSourceModel(&model_);
  }
  // Four digits padded with zeros, so 7 gives "W0007" and 150 gives "W0150".
  static std::string Name(int i) {
    char name[16];
    std::snprintf(name, sizeof name, "W%04d", i);
    return name;
  }
  // Text only, with no data type, so every generated bomb is a candidate.
  void Filter(const char *text) { proxy_.SetFilter(WeaponFilter(QString::fromLatin1(text), std::nullopt)); }
  // 200 rows at 16 a slice take about 13 turns. The cap of 10000 only ends a scan that never
  // finishes, and the assert then fails.
  void Finish() {
    for (int turns = 0; proxy_.Pending() && turns < 10000; ++turns) QCoreApplication::processEvents();
    ASSERT_FALSE(proxy_.Pending());
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    for (int row = 0; row < proxy_.rowCount(); ++row) {
      names.push_back(proxy_.index(row, 0).data().toString().toStdString());
    }
    return names;
  }
  // Position of name in list_, or the list's size when the name is absent.
  int RowOf(const std::string &name) const {
    const std::vector<std::string> names = ListNames(list_);
    return static_cast<int>(std::ranges::find(names, name) - names.begin());
  }
  // The names of the list, in its order, that hold `text` in any case.
  std::vector<std::string> Holding(std::string text) const {
    // An ASCII lowercase is enough for the generated names and the names the tests insert.
    for (char &c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::vector<std::string> names;
    for (const std::string &name : ListNames(list_)) {
      std::string lower = name;
      for (char &c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (lower.find(text) != std::string::npos) names.push_back(name);
    }
    return names;
  }

  WeaponList list_;
  WeaponTableModel model_{list_};
  // No parent, and 16 rows looked at per slice.
  WeaponFilterModel proxy_{nullptr, 16};
  // Fatal mode stops at the first breach of the model contract, during the change that caused it.
  QAbstractItemModelTester tester_{&proxy_, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(WeaponFilterModelTest, ShowsTheOldRowsUntilTheNewFilterIsWorkedOutThenTheNewOnesAtOnce) {
  QSignalSpy applied(&proxy_, &WeaponFilterModel::filterApplied);
  Filter("w01");
  EXPECT_TRUE(proxy_.Active());
  EXPECT_TRUE(proxy_.Pending());
  // The scan has not yet run, so the proxy still shows the 200 rows of no filter.
  EXPECT_EQ(proxy_.rowCount(), 200) << "the unfiltered rows, until the scan is done";
  Finish();
  // Only W0100 to W0199 hold "w01", since "W0010" has "w00" instead. That makes 100 rows out of
  // 200.
  EXPECT_EQ(Shown(), Holding("w01"));
  // One filterApplied for one finished scan.
  EXPECT_EQ(applied.count(), 1);

  // An empty filter shows every row at once.
  proxy_.SetFilter(WeaponFilter());
  EXPECT_FALSE(proxy_.Pending());
  EXPECT_FALSE(proxy_.Active());
  EXPECT_EQ(Shown(), ListNames(list_));
  // Clearing the filter also counts as an applied filter.
  EXPECT_EQ(applied.count(), 2);
}

TEST_F(WeaponFilterModelTest, LettersTypedFasterThanTheScanShowTheRowsOfTheLastText) {
  // Four filters are set before any event turn, so each one replaces the last before it starts.
  for (const char *text : {"w", "w0", "w00", "w001"}) Filter(text);
  Finish();
  EXPECT_EQ(Shown(), Holding("w001"));
  // Narrowed from the rows shown, widened from every row.
  for (const char *text : {"w0019", "w00", "w0"}) {
    SCOPED_TRACE(text);
    Filter(text);
    Finish();
    EXPECT_EQ(Shown(), Holding(text));
  }
  // A letter typed and taken back before the scan ends leaves the rows shown.
  Filter("w01");
  Filter("w0");
  // "w0" is the filter already shown, so going back to it leaves nothing to work out.
  EXPECT_FALSE(proxy_.Pending());
  EXPECT_EQ(Shown(), Holding("w0"));
}

TEST_F(WeaponFilterModelTest, RowsShownFollowInsertsRemovalsAndMovesAndKeepTheSelection) {
  Filter("w01");
  Finish();
  QItemSelectionModel selection(&proxy_);
  // Finds name among the rows shown and makes it the only selected index.
  const auto select = [&](const std::string &name) {
    const std::vector<std::string> shown = Shown();
    const auto at = std::ranges::find(shown, name);
    ASSERT_NE(at, shown.end()) << name;
    selection.select(proxy_.index(static_cast<int>(at - shown.begin()), 0), QItemSelectionModel::ClearAndSelect);
  };
  const auto selected = [&] {
    const QModelIndexList rows = selection.selectedIndexes();
    return rows.size() == 1 ? rows.front().data().toString().toStdString() : std::string("<none>");
  };
  select("W0150");

  // Each change goes through the source model. After each one, the shown rows must equal a fresh
  // search and W0150 must still be selected.
  const std::vector<std::function<void()>> changes = {
      [&] {
        std::vector<std::unique_ptr<WeaponRecord>> records;
        records.push_back(MakeWeapon(WeaponDataType::kBomb, "new w01"));
        records.push_back(MakeWeapon(WeaponDataType::kBomb, "hidden"));
        records.push_back(MakeWeapon(WeaponDataType::kBomb, "W01 too"));
        (void)model_.InsertAt(3, std::move(records));
      },
      [&] { (void)model_.TakeRows(RowOf("W0110"), 4); },  // shown rows
      [&] { (void)model_.TakeRows(0, 2); },                // hidden rows
      [&] { (void)model_.MoveRow(RowOf("W0190"), 2); },    // a shown row up past shown ones
      [&] { (void)model_.MoveRow(2, RowOf("W0189")); },    // and back
      [&] { (void)model_.MoveRow(RowOf("W0030"), RowOf("W0120")); },  // a hidden row past shown ones
      [&] { (void)model_.MoveRow(RowOf("W0100"), RowOf("W0099")); },  // a shown row past a hidden one
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE(i);
    changes[i]();
    EXPECT_EQ(Shown(), Holding("w01"));
    EXPECT_EQ(selected(), "W0150");
  }

  // Changes made while a new filter is worked out count in its rows.
  Filter("w00");
  ASSERT_TRUE(proxy_.Pending());
  (void)model_.TakeRows(5, 1);
  (void)model_.InsertAt(60, [] {
    std::vector<std::unique_ptr<WeaponRecord>> records;
    records.push_back(MakeWeapon(WeaponDataType::kBomb, "late w00"));
    return records;
  }());
  (void)model_.MoveRow(100, 1);
  Finish();
  EXPECT_EQ(Shown(), Holding("w00"));
}

TEST_F(WeaponFilterModelTest, AnEditedWeaponStaysInViewUntilTheFilterChanges) {
  Filter("w01");
  Finish();
  // Row 100 is W0100, which is shown. Renamed, it no longer matches but stays in view.
  WeaponRecord renamed(*list_.RecordAt(100));
  SetText(renamed.header().TypeName, "Renamed");
  ASSERT_TRUE(model_.SwapRecord(100, renamed));
  // Row 30 is W0030, which is hidden. As "W0199 copy" it would match, but it stays out of view.
  WeaponRecord now_matching(*list_.RecordAt(30));
  SetText(now_matching.header().TypeName, "W0199 copy");
  ASSERT_TRUE(model_.SwapRecord(30, now_matching));
  // A fresh search lists "W0199 copy" first and leaves out "Renamed". The view instead has
  // "Renamed" first and no copy, then W0101 to W0199.
  std::vector<std::string> expected = Holding("w01");
  expected.insert(expected.begin(), "Renamed");
  std::erase(expected, "W0199 copy");
  EXPECT_EQ(Shown(), expected);

  // A letter typed onto the filter finds the weapon edited to match.
  Filter("w019");
  Finish();
  // Holding("w019") has "W0199 copy" and no "Renamed". Narrowing therefore rechecks edited rows
  // and not only those on show.
  EXPECT_EQ(Shown(), Holding("w019"));
}

TEST_F(WeaponFilterModelTest, AnotherDocumentShowsTheRowsOfTheFilterInForce) {
  Filter("w01");
  Finish();
  model_.ReplaceList([](WeaponList &list) {
    list.DeleteAll();
    for (const char *name : {"a w01", "b", "c W01"}) list.Add(MakeWeapon(WeaponDataType::kBomb, name));
  });
  // The new list is scanned under the filter already in force.
  Finish();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"a w01", "c W01"}));
  model_.Clear();
  // Clear leaves the proxy with no rows.
  EXPECT_EQ(proxy_.rowCount(), 0);
}

}  // namespace
}  // namespace ordwright
