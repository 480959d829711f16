#include "ui/dialogs/fuel_tank_dialog.h"

#include "ui/resources/fuel_tank_dialog_template.h"

namespace ordwright {

using namespace fuel_tank_ids;

FuelTankDialog::FuelTankDialog(QWidget *parent)
    : EditDialog(kFuelTankDialogTemplate, WeaponDataType::kFuelTank, parent) {
  bindWeaponData(values_.weapon);
  bindNumber(kCapacity, values_.capacity);
  bindText(kEffectName, values_.effectName);
  bindNumber(kEffectPosition[0], values_.effectPosition.x);
  bindNumber(kEffectPosition[1], values_.effectPosition.y);
  bindNumber(kEffectPosition[2], values_.effectPosition.z);
  bindText(kSoundName, values_.soundName);
  bindCheck(kAsymmetrical, values_.asymmetrical);
  bindText(kRightModelName, values_.rightModelName);

  onCheckClicked(kAsymmetrical, [this] { applyAsymmetricalRule(); });
}

void FuelTankDialog::applyOpeningRules() { applyAsymmetricalRule(); }

void FuelTankDialog::applyAsymmetricalRule() { enableControl(kRightModelName, values_.asymmetrical != 0); }

}  // namespace ordwright
