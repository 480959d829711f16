#pragma once

#include "ui/editor_state.h"

namespace ordwright {

// The dialogs the running editor uses: the New Weapon chooser and, per data
// type, that type's edit dialog. A data type without an edit dialog edits
// nothing, and its New step creates the type's zero-filled record.
class StandardWeaponDialogs : public WeaponDialogs {
 public:
  [[nodiscard]] std::optional<WeaponDataType> ChooseDataType(QWidget *parent) override;
  [[nodiscard]] std::unique_ptr<WeaponRecord> NewWeapon(QWidget *parent, WeaponDataType type,
                                                        const NameTaken &taken) override;
  [[nodiscard]] bool EditWeapon(QWidget *parent, WeaponRecord &record, const NameTaken &taken) override;
};

}  // namespace ordwright
