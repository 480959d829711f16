/*
 * Drives NewWeaponChooser through QTest. It opens with the bomb radio button checked. Clicking a
 * radio button and then OK accepts the dialog with that type, Enter presses OK, and Escape
 * rejects. From its second opening on, the chooser reappears where the last one closed. Radio
 * button ids run on from kBombRadioId, so kBombRadioId + code is the button for type code.
 */
#include "ui/new_weapon_chooser.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "ui/resources/new_weapon_chooser_template.h"

namespace ordwright {
namespace {

TEST(NewWeaponChooser, OpensWithBombCheckedAndReturnsTheClickedType) {
  // Clears any remembered placement so earlier tests cannot move this dialog.
  ResetNewWeaponChooserPlacement();
  for (int code = 0; code < kWeaponDataTypeCount; ++code) {
    SCOPED_TRACE(code);
    NewWeaponChooser chooser;
    chooser.show();
    EXPECT_TRUE(chooser.controls().find<QRadioButton>(kBombRadioId)->isChecked());
    EXPECT_EQ(chooser.ChosenType(), WeaponDataType::kBomb);
    // Code 0 clicks the already-checked bomb button, which must still be returned.
    QTest::mouseClick(chooser.controls().find<QRadioButton>(kBombRadioId + code), Qt::LeftButton);
    QTest::mouseClick(chooser.controls().find<QPushButton>(kChooserOkButtonId), Qt::LeftButton);
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
    EXPECT_EQ(ToCode(chooser.ChosenType()), code);
  }
}

TEST(NewWeaponChooser, EnterPressesOk) {
  NewWeaponChooser chooser;
  chooser.show();
  QTest::mouseClick(chooser.controls().find<QRadioButton>(kBombRadioId + 2), Qt::LeftButton);
  QTest::keyClick(chooser.controls().find<QRadioButton>(kBombRadioId + 2), Qt::Key_Return);
  EXPECT_EQ(chooser.result(), QDialog::Accepted);
  EXPECT_EQ(ToCode(chooser.ChosenType()), 2);
}

TEST(NewWeaponChooser, EscCancels) {
  NewWeaponChooser chooser;
  chooser.show();
  QTest::keyClick(&chooser, Qt::Key_Escape);
  EXPECT_EQ(chooser.result(), QDialog::Rejected);
}

// The first opening takes the default place. Moving it by (37, 21) and then cancelling still
// records the new position for the next opening.
TEST(NewWeaponChooser, OpensWhereTheLastOneClosedFromTheSecondOpeningOn) {
  ResetNewWeaponChooserPlacement();
  QPoint first_position;
  {
    NewWeaponChooser chooser;
    chooser.show();
    first_position = chooser.pos();
    chooser.move(first_position + QPoint(37, 21));
    chooser.reject();
  }
  NewWeaponChooser second;
  second.show();
  EXPECT_EQ(second.pos(), first_position + QPoint(37, 21));
}

}  // namespace
}  // namespace ordwright
