#pragma once

// "Edit Store Data": the edit dialog of data type 4 (Misc. Store). Takes MiscStoreValues
// in, gives them out after it ends; never touches a record.

#include "ui/dialogs/edit_dialog.h"
#include "ui/dialogs/store_values.h"

namespace ordwright {

class StoreDialog final : public EditDialog {
  Q_OBJECT

 public:
  explicit StoreDialog(QWidget *parent = nullptr);

  // The values shown when the dialog opens; call before it is shown.
  void SetValues(const MiscStoreValues &values) { values_ = values; }
  // The values as the dialog left them: after OK every box read and the combo selections.
  [[nodiscard]] const MiscStoreValues &values() const { return values_; }

 protected:
  void ApplyOpeningRules() override;

 private:
  // Enables the groups that count for the store type `item`.
  void ApplyStoreTypeRules(int item);
  // Search FOV and Search Texture: for the selected store types 3 and 4 with "Dual FOV".
  void ApplyDualFovRule();
  void ApplyExportRule();

  MiscStoreValues values_;
};

}  // namespace ordwright
