#include "ui/dialogs/weapons_rack_values.h"

#include "weapons/weapon_finalize.h"

namespace ordwright {

namespace {

bool ValidRackItem(std::int32_t item) {
  return item >= 0 && item < static_cast<std::int32_t>(kRackTypes.size());
}

}  // namespace

std::int32_t RackTypeItem(std::uint32_t rackCode) {
  for (std::size_t item = 0; item < kRackTypes.size(); ++item) {
    if (kRackTypes[item].code == rackCode) return static_cast<std::int32_t>(item);
  }
  return -1;
}

WeaponsRackValues NewWeaponsRackValues() { return WeaponsRackValues{}; }

WeaponsRackValues LoadWeaponsRackValues(const WeaponsRackData &rack) {
  const WeaponHeader &header = rack.header;
  WeaponsRackValues values;
  values.weapon = LoadWeaponData(header);
  values.mission = LoadMissionData(header);
  values.attachment = LoadAttachment(header);
  values.rackTypeItem = RackTypeItem(header.weapon_class);
  values.numWeapons = rack.NumWeapons;
  values.loadLimit = rack.LoadLimit;
  values.lengthLimit = rack.LengthLimit;
  if (values.rackTypeItem == kFuelRackItem) values.fuelCapacity = rack.MaxFuelAmount;
  for (std::size_t row = 0; row < values.positions.size(); ++row) {
    values.positions[row] = rack.AttachmentPosition[row];
    const Vec3 &angle = rack.AttachmentAngle[row];  // pitch, yaw, roll
    values.angles[row] = {angle.y, angle.x, angle.z};
  }
  return values;
}

void StoreWeaponsRackValues(const WeaponsRackValues &values, WeaponsRackData &rack) {
  WeaponHeader &header = rack.header;
  header.weapon_flags = 0;
  StoreWeaponData(values.weapon, header);
  StoreMissionData(values.mission, header);
  StoreAttachment(values.attachment, header);
  const std::int32_t item = values.rackTypeItem;
  if (ValidRackItem(item)) header.weapon_class = kRackTypes[static_cast<std::size_t>(item)].code;
  rack.NumWeapons = ClampRackWeapons(values.numWeapons);
  rack.LoadLimit = values.loadLimit;
  rack.LengthLimit = values.lengthLimit;
  for (std::size_t row = 0; row < values.positions.size(); ++row) {
    rack.AttachmentPosition[row] = values.positions[row];
    const RackAngleRow &angle = values.angles[row];
    rack.AttachmentAngle[row] = {angle.pitch, angle.yaw, angle.roll};
  }
  if (item == kFuelRackItem) rack.MaxFuelAmount = values.fuelCapacity;
  FinalizeWeaponsRack(rack);
}

}  // namespace ordwright
