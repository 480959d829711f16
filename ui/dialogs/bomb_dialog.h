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
  void setValues(const BombValues &values) { values_ = values; }
  // The values as the dialog left them: after OK every box read and the combo selections.
  [[nodiscard]] const BombValues &values() const { return values_; }

 protected:
  void applyOpeningRules() override;

 private:
  void applyGuidanceRule(int item);
  void applyDisplayRule(int item);
  void applyDragRule();
  void applyExportRule();

  BombValues values_;
};

}  // namespace ordwright
