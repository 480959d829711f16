#pragma once

#include "ui/dialog_template.h"

namespace ordwright {

// Control ids of the New Weapon chooser (template 130). The radio buttons
// 1024..1030 stand for the data types 0..6 in order.
enum NewWeaponChooserControl : int {
  kBombRadioId = 1024,
  kWeaponsRackRadioId = 1030,
  kChooserOkButtonId = 1010,
  kChooserCancelButtonId = 2,
};

// "New Weapon Dialog": 157 x 116 dialog units.
extern const DialogTemplate kNewWeaponChooserTemplate;

}  // namespace ordwright
