/*
 * Implements the frame shared by the weapon edit dialogs. The constructor builds the template's
 * controls and wires OK and Cancel. Derived dialogs then register bindings, and the first show
 * runs InitializeDialog, which shows the values, fills the combos, runs the opening rules and
 * restores the remembered placement. OK runs ReadBoxes, CheckCombos and CheckName in that order
 * and accepts only when all pass; each refusal goes through refuse and keeps the dialog open. The
 * shown_* fields that ShowBoxes records are what ReadBoxes compares against, and done copies the
 * combo selections back and saves the placement in a per-type table that lives for the run.
 */
#include "ui/dialogs/edit_dialog.h"

#include <algorithm>
#include <array>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "ui/control_caption.h"
#include "weapons/box_text.h"
#include "ui/dialogs/byte_limit_validator.h"
#include "ui/display_text.h"
#include "ui/message_boxes.h"
#include "ui/resources/dialog_groups.h"
#include "ui/ui_services.h"
#include "ui/window_placement.h"

namespace ordwright {

namespace {

// One placement and one first-open flag per dialog type, for the run of the program.
struct RememberedPlacement {
  // Cleared by the first InitializeDialog of the type, so only later dialogs of that type get the
  // stored placement applied.
  bool first_open = true;
  WindowPlacement placement;
};

// A function-local static, created on first use and indexed by the data type's code; std::array
// indexing does no bounds check, so every code passed in has to be below kWeaponDataTypeCount.
std::array<RememberedPlacement, kWeaponDataTypeCount> &RememberedPlacements() {
  static std::array<RememberedPlacement, kWeaponDataTypeCount> placements;
  return placements;
}

RememberedPlacement &RememberedFor(WeaponDataType type) {
  return RememberedPlacements()[static_cast<std::size_t>(ToCode(type))];
}

// QString::toStdString gives UTF-8, which is the form the box checks receive here.
std::string Utf8(const QString &text) { return text.toStdString(); }

}  // namespace

// Assigning a value-initialized array sets every entry back to first_open true with a default
// placement.
void ResetRememberedDialogPlacements() { RememberedPlacements() = {}; }

EditDialog::EditDialog(const DialogTemplate &dialog_template, WeaponDataType type, QWidget *parent)
    : QDialog(parent), template_(dialog_template), type_(type) {
  // A caption with a close box and nothing else, like a modal frame.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);
  static constexpr int kButtonRow[] = {kEditOkId, kEditCancelId};
  // OK runs the checks through OnOk, while Cancel goes straight to reject, so a cancelled dialog
  // never reads a box.
  controls_ = BuildLaidOutDialog(dialog_template, *this, kButtonRow);
  if (auto *ok = controls_.find<QPushButton>(kEditOkId))
    connect(ok, &QPushButton::clicked, this, &EditDialog::OnOk);
  if (auto *cancel = controls_.find<QPushButton>(kEditCancelId)) {
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  }
}

void EditDialog::BindText(int id, std::string &value, std::size_t capacity) {
  bindings_.push_back(Binding{.kind = BoxKind::Text, .id = id, .text = &value});
  // The limit is capacity - 1 because the record keeps one byte to end the text. The validator
  // refers to `value` itself, so the encoding it measures with follows the bound string.
  if (auto *edit = controls_.find<QLineEdit>(id))
    edit->setValidator(new ByteLimitValidator(value, capacity - 1, edit));
}

void EditDialog::BindInteger(int id, std::int32_t &value, IntegerRange range) {
  bindings_.push_back(Binding{.kind = BoxKind::Integer, .id = id, .integer = &value, .range = range});
}

void EditDialog::BindNumber(int id, float &value, NumberUnit unit) {
  bindings_.push_back(Binding{.kind = BoxKind::Number, .id = id, .number = &value, .unit = unit});
}

void EditDialog::BindCheck(int id, std::int32_t &value) {
  bindings_.push_back(Binding{.kind = BoxKind::Check, .id = id, .integer = &value});
}

void EditDialog::BindCombo(int id, std::int32_t &value, std::span<const std::string_view> items) {
  combos_.push_back({id, &value, items});
}

bool EditDialog::ReadBoxes() {
  for (const Binding &binding : bindings_) {
    if (binding.kind == BoxKind::Check) {
      if (auto *check = controls_.find<QCheckBox>(binding.id)) {
        const bool checked = check->isChecked();
        *binding.integer = checked == binding.shown_checked ? binding.shown_integer : (checked ? 1 : 0);
      }
      continue;
    }
    auto *edit = controls_.find<QLineEdit>(binding.id);
    if (edit == nullptr) continue;
    const QString text = edit->text();
    if (binding.kind == BoxKind::Text) {
      *binding.text = StoredText(text, *binding.text);
      continue;
    }
    // Not parsed again, so that a value keeps its exact bits while its text is as shown.
    if (text == binding.shown_text) {
      if (binding.kind == BoxKind::Integer) *binding.integer = binding.shown_integer;
      if (binding.kind == BoxKind::Number) *binding.number = binding.shown_number;
      continue;
    }
    // The message names the field by the control's caption in the template.
    const std::string field = ControlCaption(template_, binding.id);
    std::string refusal;
    if (binding.kind == BoxKind::Integer) {
      const BoxReading<std::int32_t> read = CheckIntegerBox(field, Utf8(text), binding.range);
      // When the reading has a value, it is stored before the refusal is looked at.
      if (read.value) *binding.integer = *read.value;
      refusal = read.refusal;
    } else {
      const BoxReading<float> read = CheckNumberBox(field, Utf8(text), binding.unit);
      if (read.value) *binding.number = *read.value;
      refusal = read.refusal;
    }
    // An empty refusal string means the box was accepted.
    if (!refusal.empty()) {
      refuse(binding.id, kEditDialogMessageCaption, refusal);
      return false;
    }
  }
  return true;
}

// Records in each binding what it showed; ReadBoxes compares against these later. A text, integer
// or number binding whose line edit is missing records nothing, while a check binding records its
// value even without a control.
void EditDialog::ShowBoxes() {
  for (Binding &binding : bindings_) {
    if (binding.kind == BoxKind::Check) {
      binding.shown_integer = *binding.integer;
      binding.shown_checked = binding.shown_integer != 0;
      if (auto *check = controls_.find<QCheckBox>(binding.id)) check->setChecked(binding.shown_checked);
      continue;
    }
    auto *edit = controls_.find<QLineEdit>(binding.id);
    if (edit == nullptr) continue;
    switch (binding.kind) {
      case BoxKind::Text:
        // Only the text is recorded, because ReadBoxes stores text bindings back through
        // StoredText without comparing them.
        binding.shown_text = DisplayText(*binding.text);
        break;
      case BoxKind::Integer:
        binding.shown_integer = *binding.integer;
        binding.shown_text = QString::fromStdString(ShowIntegerBox(binding.shown_integer));
        break;
      case BoxKind::Number:
        binding.shown_number = *binding.number;
        // Shown in the binding's unit, so an angle held in radians appears in degrees; keeping
        // shown_number lets an unchanged box return these exact bits.
        binding.shown_text = QString::fromStdString(ShowNumberInUnit(binding.shown_number, binding.unit));
        break;
      case BoxKind::Check:
        break;
    }
    edit->setText(binding.shown_text);
    // A long text shows from its start.
    edit->setCursorPosition(0);
  }
}

int EditDialog::ComboSelection(int id) const {
  const auto *combo = controls_.find<QComboBox>(id);
  if (combo == nullptr) return -1;
  const int index = combo->currentIndex();
  // For an editable combo whose text no longer equals the current item, the typed text is looked
  // up exactly and case-sensitively. With items "Bomb" and "Rocket", typing "Bomb" gives 0 and
  // "bomb" gives -1.
  if (index < 0 || !combo->isEditable() || combo->currentText() == combo->itemText(index)) return index;
  // The user typed into the edit part: only a text that is exactly an item selects it.
  return combo->findText(combo->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void EditDialog::EnableControl(int id, bool enable) {
  if (QWidget *widget = controls_.find(id)) widget->setEnabled(enable);
}

void EditDialog::OnCheckClicked(int id, std::function<void()> rule) {
  auto *check = controls_.find<QCheckBox>(id);
  if (check == nullptr) return;
  // The connection uses this dialog as its context, so it ends with the dialog.
  connect(check, &QCheckBox::clicked, this, [this, rule = std::move(rule)] {
    // Rules use the freshly read value; a box that does not read has shown its message.
    (void)ReadBoxes();
    rule();
  });
}

void EditDialog::OnComboSelected(int id, std::function<void(int item)> rule) {
  auto *combo = controls_.find<QComboBox>(id);
  if (combo == nullptr) return;
  // activated fires only on a user's choice, not when InitializeDialog sets the index, so opening
  // does not run these rules.
  connect(combo, &QComboBox::activated, this, [this, id, rule = std::move(rule)] {
    (void)ReadBoxes();
    rule(ComboSelection(id));
  });
}

void EditDialog::setVisible(bool visible) {
  // ApplyOpeningRules is virtual and cannot be reached from the base constructor, and values are
  // set after construction (as RunDialog does). The first show is therefore the earliest point at
  // which to initialize, and the flag makes it happen once.
  if (visible && !initialized_) {
    initialized_ = true;
    InitializeDialog();
  }
  QDialog::setVisible(visible);
}

void EditDialog::InitializeDialog() {
  ShowBoxes();
  if (QWidget *type_box = controls_.find(kTypeNameId)) type_box->setFocus(Qt::OtherFocusReason);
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
  // Runs after the values are shown and the combos are set, so the rules see the opening state.
  ApplyOpeningRules();
  // Sized once the combo items are in, so that their width counts.
  FitDialogToScreen(*this);
  RememberedPlacement &remembered = RememberedFor(type_);
  // The flag is cleared even on the first opening, so the second dialog of this type is the first
  // to use a placement saved by done.
  if (!remembered.first_open) ApplyWindowPlacement(this, remembered.placement);
  remembered.first_open = false;
}

void EditDialog::OnOk() {
  // The checks stop at the first failure, so a combo or name message shows only once every box has
  // read.
  if (ReadBoxes() && CheckCombos() && CheckName()) accept();
}

bool EditDialog::CheckCombos() {
  for (const ComboBinding &binding : combos_) {
    const auto *combo = controls_.find<QComboBox>(binding.id);
    // A combo that selects an item passes, as does one with no index and no text. Only typed text
    // that matches no item is refused.
    if (combo == nullptr || ComboSelection(binding.id) >= 0) continue;
    // Nothing selected and nothing typed: a record value that is no item, kept as it is.
    if (combo->currentText().isEmpty() && combo->currentIndex() < 0) continue;
    refuse(binding.id, kEditDialogMessageCaption, kChooseItemMessage);
    return false;
  }
  return true;
}

bool EditDialog::CheckName() {
  if (!nameTaken_) return true;
  const auto typeName = std::find_if(bindings_.begin(), bindings_.end(),
                                     [](const Binding &binding) { return binding.id == kTypeNameId; });
  // A dialog with no binding for the Type name box passes the check.
  if (typeName == bindings_.end() || !nameTaken_(*typeName->text)) return true;
  refuse(kTypeNameId, kDuplicateNameCaption, "Weapon Name " + *typeName->text + " already exists!");
  return false;
}

void EditDialog::refuse(int id, const char *caption, const std::string &message) {
  ShowMessageBox(this, kWarningOkBox, caption, "%s", message.c_str());
  QWidget *control = controls_.find(id);
  if (control == nullptr) return;
  control->setFocus(Qt::OtherFocusReason);
  if (auto *edit = qobject_cast<QLineEdit *>(control)) edit->selectAll();
  // An editable combo gets its edit text selected; a plain combo only gets the focus.
  if (auto *combo = qobject_cast<QComboBox *>(control); combo != nullptr && combo->lineEdit() != nullptr) {
    combo->lineEdit()->selectAll();
  }
}

void EditDialog::done(int result) {
  // Combo values are copied back only once InitializeDialog has filled the combos. A selection of
  // -1 leaves the value unchanged, so a record value that is no item survives.
  if (initialized_) {
    for (const ComboBinding &binding : combos_) {
      const int selection = ComboSelection(binding.id);
      if (selection >= 0) *binding.value = selection;
    }
  }
  // Saved on every ending, accepted or not, so the next dialog of this type reopens where this one
  // closed.
  ReadWindowPlacement(this, RememberedFor(type_).placement);
  QDialog::done(result);
}

}  // namespace ordwright
