#include "ui/dialogs/fuel_tank_values.h"

#include "weapons/weapon_finalize.h"

namespace ordwright {

FuelTankValues LoadFuelTankValues(const FuelTankData &tank) {
  FuelTankValues values;
  values.weapon = LoadWeaponData(tank.header);
  values.capacity = tank.MaxFuelAmount;
  values.asymmetrical = tank.Asymmetrical;
  if (tank.Asymmetrical != 0) values.right_model_name = TextOf(tank.RightModelName);
  return values;
}

void StoreFuelTankValues(const FuelTankValues &values, FuelTankData &tank) {
  StoreWeaponData(values.weapon, tank.header);
  tank.header.weapon_flags = 0;
  tank.MaxFuelAmount = values.capacity;
  tank.Asymmetrical = values.asymmetrical != 0 ? 1 : 0;
  // A symmetrical tank keeps the right model it had, should it be made asymmetrical again.
  if (tank.Asymmetrical != 0) SetText(tank.RightModelName, values.right_model_name);
  FinalizeFuelTank(tank);
}

}  // namespace ordwright
