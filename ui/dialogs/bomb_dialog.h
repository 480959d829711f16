#pragma once

// "Edit Bomb Data": the edit dialog of data type 0. Takes BombValues in, gives them out
// after it ends; never touches a record.

#include "ui/dialogs/bomb_values.h"
#include "ui/dialogs/edit_dialog.h"

namespace ordwright {

class BombDialog final : public EditDialog {
  Q_OBJECT

 public:
  explicit BombDialog(QWidget *parent = nullptr);

  // The values shown when the dialog opens; call before it is shown.
  void SetValues(const BombValues &values) { values_ = values; }
  // The values as the dialog left them: after OK every box read and the combo selections.
  [[nodiscard]] const BombValues &values() const { return values_; }

 protected:
  void ApplyOpeningRules() override;

 private:
  void ApplyGuidanceRule(int item);
  void ApplyDisplayRule(int item);
  void ApplyDragRule();
  void ApplyExportRule();

  BombValues values_;
};

}  // namespace ordwright
