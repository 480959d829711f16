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
  void setValues(const MissileValues &values) { values_ = values; }
  // The values as the dialog left them: after OK every box read and the combo selections.
  [[nodiscard]] const MissileValues &values() const { return values_; }

 protected:
  void applyOpeningRules() override;

 private:
  void applyRocketPodRule();
  void applyExportRule();
  void applyGuidanceRules(int item);  // guidance, frequency and aspect
  void applyDisplayRule(int item);
  void applySustainerRule();

  MissileValues values_;
};

}  // namespace ordwright
