/*
 * Builds the New Weapon chooser from its template, tracks the data type of the radio button last
 * clicked, and carries the window placement from one chooser to the next within a run. The
 * constructor applies the remembered placement from the second opening on, done() stores it on
 * every close, accepted or not, and ResetNewWeaponChooserPlacement puts both back to their start.
 */
#include "ui/new_weapon_chooser.h"

#include <QPushButton>
#include <QRadioButton>

#include "ui/resources/new_weapon_chooser_template.h"
#include "ui/ui_services.h"
#include "ui/window_placement.h"

namespace ordwright {
namespace {

// Kept for the whole run, not in the settings file.
bool first_open = true;
WindowPlacement remembered_placement;

}  // namespace

NewWeaponChooser::NewWeaponChooser(QWidget *parent) : QDialog(parent) {
  static constexpr int kButtonRow[] = {kChooserOkButtonId, kChooserCancelButtonId};
  controls_ = BuildLaidOutDialog(kNewWeaponChooserTemplate, *this, kButtonRow);
  FitDialogToScreen(*this);
  // Radio ids run on from kBombRadioId in data-type order; a code with no radio in the template is
  // skipped.
  for (int code = 0; code < kWeaponDataTypeCount; ++code) {
    auto *radio = controls_.find<QRadioButton>(kBombRadioId + code);
    if (radio == nullptr) continue;
    const WeaponDataType type = static_cast<WeaponDataType>(code);
    connect(radio, &QRadioButton::clicked, this, [this, type] { chosen_ = type; });
  }
  if (auto *ok = controls_.find<QPushButton>(kChooserOkButtonId)) connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  if (auto *cancel = controls_.find<QPushButton>(kChooserCancelButtonId)) {
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  }

  if (auto *bomb = controls_.find<QRadioButton>(kBombRadioId)) bomb->setChecked(true);
  // Set alongside the check, since setChecked does not emit clicked.
  chosen_ = WeaponDataType::kBomb;
  if (!first_open) ApplyWindowPlacement(this, remembered_placement);
  first_open = false;
}

void NewWeaponChooser::done(int result) {
  ReadWindowPlacement(this, remembered_placement);
  QDialog::done(result);
}

std::optional<WeaponDataType> RunNewWeaponChooser(QWidget *parent) {
  NewWeaponChooser chooser(parent);
  if (chooser.exec() != QDialog::Accepted) return std::nullopt;
  return chooser.ChosenType();
}

void ResetNewWeaponChooserPlacement() {
  first_open = true;
  remembered_placement = WindowPlacement{};
}

}  // namespace ordwright
