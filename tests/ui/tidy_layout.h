#pragma once

// Checks a shown dialog's layout as the user sees it, and saves a picture of it on demand.

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace ordwright::testing {

inline std::string Describe(const QWidget *widget, const QDialog &dialog) {
  const QPoint at = widget->mapTo(&dialog, QPoint(0, 0));
  return std::string(widget->metaObject()->className()) + " \"" +
         widget->property(qobject_cast<const QGroupBox *>(widget) ? "title" : "text")
             .toString()
             .toStdString() +
         "\" at " + std::to_string(at.x()) + "," + std::to_string(at.y());
}

// Checks the shown dialog: it lies on its screen; its push buttons are wholly in view and
// outside the scrolled part; no caption is clipped (a caption's size hint fits the
// control, a group's title fits the group); each control lies inside its parent; no two
// controls of one parent overlap. `name` names the dialog in failure messages.
inline void ExpectTidyLayout(const QDialog &dialog, const char *name) {
  SCOPED_TRACE(name);
  ASSERT_TRUE(dialog.isVisible());
  if (const QScreen *screen = dialog.screen()) {
    EXPECT_TRUE(screen->availableGeometry().contains(dialog.frameGeometry()))
        << "dialog at " << dialog.x() << "," << dialog.y() << " size " << dialog.width() << "x"
        << dialog.height() << " off the screen";
  }
  const auto *scroll = dialog.findChild<QScrollArea *>();
  for (const QPushButton *button : dialog.findChildren<QPushButton *>()) {
    SCOPED_TRACE(Describe(button, dialog));
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(dialog.rect().contains(QRect(button->mapTo(&dialog, QPoint(0, 0)), button->size())))
        << "button out of view";
    EXPECT_FALSE(scroll != nullptr && scroll->isAncestorOf(button)) << "button scrolls away";
  }

  std::vector<QWidget *> controls;
  for (QWidget *widget : dialog.findChildren<QWidget *>()) {
    // The parts of a composite control (a combo box's edit part) are its own business.
    const bool control =
        qobject_cast<QLabel *>(widget) || qobject_cast<QAbstractButton *>(widget) ||
        qobject_cast<QComboBox *>(widget) || qobject_cast<QGroupBox *>(widget) ||
        (qobject_cast<QLineEdit *>(widget) && !qobject_cast<QComboBox *>(widget->parentWidget()));
    if (control && widget->isVisible()) controls.push_back(widget);
  }
  for (const QWidget *widget : controls) {
    SCOPED_TRACE(Describe(widget, dialog));
    EXPECT_TRUE(widget->parentWidget()->rect().contains(widget->geometry())) << "outside its parent";
    const bool captioned = qobject_cast<const QLabel *>(widget) ||
                           qobject_cast<const QAbstractButton *>(widget) ||
                           qobject_cast<const QComboBox *>(widget);
    if (captioned) {
      EXPECT_LE(widget->sizeHint().width(), widget->width()) << "caption clipped";
    }
    if (const auto *group = qobject_cast<const QGroupBox *>(widget)) {
      EXPECT_LE(group->fontMetrics().horizontalAdvance(group->title()), group->width()) << "title clipped";
    }
  }
  for (std::size_t i = 0; i < controls.size(); ++i) {
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      if (controls[i]->parentWidget() != controls[j]->parentWidget()) continue;
      EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
          << Describe(controls[i], dialog) << " overlaps " << Describe(controls[j], dialog);
    }
  }
}

// With ORDWRIGHT_SCREENSHOT_DIR set, saves a picture of the shown dialog as `name`.png there.
inline void SaveDialogPicture(QDialog &dialog, const char *name) {
  if (const char *folder = std::getenv("ORDWRIGHT_SCREENSHOT_DIR")) {
    const QString path = QDir(QString::fromLocal8Bit(folder)).filePath(QString(name) + ".png");
    EXPECT_TRUE(dialog.grab().save(path)) << path.toStdString();
  }
}

}  // namespace ordwright::testing
