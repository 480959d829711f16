// The main window on the screen the test runs on: with the Problems panel open its
// minimum size fits the screen, and at that size and at the screen's size every button
// can be reached (in view, or in the panel that scrolls), no caption is clipped and the
// status bar and the panel stay in the window. A size stored for a larger screen is
// brought down to this one. CTest runs it on a 1366x768 screen at font DPI 96, 144 and
// 192, scaled by Qt and as larger fonts, and at a Qt scale of 1.5. With
// ORDWRIGHT_SCREENSHOT_DIR set, also saves main-window.png there.

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/ui/editor_test_support.h"
#include "ui/main_window.h"
#include "ui/problems_panel.h"
#include "ui/resources/main_window_template.h"
#include "ui/weapon_list_view.h"

namespace ordwright {
namespace {

using testing::MakeWeapon;
using testing::ScopedTemporaryFolder;
using testing::ScriptedWeaponDialogs;
using testing::WriteFileBytes;

std::string SizeText(QSize size) { return std::to_string(size.width()) + "x" + std::to_string(size.height()); }

QRect InWindow(const QWidget &widget, const QWidget &window) {
  return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
}

// Every part the user needs is in the shown window, the buttons in view or in the
// scrolling panel, each with its whole caption.
void ExpectEverythingReachable(MainWindow &window) {
  SCOPED_TRACE("window " + SizeText(window.size()));
  const QRect inside = window.rect();
  EXPECT_TRUE(inside.contains(InWindow(*window.statusBar(), window))) << "status bar off the window";
  EXPECT_TRUE(inside.contains(InWindow(*window.Problems(), window))) << "Problems panel off the window";
  EXPECT_TRUE(window.Problems()->isVisible());
  EXPECT_GT(window.ListView()->viewport()->height(), 0);
  for (const ControlTemplate &control : kMainWindowTemplate.controls) {
    auto *button = window.controls().find<QPushButton>(control.id);
    if (button == nullptr) continue;
    SCOPED_TRACE(button->text().toStdString());
    EXPECT_TRUE(button->isVisible());
    EXPECT_LE(button->sizeHint().width(), button->width()) << "caption clipped";
    const QRect rect = InWindow(*button, window);
    if (inside.contains(rect)) continue;
    QScrollArea *scroll = nullptr;
    for (QWidget *parent = button->parentWidget(); parent != nullptr && scroll == nullptr;
         parent = parent->parentWidget()) {
      scroll = qobject_cast<QScrollArea *>(parent);
    }
    ASSERT_NE(scroll, nullptr) << "button out of view and not in a scrolling panel";
    scroll->ensureWidgetVisible(button, 0, 0);
    EXPECT_TRUE(inside.contains(InWindow(*button, window))) << "button cannot be scrolled into view";
  }
}

class MainWindowLayoutTest : public ::testing::Test {
 protected:
  MainWindowLayoutTest() : installed_(ui_) {}

  ScopedTemporaryFolder folder_;  // the start-up folder: settings file goes here
  ScriptedUiServices ui_;
  ScopedUiServices installed_;
  ScriptedWeaponDialogs dialogs_;
};

TEST_F(MainWindowLayoutTest, FitsTheScreenWithTheProblemsPanelOpen) {
  MainWindow window(dialogs_);
  for (int i = 0; i < 40; ++i) {
    window.editor().model.Append(MakeWeapon(WeaponDataType::kBomb, "Bomb " + std::to_string(i), 100.0f + i));
  }
  window.Problems()->show();
  const QRect available = window.screen()->availableGeometry();
  const QSize minimum = window.minimumSizeHint().expandedTo(window.minimumSize());
  SCOPED_TRACE("screen " + SizeText(available.size()) + ", minimum " + SizeText(minimum));
  EXPECT_LE(minimum.width(), available.width());
  EXPECT_LE(minimum.height(), available.height());

  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // The window's own size; the window manager adds its frame.
  EXPECT_LE(window.width(), available.width());
  EXPECT_LE(window.height(), available.height());
  window.resize(available.size());
  QApplication::processEvents();
  ExpectEverythingReachable(window);
  if (const char *folder = std::getenv("ORDWRIGHT_SCREENSHOT_DIR")) {
    EXPECT_TRUE(window.grab().save(QDir(QString::fromLocal8Bit(folder)).filePath("main-window.png")));
  }
  window.resize(minimum);
  QApplication::processEvents();
  ExpectEverythingReachable(window);
}

TEST_F(MainWindowLayoutTest, ASizeStoredForALargerScreenIsBroughtDownToThisOne) {
  WriteFileBytes(folder_.file("Ordwright.ini"), "[Ordwright]\r\nWindowWidth=3000\r\nWindowHeight=2000\r\n");
  MainWindow window(dialogs_);
  const QSize available = window.screen()->availableGeometry().size();
  EXPECT_LE(window.width(), available.width());
  EXPECT_LE(window.height(), available.height());
}

}  // namespace
}  // namespace ordwright
