/*
 * Tests RunEditDialog and RunNewWeaponDialog, which build the dialog for a record's type and run
 * it modally, here for bombs and missiles. The run blocks until the dialog closes, so each test
 * schedules its actions with WhenOpen just before the call. The zero-delay timer then fires inside
 * the modal loop, where the dialog is the active modal widget. OK must write the typed values back
 * finalized, and Escape must leave every byte of the record as it was. New must start from
 * defaults and return null when rejected.
 */
#include "ui/dialogs/edit_weapon.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "ui/dialogs/edit_dialog.h"
#include "ui/resources/dialog_groups.h"
#include "ui/scripted_ui_services.h"
#include "weapons/weapon_finalize.h"

namespace ordwright {
namespace {

class EditWeaponTest : public ::testing::Test {
 protected:
  // Acts on the edit dialog once it runs modally.
  static void WhenOpen(std::function<void(EditDialog &)> act) {
    // A zero timeout fires on the next pass of the event loop, which by then is the dialog's own
    // modal loop.
    QTimer::singleShot(0, [act = std::move(act)] {
      auto *dialog = qobject_cast<EditDialog *>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      act(*dialog);
    });
  }
  static void Type(EditDialog &dialog, int id, const char *text) {
    qobject_cast<QLineEdit *>(dialog.control(id))->setText(text);
  }

  ScriptedUiServices ui;
  ScopedUiServices installed{ui};
};

TEST_F(EditWeaponTest, OkWritesTheValuesBackFinalized) {
  for (const WeaponDataType type : {WeaponDataType::kBomb, WeaponDataType::kMissile}) {
    SCOPED_TRACE(WeaponDataTypeName(type));
    auto record = WeaponRecord::Create(type);
    SetText(record->header().TypeName, "Before");
    record->munition()->ReleaseAnimationID = 4;
    FinalizeRecord(*record);
    WhenOpen([](EditDialog &dialog) {
      Type(dialog, kTypeNameId, "After");
      Type(dialog, kStartYearId, "1999");
      Type(dialog, kReleaseAnimationId, "0");
      QTest::mouseClick(dialog.control(kEditOkId), Qt::LeftButton);
    });
    ASSERT_TRUE(RunEditDialog(nullptr, *record));
    EXPECT_EQ(TextOf(record->header().TypeName), "After");
    EXPECT_EQ(record->header().StartYear, 1999);
    EXPECT_EQ(record->header().WeaponDataType, ToCode(type));
    // The ID box was set to 0 over a stored 4, yet the record comes back with -1.
    EXPECT_EQ(record->munition()->ReleaseAnimationID, -1);
  }
}

TEST_F(EditWeaponTest, CancelLeavesEveryByteOfTheRecord) {
  for (const WeaponDataType type : {WeaponDataType::kBomb, WeaponDataType::kMissile}) {
    SCOPED_TRACE(WeaponDataTypeName(type));
    auto record = WeaponRecord::Create(type);
    SetText(record->header().TypeName, "Kept");
    record->munition()->GuidanceType = 7;      // shown as something else in the Bomb dialog
    record->header().weapon_flags = 0x100000;  // a flag the Bomb dialog drops
    // A copy of every byte taken before the run. Fields the Bomb dialog shows differently or drops
    // must also come through Cancel unchanged.
    const WeaponRecord before = *record;
    WhenOpen([](EditDialog &dialog) {
      Type(dialog, kTypeNameId, "Changed");
      QTest::keyClick(dialog.control(kTypeNameId), Qt::Key_Escape);
    });
    EXPECT_FALSE(RunEditDialog(nullptr, *record));
    EXPECT_TRUE(std::ranges::equal(record->bytes(), before.bytes()));
  }
}

TEST_F(EditWeaponTest, NewWeaponStartsFromDefaultsWithoutReleaseAnimation) {
  WhenOpen([](EditDialog &dialog) {
    // A new weapon opens with -1 in the ID box.
    EXPECT_EQ(qobject_cast<QLineEdit *>(dialog.control(kReleaseAnimationId))->text(), "-1");
    Type(dialog, kTypeNameId, "New Bomb");
    QTest::mouseClick(dialog.control(kEditOkId), Qt::LeftButton);
  });
  const auto record = RunNewWeaponDialog(nullptr, WeaponDataType::kBomb);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->data_type(), WeaponDataType::kBomb);
  EXPECT_EQ(TextOf(record->header().TypeName), "New Bomb");
  EXPECT_EQ(record->munition()->ReleaseAnimationID, -1);
  // The new bomb gets the unguided bomb class, though only its name was typed.
  EXPECT_EQ(record->header().weapon_class, weapon_class::kUnguidedBomb);

  // Rejecting the New dialog yields no record.
  WhenOpen([](EditDialog &dialog) { dialog.reject(); });
  EXPECT_EQ(RunNewWeaponDialog(nullptr, WeaponDataType::kMissile), nullptr);
}

}  // namespace
}  // namespace ordwright
