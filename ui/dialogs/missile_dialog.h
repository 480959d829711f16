#pragma once

// "Edit Missile Data": the edit dialog of data type 1. Takes MissileValues in, gives them
// out after it ends; never touches a record.

#include "ui/dialogs/edit_dialog.h"
#include "ui/dialogs/missile_values.h"

namespace ordwright {

class MissileDialog final : public EditDialog {
  Q_OBJECT

 public:
  explicit MissileDialog(QWidget *parent = nullptr);

  // The values shown when the dialog opens; call before it is shown.
  void SetValues(const MissileValues &values) { values_ = values; }
  // The values as the dialog left them: after OK every box read and the combo selections.
  [[nodiscard]] const MissileValues &values() const { return values_; }

 protected:
  void ApplyOpeningRules() override;

 private:
  void ApplyRocketPodRule();
  void ApplyExportRule();
  void ApplyGuidanceRules(int item);  // guidance, frequency and aspect
  void ApplyDisplayRule(int item);
  void ApplySustainerRule();

  MissileValues values_;
};

}  // namespace ordwright
