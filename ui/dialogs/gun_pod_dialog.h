#pragma once

// "Edit Gun Pod Data": the edit dialog of data type 3. Takes GunPodValues in, gives
// them out after it ends; never touches a record.

#include "ui/dialogs/edit_dialog.h"
#include "ui/dialogs/gun_pod_values.h"

namespace ordwright {

class GunPodDialog final : public EditDialog {
  Q_OBJECT

 public:
  explicit GunPodDialog(QWidget *parent = nullptr);

  // The values shown when the dialog opens; call before it is shown.
  void SetValues(const GunPodValues &values) { values_ = values; }
  // The values as the dialog left them: after OK every box read and the combo selections.
  [[nodiscard]] const GunPodValues &values() const { return values_; }

 protected:
  void ApplyOpeningRules() override;

 private:
  void ApplyEjectRule();
  void ApplyExportRule();

  GunPodValues values_;
};

}  // namespace ordwright
