#pragma once

// The Misc. Store dialog's values and the two transfers between them and a Misc. Store
// record. One record type covers jammers, decoy dispensers and camera pods; the Store
// Type item decides which group of values is read from and written to the record.

#include <cstdint>
#include <string>

#include "ui/dialogs/shared_values.h"
#include "weapons/weapon_record.h"

namespace ordwright {

struct MiscStoreValues {
  WeaponDataValues weapon;
  std::int32_t store_type_item = 0;  // = StoreType; -1 when no item is selected

  // "ECM Data" (store types 0 and 1).
  float jammer_strength = 0.0f;

  // "Decoy Dispenser Data" (store type 2).
  std::int32_t num_chaff = 0;
  std::int32_t num_flares = 0;
  Vec3 eject_position;
  Vec3 eject_velocity;

  // Camera pod data (store types 3 to 6).
  Vec3 camera_position;
  float camera_yaw = 0.0f;  // "Camera Aim Angle", left to right: yaw, pitch, roll
  float camera_pitch = 0.0f;
  float camera_roll = 0.0f;
  float camera_fov = 0.0f;
  std::string sight_texture;
  std::int32_t bypass_tv_filter = 0;  // check boxes hold 0 or 1
  std::int32_t ir_image = 0;
  // Seeker and display settings (store types 3 and 4 only).
  std::int32_t tracking_gate_item = 0;
  std::int32_t gimble_angle_item = 0;
  float seeker_gimble_limit = 0.0f;
  float seeker_range = 0.0f;  // stored exactly as typed, although the label says km
  std::string seeker_node_name;
  std::int32_t dual_fov = 0;
  float search_fov = 0.0f;  // only with "Dual FOV"
  std::string search_texture;

  AttachmentValues attachment;
  MissionDataValues mission;
};

// Which groups of the dialog count for a store type item.
[[nodiscard]] constexpr bool StoreItemUsesJammer(std::int32_t item) { return IsJammerStore(item); }
[[nodiscard]] constexpr bool StoreItemUsesDecoys(std::int32_t item) { return IsDecoyStore(item); }
[[nodiscard]] constexpr bool StoreItemUsesCamera(std::int32_t item) { return IsCameraStore(item); }
[[nodiscard]] constexpr bool StoreItemUsesSeeker(std::int32_t item) { return HasSeekerStore(item); }

// Defaults of a new Misc. Store dialog (New Weapon): a Noise Jammer, everything else 0
// or empty.
[[nodiscard]] MiscStoreValues NewMiscStoreValues();

// Transfer into the dialog: only the group of the record's `StoreType` is filled; the
// other groups keep their defaults.
[[nodiscard]] MiscStoreValues LoadMiscStoreValues(const MiscStoreData &store);

// Transfer back into the record, ending with the store finalization. Writes only the
// group of the chosen store type; the fields of the other groups keep what `store`
// held. A camera store's `EODisplayFlags` is rebuilt from the check boxes and lists
// (bits without a box keep their value); other stores get 0. A store type item of
// -1 (no item selected) keeps the record's `StoreType` and writes no group.
void StoreMiscStoreValues(const MiscStoreValues &values, MiscStoreData &store);

}  // namespace ordwright
