#pragma once

// "Edit Rocket Pod Data": the edit dialog of data type 2. Takes RocketPodValues in,
// gives them out after it ends; never touches a record.

#include "ui/dialogs/edit_dialog.h"
#include "ui/dialogs/rocket_pod_values.h"

namespace ordwright {

class RocketPodDialog final : public EditDialog {
  Q_OBJECT

 public:
  explicit RocketPodDialog(QWidget *parent = nullptr);

  // The values shown when the dialog opens; call before it is shown.
  void SetValues(const RocketPodValues &values) { values_ = values; }
  // The values as the dialog left them: after OK every box read and the combo selections.
  [[nodiscard]] const RocketPodValues &values() const { return values_; }

 protected:
  void ApplyOpeningRules() override;

 private:
  void ApplyExportRule();

  RocketPodValues values_;
};

}  // namespace ordwright
