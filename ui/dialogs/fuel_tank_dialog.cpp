/*
 * Builds the Fuel Tank edit dialog by binding each template control to a field of values_. Only
 * the Asymmetrical check box drives a rule: the right model name box is enabled only while it is
 * checked.
 */
#include "ui/dialogs/fuel_tank_dialog.h"

#include "ui/resources/fuel_tank_dialog_template.h"

namespace ordwright {

using namespace fuel_tank_ids;

FuelTankDialog::FuelTankDialog(QWidget *parent)
    : EditDialog(kFuelTankDialogTemplate, WeaponDataType::kFuelTank, parent) {
  BindWeaponData(values_.weapon);
  BindNumber(kCapacity, values_.capacity);
  BindText(kEffectName, values_.effect_name);
  BindNumber(kEffectPosition[0], values_.effect_position.x);
  BindNumber(kEffectPosition[1], values_.effect_position.y);
  BindNumber(kEffectPosition[2], values_.effect_position.z);
  BindText(kSoundName, values_.sound_name);
  BindCheck(kAsymmetrical, values_.asymmetrical);
  BindText(kRightModelName, values_.right_model_name);

  // The rule reads values_.asymmetrical rather than the control, so it follows the click only if
  // the binding has updated values_ before this callback runs.
  OnCheckClicked(kAsymmetrical, [this] { ApplyAsymmetricalRule(); });
}

void FuelTankDialog::ApplyOpeningRules() { ApplyAsymmetricalRule(); }

void FuelTankDialog::ApplyAsymmetricalRule() { EnableControl(kRightModelName, values_.asymmetrical != 0); }

}  // namespace ordwright
