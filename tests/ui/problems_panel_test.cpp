#include "ui/problems_panel.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/ui/editor_test_support.h"
#include "tests/ui/problem_fixture.h"
#include "ui/main_window.h"
#include "weapons/weapon_file_keys.h"

namespace ordwright {
namespace {

using testing::kFileWithFindings;
using testing::MakeWeapon;
using testing::ScopedTemporaryFolder;
using testing::ScriptedWeaponDialogs;

class ProblemsPanelTest : public ::testing::Test {
 protected:
  ProblemsPanelTest() : installed_(ui_) {}

  void OpenFixture() {
    folder_.Write("w.ini", kFileWithFindings);
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    window_.OpenFile(folder_.file("w.ini"));
    Settle();
  }
  // Waits for the findings of the last change.
  void Settle() {
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window_.ProblemsPending(); }));
  }
  // The panel's rows in the checker's command-line form.
  std::vector<std::string> Listed() {
    std::vector<std::string> lines;
    for (const CheckFinding &finding : window_.Problems()->problems().findings)
      lines.push_back(FormatFinding(finding));
    return lines;
  }
  // Runs Edit Weapon on `row`, renaming it, then lets the panel catch up.
  void Rename(int row, const char *name) {
    dialogs_.edit = [name](WeaponRecord &record) {
      SetText(record.header().TypeName, name);
      return true;
    };
    window_.editor().selection.SelectRow(row);
    window_.actions().edit_weapon->trigger();
    Settle();
  }

  ScopedTemporaryFolder folder_;
  ScriptedUiServices ui_;
  ScopedUiServices installed_;
  ScriptedWeaponDialogs dialogs_;
  MainWindow window_{dialogs_};
};

// A section name quoted from the file shows its control bytes and bytes that
// are not UTF-8 as \xNN, not as the glyphs a terminal or font would make.
TEST_F(ProblemsPanelTest, FileTextInFindingsIsPrintable) {
  folder_.Write("w.ini", "[WeaponData001]\r\nTypeName=A\r\nWeaponDataType=0\r\nMass=1\r\n[\x01\xFF\x1B[31mRED]\r\n");
  window_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  window_.OpenFile(folder_.file("w.ini"));
  Settle();
  const QAbstractItemModel *model = window_.Problems()->View()->model();
  QStringList sections;
  for (int row = 0; row < model->rowCount(); ++row) sections << model->index(row, 2).data().toString();
  EXPECT_TRUE(sections.contains(QStringLiteral("\\x01\\xFF\\x1B[31mRED"))) << sections.join('|').toStdString();
}

TEST_F(ProblemsPanelTest, OpeningAFileWithFindingsShowsThemAsTheCheckerGivesThem) {
  EXPECT_FALSE(window_.Problems()->isVisible());
  OpenFixture();
  std::vector<CheckFinding> expected;
  ASSERT_TRUE(CheckWeaponDataFile(folder_.file("w.ini"), expected));
  std::vector<std::string> expected_lines;
  for (const CheckFinding &finding : expected) expected_lines.push_back(FormatFinding(finding));
  EXPECT_TRUE(window_.Problems()->isVisible());
  EXPECT_EQ(Listed(), expected_lines);
  const QAbstractItemModel *rows = window_.Problems()->View()->model();
  ASSERT_EQ(rows->rowCount(), 3);
  EXPECT_EQ(rows->index(0, 0).data().toString(), "error");
  EXPECT_EQ(rows->index(0, 1).data().toInt(), 5);
  EXPECT_EQ(rows->index(2, 2).data().toString(), "WeaponData003");
  EXPECT_EQ(rows->index(2, 3).data().toString(), "CHARLIE");
  EXPECT_EQ(rows->index(0, 4).data().toString(), "`Explosive` is not read; did you mean `Explosives`?");
  EXPECT_TRUE(window_.Problems()->Header()->text().contains("file as saved on disk"));
  EXPECT_EQ(window_.ProblemCount(), "2 errors, 1 warning");
  const QList<QLabel *> status = window_.statusBar()->findChildren<QLabel *>();
  EXPECT_TRUE(std::ranges::any_of(
      status, [](const QLabel *label) { return label->text() == "2 errors, 1 warning"; }));
}

TEST_F(ProblemsPanelTest, EditsAndUndoUpdateTheFindings) {
  OpenFixture();
  const std::vector<std::string> opened = Listed();
  // A name equal to another without regard to case is a new finding; the
  // value with text after it is written clean by a save, so that one goes.
  Rename(1, "alpha");
  const std::vector<std::string> edited = Listed();
  EXPECT_TRUE(window_.Problems()->Header()->text().contains("text a save would write"));
  ASSERT_EQ(edited.size(), 3u);
  EXPECT_NE(edited[0].find("[WeaponData001 ALPHA] `Explosive` is not read"), std::string::npos) << edited[0];
  EXPECT_NE(edited[1].find("[WeaponData002 alpha] `alpha` and `ALPHA` of [WeaponData001]"), std::string::npos)
      << edited[1];
  EXPECT_NE(edited[2].find(":7: error: [WeaponData002] not read: WeaponDataType 9"), std::string::npos)
      << edited[2];
  EXPECT_EQ(window_.ProblemCount(), "2 errors, 1 warning");

  window_.actions().undo->trigger();
  Settle();
  EXPECT_EQ(Listed(), opened);
  window_.actions().redo->trigger();
  Settle();
  EXPECT_EQ(Listed(), edited);

  // Saving drops the skipped section; the file is checked as written.
  ui_.answers.push_back(DialogAnswer::Save);
  window_.actions().save->trigger();
  Settle();
  ASSERT_EQ(Listed().size(), 2u);
  EXPECT_TRUE(window_.Problems()->Header()->text().contains("file as saved on disk"));
}

// The file is checked in the background: what comes back must be about the
// document as it is by then.
TEST_F(ProblemsPanelTest, FindingsOfAnEarlierDocumentOrVersionAreNeverListed) {
  OpenFixture();
  const std::vector<std::string> file_lines = Listed();
  ASSERT_EQ(file_lines.size(), 3u);
  folder_.Write("clean.ini", "[WeaponData001]\r\nTypeName=ECHO\r\nWeaponDataType=0\r\nMass=1\r\n");
  window_.OpenFile(folder_.file("clean.ini"));
  EXPECT_TRUE(Listed().empty()) << "the previous document's findings stay listed";
  EXPECT_EQ(window_.ProblemCount(), "");

  // Opened one after the other before either check came back.
  window_.OpenFile(folder_.file("w.ini"));
  window_.OpenFile(folder_.file("clean.ini"));
  Settle();
  EXPECT_TRUE(Listed().empty());
  EXPECT_TRUE(window_.Problems()->Header()->text().contains("No problems"));

  // An edit made before the file's check came back: the edited text's
  // findings are listed, and undo brings back the file's.
  window_.OpenFile(folder_.file("w.ini"));
  Rename(1, "alpha");
  EXPECT_TRUE(window_.Problems()->Header()->text().contains("text a save would write"));
  EXPECT_EQ(Listed().size(), 3u);
  EXPECT_NE(Listed()[1].find("`alpha` and `ALPHA`"), std::string::npos) << Listed()[1];
  window_.actions().undo->trigger();
  Settle();
  EXPECT_EQ(Listed(), file_lines);
}

// A large list is checked once its changes pause, not at every step of a
// run of moves: right after a move the findings listed are the earlier ones.
TEST_F(ProblemsPanelTest, ALargeListIsCheckedOnceItsChangesPause) {
  std::string text = "[WeaponData001]\r\nTypeName=W1\r\nWeaponDataType=0\r\nMass=1\r\nExplosive=5\r\n";
  for (int n = 2; n <= 10000; ++n) {
    text += "[" + WeaponSectionName(n) + "]\r\nTypeName=W" + std::to_string(n) + "\r\nWeaponDataType=5\r\nMass=1\r\n";
  }
  folder_.Write("large.ini", text);
  window_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  window_.OpenFile(folder_.file("large.ini"));
  Settle();
  ASSERT_EQ(window_.editor().list.Count(), 10000);
  ASSERT_EQ(Listed().size(), 1u);
  EXPECT_NE(Listed()[0].find("[WeaponData001 W1]"), std::string::npos) << Listed()[0];

  window_.editor().selection.SelectRow(0);
  window_.actions().down_1->trigger();
  QCoreApplication::processEvents();
  EXPECT_TRUE(window_.ProblemsPending());
  EXPECT_NE(Listed()[0].find("[WeaponData001 W1]"), std::string::npos) << Listed()[0];
  Settle();
  ASSERT_EQ(Listed().size(), 1u);
  EXPECT_NE(Listed()[0].find("[WeaponData002 W1]"), std::string::npos) << Listed()[0];
}

TEST_F(ProblemsPanelTest, ImportedWeaponsAreChecked) {
  OpenFixture();
  folder_.Write("more.ini",
                "[WeaponData001]\r\nTypeName=DELTA\r\nWeaponDataType=0\r\nMass=1\r\nExplosive=2\r\n");
  ui_.file_choices.push_back({folder_.file("more.ini")});
  window_.actions().import_merge->trigger();
  Settle();
  const std::vector<std::string> listed = Listed();
  EXPECT_TRUE(std::ranges::any_of(listed, [](const std::string &line) {
    return line.find("[WeaponData003 DELTA] `Explosive` is not read") != std::string::npos;
  })) << ::testing::PrintToString(listed);
}

TEST_F(ProblemsPanelTest, FixingTheLastFindingLeavesTheStatusBarCountEmpty) {
  window_.editor().model.Append(MakeWeapon(WeaponDataType::kBomb, "ONE"));
  window_.editor().model.Append(MakeWeapon(WeaponDataType::kBomb, "TWO"));
  Rename(1, "one");
  EXPECT_EQ(window_.ProblemCount(), "1 warning");
  Rename(1, "TWO");
  EXPECT_EQ(window_.ProblemCount(), "");
  EXPECT_TRUE(window_.Problems()->Header()->text().contains("No problems"));
}

TEST_F(ProblemsPanelTest, DoubleClickOnAFindingEditsItsWeapon) {
  OpenFixture();
  std::vector<std::string> edited;
  dialogs_.edit = [&edited](WeaponRecord &record) {
    edited.emplace_back(TextOf(record.header().TypeName));
    return false;
  };
  QTableView *view = window_.Problems()->View();
  // A double-click starts with a click, as the mouse sends it.
  const auto double_click = [view](int finding) {
    const QPoint centre = view->visualRect(view->model()->index(finding, 4)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
  };
  double_click(2);
  double_click(0);
  EXPECT_EQ(edited, (std::vector<std::string>{"CHARLIE", "ALPHA"}));
  EXPECT_EQ(window_.editor().selection.SelectedRow(), 0);
  // BRAVO's section was not read: nothing to edit.
  double_click(1);
  EXPECT_EQ(dialogs_.edits, 2);
  EXPECT_EQ(window_.statusBar()->currentMessage(), "That finding is not about a weapon in the list");
}

// A file of 100,000 weapons has seven-digit lines and six-digit sections.
TEST(ProblemsPanelColumns, LongLineNumbersAndSectionNamesAreNotCut) {
  ProblemsPanel panel;
  QTableView *view = panel.View();
  const auto needed = [view](const QString &text) {
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    return view->fontMetrics().horizontalAdvance(text) + 2 * margin;
  };
  DocumentProblems problems;
  problems.findings.push_back({"w.ini", 9, "WeaponData001", "A", CheckSeverity::kWarning, "first"});
  problems.findings.push_back({"w.ini", 3742001, "WeaponData099982", "B", CheckSeverity::kWarning, "last"});
  panel.ShowProblems(problems);
  EXPECT_GE(view->columnWidth(1), needed("3742001"));
  EXPECT_GE(view->columnWidth(2), needed("WeaponData099982"));

  // A width the user chose is kept.
  view->setColumnWidth(1, 400);
  panel.ShowProblems(problems);
  EXPECT_EQ(view->columnWidth(1), 400);
}

// Notes are listed with the others and counted apart; hidden, they leave the
// rows of the other findings as they were, and a row still names its finding.
TEST(ProblemsPanelNotes, NotesAreShownAndCanBeHidden) {
  ProblemsPanel panel;
  DocumentProblems problems;
  problems.findings.push_back({"w.ini", 4, "WeaponData001", "A", CheckSeverity::kNote, "note"});
  problems.findings.push_back({"w.ini", 5, "WeaponData001", "A", CheckSeverity::kWarning, "warning"});
  panel.ShowProblems(problems);
  QTableView *view = panel.View();
  ASSERT_EQ(view->model()->rowCount(), 2);
  EXPECT_EQ(view->model()->index(0, 0).data().toString(), "note");
  EXPECT_TRUE(panel.Header()->text().startsWith("1 warning, 1 note."))
      << panel.Header()->text().toStdString();

  int activated = -1;
  QObject::connect(&panel, &ProblemsPanel::findingActivated, [&activated](int index) { activated = index; });
  panel.ShowNotes()->setChecked(false);
  ASSERT_EQ(view->model()->rowCount(), 1);
  EXPECT_EQ(view->model()->index(0, 4).data().toString(), "warning");
  emit view->activated(view->model()->index(0, 4));
  EXPECT_EQ(activated, 1);
  panel.ShowNotes()->setChecked(true);
  EXPECT_EQ(view->model()->rowCount(), 2);
}

TEST_F(ProblemsPanelTest, TheViewMenuTogglesThePanel) {
  QAction *toggle = window_.Problems()->toggleViewAction();
  QMenu *view_menu = nullptr;
  for (QAction *menu : window_.menuBar()->actions()) {
    if (menu->text() == "&View") view_menu = menu->menu();
  }
  ASSERT_NE(view_menu, nullptr);
  EXPECT_TRUE(view_menu->actions().contains(toggle));
  window_.show();
  toggle->trigger();
  EXPECT_TRUE(window_.Problems()->isVisible());
  toggle->trigger();
  EXPECT_FALSE(window_.Problems()->isVisible());
}

}  // namespace
}  // namespace ordwright
