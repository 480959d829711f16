// Every edit dialog and the New Weapon chooser, built on the screen the test runs on:
// they fit it with OK and Cancel in view and no caption clipped, and scroll when made
// smaller. CTest runs this program on a 1366x768 screen at font DPI 96, 144 and 192,
// both scaled by Qt and as larger fonts. With ORDWRIGHT_SCREENSHOT_DIR set, also saves
// each dialog as <name>.png there (docs/ keeps the pictures at 96 DPI).

#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "tests/ui/tidy_layout.h"
#include "ui/dialogs/bomb_dialog.h"
#include "ui/dialogs/edit_dialog.h"
#include "ui/dialogs/fuel_tank_dialog.h"
#include "ui/dialogs/gun_pod_dialog.h"
#include "ui/dialogs/missile_dialog.h"
#include "ui/dialogs/rocket_pod_dialog.h"
#include "ui/dialogs/store_dialog.h"
#include "ui/dialogs/weapons_rack_dialog.h"
#include "ui/new_weapon_chooser.h"
#include "ui/resources/dialog_groups.h"

namespace ordwright {
namespace {

WeaponDataValues SampleWeaponData(const char *type_name, const char *full_name) {
  WeaponDataValues weapon;
  weapon.typeName = type_name;
  weapon.full_name = full_name;
  weapon.model_name = type_name;
  weapon.mass = 250.5f;
  return weapon;
}

std::unique_ptr<QDialog> SampleBombDialog() {
  auto dialog = std::make_unique<BombDialog>();
  BombValues values = NewBombValues();
  values.weapon = SampleWeaponData("Mk 84", "Mk 84 2000 lb general purpose bomb");
  values.warhead.item = 13;
  values.guidance_item = 3;
  values.attachment.checked[0] = values.attachment.checked[2] = 1;
  values.mission.nation_name = "USA";
  values.mission.availability_item = 3;
  dialog->SetValues(values);
  return dialog;
}

std::unique_ptr<QDialog> SampleMissileDialog() {
  auto dialog = std::make_unique<MissileDialog>();
  MissileValues values = NewMissileValues();
  values.weapon = SampleWeaponData("AIM-9L", "AIM-9L Sidewinder");
  values.guidance_item = 12;  // the longest guidance text
  values.warhead.item = 12;  // the longest warhead text
  values.frequency_coverage_item = 3;
  values.sustainer = 1;
  values.booster_effect_name = "MissileSmokeTrail";
  values.mission.exported = 1;
  values.mission.export_availability_item = 3;
  dialog->SetValues(values);
  return dialog;
}

template <class Dialog, class Values>
std::unique_ptr<QDialog> SampleDialog(Values values, const char *type_name, const char *full_name) {
  auto dialog = std::make_unique<Dialog>();
  values.weapon = SampleWeaponData(type_name, full_name);
  dialog->SetValues(values);
  return dialog;
}

struct DialogCase {
  const char *name;
  std::function<std::unique_ptr<QDialog>()> make;
};

const DialogCase kDialogs[] = {
    {"bomb-dialog", SampleBombDialog},
    {"missile-dialog", SampleMissileDialog},
    {"rocket-pod-dialog",
     [] { return SampleDialog<RocketPodDialog>(RocketPodValues{}, "LAU-61", "LAU-61 rocket pod"); }},
    {"gun-pod-dialog",
     [] { return SampleDialog<GunPodDialog>(GunPodValues{}, "GPU-5", "GPU-5/A 30 mm gun pod"); }},
    {"store-dialog",
     [] { return SampleDialog<StoreDialog>(NewMiscStoreValues(), "ALQ-131", "AN/ALQ-131 ECM pod"); }},
    {"fuel-tank-dialog",
     [] { return SampleDialog<FuelTankDialog>(FuelTankValues{}, "Tank370", "370 gal tank"); }},
    {"weapons-rack-dialog",
     [] { return SampleDialog<WeaponsRackDialog>(NewWeaponsRackValues(), "TER-9", "Triple ejector rack"); }},
    {"new-weapon-dialog", [] { return std::make_unique<NewWeaponChooser>(); }},
};

TEST(DialogLayout, EachDialogFitsTheScreenWithButtonsInViewAndNoCaptionClipped) {
  for (const DialogCase &dialog_case : kDialogs) {
    std::unique_ptr<QDialog> dialog = dialog_case.make();
    dialog->show();
    QApplication::processEvents();
    testing::ExpectTidyLayout(*dialog, dialog_case.name);
    testing::SaveDialogPicture(*dialog, dialog_case.name);
    dialog->reject();
  }
}

TEST(DialogLayout, ShrunkDialogScrollsToTheFocusedBoxAndKeepsItsButtons) {
  std::unique_ptr<QDialog> made = SampleMissileDialog();
  auto &dialog = static_cast<EditDialog &>(*made);
  dialog.show();
  dialog.resize(420, 300);
  QApplication::processEvents();
  testing::ExpectTidyLayout(dialog, "small missile dialog");

  auto *scroll = dialog.findChild<QScrollArea *>();
  ASSERT_NE(scroll, nullptr);
  EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
  EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible());
  // The last box of the far column gets the focus, as when OK finds it does not read.
  QWidget *box = dialog.control(kMissileMissionIds.export_end);
  ASSERT_NE(box, nullptr);
  QApplication::setActiveWindow(&dialog);
  box->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  const QRect in_view(box->mapTo(scroll->viewport(), QPoint(0, 0)), box->size());
  EXPECT_TRUE(scroll->viewport()->rect().contains(in_view)) << in_view.x() << "," << in_view.y();
  dialog.reject();
}

}  // namespace
}  // namespace ordwright
