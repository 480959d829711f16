#include "ui/main_window_panel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ui/control_lookup.h"
#include "ui/resources/main_window_template.h"
#include "ui/ui_services.h"
#include "ui/weapon_list_view.h"

namespace ordwright {
namespace {

constexpr int kWeaponButtons[] = {kNewWeaponButtonId, kEditWeaponButtonId, kCopyWeaponButtonId,
                                  kDeleteWeaponButtonId};
// Row and column of each move button in its frame.
constexpr struct {
  int id, row, column;
} kMoveButtons[] = {{kUp1ButtonId, 0, 0}, {kUp10ButtonId, 0, 1}, {kDown1ButtonId, 1, 0}, {kDown10ButtonId, 1, 1}};
// The document buttons, with a gap before Save, Import/Merge and Close as
// the template spaces them.
constexpr struct {
  int id;
  bool gap_before;
} kDocumentButtons[] = {{kNewButtonId, false},  {kOpenButtonId, false},        {kSaveButtonId, true},
                        {kSaveAsButtonId, false}, {kImportMergeButtonId, true}, {kCloseButtonId, true}};

QWidget *Control(const DialogControls &controls, int id) { return controls.find(id); }

}  // namespace

MainWindowWidgets BuildMainWindowWidgets(QWidget &parent) {
  MainWindowWidgets widgets;
  QLabel *maker_label = nullptr;
  for (const ControlTemplate &control : kMainWindowTemplate.controls) {
    QWidget *widget = nullptr;
    switch (control.kind) {
      case ControlKind::ListView: widget = widgets.list_view = new WeaponListView(&parent); break;
      case ControlKind::PushButton: {
        auto *button = new QPushButton(QString::fromUtf8(control.caption), &parent);
        button->setAutoDefault(false);
        button->setDefault(false);
        widget = button;
        break;
      }
      case ControlKind::Label: {
        auto *label = new QLabel(QString::fromUtf8(control.caption), &parent);
        (control.x < kMainWindowTemplate.width / 2 ? widgets.program_label : maker_label) = label;
        break;
      }
      default: break;  // the frames are made below, around their buttons
    }
    if (widget != nullptr && control.id != kNoControlId) {
      widget->setProperty(kControlIdProperty, control.id);
      widgets.controls.add(control.id, widget);
    }
  }

  auto *buttons = new QWidget(&parent);
  auto *panel_layout = new QVBoxLayout(buttons);
  panel_layout->setContentsMargins(0, 0, 0, 0);
  if (maker_label != nullptr) panel_layout->addWidget(maker_label, 0, Qt::AlignHCenter);

  auto *weapon_frame = new QGroupBox(buttons);
  auto *weapon_layout = new QVBoxLayout(weapon_frame);
  for (const int id : kWeaponButtons) weapon_layout->addWidget(Control(widgets.controls, id));
  panel_layout->addWidget(weapon_frame);

  auto *move_frame = new QGroupBox(buttons);
  auto *move_layout = new QGridLayout(move_frame);
  for (const auto &button : kMoveButtons) {
    move_layout->addWidget(Control(widgets.controls, button.id), button.row, button.column);
  }
  panel_layout->addWidget(move_frame);

  auto *document_frame = new QGroupBox(buttons);
  auto *document_layout = new QVBoxLayout(document_frame);
  for (const auto &button : kDocumentButtons) {
    if (button.id == kCloseButtonId) document_layout->addStretch(1);
    if (button.gap_before) document_layout->addSpacing(document_frame->fontMetrics().height() / 2);
    document_layout->addWidget(Control(widgets.controls, button.id));
  }
  panel_layout->addWidget(document_frame, 1);

  // On a short screen or at a large font the buttons scroll, so that the
  // window fits and every button can still be reached (a focused one scrolls
  // into view); they never scroll sideways.
  auto *scroll = new QScrollArea(&parent);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidgetResizable(true);
  scroll->setWidget(buttons);
  scroll->setMinimumWidth(buttons->minimumSizeHint().width() + scroll->verticalScrollBar()->sizeHint().width());
  scroll->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
  widgets.panel = scroll;

  // Moving the buttons into their frames must not change the tab order,
  // which is the template's.
  QWidget *previous = nullptr;
  for (const ControlTemplate &control : kMainWindowTemplate.controls) {
    QWidget *widget = Control(widgets.controls, control.id);
    if (widget == nullptr) continue;
    if (previous != nullptr) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
  return widgets;
}

}  // namespace ordwright
