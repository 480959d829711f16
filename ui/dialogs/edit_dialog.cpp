#include "ui/dialogs/edit_dialog.h"

#include <array>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "ui/dialogs/box_text.h"
#include "ui/display_text.h"
#include "ui/resources/dialog_groups.h"
#include "ui/ui_services.h"

namespace ordwright {

namespace {

// One placement and one first-open flag per dialog type, for the run of the program.
struct RememberedPlacement {
  bool firstOpen = true;
  WindowPlacement placement;
};

std::array<RememberedPlacement, kWeaponDataTypeCount> &RememberedPlacements() {
  static std::array<RememberedPlacement, kWeaponDataTypeCount> placements;
  return placements;
}

RememberedPlacement &RememberedFor(WeaponDataType type) {
  return RememberedPlacements()[static_cast<std::size_t>(ToCode(type))];
}

std::string Utf8(const QString &text) { return text.toStdString(); }

}  // namespace

void ResetRememberedDialogPlacements() { RememberedPlacements() = {}; }

EditDialog::EditDialog(const DialogTemplate &dialogTemplate, WeaponDataType type, QWidget *parent)
    : QDialog(parent), type_(type) {
  // A caption with a close box and nothing else, like a modal frame.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);
  static constexpr int kButtonRow[] = {kEditOkId, kEditCancelId};
  controls_ = BuildLaidOutDialog(dialogTemplate, *this, kButtonRow);
  if (auto *ok = controls_.find<QPushButton>(kEditOkId))
    connect(ok, &QPushButton::clicked, this, &EditDialog::onOk);
  if (auto *cancel = controls_.find<QPushButton>(kEditCancelId)) {
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  }
}

void EditDialog::bindText(int id, std::string &value) { bindings_.push_back({BoxKind::Text, id, &value}); }

void EditDialog::bindInteger(int id, std::int32_t &value) {
  bindings_.push_back({BoxKind::Integer, id, nullptr, &value});
}

void EditDialog::bindNumber(int id, float &value) {
  bindings_.push_back({BoxKind::Number, id, nullptr, nullptr, &value});
}

void EditDialog::bindCheck(int id, std::int32_t &value) {
  bindings_.push_back({BoxKind::Check, id, nullptr, &value});
}

void EditDialog::bindCombo(int id, std::int32_t &value, std::span<const std::string_view> items) {
  combos_.push_back({id, &value, items});
}

bool EditDialog::readBoxes() {
  for (const Binding &binding : bindings_) {
    if (binding.kind == BoxKind::Check) {
      if (auto *check = controls_.find<QCheckBox>(binding.id)) *binding.integer = check->isChecked() ? 1 : 0;
      continue;
    }
    auto *edit = controls_.find<QLineEdit>(binding.id);
    if (edit == nullptr) continue;
    const char *message = nullptr;
    if (binding.kind == BoxKind::Text) {
      *binding.text = StoredText(edit->text(), *binding.text);
    } else if (binding.kind == BoxKind::Integer) {
      const std::optional<std::int32_t> value = ReadIntegerBox(Utf8(edit->text()));
      if (value) {
        *binding.integer = *value;
      } else {
        message = kEnterIntegerMessage;
      }
    } else {
      const std::optional<float> value = ReadNumberBox(Utf8(edit->text()));
      if (value) {
        *binding.number = *value;
      } else {
        message = kEnterNumberMessage;
      }
    }
    if (message != nullptr) {
      ShowMessageBox(this, kWarningOkBox, kEditDialogMessageCaption, "%s", message);
      edit->setFocus(Qt::OtherFocusReason);
      edit->selectAll();
      return false;
    }
  }
  return true;
}

void EditDialog::showBoxes() {
  for (const Binding &binding : bindings_) {
    if (binding.kind == BoxKind::Check) {
      std::int32_t &value = *binding.integer;
      if (value < 0 || value > 2) value = 0;
      if (auto *check = controls_.find<QCheckBox>(binding.id)) check->setChecked(value != 0);
      continue;
    }
    auto *edit = controls_.find<QLineEdit>(binding.id);
    if (edit == nullptr) continue;
    switch (binding.kind) {
      case BoxKind::Text:
        edit->setText(DisplayText(*binding.text));
        break;
      case BoxKind::Integer:
        edit->setText(QString::fromStdString(ShowIntegerBox(*binding.integer)));
        break;
      case BoxKind::Number:
        edit->setText(QString::fromStdString(ShowNumberBox(*binding.number)));
        break;
      case BoxKind::Check:
        break;
    }
    // A long text shows from its start.
    edit->setCursorPosition(0);
  }
}

int EditDialog::comboSelection(int id) const {
  const auto *combo = controls_.find<QComboBox>(id);
  if (combo == nullptr) return -1;
  const int index = combo->currentIndex();
  if (index < 0 || !combo->isEditable() || combo->currentText() == combo->itemText(index)) return index;
  // The user typed into the edit part: only a text that is exactly an item selects it.
  return combo->findText(combo->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void EditDialog::enableControl(int id, bool enable) {
  if (QWidget *widget = controls_.find(id)) widget->setEnabled(enable);
}

void EditDialog::onCheckClicked(int id, std::function<void()> rule) {
  auto *check = controls_.find<QCheckBox>(id);
  if (check == nullptr) return;
  connect(check, &QCheckBox::clicked, this, [this, rule = std::move(rule)] {
    // Rules use the freshly read value; a box that does not read has shown its message.
    (void)readBoxes();
    rule();
  });
}

void EditDialog::onComboSelected(int id, std::function<void(int item)> rule) {
  auto *combo = controls_.find<QComboBox>(id);
  if (combo == nullptr) return;
  connect(combo, &QComboBox::activated, this, [this, id, rule = std::move(rule)] {
    (void)readBoxes();
    rule(comboSelection(id));
  });
}

void EditDialog::setVisible(bool visible) {
  if (visible && !initialized_) {
    initialized_ = true;
    initializeDialog();
  }
  QDialog::setVisible(visible);
}

void EditDialog::initializeDialog() {
  showBoxes();
  if (QWidget *typeBox = controls_.find(kTypeNameId)) typeBox->setFocus(Qt::OtherFocusReason);
  for (const ComboBinding &binding : combos_) {
    auto *combo = controls_.find<QComboBox>(binding.id);
    if (combo == nullptr) continue;
    combo->clear();
    for (const std::string_view item : binding.items) {
      combo->addItem(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
    }
    // An index of -1 or beyond the list selects nothing.
    combo->setCurrentIndex(*binding.value >= 0 && *binding.value < combo->count() ? *binding.value : -1);
  }
  applyOpeningRules();
  // Sized once the combo items are in, so that their width counts.
  FitDialogToScreen(*this);
  RememberedPlacement &remembered = RememberedFor(type_);
  if (!remembered.firstOpen) ApplyWindowPlacement(this, remembered.placement);
  remembered.firstOpen = false;
}

void EditDialog::onOk() {
  if (readBoxes()) accept();
}

void EditDialog::done(int result) {
  if (initialized_) {
    for (const ComboBinding &binding : combos_) *binding.value = comboSelection(binding.id);
  }
  ReadWindowPlacement(this, RememberedFor(type_).placement);
  QDialog::done(result);
}

}  // namespace ordwright
