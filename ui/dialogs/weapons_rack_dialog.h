#pragma once

// "Edit Weapons Rack Data": the edit dialog of data type 6. Takes WeaponsRackValues in,
// gives them out after it ends; never touches a record.

#include "ui/dialogs/edit_dialog.h"
#include "ui/dialogs/weapons_rack_values.h"

namespace ordwright {

class WeaponsRackDialog final : public EditDialog {
  Q_OBJECT

 public:
  explicit WeaponsRackDialog(QWidget *parent = nullptr);

  // The values shown when the dialog opens; call before it is shown.
  void SetValues(const WeaponsRackValues &values) { values_ = values; }
  // The values as the dialog left them: after OK every box read and the combo selections.
  [[nodiscard]] const WeaponsRackValues &values() const { return values_; }

 protected:
  void ApplyOpeningRules() override;

 private:
  void ApplyFuelRule(int item);
  void ApplyExportRule();

  WeaponsRackValues values_;
};

}  // namespace ordwright
