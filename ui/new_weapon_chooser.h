#pragma once

#include <optional>

#include <QDialog>

#include "ui/dialog_template.h"
#include "weapons/weapon_enums.h"

namespace ordwright {

// The New Weapon chooser: seven radio buttons, one per data type. It opens
// with "Bomb" checked every time; from its second opening in a run on it
// opens where the last one was closed.
class NewWeaponChooser : public QDialog {
  Q_OBJECT

 public:
  explicit NewWeaponChooser(QWidget *parent = nullptr);

  // The data type of the radio button last clicked (Bomb at opening).
  [[nodiscard]] WeaponDataType ChosenType() const { return chosen_; }
  [[nodiscard]] const DialogControls &controls() const { return controls_; }

  // Remembers the placement for the next chooser before the dialog closes.
  void done(int result) override;

 private:
  DialogControls controls_;
  WeaponDataType chosen_ = WeaponDataType::kBomb;
};

// Runs the chooser modally. The chosen data type on OK, nullopt on Cancel.
[[nodiscard]] std::optional<WeaponDataType> RunNewWeaponChooser(QWidget *parent);

// Forgets the remembered placement, as at the start of a run (for tests).
void ResetNewWeaponChooserPlacement();

}  // namespace ordwright
