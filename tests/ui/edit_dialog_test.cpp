// The frame's behaviour, driven through the Bomb dialog: reading and showing boxes, the
// two messages, combo boxes, closing, and the remembered placement.

#include "ui/dialogs/edit_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "ui/dialogs/bomb_dialog.h"
#include "ui/dialogs/missile_dialog.h"
#include "ui/resources/bomb_dialog_template.h"
#include "ui/resources/dialog_groups.h"
#include "ui/scripted_ui_services.h"

namespace ordwright {
namespace {

// Each test gets a fresh Bomb dialog whose warnings are caught by scripted UI services in
// ui.messages, so no real message box opens.
class EditDialogTest : public ::testing::Test {
 protected:
  // Dialogs of a type reopen where the last one closed, so without this reset a position set in
  // one test would carry into the next.
  void SetUp() override { ResetRememberedDialogPlacements(); }

  // Opens a Bomb dialog on `values`, active like a modal dialog would be.
  void open(const BombValues &values) {
    dialog.SetValues(values);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
  }
  QLineEdit *box(int id) const { return qobject_cast<QLineEdit *>(dialog.control(id)); }
  QComboBox *combo(int id) const { return qobject_cast<QComboBox *>(dialog.control(id)); }
  // Replaces the whole text. Nothing reaches values() until OK or a check box click reads the
  // boxes, as the Escape test shows.
  void type(int id, const QString &text) const { box(id)->setText(text); }
  void ClickOk() const { QTest::mouseClick(dialog.control(kEditOkId), Qt::LeftButton); }
  // Clicks a check box on its indicator.
  void click(int id) const {
    QWidget *check = dialog.control(id);
    // x = 6 lands on the indicator at the left edge. The check box ignores clicks on the empty
    // space after its caption, where the widget's centre may fall.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
  }

  // Declared before the dialog. Members are built in order and destroyed in reverse, so the
  // scripted services stay installed for the dialog's whole life.
  ScriptedUiServices ui;
  ScopedUiServices installed{ui};
  BombDialog dialog;
};

// Builds on the defaults from NewBombValues. Availability item 2 is the one shown as "Common" in
// the four-item list.
BombValues SampleValues() {
  BombValues values = NewBombValues();
  values.weapon.typeName = "Mk 82";
  values.weapon.mass = 227.0f;
  values.weapon.length = 2.2f;
  values.mission.start_year = 1960;
  values.mission.availability_item = 2;
  return values;
}

// Opening puts focus on the Type Name box and selects each combo item from its stored index.
TEST_F(EditDialogTest, OpeningShowsValuesFocusesTypeAndSelectsComboItems) {
  BombValues values = SampleValues();
  // 1234567 is below 2^24, so the float holds it exactly and the box must show all seven digits.
  values.seeker.seeker_range_km = 1234567.0f;
  values.mission.export_availability_item = 7;  // beyond the list
  values.rail_launched = 5;                    // not a check value: shown checked, kept
  open(values);
  EXPECT_EQ(box(kTypeNameId)->text(), "Mk 82");
  // 227.0f is shown without a fraction.
  EXPECT_EQ(box(kMassId)->text(), "227");
  EXPECT_EQ(box(kStartYearId)->text(), "1960");
  // Nothing in SampleValues sets the release animation, so the box shows the default -1.
  EXPECT_EQ(box(kReleaseAnimationId)->text(), "-1");
  EXPECT_EQ(box(bomb_ids::kSeekerRange)->text(), "1234567");
  EXPECT_EQ(dialog.focusWidget(), box(kTypeNameId));
  EXPECT_EQ(combo(kAvailabilityId)->count(), 4);
  EXPECT_EQ(combo(kAvailabilityId)->currentText(), "Common");
  // Index -1: a stored item beyond the list selects nothing and is not clamped to the last item.
  EXPECT_EQ(combo(kExportAvailabilityId)->currentIndex(), -1);
  EXPECT_EQ(combo(bomb_ids::kWarheadType)->count(), 16);
  EXPECT_EQ(combo(bomb_ids::kWarheadType)->itemText(13), "Area Weapon Dispenser");
  EXPECT_EQ(combo(bomb_ids::kGuidanceType)->itemText(4), "GPS Homing");
  // The odd check value 5 comes back from values() untouched while the box shows checked.
  EXPECT_EQ(dialog.values().rail_launched, 5);
  EXPECT_TRUE(qobject_cast<QCheckBox *>(dialog.control(bomb_ids::kRailLaunched))->isChecked());
}

TEST_F(EditDialogTest, OkReadsEveryBoxAndCloses) {
  open(SampleValues());
  type(kTypeNameId, "GBU-12");
  // Exponent notation is accepted in a number box, and surrounding spaces are accepted in an
  // integer box, as the checks below show.
  type(kMassId, "1e-3");
  type(kStartYearId, "  1999 ");
  type(bomb_ids::kSeekerRange, "2.5");
  click(bomb_ids::kStreamlined);
  combo(kAvailabilityId)->setCurrentIndex(3);
  ClickOk();
  // Accepted, hidden and no warning: every box passed, so OK both read the boxes and closed.
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(ui.messages.empty());
  const BombValues &values = dialog.values();
  EXPECT_EQ(values.weapon.typeName, "GBU-12");
  // "1e-3" parses to the same float as the literal 0.001f, so exact comparison holds.
  EXPECT_EQ(values.weapon.mass, 0.001f);
  EXPECT_EQ(values.mission.start_year, 1999);
  EXPECT_EQ(values.seeker.seeker_range_km, 2.5f);
  EXPECT_EQ(values.streamlined, 1);
  EXPECT_EQ(values.mission.availability_item, 3);
}

TEST_F(EditDialogTest, BoxWithoutNumberShowsItsMessageAndKeepsTheDialogOpen) {
  // Each case puts one bad entry into an otherwise valid sample and expects exactly that box's
  // message.
  struct Case {
    const char *name;
    int id;
    const char *text;
    const char *message;
  };
  // The ranges in the messages are the limits of each field's storage: 16-bit for years and
  // counts, 32-bit for the ID, and plus or minus FLT_MAX for float boxes.
  constexpr char kYear[] = "Start Year: please enter an integer from -32768 to 32767.";
  constexpr char kMass[] = "Mass (kg): please enter a number from -3.4028235e+38 to 3.4028235e+38.";
  constexpr char kLength[] = "Length (m): please enter a number from -3.4028235e+38 to 3.4028235e+38.";
  // Integers beyond 32 bits, fractions and trailing text get the same range message as a plain
  // non-number. 1e39 exceeds FLT_MAX. 99999999999 fits the float range but is not kept exactly, so
  // its message names the nearest float, 99999997952.
  const Case cases[] = {
      {"letters in an integer box", kStartYearId, "abc", kYear},
      {"empty integer box", kBombMissionIds.end_year, "",
       "End Year: please enter an integer from -32768 to 32767."},
      {"letters in a number box", kLengthId, "long", kLength},
      {"blank number box", kMassId, "   ", kMass},
      {"trailing letters in an integer box", kStartYearId, "12abc", kYear},
      {"integer beyond 32 bits", kStartYearId, "99999999999", kYear},
      {"fraction in an integer box", kStartYearId, "19.5", kYear},
      {"unit after a number", kLengthId, "2.5km", kLength},
      {"exponent without digits", kLengthId, "2e", kLength},
      {"number beyond the float range", kMassId, "1e39", kMass},
      {"number the file cannot hold", kMassId, "99999999999",
       "Mass (kg): the file cannot hold this number exactly; it would be saved and read back as "
       "99999997952."},
      {"year beyond its 16 bits", kStartYearId, "70000", kYear},
      {"count below its 16 bits", kBombMissionIds.base_quantity, "-40000",
       "Base Quantity: please enter an integer from -32768 to 32767."},
      {"integer box of 32 bits", kReleaseAnimationId, "2147483648",
       "ID: please enter an integer from -2147483648 to 2147483647."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has a dialog of its own, which hides the fixture's, so an earlier case's text and
    // focus cannot carry over. The messages are cleared for the same reason.
    BombDialog dialog;
    dialog.SetValues(SampleValues());
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ui.messages.clear();
    auto *bad = qobject_cast<QLineEdit *>(dialog.control(c.id));
    bad->setText(c.text);
    QTest::mouseClick(dialog.control(kEditOkId), Qt::LeftButton);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, c.message);
    EXPECT_EQ(ui.messages[0].caption, "Ordwright");
    EXPECT_EQ(ui.messages[0].type, kWarningOkBox);
    EXPECT_EQ(ui.messages[0].owner, &dialog);
    EXPECT_TRUE(dialog.isVisible());
    // Focus returns to the bad box with all its text selected, so the user's next keystroke
    // replaces the faulty entry.
    EXPECT_EQ(dialog.focusWidget(), bad);
    EXPECT_EQ(bad->selectedText(), bad->text());
  }
}

// Boxes are read in order and reading stops at the first failure. Type Name, before Mass, is
// already stored, while Mass and Length keep the sample's 227 and 2.2.
TEST_F(EditDialogTest, ReadingStopsAtTheFirstBadBox) {
  open(SampleValues());
  type(kTypeNameId, "Read before");  // exchanged before Mass
  type(kMassId, "heavy");
  type(kLengthId, "9");  // exchanged after Mass
  EXPECT_FALSE(dialog.ReadBoxes());
  EXPECT_EQ(dialog.values().weapon.typeName, "Read before");
  EXPECT_EQ(dialog.values().weapon.mass, 227.0f);
  EXPECT_EQ(dialog.values().weapon.length, 2.2f);

  // With Mass fixed, OK reads the remaining boxes, so Length now takes the 9 typed earlier.
  type(kMassId, "300");
  ClickOk();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.values().weapon.length, 9.0f);
}

TEST_F(EditDialogTest, EnterDoesNothingAndEscapeCancelsWithoutReading) {
  open(SampleValues());
  type(kTypeNameId, "Typed");
  type(kMassId, "not a number");
  // Return and Enter, in a box or a combo, neither accept nor validate. No warning appears though
  // Mass holds text.
  QTest::keyClick(box(kTypeNameId), Qt::Key_Return);
  QTest::keyClick(box(kTypeNameId), Qt::Key_Enter);
  QTest::keyClick(combo(kAvailabilityId), Qt::Key_Return);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(ui.messages.empty());

  // Escape rejects without reading the boxes, so the bad Mass raises no warning and the typed name
  // is not stored.
  QTest::keyClick(box(kTypeNameId), Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(dialog.values().weapon.typeName, "Mk 82");
}

TEST_F(EditDialogTest, CancelButtonAndCloseBoxCancel) {
  open(SampleValues());
  QTest::mouseClick(dialog.control(kEditCancelId), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_FALSE(dialog.isVisible());

  BombDialog second;
  second.SetValues(SampleValues());
  second.show();
  // close() after setting Accepted still ends Rejected: the close box counts as Cancel whatever
  // result was set before.
  second.setResult(QDialog::Accepted);
  second.close();
  EXPECT_EQ(second.result(), QDialog::Rejected);
}

// On OK, typed combo text must match an item's text exactly, including case. Otherwise the dialog
// stays open with one general message.
TEST_F(EditDialogTest, TypedComboTextThatIsNoItemIsRefused) {
  struct Case {
    const char *name;
    int id;
    const char *typed;
  };
  const Case cases[] = {
      {"warhead type", bomb_ids::kWarheadType, "Thermobaric"},
      {"availability", kAvailabilityId, "Plenty"},
      {"item text in another case", kAvailabilityId, "rare"},
      {"emptied", bomb_ids::kGuidanceType, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    BombDialog dialog;
    dialog.SetValues(SampleValues());
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ui.messages.clear();
    auto *combo = qobject_cast<QComboBox *>(dialog.control(c.id));
    combo->setEditText(c.typed);
    QTest::mouseClick(dialog.control(kEditOkId), Qt::LeftButton);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Please choose an item from the list.");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.focusWidget(), combo);
    EXPECT_EQ(combo->currentText(), c.typed);  // what was typed stays for the user to fix
    // An item's exact text selects that item.
    combo->setEditText(combo->itemText(1));
    QTest::mouseClick(dialog.control(kEditOkId), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    // ComboSelection reports the index of the matched item.
    EXPECT_EQ(dialog.ComboSelection(c.id), 1);
  }
}

TEST_F(EditDialogTest, RecordValueThatIsNoItemIsKeptUntouched) {
  BombValues values = SampleValues();
  values.mission.export_availability_item = 7;  // beyond the list: nothing selected
  open(values);
  // OK with nothing selected neither warns nor writes -1, so the stored 7 stays.
  ClickOk();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(dialog.values().mission.export_availability_item, 7);
}

TEST_F(EditDialogTest, ComboSelectionsAreReadWhenTheDialogEndsEitherWay) {
  open(SampleValues());
  combo(kAvailabilityId)->setCurrentIndex(0);
  // Escape skips the boxes, but combo selections are still read, so availability changes from the
  // sample's 2 to 0.
  QTest::keyClick(box(kTypeNameId), Qt::Key_Escape);
  EXPECT_EQ(dialog.values().mission.availability_item, 0);
}

// exported starts at 1, so one click unchecks it and disables Export Start.
TEST_F(EditDialogTest, DisabledExportBoxStillCarriesItsValue) {
  BombValues values = SampleValues();
  values.mission.exported = 1;
  open(values);
  click(kBombMissionIds.exported);
  EXPECT_FALSE(box(kBombMissionIds.export_start)->isEnabled());
  // Text typed into the disabled box is still read on OK, giving 1985.
  type(kBombMissionIds.export_start, "1985");
  ClickOk();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.values().mission.exported, 0);
  EXPECT_EQ(dialog.values().mission.export_start_year, 1985);
}

TEST_F(EditDialogTest, CheckBoxHandlerReadsTheBoxesFirst) {
  open(SampleValues());
  type(kMassId, "x");
  // A check box click reads every box before handling the click. A bad Mass therefore warns at
  // once and takes the focus, and the dialog stays open.
  click(bomb_ids::kRetarded);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Mass (kg): please enter a number from -3.4028235e+38 to 3.4028235e+38.");
  EXPECT_EQ(dialog.focusWidget(), box(kMassId));
  EXPECT_TRUE(dialog.isVisible());
}

// Positions are remembered per dialog type. A Bomb dialog reopens where the last Bomb dialog
// closed, and a Missile dialog neither uses nor overwrites that spot.
TEST_F(EditDialogTest, EachDialogTypeRemembersWhereItsLastDialogClosed) {
  {
    // first is destroyed at the closing brace, so the remembered spot outlives the dialog that set
    // it.
    BombDialog first;
    first.show();
    first.move(123, 77);
    first.reject();
  }
  BombDialog second;
  second.show();
  EXPECT_EQ(second.pos(), QPoint(123, 77));
  second.move(40, 50);
  second.reject();

  MissileDialog missile;
  missile.show();
  EXPECT_NE(missile.pos(), QPoint(40, 50)) << "the first Missile dialog opens at its default position";
  missile.reject();

  BombDialog third;
  third.show();
  EXPECT_EQ(third.pos(), QPoint(40, 50));
  third.reject();
}

}  // namespace
}  // namespace ordwright
