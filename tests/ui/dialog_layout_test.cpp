// Looks at the Bomb and Missile dialogs as built: every caption fits its control, no two
// controls overlap, everything lies inside the dialog. With ORDWRIGHT_SCREENSHOT_DIR set,
// also writes bomb-dialog.png and missile-dialog.png there.

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "ui/dialogs/bomb_dialog.h"
#include "ui/dialogs/missile_dialog.h"

namespace ordwright {
namespace {

struct DialogCase {
  const char *name;
  std::function<std::unique_ptr<EditDialog>()> make;
};

std::unique_ptr<EditDialog> SampleBombDialog() {
  auto dialog = std::make_unique<BombDialog>();
  BombValues values = NewBombValues();
  values.weapon.typeName = "Mk 84";
  values.weapon.fullName = "Mk 84 2000 lb general purpose bomb";
  values.weapon.modelName = "mk84";
  values.weapon.mass = 894.0f;
  values.weapon.diameter = 0.457f;
  values.weapon.length = 3.84f;
  values.warhead.item = 13;
  values.warhead.clusterBomblets = 247;
  values.guidanceItem = 3;
  values.seeker.seekerRangeKm = 12.0f;
  values.attachment.checked[0] = values.attachment.checked[2] = 1;
  values.mission.nationName = "USA";
  values.mission.startYear = 1970;
  values.mission.endYear = 2010;
  values.mission.availabilityItem = 3;
  dialog->setValues(values);
  return dialog;
}

std::unique_ptr<EditDialog> SampleMissileDialog() {
  auto dialog = std::make_unique<MissileDialog>();
  MissileValues values = NewMissileValues();
  values.weapon.typeName = "AIM-9L";
  values.weapon.fullName = "AIM-9L Sidewinder";
  values.weapon.mass = 85.3f;
  values.guidanceItem = 12;  // the longest guidance text
  values.warhead.item = 12;   // the longest warhead text
  values.targetAspectItem = 1;
  values.frequencyCoverageItem = 3;
  values.sustainer = 1;
  values.boosterEffectName = "MissileSmokeTrail";
  values.mission.exported = 1;
  values.mission.exportAvailabilityItem = 3;
  dialog->setValues(values);
  return dialog;
}

const DialogCase kDialogs[] = {
    {"bomb-dialog", SampleBombDialog},
    {"missile-dialog", SampleMissileDialog},
};

// The width a control's caption needs, or 0 when it has no caption to fit.
int CaptionWidth(const QWidget *widget) {
  if (qobject_cast<const QGroupBox *>(widget) != nullptr) return 0;
  if (qobject_cast<const QLabel *>(widget) != nullptr ||
      qobject_cast<const QAbstractButton *>(widget) != nullptr ||
      qobject_cast<const QComboBox *>(widget) != nullptr) {
    return widget->sizeHint().width();
  }
  return 0;
}

TEST(DialogLayout, CaptionsFitAndControlsDoNotOverlap) {
  for (const DialogCase &dialogCase : kDialogs) {
    SCOPED_TRACE(dialogCase.name);
    std::unique_ptr<EditDialog> dialog = dialogCase.make();
    dialog->show();
    const QRect inside = dialog->rect();
    std::vector<QWidget *> controls;
    for (QWidget *child : dialog->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
      if (!child->isVisible()) continue;
      SCOPED_TRACE(child->metaObject()->className() + std::string(" ") +
                   child->property("text").toString().toStdString() + " at " + std::to_string(child->x()) +
                   "," + std::to_string(child->y()));
      EXPECT_TRUE(inside.contains(child->geometry())) << "outside the dialog";
      EXPECT_LE(CaptionWidth(child), child->width()) << "caption clipped";
      if (qobject_cast<QGroupBox *>(child) == nullptr) controls.push_back(child);
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
      for (std::size_t j = i + 1; j < controls.size(); ++j) {
        EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
            << controls[i]->property("text").toString().toStdString() << " (" << controls[i]->x() << ","
            << controls[i]->y() << ") overlaps " << controls[j]->property("text").toString().toStdString()
            << " (" << controls[j]->x() << "," << controls[j]->y() << ")";
      }
    }
    if (const char *folder = std::getenv("ORDWRIGHT_SCREENSHOT_DIR")) {
      const QString path = QDir(QString::fromLocal8Bit(folder)).filePath(QString(dialogCase.name) + ".png");
      EXPECT_TRUE(dialog->grab().save(path)) << path.toStdString();
    }
    dialog->reject();
  }
}

}  // namespace
}  // namespace ordwright
