// The main window's filter over a list too large to filter between two
// keystrokes, typed as a user would.
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include <cstdio>

#include <gtest/gtest.h>

#include "tests/ui/editor_test_support.h"
#include "ui/main_window.h"
#include "ui/weapon_filter_model.h"
#include "ui/weapon_list_view.h"

namespace ordwright {
namespace {

using testing::MakeWeapon;
using testing::ScopedTemporaryFolder;
using testing::ScriptedWeaponDialogs;

// Each test starts from a list of 50000 weapons, with the window shown and active so that typed
// keys reach the filter field.
class MainWindowFilterTest : public ::testing::Test {
 protected:
  MainWindowFilterTest() : installed_(ui_) {
    // More rows than one slice of the filter looks at.
    Editor().model.ReplaceList([](WeaponList &list) {
      // The names run W00000 to W49999. Five-digit padding makes the text "w0123" match exactly
      // the ten names W01230 to W01239, and the match ignores case.
      for (int i = 0; i < 50000; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "W%05d", i);
        list.Add(MakeWeapon(WeaponDataType::kBomb, name));
      }
    });
    window_->show();
    window_->activateWindow();
    // Waiting for activation gives the filter field keyboard focus before any test sends
    // keystrokes.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }
  EditorState &Editor() { return window_->editor(); }
  WeaponListView &View() { return *window_->ListView(); }
  // This assumes that the view's model is the WeaponFilterModel itself, with no further proxy in
  // between.
  WeaponFilterModel &Filter() { return *qobject_cast<WeaponFilterModel *>(View().model()); }
  void Finish() {
    // The loop pumps events until the filter's scan ends. The cap of 100000 turns makes a scan
    // that never ends fail the assertion below instead of hanging the test.
    for (int turns = 0; Filter().Pending() && turns < 100000; ++turns) QCoreApplication::processEvents();
    ASSERT_FALSE(Filter().Pending());
  }
  std::vector<std::string> Shown() {
    std::vector<std::string> names;
    // These are the view's rows after filtering, read from column 0 in display order.
    for (int row = 0; row < View().model()->rowCount(); ++row) {
      names.push_back(View().model()->index(row, 0).data().toString().toStdString());
    }
    return names;
  }
  std::string Selected() {
    const auto row = Editor().selection.SelectedRow();
    return row ? std::string(TextOf(Editor().model.RecordAt(*row)->header().TypeName)) : std::string("<none>");
  }
  // The weapon the view shows selected, when it is in view.
  std::string SelectedInView() {
    const QModelIndexList rows = View().selectionModel()->selectedRows();
    if (rows.size() != 1 || !View().viewport()->rect().intersects(View().visualRect(rows.front()))) return "<none>";
    return rows.front().data().toString().toStdString();
  }

  // Members are built in declaration order. The folder and the installed UI services therefore
  // exist before window_ is constructed, and they are destroyed after it.
  ScopedTemporaryFolder folder_;
  ScriptedUiServices ui_;
  ScopedUiServices installed_;
  ScriptedWeaponDialogs dialogs_;
  std::unique_ptr<MainWindow> window_ = std::make_unique<MainWindow>(dialogs_);
};

TEST_F(MainWindowFilterTest, TypingFasterThanTheFilterShowsTheRowsOfTheLastTextAndKeepsTheSelection) {
  // Row 1234 is W01234, which the text typed next keeps in the list.
  Editor().selection.SelectRow(1234);
  window_->FilterField()->setFocus();
  QTest::keyClicks(window_->FilterField(), "w0123");
  // The filter is still pending straight after the keystrokes, so the scan runs over later
  // event-loop turns and not inside each key press.
  EXPECT_TRUE(Filter().Pending()) << "the keystrokes did not wait for the scan";
  // While the filter field holds text, the move actions are disabled.
  EXPECT_FALSE(window_->actions().up_1->isEnabled()) << "no moves once a filter is typed";
  Finish();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"W01230", "W01231", "W01232", "W01233", "W01234", "W01235",
                                               "W01236", "W01237", "W01238", "W01239"}));
  EXPECT_EQ(Selected(), "W01234");
  EXPECT_EQ(SelectedInView(), "W01234");

  // A letter that hides the selected weapon selects the first one shown.
  QTest::keyClick(window_->FilterField(), Qt::Key_9);
  Finish();
  // Only W01239 contains "w01239". The selected W01234 is hidden, so the selection moves to the
  // first row shown.
  EXPECT_EQ(Shown(), std::vector<std::string>{"W01239"});
  EXPECT_EQ(Selected(), "W01239");

  // Emptying the filter shows every row at once, the selected one in view.
  window_->FilterField()->clear();
  // Emptying the field needs no scan, so the filter is not pending and all 50000 rows show at
  // once.
  EXPECT_FALSE(Filter().Pending());
  EXPECT_EQ(View().model()->rowCount(), 50000);
  EXPECT_EQ(Selected(), "W01239");
  EXPECT_EQ(SelectedInView(), "W01239");
  EXPECT_TRUE(window_->actions().up_1->isEnabled());
}

TEST_F(MainWindowFilterTest, ADeleteWhileTheFilterWorksCountsInItsRows) {
  QTest::keyClicks(window_->FilterField(), "w4999");
  ASSERT_TRUE(Filter().Pending());
  // The selection and the delete happen while the scan for "w4999" is still running. Row 49995 is
  // W49995.
  Editor().selection.SelectRow(49995);
  window_->actions().delete_weapon->trigger();
  Finish();
  // W49995 is missing from the results, so the delete is counted even though it happened in the
  // middle of the scan.
  EXPECT_EQ(Shown(), (std::vector<std::string>{"W49990", "W49991", "W49992", "W49993", "W49994", "W49996",
                                               "W49997", "W49998", "W49999"}));
  // The row after the deleted one, which now holds its model index, becomes the selection.
  EXPECT_EQ(Selected(), "W49996");
  EXPECT_EQ(SelectedInView(), "W49996");
}

}  // namespace
}  // namespace ordwright
