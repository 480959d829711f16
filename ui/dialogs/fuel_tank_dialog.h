#pragma once

// "Edit Fuel Tank Data": the edit dialog of data type 5. Takes FuelTankValues in, gives
// them out after it ends; never touches a record. It has no Mission Data and no
// Attachment Type group.

#include "ui/dialogs/edit_dialog.h"
#include "ui/dialogs/fuel_tank_values.h"

namespace ordwright {

class FuelTankDialog final : public EditDialog {
  Q_OBJECT

 public:
  explicit FuelTankDialog(QWidget *parent = nullptr);

  // The values shown when the dialog opens; call before it is shown.
  void SetValues(const FuelTankValues &values) { values_ = values; }
  // The values as the dialog left them: after OK every box read.
  [[nodiscard]] const FuelTankValues &values() const { return values_; }

 protected:
  void ApplyOpeningRules() override;

 private:
  void ApplyAsymmetricalRule();

  FuelTankValues values_;
};

}  // namespace ordwright
