/*
 * Tests building Qt dialogs from templates measured in dialog units. BuildDialog places each
 * control at its converted position, while BuildLaidOutDialog puts the group contents into layouts
 * inside a scroll area and keeps the button row outside it; FitDialogToScreen then sizes the
 * laid-out result. The checks cover unit conversion, lookup by id, tab order, the frame, button
 * defaults and the digits-only box.
 */
#include "ui/dialog_template.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include <array>

#include "ui/control_lookup.h"
#include "ui/ui_services.h"

namespace ordwright {
namespace {

TEST(DialogUnits, ConvertWithTheDialogFontBaseUnitsRoundingLikeMulDiv) {
  const DialogUnits units(6, 13);  // the classic 8-point dialog font
  struct Case {
    int dialog_units;
    int x;
    int y;
  };
  // X scales by the base width over 4 and y by the base height over 8, halves rounding away from
  // zero: 3 gives 18/4 = 4.5, so 5, and -3 gives -5; 537 gives 805.5, so 806, and 6981/8 = 872.6,
  // so 873.
  const Case cases[] = {{0, 0, 0},    {4, 6, 7},    {1, 2, 2},      {3, 5, 5},
                        {50, 75, 81}, {-3, -5, -5}, {537, 806, 873}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.dialog_units);
    EXPECT_EQ(units.ToPixelsX(c.dialog_units), c.x);
    EXPECT_EQ(units.ToPixelsY(c.dialog_units), c.y);
  }
  // Each part of the rectangle converts alone: 10 and 310 across give 15 and 465, while 5 and 100
  // down give 65/8, so 8, and 1300/8 = 162.5, so 163.
  EXPECT_EQ(units.ToPixels(10, 5, 310, 100), QRect(15, 8, 465, 163));
}

TEST(DialogUnits, MeasuredFromTheFontsLettersAndHeight) {
  const QFont font = DialogFont(DialogTemplate{});
  const DialogUnits units(font);
  const QFontMetrics metrics(font);
  const int letters =
      metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // The base width is the width of the 52 letters over 52, rounded to nearest by adding 26 first;
  // the base height is the font's line height.
  EXPECT_EQ(units.BaseWidth(), (letters + 26) / 52);
  EXPECT_EQ(units.BaseHeight(), metrics.height());
}

// The label and the frame carry kNoControlId, so seven of the nine controls have ids and can be
// found; the frame is listed late yet spans the others.
constexpr std::array<ControlTemplate, 9> kControls = {{
    {ControlKind::Label, kNoControlId, "Name", 5, 7, 30, 8, kAlignRight},
    {ControlKind::EditBox, 100, "", 40, 5, 60, 12},
    {ControlKind::DigitsEditBox, 101, "", 40, 20, 60, 12},
    {ControlKind::ComboBox, 102, "", 40, 35, 60, 80},
    {ControlKind::CheckBox, 103, "Check", 40, 50, 60, 10, kDisabled},
    {ControlKind::RadioButton, 104, "One", 110, 5, 40, 10, kGroupStart},
    {ControlKind::RadioButton, 105, "Two", 110, 20, 40, 10},
    {ControlKind::GroupBox, kNoControlId, "Frame", 0, 0, 160, 70},
    {ControlKind::PushButton, 1, "OK", 110, 50, 40, 14},
}};
// The caption is given as UTF-8 bytes, and the title checks expect them decoded as UTF-8.
const DialogTemplate kTemplate{77, "Caption \xC3\xA9", 170, 80, kControls};

TEST(BuildDialog, CreatesEachControlFindableByIdAndPlacedInDialogUnits) {
  QDialog dialog;
  const DialogControls controls = BuildDialog(kTemplate, dialog);
  const DialogUnits units(DialogFont(kTemplate));

  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Caption \xC3\xA9"));
  EXPECT_EQ(dialog.size(), QSize(units.ToPixelsX(170), units.ToPixelsY(80)));
  EXPECT_NE(controls.find<QLineEdit>(100), nullptr);
  EXPECT_NE(controls.find<QLineEdit>(101), nullptr);
  EXPECT_NE(controls.find<QComboBox>(102), nullptr);
  EXPECT_NE(controls.find<QCheckBox>(103), nullptr);
  EXPECT_NE(controls.find<QRadioButton>(104), nullptr);
  // A typed find gives null on a class mismatch, and an unknown id or kNoControlId also gives
  // null.
  EXPECT_EQ(controls.find<QCheckBox>(100), nullptr) << "wrong class gives nullptr";
  EXPECT_EQ(controls.find(999), nullptr);
  EXPECT_EQ(controls.find(kNoControlId), nullptr);
  EXPECT_EQ(controls.all().size(), 7u);

  EXPECT_EQ(controls.find(100)->geometry(), units.ToPixels(40, 5, 60, 12));
  // A combo box is one line high; its template height is the drop-down list.
  const QWidget *combo = controls.find(102);
  EXPECT_EQ(combo->pos(), units.ToPixels(40, 35, 60, 80).topLeft());
  EXPECT_LT(combo->height(), units.ToPixelsY(80));
  EXPECT_FALSE(controls.find(103)->isEnabled());
  // Ids travel with the widgets, so the UI services find them too.
  EXPECT_EQ(FindDialogControl(&dialog, 103), controls.find(103));
}

TEST(BuildDialog, FramesStayBehindAndButtonsAreNeverDefault) {
  QDialog dialog;
  const DialogControls controls = BuildDialog(kTemplate, dialog);
  auto *frame = dialog.findChild<QGroupBox *>();
  ASSERT_NE(frame, nullptr);
  // The frame covers every control but neither hides nor steals their clicks.
  EXPECT_EQ(dialog.childAt(controls.find(100)->geometry().center()), controls.find(100));
  EXPECT_TRUE(frame->testAttribute(Qt::WA_TransparentForMouseEvents));
  auto *ok = controls.find<QPushButton>(1);
  // Qt presses the default button on Enter, and an auto-default button becomes default while
  // focused; both are off here.
  EXPECT_FALSE(ok->isDefault());
  EXPECT_FALSE(ok->autoDefault());
}

TEST(BuildDialog, TabOrderFollowsTemplateOrder) {
  QDialog dialog;
  const DialogControls controls = BuildDialog(kTemplate, dialog);
  const int order[] = {100, 101, 102, 103, 104, 105, 1};
  // Each step follows the focus chain from one control and expects the next template control with
  // an id, so the label and frame are passed over.
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
    SCOPED_TRACE(order[i]);
    QWidget *next = controls.find(order[i])->nextInFocusChain();
    // A combo box's edit part sits in the chain right after the combo box itself.
    while (next != nullptr && (next->parentWidget() != &dialog || next->focusPolicy() == Qt::NoFocus)) {
      next = next->nextInFocusChain();
    }
    EXPECT_EQ(next, controls.find(order[i + 1]));
  }
}

TEST(BuildLaidOutDialog, GroupsHoldTheirControlsInTemplateRowsAndButtonsStayOutOfTheScrolledPart) {
  QDialog dialog;
  // The button row lists the ids kept below the scrolled part, here only OK.
  static constexpr int kButtonRow[] = {1};
  const DialogControls controls = BuildLaidOutDialog(kTemplate, dialog, kButtonRow);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Caption \xC3\xA9"));
  EXPECT_EQ(controls.all().size(), 7u);
  EXPECT_EQ(FindDialogControl(&dialog, 103), controls.find(103));
  EXPECT_FALSE(controls.find(103)->isEnabled());
  dialog.show();

  auto *frame = dialog.findChild<QGroupBox *>();
  ASSERT_NE(frame, nullptr);
  // Every control with an id except OK ends up inside the frame.
  for (const int id : {100, 101, 102, 103, 104, 105}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(controls.find(id)->parentWidget(), frame);
  }
  // The label beside the box shares its row; the radio buttons keep their column.
  auto *label = frame->findChild<QLabel *>();
  ASSERT_NE(label, nullptr);
  EXPECT_NEAR(label->geometry().center().y(), controls.find(100)->geometry().center().y(), 1);
  EXPECT_LT(label->geometry().right(), controls.find(100)->x());
  EXPECT_EQ(controls.find(104)->x(), controls.find(105)->x());
  EXPECT_LT(controls.find(104)->y(), controls.find(105)->y());

  auto *ok = controls.find<QPushButton>(1);
  auto *scroll = dialog.findChild<QScrollArea *>();
  ASSERT_NE(scroll, nullptr);
  EXPECT_FALSE(scroll->isAncestorOf(ok));
  EXPECT_GE(ok->y(), scroll->geometry().bottom());
  EXPECT_FALSE(ok->isDefault());
  EXPECT_FALSE(ok->autoDefault());
  // A minimum width below the maximum shows the laid-out dialog can be resized.
  EXPECT_LT(dialog.minimumWidth(), dialog.maximumWidth()) << "resizable";
}

TEST(BuildLaidOutDialog, TabOrderFollowsTemplateOrder) {
  QDialog dialog;
  static constexpr int kButtonRow[] = {1};
  const DialogControls controls = BuildLaidOutDialog(kTemplate, dialog, kButtonRow);
  const int order[] = {100, 101, 102, 103, 104, 105, 1};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
    SCOPED_TRACE(order[i]);
    QWidget *next = controls.find(order[i])->nextInFocusChain();
    // Skip what is not a control: a combo box's edit part, the scroll area's parts.
    while (next != nullptr && next->property(kControlIdProperty).isNull()) next = next->nextInFocusChain();
    EXPECT_EQ(next, controls.find(order[i + 1]));
  }
}

TEST(FitDialogToScreen, TakesTheLayoutsSizeUpToTheScreen) {
  QDialog dialog;
  static constexpr int kButtonRow[] = {1};
  (void)BuildLaidOutDialog(kTemplate, dialog, kButtonRow);
  FitDialogToScreen(dialog);
  // When the content fits, the dialog takes exactly its layout's size hint.
  EXPECT_EQ(dialog.size(), dialog.sizeHint());

  auto *big = new QWidget;
  big->setMinimumSize(5000, 5000);
  // A 5000-pixel widget in the scrolled content makes the hint larger than the screen, so the size
  // is capped below the available screen area.
  dialog.findChild<QScrollArea *>()->widget()->layout()->addWidget(big);
  FitDialogToScreen(dialog);
  const QSize screen = dialog.screen()->availableGeometry().size();
  EXPECT_LT(dialog.width(), screen.width());
  EXPECT_LT(dialog.height(), screen.height());
}

TEST(BuildDialog, DigitsBoxDropsTypedNonDigitsButKeepsSetText) {
  QDialog dialog;
  const DialogControls controls = BuildDialog(kTemplate, dialog);
  auto *digits = controls.find<QLineEdit>(101);
  // Typing letters, a sign, a blank and a point leaves only the digits 1, 2 and 3, and editing
  // keys still work.
  QTest::keyClicks(digits, "1a-2 .3");
  EXPECT_EQ(digits->text(), "123");
  QTest::keyClick(digits, Qt::Key_Backspace);
  EXPECT_EQ(digits->text(), "12");
  // The filter acts on typing only: text set by code, minus sign included, stays as given.
  digits->setText("-1");
  EXPECT_EQ(digits->text(), "-1");

  auto *plain = controls.find<QLineEdit>(100);
  QTest::keyClicks(plain, "1a-2");
  EXPECT_EQ(plain->text(), "1a-2");
}

}  // namespace
}  // namespace ordwright
