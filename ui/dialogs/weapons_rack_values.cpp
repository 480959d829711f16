/*
 * Moves data between a Weapons Rack record and the dialog's values. Load copies the header data,
 * rack type, limits and every position and angle row out of the record. Store writes them back and
 * ends with FinalizeWeaponsRack. The rack type travels as an index into kRackTypes, found by a
 * linear search on the weapon class. Angles are reordered between the record's pitch, yaw, roll
 * and the grid's yaw, pitch, roll.
 */
#include "ui/dialogs/weapons_rack_values.h"

#include "weapons/weapon_finalize.h"

namespace ordwright {

namespace {

bool ValidRackItem(std::int32_t item) {
  return item >= 0 && item < static_cast<std::int32_t>(kRackTypes.size());
}

}  // namespace

// Returns the first match, so a code listed twice maps to its earlier item; a code matching no
// entry gives -1.
std::int32_t RackTypeItem(std::uint32_t rack_code) {
  for (std::size_t item = 0; item < kRackTypes.size(); ++item) {
    if (kRackTypes[item].code == rack_code) return static_cast<std::int32_t>(item);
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
  values.rack_type_item = RackTypeItem(header.weapon_class);
  values.num_weapons = rack.NumWeapons;
  values.load_limit = rack.LoadLimit;
  values.length_limit = rack.LengthLimit;
  // Any other rack leaves fuel_capacity at 0, whatever MaxFuelAmount holds.
  if (values.rack_type_item == kFuelRackItem) values.fuel_capacity = rack.MaxFuelAmount;
  for (std::size_t row = 0; row < values.positions.size(); ++row) {
    values.positions[row] = rack.AttachmentPosition[row];
    const Vec3 &angle = rack.AttachmentAngle[row];  // pitch, yaw, roll
    // The record's x is pitch and y is yaw, so they swap: a record triple {0.1, 0.2, 0.3} shows as
    // yaw 0.2, pitch 0.1, roll 0.3.
    values.angles[row] = {angle.y, angle.x, angle.z};
  }
  return values;
}

void StoreWeaponsRackValues(const WeaponsRackValues &values, WeaponsRackData &rack) {
  WeaponHeader &header = rack.header;
  // Clearing first means the flags come only from what the three Store calls below write, not from
  // the old record.
  header.weapon_flags = 0;
  StoreWeaponData(values.weapon, header);
  StoreMissionData(values.mission, header);
  StoreAttachment(values.attachment, header);
  const std::int32_t item = values.rack_type_item;
  // An item of -1 or out of range leaves the record's weapon class unchanged.
  if (ValidRackItem(item)) header.weapon_class = kRackTypes[static_cast<std::size_t>(item)].code;
  rack.NumWeapons = ClampRackWeapons(values.num_weapons);
  rack.LoadLimit = values.load_limit;
  rack.LengthLimit = values.length_limit;
  for (std::size_t row = 0; row < values.positions.size(); ++row) {
    rack.AttachmentPosition[row] = values.positions[row];
    const RackAngleRow &angle = values.angles[row];
    rack.AttachmentAngle[row] = {angle.pitch, angle.yaw, angle.roll};
  }
  // This tests the item, not the record's class, so an item of -1 never writes fuel, even when the
  // record's class is the fuel rack code.
  if (item == kFuelRackItem) rack.MaxFuelAmount = values.fuel_capacity;
  FinalizeWeaponsRack(rack);
}

}  // namespace ordwright
