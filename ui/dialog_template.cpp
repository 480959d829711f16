#include "ui/dialog_template.h"

#include "ui/control_lookup.h"
#include "ui/template_grid.h"
#include "ui/ui_services.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace ordwright {

namespace {

// Windows' MulDiv: a * b / c rounded half away from zero.
int MulDiv(int a, int b, int c) {
  const long long product = static_cast<long long>(a) * b;
  const long long half = c / 2;
  return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// An edit box that takes digits only from the keyboard, as a number-only edit control
// does: typed characters other than 0-9 are dropped. Text set by the program (such as
// "-1") and pasted text are left alone.
class DigitsOnlyFilter final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::KeyPress) {
      const auto *key = static_cast<QKeyEvent *>(event);
      const QString text = key->text();
      if (!text.isEmpty() && text.at(0).isPrint() && !(key->modifiers() & Qt::ControlModifier)) {
        for (const QChar c : text) {
          if (c < u'0' || c > u'9') return true;
        }
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

// An edit box as wide as its template asks, in the dialog units of its current font, so
// that a layout keeps the template's proportions at any font size.
class TemplateLineEdit final : public QLineEdit {
 public:
  TemplateLineEdit(const QString &text, int width_units, QWidget *parent)
      : QLineEdit(text, parent), width_units_(width_units) {
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
  }
  QSize sizeHint() const override {
    return {DialogUnits(font()).ToPixelsX(width_units_), QLineEdit::sizeHint().height()};
  }

 private:
  int width_units_;
};

// A combo box at least as wide as its template asks, wider when an item needs it.
class TemplateComboBox final : public QComboBox {
 public:
  TemplateComboBox(int width_units, QWidget *parent) : QComboBox(parent), width_units_(width_units) {
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    // Items are filled when the dialog opens; the width follows them.
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
  }
  QSize sizeHint() const override {
    const QSize natural = QComboBox::sizeHint();
    return {std::max(natural.width(), DialogUnits(font()).ToPixelsX(width_units_)), natural.height()};
  }

 private:
  int width_units_;
};

QWidget *CreateStandardControl(const ControlTemplate &control, QWidget *parent) {
  const QString caption = FromUtf8(control.caption);
  switch (control.kind) {
    case ControlKind::PushButton: {
      auto *button = new QPushButton(caption, parent);
      const bool is_default = (control.style & kDefaultButton) != 0;
      button->setAutoDefault(is_default);
      button->setDefault(is_default);
      return button;
    }
    case ControlKind::GroupBox: {
      auto *group = new QGroupBox(caption, parent);
      group->setFocusPolicy(Qt::NoFocus);
      return group;
    }
    case ControlKind::Label: {
      auto *label = new QLabel(caption, parent);
      Qt::Alignment alignment = Qt::AlignLeft;
      if (control.style & kAlignRight) alignment = Qt::AlignRight;
      if (control.style & kAlignCenter) alignment = Qt::AlignHCenter;
      label->setAlignment(alignment | Qt::AlignVCenter);
      label->setTextFormat(Qt::PlainText);
      // A caption is never cut: a layout may widen a label but not narrow it.
      label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
      return label;
    }
    case ControlKind::EditBox:
    case ControlKind::DigitsEditBox: {
      auto *edit = new TemplateLineEdit(caption, control.width, parent);
      if (control.kind == ControlKind::DigitsEditBox) edit->installEventFilter(new DigitsOnlyFilter(edit));
      return edit;
    }
    case ControlKind::ComboBox: {
      auto *combo = new TemplateComboBox(control.width, parent);
      combo->setEditable(true);
      combo->setInsertPolicy(QComboBox::NoInsert);
      // A typed text must stay what was typed, not be completed into an item.
      combo->setCompleter(nullptr);
      combo->setMaxVisibleItems(16);
      return combo;
    }
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: {
      QAbstractButton *button = control.kind == ControlKind::CheckBox
                                    ? static_cast<QAbstractButton *>(new QCheckBox(caption, parent))
                                    : new QRadioButton(caption, parent);
      button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
      return button;
    }
    case ControlKind::ListView: {
      auto *view = new QTreeView(parent);
      view->setRootIsDecorated(false);
      view->setItemsExpandable(false);
      view->setUniformRowHeights(true);
      view->setSelectionMode(QAbstractItemView::SingleSelection);
      view->setSelectionBehavior(QAbstractItemView::SelectRows);
      view->header()->setStretchLastSection(false);
      return view;
    }
  }
  return new QWidget(parent);
}

// Creates one control (through `factory` when it makes one), with its id, its enabled
// state and its radio group; `radio_group` carries the current exclusive group along.
QWidget *CreateControl(const ControlTemplate &control, QWidget &parent, const ControlFactory &factory,
                       QButtonGroup *&radio_group) {
  QWidget *widget = factory ? factory(control, &parent) : nullptr;
  if (widget == nullptr) widget = CreateStandardControl(control, &parent);
  if (control.style & kDisabled) widget->setEnabled(false);

  if (control.kind == ControlKind::RadioButton) {
    if (radio_group == nullptr || (control.style & kGroupStart)) {
      radio_group = new QButtonGroup(&parent);
      radio_group->setExclusive(true);
    }
    if (auto *radio = qobject_cast<QRadioButton *>(widget)) radio_group->addButton(radio);
  } else if (control.style & kGroupStart) {
    radio_group = nullptr;
  }
  if (control.id != kNoControlId) widget->setProperty(kControlIdProperty, control.id);
  return widget;
}

// Chains the focus through `widgets` in their order, leaving out frames and widgets that
// take no focus.
void ChainTabOrder(const std::vector<QWidget *> &widgets) {
  QWidget *previous = nullptr;
  for (QWidget *widget : widgets) {
    if (qobject_cast<QGroupBox *>(widget) != nullptr || widget->focusPolicy() == Qt::NoFocus) continue;
    if (previous != nullptr) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

// The height of a closed combo box in dialog units, for placing it among the rows; its
// template height is that of the dropped-down list.
constexpr int kClosedComboHeight = 12;

// A scroll area that asks for room for all of its contents, so that a dialog opens at
// full size where the screen allows it and scrolls only where it does not.
class FittingScrollArea final : public QScrollArea {
 public:
  using QScrollArea::QScrollArea;
  QSize sizeHint() const override {
    if (widget() == nullptr) return QScrollArea::sizeHint();
    const int frame = 2 * frameWidth();
    return widget()->sizeHint() + QSize(frame, frame);
  }
};

QRect UnitsRect(const ControlTemplate &control) {
  const int height =
      control.kind == ControlKind::ComboBox ? std::min(control.height, kClosedComboHeight) : control.height;
  return {control.x, control.y, control.width, height};
}

// For each control, the index of the smallest group box that holds its centre, or -1 for
// none: the group it is laid out in.
std::vector<int> Containers(std::span<const ControlTemplate> controls) {
  std::vector<int> containers(controls.size(), -1);
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const QRect rect = UnitsRect(controls[i]);
    const long long area = static_cast<long long>(rect.width()) * rect.height();
    long long best_area = 0;
    for (std::size_t g = 0; g < controls.size(); ++g) {
      if (g == i || controls[g].kind != ControlKind::GroupBox) continue;
      const QRect group = UnitsRect(controls[g]);
      const long long group_area = static_cast<long long>(group.width()) * group.height();
      if (group_area <= area || !group.contains(rect.center())) continue;
      if (containers[i] < 0 || group_area < best_area) {
        containers[i] = static_cast<int>(g);
        best_area = group_area;
      }
    }
  }
  return containers;
}

// The layout of one block of a container's controls. `members` maps the block's indices
// to template indices.
QLayout *BlockLayout(const LayoutBlock &block, const std::vector<std::size_t> &members,
                     std::span<const QRect> rects, const std::vector<QWidget *> &widgets, const QFont &font) {
  if (block.kind == LayoutBlock::Kind::Grid) {
    std::vector<QRect> block_rects;
    for (const std::size_t index : block.members) block_rects.push_back(rects[index]);
    const std::vector<GridCell> cells = GridCells(block_rects);
    auto *grid = new QGridLayout;
    // Rows as close as the template's: a sixth of a line apart rather than the style's gap.
    grid->setVerticalSpacing(QFontMetrics(font).height() / 6);
    for (std::size_t i = 0; i < block.members.size(); ++i) {
      const GridCell &cell = cells[i];
      grid->addWidget(widgets[members[block.members[i]]], cell.row, cell.column, cell.row_span,
                      cell.column_span);
    }
    // Rows keep their natural height; extra height goes below them.
    grid->setRowStretch(grid->rowCount(), 1);
    return grid;
  }
  QBoxLayout *box =
      block.kind == LayoutBlock::Kind::Columns ? static_cast<QBoxLayout *>(new QHBoxLayout) : new QVBoxLayout;
  for (const LayoutBlock &part : block.parts) {
    QLayout *layout = BlockLayout(part, members, rects, widgets, font);
    layout->setContentsMargins(0, 0, 0, 0);
    box->addLayout(layout);
  }
  if (block.kind == LayoutBlock::Kind::Rows) box->addStretch(1);
  return box;
}

// Lays out the controls `members` (template indices) in `container`.
void LayOutContainer(QWidget &container, const std::vector<std::size_t> &members,
                     std::span<const ControlTemplate> controls, const std::vector<QWidget *> &widgets) {
  std::vector<QRect> rects;
  std::vector<bool> is_group;
  for (const std::size_t index : members) {
    rects.push_back(UnitsRect(controls[index]));
    is_group.push_back(controls[index].kind == ControlKind::GroupBox);
  }
  container.setLayout(
      BlockLayout(SplitIntoBlocks(rects, is_group), members, rects, widgets, container.font()));
}

}  // namespace

DialogUnits::DialogUnits(const QFont &font) {
  const QFontMetrics metrics(font);
  // The average width of the 52 ASCII letters, rounded, as the dialog manager measures it.
  const int letters =
      metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  baseWidth_ = std::max(1, (letters + 26) / 52);
  baseHeight_ = std::max(1, metrics.height());
}

int DialogUnits::ToPixelsX(int dialog_units) const { return MulDiv(dialog_units, baseWidth_, 4); }

int DialogUnits::ToPixelsY(int dialog_units) const { return MulDiv(dialog_units, baseHeight_, 8); }

QRect DialogUnits::ToPixels(int x, int y, int width, int height) const {
  return QRect(ToPixelsX(x), ToPixelsY(y), ToPixelsX(width), ToPixelsY(height));
}

QFont DialogFont(const DialogTemplate &dialog_template) {
  QFont font(FromUtf8(dialog_template.fontFamily));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(dialog_template.fontPointSize > 0 ? dialog_template.fontPointSize : 8);
  return font;
}

QWidget *DialogControls::find(int id) const {
  if (id == kNoControlId) return nullptr;
  const auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

void DialogControls::add(int id, QWidget *widget) {
  if (id == kNoControlId || widget == nullptr) return;
  byId_.emplace(id, widget);  // the first control with an id wins
}

DialogControls BuildDialog(const DialogTemplate &dialog_template, QWidget &dialog,
                           const ControlFactory &factory) {
  const QFont font = DialogFont(dialog_template);
  dialog.setFont(font);
  dialog.setWindowTitle(FromUtf8(dialog_template.caption));
  const DialogUnits units(font);
  dialog.setFixedSize(units.ToPixelsX(dialog_template.width), units.ToPixelsY(dialog_template.height));

  DialogControls controls;
  QButtonGroup *radio_group = nullptr;
  std::vector<QWidget *> widgets;
  std::vector<QWidget *> frames;
  for (const ControlTemplate &control : dialog_template.controls) {
    QWidget *widget = CreateControl(control, dialog, factory, radio_group);
    widget->setFont(font);

    QRect rect = units.ToPixels(control.x, control.y, control.width, control.height);
    if (control.kind == ControlKind::ComboBox) {
      // The template height is the dropped-down list; the closed box is one line high.
      rect.setHeight(std::min(rect.height(), widget->sizeHint().height()));
    }
    widget->setGeometry(rect);
    if (control.kind == ControlKind::GroupBox) {
      // Only a frame: the controls inside are siblings drawn over it and must get the clicks.
      widget->setAttribute(Qt::WA_TransparentForMouseEvents);
      // The caption sits on the frame's top line, as the template's coordinates assume:
      // controls start about one text line below the group's top.
      widget->setStyleSheet(QStringLiteral(
          "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 0.5em; }"
          "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
          " left: 6px; padding: 0 2px; }"));
      frames.push_back(widget);
    }
    widgets.push_back(widget);
    controls.add(control.id, widget);
  }
  ChainTabOrder(widgets);
  // Frames go to the back so that they never hide the controls placed inside them.
  for (auto it = frames.rbegin(); it != frames.rend(); ++it) (*it)->lower();
  return controls;
}

DialogControls BuildLaidOutDialog(const DialogTemplate &dialog_template, QDialog &dialog,
                                  std::span<const int> button_row_ids) {
  dialog.setFont(DialogFont(dialog_template));
  dialog.setWindowTitle(FromUtf8(dialog_template.caption));

  auto *scroll = new FittingScrollArea(&dialog);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setFocusPolicy(Qt::NoFocus);
  auto *content = new QWidget(scroll);

  const std::span<const ControlTemplate> templates = dialog_template.controls;
  DialogControls controls;
  QButtonGroup *radio_group = nullptr;
  std::vector<QWidget *> widgets;
  for (const ControlTemplate &control : templates) {
    QWidget *widget = CreateControl(control, *content, {}, radio_group);
    widgets.push_back(widget);
    controls.add(control.id, widget);
  }

  // OK and Cancel stay outside the scrolled part, so they are always in reach.
  auto *button_row = new QHBoxLayout;
  button_row->addStretch(1);
  std::vector<bool> in_button_row(templates.size(), false);
  for (const int id : button_row_ids) {
    for (std::size_t i = 0; i < templates.size(); ++i) {
      if (templates[i].id != id || in_button_row[i]) continue;
      in_button_row[i] = true;
      button_row->addWidget(widgets[i]);
      break;
    }
  }

  const std::vector<int> containers = Containers(templates);
  std::vector<std::vector<std::size_t>> members(templates.size() + 1);  // the last is the dialog
  for (std::size_t i = 0; i < templates.size(); ++i) {
    if (in_button_row[i]) continue;
    members[containers[i] < 0 ? templates.size() : static_cast<std::size_t>(containers[i])].push_back(i);
  }
  for (std::size_t g = 0; g < templates.size(); ++g) {
    if (templates[g].kind == ControlKind::GroupBox)
      LayOutContainer(*widgets[g], members[g], templates, widgets);
  }
  LayOutContainer(*content, members.back(), templates, widgets);
  scroll->setWidget(content);

  auto *outer = new QVBoxLayout(&dialog);
  outer->addWidget(scroll, 1);
  outer->addLayout(button_row);

  // Reparenting into the layouts reset the focus chain: set it from the template again.
  ChainTabOrder(widgets);
  // Whatever gets the focus, by Tab or by the program, is scrolled into view.
  if (auto *application = qobject_cast<QApplication *>(QCoreApplication::instance())) {
    QObject::connect(application, &QApplication::focusChanged, scroll, [scroll](QWidget *, QWidget *now) {
      if (now == nullptr || !scroll->widget()->isAncestorOf(now)) return;
      // All of it, not just its text cursor as ensureWidgetVisible would.
      const QRect rect(now->mapTo(scroll->widget(), QPoint(0, 0)), now->size());
      const int margin = now->fontMetrics().height() / 2;
      scroll->ensureVisible(rect.center().x(), rect.center().y(), rect.width() / 2 + margin,
                            rect.height() / 2 + margin);
    });
  }
  return controls;
}

void FitDialogToScreen(QWidget &dialog) {
  QSize wanted = dialog.sizeHint();
  const QScreen *screen = dialog.screen();
  if (screen == nullptr) {
    dialog.resize(wanted);
    return;
  }
  // Leave room for the window manager's borders and title bar: a line across, two down.
  const int line = dialog.fontMetrics().height();
  const QSize room = screen->availableGeometry().size() - QSize(line, 2 * line);
  // A scroll bar takes room across the direction it scrolls.
  const int bar = dialog.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &dialog);
  if (wanted.height() > room.height()) wanted.rwidth() += bar;
  if (wanted.width() > room.width()) wanted.rheight() += bar;
  dialog.resize(wanted.boundedTo(room));
}

}  // namespace ordwright
