#pragma once

// Helpers for tests of the per-type edit dialogs: acting on a dialog that runs modally,
// typing into and clicking its controls; and the layout check (tidy_layout.h).

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include "tests/ui/tidy_layout.h"
#include "ui/dialogs/edit_dialog.h"
#include "ui/resources/dialog_groups.h"
#include "ui/scripted_ui_services.h"

namespace ordwright::testing {

// Runs `act` on the edit dialog once it runs modally (call just before the call that
// runs it).
inline void WhenDialogOpens(std::function<void(EditDialog &)> act) {
  QTimer::singleShot(0, [act = std::move(act)] {
    auto *dialog = qobject_cast<EditDialog *>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    act(*dialog);
  });
}

// Base of the dialog tests: scripted UI services are installed, so no test opens a
// real message box.
class ScriptedUiTest : public ::testing::Test {
 protected:
  ScriptedUiServices ui;
  ScopedUiServices installed{ui};
};

inline bool Enabled(const EditDialog &dialog, int id) { return dialog.control(id)->isEnabled(); }

// The user picks `item` in combo box `id`.
inline void Pick(EditDialog &dialog, int id, int item) {
  auto *combo = qobject_cast<QComboBox *>(dialog.control(id));
  ASSERT_NE(combo, nullptr) << "no combo " << id;
  combo->setCurrentIndex(item);
  emit combo->activated(item);
}

inline QLineEdit *Box(const EditDialog &dialog, int id) {
  return qobject_cast<QLineEdit *>(dialog.control(id));
}
inline QCheckBox *Check(const EditDialog &dialog, int id) {
  return qobject_cast<QCheckBox *>(dialog.control(id));
}

inline void TypeInto(const EditDialog &dialog, int id, const QString &text) {
  QLineEdit *box = Box(dialog, id);
  ASSERT_NE(box, nullptr) << "no box " << id;
  box->setText(text);
}

inline void Click(const EditDialog &dialog, int id) {
  QWidget *control = dialog.control(id);
  ASSERT_NE(control, nullptr) << "no control " << id;
  // A check box takes clicks only on its indicator and caption, not on the space after it.
  const QPoint at = qobject_cast<QCheckBox *>(control) != nullptr ? QPoint(6, control->height() / 2)
                                                                  : control->rect().center();
  QTest::mouseClick(control, Qt::LeftButton, {}, at);
}

inline void ClickOk(const EditDialog &dialog) { Click(dialog, kEditOkId); }

}  // namespace ordwright::testing
