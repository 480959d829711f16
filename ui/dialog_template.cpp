#include "ui/dialog_template.h"

#include "ui/ui_services.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>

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

QWidget *CreateStandardControl(const ControlTemplate &control, QWidget *parent) {
  const QString caption = FromUtf8(control.caption);
  switch (control.kind) {
    case ControlKind::PushButton: {
      auto *button = new QPushButton(caption, parent);
      const bool isDefault = (control.style & kDefaultButton) != 0;
      button->setAutoDefault(isDefault);
      button->setDefault(isDefault);
      return button;
    }
    case ControlKind::GroupBox: {
      auto *group = new QGroupBox(caption, parent);
      // Only a frame: the controls inside are siblings drawn over it and must get the clicks.
      group->setAttribute(Qt::WA_TransparentForMouseEvents);
      // The caption sits on the frame's top line, as the template's coordinates assume:
      // controls start about one text line below the group's top.
      group->setStyleSheet(QStringLiteral(
          "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 0.5em; }"
          "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
          " left: 6px; padding: 0 2px; }"));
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
      return label;
    }
    case ControlKind::EditBox:
    case ControlKind::DigitsEditBox: {
      auto *edit = new QLineEdit(caption, parent);
      if (control.kind == ControlKind::DigitsEditBox) edit->installEventFilter(new DigitsOnlyFilter(edit));
      return edit;
    }
    case ControlKind::ComboBox: {
      auto *combo = new QComboBox(parent);
      combo->setEditable(true);
      combo->setInsertPolicy(QComboBox::NoInsert);
      // A typed text must stay what was typed, not be completed into an item.
      combo->setCompleter(nullptr);
      combo->setMaxVisibleItems(16);
      return combo;
    }
    case ControlKind::CheckBox:
      return new QCheckBox(caption, parent);
    case ControlKind::RadioButton:
      return new QRadioButton(caption, parent);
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

}  // namespace

DialogUnits::DialogUnits(const QFont &font) {
  const QFontMetrics metrics(font);
  // The average width of the 52 ASCII letters, rounded, as the dialog manager measures it.
  const int letters =
      metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  baseWidth_ = std::max(1, (letters + 26) / 52);
  baseHeight_ = std::max(1, metrics.height());
}

int DialogUnits::toPixelsX(int dialogUnits) const { return MulDiv(dialogUnits, baseWidth_, 4); }

int DialogUnits::toPixelsY(int dialogUnits) const { return MulDiv(dialogUnits, baseHeight_, 8); }

QRect DialogUnits::toPixels(int x, int y, int width, int height) const {
  return QRect(toPixelsX(x), toPixelsY(y), toPixelsX(width), toPixelsY(height));
}

QFont DialogFont(const DialogTemplate &dialogTemplate) {
  QFont font(FromUtf8(dialogTemplate.fontFamily));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(dialogTemplate.fontPointSize > 0 ? dialogTemplate.fontPointSize : 8);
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

DialogControls BuildDialog(const DialogTemplate &dialogTemplate, QWidget &dialog,
                           const ControlFactory &factory) {
  const QFont font = DialogFont(dialogTemplate);
  dialog.setFont(font);
  dialog.setWindowTitle(FromUtf8(dialogTemplate.caption));
  const DialogUnits units(font);
  dialog.setFixedSize(units.toPixelsX(dialogTemplate.width), units.toPixelsY(dialogTemplate.height));

  DialogControls controls;
  QWidget *previousInTabOrder = nullptr;
  QButtonGroup *radioGroup = nullptr;
  std::vector<QWidget *> frames;
  for (const ControlTemplate &control : dialogTemplate.controls) {
    QWidget *widget = factory ? factory(control, &dialog) : nullptr;
    if (widget == nullptr) widget = CreateStandardControl(control, &dialog);
    widget->setFont(font);

    QRect rect = units.toPixels(control.x, control.y, control.width, control.height);
    if (control.kind == ControlKind::ComboBox) {
      // The template height is the dropped-down list; the closed box is one line high.
      rect.setHeight(std::min(rect.height(), widget->sizeHint().height()));
    }
    widget->setGeometry(rect);
    if (control.style & kDisabled) widget->setEnabled(false);

    if (control.kind == ControlKind::RadioButton) {
      if (radioGroup == nullptr || (control.style & kGroupStart)) {
        radioGroup = new QButtonGroup(&dialog);
        radioGroup->setExclusive(true);
      }
      if (auto *radio = qobject_cast<QRadioButton *>(widget)) radioGroup->addButton(radio);
    } else if (control.style & kGroupStart) {
      radioGroup = nullptr;
    }

    if (control.kind == ControlKind::GroupBox) {
      frames.push_back(widget);
    } else if (widget->focusPolicy() != Qt::NoFocus) {
      if (previousInTabOrder != nullptr) QWidget::setTabOrder(previousInTabOrder, widget);
      previousInTabOrder = widget;
    }
    if (control.id != kNoControlId) widget->setProperty(kControlIdProperty, control.id);
    controls.add(control.id, widget);
  }
  // Frames go to the back so that they never hide the controls placed inside them.
  for (auto it = frames.rbegin(); it != frames.rend(); ++it) (*it)->lower();
  return controls;
}

}  // namespace ordwright
